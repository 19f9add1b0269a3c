/*
 * Checks the last choices made on a carpet layout once the roll trials are done. One pass swaps
 * the pick for a trial with the same outcome and more seam under furniture; a second weighs a
 * wider set of trials and may also move a room's pattern start. Smaller functions are checked with
 * tables first. The pass tests hand over a draft, trials and a starting layout, then compare whole
 * layouts or count worker threads. Lengths are whole sixteenths of an inch, 192 to the foot.
 */
#include "layout/trials/finishing.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "layout/drafts/arrangement_trials.hpp"
#include "layout/drafts/carpet_draft.hpp"
#include "layout/drafts/layout_fixtures.hpp"
#include "layout/drafts/passes.hpp"
#include "layout/drafts/strips.hpp"
#include "layout/nesting/parallel.hpp"

namespace plyfold::layout {
namespace {

using namespace fixtures;

// The covered length is the union of the runs inside the boxes: the seam from -50 to 80 at y = 50
// enters a at 0 and gives 80, whichever end comes first. On y = 50 the three boxes cover 0 to 100,
// 100 to 200 and 50 to 150, which join to 200 where plain adding would give 300. A seam along a
// border counts nothing, and neither does a slanted one.
TEST(SeamLengthUnderItems, Table) {
  const PlanBox a{0, 0, 100, 100};
  const PlanBox b{100, 0, 200, 100};  // touches a on x = 100
  const PlanBox c{50, 20, 150, 80};   // overlaps both
  struct Case {
    const char* name;
    SeamLine seam;
    std::vector<PlanBox> items;
    Length want;
  };
  const Case cases[] = {
      {"across one box", {-50, 50, 80, 50}, {a}, 80},
      {"drawn right to left", {80, 50, -50, 50}, {a}, 80},
      {"on the box's lower border", {0, 0, 100, 0}, {a}, 0},
      {"on the box's upper border", {0, 100, 100, 100}, {a}, 0},
      {"two boxes side by side: one joined run", {0, 50, 200, 50}, {a, b}, 200},
      {"overlapping boxes counted once", {0, 50, 200, 50}, {a, b, c}, 200},
      {"vertical, inside", {50, -10, 50, 60}, {a}, 60},
      {"vertical, on the border", {100, 0, 100, 100}, {a}, 0},
      {"slanted", {0, 0, 100, 100}, {a}, 0},
      {"no items", {0, 50, 100, 50}, {}, 0},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    EXPECT_EQ(seam_length_under_items(t.seam, t.items), t.want);
  }
}

// Replaces the seams of a 5'0 square room laid in one piece. The piece is not cut to match, so
// rooms given the same number of seams differ only in where those run.
LaidRoom seamed_room(std::vector<SeamLine> seams) {
  LaidRoom room = strip_room(1, {strip_piece("1.1", rect(0, 0, 960, 960))});
  room.seams = std::move(seams);
  return room;
}

TEST(SameOutcome, EachFigureInTurn) {
  const CarpetLayout base = layout_of({seamed_room({{0, 480, 960, 480}})}, 2000);
  LaidRoom flight = laid_flight(2, 6, 288, 576);
  CarpetLayout with_flight = base;
  with_flight.rooms.push_back(flight);
  struct Case {
    const char* name;
    CarpetLayout a, b;
    bool want;
  };
  CarpetLayout moved_seam = base;
  // Both ends move together, so the seam stays level and 960 long.
  moved_seam.rooms[0].seams[0].y1 = moved_seam.rooms[0].seams[0].y2 = 300;
  CarpetLayout longer = base;
  longer.length = 2001;
  CarpetLayout more_seams = base;
  // An empty butt seam is enough, because the number of seams is what must tell the two apart.
  more_seams.rooms[0].butt_seams.push_back({});
  CarpetLayout more_area = base;
  more_area.rooms[0].pieces.push_back(strip_piece("1.2", rect(0, 0, 16, 16)));
  CarpetLayout split = with_flight;
  // The flight was pushed after the seamed room, so it is rooms[1], the one whose stairs may be
  // dereferenced.
  split.rooms[1].stairs->splits.push_back(3);
  CarpetLayout more_cuts = base;
  more_cuts.cuts.emplace_back();
  const Case cases[] = {
      {"only the seam moved", base, moved_seam, true}, {"length", base, longer, false},
      {"seam count", base, more_seams, false},         {"laid area", base, more_area, false},
      {"flight splits", with_flight, split, false},    {"number of cuts", base, more_cuts, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(same_outcome(c.a, c.b), c.want);
  }
}

TEST(RefitNarrowStrip, PiecesAllowedAndCutLength) {
  struct Case {
    const char* name;
    Length repeat, start, length, origin;
    Length want_cut;
    std::uint64_t want_most;
  };
  const Case cases[] = {
      // Plain carpet: the length rounded up to the 3-inch cut step.
      {"plain, 24'0", 0, 0, 4608, 0, 4608, 3},
      {"plain, a sixteenth past 24'0", 0, 0, 4609, 0, 4656, 5},
      // A 2'0 repeat: phase (start - origin) mod 384, never negative.
      {"repeat, phase 100", 384, 100, 4508, 0, 4608, 3},
      {"repeat, phase 101", 384, 101, 4508, 0, 4992, 5},
      {"repeat, origin past the start", 384, 0, 300, 84, 768, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The limit starts at one piece, so want_most is met only if the refit writes it anew. With a
    // repeat the cut covers phase plus length in whole repeats: 100 + 4508 = 4608 is twelve, 101 +
    // 4508 = 4609 needs thirteen, 4992. With the origin at 84 the phase is -84 mod 384 = 300, and
    // 300 + 300 = 600 takes two, 768. The limit follows the cut and not the strip: a length of
    // 4508 gives 3 in one case and 5 in the other.
    NarrowStrip strip;
    strip.strip = 1;
    strip.start = c.start;
    strip.length = c.length;
    strip.max_pieces = 1;
    refit_narrow_strip(strip, {}, c.origin, plain_rules(c.repeat));
    EXPECT_EQ(strip.cut_length, c.want_cut);
    EXPECT_EQ(strip.max_pieces, c.want_most);
  }
}

// The trial differs from the pick only in its seam, at y = 50 instead of 200. With no footprint
// neither has any seam under furniture, so there is no gain and both passes return the pick.
TEST(FurnitureChoice, NoFurnitureKeepsTheBase) {
  CarpetDraft draft;
  draft.furniture_footprints = {{}};
  RollTrials trials;
  trials.stepwise_pick = layout_of({seamed_room({{0, 200, 960, 200}})}, 2000);
  trials.trials = {{layout_of({seamed_room({{0, 50, 960, 50}})}, 2000), true, false}};
  trials.stepwise_count = 1;
  EXPECT_EQ(prefer_seams_under_furniture(plan::Plan{}, draft, std::nullopt, 1, trials),
            trials.stepwise_pick);
  EXPECT_EQ(finish_layout(plan::Plan{}, draft, std::nullopt, 1, trials, trials.stepwise_pick),
            trials.stepwise_pick);
}

// The footprint spans y from 0 to 100 over the whole seam length. Seams at 200 and 300 miss it,
// while those at 40, 50 and 60 lie under it for all 960. The shorter layout is out because its
// length is 1900 and not 2000; first and second tie, so the earlier trial wins.
TEST(FurnitureChoice, TheFirstOfTheSameOutcomeWithMoreSeamUnderFurniture) {
  CarpetDraft draft;
  draft.furniture_footprints = {{PlanBox{0, 0, 960, 100}}};
  const CarpetLayout base = layout_of({seamed_room({{0, 200, 960, 200}})}, 2000);
  const CarpetLayout equal_to_base = layout_of({seamed_room({{0, 300, 960, 300}})}, 2000);
  CarpetLayout first = layout_of({seamed_room({{0, 50, 960, 50}})}, 2000);
  // The comparison of outcomes must not look at second_length, or first would be passed over for
  // second.
  first.second_length = 1990;  // tells the two apart
  const CarpetLayout second = layout_of({seamed_room({{0, 60, 960, 60}})}, 2000);
  const CarpetLayout shorter = layout_of({seamed_room({{0, 40, 960, 40}})}, 1900);
  RollTrials trials;
  trials.stepwise_pick = base;
  trials.trials = {{equal_to_base, true, false},
                   {shorter, true, false},
                   {first, true, false},
                   {second, true, false}};
  trials.stepwise_count = 4;
  EXPECT_EQ(prefer_seams_under_furniture(plan::Plan{}, draft, std::nullopt, 1, trials), first);
  // Only the trials of the stepwise pick are weighed by the first pass.
  trials.stepwise_count = 2;
  // The two trials left are equal_to_base, with no seam under the footprint, and shorter, with
  // another length, so neither can replace the base.
  EXPECT_EQ(prefer_seams_under_furniture(plan::Plan{}, draft, std::nullopt, 1, trials), base);
  // The second pass weighs every trial.
  EXPECT_EQ(finish_layout(plan::Plan{}, draft, std::nullopt, 1, trials, base), first);
}

TEST(PatternOriginPass, KeptOnlyWithoutCostAndNeverWithoutCandidates) {
  const LayoutRules rules = plain_rules(384);
  LaidRoom room = strip_room(1, {strip_piece("1.1", rect(0, 0, 1600, 960), lay_along_x, rules)});
  room.strips = {rect(0, 0, 1600, 960)};
  room.pattern_origin = 100;
  CarpetDraft draft;
  draft.rules = rules;
  draft.furniture_footprints = {{}};
  draft.origin_sought = {1};
  const RollTrials trials;

  // A piece narrower than the narrowest piece gives no candidate.
  LaidRoom narrow = room;
  narrow.pieces[0].width = rules.settings.min_piece - 1;
  const CarpetLayout narrow_given = nest_without_passes({narrow}, rules, true, false);
  EXPECT_EQ(finish_layout(plan::Plan{}, draft, std::nullopt, 1, trials, narrow_given),
            narrow_given);

  // Otherwise the start moves only where the roll gets no longer and the
  // seams stay.
  const CarpetLayout given = nest_without_passes({room}, rules, true, false);
  const CarpetLayout out = finish_layout(plan::Plan{}, draft, std::nullopt, 1, trials, given);
  // These are bounds and not exact figures, since the layout may come back with a moved start or
  // as it was given.
  EXPECT_LE(out.length, given.length);
  EXPECT_EQ(seam_count(out), seam_count(given));
  EXPECT_EQ(out.second_length, out.length);

  // Nothing sought: the layout as given.
  draft.origin_sought = {0};
  EXPECT_EQ(finish_layout(plan::Plan{}, draft, std::nullopt, 1, trials, given), given);
}

TEST(PatternOriginPass, AStartThatSavesCarpetIsKeptUnlessTheRollGrowsOrTheSeamsChange) {
  // One full-width strip 1500 long whose pattern starts 100 in: it starts
  // 284 into a 384 repeat and takes five repeats. Started at 0 it takes
  // four.
  const LayoutRules rules = plain_rules(384);
  LaidRoom room = strip_room(1, {});
  room.strips = {rect(0, 0, 1500, 2256)};
  room.strip_offsets = {0};
  room.pattern_origin = 100;
  // The cut lengths depend on pattern_origin, so it has to be set before this call. From 100 the
  // cut must cover 284 + 1500 = 1784, more than four repeats (1536), so it takes 1920.
  cut_strips_into_pieces(room, rules);
  ASSERT_EQ(room.pieces.size(), 1U);
  ASSERT_EQ(room.pieces[0].cut_length, 5 * 384);
  CarpetDraft draft;
  draft.rules = rules;
  draft.furniture_footprints = {{}};
  draft.origin_sought = {1};
  const RollTrials trials;
  const CarpetLayout given = nest_without_passes({room}, rules, true, false);
  const CarpetLayout moved = finish_layout(plan::Plan{}, draft, std::nullopt, 1, trials, given);
  ASSERT_EQ(moved.rooms.size(), 1U);
  EXPECT_EQ(moved.rooms[0].pattern_origin, 0);
  EXPECT_EQ(moved.rooms[0].pieces[0].cut_length, 4 * 384);
  EXPECT_LT(moved.length, given.length);
  EXPECT_EQ(moved.second_length, moved.length);

  struct Case {
    const char* name;
    Length given_length;
    std::size_t extra_butt_seams;
    bool kept;
  };
  const Case cases[] = {
      {"the roll as long as before", moved.length, 0, true},
      {"the roll a sixteenth longer than before", moved.length - 1, 0, false},
      {"the seam count changed", given.length, 1, false},
  };
  // The same room goes in each time, and only the stated lengths or the butt seams change. A
  // result as long as before is accepted, one a sixteenth longer is refused. In the last case the
  // roll would still get shorter, but the seam count differs, and that alone brings the given
  // layout back.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CarpetLayout before = given;
    before.length = c.given_length;
    before.second_length = c.given_length;
    before.rooms[0].butt_seams.resize(c.extra_butt_seams);
    const CarpetLayout out = finish_layout(plan::Plan{}, draft, std::nullopt, 1, trials, before);
    EXPECT_EQ(out, c.kept ? moved : before);
  }
}

TEST(FurnitureChoice, FlipsOnlyFromFiveFreeRoomsAndOnlyForFurnishedOnes) {
  for (const std::size_t free : {std::size_t{4}, std::size_t{5}}) {
    SCOPED_TRACE(free);
    const DraftInputs in = free_rooms(free);
    CarpetDraft draft = lay_out_rooms(in.plan, in.flights, std::nullopt, {}, false);
    ASSERT_EQ(draft.other_lay_rooms.size(), free);
    draft.furniture_footprints[1] = {PlanBox{0, 0, 96, 96}};
    draft.furniture_footprints[3] = {PlanBox{0, 0, 96, 96}};
    // No trials are added to the list, so the threads counted below come from the flips.
    RollTrials trials;
    trials.stepwise_pick = nest_without_passes(draft.rooms, draft.rules, true, false);
    // Each flip is one placement of four options (seam pays 0 and 60):
    // three worker threads each at four threads.
    const std::uint64_t before = threads_started(FanOut::trial_options);
    (void)prefer_seams_under_furniture(in.plan, draft, std::nullopt, 4, trials);
    // Two rooms are furnished, so at five free rooms two flips of three threads make 6, and at
    // four there are none. The difference is taken because the count carries over from one round
    // to the next.
    EXPECT_EQ(threads_started(FanOut::trial_options) - before, free >= 5 ? 6U : 0U);
  }
}

TEST(FinishingPasses, EqualAtEveryThreadCount) {
  const DraftInputs in = free_rooms(5, true);
  CarpetDraft draft = lay_out_rooms(in.plan, in.flights, std::nullopt, {}, false);
  draft.furniture_footprints[0] = {PlanBox{0, 0, 8 * foot, 3 * foot}};
  draft.furniture_footprints[2] = {PlanBox{24 * foot, 0, 28 * foot, 5 * foot}};
  const RollTrials trials = cut_draft_onto_roll(in.plan, draft, std::nullopt, 1, true);
  const CarpetLayout first = prefer_seams_under_furniture(in.plan, draft, std::nullopt, 1, trials);
  const CarpetLayout finished = finish_layout(in.plan, draft, std::nullopt, 1, trials, first);
  // The results at one thread are the reference. The second pass starts from the same layout at
  // each count, so a mismatch there cannot be blamed on the first pass.
  for (const std::uint64_t threads : {0U, 4U}) {
    SCOPED_TRACE(threads);
    EXPECT_EQ(prefer_seams_under_furniture(in.plan, draft, std::nullopt, threads, trials), first);
    EXPECT_EQ(finish_layout(in.plan, draft, std::nullopt, threads, trials, first), finished);
  }
}

}  // namespace
}  // namespace plyfold::layout
