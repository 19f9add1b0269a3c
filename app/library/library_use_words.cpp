/*
 * Works out, without changing the job, what a library pick would do to it and the button words
 * that say so. pick_fill_target decides which product the pick replaces, if it replaces one, and
 * the name check and the room counts build on that answer. job_use_button_texts then tries the
 * cases in a fixed order: a name clash, all rooms, the picked rooms, in place of a product, and
 * last the plain words. The exported functions handle a screen without an editor, except that
 * picked_rooms_text takes the editor itself; several private helpers rely on it being there.
 */
#include "app/library/library_use_words.hpp"

#include <algorithm>
#include <span>
#include <string_view>
#include <vector>

#include "app/library/library_windows.hpp"
#include "app/library/one_room_hint.hpp"
#include "app/library/product_rooms.hpp"
#include "app/library/reach_words.hpp"
#include "base/text.hpp"
#include "job/derived/lookup_words.hpp"
#include "job/derived/palette.hpp"
#include "job/derived/product_words.hpp"
#include "job/derived/room_product.hpp"
#include "job/products/job_products.hpp"

namespace plyfold::app::library {

namespace {

using job::ProductKind;
using plan::RoomsAndFlights;

bool hard(ProductKind kind) { return kind == ProductKind::boxed; }

// Null means no editor or no layout yet, which is not the same as an empty list; no_products
// treats the two alike.
const std::vector<job::Product>* job_product_list(const screen::JobScreen& js) {
  if (!js.editor || !js.editor->job.layout) return nullptr;
  return &js.editor->job.layout->products;
}

bool no_products(const screen::JobScreen& js) {
  const auto* list = job_product_list(js);
  return list == nullptr || list->empty();
}

const std::vector<std::string>& picked_ids(const screen::JobScreen& js) {
  return js.picked_rooms.ids;
}

// An open product window wins over the editor's shown product. The index isn't checked against the
// list.
std::size_t shown_index(const screen::JobScreen& js) {
  return js.product_window.value_or(js.product_editor.shown_index);
}

// The shown product, unclamped: a fresh carpet past the list.
job::Product shown_product(const screen::JobScreen& js) {
  // Needs the editor, as the fallback reads its job; pick_fill_target checks that first.
  const std::size_t i = shown_index(js);
  const auto* list = job_product_list(js);
  if (list != nullptr && i < list->size()) return (*list)[i];
  return job::products::new_carpet_product(js.editor->job.layout);
}

// A hard surface nobody has started on: no name, carton, waste, maker
// details, thickness, underlayment or install.
bool blank_hard_surface(const job::Product& p) {
  return job::is_hard_surface(p) && !job::nonblank_text(p.name) && !p.box_sf && !p.waste &&
         !job::product_details_text(p) && !p.thickness && !p.underlayment && !p.install;
}

bool picked_room_has_carpet_off(const screen::JobScreen& js) {
  const auto& layout = js.editor->job.layout;
  if (!layout) return false;
  return std::ranges::any_of(picked_ids(js), [&](const std::string& id) {
    // A picked room without a layout entry doesn't count as having its carpet off.
    const job::RoomLayout* entry = job::find_room_layout(layout->rooms, id);
    return entry != nullptr && entry->carpet == false;
  });
}

}  // namespace

bool all_rooms_for_picked_rooms(const screen::JobScreen& js) {
  // An open product window rules this case out. Without a layout, picked rooms are enough. With
  // one, the job must have no products and no picked room may have its carpet off: with two rooms
  // picked and one of them off, the pick stays with the picked rooms.
  if (js.product_window || !js.editor || picked_ids(js).empty()) return false;
  if (!js.editor->job.layout) return true;
  return no_products(js) && !picked_room_has_carpet_off(js);
}

namespace {

bool all_rooms_case_b(const screen::JobScreen& js, ProductKind kind) {
  if (!js.editor || !picked_ids(js).empty()) return false;
  return short_form_rooms_without_product(*js.editor, hard(kind));
}

RoomsAndFlights pair_of(const plan::RoomFlightCount& c) { return {c.rooms, c.flights}; }

struct PickedWords {
  std::string rooms;  // the one room's name, or the counts
  bool one = false;
  std::string article;  // "the" or "these" for several, else empty
};

PickedWords picked_words(const screen::JobScreen& js) {
  const auto& ids = picked_ids(js);
  PickedWords w;
  w.rooms = picked_rooms_text(*js.editor, ids);
  w.one = ids.size() == 1;
  // If the counts read "2 rooms and 1 flight" the article is "the"; "2 rooms" gets "these". A
  // single room skips the test, so " and " inside its own name adds no article.
  if (!w.one) w.article = w.rooms.find(" and ") != std::string::npos ? "the" : "these";
  return w;
}

std::string capital(std::string text) {
  // Only a plain a to z is raised, 'a' (97) becoming 'A' (65); a digit or a byte of a longer
  // character stays as it is.
  if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 32);
  return text;
}

UseTexts plain_use_texts(ProductKind kind) {
  return {"Use in this job", hard(kind) ? "Put this hard floor on the job you came from"
                                        : "Make this the carpet on the job you came from"};
}

}  // namespace

