/*
 * Improves a layout already placed on the roll, without making it longer or changing its seam
 * count. One pass swaps in an arrangement of equal outcome that hides more seam under furniture;
 * the other moves the pattern start of rooms where one was sought, to bring down the sum measured
 * over their pieces. The first stage runs the furniture pass alone over the stepwise trials, while
 * finish_layout weighs the whole trial list and then runs the pattern pass on the winner. Rooms
 * and the draft's per-room lists are matched by index, so they must stay in the same order.
 */
#include "layout/trials/finishing.hpp"

#include <algorithm>
#include <utility>
#include <vector>

#include "base/arith.hpp"
#include "layout/drafts/arrangement_trials.hpp"
#include "layout/drafts/cut_shapes.hpp"
#include "layout/drafts/draft.hpp"
#include "layout/drafts/passes.hpp"
#include "layout/drafts/strips.hpp"
#include "layout/trials/parallel_trials.hpp"
#include "plan/rooms/sort_orders.hpp"

namespace plyfold::layout {
inline namespace trials {

namespace {

// At 16 units to the inch, 24 * 12 * 16 = 4608.
constexpr Length longest_three_piece_cut = 4608;  // 24'0

std::uint64_t flight_splits(const CarpetLayout& layout) {
  std::uint64_t n = 0;
  for (const LaidRoom& room : layout.rooms) {
    if (room.stairs) n += room.stairs->splits.size();
  }
  return n;
}

// One template serves strip seams and butt seams, since it needs only their four end coordinates.
// The sum saturates instead of overflowing.
template <typename Seam>
Length seams_under(std::span<const Seam> seams, std::span<const PlanBox> items) {
  Length sum = 0;
  for (const Seam& s : seams) {
    sum = base::saturating_add(sum, seam_length_under_items({s.x1, s.y1, s.x2, s.y2}, items));
  }
  return sum;
}

bool has_furniture(const CarpetDraft& draft) {
  return std::any_of(draft.furniture_footprints.begin(), draft.furniture_footprints.end(),
                     [](const auto& boxes) { return !boxes.empty(); });
}

// The furniture choice: the first candidate of the base's outcome with more
// seam under furniture than any before it; the flips of the furnished
// other-lay rooms are placed and weighed after the given candidates.
CarpetLayout furniture_choice(const plan::Plan& plan, const CarpetDraft& draft,
                              const std::optional<job::Layout>& layout, std::uint64_t thread_count,
                              const CarpetLayout& base,
                              std::span<const ArrangementTrial> candidates, bool movable,
                              bool with_movable) {
  if (!has_furniture(draft)) return base;
  std::vector<CarpetLayout> flips;
  const std::span<const OtherLayRoom> others = draft.other_lay_rooms;
  // Flips are placed only when there are at least most_enumerated other-lay rooms. Below that,
  // only the given candidates are weighed.
  if (others.size() >= most_enumerated) {
    const LayChoice choice = lays_of_other_lay_rooms(others, base.rooms);
    const std::vector<std::uint8_t> mask = rooms_matching_shifts(base.rooms, draft.shifted);
    for (std::size_t i = 0; i < others.size(); ++i) {
      const auto at = static_cast<std::size_t>(others[i].index);
      // A room without furniture is passed over before the costly placement is run for it.
      if (at >= draft.furniture_footprints.size() || draft.furniture_footprints[at].empty()) {
        continue;
      }
      // Each flip starts again from the base's choice, so exactly one room is turned at a time.
      // From lays x, y, x the first flip gives y, y, x and the second x, x, x.
      LayChoice flipped = choice;
      flipped[i] = flipped[i] == lay_along_x ? lay_along_y : lay_along_x;
      const std::vector<LaidRoom> rooms = rooms_for_lay_choice_with_shifts(
          plan, draft.rooms, others, flipped, draft.rules, layout, draft.shifted, mask);
      PlacedTrials placed =
          piece_arrangement_trials_parallel(rooms, draft.rules, thread_count, movable);
      for (ArrangementTrial& t : placed.main) flips.push_back(std::move(t.layout));
      if (with_movable) {
        for (ArrangementTrial& t : placed.movable) flips.push_back(std::move(t.layout));
      }
    }
  }
  Length best_score = furniture_score(base, draft);
  // Points into the candidates or into flips. The flips must all be gathered before weighing
  // starts, since a growing vector would move its layouts and leave this pointer dangling.
  const CarpetLayout* best = nullptr;
  const auto weigh = [&](const CarpetLayout& candidate) {
    if (!same_outcome(candidate, base)) return;
    const Length score = furniture_score(candidate, draft);
    // Strictly more is needed, so on equal scores the base or the earlier candidate stays.
    if (score > best_score) {
      best_score = score;
      best = &candidate;
    }
  };
  for (const ArrangementTrial& t : candidates) weigh(t.layout);
  for (const CarpetLayout& l : flips) weigh(l);
  return best != nullptr ? *best : base;
}

// Pattern start p for the room: every narrow strip refitted and the pieces
// rebuilt.
void relay_at(LaidRoom& room, Length origin, const LayoutRules& rules) {
  // The new start is set and the strips refitted before the pieces are cut, because the cut
  // lengths depend on the start.
  room.pattern_origin = origin;
  for (NarrowStrip& strip : room.narrow_strips) {
    refit_narrow_strip(strip, room.strip_offsets, origin, rules);
  }
  cut_strips_into_pieces(room, rules);
}

CarpetLayout pattern_origin_pass(const CarpetDraft& draft, const CarpetLayout& given) {
  const LayoutRules& rules = given.rules;
  std::vector<LaidRoom> rooms = given.rooms;
  const Length w = rules.length_repeat;
  const Length min_piece = rules.settings.min_piece;
  const std::size_t n = std::min(draft.origin_sought.size(), rooms.size());
  for (std::size_t i = 0; i < n; ++i) {
    // The check on w also keeps a zero repeat out of the remainder below.
    if (draft.origin_sought[i] == 0 || w <= 0) continue;
    LaidRoom& room = rooms[i];
    const Length o = room.pattern_origin;
    Length best = o;
    Length best_measure = pieces_cut_sum(room, min_piece);
    Length last_tried = o;
    // Starts that differ by whole repeats give the same pattern, so each phase is tried once, and
    // 0 stands for the present start. With o = 30 and w = 100, p = 130 has phase 0 and is skipped,
    // 55 has 25, 155 is skipped as 25 again, and 10 has 80.
    std::vector<Length> seen{0};
    for (const Length p : origin_candidates(room.pieces, min_piece, room.lay, o, w)) {
      const Length phase = base::rem_euclid(base::saturating_sub(p, o), w);
      if (std::find(seen.begin(), seen.end(), phase) != seen.end()) continue;
      seen.push_back(phase);
      relay_at(room, p, rules);
      last_tried = p;
      const Length measure = pieces_cut_sum(room, min_piece);
      if (measure < best_measure) {
        best_measure = measure;
        best = p;
      }
    }
    // The room is left as the last try made it, so it is laid again unless that try was the best.
    // If nothing was tried, all three values equal o and the room is untouched.
    if (best != last_tried) relay_at(room, best, rules);
  }
  if (rooms == given.rooms) return given;
  const bool stairs = rooms_have_stairs(rooms);
  CarpetLayout again = nest_without_passes(std::move(rooms), rules, true, stairs);
  // The new starts are taken or dropped for all rooms together: a longer roll or a different seam
  // count brings back the given layout.
  if (again.length <= given.length && seam_count(again) == seam_count(given)) return again;
  return given;
}

}  // namespace

// Collects the stretches of the seam inside each box and merges them, so overlapping items are not
// counted twice. Boxes at x 0 to 60 and 40 to 100 over a seam from 0 to 200 give 100, not 120. A
// slanted seam, or one along a box's edge, adds nothing.
Length seam_length_under_items(const SeamLine& seam, std::span<const PlanBox> items) {
  std::vector<plan::Interval> runs;
  if (seam.y1 == seam.y2) {
    const Length y = seam.y1;
    for (const PlanBox& box : items) {
      if (!(box.min_y < y && y < box.max_y)) continue;
      const Length from = std::max(box.min_x, std::min(seam.x1, seam.x2));
      const Length to = std::min(box.max_x, std::max(seam.x1, seam.x2));
      if (from < to) runs.emplace_back(from, to);
    }
  } else if (seam.x1 == seam.x2) {
    const Length x = seam.x1;
    for (const PlanBox& box : items) {
      if (!(box.min_x < x && x < box.max_x)) continue;
      const Length from = std::max(box.min_y, std::min(seam.y1, seam.y2));
      const Length to = std::min(box.max_y, std::max(seam.y1, seam.y2));
      if (from < to) runs.emplace_back(from, to);
    }
  }
  Length sum = 0;
  for (const auto& [from, to] : plan::merge_touching_intervals(std::move(runs))) {
    sum = base::saturating_add(sum, base::saturating_sub(to, from));
  }
  return sum;
}

// Footprints are looked up by the room's position, and rooms beyond the shorter list add nothing.
// Rooms with stairs are left out.
Length furniture_score(const CarpetLayout& layout, const CarpetDraft& draft) {
  Length sum = 0;
  const std::size_t n = std::min(layout.rooms.size(), draft.furniture_footprints.size());
  for (std::size_t i = 0; i < n; ++i) {
    const LaidRoom& room = layout.rooms[i];
    const std::span<const PlanBox> items = draft.furniture_footprints[i];
    if (room.stairs || items.empty()) continue;
    const Length under = base::saturating_add(seams_under<SeamLine>(room.seams, items),
                                              seams_under<ButtSeam>(room.butt_seams, items));
    sum = base::saturating_add(sum, under);
  }
  return sum;
}

// Compares totals, not the arrangement itself, so layouts with differently placed pieces can count
// as equal. That is what gives the furniture pass something to choose between.
bool same_outcome(const CarpetLayout& a, const CarpetLayout& b) {
  return a.length == b.length && seam_count(a) == seam_count(b) && laid_area(a) == laid_area(b) &&
         flight_splits(a) == flight_splits(b) && a.cuts.size() == b.cuts.size();
}

void refit_narrow_strip(NarrowStrip& strip, std::span<const Length> strip_offsets, Length origin,
                        const LayoutRules& rules) {
  const Length w = rules.length_repeat;
  const std::uint64_t k = strip.strip;
  // Strip numbers start at 1. Number 0, or one past the list, gets no offset.
  const Length s = k >= 1 && k <= strip_offsets.size() ? strip_offsets[k - 1] : 0;
  // The distance from the last pattern start to the strip's start, which has to be cut as well.
  // With w = 100, start 250, origin 30 and no offset, t is 220 mod 100 = 20, so a strip of length
  // 170 needs 190 before rounding.
  const Length t =
      w > 0
          ? base::rem_euclid(base::saturating_sub(base::saturating_sub(strip.start, origin), s), w)
          : 0;
  const Length x = base::saturating_add(t, strip.length);
  strip.cut_length = w > 0 ? round_up_to_repeat(x, w) : job::round_up_to_step(rules.settings, x);
  // A cut of exactly 4608 still has at most 3 pieces; 4609 allows 5.
  strip.max_pieces = strip.cut_length > longest_three_piece_cut ? 5 : 3;
}

CarpetLayout prefer_seams_under_furniture(const plan::Plan& plan, const CarpetDraft& draft,
                                          const std::optional<job::Layout>& layout,
                                          std::uint64_t thread_count, const RollTrials& trials) {
  // Capped at the list's size, because taking a longer first part of a span is undefined.
  const std::size_t count =
      std::min<std::size_t>(static_cast<std::size_t>(trials.stepwise_count), trials.trials.size());
  return furniture_choice(plan, draft, layout, thread_count, trials.stepwise_pick,
                          std::span(trials.trials).first(count), false, false);
}

CarpetLayout finish_layout(const plan::Plan& plan, const CarpetDraft& draft,
                           const std::optional<job::Layout>& layout, std::uint64_t thread_count,
                           const RollTrials& trials, const CarpetLayout& given) {
  // All trials are weighed here, and flips with movable pieces may join when the trials allow
  // them.
  const CarpetLayout chosen =
      furniture_choice(plan, draft, layout, thread_count, given, trials.trials, trials.main, true);
  const bool sought = std::any_of(draft.origin_sought.begin(), draft.origin_sought.end(),
                                  [](std::uint8_t b) { return b != 0; });
  if (!sought) return chosen;
  // The pattern pass runs on the furniture winner and checks only length and seams, so it does not
  // weigh the furniture score again.
  return pattern_origin_pass(draft, chosen);
}

}  // namespace trials
}  // namespace plyfold::layout
