#pragma once
// The picked furniture piece's section: "Furniture", the note that it is
// drawn only, its Name, Width, Depth and its distances from the room's
// left and top walls to type, then Turn, Delete furniture and the room's
// button. It changes nothing: it gives one answer for the frame, a later
// row's or button's replacing an earlier one. Rows' ids are
// ("furniture-field", the piece's reference, the row's key), so a partly
// typed value stays with its piece.
//
// The distances are measured from the least x and y of the room's corners
// (0 for a room without corners), saturating; one that lies left of or
// above them shows "-" and its size.
//
// Interface thread only, inside a window; the distance functions are pure.
#include <optional>
#include <string>

#include "app/props/rows/panel_requests.hpp"
#include "app/ui/core/frame_context.hpp"
#include "app/ui/core/theme.hpp"
#include "geom/point.hpp"
#include "plan/model/merge_parts.hpp"
#include "plan/model/room.hpp"
#include "units/length.hpp"

namespace plyfold::app::props {
inline namespace rows {

// The least x and the least y of the room's corners; (0, 0) without any.
geom::PlanPoint outline_min_corner(const plan::PlanRoom& room);

// The piece's box left and top less the room's least corner.
struct FurnitureOffsets {
  units::Length left = 0;
  units::Length top = 0;
  friend bool operator==(const FurnitureOffsets&, const FurnitureOffsets&) = default;
};
FurnitureOffsets furniture_offsets(const plan::PlanRoom& room, const plan::PlanFurniture& piece);
// "3'0", or "-" and the size for a negative offset.
std::string furniture_offset_text(units::Length offset);

std::optional<FurnitureAnswer> furniture_fields(ui::FrameContext& ctx, const ui::UiLook& look,
                                                const ui::Theme& theme,
                                                const ui::ThemeColors& colors, ui::UiId area,
                                                const plan::PlanRoom& room,
                                                const plan::PlanFurniture& piece);

// Turn and Delete furniture side by side, leaving their answer in the slot.
void furniture_turn_delete_row(ui::FrameContext& ctx, const ui::UiLook& look,
                               const ui::Theme& theme, ui::UiId area,
                               std::optional<FurnitureAnswer>& slot);

}  // namespace rows
}  // namespace plyfold::app::props