std::string picked_rooms_text(const plan::PlanEditor& editor, const std::vector<std::string>& ids) {
  if (ids.size() == 1) return plan::room_name_for_id(editor, ids.front());
  // Ids that aren't flights count as rooms: three ids with one flight among them give 2 rooms and
  // 1 flight.
  const auto flights = static_cast<std::uint64_t>(std::ranges::count_if(
      ids, [&](const std::string& id) { return plan::is_flight_id(editor, id); }));
  return plan::rooms_and_flights_text(ids.size() - flights, flights);
}

plan::RoomFlightCount counted_rooms_for_kind(const screen::JobScreen& js, ProductKind kind) {
  if (!js.editor) return {};
  return plan::count_rooms_and_flights(*js.editor, hard(kind));
}

bool pick_covers_all_rooms_case(const screen::JobScreen& js, ProductKind kind) {
  return all_rooms_for_picked_rooms(js) || all_rooms_case_b(js, kind);
}

FillTarget pick_fill_target(const screen::JobScreen& js, ProductKind kind) {
  if (!js.editor) return {};
  const std::size_t i = shown_index(js);
  const job::Product p = shown_product(js);
  const auto* list = job_product_list(js);
  const bool inside = list != nullptr && i < list->size();
  // A hard floor replaces the shown hard surface only when the product window is open on it or
  // nobody has filled it in. Otherwise fills is false and the index is merely the shown one, which
  // may lie past the list.
  if (hard(kind)) {
    if (inside && job::is_hard_surface(p))
      return {js.product_window.has_value() || blank_hard_surface(p), i};
    return {false, i};
  }
  // A carpet replaces the shown carpet, or else the first carpet on the job. With a hard floor at
  // 0 and a carpet at 1, showing 0 gives index 1, but with the product window open on 0 nothing is
  // replaced.
  if ((!js.product_window || !job::is_hard_surface(p)) && list != nullptr) {
    if (inside && !job::is_hard_surface((*list)[i])) return {true, i};
    if (list->empty()) return {false, i};
    const auto carpet =
        std::ranges::find_if(*list, [](const job::Product& q) { return !job::is_hard_surface(q); });
    if (carpet != list->end()) return {true, static_cast<std::size_t>(carpet - list->begin())};
  }
  return {false, i};
}

RoomsAndFlights fill_target_room_counts(const screen::JobScreen& js, ProductKind kind) {
  if (!js.editor || !picked_ids(js).empty()) return {};
  const FillTarget target = pick_fill_target(js, kind);
  // A carpet on a job without products fills nothing, yet it still has rooms to count, and those
  // are read from entry 0.
  if (!target.fills && !(no_products(js) && !hard(kind))) return {};
  const std::vector<RoomsAndFlights> counts = plan::counted_rooms_per_product(*js.editor);
  const std::size_t entry = target.fills ? target.index : 0;
  return entry < counts.size() ? counts[entry] : RoomsAndFlights{};
}

