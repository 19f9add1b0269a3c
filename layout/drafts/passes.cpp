/*
 * Re-cuts the movable narrow strips, re-splits the flights where that is allowed, then nests the
 * pieces into roll cuts and sums their lengths. nest_on_roll_timed and nest_with_movable_pieces
 * both run in that order and differ in the strip pass: the first goes once through a scope, the
 * second sweeps back and forth. The room list is the shared state: the passes edit it in place, so
 * a later choice is measured against the earlier ones, and nest_without_passes finally moves it
 * into the layout.
 */
#include "layout/drafts/passes.hpp"

#include <optional>

#include "base/arith.hpp"
#include "layout/drafts/flight_splits.hpp"
#include "layout/drafts/segment_memo.hpp"
#include "layout/drafts/strip_splits.hpp"
#include "layout/nesting/driver.hpp"

namespace plyfold::layout {
inline namespace drafts {

namespace {

// Turning back can reopen strips an earlier sweep had left out, so the stretches need not shrink
// to nothing; this cap is what guarantees an end.
constexpr int most_sweeps = 4;

// One memo of floor intersections for a whole pass: its keys hold every
// input, so strips of different rooms never share an answer wrongly.
std::optional<SegmentMemo> pass_memo() {
  std::optional<SegmentMemo> memo;
  // Left empty when the memo is bypassed; the passes then hand choose_strip_splits a null pointer.
  if (!segment_memo_bypassed()) memo.emplace();
  return memo;
}

}  // namespace

CarpetLayout nest_without_passes(std::vector<LaidRoom> rooms, const LayoutRules& rules,
                                 bool try_core, bool stairs_option) {
  CarpetLayout layout;
  // The nesting has to read the rooms before they are moved into the layout below.
  layout.cuts = nest_pieces(rooms, rules, try_core, stairs_option);
  for (const RollCut& cut : layout.cuts) {
    layout.length = base::saturating_add(layout.length, cut.length);
  }
  layout.second_length = layout.length;
  layout.rooms = std::move(rooms);
  layout.rules = rules;
  layout.only_stairs = false;
  return layout;
}

std::vector<std::pair<std::size_t, std::size_t>> movable_strips(std::span<const LaidRoom> rooms,
                                                                std::optional<std::size_t> room) {
  std::vector<std::pair<std::size_t, std::size_t>> out;
  for (std::size_t r = 0; r < rooms.size(); ++r) {
    if (room && *room != r) continue;
    if (rooms[r].strips.size() <= 1) continue;
    for (std::size_t n = 0; n < rooms[r].narrow_strips.size(); ++n) {
      if (!rooms[r].narrow_strips[n].fixed) out.emplace_back(r, n);
    }
  }
  return out;
}

void split_strips_in_scope(std::vector<LaidRoom>& rooms, const LayoutRules& rules, bool try_core,
                           bool stairs_option, std::uint16_t seam_pay, const SplitScope& scope) {
  std::optional<SegmentMemo> memo = pass_memo();
  // The list is taken once, before the first re-cut, and each strip is weighed with the new cuts
  // of those before it already in the rooms.
  for (const auto& [room, strip] : movable_strips(rooms, scope.room)) {
    choose_strip_splits(rooms, room, strip, rules, try_core, stairs_option, seam_pay,
                        scope.fill_gaps, memo ? &*memo : nullptr);
  }
}

int sweep_strip_splits(std::vector<LaidRoom>& rooms,
                       std::span<const std::pair<std::size_t, std::size_t>> strips,
                       const LayoutRules& rules, bool try_core, bool stairs_option) {
  std::optional<SegmentMemo> memo = pass_memo();
  // The stretch [from, to) of the next sweep and its direction.
  std::size_t from = 0;
  std::size_t to = strips.size();
  bool forward = true;
  int sweeps = 0;
  while (sweeps < most_sweeps && from < to) {
    ++sweeps;
    std::optional<std::size_t> last_changed;
    for (std::size_t step = 0; step < to - from; ++step) {
      const std::size_t k = forward ? from + step : to - 1 - step;
      const auto [room, strip] = strips[k];
      // The choice overwrites the cuts in place, so a copy is kept; comparing the two is how a
      // change is noticed.
      const std::vector<Length> before = rooms[room].narrow_strips[strip].cuts;
      choose_strip_splits(rooms, room, strip, rules, try_core, stairs_option, 0, false,
                          memo ? &*memo : nullptr);
      if (rooms[room].narrow_strips[strip].cuts != before) last_changed = k;
    }
    if (!last_changed) break;
    // Turn back over the stretch beyond the last change, that strip left out.
    if (forward) {
      // With five strips, a forward sweep whose last change is strip 3 leaves [0, 3), walked 2, 1,
      // 0. If strip 1 is the last changed there, the next forward sweep covers [2, 5). A last
      // change at strip 0 here empties the stretch and ends the loop.
      from = 0;
      to = *last_changed;
    } else {
      from = *last_changed + 1;
      to = strips.size();
    }
    forward = !forward;
  }
  return sweeps;
}

CarpetLayout nest_on_roll_timed(std::vector<LaidRoom> rooms, const LayoutRules& rules,
                                bool try_core, bool stairs_option, std::uint16_t seam_pay,
                                const SplitScope& scope, bool flights) {
  split_strips_in_scope(rooms, rules, try_core, stairs_option, seam_pay, scope);
  // Flights follow the strips so that their splits are measured with the strips already re-cut.
  if ((try_core || stairs_option) && flights && rules.settings.flight_split) {
    choose_flight_splits(rooms, rules, try_core, stairs_option);
  }
  return nest_without_passes(std::move(rooms), rules, try_core, stairs_option);
}

CarpetLayout nest_with_movable_pieces(std::vector<LaidRoom> rooms, const LayoutRules& rules,
                                      bool try_core, bool stairs_option) {
  const auto strips = movable_strips(rooms);
  sweep_strip_splits(rooms, strips, rules, try_core, stairs_option);
  if ((try_core || stairs_option) && rules.settings.flight_split) {
    choose_flight_splits(rooms, rules, try_core, stairs_option);
  }
  return nest_without_passes(std::move(rooms), rules, try_core, stairs_option);
}

}  // namespace drafts
}  // namespace plyfold::layout
