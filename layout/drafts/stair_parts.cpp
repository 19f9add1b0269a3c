/*
 * Rebuilds a stair room's pieces and seams from its splits. The splits are framed by 0 and the
 * step count, and each neighbouring pair of positions becomes one part with its own length,
 * outline, name and cut length. Results gather in local lists and replace the room's own at the
 * end, so earlier pieces and seams have no effect on the outcome.
 */
#include "layout/drafts/stair_parts.hpp"

#include <string>
#include <utility>

#include "base/arith.hpp"
#include "base/int128.hpp"
#include "job/settings.hpp"
#include "layout/drafts/cut_shapes.hpp"

namespace plyfold::layout {
inline namespace drafts {

using base::saturating_add;

std::vector<std::uint32_t> chained_positions(std::optional<std::uint32_t> start,
                                             std::span<const std::uint32_t> middle,
                                             std::optional<std::uint32_t> end) {
  std::vector<std::uint32_t> out;
  out.reserve(middle.size() + 2);
  if (start) out.push_back(*start);
  out.insert(out.end(), middle.begin(), middle.end());
  if (end) out.push_back(*end);
  return out;
}

namespace {

Length midpoint(Length a, Length b) {
  // The sum is taken in 128 bits, so two far coordinates cannot overflow it. Halves go toward
  // zero: 3 and 6 give 4, -3 and -6 give -4.
  return static_cast<Length>((static_cast<base::i128>(a) + b) / 2);
}

}  // namespace

void cut_flight_into_parts(LaidRoom& room, const std::optional<FlightFloor>& floor, Length width,
                           const LayoutRules& rules) {
  if (!room.stairs) return;
  const StairLayout& stairs = *room.stairs;
  const std::vector<std::uint32_t> positions =
      chained_positions(0, stairs.splits, stairs.step_count);
  const bool split = !stairs.splits.empty();
  const auto line = [&](std::uint32_t k) -> const SeamLine* {
    // The step count is itself a position, so the last part of a split flight needs a line at that
    // index; a part missing either line gets no shape.
    return k < stairs.step_lines.size() ? &stairs.step_lines[k] : nullptr;
  };
  std::vector<LaidPiece> pieces;
  std::vector<SeamLine> seams;
  for (std::size_t k = 0; k + 1 < positions.size(); ++k) {
    const std::uint32_t a = positions[k];
    const std::uint32_t b = positions[k + 1];
    const std::uint32_t steps = b > a ? b - a : 0;
    LaidPiece piece;
    const bool top = a == 0 && stairs.top_length > 0;
    piece.length = base::saturating_mul(stairs.step_length, steps);
    if (top) piece.length = saturating_add(piece.length, stairs.top_length);
    if (!split) {
      if (floor) {
        piece.shape = floor->shape;
        piece.spot = floor->spot;
      }
    } else if (const SeamLine* la = line(a); la && line(b)) {
      const SeamLine& lb = *line(b);
      // The second line is walked backwards, so that with both lines running the same way the
      // outline goes round the part instead of crossing itself.
      const PlanPoint corners[] = {
          {la->x1, la->y1}, {la->x2, la->y2}, {lb.x2, lb.y2}, {lb.x1, lb.y1}};
      piece.shape = geom::shape_from_outline(corners);
      piece.spot = PlanPoint{midpoint(la->x1, lb.x2), midpoint(la->y1, lb.y2)};
    }
    if (k > 0) {
      if (const SeamLine* la = line(a)) seams.push_back(*la);
    }
    piece.name = std::to_string(room.number) + "." + std::to_string(k + 1);
    piece.cut_length = rules.length_repeat > 0
                           ? round_up_to_repeat(piece.length, rules.length_repeat)
                           : job::round_up_to_step(rules.settings, piece.length);
    piece.pattern_offset = 0;
    piece.width = width;
    piece.steps = StairSteps{a + 1, steps, top};
    pieces.push_back(std::move(piece));
  }
  room.pieces = std::move(pieces);
  room.seams = std::move(seams);
}

}  // namespace drafts
}  // namespace plyfold::layout
