#pragma once
// The floor rows of one picked room or flight, or of several picked rooms
// at once: the Product row, "Planks run" and notes, then the Pattern row. The carpet state goes by
// the plan (a hard-surface room or one left without a product has no carpet switch here); the floor
// action lands in the panel's slot, the pattern choice over it, and the carpet switch asked for in
// its own slot.
//
// Interface thread only, inside the picked-details area.
#include <span>
#include <string>
#include <string_view>

#include "app/props/picked/picked_room.hpp"
#include "app/props/rows/panel_requests.hpp"
#include "app/screen/session/job_screen.hpp"
#include "app/ui/core/frame_context.hpp"

namespace plyfold::app::props {
inline namespace picked {

// `noun` is "room" or "flight". Nothing without an editor.
void room_floor_rows(screen::JobScreen& js, ui::FrameContext& ctx, const PanelPlace& place,
                     std::string_view id, std::string_view noun, PanelRequests& requests);

// The same two parts apart, for a section that puts rows between them:
// the Product row with its notes and carpet switch, then the Pattern row.
void room_floor_section(screen::JobScreen& js, ui::FrameContext& ctx, const PanelPlace& place,
                        std::string_view id, std::string_view noun, PanelRequests& requests);
void room_pattern_choice(screen::JobScreen& js, ui::FrameContext& ctx, const PanelPlace& place,
                         std::span<const std::string> ids, PanelRequests& requests);

// The rows for all the picked rooms' ids together, with no carpet switch.
void picked_rooms_floor_rows(screen::JobScreen& js, ui::FrameContext& ctx, const PanelPlace& place,
                             std::span<const std::string> ids, PanelRequests& requests);

}  // namespace picked
}  // namespace plyfold::app::props
