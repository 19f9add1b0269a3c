/*
 * Pairs each straight seam with the furniture boxes it crosses and words a note for each hit. A
 * room's strip and butt seams are first reduced to a line and a span, so that one overlap test
 * serves both directions. The furniture comes from the plan room with the laid room's id, while
 * the names in the note come from the laid pieces whose outline or hole edges lie along the seam.
 */
#include "layout/seam_under_item_notes.hpp"

#include <algorithm>
#include <string_view>

#include "job/lookup_words.hpp"
#include "plan/room_lookups.hpp"

namespace plyfold::layout {
namespace {

// A seam straight along one axis: its line on the other axis and its span.
struct AxisSeam {
  bool along_x = true;
  Length line = 0;
  Length low = 0;
  Length high = 0;
};

// The ends are sorted, so low <= high whichever way the seam was drawn. A slanted seam gives
// nullopt. A seam of no length takes the first branch with low == high and then fails each overlap
// test below.
std::optional<AxisSeam> axis_seam(Length x1, Length y1, Length x2, Length y2) {
  if (y1 == y2) return AxisSeam{true, y1, std::min(x1, x2), std::max(x1, x2)};
  if (x1 == x2) return AxisSeam{false, x1, std::min(y1, y2), std::max(y1, y2)};
  return std::nullopt;
}

// Both tests are strict: a seam along the box's edge, or one that only touches it with an end, is
// not under it. For a box with y 100 to 200 and x 50 to 90, a seam at y 150 from x 0 to 50 fails,
// since 50 < 50 is false.
bool runs_under(const AxisSeam& seam, const geom::PlanBox& box) {
  const Length across_lo = seam.along_x ? box.min_y : box.min_x;
  const Length across_hi = seam.along_x ? box.max_y : box.max_x;
  const Length along_lo = seam.along_x ? box.min_x : box.min_y;
  const Length along_hi = seam.along_x ? box.max_x : box.max_y;
  return across_lo < seam.line && seam.line < across_hi &&
         std::max(seam.low, along_lo) < std::min(seam.high, along_hi);
}

// The modulo closes the ring from the last point to the first. An edge counts when both its ends
// are exactly on the seam's line and it shares more than a point with the span.
bool ring_borders(const geom::Ring& ring, const AxisSeam& seam) {
  const std::size_t n = ring.size();
  for (std::size_t i = 0; i < n; ++i) {
    const PlanPoint p = ring[i];
    const PlanPoint q = ring[(i + 1) % n];
    const Length pa = seam.along_x ? p.y : p.x;
    const Length qa = seam.along_x ? q.y : q.x;
    if (pa != seam.line || qa != seam.line) continue;
    const Length pb = seam.along_x ? p.x : p.y;
    const Length qb = seam.along_x ? q.x : q.y;
    if (std::max(seam.low, std::min(pb, qb)) < std::min(seam.high, std::max(pb, qb))) return true;
  }
  return false;
}

bool piece_borders(const LaidPiece& piece, const AxisSeam& seam) {
  if (!piece.shape) return false;
  if (ring_borders(piece.shape->outline, seam)) return true;
  return std::any_of(piece.shape->holes.begin(), piece.shape->holes.end(),
                     [&](const geom::Ring& hole) { return ring_borders(hole, seam); });
}

}  // namespace

std::vector<SeamNote> seam_under_item_notes(const plan::Plan& plan, const CarpetLayout& layout) {
  std::vector<SeamNote> notes;
  std::uint64_t n = 0;
  for (const LaidRoom& room : layout.rooms) {
    if (!room.room_ref) continue;
    const plan::PlanRoom* plan_room = plan::plan_room_by_id(plan, room.id);
    std::vector<std::optional<AxisSeam>> seams;
    for (const SeamLine& s : room.seams) seams.push_back(axis_seam(s.x1, s.y1, s.x2, s.y2));
    for (const ButtSeam& s : room.butt_seams) seams.push_back(axis_seam(s.x1, s.y1, s.x2, s.y2));
    for (const std::optional<AxisSeam>& seam : seams) {
      // Counted before the skips, so a slanted seam or a room not found in the plan still uses up
      // its number.
      ++n;
      if (!seam || !plan_room) continue;
      for (const plan::PlanFurniture& item : plan_room->furniture) {
        if (!runs_under(*seam, item.box)) continue;
        std::vector<std::string_view> names;
        for (const LaidPiece& piece : room.pieces) {
          if (piece_borders(piece, *seam)) names.push_back(piece.name);
        }
        std::string between;
        // With any other count the phrase stays empty and the sentence still reads whole.
        if (names.size() == 2) {
          between = ", between " + std::string(names[0]) + " and " + std::string(names[1]) + ",";
        }
        const std::string words = job::the_name_phrase(item.piece.name);
        notes.push_back({room.id,
                         room.name + ": seam S" + std::to_string(n) + between + " runs under " +
                             words + ". Confirm " + words + " stays there.",
                         n});
      }
    }
  }
  return notes;
}

}  // namespace plyfold::layout
