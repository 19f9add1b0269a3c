/*
 * Classifies the items of a draw list and flattens them to points, without keeping any state. The
 * layer lookup and the point gathering both visit the variant and pick a branch by the item's type
 * at compile time. For layers, that branch hands a fill's or line's class, or a label's subject
 * code, to one of three switch tables. Each table has a default, so an unknown code still gets a
 * layer.
 */
#include "plan/draw/basics/draw_item.hpp"

#include <type_traits>

#include "base/arith.hpp"

namespace plyfold::plan::draw {
inline namespace basics {

namespace {

using geom::PlanPoint;

// Clamping at the ends of the number range, rather than wrapping, keeps a box's far corner from
// jumping to the opposite side of its centre.
PlanPoint moved(PlanPoint p, units::Length dx, units::Length dy) {
  return {base::saturating_add(p.x, dx), base::saturating_add(p.y, dy)};
}

PlanPoint moved_back(PlanPoint p, units::Length dx, units::Length dy) {
  return {base::saturating_sub(p.x, dx), base::saturating_sub(p.y, dy)};
}

}  // namespace

std::uint8_t draw_item_kind(const PlanDrawItem& item) {
  // Labels cover two kinds, so they are settled before the index arithmetic below. The test is
  // whether a size is present, not its value: a size of 0 still gives kind 1.
  if (const auto* label = std::get_if<LabelItem>(&item)) return label->size ? 1 : 0;
  // The other alternatives follow the label in kind order, from 2.
  return static_cast<std::uint8_t>(item.index() + 1);
}

bool is_label(const PlanDrawItem& item) { return std::holds_alternative<LabelItem>(item); }

bool is_room_tag_leader(const PlanDrawItem& item) {
  const auto* line = std::get_if<LineItem>(&item);
  return line && line->draw_class == class_mark_leader && line->shade == shade_room_tag_leader;
}

// The same byte can belong to a fill and to a line, so the caller must choose the table by item
// type: 20 is a window light here, but a joist in line_class_layer. A new fill class without a
// case shows with the rooms.
DrawLayer fill_class_layer(std::uint8_t draw_class) {
  switch (draw_class) {
    case class_window_light:
      return DrawLayer::windows_and_doorwalls;
    case class_door_box:
      return DrawLayer::doors;
    case class_furniture:
      return DrawLayer::furniture;
    default:
      // Floors, wall bands, picked colours and the plain default fill.
      return DrawLayer::rooms;
  }
}

DrawLayer line_class_layer(std::uint8_t draw_class) {
  switch (draw_class) {
    case class_doorway_bar_dashed:
    case class_doorway_bar_solid:
    case class_threshold:
    case class_door_box_edge:
      return DrawLayer::doors;
    case class_wall_face:
    case class_wall_band:
    case class_wall_hatch:
      return DrawLayer::walls;
    case class_start_arms:
    case class_shaded_dash:
    case class_mark_leader:
      return DrawLayer::dimensions;
    case class_tread:
    case class_stairs_arrow:
    case class_plank:
    case class_over_floor:
      return DrawLayer::rooms;
    case class_window:
    case class_doorwall_panels:
    case class_doorwall_width:
      return DrawLayer::windows_and_doorwalls;
    case class_furniture_outline:
      return DrawLayer::furniture;
    case class_joist:
      return DrawLayer::joists;
    // Bytes 2, 6 and everything from 21 up end here; unlike a fill, a line of unknown class gets
    // no switchable layer.
    default:
      // Paper-only lines, and classes no step writes for a line.
      return DrawLayer::never;
  }
}

DrawLayer label_subject_layer(std::uint8_t subject) {
  switch (subject) {
    case subject_mark:
    case subject_room_mark:
    case subject_zero_mark:
    case subject_group_name:
    case subject_wall_length:
      return DrawLayer::dimensions;
    case subject_room_name:
    case subject_room_sf:
    case subject_room_text:
      return DrawLayer::rooms;
    case subject_window_width:
    case subject_doorwall_width:
      return DrawLayer::windows_and_doorwalls;
    case subject_door_text:
      return DrawLayer::doors;
    case subject_furniture:
      return DrawLayer::furniture;
    case subject_joist_text:
      return DrawLayer::joists;
    // Codes 0 to 12 each have a case above, so this takes 13 and up.
    default:
      return DrawLayer::never;
  }
}

DrawLayer draw_item_layer(const PlanDrawItem& item) {
  return std::visit(
      [](const auto& it) -> DrawLayer {
        using T = std::decay_t<decltype(it)>;
        if constexpr (std::is_same_v<T, FillItem>) {
          return fill_class_layer(it.draw_class);
        } else if constexpr (std::is_same_v<T, LineItem>) {
          // This must come before the class table, which sees no shade and would put the leader
          // with the dimensions, where it would switch separately from the room name it points to.
          if (it.draw_class == class_mark_leader && it.shade == shade_room_tag_leader) {
            return DrawLayer::rooms;
          }
          return line_class_layer(it.draw_class);
        } else if constexpr (std::is_same_v<T, LabelItem>) {
          return label_subject_layer(it.subject.code);
        } else if constexpr (std::is_same_v<T, RingItem>) {
          return DrawLayer::dimensions;
        } else {
          // Only the grid reaches this branch now; an alternative added to the variant would land
          // here too, with no compile error.
          return DrawLayer::never;
        }
      },
      item);
}

std::vector<PlanPoint> draw_item_points(std::span<const PlanPoint> leading,
                                        std::span<const PlanDrawItem> items,
                                        std::span<const PlanPoint> trailing) {
  std::vector<PlanPoint> points(leading.begin(), leading.end());
  for (const PlanDrawItem& item : items) {
    std::visit(
        [&](const auto& it) {
          using T = std::decay_t<decltype(it)>;
          if constexpr (std::is_same_v<T, FillItem>) {
            points.insert(points.end(), it.points.begin(), it.points.end());
          } else if constexpr (std::is_same_v<T, LineItem>) {
            points.push_back(it.a);
            points.push_back(it.b);
          } else if constexpr (std::is_same_v<T, RingItem>) {
            // Two opposite corners are enough to fix the box: centre (10, 20) with radius 3 adds
            // (7, 17) and (13, 23).
            points.push_back(moved_back(it.centre, it.radius, it.radius));
            points.push_back(moved(it.centre, it.radius, it.radius));
          } else if constexpr (std::is_same_v<T, LabelItem>) {
            // The half sizes are used as stored; `turned` is not consulted.
            points.push_back(moved_back(it.centre, it.half_width, it.half_height));
            points.push_back(moved(it.centre, it.half_width, it.half_height));
          }
        },
        item);
  }
  points.insert(points.end(), trailing.begin(), trailing.end());
  return points;
}

}  // namespace basics
}  // namespace plyfold::plan::draw
