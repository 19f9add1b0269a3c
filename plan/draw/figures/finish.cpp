/*
 * Reworks a finished list of draw items so that texts stand clear of what lies under them.
 * finish_draw_list serves labels that are in the list: it first inserts backings, then gathers the
 * boxes of labels and joist clusters, and cuts lines around them. The two gap_lines functions do
 * the cutting for texts held elsewhere, with a different choice of lines. All three end in
 * cut_picked_lines, which rebuilds the list in paint order.
 */
#include "plan/draw/figures/finish.hpp"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "base/arith.hpp"
#include "plan/draw/basics/box_meets.hpp"
#include "plan/draw/basics/line_spans.hpp"
#include "plan/model/geometry.hpp"

namespace plyfold::plan::draw {
inline namespace figures {

namespace {

using geom::PlanBox;
using geom::PlanPoint;

constexpr std::uint8_t fill_light = class_window_light;

struct Wedge {
  std::vector<PlanPoint> corners;
  std::uint8_t draw_class = 0;
  std::uint8_t shade = 0;
};

PlanBox label_box_of(const LabelItem& label) {
  return box_around(label.centre, label.half_width, label.half_height);
}

bool inside_box(const PlanBox& box, PlanPoint p) {
  return box.min_x <= p.x && p.x <= box.max_x && box.min_y <= p.y && p.y <= box.max_y;
}

// Tests corners both ways and then the box's centre, which catches a wedge that runs through the
// middle of the box with no corner of either inside the other.
bool wedge_hit(const Wedge& wedge, const PlanBox& box) {
  const std::array<PlanPoint, 4> corners{PlanPoint{box.min_x, box.min_y},
                                         {box.max_x, box.min_y},
                                         {box.max_x, box.max_y},
                                         {box.min_x, box.max_y}};
  for (const PlanPoint c : corners) {
    if (point_in_ring(wedge.corners, c)) return true;
  }
  for (const PlanPoint c : wedge.corners) {
    if (inside_box(box, c)) return true;
  }
  // The sums are made in 128 bits, since two large coordinates could overflow before the halving.
  const PlanPoint centre{
      static_cast<units::Length>((static_cast<base::i128>(box.min_x) + box.max_x) / 2),
      static_cast<units::Length>((static_cast<base::i128>(box.min_y) + box.max_y) / 2)};
  return point_in_ring(wedge.corners, centre);
}

bool is_cut_line(const PlanDrawItem& item, bool planks_too) {
  const auto* line = std::get_if<LineItem>(&item);
  return line && (line->draw_class == class_furniture_outline ||
                  (planks_too && line->draw_class == class_plank));
}

// The list rebuilt with every line that `cut` picks replaced by its pieces
// outside the boxes, each a copy of the line with new ends.
// The lines a label kept outside the list cuts: the furniture outlines,
// and a flight's step lines and arrow, which a piece label stands on.
bool is_gap_line(const PlanDrawItem& item) {
  const auto* line = std::get_if<LineItem>(&item);
  return line && (line->draw_class == class_furniture_outline || line->draw_class == class_tread ||
                  line->draw_class == class_stairs_arrow);
}

// The pieces take the place of the line they came from, so paint order holds, and a line that
// yields no pieces drops out. The picker must accept nothing but LineItem, because std::get throws
// on any other kind. Items that are not picked are moved, so the old list is spent until the
// rebuilt one replaces it.
template <typename Picks>
void cut_picked_lines(DrawList& list, std::span<const PlanBox> boxes, Picks picks) {
  const AxisLineCutter cutter(boxes);
  DrawList rebuilt;
  rebuilt.reserve(list.size());
  for (PlanDrawItem& item : list) {
    if (!picks(item)) {
      rebuilt.push_back(std::move(item));
      continue;
    }
    const LineItem line = std::get<LineItem>(item);
    for (const Segment& piece : cutter.pieces_outside(line.a, line.b)) {
      rebuilt.push_back(LineItem{piece.a, piece.b, line.draw_class, line.shade});
    }
  }
  list = std::move(rebuilt);
}

void cut_lines(DrawList& list, std::span<const PlanBox> boxes, bool planks_too) {
  cut_picked_lines(list, boxes,
                   [&](const PlanDrawItem& item) { return is_cut_line(item, planks_too); });
}

std::optional<PlanBox> joist_box(const PlanDrawItem& item) {
  if (const auto* line = std::get_if<LineItem>(&item); line && line->draw_class == class_joist) {
    // A line's ends may come in either order, so the box sorts them on each axis.
    return PlanBox{std::min(line->a.x, line->b.x), std::min(line->a.y, line->b.y),
                   std::max(line->a.x, line->b.x), std::max(line->a.y, line->b.y)};
  }
  if (const auto* label = std::get_if<LabelItem>(&item);
      label && label->subject.code == subject_joist_text) {
    return label_box_of(*label);
  }
  return std::nullopt;
}

PlanBox united(const PlanBox& a, const PlanBox& b) {
  return {std::min(a.min_x, b.min_x), std::min(a.min_y, b.min_y), std::max(a.max_x, b.max_x),
          std::max(a.max_y, b.max_y)};
}

}  // namespace

void segments_to_lines(std::span<const Segment> segments, std::uint8_t draw_class,
                       std::uint8_t shade, DrawList& list) {
  for (const Segment& s : segments) list.push_back(LineItem{s.a, s.b, draw_class, shade});
}

void segments_to_gap_lines(std::span<const Segment> segments, DrawList& list) {
  segments_to_lines(segments, class_furniture_outline, 0, list);
}

void back_labels_on_light(DrawList& list, DrawScale scale) {
  std::vector<Wedge> wedges;
  // The floor fill seen last while walking the list in paint order. A light wedge takes its class
  // and shade from here, so the result depends on floors being listed before the light that falls
  // on them.
  std::optional<std::pair<std::uint8_t, std::uint8_t>> floor;
  for (const PlanDrawItem& item : list) {
    const auto* fill = std::get_if<FillItem>(&item);
    if (!fill) continue;
    const std::uint8_t c = fill->draw_class;
    // These fills are painted over the floor without being floor, so they must not replace the
    // remembered colour.
    if (c == class_door_box || c == class_furniture || c == class_wall_band) continue;
    if (c == fill_light) {
      if (floor) wedges.push_back({fill->points, floor->first, floor->second});
      continue;
    }
    floor = std::pair{c, fill->shade};
  }
  if (wedges.empty()) return;
  const units::Length g = scale_round_up(scale.num, scale.den, 3);
  DrawList rebuilt;
  rebuilt.reserve(list.size());
  for (PlanDrawItem& item : list) {
    if (const auto* label = std::get_if<LabelItem>(&item)) {
      const PlanBox grown = grow_box(label_box_of(*label), g);
      // The first wedge hit in paint order supplies the colour and ends the loop, so a label
      // standing on several wedges still gets one backing.
      for (const Wedge& wedge : wedges) {
        if (!wedge_hit(wedge, grown)) continue;
        // Going in just before its label, the backing covers the light and whatever else was
        // painted earlier, but not the text.
        rebuilt.push_back(FillItem{{{grown.min_x, grown.min_y},
                                    {grown.max_x, grown.min_y},
                                    {grown.max_x, grown.max_y},
                                    {grown.min_x, grown.max_y}},
                                   wedge.draw_class,
                                   wedge.shade});
        break;
      }
    }
    rebuilt.push_back(std::move(item));
  }
  list = std::move(rebuilt);
}

void finish_draw_list(DrawList& list, DrawScale scale) {
  // Backings are fills and the cutting touches lines only, so they come through the later pass
  // whole.
  back_labels_on_light(list, scale);
  const units::Length g = scale_round_up(scale.num, scale.den, 3);
  const units::Length j = scale_round_up(scale.num, scale.den, 4);
  std::vector<PlanBox> boxes;
  for (const PlanDrawItem& item : list) {
    if (const auto* label = std::get_if<LabelItem>(&item)) {
      boxes.push_back(grow_box(label_box_of(*label), g));
    }
  }
  // Between items, no two boxes here are close to one another: a new box is added only once it has
  // absorbed every cluster within reach. Joining matters because one box over a whole symbol also
  // clears the spaces between its lines.
  std::vector<PlanBox> clusters;
  for (const PlanDrawItem& item : list) {
    std::optional<PlanBox> box = joist_box(item);
    if (!box) continue;
    for (std::size_t i = 0; i < clusters.size();) {
      const PlanBox& c = clusters[i];
      // Close means a gap smaller than j on both axes. With j = 4, the x ranges 0..10 and 13..20
      // qualify, as 13 < 14, but 0..10 and 14..20 do not.
      const bool close = c.min_x < base::saturating_add(box->max_x, j) &&
                         box->min_x < base::saturating_add(c.max_x, j) &&
                         c.min_y < base::saturating_add(box->max_y, j) &&
                         box->min_y < base::saturating_add(c.max_y, j);
      if (!close) {
        ++i;
        continue;
      }
      // The union must be taken before the slot is overwritten, since c refers to that slot.
      box = united(*box, c);
      clusters[i] = clusters.back();
      clusters.pop_back();
      // The grown box may now reach clusters already passed over, so the scan starts again. Each
      // join removes a cluster, so this ends.
      i = 0;
    }
    clusters.push_back(*box);
  }
  // Joist texts were also added as labels above; the cluster's box covers them again together with
  // the symbol's lines.
  for (const PlanBox& c : clusters) boxes.push_back(grow_box(c, g));
  if (boxes.empty()) return;
  cut_lines(list, boxes, true);
}

void gap_lines_under_labels(DrawList& list, std::span<const PlanDrawItem> labels, DrawScale scale) {
  if (labels.empty() || list.empty()) return;
  // Leaves early when there is nothing to cut, which spares building the boxes and the list.
  if (std::none_of(list.begin(), list.end(), is_gap_line)) return;
  const units::Length g = scale_round_up(scale.num, scale.den, 3);
  std::vector<PlanBox> boxes;
  for (const PlanDrawItem& item : labels) {
    std::visit(
        [&](const auto& it) {
          using T = std::decay_t<decltype(it)>;
          // The texts come with their own rings, lines and fills, and each of these clears its
          // bounding box; a ring clears the square around it. Any other kind of item adds no box,
          // so a new kind needs its own branch here to be cut around.
          if constexpr (std::is_same_v<T, LabelItem>) {
            boxes.push_back(grow_box(label_box_of(it), g));
          } else if constexpr (std::is_same_v<T, RingItem>) {
            boxes.push_back(grow_box(box_around(it.centre, it.radius, it.radius), g));
          } else if constexpr (std::is_same_v<T, LineItem>) {
            boxes.push_back(grow_box(points_bounds(std::array<PlanPoint, 2>{it.a, it.b}), g));
          } else if constexpr (std::is_same_v<T, FillItem>) {
            boxes.push_back(grow_box(points_bounds(it.points), g));
          }
        },
        item);
  }
  cut_picked_lines(list, boxes, is_gap_line);
}

void gap_lines_under_boxes(DrawList& list, std::span<const PlanBox> boxes, DrawScale scale) {
  if (boxes.empty() || std::none_of(list.begin(), list.end(), is_gap_line)) return;
  const units::Length g = scale_round_up(scale.num, scale.den, 3);
  std::vector<PlanBox> grown;
  grown.reserve(boxes.size());
  // cut_picked_lines cuts at the boxes exactly as given, so the clearance has to be added first.
  for (const PlanBox& box : boxes) grown.push_back(grow_box(box, g));
  cut_picked_lines(list, grown, is_gap_line);
}

}  // namespace figures
}  // namespace plyfold::plan::draw
