#pragma once
// What the leader checks of the drawing tests read off a draw list: every
// measured number (a wall length, a running number, a start's "0") that a
// room-tag leader touches: the leader meets its box grown by a quarter of
// its smaller half size (its text's half height, turned or not), whatever
// the scale, since a line that close reads as touching the text. And
// every leader that runs over the floor of a room other than its name's,
// or across a label other than its name.
#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "plan/draw/basics/box_meets.hpp"
#include "plan/draw/basics/draw_item.hpp"
#include "plan/model/geometry.hpp"
#include "plan/model/plan.hpp"

namespace plyfold::plan::draw::test {

inline bool is_measured_number(const LabelItem& label) {
  return label.subject.code == subject_mark || label.subject.code == subject_room_mark ||
         label.subject.code == subject_zero_mark || label.subject.code == subject_wall_length;
}

inline std::vector<std::string> numbers_on_leaders(const DrawList& items) {
  std::vector<std::string> out;
  for (const PlanDrawItem& item : items) {
    if (!is_room_tag_leader(item)) continue;
    const auto& leader = std::get<LineItem>(item);
    for (const PlanDrawItem& other : items) {
      const auto* label = std::get_if<LabelItem>(&other);
      if (!label || label->text.empty() || !is_measured_number(*label)) continue;
      const geom::PlanBox box = box_around(label->centre, label->half_width, label->half_height);
      if (segment_meets_box(grow_box(box, std::min(label->half_width, label->half_height) / 4),
                            leader.a, leader.b)) {
        out.push_back(label->text);
      }
    }
  }
  return out;
}

// Whether one of the line's points at each 64th of the way lies on the
// room's floor, off its edges.
inline bool line_over_floor(const PlanRoom& room, const LineItem& line) {
  for (std::int64_t k = 1; k < 64; ++k) {
    const geom::PlanPoint p{line.a.x + (line.b.x - line.a.x) * k / 64,
                            line.a.y + (line.b.y - line.a.y) * k / 64};
    bool on_edge = false;
    for_each_floor_ring(room, [&](std::span<const geom::PlanPoint> ring) {
      on_edge = on_edge || point_on_ring_edge(ring, p);
    });
    if (!on_edge && room_floor_holds_point(room, p)) return true;
  }
  return false;
}

// Each leader of a room's name that runs over another room's floor, as
// "<name> over <room>", or meets the box of a label other than that name,
// as "<name> across <text>". A leader whose name is not on the list counts
// as "a leader to no name".
inline std::vector<std::string> leaders_across(const Plan& plan, const DrawList& items) {
  std::vector<std::string> out;
  for (const PlanDrawItem& item : items) {
    if (!is_room_tag_leader(item)) continue;
    const auto& leader = std::get<LineItem>(item);
    const LabelItem* name = nullptr;
    for (const PlanDrawItem& other : items) {
      const auto* label = std::get_if<LabelItem>(&other);
      if (!label || label->subject.code != subject_room_name) continue;
      const geom::PlanBox box = box_around(label->centre, label->half_width, label->half_height);
      if (leader.b.x >= box.min_x && leader.b.x <= box.max_x && leader.b.y >= box.min_y &&
          leader.b.y <= box.max_y) {
        name = label;
      }
    }
    if (!name) {
      out.emplace_back("a leader to no name");
      continue;
    }
    for (std::size_t g = 0; g < plan.groups.size(); ++g) {
      for (std::size_t r = 0; r < plan.groups[g].rooms.size(); ++r) {
        if (g == name->subject.payload[0] && r == name->subject.payload[1]) continue;
        if (line_over_floor(plan.groups[g].rooms[r], leader)) {
          out.push_back(name->text + " over " + plan.groups[g].rooms[r].name);
        }
      }
    }
    for (const PlanDrawItem& other : items) {
      const auto* label = std::get_if<LabelItem>(&other);
      if (!label || label == name || label->text.empty()) continue;
      if (segment_meets_box(box_around(label->centre, label->half_width, label->half_height),
                            leader.a, leader.b)) {
        out.push_back(name->text + " across " + label->text);
      }
    }
  }
  return out;
}

}  // namespace plyfold::plan::draw::test
