#pragma once
// What the leader checks of the drawing tests read off a draw list: every
// measured number (a wall length, a running number, a start's "0") that a
// room-tag leader touches: the leader meets its box grown by a quarter of
// its smaller half size (its text's half height, turned or not), whatever
// the scale, since a line that close reads as touching the text.
#include <algorithm>
#include <string>
#include <variant>
#include <vector>

#include "plan/draw/basics/box_meets.hpp"
#include "plan/draw/basics/draw_item.hpp"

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

}  // namespace plyfold::plan::draw::test
