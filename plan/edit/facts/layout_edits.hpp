#pragma once
// The edits of how the job's rooms are laid: the product and floor kind of
// picked rooms, a room's plank or carpet direction, where the pattern
// starts, a flight's pieces, a piece's fills, the seam shift, and the
// resets. Each is one commit of the job's layout under the caller's label
// (an outer command's pending label wins): one undo step, or none when the
// job came out equal, so an entry made for a room and left with nothing set
// records nothing. Each answers whether a step was recorded. Relaying the
// carpet afterwards is the caller's.
//
// The callers make the labels: "product in <rooms>", "plank direction in
// <room>", "pattern start in <rooms>", "pieces on <room>", "reset pieces on
// <room>", "reset lay on <room>", "fill pieces in <room>", "flip lay on
// <room>", "move seams in <room>" or "shift seams in <room>", where <room>
// is room_name_for_id and <rooms> is room_list_words.
//
// Interface thread only, like the editor.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "job/product.hpp"
#include "plan/rebuild/editor.hpp"
#include "units/length.hpp"

namespace plyfold::plan::edit {
inline namespace facts {

// The rooms put on the product at the index; `product_words` gets the
// words for it (empty for an index past the list).
bool set_rooms_product(PlanEditor& editor, std::string_view label,
                       std::span<const std::string> rooms, std::size_t index,
                       std::string& product_words);

// The rooms put on the job's first carpet or first hard surface, one added
// when the job has none (a job with no products keeps its short-form
// carpet); `product_words` as above.
bool set_rooms_floor_kind(PlanEditor& editor, std::string_view label,
                          std::span<const std::string> rooms, bool hard_surface,
                          std::string& product_words);

// The room's carpet or planks run this way; unset leaves it to the layout.
bool set_room_plank_direction(PlanEditor& editor, std::string_view label, std::string_view room,
                              std::optional<job::Axis> direction);

// Lined up with the group, on its own, or (unset) as the layout goes. An
// unset start adds no entry for a room that has none.
bool set_rooms_pattern_start(PlanEditor& editor, std::string_view label,
                             std::span<const std::string> rooms,
                             std::optional<job::GridFrom> start);

// The steps after which a flight's carpet is split, or none.
bool set_room_pieces(PlanEditor& editor, std::string_view label, std::string_view room,
                     std::optional<std::vector<std::uint32_t>> split);
bool reset_room_pieces(PlanEditor& editor, std::string_view label, std::string_view room);

// The room's lay, seam shift and fills unset in every entry it has; its
// pieces, product, pattern start and carpet switch stay.
bool reset_room_lay(PlanEditor& editor, std::string_view label, std::string_view room);

// Piece `piece` of the room cut in `count` at the positions, replacing that
// piece's fill; the fills stay in piece order. An unset lay becomes the
// lay in use, so the room stays laid as it is.
bool store_room_fill_edit(PlanEditor& editor, std::string_view label, std::string_view room,
                          std::uint64_t piece, std::uint64_t count,
                          std::span<const units::Length> at, std::optional<job::Axis> lay_in_use);

// The room's carpet turned to `direction`; the layout's own direction is
// stored as no lay at all.
bool store_room_lay_flip(PlanEditor& editor, std::string_view label, std::string_view room,
                         job::Axis direction, std::optional<job::Axis> layout_own);

// The room's seams shifted: 0 unsets the shift unless `explicit_zero`
// keeps "0'0" (seams held at the room's edge). An unset lay becomes the lay
// in use, in the same step.
bool store_room_seam_shift(PlanEditor& editor, std::string_view label, std::string_view room,
                           units::Length shift, std::optional<job::Axis> lay_in_use,
                           bool explicit_zero);

}  // namespace facts
}  // namespace plyfold::plan::edit
