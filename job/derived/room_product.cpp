/*
 * Settles which product a room is laid with and answers the carpet and install questions from that
 * one choice. A room that says it has no product comes first, then a product name that matches,
 * then the layout's first product as the default unless that is turned off. The editing functions
 * change the lists in place, so pointers and references got from the finders must not be kept
 * across an add or a removal.
 */
#include "job/derived/room_product.hpp"

#include <algorithm>
#include <utility>

#include "base/text.hpp"
#include "job/derived/palette.hpp"

namespace plyfold::job {
inline namespace derived {
namespace {

// Takes the null of a room without an entry: such a room has not said anything and may still get
// the default.
bool says_no_product(const RoomLayout* entry) { return entry && entry->no_product.value_or(false); }

}  // namespace

const RoomLayout* find_room_layout(const std::vector<RoomLayout>& rooms, std::string_view room) {
  for (const RoomLayout& r : rooms) {
    if (r.room == room) return &r;
  }
  return nullptr;
}

std::optional<std::size_t> room_product_index(const Layout& layout, std::string_view room) {
  const RoomLayout* entry = find_room_layout(layout.rooms, room);
  if (says_no_product(entry)) return std::nullopt;
  if (entry && entry->product) {
    const std::string_view wanted = base::trim(*entry->product);
    if (!wanted.empty()) {
      for (std::size_t i = 0; i < layout.products.size(); ++i) {
        const auto& name = layout.products[i].name;
        // An unnamed product cannot be picked by name, but as the first of the list it can still
        // be the default.
        if (!name) continue;
        const std::string_view n = base::trim(*name);
        // When two products share a trimmed name, the earlier one is taken.
        if (!n.empty() && n == wanted) return i;
      }
    }
  }
  // Also reached when the room names a product that is not in the list, so after a product is
  // renamed its rooms fall back to the first product.
  if (!layout.products.empty() && !layout.no_default.value_or(false)) return 0;
  return std::nullopt;
}

const Product* room_product(const Layout& layout, std::string_view room) {
  const auto i = room_product_index(layout, room);
  return i ? &layout.products[*i] : nullptr;
}

bool room_gets_carpet(const Layout& layout, std::string_view room) {
  // The carpet switches of the layout and the room count as on when unset, and either one turned
  // off settles it before any product is looked at.
  if (!layout.carpet.value_or(true)) return false;
  const RoomLayout* entry = find_room_layout(layout.rooms, room);
  if (entry && !entry->carpet.value_or(true)) return false;
  const Product* product = room_product(layout, room);
  if (product && is_hard_surface(*product)) return false;
  // Needed ahead of the next test: with an empty product list, a room that says it has no product
  // would otherwise be given carpet.
  if (says_no_product(entry)) return false;
  // With no products listed the carpet is simply unknown, and the room still gets it.
  if (layout.products.empty()) return true;
  return product != nullptr;
}

bool room_carpeted(const std::optional<Layout>& layout, std::string_view room) {
  return !layout || room_gets_carpet(*layout, room);
}

bool room_left_without_product(const Layout& layout, std::string_view room) {
  if (says_no_product(find_room_layout(layout.rooms, room))) return true;
  // An empty product list does not leave a room without a product, in line with room_gets_carpet,
  // which lays unknown carpet there.
  if (layout.products.empty()) return false;
  return !room_product_index(layout, room).has_value();
}

bool room_says_no_product(const std::vector<RoomLayout>& rooms, std::string_view room) {
  return says_no_product(find_room_layout(rooms, room));
}

bool room_pattern_flag(const Layout& layout, std::string_view room) {
  const RoomLayout* entry = find_room_layout(layout.rooms, room);
  // An unset pattern does not equal own, so the room then goes with its group.
  return entry && entry->pattern == GridFrom::own;
}

std::optional<Install> room_nailed_install(const Layout& layout, std::string_view room) {
  const Product* p = room_product(layout, room);
  if (!p || !is_hard_surface(*p) || !p->install) return std::nullopt;
  if (*p->install == Install::nail_down || *p->install == Install::staple_down) return p->install;
  return std::nullopt;
}

const Product* first_roll_product(const Layout& layout) {
  for (const Product& p : layout.products) {
    if (!is_hard_surface(p)) return &p;
  }
  return nullptr;
}

std::optional<std::string_view> carpet_roll_text(const Layout& layout) {
  // Only the first carpet is asked. If it has no roll text the layout's own is used, even when a
  // later carpet has one. The view returned points into the layout and is good only while that
  // text is unchanged.
  if (const Product* carpet = first_roll_product(layout); carpet && carpet->roll)
    return *carpet->roll;
  if (layout.roll) return *layout.roll;
  return std::nullopt;
}

RoomLayout new_room_layout(std::string_view room) {
  RoomLayout r;
  r.room = std::string(room);
  return r;
}

RoomLayout& find_or_add_room_layout(std::vector<RoomLayout>& rooms, std::string_view room) {
  for (RoomLayout& r : rooms) {
    if (r.room == room) return r;
  }
  rooms.push_back(new_room_layout(room));
  return rooms.back();
}

void drop_piece_fill_edits(std::vector<FillEdit>& fills, std::uint64_t piece) {
  std::erase_if(fills, [piece](const FillEdit& fill) { return fill.piece == piece; });
}

void remove_room_layout(std::vector<RoomLayout>& rooms, std::string_view room) {
  std::erase_if(rooms, [room](const RoomLayout& r) { return r.room == room; });
}

void set_room_no_product(std::vector<RoomLayout>& rooms, std::string_view room) {
  // The name may point into the list itself, so it is copied before removal.
  const std::string name(room);
  // Taking out all the entries first leaves exactly one for the room, and its earlier choices,
  // fills among them, go with them.
  remove_room_layout(rooms, name);
  RoomLayout r = new_room_layout(name);
  r.no_product = true;
  rooms.push_back(std::move(r));
}

void prune_empty_room_layouts(std::vector<RoomLayout>& rooms) {
  std::erase_if(rooms, [](const RoomLayout& r) {
    // What counts is whether a choice is set, not its value: an entry with carpet set to true is
    // kept although that equals the default.
    return !r.lay && !r.shift && !r.split && !r.carpet && !r.product && !r.pattern &&
           !r.no_product && r.fills.empty();
  });
}

}  // namespace derived
}  // namespace plyfold::job
