/*
 * Chooses where a narrow strip is cut across by trying lists of positions and nesting the whole
 * job for each distinct list. Candidates are the present cuts, near-equal divisions and, on
 * request, single cuts sized to fit the gaps other pieces leave on the roll. A trial writes its
 * cuts into the room and recuts its pieces, so the room holds the latest trial until the chosen
 * list is set again at the end. Fewer cuts win unless the carpet saved pays for the extra seams.
 */
#include "layout/drafts/strip_splits.hpp"

#include <algorithm>
#include <optional>
#include <unordered_set>
#include <utility>

#include "base/arith.hpp"
#include "base/int128.hpp"
#include "geom/box.hpp"
#include "layout/drafts/strips.hpp"
#include "layout/nesting/length_memo.hpp"
#include "layout/nesting/memo_key.hpp"
#include "layout/nesting/nest.hpp"
#include "layout/nesting/orders.hpp"

namespace plyfold::layout {
inline namespace drafts {

using base::i128;
using base::saturating_add;
using base::saturating_sub;

namespace {

// A gap candidate can cost one nesting of all the rooms, so this bounds the work for a strip.
constexpr std::size_t most_gap_candidates = 12;

// To the nearest whole inch: 8 added (taken off below zero), then cut to
// a multiple of 16 toward zero.
Length nearest_inch_toward_zero(Length v) {
  // So 23 becomes 31 and then 16, 24 becomes 32, and -24 becomes -32.
  const Length t = v < 0 ? saturating_sub(v, 8) : saturating_add(v, 8);
  return t - t % 16;
}

bool box_within(const PlanBox& inner, const PlanBox& outer) {
  // Touching sides count as within, which a piece as wide as its strip relies on.
  return inner.min_x >= outer.min_x && inner.min_y >= outer.min_y && inner.max_x <= outer.max_x &&
         inner.max_y <= outer.max_y;
}

MemoKey words_of(std::span<const Length> positions) {
  MemoKey key;
  key.reserve(positions.size());
  // The cast maps different lengths to different words, so two lists share a key just when they
  // hold the same positions in the same order.
  for (const Length p : positions) key.push_back(static_cast<std::uint64_t>(p));
  return key;
}

}  // namespace

void set_strip_splits(LaidRoom& room, std::size_t narrow_strip, std::span<const Length> positions,
                      const LayoutRules& rules, SegmentMemo* memo) {
  NarrowStrip& strip = room.narrow_strips[narrow_strip];
  // The positions must not view this strip's own cuts, as a vector cannot be assigned from its own
  // elements. The index is not checked, and n cuts make n + 1 pieces.
  strip.cuts.assign(positions.begin(), positions.end());
  strip.pieces = positions.size() + 1;
  cut_strips_into_pieces(room, rules, memo);
}

std::vector<std::vector<Length>> equal_strip_splits(Length length, std::uint64_t max_pieces) {
  std::vector<std::vector<Length>> out;
  for (std::uint64_t j = 1; j <= max_pieces; ++j) {
    // For j = 1 the list stays empty, which stands for the uncut strip.
    std::vector<Length>& splits = out.emplace_back();
    for (std::uint64_t w = 1; w < j; ++w) {
      const i128 exact = static_cast<i128>(length) * static_cast<i128>(w) / static_cast<i128>(j);
      // |length · w / j| <= |length|, so the quotient fits 64 bits.
      const Length p = nearest_inch_toward_zero(static_cast<Length>(exact));
      const Length floor = splits.empty() ? 0 : splits.back();
      // Rounding can push a position onto its neighbour or an end, and such a cut is dropped.
      // Length 1000 in 3 gives 333 and 666, rounded to 336 and 672; length 20 in 4 keeps just 16,
      // so a list may make fewer than j pieces and repeat an earlier one.
      if (p > floor && p < length) splits.push_back(p);
    }
  }
  return out;
}

std::vector<Length> gap_filling_splits(std::span<const LaidRoom> rooms, std::size_t room,
                                       std::size_t narrow_strip, const LayoutRules& rules,
                                       bool stairs_option) {
  const LaidRoom& host = rooms[room];
  const NarrowStrip& strip = host.narrow_strips[narrow_strip];
  const job::ResolvedSettings& s = rules.settings;
  const RollValues v = roll_values(rules);

  // The strip's own pieces lie within its shape's box.
  std::vector<std::uint8_t> own(host.pieces.size(), 0);
  // Strip numbers count from 1, so 0 or a number past the list leaves no piece marked as the
  // strip's own.
  if (strip.strip >= 1 && strip.strip <= host.strips.size()) {
    const PlanBox strip_box = box_or_zero(host.strips[strip.strip - 1]);
    for (std::size_t p = 0; p < host.pieces.size(); ++p) {
      const LaidPiece& piece = host.pieces[p];
      if (piece.shape && box_within(box_or_zero(*piece.shape), strip_box)) own[p] = 1;
    }
  }

  // Every other piece the nesting cuts, as it would nest them.
  std::vector<NestPiece> others;
  std::vector<Length> narrow_lengths;
  const bool flights_mix = stairs_option && s.flight_share;
  for (std::size_t r = 0; r < rooms.size(); ++r) {
    const LaidRoom& other = rooms[r];
    const bool flight = other.lay_reason == reason_flight;
    for (std::size_t p = 0; p < other.pieces.size(); ++p) {
      const LaidPiece& piece = other.pieces[p];
      // The strip's own pieces are left out because the new split would replace them; counting
      // them would fill the very gaps being looked for.
      if (piece.width < s.min_piece || (r == room && own[p] != 0)) continue;
      NestPiece nest{std::nullopt, piece.cut_length, piece.width, flight && !flights_mix};
      if (piece.shape && !flight) {
        nest.shape = shape_to_layout_frame(*piece.shape, other.lay, {0, piece.pattern_offset});
      }
      if (piece.width < v.usable) narrow_lengths.push_back(piece.cut_length);
      others.push_back(std::move(nest));
    }
  }

  const Length step =
      rules.length_repeat >= 1 ? rules.length_repeat : std::max<Length>(s.cut_step, 1);
  std::vector<std::int64_t> lengths;
  for (const Length fit : longest_fits_per_cut(others, rules, strip.width, step)) {
    lengths.push_back(fit);
    for (const Length m : narrow_lengths) {
      // What is left of a fit once a narrow piece and the gap after it are taken out: a fit of
      // 500, a piece of 180 and a gap of 4 leave 316.
      lengths.push_back(saturating_sub(saturating_sub(fit, m), v.gap_along));
    }
  }
  // A length must leave something of the strip over and be no shorter than the least butt piece.
  // Longest come first, so the cap below drops the shortest.
  std::erase_if(lengths, [&](Length z) { return z < s.min_butt || z >= strip.length; });
  sort_descending_unique(lengths);

  // Where the strip starts in its pattern, and where it ends.
  const Length offset = strip.strip >= 1 && strip.strip <= host.strip_offsets.size()
                            ? host.strip_offsets[strip.strip - 1]
                            : 0;
  const Length phase = saturating_sub(saturating_sub(strip.start, host.pattern_origin), offset);
  const Length end = saturating_add(strip.length, phase);
  const Length r = rules.length_repeat;

  std::vector<Length> out;
  const Length low = s.min_butt;
  const Length high = saturating_sub(strip.length, s.min_butt);
  for (const Length z : lengths) {
    if (out.size() >= most_gap_candidates) break;
    Length first = z;
    Length second = saturating_sub(strip.length, z);
    if (r > 0) {
      // With a repeat, z is a cut length that runs between repeat lines, so the pattern lost at
      // the strip's ends comes off. For length 500, phase 70, repeat 100 and z 250, the first
      // piece ends at 250 - 70 = 180; the strip's end, 570, goes up to 600, so the last piece
      // starts at 600 - 250 - 70 = 280.
      first = saturating_sub(z, base::rem_euclid(phase, r));
      const Length end_up = base::saturating_mul(base::div_ceil(end, r), r);
      second = saturating_sub(saturating_sub(end_up, z), phase);
    }
    // Rounding down keeps the first piece within z, and rounding up does the same for the last
    // piece.
    for (const Length p : {floor16(first), ceil16(second)}) {
      if (out.size() >= most_gap_candidates) break;
      // Both sides of the cut must be at least min_butt long.
      if (p < low || p > high) continue;
      if (std::find(out.begin(), out.end(), p) != out.end()) continue;
      out.push_back(p);
    }
  }
  return out;
}

std::optional<std::vector<Length>> pick_strip_splits(std::vector<MeasuredSplits> measured,
                                                     std::uint16_t seam_pay) {
  if (measured.empty()) return std::nullopt;
  std::sort(measured.begin(), measured.end(), [](const MeasuredSplits& a, const MeasuredSplits& b) {
    if (a.positions.size() != b.positions.size()) return a.positions.size() < b.positions.size();
    if (a.length != b.length) return a.length < b.length;
    // The order settles equal counts and lengths in favour of the candidate measured first;
    // std::sort alone promises nothing for ties.
    return a.order < b.order;
  });
  std::size_t chosen = 0;
  for (std::size_t k = 1; k < measured.size(); ++k) {
    const MeasuredSplits& c = measured[k];
    const MeasuredSplits& best = measured[chosen];
    // Compared with the list chosen so far, not the one before it. At seam pay 20, no cuts at 1000
    // lose to one cut at 980 but not at 985; after 980, two cuts at 970 save 10 where 19.6 is
    // needed and are passed over.
    if (c.positions.size() > best.positions.size() && c.length < best.length &&
        saving_pays(best.length, c.length, seam_pay)) {
      chosen = k;
    }
  }
  return std::move(measured[chosen].positions);
}

bool saving_pays(Length chosen_length, Length length, std::uint16_t seam_pay) {
  // The pay is in thousandths of the chosen length, and an exact match pays. The products are
  // taken in 128 bits, as long rolls could overflow 64. With pay 0 an equal length also passes, so
  // the caller checks for a real saving itself.
  const i128 saved = (static_cast<i128>(chosen_length) - length) * 1000;
  return saved >= static_cast<i128>(chosen_length) * seam_pay;
}

void choose_strip_splits(std::vector<LaidRoom>& rooms, std::size_t room, std::size_t narrow_strip,
                         const LayoutRules& rules, bool try_core, bool stairs_option,
                         std::uint16_t seam_pay, bool fill_gaps, SegmentMemo* memo) {
  std::optional<SegmentMemo> own_memo;
  // The bypass stops just this local memo; one handed in is still used. The local one lives for
  // this call and spares the trials repeated clipping.
  if (memo == nullptr && !segment_memo_bypassed()) memo = &own_memo.emplace();

  const NarrowStrip& strip = rooms[room].narrow_strips[narrow_strip];
  std::vector<std::vector<Length>> candidates;
  // The present cuts are copied before the first trial overwrites them, and coming first they win
  // ties of equal count and length.
  candidates.push_back(strip.cuts);
  for (std::vector<Length>& splits : equal_strip_splits(strip.length, strip.max_pieces)) {
    candidates.push_back(std::move(splits));
  }
  if (fill_gaps) {
    // Worked out before the first trial, while the room still holds the pieces it came with.
    for (const Length p : gap_filling_splits(rooms, room, narrow_strip, rules, stairs_option)) {
      candidates.push_back({p});
    }
  }

  std::unordered_set<MemoKey, MemoKeyHash> seen;
  std::vector<MeasuredSplits> measured;
  for (std::vector<Length>& positions : candidates) {
    if (!seen.insert(words_of(positions)).second) continue;
    set_strip_splits(rooms[room], narrow_strip, positions, rules, memo);
    const Length length = nested_roll_length(rooms, rules, try_core, stairs_option);
    // The positions are moved away last, after the key and the trial have read them.
    measured.push_back({measured.size(), length, std::move(positions)});
  }

  // The first candidate is measured in every case, so the pick has a value to take. This call also
  // undoes the last trial, whose cuts are still in the room.
  set_strip_splits(rooms[room], narrow_strip, *pick_strip_splits(std::move(measured), seam_pay),
                   rules, memo);
}

}  // namespace drafts
}  // namespace plyfold::layout
