// The seam questions of the layout queries: the pick under the pointer,
// the seam shift of a room, group pattern origins and the seams that run
// under furniture.
#include <algorithm>
#include <limits>
#include <string>

#include "base/arith.hpp"
#include "base/checked128.hpp"
#include "base/int128.hpp"
#include "geom/box.hpp"
#include "layout/drafts/queries.hpp"
#include "layout/drafts/steps.hpp"
#include "layout/nesting/wide_product.hpp"
#include "plan/model/geometry.hpp"
#include "plan/rebuild/placed_furniture.hpp"

namespace plyfold::layout {
inline namespace drafts {

using base::i128;
using base::u128;

namespace {

constexpr u128 u128_max = ~static_cast<u128>(0);

u128 mul_held(u128 a, u128 b) {
  u128 r = 0;
  return __builtin_mul_overflow(a, b, &r) ? u128_max : r;
}

u128 add_held(u128 a, u128 b) {
  u128 r = 0;
  return __builtin_add_overflow(a, b, &r) ? u128_max : r;
}

// |x|² + |y|² of differences of 64-bit values, held at the largest value.
u128 norm2(i128 x, i128 y) {
  const u128 mx = base::magnitude128(x);
  const u128 my = base::magnitude128(y);
  return add_held(mul_held(mx, mx), mul_held(my, my));
}

// Whether p lies within d of the segment a-b. Every comparison is exact
// except the perpendicular one, whose two sides are held at the largest
// 128-bit value: a held left side never passes, so a pick is never made
// from a distance that could not be told.
bool near_segment(PlanPoint p, PlanPoint a, PlanPoint b, Length d) {
  const i128 ux = i128{b.x} - a.x;
  const i128 uy = i128{b.y} - a.y;
  const i128 vx = i128{p.x} - a.x;
  const i128 vy = i128{p.y} - a.y;
  const u128 md = base::magnitude(d);
  const u128 d2 = md * md;  // below 2^126
  // v·u ≤ 0, as vx·ux ≤ -(vy·uy), exactly.
  if ((ux == 0 && uy == 0) || compare_products(vx, ux, -vy, uy) <= 0) return norm2(vx, vy) <= d2;
  // v·u < |u|² is (p - b)·u < 0.
  const i128 wx = i128{p.x} - b.x;
  const i128 wy = i128{p.y} - b.y;
  if (compare_products(wx, ux, -wy, uy) < 0) {
    u128 cross = u128_max;
    const auto first = base::checked_mul128(vx, uy);
    const auto second = base::checked_mul128(vy, ux);
    if (first && second) {
      if (const auto diff = base::checked_sub128(*first, *second)) {
        cross = base::magnitude128(*diff);
      }
    }
    const u128 left = mul_held(cross, cross);
    if (left == u128_max) return false;
    return left <= mul_held(d2, norm2(ux, uy));
  }
  return norm2(wx, wy) <= d2;
}

bool near_seam(PlanPoint p, Length x1, Length y1, Length x2, Length y2, Length d) {
  return near_segment(p, {x1, y1}, {x2, y2}, d);
}

struct SeamSpan {
  std::uint8_t k = 0;  // 0: the seam runs along x at `line` (a y); 1: along y at an x
  Length line = 0;
  Length lo = 0;
  Length hi = 0;
};

std::optional<SeamSpan> seam_span(Length x1, Length y1, Length x2, Length y2) {
  if (y1 == y2) return SeamSpan{0, y1, std::min(x1, x2), std::max(x1, x2)};
  if (x1 == x2) return SeamSpan{1, x1, std::min(y1, y2), std::max(y1, y2)};
  return std::nullopt;
}

bool overlaps(Length lo1, Length hi1, Length lo2, Length hi2) {
  return std::max(lo1, lo2) < std::min(hi1, hi2);
}

bool runs_under(const SeamSpan& seam, const PlanBox& item) {
  const Length across_lo = seam.k == 0 ? item.min_y : item.min_x;
  const Length across_hi = seam.k == 0 ? item.max_y : item.max_x;
  const Length along_lo = seam.k == 0 ? item.min_x : item.min_y;
  const Length along_hi = seam.k == 0 ? item.max_x : item.max_y;
  return across_lo < seam.line && seam.line < across_hi &&
         overlaps(seam.lo, seam.hi, along_lo, along_hi);
}

// Whether an edge of the piece's outline or holes lies on the seam's line
// and shares a stretch of positive length with it.
bool piece_borders_seam(const LaidPiece& piece, const SeamSpan& seam) {
  if (!piece.shape) return false;
  const auto along = [&](PlanPoint q) { return seam.k == 0 ? q.x : q.y; };
  for (const RingEdge& edge :
       axis_edges_on_line(std::span<const Shape>(&*piece.shape, 1), seam.k, seam.line)) {
    const Length lo = std::min(along(edge.from), along(edge.to));
    const Length hi = std::max(along(edge.from), along(edge.to));
    if (overlaps(lo, hi, seam.lo, seam.hi)) return true;
  }
  return false;
}

const plan::PlanRoom* plan_room_by_id(const plan::Plan& plan, std::string_view id) {
  for (const plan::PlanGroup& group : plan.groups) {
    for (const plan::PlanRoom& room : group.rooms) {
      if (room.id == id) return &room;
    }
  }
  return nullptr;
}

void note_seam(const plan::PlanRoom* plan_room, const LaidRoom& room, std::uint64_t n,
               const std::optional<SeamSpan>& seam, std::vector<SeamNote>& notes) {
  if (plan_room == nullptr || !seam) return;
  for (const plan::PlanFurniture& item : plan_room->furniture) {
    if (!runs_under(*seam, item.box)) continue;
    std::vector<const std::string*> names;
    for (const LaidPiece& piece : room.pieces) {
      if (piece_borders_seam(piece, *seam)) names.push_back(&piece.name);
    }
    const std::string between =
        names.size() == 2 ? ", between " + *names[0] + " and " + *names[1] + "," : "";
    const std::string words = plan::furniture_name_phrase(item);
    notes.push_back({room.id,
                     room.name + ": seam S" + std::to_string(n) + between + " runs under " + words +
                         ". Confirm " + words + " stays there.",
                     n});
  }
}

}  // namespace

std::optional<SeamPick> seam_at_point(std::span<const LaidRoom> rooms, PlanPoint point,
                                      Length distance) {
  for (std::size_t r = 0; r < rooms.size(); ++r) {
    for (const ButtSeam& seam : rooms[r].butt_seams) {
      if (near_seam(point, seam.x1, seam.y1, seam.x2, seam.y2, distance)) {
        return SeamPick{SeamKind::butt, r, seam.narrow_strip, seam.cut};
      }
    }
  }
  for (std::size_t r = 0; r < rooms.size(); ++r) {
    if (rooms[r].lay_reason == reason_flight) continue;
    for (const SeamLine& seam : rooms[r].seams) {
      if (near_seam(point, seam.x1, seam.y1, seam.x2, seam.y2, distance)) {
        return SeamPick{SeamKind::strip, r, 0, 0};
      }
    }
  }
  return std::nullopt;
}

Length room_seam_shift(const LaidRoom& room, const LayoutRules& rules) {
  if (room.seams.empty()) return 0;
  const bool along_x = room.lay == lay_along_x;
  Length least = std::numeric_limits<Length>::max();
  for (const SeamLine& seam : room.seams) least = std::min(least, along_x ? seam.y1 : seam.x1);
  const std::optional<PlanBox> box = geom::shapes_bounds(room.strips);
  const Length floor = !box ? 0 : along_x ? box->min_y : box->min_x;
  const Length shift = plan::round_to_inch(base::saturating_sub(least, floor));
  return base::rem_euclid(shift, usable_roll_width(rules));
}

Length wrapped_seam_shift(const LaidRoom& room, Length drag, const LayoutRules& rules) {
  const Length sum = base::saturating_add(plan::round_to_inch(drag), room.shift);
  // The usable width is at least an inch, so the remainder is defined.
  return sum % usable_roll_width(rules);
}

std::optional<PlanPoint> group_pattern_origin(const plan::Plan& plan, std::size_t group) {
  if (group >= plan.groups.size()) return std::nullopt;
  const plan::PlanGroup& own = plan.groups[group];
  // An unplaced group shares its pattern start with its namesakes.
  if (static_cast<std::uint8_t>(own.kind) != 2) return plan.centre;
  for (const plan::PlanGroup& other : plan.groups) {
    if (other.section_id == own.section_id && other.source_id == own.source_id &&
        !other.start_hidden) {
      return other.start_point.at;
    }
  }
  return own.start_point.at;
}

std::vector<SeamNote> seam_under_item_notes(const plan::Plan& plan, const CarpetLayout& layout) {
  return seam_under_item_notes(plan, std::span<const LaidRoom>(layout.rooms));
}

std::vector<SeamNote> seam_under_item_notes(const plan::Plan& plan,
                                            std::span<const LaidRoom> rooms) {
  std::vector<SeamNote> notes;
  std::uint64_t n = 0;
  for (const LaidRoom& room : rooms) {
    if (!room.room_ref) continue;
    const plan::PlanRoom* plan_room = plan_room_by_id(plan, room.id);
    for (const SeamLine& seam : room.seams) {
      ++n;
      note_seam(plan_room, room, n, seam_span(seam.x1, seam.y1, seam.x2, seam.y2), notes);
    }
    for (const ButtSeam& seam : room.butt_seams) {
      ++n;
      note_seam(plan_room, room, n, seam_span(seam.x1, seam.y1, seam.x2, seam.y2), notes);
    }
  }
  return notes;
}

}  // namespace drafts
}  // namespace plyfold::layout
