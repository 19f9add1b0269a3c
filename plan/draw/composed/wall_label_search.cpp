/*
 * Finds the spot for one wall's length label, starting at its anchor and moving it through up to
 * three stages: off the wall pieces, along the wall, then away from other lengths. A stage moves
 * the label only to a candidate that passes its tests, and the next stage starts from wherever the
 * last one left it. The answer pairs the final spot with whether the label fits there, so a spot
 * comes back even on failure. The remaining functions work out label boxes, the push distance and
 * the starting boxes with the same box arithmetic.
 */
#include "plan/draw/composed/wall_label_search.hpp"

#include <algorithm>
#include <cstdint>
#include <variant>

#include "base/arith.hpp"
#include "base/int128.hpp"
#include "plan/draw/basics/box_meets.hpp"
#include "plan/draw/composed/furniture_drawing.hpp"

namespace plyfold::plan::draw {
inline namespace composed {

namespace {

using base::i128;
using geom::PlanBox;
using geom::PlanPoint;

// ceil((|v.x|·a + |v.y|·b) / 1024), held in 64 bits.
units::Length reach_along(PlanVector v, units::Length a, units::Length b) {
  // Half the extent of a box along v, where 1024 stands for a full unit of direction: half sizes
  // 300 and 100 give 300 along (1024, 0) and 283 along (724, 724). The products need 128 bits, as
  // two 64-bit factors can overflow.
  const i128 top =
      static_cast<i128>(base::magnitude(v.x)) * a + static_cast<i128>(base::magnitude(v.y)) * b;
  return base::saturate_to_i64(base::div_ceil(top, static_cast<i128>(1024)));
}

// The constructor works out once what every candidate needs: open floor, label boxes, step and
// step count. The search then changes no member.
class Search {
 public:
  Search(const WallLabelSearch& s, RingsBlock blocked, bool strict)
      : s_(s), blocked_(blocked), strict_(strict), runs_(open_floor_runs(s.room)) {
    // The anchor's direction turned a quarter, which gives the line the label slides on.
    along_ = {base::saturating_sub(0, s.anchor.direction.y), s.anchor.direction.x};
    // One step is half the label's extent along the wall. The floor of 1 keeps the division below
    // valid for a label of no size.
    step_ = std::max<units::Length>(1, reach_along(along_, s.half.half_width, s.half.half_height));
    const std::uint64_t spans =
        base::magnitude(base::saturating_sub(s.wall.end.x, s.wall.start.x)) +
        base::magnitude(base::saturating_sub(s.wall.end.y, s.wall.start.y));
    const std::int64_t half_length =
        static_cast<std::int64_t>(std::min<std::uint64_t>(spans, INT64_MAX) / 2);
    // The steps that keep a label starting at the wall's middle within its ends: a wall 6000 long
    // with a step of 400 gives (3000 - 400) / 400 = 6, and the farthest label edge is at 2800 of
    // 3000. The length is the sum of the x and y spans, so a slanted wall counts as longer than it
    // is.
    count_ = base::saturating_sub(half_length, step_) / step_;
    // Every spot tried is checked against the labels drawn so far; the
    // items list holds the whole plan, so its labels are picked out once.
    if (s.labels == nullptr) {
      own_labels_ = drawn_label_boxes(s.items);
      labels_ = own_labels_;
    } else {
      labels_ = *s.labels;
    }
  }

  WallLabelSpot run() const {
    PlanPoint cur = s_.anchor.anchor;
    // Stage 1: off the wall pieces.
    if (clear(cur) && text_free(cur, 0) && near_pieces(cur)) {
      // Tries one push, then two. If neither gets clear of the pieces the label stays put and can
      // still count as fitting, since the final test doesn't look at pieces.
      for (const units::Length extra : {s_.push, base::saturating_mul(2, s_.push)}) {
        const PlanPoint p = pushed(extra);
        if (clear(p) && text_free(p, 0) && !near_pieces(p) && earlier_free(p, 0)) {
          cur = p;
          break;
        }
      }
    }
    // Stage 2: along the wall, only when the spot fails on the open floor alone.
    if (!(clear(cur) && text_free(cur, 0)) && inside(cur) && text_free(cur, 0)) {
      const units::Length margin = strict_ ? scale_round_up(s_.scale.num, s_.scale.den, 3) : 0;
      const std::vector<PlanPoint> slides = slide_spots(cur);
      std::vector<PlanPoint> pushes;
      if (strict_) {
        for (std::int64_t k = 1; k <= 6; ++k) {
          // Pushes grow by half a push: a push of 200 gives 100, 200 and so on to 600, each
          // followed by its own slides.
          const PlanPoint a = pushed(base::saturating_mul(s_.push, k) / 2);
          pushes.push_back(a);
          for (const PlanPoint& p : slide_spots(a)) pushes.push_back(p);
        }
      }
      const PlanPoint from = cur;
      const auto first_passing = [&](const std::vector<PlanPoint>& spots, units::Length m) {
        for (const PlanPoint& p : spots) {
          if (clear(p) && text_free(p, m) && pieces_ok(p, from) && earlier_free(p, m)) {
            cur = p;
            return true;
          }
        }
        return false;
      };
      // A passing call moves cur and ends the chain. Slides are used up first, with the margin and
      // then without, before a strict search leaves the wall's line.
      if (!first_passing(slides, margin) && !first_passing(slides, 0) && strict_) {
        if (!first_passing(pushes, margin)) first_passing(pushes, 0);
      }
    }
    // Stage 3: off the lengths close by, a nudge or, failing that, a slide
    // along the wall. Two lengths closer than the nudge read as one number
    // ("3'03'0"): a length that finds no spot that far off the others is
    // left out, as one that fits nowhere.
    if (s_.nudge > 0 && clear(cur) && text_free(cur, 0) && !text_free(cur, s_.nudge)) {
      // Both tries measure from this spot, which may already be one that an earlier stage moved
      // to.
      const PlanPoint from = cur;
      const auto off_lengths = [&](const std::vector<PlanPoint>& spots) {
        for (const PlanPoint& p : spots) {
          if (clear(p) && text_free(p, s_.nudge) && pieces_ok(p, from) && earlier_free(p, 0)) {
            cur = p;
            return true;
          }
        }
        return false;
      };
      if (!off_lengths(slide_spot_pairs(from, along_, s_.nudge, 1, 4))) {
        off_lengths(slide_spots(from));
      }
      return {cur, clear(cur) && text_free(cur, s_.nudge)};
    }
    return {cur, clear(cur) && text_free(cur, 0)};
  }

 private:
  PlanBox box(PlanPoint p) const { return box_around(p, s_.half.half_width, s_.half.half_height); }

  // Asks for the anchor again with the extra distance, instead of shifting the current spot.
  PlanPoint pushed(units::Length extra) const {
    return wall_label_anchor(s_.room, s_.wall, s_.half.half_width, s_.half.half_height, extra,
                             s_.scale, s_.open_floor_offset)
        .anchor;
  }

  std::vector<PlanPoint> slide_spots(PlanPoint p) const {
    // A label too long for its wall has no steps to take, so it gets no slides.
    if (count_ <= 0) return {};
    return slide_spot_pairs(p, along_, step_, 1, count_);
  }

  bool inside(PlanPoint p) const {
    const PlanBox b = box(p);
    // The whole box must fit in a single ring: one lying half in the room and half in a closet is
    // not inside.
    if (box_fits_in_ring(s_.room.outline, b, 0)) return true;
    return std::any_of(s_.room.closet_outlines.begin(), s_.room.closet_outlines.end(),
                       [&](const Ring& ring) { return box_fits_in_ring(ring, b, 0); });
  }

  // The leaders to keep off count as open floor: the label slides off them.
  bool clear(PlanPoint p) const {
    const PlanBox b = box(p);
    return inside(p) && !blocked_(runs_, b) &&
           std::none_of(s_.keep_off.begin(), s_.keep_off.end(),
                        [&](const Segment& line) { return line_near_box(b, line, s_.scale); });
  }

  bool text_free(PlanPoint p, units::Length m) const {
    const PlanBox b = box(p);
    const auto meets = [&](const DrawnLabelBox& label) {
      // Only wall lengths are grown by the margin; other labels merely must not overlap.
      return boxes_overlap(grow_box(label.box, label.wall_length ? m : 0), b);
    };
    // The grid hands back indices into labels_, so it is used only when the counts agree;
    // otherwise every label is tested.
    if (s_.label_grid && s_.label_grid->size() == labels_.size()) {
      // A label whose box, grown by the margin or not at all, overlaps the
      // spot's box shares a point with the spot's box grown by the margin.
      return !s_.label_grid->any(grow_box(b, std::max<units::Length>(m, 0)),
                                 [&](std::size_t i) { return meets(labels_[i]); });
    }
    return std::none_of(labels_.begin(), labels_.end(), meets);
  }

  bool near_pieces(PlanPoint p) const {
    const PlanBox grown = grow_box(box(p), s_.piece_margin);
    return std::any_of(s_.extents.begin(), s_.extents.end(),
                       [&](const PlanBox& e) { return boxes_overlap(grown, e); });
  }

  // A spot near wall pieces passes only if the spot it would replace was near them too, so a move
  // never makes that worse.
  bool pieces_ok(PlanPoint p, PlanPoint q) const { return !near_pieces(p) || near_pieces(q); }

  bool earlier_free(PlanPoint p, units::Length m) const {
    const PlanBox grown = grow_box(box(p), m);
    // Only the first earlier_count boxes matter; the count is held to the list's size so the range
    // can't run past its end.
    const std::size_t n = std::min(s_.earlier_count, s_.earlier.size());
    return std::none_of(s_.earlier.begin(), s_.earlier.begin() + static_cast<std::ptrdiff_t>(n),
                        [&](const PlanBox& e) { return boxes_overlap(grown, e); });
  }

  // Held by reference, so the search record must outlive this object.
  const WallLabelSearch& s_;
  std::vector<DrawnLabelBox> own_labels_;
  // Views either the caller's boxes or own_labels_; a copied Search would still view the
  // original's.
  std::span<const DrawnLabelBox> labels_;
  RingsBlock blocked_;
  bool strict_;
  std::vector<Ring> runs_;
  PlanVector along_;
  units::Length step_ = 1;
  std::int64_t count_ = 0;
};

}  // namespace

DrawnLabelBox drawn_label_box(const LabelItem& label) {
  return {box_around(label.centre, label.half_width, label.half_height),
          label.subject.code == subject_wall_length};
}

// Takes labels of every subject, in list order.
std::vector<DrawnLabelBox> drawn_label_boxes(std::span<const PlanDrawItem> items) {
  std::vector<DrawnLabelBox> out;
  for (const PlanDrawItem& item : items) {
    if (const auto* label = std::get_if<LabelItem>(&item)) out.push_back(drawn_label_box(*label));
  }
  return out;
}

WallLabelSpot find_wall_label_spot(const WallLabelSearch& search, RingsBlock blocked, bool strict) {
  return Search(search, blocked, strict).run();
}

// The clearance is rounded up at the drawing's scale, and a line that only passes through that
// border counts as near.
bool line_near_box(const PlanBox& box, const Segment& line, DrawScale scale) {
  return segment_meets_box(grow_box(box, scale_round_up(scale.num, scale.den, leader_clearance)),
                           line.a, line.b);
}

// The label's full depth across the wall plus a small gap, so one push carries it past its old
// place: half sizes 300 by 100 with normal (0, 1024) give 200 plus the gap.
units::Length wall_label_push(PlanVector normal, HalfSize half, DrawScale scale) {
  return base::saturating_add(
      base::saturating_mul(2, reach_along(normal, half.half_width, half.half_height)),
      scale_round_up(scale.num, scale.den, 4));
}

// Gives one box per wall, room by room in wall order and with none skipped, so a box's index
// follows from the count of walls before it. The boxes sit at the unpushed anchors, before any
// search.
std::vector<PlanBox> initial_wall_label_boxes(std::span<const PlanRoom> rooms,
                                              const TextStyle& style, const PlanPainter& painter,
                                              DrawScale scale, units::Length open_floor_offset) {
  std::vector<PlanBox> boxes;
  for (const PlanRoom& room : rooms) {
    for (const PlanWall& wall : room.walls) {
      const HalfSize half =
          scale_plan_point(measure_label_text(painter, wall.label, style), scale.num, scale.den);
      const WallLabelAnchor anchor = wall_label_anchor(
          room, wall, half.half_width, half.half_height, 0, scale, open_floor_offset);
      boxes.push_back(box_around(anchor.anchor, half.half_width, half.half_height));
    }
  }
  return boxes;
}

}  // namespace composed
}  // namespace plyfold::plan::draw
