/*
 * Words what each room loses when it takes on the anchor's product, and records the anchor's
 * choice under the merged room's id. Each room's choice is read from the layout into a Choice,
 * compared with the anchor's, and turned into at most one sentence. The anchor and the other rooms
 * must still have their layout entries when merge_product_notes runs, because the choices are read
 * from there.
 */
#include "plan/merge/product_notes.hpp"

#include <vector>

#include "base/join.hpp"
#include "job/derived/lookup_words.hpp"
#include "job/derived/room_product.hpp"
#include "job/product.hpp"

namespace plyfold::plan::merge {

namespace {

// A room's choice with the defaults filled in; product is an index into the layout's products.
struct Choice {
  std::optional<std::size_t> product;
  bool no_product = false;
  bool carpet = true;
};

Choice choice_of(const job::Layout& layout, std::string_view room) {
  const job::RoomLayout* entry = job::find_room_layout(layout.rooms, room);
  // Carpet is the default: only an entry that says false makes a room uncarpeted, while no entry
  // or an unset value counts as carpeted.
  return Choice{job::room_product_index(layout, room),
                job::room_says_no_product(layout.rooms, room),
                !entry || entry->carpet.value_or(true)};
}

std::string product_words(const job::Layout& layout, std::optional<std::size_t> index) {
  // An index past the end of the products reads as none, the same as no index.
  if (!index || *index >= layout.products.size()) return "none";
  if (const std::optional<std::string_view> name = job::nonblank_text(layout.products[*index].name))
    return std::string(*name);
  return "a product with no name";
}

// Differences are tested in the order no product, product, carpet, and the first one found is the
// only one worded. A room that differs in both product and carpet gets the product sentence alone.
std::optional<std::string> sentence_for(const job::Layout& layout, std::string_view name,
                                        const Choice& room, const Choice& anchor) {
  const std::string owner = job::possessive(name);
  if (room.no_product) {
    if (anchor.no_product) return std::nullopt;
    // With no products in the layout, an anchor that has none is described by its carpet instead
    // of the word none.
    const std::string on = !anchor.product && layout.products.empty()
                               ? std::string("carpet")
                               : product_words(layout, anchor.product);
    return std::string(name) + " had no product yet: the merged room is on " + on + ".";
  }
  if (anchor.no_product) {
    if (room.product || !layout.products.empty()) {
      return owner + " product (" + product_words(layout, room.product) +
             ") wasn't kept: the merged room has no product yet.";
    }
    return owner + " carpet wasn't kept: the merged room has no product yet.";
  }
  if (room.product != anchor.product) {
    return owner + " product (" + product_words(layout, room.product) +
           ") wasn't kept: the merged room's is " + product_words(layout, anchor.product) + ".";
  }
  if (room.carpet && !anchor.carpet)
    return owner + " carpet wasn't kept: the merged room has no carpet.";
  if (!room.carpet && anchor.carpet)
    return std::string(name) + " had no carpet: the merged room has carpet.";
  return std::nullopt;
}

}  // namespace

std::optional<std::string> merge_product_notes(
    job::Job& job, std::span<const std::pair<std::string, std::string>> rooms,
    std::string_view anchor, std::string_view new_id) {
  if (!job.layout) return std::nullopt;
  job::Layout& layout = *job.layout;
  const Choice kept = choice_of(layout, anchor);
  std::vector<std::string> sentences;
  for (const auto& [id, name] : rooms) {
    if (id == anchor) continue;
    if (std::optional<std::string> s = sentence_for(layout, name, choice_of(layout, id), kept))
      sentences.push_back(std::move(*s));
  }

  // The entry copies the anchor's stored values, not the filled-in Choice, so what the anchor left
  // unset stays unset for the merged room too.
  job::RoomLayout entry = job::new_room_layout(new_id);
  if (const job::RoomLayout* own = job::find_room_layout(layout.rooms, anchor)) {
    entry.product = own->product;
    entry.carpet = own->carpet;
    entry.no_product = own->no_product;
  }
  // An entry with nothing set would say no more than having no entry, so none is added. The push
  // may move the list's storage, so pointers from find_room_layout must not be used after it.
  if (entry.product || entry.carpet || entry.no_product) layout.rooms.push_back(std::move(entry));

  // No text means no room lost anything, not that the job is unchanged: the new entry may have
  // been added above.
  if (sentences.empty()) return std::nullopt;
  return base::joined(sentences, " ");
}

}  // namespace plyfold::plan::merge
