/*
 * Checks how a finished layout is chosen from a draft and its possible alternative.
 * draft_with_alternative makes the pair, and finish_draft picks between them, may run a second
 * pass that keeps pinned lays, and settles the second length. The decision rules in between are
 * tested alone on small hand-built layouts, where only lengths, seams, lays and pieces differ. The
 * remaining tests run whole jobs and check relations between the results instead of fixed lengths.
 */
#include "layout/trials/candidate.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cold_layout.hpp"
#include "layout/drafts/layout_fixtures.hpp"
#include "layout/nesting/length_memo.hpp"
#include "layout/nesting/nest.hpp"

namespace plyfold::layout {
namespace {

using namespace fixtures;

using Candidate = ColdLayoutTest;

// One room 5'0 square with the given number of identical seams, since most rules here look only at
// how many there are. Its single piece, 960 each way, is too large to count as small. An empty id
// keeps the "r" + number made by strip_room.
LaidRoom seamed(std::uint64_t number, std::size_t seams, std::string id = "") {
  LaidRoom room = strip_room(number, {strip_piece("1.1", rect(0, 0, 960, 960))});
  if (!id.empty()) room.id = std::move(id);
  room.seams.assign(seams, SeamLine{0, 480, 960, 480});
  return room;
}

TEST_F(Candidate, ADraftWhoseVariantDoesNotMatterHasNoAlternative) {
  const DraftInputs in = rooms_and_flight();
  const DraftPair pair = draft_with_alternative(in.plan, in.flights, std::nullopt, {});
  EXPECT_FALSE(pair.draft.variant_matters);
  EXPECT_FALSE(pair.alternative);
  // With no alternative the draft has to win the first stage, so both flags for the draft are
  // expected to be true.
  const DraftResult r = finish_draft(in.plan, pair.draft, pair.alternative, std::nullopt, 1, false);
  EXPECT_TRUE(r.first_from_draft);
  EXPECT_TRUE(r.from_draft);
  EXPECT_FALSE(r.first_layout);
  EXPECT_GE(r.layout.second_length, r.layout.length);
  EXPECT_EQ(r.layout.only_stairs, pair.draft.only_stairs);
}

TEST_F(Candidate, AnOwnPatternOnAPatternedCarpetDraftsTheAlternativeWhenItDiffers) {
  LayoutJob job = j5();
  // The roll needs a pattern repeat here, so that a room with its own pattern start can make the
  // variant matter.
  job.layout->products.front() = roll_product("Berber", "12'0", job::Match::half_drop, "24");
  job::RoomLayout own = job::new_room_layout("living");
  own.pattern = job::GridFrom::own;
  job.layout->rooms.push_back(own);
  const DraftPair pair = draft_with_alternative(job.plan, job.flights, job.layout, job.settings);
  EXPECT_TRUE(pair.draft.variant_matters);
  // The alternative may be left out even when the variant matters; if it is there, its rooms must
  // differ from the draft's.
  if (pair.alternative) {
    EXPECT_NE(pair.draft.rooms, pair.alternative->rooms);
  }
}

TEST_F(Candidate, FirstStagePickUnderTheSeamRule) {
  CarpetDraft draft;
  // No furniture, so only length, seams and seam pay can decide between the two layouts.
  draft.furniture_footprints = {{}};
  struct Case {
    const char* name;
    std::size_t draft_seams;
    Length draft_length;
    std::size_t alt_seams;
    Length alt_length;
    std::uint16_t seam_pay;
    bool want_alternative;
  };
  // An extra seam has to earn its pay in length. Going from 1000 to 900 with one seam more is
  // enough at 60 but not at 110. In reverse, saving one seam at 60 does not make up for 100 more
  // length, though it wins at equal length.
  const Case cases[] = {
      {"equal length and seams: the draft", 1, 1000, 1, 1000, 60, false},
      {"one seam more pays at 60", 1, 1000, 2, 900, 60, true},
      {"one seam more does not pay at 110", 1, 1000, 2, 900, 110, false},
      {"fewer seams first", 2, 900, 1, 1000, 60, false},
      {"the alternative with fewer seams", 2, 1000, 1, 1000, 60, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    draft.rules.seam_pay = c.seam_pay;
    EXPECT_EQ(
        first_stage_takes_alternative(layout_of({seamed(1, c.draft_seams)}, c.draft_length),
                                      layout_of({seamed(1, c.alt_seams)}, c.alt_length), draft),
        c.want_alternative);
  }
}

TEST_F(Candidate, AnEqualOutcomeGoesToTheAlternativeOnlyForMoreSeamUnderFurniture) {
  CarpetDraft draft;
  // The box covers y from 0 to 100, so the seam at y = 50 runs under it and the one at y = 500
  // lies in the open. Both layouts have one seam and length 1000, which leaves the furniture to
  // decide.
  draft.furniture_footprints = {{PlanBox{0, 0, 960, 100}}};
  LaidRoom under = seamed(1, 0);
  under.seams = {{0, 50, 960, 50}};
  LaidRoom open = seamed(1, 0);
  open.seams = {{0, 500, 960, 500}};
  EXPECT_TRUE(
      first_stage_takes_alternative(layout_of({open}, 1000), layout_of({under}, 1000), draft));
  // The draft's layout is the first argument and the alternative's the second. An exact tie stays
  // with the draft.
  EXPECT_FALSE(
      first_stage_takes_alternative(layout_of({under}, 1000), layout_of({under}, 1000), draft));
  EXPECT_FALSE(
      first_stage_takes_alternative(layout_of({under}, 1000), layout_of({open}, 1000), draft));
}

TEST_F(Candidate, SmallPiecesAreShapedAndUnder288BothWays) {
  struct Case {
    const char* name;
    Length w, h;
    std::uint64_t want;
  };
  // The limit is strict and holds for both sides: 287 by 287 counts, while 288 on either side is
  // enough to rule a piece out. 288 is 18 inches at 16 units to the inch.
  const Case cases[] = {
      {"both under 288", 287, 287, 1},
      {"288 along", 288, 100, 0},
      {"288 across", 100, 288, 0},
      {"large", 960, 960, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const LaidRoom room = strip_room(1, {strip_piece("1.1", rect(0, 0, c.w, c.h))});
    EXPECT_EQ(small_piece_count(layout_of({room}, 1000)), c.want);
  }
  // A flight's pieces and a piece without a shape never count.
  LaidRoom flight = flight_room(2, {flight_piece("2.1", 100, 100)});
  LaidRoom shapeless = strip_room(3, {flight_piece("3.1", 100, 100)});
  // flight_piece sets steps, so they are cleared here to leave the missing shape as the only
  // reason not to count the piece.
  shapeless.pieces[0].steps.reset();
  EXPECT_EQ(small_piece_count(layout_of({flight, shapeless}, 1000)), 0u);
}

TEST_F(Candidate, TheSecondPassMustImproveKeepPinnedLaysAndAddNoSmallPieces) {
  const std::vector<std::string> ids = {"r1"};
  const CarpetLayout chosen = layout_of({seamed(1, 1)}, 1000);
  CarpetLayout same = chosen;
  EXPECT_FALSE(second_pass_improves(ids, chosen, same)) << "same length and seams";
  // Either gain is enough by itself: less length with the same seams, or fewer seams at the same
  // length.
  EXPECT_TRUE(second_pass_improves(ids, chosen, layout_of({seamed(1, 1)}, 990)));
  EXPECT_TRUE(second_pass_improves(ids, chosen, layout_of({seamed(1, 0)}, 1000)));
  EXPECT_FALSE(second_pass_improves(ids, chosen, layout_of({seamed(1, 2)}, 1000)));
  CarpetLayout turned = layout_of({seamed(1, 1)}, 990);
  // At 990 this layout is shorter and would win, so the turned lay alone causes the refusal. The
  // same layout passes below once no room is pinned.
  turned.rooms[0].lay = lay_along_y;
  EXPECT_FALSE(second_pass_improves(ids, chosen, turned)) << "a pinned room turned";
  EXPECT_TRUE(second_pass_improves({}, chosen, turned));
  CarpetLayout small = layout_of({seamed(1, 1)}, 990);
  // A piece of 100 by 100 is under the 288 limit and the chosen layout has no such piece, so the
  // gain of 10 in length is refused.
  small.rooms[0].pieces.push_back(strip_piece("1.2", rect(0, 0, 100, 100)));
  EXPECT_FALSE(second_pass_improves(ids, chosen, small)) << "one more small piece";
}

// A shift or a fill pins a room's lay only while the user has not set the lay. So r1 and r2 are
// pinned, r3 is not because its entry names a lay, and r4 is not because it has no entry.
TEST_F(Candidate, PinnedLaysComeFromShiftsAndFillsWithoutALay) {
  job::Layout layout;
  job::RoomLayout shifted = job::new_room_layout("r1");
  shifted.shift = "6";
  job::RoomLayout filled = job::new_room_layout("r2");
  filled.fills.push_back({1, 2, {}});
  job::RoomLayout set = job::new_room_layout("r3");
  set.shift = "6";
  set.lay = job::Axis::y;
  layout.rooms = {shifted, filled, set};
  std::vector<LaidRoom> rooms = {seamed(1, 0), seamed(2, 0), seamed(3, 0), seamed(4, 0)};
  // Gives r2 a lay unlike the others, so the collected pairs show that each lay is read from its
  // own room.
  rooms[1].lay = lay_along_y;
  LaidRoom flight = flight_room(5, {});
  flight.id = "r1";  // a flight is never pinned, whatever its entry
  EXPECT_FALSE(lay_pinned_by_edits(flight, layout));
  EXPECT_FALSE(lay_pinned_by_edits(rooms[0], std::nullopt));
  const std::vector<std::string> ids = pinned_lay_rooms(rooms, layout);
  EXPECT_EQ(ids, (std::vector<std::string>{"r1", "r2"}));
  // The pairs come back in the order asked, not in room order, and an id that no room has is
  // skipped.
  const std::vector<std::string> asked = {"r2", "gone", "r1"};
  EXPECT_EQ(collect_pinned_lays(asked, rooms),
            (std::vector<PinnedLay>{{"r2", lay_along_y}, {"r1", lay_along_x}}));
  const CarpetLayout a = layout_of(rooms, 1000);
  CarpetLayout b = a;
  EXPECT_TRUE(pinned_lays_kept(asked, a, b));
  // Removes r1 from one layout only. A pinned room missing from one side counts as not kept, but
  // missing from both sides does no harm, as "gone" already shows above.
  b.rooms.erase(b.rooms.begin());
  EXPECT_FALSE(pinned_lays_kept(asked, a, b)) << "present in one only";
  EXPECT_TRUE(pinned_lays_kept(asked, b, b)) << "absent from both";
}

TEST_F(Candidate, QualifyingTrialsKeepPinnedLaysAndTheSmallPieceBound) {
  const CarpetLayout chosen = layout_of({seamed(1, 1)}, 1000);
  CarpetLayout turned = layout_of({seamed(1, 1)}, 900);
  turned.rooms[0].lay = lay_along_y;
  CarpetLayout small = layout_of({seamed(1, 2)}, 800);
  small.rooms[0].pieces.push_back(strip_piece("1.2", rect(0, 0, 100, 100)));
  // With a bound of 0, the second trial drops out for its turned lay and the third for its small
  // piece. The others stay in trial order as length, seams and trial index, and the extra seams of
  // the last one do not exclude it.
  const std::vector<ArrangementTrial> trials = {{layout_of({seamed(1, 1)}, 950), true, false},
                                                {turned, true, false},
                                                {small, true, false},
                                                {layout_of({seamed(1, 3)}, 700), true, false}};
  const std::vector<std::string> ids = {"r1"};
  EXPECT_EQ(qualifying_trials(trials, ids, chosen, 0),
            (std::vector<QualifyingTrial>{{950, 1, 0}, {700, 3, 3}}));
  // A bound of 1 lets in the trial with one small piece, while the turned one still stays out.
  EXPECT_EQ(qualifying_trials(trials, ids, chosen, 1).size(), 3u);
}

TEST_F(Candidate, ATypedShiftWithoutALayKeepsTheFirstStageLay) {
  LayoutJob job = j5();
  job::RoomLayout shifted = job::new_room_layout("bed1");
  shifted.shift = "6";
  job.layout->rooms.push_back(shifted);
  const DraftPair pair = draft_with_alternative(job.plan, job.flights, job.layout, job.settings);
  const DraftResult r = finish_draft(job.plan, pair.draft, pair.alternative, job.layout, 1, true);
  // The checks below dereference first_layout, so the test has to stop here if it is empty.
  ASSERT_TRUE(r.first_layout);
  ASSERT_EQ(r.pinned_lays.size(), 1u);
  EXPECT_EQ(r.pinned_lays[0].first, "bed1");
  // Finds the lay by room id, so the check does not depend on room order; lay_unset stands for a
  // room that is not in the layout.
  const auto lay_of = [](const CarpetLayout& l) {
    for (const LaidRoom& room : l.rooms) {
      if (room.id == "bed1") return room.lay;
    }
    return lay_unset;
  };
  // The pinned lay is the one the first stage picked, and the final layout must still use it.
  EXPECT_EQ(r.pinned_lays[0].second, lay_of(*r.first_layout));
  EXPECT_EQ(lay_of(r.layout), lay_of(*r.first_layout));
  // These two values describe the first-stage layout, even when a later pass replaces it as the
  // result.
  EXPECT_EQ(r.first_length, r.first_layout->length);
  EXPECT_EQ(r.first_seams, seam_count(*r.first_layout));
  EXPECT_GE(r.layout.second_length, r.layout.length);
}

TEST_F(Candidate, TheSecondLengthIsNeverUnderTheLength) {
  const LayoutJob job = seeded_job(5, 7);
  const DraftPair pair = draft_with_alternative(job.plan, job.flights, job.layout, job.settings);
  const DraftResult r = finish_draft(job.plan, pair.draft, pair.alternative, job.layout, 1, false);
  EXPECT_FALSE(r.first_layout);
  EXPECT_GE(r.layout.second_length, r.layout.length);
  // Settling again may change the second length but not the arrangement: rooms and cuts must stay
  // equal for both values of the flag.
  for (const bool keep : {false, true}) {
    const CarpetLayout settled =
        settle_second_length(job.plan, pair.draft, job.layout, r.layout, keep);
    EXPECT_GE(settled.second_length, settled.length);
    EXPECT_EQ(settled.rooms, r.layout.rooms);
    EXPECT_EQ(settled.cuts, r.layout.cuts);
  }
}

}  // namespace
}  // namespace plyfold::layout
