/*
 * Drafts the rooms of a carpet, then turns the draft into one finished layout in two stages.
 * finish_draft places the draft and any alternative on the roll, picks one as the first-stage
 * layout, and uses that pick as the yardstick for the second stage. The second stage starts from
 * the roll trials, down one path for patterned carpet and another for plain, and its result is
 * checked again after finishing. Pinned lays and the small-piece count act as limits throughout
 * the second stage. The second length is settled last, against the draft the layout was made from.
 */
#include "layout/trials/candidate.hpp"

#include <algorithm>

#include "job/derived/room_product.hpp"
#include "layout/drafts/passes.hpp"
#include "layout/drafts/strip_splits.hpp"
#include "layout/nesting/length_memo.hpp"
#include "layout/nesting/nest.hpp"
#include "layout/trials/finishing.hpp"
#include "layout/trials/laid_lookup.hpp"

namespace plyfold::layout {
inline namespace trials {

namespace {

// Lengths run at 16 units to the inch: 18 * 16 = 288.
constexpr Length small_piece_side = 288;  // 18 inches

// Rooms are compared place by place, so the same rooms in another order count as different.
bool same_rooms(std::span<const LaidRoom> a, std::span<const LaidRoom> b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (!laid_room_eq(a[i], b[i])) return false;
  }
  return true;
}

// The candidate beats the first-stage pick: shorter, or as long with fewer
// seams.
bool improves_on(const CarpetLayout& chosen, const CarpetLayout& candidate) {
  // Length decides first, so a shorter candidate wins here even with more seams: 4900 with 5 seams
  // beats 5000 with 4. Callers that must hold the seam count down test it themselves. A full tie
  // is no improvement.
  if (candidate.length != chosen.length) return candidate.length < chosen.length;
  return seam_count(candidate) < seam_count(chosen);
}

// from_draft travels with the layout so that finish_draft can settle the second length against the
// right draft.
struct SecondPass {
  CarpetLayout layout;
  bool from_draft = true;
};

// The patterned second stage: the best trial of either list that improves
// on the first-stage pick without more seams or small pieces, finished on
// the draft it came from.
std::optional<SecondPass> patterned_second_pass(
    const plan::Plan& plan, const CarpetDraft& draft, const std::optional<CarpetDraft>& alternative,
    const RollTrials& draft_trials, const std::optional<RollTrials>& alt_trials,
    const std::optional<job::Layout>& settings, std::uint64_t threads,
    std::span<const std::string> ids, const CarpetLayout& first) {
  const std::uint64_t first_seams = seam_count(first);
  const std::uint64_t first_small = small_piece_count(first);
  // Points into one of the trial lists, which the caller keeps alive until the chosen trial has
  // been finished.
  const CarpetLayout* best = nullptr;
  bool best_from_draft = true;
  Length best_length = 0;
  std::uint64_t best_seams = 0;
  const auto walk = [&](const RollTrials& trials, bool from_draft) {
    for (const ArrangementTrial& t : trials.trials) {
      const std::uint64_t seams = seam_count(t.layout);
      // Together these leave trials that are shorter with no more seams, or as long with fewer.
      // Against a first pick of 5000 with 4 seams, 4900 with 4 and 5000 with 3 go on, while 4900
      // with 5 and 5000 with 4 drop out.
      if (seams > first_seams || !improves_on(first, t.layout)) continue;
      if (!pinned_lays_kept(ids, t.layout, first)) continue;
      if (small_piece_count(t.layout) > first_small) continue;
      // Strict comparisons keep the earlier trial on a tie, so the draft's trials, walked first,
      // win over equal ones from the alternative.
      if (best == nullptr || t.layout.length < best_length ||
          (t.layout.length == best_length && seams < best_seams)) {
        best = &t.layout;
        best_from_draft = from_draft;
        best_length = t.layout.length;
        best_seams = seams;
      }
    }
  };
  walk(draft_trials, true);
  if (alternative && alt_trials) walk(*alt_trials, false);
  if (best == nullptr) return std::nullopt;
  // Finishing reads the furniture and pattern-start data of the draft, so a trial has to be
  // finished with its own draft and trial list. best_from_draft is false only after the
  // alternative's list was walked, so both optionals hold a value when they are read here.
  const CarpetDraft& source = best_from_draft ? draft : *alternative;
  const RollTrials& trials = best_from_draft ? draft_trials : *alt_trials;
  return SecondPass{finish_layout(plan, source, settings, threads, trials, *best), best_from_draft};
}

// The plain second stage: the final pick, or the best qualifying trial
// under the seam rule, finished on the draft when it improves.
std::optional<SecondPass> plain_second_pass(const plan::Plan& plan, const CarpetDraft& draft,
                                            const RollTrials& draft_trials,
                                            const std::optional<job::Layout>& settings,
                                            std::uint64_t threads, std::span<const std::string> ids,
                                            const CarpetLayout& first) {
  // A final pick that changes a pinned lay ends the stage at once. Only a final pick with too many
  // small pieces leads to the search through the other trials.
  if (!pinned_lays_kept(ids, draft_trials.final_pick, first)) return std::nullopt;
  const std::uint64_t first_small = small_piece_count(first);
  const CarpetLayout* start = nullptr;
  if (small_piece_count(draft_trials.final_pick) <= first_small) {
    start = &draft_trials.final_pick;
  } else {
    const std::vector<QualifyingTrial> keys =
        qualifying_trials(draft_trials.trials, ids, first, first_small);
    if (keys.empty()) return std::nullopt;
    // The base is the trial with the fewest seams, the shortest among those. The loop after it
    // measures savings against this one trial, not against the best pick so far.
    const QualifyingTrial* base = &keys.front();
    for (const QualifyingTrial& k : keys) {
      if (k.seams < base->seams || (k.seams == base->seams && k.length < base->length)) base = &k;
    }
    const std::uint16_t pay = draft.rules.seam_pay;
    const QualifyingTrial* pick = nullptr;
    for (const QualifyingTrial& k : keys) {
      // A trial stays in if it ties the base, or if it has more seams but is enough shorter to pay
      // for them. With a base of 5000 and 3 seams, a trial of 4800 and 4 seams enters only if
      // saving_pays(5000, 4800, pay) holds, and one of 5000 and 4 seams drops out. The shortest of
      // those left is picked, then the one with fewer seams.
      const bool equal = k.seams == base->seams && k.length == base->length;
      const bool pays = k.seams > base->seams && k.length < base->length &&
                        saving_pays(base->length, k.length, pay);
      if (!equal && !pays) continue;
      if (pick == nullptr || k.length < pick->length ||
          (k.length == pick->length && k.seams < pick->seams)) {
        pick = &k;
      }
    }
    if (pick == nullptr) return std::nullopt;
    start = &draft_trials.trials[pick->trial].layout;
  }
  // Tested before finishing, so no finishing work is spent on a start that already fails.
  // finish_draft repeats the test on the finished layout.
  if (!second_pass_improves(ids, first, *start)) return std::nullopt;
  return SecondPass{finish_layout(plan, draft, settings, threads, draft_trials, *start), true};
}

}  // namespace

DraftPair draft_with_alternative(const plan::Plan& plan,
                                 std::span<const solve::SolvedFlight> flights,
                                 const std::optional<job::Layout>& settings,
                                 const job::ResolvedSettings& resolved, ShiftCosts costs) {
  DraftPair pair{lay_out_rooms(plan, flights, settings, resolved, true, costs), std::nullopt};
  // The second drafting run is skipped when the draft reports that the variant makes no
  // difference.
  if (!pair.draft.variant_matters) return pair;
  CarpetDraft alternative = lay_out_rooms(plan, flights, settings, resolved, false, costs);
  bool equal = same_rooms(pair.draft.rooms, alternative.rooms);
  // The rooms' other lays are compared as well, because drafts with equal rooms can still differ
  // in the lays offered to the later trials.
  const std::size_t others =
      std::min(pair.draft.other_lay_rooms.size(), alternative.other_lay_rooms.size());
  for (std::size_t k = 0; equal && k < others; ++k) {
    equal = laid_room_eq(pair.draft.other_lay_rooms[k].room, alternative.other_lay_rooms[k].room);
  }
  if (!equal) pair.alternative = std::move(alternative);
  return pair;
}

// Sorting puts the layout with fewer seams first, and the other can then only win by its saving.
// With the draft at 5000 and 4 seams and the alternative at 5200 and 3, the alternative leads, and
// the draft takes over only if saving_pays(5200, 5000, seam_pay) holds.
bool first_stage_takes_alternative(const CarpetLayout& draft_first, const CarpetLayout& alt_first,
                                   const CarpetDraft& draft) {
  struct Key {
    std::size_t index;
    Length length;
    std::uint64_t seams;
  };
  Key keys[] = {{0, draft_first.length, seam_count(draft_first)},
                {1, alt_first.length, seam_count(alt_first)}};
  const auto before = [](const Key& a, const Key& b) {
    if (a.seams != b.seams) return a.seams < b.seams;
    if (a.length != b.length) return a.length < b.length;
    return a.index < b.index;
  };
  if (before(keys[1], keys[0])) std::swap(keys[0], keys[1]);
  Key pick = keys[0];
  const Key& next = keys[1];
  if (next.seams > pick.seams && next.length < pick.length &&
      saving_pays(pick.length, next.length, draft.rules.seam_pay)) {
    pick = next;
  }
  if (pick.index == 1) return true;
  // Reached only when the draft stays. same_outcome asks for equal length and seams among other
  // totals, so furniture acts purely as a tie-break.
  return same_outcome(draft_first, alt_first) &&
         furniture_score(alt_first, draft) > furniture_score(draft_first, draft);
}

bool lay_pinned_by_edits(const LaidRoom& room, const std::optional<job::Layout>& settings) {
  if (room.lay_reason == reason_flight || !settings) return false;
  const job::RoomLayout* entry = job::find_room_layout(settings->rooms, room.id);
  if (entry == nullptr) return false;
  return (entry->shift.has_value() || !entry->fills.empty()) && !entry->lay.has_value();
}

std::vector<std::string> pinned_lay_rooms(std::span<const LaidRoom> rooms,
                                          const std::optional<job::Layout>& settings) {
  std::vector<std::string> ids;
  for (const LaidRoom& room : rooms) {
    if (lay_pinned_by_edits(room, settings)) ids.push_back(room.id);
  }
  return ids;
}

std::vector<PinnedLay> collect_pinned_lays(std::span<const std::string> ids,
                                           std::span<const LaidRoom> rooms) {
  std::vector<PinnedLay> out;
  // The result follows the order of the ids. An id listed twice gives two equal entries.
  for (const std::string& id : ids) {
    if (const LaidRoom* room = first_room_with_id(rooms, id)) out.emplace_back(id, room->lay);
  }
  return out;
}

bool pinned_lays_kept(std::span<const std::string> ids, const CarpetLayout& layout,
                      const CarpetLayout& chosen) {
  // With no pinned ids the loop does nothing and the layout passes. A room present in just one of
  // the two layouts counts as a changed lay.
  for (const std::string& id : ids) {
    const LaidRoom* a = first_room_with_id(layout.rooms, id);
    const LaidRoom* b = first_room_with_id(chosen.rooms, id);
    if ((a == nullptr) != (b == nullptr)) return false;
    if (a != nullptr && a->lay != b->lay) return false;
  }
  return true;
}

std::uint64_t small_piece_count(const CarpetLayout& layout) {
  std::uint64_t n = 0;
  for (const LaidRoom& room : layout.rooms) {
    if (room.lay_reason == reason_flight) continue;
    for (const LaidPiece& piece : room.pieces) {
      // Both sides must be under the limit: 280 by 280 counts, 200 by 300 does not, and neither
      // does a side of exactly 288.
      if (piece.shape && piece.length < small_piece_side && piece.width < small_piece_side) ++n;
    }
  }
  return n;
}

bool second_pass_improves(std::span<const std::string> ids, const CarpetLayout& chosen,
                          const CarpetLayout& candidate) {
  // Seams are not capped here: a shorter candidate with more seams passes. finish_draft adds that
  // cap for patterned carpet.
  return improves_on(chosen, candidate) && pinned_lays_kept(ids, candidate, chosen) &&
         small_piece_count(candidate) <= small_piece_count(chosen);
}

std::vector<QualifyingTrial> qualifying_trials(std::span<const ArrangementTrial> trials,
                                               std::span<const std::string> ids,
                                               const CarpetLayout& chosen,
                                               std::uint64_t small_pieces) {
  std::vector<QualifyingTrial> out;
  for (std::size_t i = 0; i < trials.size(); ++i) {
    const CarpetLayout& layout = trials[i].layout;
    if (!pinned_lays_kept(ids, layout, chosen)) continue;
    if (small_piece_count(layout) > small_pieces) continue;
    // The index into the full trial list is stored because skipped trials make positions in this
    // list differ from it.
    out.push_back({layout.length, seam_count(layout), i});
  }
  return out;
}

CarpetLayout settle_second_length(const plan::Plan& plan, const CarpetDraft& draft,
                                  const std::optional<job::Layout>& settings,
                                  const CarpetLayout& layout, bool keep) {
  // The lays and shifts are read back from the finished layout, so the rooms rebuilt below stand
  // for what was chosen, not for the draft's starting lays. They serve only for measuring: the
  // returned layout keeps its own rooms.
  const LayChoice choice = lays_of_other_lay_rooms(draft.other_lay_rooms, layout.rooms);
  const std::vector<std::uint8_t> mask = rooms_matching_shifts(layout.rooms, draft.shifted);
  std::vector<LaidRoom> rooms = rooms_for_lay_choice_with_shifts(
      plan, draft.rooms, draft.other_lay_rooms, choice, draft.rules, settings, draft.shifted, mask);
  const Length plain =
      nest_on_roll_timed(rooms, draft.rules, false, false, 0, SplitScope{}, false).length;
  Length second = std::max(plain, layout.length);
  if (!keep) {
    // The nested measure can lower the second length but not raise it, and the layout's own length
    // is the floor. With a length of 5000 and a plain measure of 5300, a nested 5100 gives 5100, a
    // nested 4800 gives 5000 and a nested 5400 leaves 5300.
    second = std::max(layout.length,
                      std::min(second, nested_roll_length(rooms, draft.rules, false, false)));
  }
  CarpetLayout out = layout;
  out.second_length = second;
  out.only_stairs = draft.only_stairs;
  return out;
}

DraftResult finish_draft(const plan::Plan& plan, const CarpetDraft& draft,
                         const std::optional<CarpetDraft>& alternative,
                         const std::optional<job::Layout>& settings, std::uint64_t threads,
                         bool keep_first) {
  // First stage: both laid onto the roll, both given the first pass, one
  // picked under the seam rule.
  const RollTrials draft_trials = cut_draft_onto_roll(plan, draft, settings, threads, true);
  std::optional<RollTrials> alt_trials;
  // alt_trials has a value exactly when the alternative does, which the dereference further down
  // relies on.
  if (alternative) alt_trials = cut_draft_onto_roll(plan, *alternative, settings, threads, false);
  CarpetLayout first = prefer_seams_under_furniture(plan, draft, settings, threads, draft_trials);
  bool first_from_draft = true;
  if (alternative) {
    CarpetLayout alt_first =
        prefer_seams_under_furniture(plan, *alternative, settings, threads, *alt_trials);
    if (first_stage_takes_alternative(first, alt_first, draft)) {
      first = std::move(alt_first);
      first_from_draft = false;
    }
  }
  // The ids come from the draft's rooms even when the alternative was picked. The lays recorded
  // for them are read from the first-stage pick.
  const std::vector<std::string> ids = pinned_lay_rooms(draft.rooms, settings);

  DraftResult result;
  result.pinned_lays = collect_pinned_lays(ids, first.rooms);
  result.first_length = first.length;
  result.first_seams = seam_count(first);
  result.first_from_draft = first_from_draft;

  // Second stage.
  const bool patterned = draft.rules.length_repeat > 0;
  // Patterned carpet searches the trials of both drafts. Plain carpet searches only the draft's,
  // even when the first-stage pick came from the alternative.
  const std::optional<SecondPass> second =
      patterned ? patterned_second_pass(plan, draft, alternative, draft_trials, alt_trials,
                                        settings, threads, ids, first)
                : plain_second_pass(plan, draft, draft_trials, settings, threads, ids, first);
  bool take_second = false;
  if (second) {
    // Finishing may swap in another arrangement or move pattern starts, so the limits that the
    // start met are tested again on the finished layout.
    const bool more_seams = seam_count(second->layout) > result.first_seams;
    take_second = !(patterned && more_seams) && second_pass_improves(ids, first, second->layout);
  }
  // This is a copy, so `first` stays whole and can still be moved into the result below.
  CarpetLayout finished = take_second ? second->layout : first;
  result.from_draft = take_second ? second->from_draft : first_from_draft;
  // When the first-stage pick stays, the second length is not lowered by the nested measure.
  const bool keep = !take_second;

  const CarpetDraft& source = !result.from_draft && alternative ? *alternative : draft;
  result.layout = settle_second_length(plan, source, settings, finished, keep);
  if (keep_first) result.first_layout = std::move(first);
  // Cleared last, because settling the second length above nests the rooms once more.
  clear_layout_memo();
  clear_nest_memo();
  return result;
}

}  // namespace trials
}  // namespace plyfold::layout
