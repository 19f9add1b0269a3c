#pragma once
// The open job's status bar, in the "status" panel along the bottom: the
// pairs about the plan (the pointer's X and Y, the grid's squares, the
// snap, the walls, north), one hint (the plan's readout, an autosave that
// failed while work is unsaved, or how many plan numbers are left out),
// and right-aligned the job's messages (what stops the plan, how many
// rooms close, the plan's area, what needs a look). When the view row over
// the plan had no room for the numbers switch and Fit plan, they stand at
// the bar's left end. A click on the area
// copies it and says so in the message strip. In a restored window the
// resize grip sits in its right-hand corner.
//
// The wording and counting rules are pure; the bar keeps nothing but the
// room-closing counts on the screen, refilled when the plan changes.
// Interface thread only, inside the frame.
#include <imgui.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/commands/command_host.hpp"
#include "app/screen/actions/job_frame.hpp"
#include "app/ui/fields/status_row.hpp"
#include "job/drawn.hpp"
#include "plan/model/plan.hpp"

namespace plyfold::app::canvas {
inline namespace panes {

struct StatusPair {
  std::string label;
  std::string value;
  friend bool operator==(const StatusPair&, const StatusPair&) = default;
};

using StatusMessage = ui::StatusPiece;

// "No rooms yet", "1 room closes", "All 4 rooms close", "3 rooms don't
// close", "4 rooms close, 2 don't", "1 room closes, 1 doesn't".
std::string rooms_closing_text(std::uint64_t closed, std::uint64_t open);

// The north pair's value: "up", "down", "<a> deg right of up" or "<a> deg
// left of up" (so -180 reads 180 deg left of up). The sentence the north
// dialog shows ("North is up") is the job's own north_text.
std::string north_value_text(std::int16_t degrees);

// One step of counting the rooms that don't close: a drawn room that is no
// stairs and whose id is none of the closed rooms' (nor of their parts').
std::uint64_t count_room_not_closing(std::uint64_t count, const job::DrawnRoom& room,
                                     const std::set<std::string, std::less<>>& closed_ids);

// The solved rooms that are no stairs, and the drawn rooms that don't
// close.
screen::RoomClosing room_closing_counts(const plan::Plan& plan,
                                        const std::vector<job::DrawnRoom>& drawn);

// The pointer's place on the plan, as X and Y ("—" off the plan or
// without a pointer); y counts upward.
std::pair<std::string, std::string> pointer_pair_values(const screen::PanZoom& view,
                                                        const ui::Rect& plan_rect,
                                                        std::optional<ImVec2> pointer);

// The pairs of the bar, in their order, for a job whose file opened; the
// pointer and the Alt key as this frame has them.
std::vector<StatusPair> status_pairs(const screen::JobScreen& js, std::optional<ImVec2> pointer,
                                     bool alt_held);

// The right-aligned messages, in their order; `open_items` is the count of
// review items still open.
std::vector<StatusMessage> status_messages(screen::JobScreen& js, const ui::ThemeColors& colors,
                                           std::uint64_t open_items = 0);

// The hint of the hidden plan numbers, the longest that fits the width
// (nothing when none does); `fits` measures a text.
std::optional<std::string> hidden_numbers_hint(std::int64_t hidden, float width,
                                               const std::function<float(std::string_view)>& fits);

// The width of the text on one line in the bar's font.
float status_text_width(const ui::UiLook& look, const ui::Theme& theme, std::string_view text);

// The window is neither maximized nor full screen.
bool window_is_restored(const ui::FrameContext& ctx);

// The bar; while the view row had no room for them, the Running / Wall
// lengths switch and Fit plan stand at its left end and run their
// commands through the host.
void status_bar(screen::JobScreen& js, ui::FrameContext& ctx, const screen::PanelArgs& args,
                commands::CommandHost& host);

}  // namespace panes
}  // namespace plyfold::app::canvas