bool pick_name_clashes(const screen::JobScreen& js, const job::Product& product) {
  const auto* list = job_product_list(js);
  const auto name = job::nonblank_text(product.name);
  if (list == nullptr || !name) return false;
  // With no rooms picked, the product about to be replaced is left out of the check, so the pick
  // may carry the same name.
  if (picked_ids(js).empty()) {
    const FillTarget target = pick_fill_target(js, library_kind_of(product));
    return job::products::product_name_taken(
        *list, *name, target.fills ? std::optional(target.index) : std::nullopt);
  }
  // For picked rooms only the other sort of floor clashes: with a carpet "Oak" on the job, a hard
  // floor "Oak" is refused and another carpet "Oak" is not.
  return std::ranges::any_of(*list, [&](const job::Product& q) {
    return job::nonblank_text(q.name) == name &&
           job::is_hard_surface(q) != job::is_hard_surface(product);
  });
}

std::optional<UseTexts> picked_rooms_only_texts(const screen::JobScreen& js, ProductKind kind,
                                                bool capitalised) {
  if (!js.editor || picked_ids(js).empty()) return std::nullopt;
  const plan::RoomFlightCount counted = counted_rooms_for_kind(js, kind);
  const auto& ids = picked_ids(js);
  const auto flights = static_cast<std::uint64_t>(std::ranges::count_if(
      ids, [&](const std::string& id) { return plan::is_flight_id(*js.editor, id); }));
  // When the picked numbers match all that count for this kind, "only" would say nothing new. With
  // 4 rooms and 1 flight counted, five picked ids with one flight give 5 - 1 = 4 rooms, so no
  // choice is offered.
  if (flights == counted.flights && ids.size() - flights == counted.rooms) return std::nullopt;
  const PickedWords w = picked_words(js);
  const std::string whose = w.one ? w.rooms : w.article + " " + w.rooms;
  UseTexts texts;
  texts.label = capitalised ? capital(whose) + " only" : "Use for " + whose + " only";
  texts.hover = "Use this for " + whose + " only: no other room changes.";
  return texts;
}

UseTexts job_use_button_texts(const screen::JobScreen& js, const job::Product& product) {
  const ProductKind kind = library_kind_of(product);
  // A clash comes first, so the button doesn't name rooms for a pick that the name check turns
  // down.
  if (!js.editor || pick_name_clashes(js, product)) return plain_use_texts(kind);
  if (pick_covers_all_rooms_case(js, kind)) {
    const plan::RoomFlightCount c = counted_rooms_for_kind(js, kind);
    const std::vector<RoomsAndFlights> on = plan::room_and_flight_counts_per_product(*js.editor);
    // True when the first product already covers a room or a flight; the hover text is worded with
    // it.
    const bool in_place = !on.empty() && (on.front().rooms != 0 || on.front().flights != 0);
    return {use_for_rooms_text(pair_of(c)),
            use_on_source_job_text(pair_of(c), c.carpet_off, in_place)};
  }
  if (!picked_ids(js).empty()) {
    const PickedWords w = picked_words(js);
    return {"Use for " + w.rooms + " only",
            "Put this on " + w.rooms + " only, on the job you came from: no other room changes."};
  }
  const FillTarget target = pick_fill_target(js, kind);
  const bool carpet_on_empty = !hard(kind) && no_products(js);
  const RoomsAndFlights counts = fill_target_room_counts(js, kind);
  // With no room or flight to name, the plain words below are used instead.
  if ((target.fills || carpet_on_empty) && (counts.rooms != 0 || counts.flights != 0)) {
    // Stays "Carpet" when the job has no product whose name could be given.
    std::string name = "Carpet";
    if (const auto* list = job_product_list(js); list != nullptr && !list->empty()) {
      const std::size_t at = target.fills ? std::min(target.index, list->size() - 1) : 0;
      name = job::products::job_product_name(*list, at);
    }
    return {use_for_rooms_text(counts),
            "Put this in the place of " + name + " on the job you came from: " +
                product_change_scope_text(counts) + ". " + std::string(one_room_hint)};
  }
  return plain_use_texts(kind);
}

std::string job_use_list_label(const screen::JobScreen& js, const job::Product& product) {
  // Picked rooms short of the all-rooms case get the general label here, unlike on the button
  // above.
  if (pick_covers_all_rooms_case(js, library_kind_of(product)) && !pick_name_clashes(js, product))
    return "Use for all";
  return "Use in this job";
}

}  // namespace plyfold::app::library
