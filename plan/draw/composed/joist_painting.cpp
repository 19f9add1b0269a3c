/*
 * Joins the plan's rooms with its hard-surface entries by room id, then draws a joist symbol and
 * label for those with a known direction. The query for a job and the painting share one filter
 * for stairs, but only the query passes a job, so painting does not drop merged parts.
 * paint_joists reads its obstacles from the list once and then adds each new symbol's box itself,
 * so earlier rooms get the space first. The styles are measured once and shared by all rooms.
 */
#include "plan/draw/composed/joist_painting.hpp"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <utility>
#include <variant>

#include "job/checks/lookup.hpp"
#include "job/derived/room_product.hpp"
#include "plan/draw/basics/box_meets.hpp"
#include "plan/draw/basics/handles.hpp"
#include "plan/draw/basics/scale.hpp"
#include "plan/draw/figures/joist_symbol.hpp"
#include "plan/model/room_lookups.hpp"
#include "plan/rooms/hard_surface.hpp"

namespace plyfold::plan::draw {
inline namespace composed {

namespace {

// Both the measuring and the drawn label use this constant, so the text put on the plan is the one
// whose size was fitted.
constexpr std::string_view joist_word = "JOISTS";
constexpr std::uint8_t ink_joist_label = 9;
constexpr std::uint8_t small_text_style = 3;

// The nailed or stapled rooms that are not stairs, in plan order; with a
// job, the parts of its merges are left out.
std::vector<JoistQuestion> nailed_rooms(const Plan& plan, const job::Job* job) {
  std::vector<JoistQuestion> rooms = rooms_with_entries(plan, job, plan.hard_surface);
  std::erase_if(rooms, [&](const JoistQuestion& q) {
    return plan.groups[q.group].rooms[q.room].stairs.has_value();
  });
  return rooms;
}

}  // namespace

std::vector<JoistQuestion> rooms_with_entries(const Plan& plan, const job::Job* job,
                                              std::span<const HardSurfaceEntry> entries) {
  std::vector<JoistQuestion> rooms;
  for (std::size_t g = 0; g < plan.groups.size(); ++g) {
    const PlanGroup& group = plan.groups[g];
    for (std::size_t r = 0; r < group.rooms.size(); ++r) {
      const PlanRoom& room = group.rooms[r];
      if (job && !room_keeps_parts(room) && job::merge_of_part(*job, room.id) != nullptr) continue;
      const auto entry = std::ranges::find(entries, room.id, &HardSurfaceEntry::room_id);
      // The first entry with the room's id decides: if it has no install, the room is left out
      // even when a later entry with the same id has one.
      if (entry == entries.end() || entry->install == hard_surface_none) continue;
      rooms.push_back({g, r, *entry});
    }
  }
  return rooms;
}

std::vector<JoistQuestion> rooms_needing_joists(const Plan& plan, const job::Job& job) {
  return nailed_rooms(plan, &job);
}

// A furniture piece blocks the whole bounding box of its points, whatever its shape; lines, rings
// and other fills block nothing.
std::vector<geom::PlanBox> joist_label_obstacles(const DrawList& list) {
  std::vector<geom::PlanBox> boxes;
  for (const PlanDrawItem& item : list) {
    if (const auto* label = std::get_if<LabelItem>(&item)) {
      boxes.push_back(box_around(label->centre, label->half_width, label->half_height));
    } else if (const auto* fill = std::get_if<FillItem>(&item)) {
      if (fill->draw_class == class_furniture) boxes.push_back(points_bounds(fill->points));
    }
  }
  return boxes;
}

std::vector<TextStyle> joist_label_styles(const PlanDrawing& drawing) {
  std::vector<TextStyle> styles{TextStyle{std::nullopt, 0, 0, small_text_style}};
  for (const std::int64_t percent : {100, 85, 70}) {
    styles.push_back(TextStyle{
        size_at_scale_percent(drawing.options.small_text_size, drawing.num, drawing.den, percent),
        0, 0, small_text_style});
  }
  return styles;
}

std::vector<JoistLabelSize> joists_label_sizes(const PlanPainter& painter,
                                               std::span<const TextStyle> styles, std::int64_t a,
                                               std::int64_t b) {
  std::vector<JoistLabelSize> sizes;
  sizes.reserve(styles.size());
  for (const TextStyle& style : styles) {
    sizes.push_back(
        {style, scale_plan_point(measure_label_text(painter, joist_word, style), a, b)});
  }
  return sizes;
}

void paint_joists(PlanDrawing& drawing, const Plan& plan, const PlanPainter& painter) {
  std::vector<JoistQuestion> rooms = nailed_rooms(plan, nullptr);
  // With only x and y left after this, the axis choice below can treat everything that is not y as
  // x.
  std::erase_if(rooms, [](const JoistQuestion& q) {
    return q.entry.joists != job::Joists::x && q.entry.joists != job::Joists::y;
  });
  if (rooms.empty()) return;
  std::vector<geom::PlanBox> obstacles = joist_label_obstacles(drawing.items);
  const std::vector<JoistLabelSize> sizes =
      joists_label_sizes(painter, joist_label_styles(drawing), drawing.num, drawing.den);
  // Obstacles go into a room's request only when they overlap the room's bounds widened by 8
  // drawing units on each side, so the layout does not have to test labels of distant rooms.
  const units::Length reach = scale_round_up(drawing.num, drawing.den, 8);
  for (const JoistQuestion& entry : rooms) {
    const PlanRoom& room = plan.groups[entry.group].rooms[entry.room];
    const geom::PlanBox near = grow_box(points_bounds(room.outline), reach);
    const job::Axis axis = entry.entry.joists == job::Joists::y ? job::Axis::y : job::Axis::x;
    JoistRequest request{room.id,          room.outline, room.holes,  sizes, {},
                         room.label_point, drawing.num,  drawing.den, axis};
    for (const geom::PlanBox& box : obstacles) {
      if (boxes_overlap(box, near)) request.obstacles.push_back(box);
    }
    const std::optional<JoistSymbol> symbol = lay_out_joist_symbol(request);
    if (!symbol) continue;
    // The list is not read again for obstacles, so without this a later room could put its label
    // over this one.
    obstacles.push_back(symbol->box);
    for (const PointPair& segment : symbol->segments) {
      drawing.items.push_back(LineItem{segment.start, segment.end, class_joist, 0});
    }
    // Style and half sizes are taken together from symbol->label, so the text is drawn in the
    // style it was measured in.
    LabelItem label;
    label.size = symbol->label.style.size;
    label.flag = symbol->label.style.flag;
    label.italic = symbol->label.style.italic;
    label.style = symbol->label.style.style;
    label.subject.code = subject_joist_text;
    label.subject.payload[0] = entry.group;
    label.subject.payload[1] = entry.room;
    label.text = std::string(joist_word);
    label.centre = symbol->label_centre;
    label.half_width = symbol->label.half.half_width;
    label.half_height = symbol->label.half.half_height;
    label.ink = ink_joist_label;
    drawing.items.push_back(std::move(label));
  }
}

}  // namespace composed
}  // namespace plyfold::plan::draw
