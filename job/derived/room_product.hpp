#pragma once
// Which product a room is laid with, whether it gets carpet, and the edits
// that make a room's layout entry. Room names and product names compare byte
// for byte; product names after trimming white space. The first entry for a
// room counts.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "job/product.hpp"

namespace plyfold::job {
inline namespace derived {

// The room's first entry, borrowed from the list; null when it has none.
const RoomLayout* find_room_layout(const std::vector<RoomLayout>& rooms, std::string_view room);

// The position in the layout's products of the room's product.
std::optional<std::size_t> room_product_index(const Layout& layout, std::string_view room);
// The room's product, borrowed from the layout; null when it has none.
const Product* room_product(const Layout& layout, std::string_view room);

bool room_gets_carpet(const Layout& layout, std::string_view room);
// A job without a layout lays carpet everywhere.
bool room_carpeted(const std::optional<Layout>& layout, std::string_view room);
bool room_left_without_product(const Layout& layout, std::string_view room);
bool room_says_no_product(const std::vector<RoomLayout>& rooms, std::string_view room);
// The room's pattern and seams go on their own rather than with its group.
bool room_pattern_flag(const Layout& layout, std::string_view room);
// Nail-down or staple-down, when the room's product is a hard surface
// installed so.
std::optional<Install> room_nailed_install(const Layout& layout, std::string_view room);

// The first carpet of the layout's products; null when there is none.
const Product* first_roll_product(const Layout& layout);
// The first carpet's roll width text as stored, else the layout's own.
std::optional<std::string_view> carpet_roll_text(const Layout& layout);

// An entry for the room with nothing set.
RoomLayout new_room_layout(std::string_view room);
// The room's first entry, or a new one with nothing set appended for it.
// The reference is good until the list changes.
RoomLayout& find_or_add_room_layout(std::vector<RoomLayout>& rooms, std::string_view room);
// Every entry of that room taken out; the others keep their order.
void remove_room_layout(std::vector<RoomLayout>& rooms, std::string_view room);
// The room's entries replaced by one at the end that says it has no product.
void set_room_no_product(std::vector<RoomLayout>& rooms, std::string_view room);
// Every fill edit of that piece taken out; the others keep their order.
void drop_piece_fill_edits(std::vector<FillEdit>& fills, std::uint64_t piece);
// Every entry with no choice left (its room alone keeps nothing) taken
// out; the others keep their order.
void prune_empty_room_layouts(std::vector<RoomLayout>& rooms);

}  // namespace derived
}  // namespace plyfold::job
