/*
 * Works out where a patterned carpet's repeats cross the laid pieces, and puts those lines into a
 * drawing. pattern_plan walks rolls and rooms, finds each piece's place on its roll, and has
 * pattern_lines clip evenly spaced lines to the piece's shape, once per direction. The result
 * keeps the room outline it was made for. moved_pattern_lines later compares that outline with the
 * current plan and shifts the lines, and set_pattern_lines inserts them in the draw list.
 * Coordinates are added and subtracted with saturation, so extreme values stop at the limit
 * instead of overflowing.
 */
#include "report/pattern_plan.hpp"

#include <algorithm>
#include <iterator>
#include <limits>
#include <span>
#include <utility>

#include "base/arith.hpp"
#include "base/int128.hpp"
#include "geom/box.hpp"
#include "job/derived/product_numbers.hpp"
#include "job/derived/room_product.hpp"
#include "layout/drafts/carpet_draft.hpp"
#include "layout/drafts/queries.hpp"

namespace plyfold::report {

namespace {

using base::saturating_add;
using base::saturating_sub;
using units::Length;

// Axis 0 reads x and any other value reads y, which lets the code below serve both directions.
units::Length coord(const geom::PlanPoint& p, std::uint8_t axis) { return axis == 0 ? p.x : p.y; }

// The first cut holding the member, and the member's place in it.
std::optional<std::pair<const layout::RollCut*, std::size_t>> find_member(
    const layout::CarpetLayout& layout, std::uint64_t room, std::uint64_t piece) {
  // Cuts name their pieces by room index and piece index within the same roll layout, not by room
  // id. The pointer returned points into that layout, and the index also selects the entry in the
  // cut's along and across lists.
  for (const layout::RollCut& cut : layout.cuts) {
    for (std::size_t i = 0; i < cut.pieces.size(); ++i) {
      if (cut.pieces[i] == std::pair{room, piece}) return std::pair{&cut, i};
    }
  }
  return std::nullopt;
}

// A piece with its roll position resolved. The shape is borrowed from the laid piece, so the job's
// carpet layout must outlive it.
struct KeptPiece {
  const geom::Shape* shape = nullptr;
  Length along = 0;   // where it starts on the roll, with its own offset
  Length across = 0;  // its offset across the roll in its cut
};

// The crossing of edge p–q with the line at h on axis a, on the other axis.
Length crossing(const geom::PlanPoint& p, const geom::PlanPoint& q, std::uint8_t a, Length h) {
  // Linear interpolation along the edge. For p = (0, 0), q = (10, 5), a = 0 and h = 4 the
  // numerator is 5 * 4 = 20, and 20 / 10 gives y = 2. The edge must have different coordinates on
  // axis a, or this divides by zero; the side test in pattern_lines ensures that. The product of
  // two differences can exceed 64 bits, hence the 128-bit steps.
  const std::uint8_t b = 1 - a;
  const base::i128 num = (base::i128{coord(q, b)} - coord(p, b)) * (base::i128{h} - coord(p, a));
  const base::i128 quotient = base::div_trunc(num, base::i128{coord(q, a)} - coord(p, a));
  // A quotient outside 64 bits cannot be converted, so the crossing falls back to p's own
  // coordinate.
  if (quotient > std::numeric_limits<std::int64_t>::max() ||
      quotient < std::numeric_limits<std::int64_t>::min()) {
    return coord(p, b);
  }
  return saturating_add(coord(p, b), static_cast<std::int64_t>(quotient));
}

}  // namespace

std::uint64_t pattern_lines(const geom::Shape& shape, std::uint8_t axis, Length step, Length start,
                            std::vector<PatternLine>& lines) {
  if (step <= 0) return 0;
  const auto box = geom::shapes_bounds(std::span(&shape, 1));
  if (!box) return 0;
  const Length min_a = axis == 0 ? box->min_x : box->min_y;
  const Length max_a = axis == 0 ? box->max_x : box->max_y;
  // Picks the first position strictly above the box's lower edge. With min_a = 100, start = 10 and
  // step = 30, floor(90 / 30) + 1 = 4, so h = 130; the line at 100 would only run along the edge.
  // Floor division keeps this right when start lies above min_a and the difference is negative.
  const std::int64_t k = saturating_add(base::div_floor(saturating_sub(min_a, start), step), 1);
  Length h = saturating_add(start, base::saturating_mul(k, step));
  std::uint64_t tried = 0;
  std::vector<Length> hits;
  // The cap bounds the work for a tiny step on a large shape. If h saturates, it can no longer be
  // below max_a and the loop ends.
  while (h < max_a && tried < pattern_position_cap) {
    ++tried;
    hits.clear();
    for (const std::span<const geom::PlanPoint> contour : geom::shape_contours(shape)) {
      for (std::size_t i = 0; i < contour.size(); ++i) {
        const geom::PlanPoint& p = contour[i];
        const geom::PlanPoint& q = contour[(i + 1) % contour.size()];
        // An edge counts when exactly one of its ends is at or below h. A corner lying on h thus
        // belongs to one side, so a closed contour is crossed an even number of times, and an edge
        // running along h is not counted at all.
        if ((coord(p, axis) <= h) != (coord(q, axis) <= h)) hits.push_back(crossing(p, q, axis, h));
      }
    }
    // Sorted crossings alternate between entering and leaving the shape, so they are taken in
    // pairs. An outline from 0 to 100 with a hole from 40 to 60 gives 0, 40, 60, 100, and so the
    // stretches 0–40 and 60–100.
    std::ranges::sort(hits);
    for (std::size_t i = 0; i + 1 < hits.size(); i += 2) {
      const Length u = hits[i];
      const Length v = hits[i + 1];
      // Two crossings at the same place, as at a corner that just touches the line, would make a
      // line without length.
      if (!(u < v)) continue;
      if (axis == 0) {
        lines.push_back({{h, u}, {h, v}});
      } else {
        lines.push_back({{u, h}, {v, h}});
      }
    }
    h = saturating_add(h, step);
  }
  return tried;
}

PatternPlan pattern_plan(const plan::Plan& plan, const layout::JobCarpetLayout& job_carpet,
                         const std::optional<job::Layout>& job_layout) {
  PatternPlan out;
  if (!job_layout) return out;
  for (const layout::RollLayout& roll : job_carpet.rolls) {
    // The product index is checked against the job layout passed in, as the room reference is
    // checked against the plan further down.
    if (!roll.product || *roll.product >= job_layout->products.size()) continue;
    const job::Product& product = job_layout->products[*roll.product];
    // The length repeat comes from the rules the roll was laid with, the width repeat from the
    // product. A missing width repeat becomes 0, which later means no width lines.
    const Length length_repeat = roll.layout.rules.length_repeat;
    if (!job::has_pattern_repeat(product) || length_repeat <= 0) continue;
    const Length width_repeat = job::width_repeat(product).value_or(0);
    const auto& rooms = roll.layout.rooms;
    for (std::size_t r = 0; r < rooms.size(); ++r) {
      const layout::LaidRoom& room = rooms[r];
      if (!room.room_ref || room.stairs) continue;
      const plan::RoomRef ref = *room.room_ref;
      if (ref.group >= plan.groups.size() || ref.room >= plan.groups[ref.group].rooms.size()) {
        continue;
      }
      std::vector<KeptPiece> kept;
      for (std::size_t p = 0; p < room.pieces.size(); ++p) {
        const layout::LaidPiece& piece = room.pieces[p];
        const auto member = find_member(roll.layout, r, p);
        if (!member || !piece.shape) continue;
        const auto& [cut, i] = *member;
        // The position along the roll is the piece's offset in its cut, plus the start of the cut,
        // plus the piece's own pattern offset. A cut without an entry for this piece counts as
        // offset 0.
        const Length along = saturating_add(i < cut->along.size() ? cut->along[i] : 0, cut->start);
        const Length across = i < cut->across.size() ? cut->across[i] : 0;
        kept.push_back({&*piece.shape, saturating_add(along, piece.pattern_offset), across});
      }
      if (kept.empty()) continue;
      const bool unshared = layout::room_carpet_unshared(plan, job_layout, room.id);
      Length width_start = 0;
      // Chooses the line from which width repeats are counted. An unshared or flagged room takes
      // it from its first kept piece: the piece's edge is moved back by its offset across the
      // roll. With lay 0, max_y = 500 and across = 40 it is 540. Other rooms use the origin of
      // their group, so that the pattern runs on from room to room.
      if (unshared || job::room_pattern_flag(*job_layout, room.id)) {
        const auto box = geom::shapes_bounds(std::span(kept[0].shape, 1));
        if (!box) continue;
        width_start = room.lay == 0 ? saturating_add(box->max_y, kept[0].across)
                                    : saturating_sub(box->min_x, kept[0].across);
      } else {
        const auto origin = layout::group_pattern_origin(plan, ref.group);
        if (!origin) continue;
        width_start = room.lay == 0 ? origin->y : origin->x;
      }
      PatternRoom made;
      made.room = room.id;
      made.outline = plan.groups[ref.group].rooms[ref.room].outline;
      made.length_repeat = length_repeat;
      made.width_repeat = width_repeat;
      made.width_start = width_start;
      made.lay = room.lay;
      made.unshared = unshared;
      // Length lines stand at right angles to the carpet's length: constant x when the length runs
      // along x. Width lines take the other axis.
      const std::uint8_t axis = room.lay == 0 ? 0 : 1;
      for (const KeptPiece& piece : kept) {
        const auto box = geom::shapes_bounds(std::span(piece.shape, 1));
        if (!box) continue;
        const Length least = axis == 0 ? box->min_x : box->min_y;
        // Subtracting the roll position from the piece's lower edge gives the coordinate where the
        // roll itself would begin, so lines fall on whole repeats of the roll. A piece starting at
        // 200 with along = 130 and a repeat of 100 gives start 70 and a first line at 270, which
        // is 200 along the roll.
        pattern_lines(*piece.shape, axis, length_repeat, saturating_sub(least, piece.along),
                      made.length_lines);
        if (width_repeat > 0) {
          // All pieces of the room share one width_start, so width lines continue across the seams
          // between them.
          pattern_lines(*piece.shape, static_cast<std::uint8_t>(1 - axis), width_repeat,
                        width_start, made.width_lines);
        }
      }
      out.push_back(std::move(made));
    }
  }
  return out;
}

std::vector<PatternLine> moved_pattern_lines(const PatternPlan& pattern, const plan::Plan& current,
                                             Length smallest) {
  // With a floor of 1, a zero or negative limit cannot let a zero repeat through.
  const Length g = std::max<Length>(smallest, 1);
  std::vector<PatternLine> out;
  const auto find_room = [&](const std::string& id) -> const plan::PlanRoom* {
    for (const plan::PlanGroup& group : current.groups) {
      for (const plan::PlanRoom& room : group.rooms) {
        if (room.id == id) return &room;
      }
    }
    return nullptr;
  };
  for (const PatternRoom& pr : pattern) {
    const plan::PlanRoom* room = find_room(pr.room);
    // The emptiness check guards the reads of corner 0 below, and the equal sizes guard the loop
    // over the corners.
    if (!room || room->outline.empty() || room->outline.size() != pr.outline.size()) continue;
    // The offset of the first corner is the candidate move, and the other corners must show the
    // same one. Corners are compared by position in the list, so the same outline starting from
    // another corner counts as reshaped and loses its lines.
    const Length dx = saturating_sub(room->outline[0].x, pr.outline[0].x);
    const Length dy = saturating_sub(room->outline[0].y, pr.outline[0].y);
    bool moved_whole = true;
    for (std::size_t i = 0; i < pr.outline.size() && moved_whole; ++i) {
      moved_whole = saturating_sub(room->outline[i].x, pr.outline[i].x) == dx &&
                    saturating_sub(room->outline[i].y, pr.outline[i].y) == dy;
    }
    if (!moved_whole) continue;
    const auto move = [&](const PatternLine& l) {
      return PatternLine{{saturating_add(l.start.x, dx), saturating_add(l.start.y, dy)},
                         {saturating_add(l.end.x, dx), saturating_add(l.end.y, dy)}};
    };
    // The two directions are judged separately: with smallest = 50, a length repeat of 100 is
    // drawn while a width repeat of 30 is left out.
    if (pr.length_repeat >= g)
      std::ranges::transform(pr.length_lines, std::back_inserter(out), move);
    if (pr.width_repeat > 0 && pr.width_repeat >= g) {
      std::ranges::transform(pr.width_lines, std::back_inserter(out), move);
    }
  }
  return out;
}

void set_pattern_lines(plan::draw::DrawList& list, const std::vector<PatternLine>& lines) {
  if (lines.empty()) return;
  // Tells which items belong to the run at the front of the list. The search stops at the first
  // other item, so a plank line or fill further on has no influence.
  const auto leading = [](const plan::draw::PlanDrawItem& item) {
    if (std::holds_alternative<plan::draw::GridItem>(item)) return true;
    if (std::holds_alternative<plan::draw::FillItem>(item)) return true;
    const auto* line = std::get_if<plan::draw::LineItem>(&item);
    return line && line->draw_class == plan::draw::class_plank;
  };
  const auto end = std::ranges::find_if_not(list, leading);
  std::vector<plan::draw::PlanDrawItem> made;
  made.reserve(lines.size());
  for (const PatternLine& l : lines) {
    made.push_back(plan::draw::LineItem{l.start, l.end, plan::draw::class_over_floor, 0});
  }
  // The new items are gathered first and inserted in one call, because an insertion can invalidate
  // the iterator found above. If the whole list is leading items, the lines go at its end.
  list.insert(end, made.begin(), made.end());
}

}  // namespace plyfold::report
