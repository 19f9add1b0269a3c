#pragma once
// The picked room's carpet as the applied layout laid it, shown in
// Properties (and the job panel) while the Seams or Cuts view is up: its
// name, its Floored with choice, what needs a look, its Pattern choice,
// which way the carpet runs and why, its waste with the change since the
// last layout, its seams and how far they were moved, its pieces, and
// each narrow strip with the number of pieces it is cut in, which can be
// changed. A flight shows its stairs section instead of waste, seams and
// pieces. At most one carpet command, one carpet switch and one floor
// action are collected while drawing and carried out after the rows.
//
// Interface thread only, inside the frame; the texts and rules above the
// panel itself are pure.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "app/commands/command_host.hpp"
#include "app/screen/actions/carpet_commands.hpp"
#include "app/screen/actions/job_frame.hpp"
#include "app/screen/session/job_screen.hpp"
#include "job/product.hpp"
#include "layout/nesting/records.hpp"
#include "units/length.hpp"

namespace plyfold::app::views {

inline constexpr std::string_view pick_one_room_text =
    "Pick one room to turn its carpet or move its seams.";
inline constexpr std::string_view stairs_cut_text =
    "Stairs are cut down the steps: no turning, no seams to move. Split them between steps below.";
inline constexpr std::string_view seams_row_text =
    "Drag a seam on the plan, or use the Layout tab's Seams buttons. Alt+arrows: 1\", "
    "with Shift: 1'.";
inline constexpr std::string_view narrow_strips_text =
    "A narrow strip can be cut in up to 3 pieces, 5 when it's longer than 24'0. Each piece rounds "
    "up to 3\" and gets the gap on the roll.";
inline constexpr std::string_view strip_pieces_help =
    "How many pieces this strip is cut in. Click for the choices";

// "left to right ↔" or "up and down ↕".
std::string_view carpet_runs_text(std::uint8_t lay);

// Why the carpet runs as it does, by the laid room's lay reason; for the
// user's own lay the room's layout entry tells a turn from seams moved.
std::string_view carpet_direction_reason(std::uint8_t lay_reason, const job::RoomLayout* entry);

// The waste row's hover help, for the number of strip rolls.
std::string_view waste_hover_text(std::size_t strip_rolls);

// How far the seams were moved, within half a usable width `w` either
// way: the typed shift s against the offset the layout had put them at
// (when the room has a shift and that offset is known), else s.
units::Length seams_moved_value(units::Length w, units::Length s,
                                std::optional<units::Length> offset);
// "Not moved", "+0'4", "-0'1".
std::string seams_moved_text(units::Length value);

// One narrow strip's row: its label, the counts offered (1 … m), the one
// current, the note, and whether the count is the user's.
struct NarrowStripRow {
  std::string label;
  std::uint64_t choices = 0;
  std::optional<std::uint64_t> current;
  std::string note;
  bool yours = false;
  bool positions = false;  // the user's fill holds where its cuts go
  bool drop_down = false;  // five choices or more
  friend bool operator==(const NarrowStripRow&, const NarrowStripRow&) = default;
};
// `fill`: the room's layout entry's fill of this strip, when it has one.
NarrowStripRow narrow_strip_row(const layout::LaidRoom& room, const layout::NarrowStrip& strip,
                                const job::FillEdit* fill);
// The rows of every narrow strip of the room, in order.
std::vector<NarrowStripRow> narrow_strip_rows(const layout::LaidRoom& room,
                                              const job::RoomLayout* entry);
// A click on count k: the fill command, or none when the count is the
// user's, k is the current count and the strip holds no cut positions.
std::optional<screen::CarpetFill> narrow_strip_click(const NarrowStripRow& row, std::uint64_t strip,
                                                     std::uint64_t k);

void room_carpet_panel(screen::JobScreen& screen, ui::FrameContext& ctx,
                       const screen::PanelArgs& args, commands::CommandHost& host);

}  // namespace plyfold::app::views
