/*
 * Removes items from a draw list in place, choosing them by variant type, draw class, label
 * subject, layer or position. A leader is tied to its label by geometry alone: a pass that must
 * take both matches the line's end against the box of the label it drops. Such passes walk the
 * list once to gather boxes or line ends while the items are still there, and again to remove. The
 * carpet layout's test serves both the carpet view's pass and the moving rooms' copy, so a change
 * to it shows in both.
 */
#include "app/canvas/scene/draw_filters.hpp"

#include <algorithm>
#include <optional>
#include <span>
#include <vector>

#include "app/canvas/painters/canvas_painter.hpp"
#include "app/canvas/painters/point_lists.hpp"
#include "base/arith.hpp"
#include "plan/draw/basics/box_meets.hpp"
#include "plan/draw/basics/scale.hpp"
#include "plan/draw/figures/room_tags.hpp"
#include "plan/model/geometry.hpp"
#include "plan/model/room_lookups.hpp"

namespace plyfold::app::canvas {
inline namespace scene {

namespace {

using plan::draw::FillItem;
using plan::draw::LabelItem;
using plan::draw::LineItem;
using plan::draw::PlanDrawItem;

const LabelItem* label_of(const PlanDrawItem& item) { return std::get_if<LabelItem>(&item); }

bool line_of_class(const PlanDrawItem& item, std::uint8_t draw_class) {
  const auto* line = std::get_if<LineItem>(&item);
  return line && line->draw_class == draw_class;
}

bool label_of_subject(const PlanDrawItem& item, std::uint8_t subject) {
  const LabelItem* label = label_of(item);
  return label && label->subject.code == subject;
}

bool carpet_view_drops(const PlanDrawItem& item, const plan::Plan& plan) {
  if (line_of_class(item, plan::draw::class_mark_leader)) return true;
  const LabelItem* label = label_of(item);
  if (!label) return false;
  switch (label->subject.code) {
    case plan::draw::subject_room_sf:
    case plan::draw::subject_wall_length:
      return true;
    case plan::draw::subject_room_name:
      // A name whose group or room index no longer fits the plan also counts as unlisted, and is
      // dropped.
      return !mark_id_listed(plan, item);
    default:
      return false;
  }
}

// A room name's box, for a name the filter takes: its leader goes with it.
std::optional<geom::PlanBox> room_name_box(const PlanDrawItem& item) {
  const LabelItem* label = label_of(item);
  if (!label || label->subject.code != plan::draw::subject_room_name) return std::nullopt;
  return plan::draw::box_around(label->centre, label->half_width, label->half_height);
}

// With no boxes gathered this is false, so a pass that drops no room name keeps the room tags'
// leaders.
bool leader_of_any(const PlanDrawItem& item, std::span<const geom::PlanBox> names) {
  return std::any_of(names.begin(), names.end(), [&](const geom::PlanBox& box) {
    return plan::draw::leader_ends_in_box(item, box);
  });
}

// Takes what `drops` picks and, with each room name taken, the leader
// that ends on it; a room tag's leader goes only with its name.
template <typename Drops>
void erase_with_tag_leaders(plan::draw::DrawList& list, Drops&& drops) {
  // Gathered in a walk of their own: a leader may stand before its name in the list, and its fate
  // is known only once every dropped name has been seen.
  std::vector<geom::PlanBox> names;
  for (const PlanDrawItem& item : list) {
    if (plan::draw::is_room_tag_leader(item) || !drops(item)) continue;
    if (const std::optional<geom::PlanBox> box = room_name_box(item)) names.push_back(*box);
  }
  std::erase_if(list, [&](const PlanDrawItem& item) {
    // Asked before `drops`, so that a room tag's leader stays with a kept name even where `drops`
    // would pick the line by its class.
    if (plan::draw::is_room_tag_leader(item)) return leader_of_any(item, names);
    return drops(item);
  });
}

}  // namespace

void drop_furniture_labels(plan::draw::DrawList& list) {
  std::erase_if(list, [](const PlanDrawItem& item) {
    return label_of_subject(item, plan::draw::subject_furniture);
  });
}

bool mark_id_listed(const plan::Plan& plan, const PlanDrawItem& item) {
  const LabelItem* label = label_of(item);
  if (!label || label->subject.code != plan::draw::subject_room_name) return false;
  const std::uint64_t g = label->subject.payload[0];
  const std::uint64_t r = label->subject.payload[1];
  // The group index is tested first because the second test reads groups[g]: with two groups, g =
  // 2 returns here before that read.
  if (g >= plan.groups.size() || r >= plan.groups[g].rooms.size()) return false;
  return plan::room_carpet_index(plan, plan.groups[g].rooms[r].id).has_value();
}

void drop_carpet_view_items(plan::draw::DrawList& list, const plan::Plan& plan) {
  erase_with_tag_leaders(list,
                         [&](const PlanDrawItem& item) { return carpet_view_drops(item, plan); });
}

void drop_hidden_layer_items(plan::draw::DrawList& list, Layers hidden) {
  std::erase_if(list,
                [&](const PlanDrawItem& item) { return !item_shown_by_layers(hidden, item); });
}

FurnitureAside set_furniture_aside(plan::draw::DrawList& list) {
  // A flight's step lines and arrow go with the furniture's lines: the
  // piece labels over the seams cut them where they stand.
  const auto aside_line = [](const PlanDrawItem& item) {
    return line_of_class(item, plan::draw::class_furniture_outline) ||
           line_of_class(item, plan::draw::class_tread) ||
           line_of_class(item, plan::draw::class_stairs_arrow);
  };
  FurnitureAside aside;
  // The copies are taken before the erase, which moves items about and destroys the dropped ones.
  // Furniture fills are not copied; the erase below simply removes them.
  for (const PlanDrawItem& item : list) {
    if (label_of_subject(item, plan::draw::subject_furniture)) aside.labels.push_back(item);
    if (aside_line(item)) aside.lines.push_back(item);
  }
  std::erase_if(list, [&](const PlanDrawItem& item) {
    if (label_of_subject(item, plan::draw::subject_furniture)) return true;
    if (aside_line(item)) return true;
    const auto* fill = std::get_if<FillItem>(&item);
    return fill && fill->draw_class == plan::draw::class_furniture;
  });
  return aside;
}

std::int64_t drop_labels_under_handles(plan::draw::DrawList& list, const plan::Plan& plan,
                                       const plan::draw::HandleBoxes& handles, plan::RoomRef picked,
                                       const std::optional<PickedStart>& start) {
  const auto number_label = [](std::uint8_t s) {
    // A measured number's code 0 reads as 1.
    return s == plan::draw::subject_mark || s == plan::draw::subject_room_mark ||
           s == plan::draw::subject_zero_mark || s == plan::draw::subject_wall_length;
  };
  // under[i] speaks of list[i], so the list must keep its size and order until the last loop has
  // read both.
  const std::vector<bool> under = labels_under_handles(list, picked, handles);
  std::vector<geom::PlanBox> numbers;
  std::vector<geom::PlanBox> names;
  std::int64_t count = 0;
  bool any = false;
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (!under[i]) continue;
    any = true;
    const PlanDrawItem& item = list[i];
    // Dereferenced without a test: this counts on labels_under_handles marking labels only.
    const LabelItem& label = *label_of(item);
    if (const std::optional<geom::PlanBox> box = room_name_box(item)) names.push_back(*box);
    // A room name has given its box by now but is not a number, so it is not counted; dropped
    // square feet add neither a box nor to the count.
    if (!number_label(label.subject.code)) continue;
    numbers.push_back(plan::draw::box_around(label.centre, label.half_width, label.half_height));
    // The picked start's own label still leaves the list and its leader with it, but is not
    // reported as left out: three numbers dropped, one of them that label, give 2.
    const bool drawn_by_canvas = start && label.subject.code == plan::draw::subject_zero_mark &&
                                 label_nearest_to_point(plan, item, start->group, start->point.at);
    if (!drawn_by_canvas) ++count;
  }
  if (!any) return 0;
  const auto leader_of_dropped = [&](const PlanDrawItem& item) {
    // A room tag's leader is matched against the dropped names alone, the other leaders against
    // the dropped numbers alone.
    if (plan::draw::is_room_tag_leader(item)) return leader_of_any(item, names);
    const auto* line = std::get_if<LineItem>(&item);
    if (!line || line->draw_class != plan::draw::class_mark_leader) return false;
    return std::any_of(numbers.begin(), numbers.end(), [&](const geom::PlanBox& box) {
      // The box is grown by 2 so that a leader stopping just short of its label still matches.
      // Only the end b is looked at, and the edges count as inside.
      const geom::PlanBox grown = plan::draw::grow_box(box, 2);
      return line->b.x >= grown.min_x && line->b.x <= grown.max_x && line->b.y >= grown.min_y &&
             line->b.y <= grown.max_y;
    });
  };
  std::size_t kept = 0;
  // Compacted by hand because the choice goes by index. `kept` never passes i, so each item is
  // read before anything is moved over it: of five items with 1 and 3 dropped, 2 moves to place 1,
  // 4 to place 2, and the list is cut to three. An item already in place is not moved onto itself.
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (under[i] || leader_of_dropped(list[i])) continue;
    if (kept != i) list[kept] = std::move(list[i]);
    ++kept;
  }
  list.resize(kept);
  return std::max<std::int64_t>(count, 0);
}

