/*
 * Chooses one of several layouts from the room and the wall-edit state, drawing top to bottom and
 * returning as soon as a layout is complete. A merged room takes its own path before any wall
 * state is read; other rooms get their source rows, then a hint or the picked wall's rows,
 * depending on how far the edit has gone. The plan is read through const references, and the
 * button rows are handed the caller's slot for a request. The text builders draw nothing and can
 * be called without a frame.
 */
#include "app/props/sections/walls_section.hpp"

#include <imgui.h>

#include <string_view>

#include "app/props/rows/merge_rows.hpp"
#include "app/props/rows/room_command_rows.hpp"
#include "app/props/rows/typing_rows.hpp"
#include "app/ui/fields/properties_rows.hpp"
#include "app/ui/widgets/hover_help.hpp"
#include "base/text.hpp"
#include "job/derived/lookup_words.hpp"
#include "plan/snap/small_edits.hpp"
#include "solve/exact_queries.hpp"
#include "units/length.hpp"

namespace plyfold::app::props {
inline namespace sections {
namespace {

using screen::WallEditState;

constexpr std::string_view measured_help =
    "Click a wall's square (or Tab) and type its length, or drag a wall or a corner. What you set "
    "shows in chalk, underlined, beside the number measured; the other measured numbers keep "
    "working.";
constexpr std::string_view drawn_help =
    "Click a wall's square (or Tab) and type its length. Drag a wall or a corner. With a wall "
    "picked, Up and Down: 1\" more or less.";
constexpr std::string_view type_a_length = "Click a wall's square to type its length.";

// Needs a room whose merge is set, since the caller dereferences it. The parts line doubles as the
// hover target that says how to change a merge, and the part rows follow in the order the merge
// stores its labels.
void merged_section(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                    const ui::ThemeColors& colors, ui::UiId area,
                    const plan::MergeComposition& merge, std::optional<PickedRoomAction>& slot) {
  ui::properties_heading(ctx, look, theme, colors, area, "Merged");
  const ui::Response hint =
      muted_hint(ctx, look, theme, colors, area.with("merged parts"), merged_parts_line(merge));
  ui::with_hover_help(ctx, hint, "To change it, use Edit parts, or Unmerge it.",
                      ui::style_font(look, theme, ui::StyleName::small));
  for (const auto& [label, value] : merge.part_labels) {
    ui::properties_value_row(ctx, look, theme, colors, area, label, value);
  }
  merged_room_actions_row(ctx, look, theme, area, slot);
}

// Expects an edit that counts for this room and is past the whole-room stage, because only then
// does the caller pass on the state's wall. It may stop early without step buttons; the caller
// still draws Done after it.
void picked_wall_rows(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                      const ui::ThemeColors& colors, ui::UiId area, const WallsSectionInputs& in,
                      const plan::PlanRoom& room, std::size_t wall,
                      std::optional<PickedRoomAction>& slot) {
  const std::optional<std::string> length = picked_wall_length_text(room, wall);
  // A stale index ends here, before the leftover lookup and the step buttons, so neither has to
  // deal with a wall that the outline no longer has.
  if (!length) {
    muted_hint(ctx, look, theme, colors, area.with("no wall"), type_a_length);
    return;
  }
  // Walls are counted from 0 in the outline and from 1 on screen: index 0 reads "Wall 1".
  ui::properties_value_row(ctx, look, theme, colors, area, "Wall " + std::to_string(wall + 1),
                           *length);
  if (const auto leftover = plan::walls::leftover_wall_on_wall(in.plan, in.at, wall)) {
    muted_hint(ctx, look, theme, colors, area.with("leftover wall"),
               leftover_wall_hint(*leftover, room, in.locked));
  }
  wall_step_buttons(ctx, look, area, slot);
  if (plan::room_kind(room) == plan::RoomKind::drawn) {
    muted_hint(ctx, look, theme, colors, area.with("points"),
               "Add point and Delete point are on the Draw tab, under Shape.");
  }
}

}  // namespace

std::string merged_parts_line(const plan::MergeComposition& merge) {
  std::string line = std::to_string(merge.parts.size()) + " parts";
  // Trimmed so that a name made only of blanks counts as none and the line doesn't end up with an
  // empty "measured by".
  const std::string_view by = base::trim(merge.measured_by);
  if (!by.empty()) line.append(", measured by ").append(by);
  return line + ". One outline: SF is the union's.";
}

std::optional<std::string> picked_wall_length_text(const plan::PlanRoom& room, std::size_t wall) {
  const std::size_t n = room.outline.size();
  // Also covers an empty outline, where n is 0 and every index is past the end. It has to come
  // before wall_ends and the two subscripts, which rely on a valid wall.
  if (wall >= n) return std::nullopt;
  const auto [a, b] = plan::snap::wall_ends(n, wall);
  const geom::PlanPoint& p = room.outline[a];
  const geom::PlanPoint& q = room.outline[b];
  const std::optional<units::Length> d = solve::point_distance(p.x, p.y, q.x, q.y);
  // An empty distance still gives a value, "?", so the caller keeps the wall's row and buttons;
  // nullopt is kept for a wall that doesn't exist.
  return d ? units::length_text_whole_inches(*d) : std::string("?");
}

// The first sentence is the same for every room; the ending depends on whether the wall can be
// taken out. Only a drawn, unlocked room gets the Delete advice, and the others get the refusal
// text for their reason.
std::string leftover_wall_hint(const plan::walls::LeftoverWall& wall, const plan::PlanRoom& room,
                               bool locked) {
  std::string hint = "One side of a leftover wall (" + plan::walls::leftover_wall_size_text(wall) +
                     "): " + job::possessive(room.name) + " floor is on both sides of it. ";
  if (plan::room_kind(room) == plan::RoomKind::drawn && !locked) {
    return hint + "Delete takes the wall out, not the room.";
  }
  // The lock wins when both reasons hold: a measured room that is also locked gives the locked
  // reason.
  const plan::RefusalCode code =
      locked ? plan::RefusalCode::locked : plan::RefusalCode::measured_room;
  return hint + plan::walls::wall_not_removable_text(code, room.name);
}

void walls_section(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                   const ui::ThemeColors& colors, ui::UiId area, const WallsSectionInputs& in,
                   std::optional<PickedRoomAction>& slot) {
  // The reference isn't checked, so in.at must name a group and room that exist in in.plan for
  // this frame.
  const plan::PlanRoom& room = in.plan.groups[in.at.group].rooms[in.at.room];
  if (room.merge) {
    merged_section(ctx, look, theme, colors, area, *room.merge, slot);
    return;
  }
  const bool drawn = plan::room_kind(room) == plan::RoomKind::drawn;
  ui::properties_heading_with_help(ctx, look, theme, colors, area, "Walls",
                                   drawn ? drawn_help : measured_help);
  ui::properties_value_row(ctx, look, theme, colors, area, "From",
                           drawn ? "Drawn by you" : "Typed in (measured)");
  if (drawn && room.measured_by) {
    const std::string_view by = base::trim(*room.measured_by);
    if (!by.empty()) ui::properties_value_row(ctx, look, theme, colors, area, "Measured by", by);
  }
  const WallEditState& state = in.wall_edit.state;
  // The edit state carries the id of the room it was started in. Without the id test, another
  // picked room would show rows for a wall index that belongs to the first one.
  const bool counts = state.kind != WallEditState::Kind::Off && in.wall_edit.room_id == room.id;
  if (!counts) {
    if (in.locked) {
      muted_hint(ctx, look, theme, colors, area.with("walls locked"),
                 "Locked: press L to unlock it.");
    }
    return;
  }
  // At this stage no wall is chosen yet, so the section stops before state.wall is read.
  if (state.kind == WallEditState::Kind::Room) {
    muted_hint(ctx, look, theme, colors, area.with("no wall"), type_a_length);
    return;
  }
  picked_wall_rows(ctx, look, theme, colors, area, in, room, state.wall, slot);
  command_button(ctx, look, area.with("wall done"), "Done (Esc)", 6, slot);
}

}  // namespace sections
}  // namespace plyfold::app::props
