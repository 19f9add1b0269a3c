/*
 * Lays one plan room out as carpet. draft_room unites the floor with its doorway rectangles,
 * settles the lay, cuts the floor into strips, derives the pattern origin from them, plans the
 * narrow strips and has the pieces cut. The steps depend on each other in that order, because
 * strip numbers, offsets and cut lengths all follow from the lay and the band offset. When a
 * better pattern start is sought, the last two steps run again for each new origin, and the one
 * with the smallest cut sum stays.
 */
#include "layout/drafts/draft.hpp"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

#include "base/arith.hpp"
#include "geom/boolean.hpp"
#include "job/derived/room_product.hpp"
#include "job/settings.hpp"
#include "layout/drafts/queries.hpp"
#include "layout/drafts/score.hpp"
#include "layout/drafts/segment_memo.hpp"
#include "layout/drafts/strips.hpp"
#include "plan/rooms/overlap_cache.hpp"
#include "units/length.hpp"

namespace plyfold::layout {
inline namespace drafts {

using base::i128;
using base::saturating_add;
using base::saturating_sub;

namespace {

// The doorway rectangle of a door the floor runs into: kind 1 needs the
// door on a wall and a run, and its two ends apart.
std::optional<Shape> doorway_rect(const plan::PlanDoor& door) {
  if (!door.span || door.edge_run <= 0) return std::nullopt;
  const PlanPoint a = door.span->start;
  const PlanPoint b = door.span->end;
  if (a == b) return std::nullopt;
  // The push goes against the door's normal, whose components are taken in 1/1024: a run of 96
  // with normal.x 1024 gives q 96 and dx -96. The 128-bit negation matters because the lowest
  // 64-bit value has no positive counterpart.
  const auto push = [&](std::int64_t unit) -> Length {
    const i128 q = static_cast<i128>(door.edge_run) * unit / 1024;
    if (q > std::numeric_limits<Length>::max() || q < std::numeric_limits<Length>::min()) return 0;
    return base::saturate_to_i64(-q);
  };
  const Length dx = push(door.normal.x);
  const Length dy = push(door.normal.y);
  // The corners go round the rectangle; swapping the last two would make the outline cross itself.
  const PlanPoint corners[] = {a,
                               b,
                               {saturating_add(b.x, dx), saturating_add(b.y, dy)},
                               {saturating_add(a.x, dx), saturating_add(a.y, dy)}};
  return geom::shape_from_outline(corners);
}

bool door_has_name(const plan::PlanDoor& door) {
  return door.leads_to.has_value() && !door.leads_to->empty();
}

}  // namespace

Length pieces_cut_sum(const LaidRoom& room, Length min_piece) {
  Length sum = 0;
  for (const LaidPiece& piece : room.pieces) {
    // The same width limit as in origin_candidates, so pieces that propose an origin are also
    // those it is judged by.
    if (piece.width >= min_piece) sum = saturating_add(sum, piece.cut_length);
  }
  return sum;
}

std::vector<Shape> doorway_strips(std::span<const plan::PlanDoor> doors) {
  std::vector<Shape> out;
  for (const plan::PlanDoor& door : doors) {
    if (auto rect = doorway_rect(door)) out.push_back(std::move(*rect));
  }
  return out;
}

std::vector<Shape> carpet_floor(const plan::PlanRoom& room) {
  std::vector<Shape> shapes = plan::room_floor_shapes(room);
  for (Shape& strip : doorway_strips(room.doors)) shapes.push_back(std::move(strip));
  // Beyond the booleans' range the list stands as it is: a list counts as
  // the union of its shapes wherever a floor is read.
  geom::BooleanAnswer united = geom::union_shapes(shapes);
  return united ? std::move(*united) : shapes;
}

std::optional<PlanPoint> seam_in_doorway(const SeamLine& seam, const plan::PlanDoor& door,
                                         std::uint8_t lay) {
  const auto rect = doorway_rect(door);
  if (!rect) return std::nullopt;
  const PlanBox box = box_or_zero(*rect);
  const Length a0 = along_min(box, lay);
  const Length a1 = along_max(box, lay);
  const Length c0 = across_min(box, lay);
  const Length c1 = across_max(box, lay);
  const bool along_y = lay == lay_along_y;
  const Length c = along_y ? seam.x1 : seam.y1;
  const Length s1 = along_y ? seam.y1 : seam.x1;
  const Length s2 = along_y ? seam.y2 : seam.x2;
  // The span holds a value here, since doorway_rect gave a shape.
  const PlanPoint w0 = door.span->start;
  const PlanPoint w1 = door.span->end;
  const bool wall_along = along_y ? w0.x == w1.x : w0.y == w1.y;
  const bool wall_across = along_y ? w0.y == w1.y : w0.x == w1.x;
  // With the wall parallel to the lay, a seam on either edge of the rectangle still counts. With
  // the wall at right angles to it, the seam must fall strictly between the door's two ends, so
  // one running exactly at an end gives no note. A slanted wall gives none either.
  if (wall_along) {
    if (!(c0 <= c && c <= c1)) return std::nullopt;
  } else if (wall_across) {
    if (!(c0 < c && c < c1)) return std::nullopt;
  } else {
    return std::nullopt;
  }
  // The seam is clipped to the rectangle, and touching it at a single point is not enough. The
  // note sits at the middle of the shared stretch.
  const Length lo = std::max(std::min(s1, s2), a0);
  const Length hi = std::min(std::max(s1, s2), a1);
  if (!(lo < hi)) return std::nullopt;
  const Length middle = static_cast<Length>((static_cast<i128>(lo) + hi) / 2);
  return point_by_lay(middle, c, lay);
}

std::vector<NarrowStrip> plan_narrow_strips(std::span<const Shape> strips, std::uint8_t lay,
                                            const LayoutRules& rules,
                                            std::span<const job::FillEdit> fill_edits,
                                            Length origin, std::span<const Length> strip_offsets) {
  const Length usable = usable_roll_width(rules);
  const Length r = rules.length_repeat;
  std::vector<NarrowStrip> out;
  for (std::size_t i = 0; i < strips.size(); ++i) {
    const PlanBox box = box_or_zero(strips[i]);
    const Length width = across_extent(box, lay);
    if (width >= usable) continue;
    NarrowStrip n;
    // Counted from 1 over all strips, full-width ones included, because fill edits name their
    // strip by this number.
    n.strip = i + 1;
    n.start = along_min(box, lay);
    n.length = along_extent(box, lay);
    n.width = width;
    const Length offset = i < strip_offsets.size() ? strip_offsets[i] : 0;
    if (r >= 1) {
      // The same sum as in piece_cut_length, so a strip's record agrees with a piece cut from the
      // whole strip.
      const Length needed = saturating_add(n.length, pattern_phase(n.start, origin, offset, r));
      n.cut_length = round_up_to_repeat(needed, r);
    } else {
      n.cut_length = job::round_up_to_step(rules.settings, n.length);
    }
    n.max_pieces = n.cut_length < 4609 ? 3 : 5;
    const auto edit = std::find_if(fill_edits.begin(), fill_edits.end(),
                                   [&](const job::FillEdit& e) { return e.piece == n.strip; });
    if (edit != fill_edits.end()) {
      const std::uint64_t wanted = std::max<std::uint64_t>(1, std::min(edit->count, n.max_pieces));
      std::vector<Length> read;
      bool all_read = true;
      for (const std::string& text : edit->at) {
        if (const auto v = units::parse_length(text)) {
          read.push_back(*v);
        } else {
          all_read = false;
        }
      }
      // The user's cuts are taken all or none: every text must read, there must be one cut fewer
      // than pieces, and the cuts must rise strictly inside the strip on multiples of 16.
      bool keep = all_read && wanted == read.size() + 1;
      for (std::size_t k = 0; keep && k < read.size(); ++k) {
        const Length v = read[k];
        keep = v > 0 && v < n.length && v % 16 == 0 && (k == 0 || v > read[k - 1]);
      }
      if (keep) {
        n.cuts = std::move(read);
      } else if (wanted >= 2) {
        // Even cuts, rounded to multiples of 16: length 100 in 3 pieces gives 33 and 66, so cuts
        // at 32 and 64. On a short strip some cuts drop out: length 20 in 3 gives 0, which is
        // skipped, and 16, leaving two pieces. That is why the piece count is taken from the cuts
        // and not from wanted.
        for (std::uint64_t k = 1; k < wanted; ++k) {
          const i128 exact =
              static_cast<i128>(n.length) * static_cast<i128>(k) / static_cast<i128>(wanted);
          const Length q0 = exact > std::numeric_limits<Length>::max() ||
                                    exact < std::numeric_limits<Length>::min()
                                ? 0
                                : static_cast<Length>(exact);
          const Length q = base::saturating_mul(base::div_round_half_away(q0, 16), 16);
          const Length last = n.cuts.empty() ? 0 : n.cuts.back();
          if (q < n.length && q > last) n.cuts.push_back(q);
        }
      }
      // Set for every strip with an edit, even when its cuts were replaced by even ones.
      n.fixed = true;
    }
    n.pieces = n.cuts.size() + 1;
    out.push_back(std::move(n));
  }
  return out;
}

std::optional<Length> origin_candidate(const LaidPiece& piece, std::uint8_t lay, Length origin,
                                       Length length_repeat) {
  if (!piece.shape || length_repeat <= 0) return std::nullopt;
  const Length m = along_min(box_or_zero(*piece.shape), lay);
  // For a piece from laid_piece_from_shape, pattern_offset is already its phase, so taking the
  // phase again leaves the strip's offset modulo the repeat. With repeat 36, origin 0, strip
  // offset 18 and m 50, the stored phase is 32, the second phase 18 and the result 32; from origin
  // 32 the piece has phase (50 - 32) - 18 = 0.
  return saturating_sub(m, pattern_phase(m, origin, piece.pattern_offset, length_repeat));
}

std::vector<Length> origin_candidates(std::span<const LaidPiece> pieces, Length min_piece,
                                      std::uint8_t lay, Length origin, Length length_repeat) {
  std::vector<Length> out;
  for (const LaidPiece& piece : pieces) {
    if (piece.width < min_piece) continue;
    if (const auto v = origin_candidate(piece, lay, origin, length_repeat)) out.push_back(*v);
  }
  return out;
}

LaidRoom draft_room(const plan::PlanRoom& room, plan::RoomRef room_ref, std::uint64_t number,
                    const LayoutRules& rules, const std::optional<job::Layout>& layout,
                    const PatternAnchor& anchor, std::uint8_t preset_lay, bool shift_option) {
  // One memo serves the scoring, the strips and the pieces of this call; a null pointer means
  // working without it.
  std::optional<SegmentMemo> memo_store;
  if (!segment_memo_bypassed()) memo_store.emplace();
  SegmentMemo* memo = memo_store ? &*memo_store : nullptr;

  const std::vector<Shape> floor = carpet_floor(room);

  // The room's own entry: shift, lay and fill edits.
  const job::RoomLayout* entry = layout ? job::find_room_layout(layout->rooms, room.id) : nullptr;
  const Length shift = entry ? typed_seam_shift(*entry) : 0;
  const std::uint8_t user_lay = entry ? lay_byte(entry->lay) : lay_unset;
  // A user's shift or fill edits keep the band offset as it is. Moving the bands could renumber
  // the strips, and the fill edits would then land on other ones.
  const bool held = entry && (entry->shift.has_value() || !entry->fills.empty());
  const std::span<const job::FillEdit> fills =
      entry ? std::span<const job::FillEdit>(entry->fills) : std::span<const job::FillEdit>();

  // The lay and the reason for it.
  std::optional<std::uint8_t> marked;
  // The first edge parallel to an axis decides, and the lay runs at right angles to it; slanted
  // edges are passed over.
  for (const plan::PointPair& edge : room.on_walls) {
    if (edge.start.x == edge.end.x) {
      marked = lay_along_x;
      break;
    }
    if (edge.start.y == edge.end.y) {
      marked = lay_along_y;
      break;
    }
  }
  std::uint8_t lay = lay_along_x;
  std::uint8_t free_lay = lay_along_x;
  std::uint8_t reason = reason_pick;
  if (marked) {
    free_lay = *marked;
    // free_lay keeps the program's own choice even when the user's lay wins. A user lay equal to
    // that choice is not reported as the user's.
    lay = user_lay == lay_unset ? *marked : user_lay;
    reason = lay == *marked ? reason_marked : reason_user;
  } else if (user_lay == lay_unset && preset_lay <= lay_along_y) {
    lay = free_lay = preset_lay;
    reason = reason_pick;
  } else {
    // Both lays are scored even when the user set one, since free_lay needs the answer. Equal
    // totals go to fewer strips, then to the lay along x.
    const LayScore s0 = score_lay(floor, rules, anchor, lay_along_x, memo);
    const LayScore s1 = score_lay(floor, rules, anchor, lay_along_y, memo);
    free_lay = s1.total < s0.total || (s1.total == s0.total && s1.strips < s0.strips) ? lay_along_y
                                                                                      : lay_along_x;
    lay = user_lay == lay_unset ? free_lay : user_lay;
    reason = lay == free_lay ? reason_pick : reason_user;
  }

  // Where the first band starts.
  const Length usable = usable_roll_width(rules);
  const PlanBox box = box_or_zero(floor);
  Length across = across_extent(box, lay);
  // What is left beyond whole roll widths: 500 across with 200 usable leaves 100. A room no wider
  // than the roll, or an exact multiple of it, leaves 0 and is not shifted.
  across = across > usable ? base::rem_euclid(across, usable) : 0;
  Length offset = shift;
  if (!held && shift_option && preset_lay <= lay_along_y && across != 0) offset = across;

  const RoomStrips strips =
      cut_room_into_strips(floor, lay, offset, usable, rules.settings.min_piece, memo);
  const PatternStart pattern = pattern_origin_and_offsets(strips, lay, anchor, rules);

  LaidRoom out;
  out.room_ref = room_ref;
  out.id = room.id;
  out.name = room.name;
  out.seams = strips.seams;
  out.strips = strips.strips;
  out.narrow_strips =
      plan_narrow_strips(out.strips, lay, rules, fills, pattern.origin, pattern.offsets);
  out.strip_offsets = pattern.offsets;
  out.number = number;
  out.shift = shift;
  out.pattern_origin = pattern.origin;
  out.lay = lay;
  out.free_lay = free_lay;
  out.lay_reason = reason;
  // At most one note per door: the first seam found in it ends the search.
  for (const plan::PlanDoor& door : room.doors) {
    for (const SeamLine& seam : out.seams) {
      if (const auto spot = seam_in_doorway(seam, door, lay)) {
        std::string text = doorway_seam_text;
        if (door_has_name(door)) text += " (" + *door.leads_to + ")";
        out.notes.push_back({*spot, std::move(text), note_doorway_seam});
        break;
      }
    }
  }
  // This call gets the room, the rules and the memo alone, so the strips, offsets, origin and
  // narrow strips must be filled in before it.
  cut_strips_into_pieces(out, rules, memo);

  // The pattern start that needs the least carpet.
  const Length r = rules.length_repeat;
  if (anchor.from_first_full_strip == 1 && anchor.seek_best_origin == 1 && r > 0) {
    const Length min_piece = rules.settings.min_piece;
    const Length o = out.pattern_origin;
    Length best = o;
    Length best_sum = pieces_cut_sum(out, min_piece);
    // Strips, seams and offsets do not depend on the origin, so the narrow strips and the pieces
    // are all that is redone.
    const auto relay = [&](Length origin) {
      out.pattern_origin = origin;
      out.narrow_strips =
          plan_narrow_strips(out.strips, lay, rules, fills, origin, out.strip_offsets);
      cut_strips_into_pieces(out, rules, memo);
    };
    std::vector<Length> seen{0};
    // The candidates are collected before relay replaces the pieces they come from. Origins a
    // whole number of repeats apart give the same phases, so with o 0 and repeat 36 a candidate 68
    // is skipped once 32 was tried; the 0 already in seen stands for o itself.
    for (const Length v : origin_candidates(out.pieces, min_piece, lay, o, r)) {
      const Length k = base::rem_euclid(saturating_sub(v, o), r);
      if (std::find(seen.begin(), seen.end(), k) != seen.end()) continue;
      seen.push_back(k);
      relay(v);
      const Length sum = pieces_cut_sum(out, min_piece);
      if (sum < best_sum) {
        best = v;
        best_sum = sum;
      }
    }
    // The room still holds the last origin tried, so the best one is laid again unless it was that
    // one.
    if (best != out.pattern_origin) relay(best);
  }
  return out;
}

}  // namespace drafts
}  // namespace plyfold::layout
