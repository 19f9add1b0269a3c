/*
 * Shows the notice for a missing plan and the legend's tooltip text, and answers questions about
 * single draw items and doorways. For rooms being moved, item_goes_with_rooms sorts an item by its
 * type and hands it to the label or line rules, which read the outlines, lists and flags of the
 * one MovedRooms. The drawing functions write into whichever ImGui window is current.
 */
#include "app/canvas/painters/canvas_services.hpp"

#include <imgui.h>

#include <algorithm>
#include <variant>

#include "app/canvas/painters/door_refs.hpp"
#include "app/canvas/painters/styled_text.hpp"
#include "app/ui/core/imgui_color.hpp"
#include "app/ui/core/text_wrap.hpp"
#include "app/ui/widgets/hover_help.hpp"
#include "base/int128.hpp"
#include "geom/predicates.hpp"
#include "plan/draw/basics/painter.hpp"
#include "plan/walls/doorway_levels.hpp"

namespace plyfold::app::canvas {
inline namespace painters {

namespace {

using plan::draw::FillItem;
using plan::draw::LabelItem;
using plan::draw::LineItem;
using plan::draw::PlanDrawItem;
using plan::draw::RingItem;

// The rectangle calls report the last item submitted, so they must follow the text directly,
// before anything else is drawn.
void text_line(ui::FrameContext& ctx, std::string_view text, std::string_view id) {
  ui::text_unformatted(text.data(), text.data() + text.size());
  const ImVec2 a = ImGui::GetItemRectMin();
  const ImVec2 b = ImGui::GetItemRectMax();
  ctx.log_node(ui::UiId{}.with("no plan").with(id), ui::AccessRole::label, std::string(text),
               {a.x, a.y, b.x, b.y});
}

// Uses the true outline, and one of fewer than three corners encloses nothing.
bool inside_any(const MovedRooms& moved, geom::PlanPoint p) {
  return std::ranges::any_of(moved.outlines, [&](const std::vector<geom::PlanPoint>& outline) {
    return outline.size() >= 3 && geom::ring_crossing_parity(outline, p);
  });
}

// Within an outline's least and greatest corner coordinates, grown by r.
bool within_any_bounds(const MovedRooms& moved, geom::PlanPoint p, units::Length r = 0) {
  // Looser than inside_any: for an L-shaped room with corners (0, 0), (10, 0), (10, 5), (5, 5),
  // (5, 10) and (0, 10), the point (8, 8) in the notch passes here but not there. The first corner
  // seeds the bounds, so an empty outline has to be turned away before that.
  return std::ranges::any_of(moved.outlines, [&](const std::vector<geom::PlanPoint>& outline) {
    if (outline.empty()) return false;
    std::int64_t x0 = outline[0].x, x1 = x0, y0 = outline[0].y, y1 = y0;
    for (const geom::PlanPoint& q : outline) {
      x0 = std::min(x0, q.x);
      x1 = std::max(x1, q.x);
      y0 = std::min(y0, q.y);
      y1 = std::max(y1, q.y);
    }
    // Compared as differences in 128 bits, so no bound overflows.
    const auto in = [r](std::int64_t v, std::int64_t lo, std::int64_t hi) {
      return base::i128{v} >= base::i128{lo} - r && base::i128{v} <= base::i128{hi} + r;
    };
    return in(p.x, x0, x1) && in(p.y, y0, y1);
  });
}

// Reads the first two payload numbers as a room reference, so it suits only subjects whose payload
// holds one.
bool pair_listed(const MovedRooms& moved, const LabelItem& label) {
  const plan::RoomRef ref{static_cast<std::size_t>(label.subject.payload[0]),
                          static_cast<std::size_t>(label.subject.payload[1])};
  return std::ranges::find(moved.rooms, ref) != moved.rooms.end();
}

// Some labels go by the room they name, wherever they stand, and others by where their centre
// lies. A subject not listed here stays behind.
bool label_goes(const MovedRooms& moved, const LabelItem& label) {
  switch (label.subject.code) {
    case plan::draw::subject_room_name:
    case plan::draw::subject_room_sf:
    case plan::draw::subject_joist_text:
      return pair_listed(moved, label);
    case plan::draw::subject_wall_length:
      return inside_any(moved, label.centre);
    case plan::draw::subject_room_mark:
      // A mark of a listed room goes even with the marks flag off; the flag and the position
      // matter only for the rest.
      return pair_listed(moved, label) || (moved.marks && inside_any(moved, label.centre));
    case plan::draw::subject_mark:
      return moved.marks && inside_any(moved, label.centre);
    case plan::draw::subject_zero_mark:
      // Position is required in both cases. After that, either the marks flag or the label's own
      // group being listed is enough.
      return inside_any(moved, label.centre) &&
             (moved.marks ||
              std::ranges::find(moved.groups, label.subject.payload[0]) != moved.groups.end());
    default:
      return false;
  }
}

bool line_goes(const MovedRooms& moved, const LineItem& line) {
  // A room tag's leader goes with its name, which moving_items settles.
  if (plan::draw::is_room_tag_leader(line)) return false;
  switch (line.draw_class) {
    case plan::draw::class_joist:
      // Both ends must be inside, so a joist that runs on into a room that stays is left alone.
      return inside_any(moved, line.a) && inside_any(moved, line.b);
    case plan::draw::class_mark_leader:
      // With the leaders flag set, either end can carry the line along, and the marks flag is not
      // consulted. Without it, only end a counts, and marks must be set.
      if (moved.leaders) return inside_any(moved, line.b) || within_any_bounds(moved, line.a);
      return moved.marks && within_any_bounds(moved, line.a);
    case plan::draw::class_start_arms:
    case plan::draw::class_shaded_dash:
      return moved.marks && within_any_bounds(moved, line.a);
    default:
      return false;
  }
}

}  // namespace

void no_plan_notice(ui::FrameContext& ctx, const ui::ThemeColors& colors,
                    std::span<const std::string> problems) {
  ImGui::PushStyleColor(ImGuiCol_Text, ui::im_vec4(colors.ink));
  // Zero wraps at the window's right edge.
  ImGui::PushTextWrapPos(0);
  text_line(ctx, no_plan_heading, "heading");
  ImGui::PopTextWrapPos();
  ImGui::PopStyleColor();
  // However many problems there are, they scroll inside what is left.
  ImGui::BeginChild("no plan problems");
  // Asked after BeginChild, so the position and size are those of the scrolling child, and the
  // logged group covers that area.
  const ImVec2 at = ImGui::GetWindowPos();
  const ImVec2 size = ImGui::GetWindowSize();
  ctx.log_node(ui::UiId{}.with("no plan").with("problems"), ui::AccessRole::group, "problems",
               {at.x, at.y, at.x + size.x, at.y + size.y});
  ImGui::PushStyleColor(ImGuiCol_Text, ui::im_vec4(colors.warn_ink));
  // Numbered from 1, so two problems with the same words still get different ids.
  for (std::size_t i = 0; i < problems.size(); ++i)
    text_line(ctx, problems[i], std::to_string(i + 1));
  ImGui::PopStyleColor();
  // ImGui wants EndChild whatever BeginChild returned, which is why its result is not tested.
  ImGui::EndChild();
}

void legend_tooltip(std::string_view text) {
  const std::string shaped = ui::hover_help_text(text);
  // The wrap position is measured from the window's left edge, so taking off one padding leaves
  // the same margin on the right as on the left.
  ImGui::PushTextWrapPos(ui::hover_help_width - ImGui::GetStyle().WindowPadding.x);
  ui::text_unformatted(shaped.data(), shaped.data() + shaped.size());
  ImGui::PopTextWrapPos();
}

std::optional<ui::Rect> item_screen_box(const CanvasPainter& canvas, const PlanDrawItem& item) {
  if (const auto* line = std::get_if<LineItem>(&item)) {
    if (line->draw_class != plan::draw::class_joist) return std::nullopt;
    const ScreenPoint a = plan_to_screen(canvas, line->a);
    const ScreenPoint b = plan_to_screen(canvas, line->b);
    // The 2 points on each side give a level or upright joist some thickness: from (10, 20) to
    // (50, 20) the box is 8, 18 to 52, 22.
    return ui::Rect{std::min(a.x, b.x) - 2, std::min(a.y, b.y) - 2, std::max(a.x, b.x) + 2,
                    std::max(a.y, b.y) + 2};
  }
  const auto* label = std::get_if<LabelItem>(&item);
  if (!label) return std::nullopt;
  const TextLayout layout = layout_styled_text(
      canvas.theme, label->text, plan::draw::text_style_of(*label), canvas.colors.ink);
  const TextExtent extent = canvas.painter.measure(layout);
  const bool turned = label->turned != 0;
  // Turned text swaps its measured sides: 60 by 12 becomes 12 wide and 60 tall, about the same
  // centre.
  const float w = turned ? extent.height : extent.width;
  const float h = turned ? extent.width : extent.height;
  const ScreenPoint c = plan_to_screen(canvas, label->centre);
  return ui::Rect{c.x - w / 2, c.y - h / 2, c.x + w / 2, c.y + h / 2};
}

std::optional<DoorwayLevelEntry> doorway_level_entry(const plan::Plan& plan, const job::Job& job,
                                                     const screen::OpeningRef& doorway,
                                                     units::ThicknessUnit unit) {
  const std::optional<DoorAt> at = find_opening_by_ref(plan, doorway);
  if (!at) return std::nullopt;
  const plan::PlanRoom& room = plan.groups[at->group].rooms[at->room];
  const plan::PlanDoor& door = room.doors[at->door];
  // An outside door, or one that leads nowhere named, has no second side.
  const bool other_side = door.across_room ||
                          (!door.exterior && door.leads_to && !door.leads_to->empty()) ||
                          (door.heights && door.heights->other_side);
  if (!other_side) return std::nullopt;
  // The text and the level flag are both worked out from these levels in the same unit, so they
  // describe the same figures.
  const plan::walls::DoorwayLevels levels = plan::walls::doorway_levels(plan, job, room, door);
  return DoorwayLevelEntry{plan::walls::doorway_level_text(levels, unit), doorway,
                           plan::walls::doorway_reads_level(levels, unit)};
}

bool item_goes_with_rooms(const MovedRooms& moved, const PlanDrawItem& item) {
  if (const auto* label = std::get_if<LabelItem>(&item)) return label_goes(moved, *label);
  if (const auto* line = std::get_if<LineItem>(&item)) return line_goes(moved, *line);
  if (const auto* ring = std::get_if<RingItem>(&item))
    return moved.marks && within_any_bounds(moved, ring->centre, ring->radius);
  return false;
}

}  // namespace painters
}  // namespace plyfold::app::canvas