void drop_picked_start_mark(plan::draw::DrawList& list, const plan::Plan& plan,
                            const PickedStart& start, std::int64_t a, std::int64_t b) {
  const std::int64_t length = plan::draw::scale_round_up(a, b, 26);
  // At least 1, so that a small ratio still leaves some tolerance to the side and around the dot.
  const std::int64_t width = std::max<std::int64_t>(plan::draw::scale_round_up(a, b, 2), 1);
  const geom::PlanPoint at = start.point.at;
  // The directions are the plan's own (±1, 0) and (0, ±1): the projection
  // and the cross product are lengths, compared with the arm's as they are.
  const auto along = [&](geom::PlanPoint p, plan::PlanVector u) {
    // Widened before subtracting, so that far-apart coordinates cannot overflow the difference or
    // the sums below.
    const base::i128 dx = static_cast<base::i128>(p.x) - at.x;
    const base::i128 dy = static_cast<base::i128>(p.y) - at.y;
    const base::i128 projection = dx * u.x + dy * u.y;
    const base::i128 cross = dx * u.y - dy * u.x;
    // The start must lie strictly ahead of the point. With length 26, width 2 and u = (1, 0), an
    // offset of (10, 2) has projection 10 and cross -2 and passes; (0, 0) has projection 0 and
    // does not.
    return projection > 0 && projection <= length && cross <= width && -cross <= width;
  };
  const auto arm = [&](const PlanDrawItem& item) {
    const auto* line = std::get_if<LineItem>(&item);
    return line && line->draw_class == plan::draw::class_start_arms &&
           (along(line->a, start.point.x_direction) || along(line->a, start.point.y_direction));
  };
  // Copied out first, since an arrow head is known only by starting exactly where an arm ends, and
  // the arms vanish during the erase.
  std::vector<geom::PlanPoint> far_ends;
  for (const PlanDrawItem& item : list) {
    if (arm(item)) far_ends.push_back(std::get<LineItem>(item).b);
  }
  const base::u128 reach = base::magnitude(width) * base::magnitude(width);
  std::erase_if(list, [&](const PlanDrawItem& item) {
    if (arm(item)) return true;
    if (const auto* line = std::get_if<LineItem>(&item);
        line && line->draw_class == plan::draw::class_start_arms &&
        std::find(far_ends.begin(), far_ends.end(), line->a) != far_ends.end()) {
      return true;
    }
    if (const auto* ring = std::get_if<plan::draw::RingItem>(&item)) {
      // Squared lengths are compared, which needs no root: with width 2 the reach is 4, so a ring
      // centred (1, 1) away has 2 and goes, while one (2, 1) away has 5 and stays.
      return plan::squared_length(plan::held_difference(ring->centre, at)) <= reach;
    }
    return label_nearest_to_point(plan, item, start.group, at);
  });
}

void drop_for_moving_rooms(plan::draw::DrawList& list, const plan::Plan& plan, bool carpet_layout,
                           Layers hidden) {
  std::erase_if(list, [&](const PlanDrawItem& item) {
    if (std::holds_alternative<plan::draw::GridItem>(item)) return true;
    if (std::holds_alternative<plan::draw::RingItem>(item)) return true;
    if (line_of_class(item, plan::draw::class_start_arms)) return true;
    if (line_of_class(item, plan::draw::class_mark_leader)) return true;
    if (const LabelItem* label = label_of(item)) {
      const std::uint8_t s = label->subject.code;
      // This takes a whole range of subject codes and so rests on their numeric order: a subject
      // numbered between these two is dropped from the copy as well.
      if (s >= plan::draw::subject_room_name && s <= plan::draw::subject_room_text) return true;
    }
    if (carpet_layout && carpet_view_drops(item, plan)) return true;
    return !item_shown_by_layers(hidden, item);
  });
}

}  // namespace scene
}  // namespace plyfold::app::canvas
