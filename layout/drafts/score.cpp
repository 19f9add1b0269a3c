/*
 * Turns a lay's strips into cut records, moves the pattern origin when the anchor asks for it, and
 * adds up the lanes the resulting sizes fill. Strips and offsets are settled before the origin
 * search; a new origin alters just the records, so they are built again for the final choice. A
 * strip finds its offset by its position in the list, so the two lists must keep the same order.
 */
#include "layout/drafts/score.hpp"

#include <algorithm>

#include "base/arith.hpp"
#include "layout/drafts/strips.hpp"
#include "layout/nesting/driver.hpp"

namespace plyfold::layout {
inline namespace drafts {

using base::saturating_add;

namespace {

std::vector<StripCutRecord> records_for(std::span<const Shape> strips,
                                        std::span<const Length> offsets, const LayoutRules& rules,
                                        std::uint8_t lay, Length origin) {
  std::vector<StripCutRecord> records;
  records.reserve(strips.size());
  for (std::size_t i = 0; i < strips.size(); ++i) {
    records.push_back(strip_cut_record(strips[i], i, offsets, rules, lay, origin));
  }
  return records;
}

// Strips narrower than the narrowest piece are not cut from the roll.
Length wide_cut_sum(const std::vector<StripCutRecord>& records, Length min_piece) {
  Length sum = 0;
  for (const StripCutRecord& r : records) {
    if (r.width >= min_piece) sum = saturating_add(sum, r.cut_length);
  }
  return sum;
}

}  // namespace

OriginChoice best_strip_origin(std::span<const Shape> strips, std::span<const Length> offsets,
                               const LayoutRules& rules, std::uint8_t lay, Length origin) {
  const Length r = rules.length_repeat;
  const Length min_piece = rules.settings.min_piece;
  // A record's start does not depend on the origin, so this one pass gives both the origins to try
  // and the sum they have to beat.
  const auto records = records_for(strips, offsets, rules, lay, origin);
  OriginChoice out{origin, {}};
  // The remainder below needs a positive repeat; without one the given origin stands and nothing
  // is tried.
  if (r <= 0) return out;
  Length best = wide_cut_sum(records, min_piece);
  std::vector<Length> seen{0};
  for (const StripCutRecord& record : records) {
    if (record.width < min_piece) continue;
    const Length v = record.start;
    // Origins whole repeats apart share a remainder. With repeat 100 and origin 30, a start of 130
    // gives 0, which is in the list from the outset; 75 gives 45 and is tried; 175 gives 45 again
    // and is skipped.
    const Length k = base::rem_euclid(base::saturating_sub(v, origin), r);
    if (std::find(seen.begin(), seen.end(), k) != seen.end()) continue;
    seen.push_back(k);
    out.tried.push_back(v);
    const Length sum = wide_cut_sum(records_for(strips, offsets, rules, lay, v), min_piece);
    if (sum < best) {
      best = sum;
      out.origin = v;
    }
  }
  return out;
}

LayScore score_lay(std::span<const Shape> shapes, const LayoutRules& rules,
                   const PatternAnchor& anchor, std::uint8_t lay, SegmentMemo* memo) {
  const Length usable = usable_roll_width(rules);
  const RoomStrips strips =
      cut_room_into_strips(shapes, lay, 0, usable, rules.settings.min_piece, memo);
  const PatternStart start = pattern_origin_and_offsets(strips, lay, anchor, rules);
  Length origin = start.origin;
  if (anchor.from_first_full_strip != 0 && anchor.seek_best_origin == 1 &&
      rules.length_repeat > 0) {
    origin = best_strip_origin(strips.strips, start.offsets, rules, lay, origin).origin;
  }
  const auto records = records_for(strips.strips, start.offsets, rules, lay, origin);
  std::vector<PieceSize> sizes;
  sizes.reserve(records.size());
  // Strips narrower than min_piece go into the lanes and the strip count too, unlike in the origin
  // search's sum.
  for (const StripCutRecord& r : records) sizes.push_back({r.cut_length, r.width});
  Length total = 0;
  for (const CutBlock& lane : lanes_first_fit(sizes, {}, rules, false)) {
    total = saturating_add(total, lane.length);
  }
  return {total, static_cast<std::int64_t>(records.size())};
}

}  // namespace drafts
}  // namespace plyfold::layout
