#pragma once
// The Draw by wall tool's side panel: what the next click or key does,
// what has been typed with its ways, the tool's message, the stop it
// offers, the Between rooms choice before the start, the Angled…, Take
// back and Close buttons with their keys (and, disabled, why), the
// to-close note, the walls drawn so far, how far the start is, the snap
// step and the tool's three reminders.
//
// The panel draws from a copy of the session taken before anything is
// drawn and never changes the session while it draws: it collects at most
// one action and applies it after the last row. An action finds the
// session gone (and does nothing) unless it is the snap step, which is
// the job screen's and is stored under "walls snap" either way.
//
// by_wall_state_line is pure; the rest draws with ImGui on the interface
// thread, inside the side panel's "draw walls" area.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "app/commands/by_wall_rows.hpp"
#include "app/commands/command_host.hpp"
#include "app/screen/actions/job_frame.hpp"
#include "app/screen/session/by_wall_session.hpp"
#include "app/screen/session/job_screen.hpp"
#include "app/ui/core/frame_context.hpp"
#include "app/ui/core/ui_memory.hpp"
#include "plan/walls/wall_line_up.hpp"

namespace plyfold::app::commands {

// The one thing a frame of the panel may ask of the tool.
struct ByWallPanelAction {
  enum class Kind : std::uint8_t {
    angled_entry,
    take_back,
    fix_wall,  // `wall`
    close,
    snap_step,  // `snap_step`
    way,        // `way`
    stop,
    between_rooms,  // `open_floor`
  };
  Kind kind = Kind::angled_entry;
  std::size_t wall = 0;
  std::int64_t snap_step = 16;
  WallWay way = WallWay::none;
  bool open_floor = false;
  friend bool operator==(const ByWallPanelAction&, const ByWallPanelAction&) = default;
};

// The snap steps offered, in sixteenths: one inch, six inches, one foot.
inline constexpr std::int64_t snap_steps[] = {16, 96, 192};

void apply_by_wall_panel_action(JobScreen& screen, CommandHost& host, ui::UiMemory& memory,
                                const ByWallPanelAction& action);

// The line under the title: starting off a corner (named from `corners`,
// the plan's start-corner candidates), fixing a wall, the start to place
// (against a wall when the preview sits on one), or the next wall, typed
// straight or angled.
std::string by_wall_state_line(const screen::ByWallSession& session,
                               const std::optional<plan::walls::ByWallPreview>& preview,
                               std::span<const plan::walls::NamedPoint> corners);

// Angled…, Take back the last wall and (with a start, not in the to-close
// state) Close the room, each with its hover and key, or its reason while
// disabled; the one clicked.
std::optional<ByWallPanelAction> by_wall_button_row(ui::FrameContext& ctx, const ByWallLook& bl,
                                                    const screen::ByWallSession& session);

// "Walls": a row per wall drawn (the one being fixed highlighted), then
// the previewed wall highlighted, or the next-wall hint; the wall whose row
// was clicked.
std::optional<std::size_t> by_wall_walls_section(
    ui::FrameContext& ctx, const ByWallLook& bl, const screen::ByWallSession& session,
    const std::optional<plan::walls::ByWallPreview>& preview);

// The whole panel for this frame, its action applied after drawing.
void draw_by_wall_panel(JobScreen& screen, ui::FrameContext& ctx, const screen::PanelArgs& args,
                        CommandHost& host);

}  // namespace plyfold::app::commands
