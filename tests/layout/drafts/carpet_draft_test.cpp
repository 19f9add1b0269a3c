/*
 * Checks the carpet draft, the step that turns a plan and its listed flights into laid rooms with
 * strips, pieces, notes and alternative lays. The first tests call the helpers directly: the rules
 * read from layout and settings, the width note, the stair splits and the test for a shared
 * carpet. The rest run lay_out_rooms on small plans and look at the parallel lists in the draft,
 * which have one entry per laid room. Layout and nesting results are memoized in process-wide
 * state, so those tests use a fixture that resets it, and they read the running call counters as
 * differences.
 */
#include "layout/drafts/carpet_draft.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "job/derived/room_product.hpp"
#include "layout/drafts/segment_memo.hpp"
#include "layout/nesting/counters.hpp"
#include "layout/nesting/length_memo.hpp"
#include "layout/nesting/nest.hpp"
#include "layout_fixtures.hpp"

namespace plyfold::layout {
namespace {

using namespace fixtures;

// Bypass flags and memos outlive a single test, so they are reset on both sides: before, so that
// earlier tests can't supply cached results, and after, so that a bypass switched on here doesn't
// leak into later ones. The call counters are left running.
class CarpetDraftTest : public ::testing::Test {
 protected:
  void SetUp() override { reset(); }
  void TearDown() override { reset(); }
  static void reset() {
    set_layout_memo_bypass(false);
    set_nest_memo_bypass(false);
    set_segment_memo_bypass(false);
    clear_layout_memo();
    clear_nest_memo();
  }
};

// Covers where each rule comes from. The roll falls back to the settings when the layout's text
// doesn't read or is out of range, a layout roll beats the settings, and the first roll product
// beats both: the last row asks for 15'0 but gets the product's 12'0, which is 2304.
TEST(LayoutRules, Table) {
  job::ResolvedSettings settings;
  settings.roll = 2304;
  // Above what the rules let through: they come out with 500, while their copy of the settings
  // still holds 900.
  settings.seam_pay_tenths = 900;
  // Builds a layout from just the three parts that matter here. A gap of nullopt means the user
  // hasn't chosen, which is not the same as false.
  const auto with = [](std::optional<std::string> roll, std::vector<job::Product> products,
                       std::optional<bool> gap) {
    job::Layout layout;
    layout.roll = std::move(roll);
    layout.products = std::move(products);
    layout.gap = gap;
    return std::optional<job::Layout>(layout);
  };
  struct Case {
    const char* name;
    std::optional<job::Layout> layout;
    bool only_stairs;
    Length roll;
    Length repeat;
    bool half_drop;
    // With no choice made, the gap is in force unless the job is only stairs. An explicit true or
    // false wins in either case, and gap_unset records whether there was a choice.
    bool gap_in_force;
    bool gap_unset;
  };
  const Case cases[] = {
      {"no layout", std::nullopt, false, 2304, 0, false, true, true},
      {"no layout, only stairs", std::nullopt, true, 2304, 0, false, false, true},
      {"a roll text that does not read", with("wide", {}, std::nullopt), false, 2304, 0, false,
       true, true},
      {"a roll text out of range", with("40'0", {}, std::nullopt), false, 2304, 0, false, true,
       true},
      {"the layout's roll", with("15'0", {}, false), false, 2880, 0, false, false, false},
      {"a carton ahead of the first roll product", std::optional<job::Layout>(two_roll_layout()),
       false, 2592, 384, true, true, true},
      {"only stairs, the layout sets the gap", with(std::nullopt, {}, true), true, 2304, 0, false,
       true, false},
      {"a plain first roll product", with("15'0", {roll_product("Plush", "12'0")}, std::nullopt),
       false, 2304, 0, false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const LayoutRules rules = layout_rules(c.layout, c.only_stairs, settings);
    EXPECT_EQ(rules.roll, c.roll);
    EXPECT_EQ(rules.length_repeat, c.repeat);
    EXPECT_EQ(rules.half_drop, c.half_drop);
    EXPECT_EQ(rules.gap_in_force, c.gap_in_force);
    EXPECT_EQ(rules.gap_unset, c.gap_unset);
    EXPECT_EQ(rules.seam_pay, 500);
    EXPECT_EQ(rules.settings, settings);
  }
}

// The limit is the roll less its trim: 2304 - 48 = 2256, or 11'9. The note quotes that usable
// width, not the full roll.
TEST(TooWideNote, Table) {
  const LayoutRules rules = plain_rules();  // 12'0 roll, 3 inches of trim
  const auto note = too_wide_note("Front stairs", 13 * foot, PlanPoint{5, 6}, rules);
  ASSERT_TRUE(note);
  EXPECT_EQ(note->text, "Front stairs is 13'0 wide: more than the roll's 11'9");
  EXPECT_EQ(note->kind, note_too_wide);
  EXPECT_EQ(note->spot, (PlanPoint{5, 6}));
  // 2264 is half an inch over the limit, and the text rounds 11'9 1/2 up to 11'10. Without the
  // rounding up, the note could claim that 11'9 is more than 11'9.
  EXPECT_EQ(too_wide_note("s", 2264, std::nullopt, rules)->text,
            "s is 11'10 wide: more than the roll's 11'9");
  // A width of exactly 2256 still fits, so there is no note; the comparison is strict.
  EXPECT_EQ(too_wide_note("s", 2256, std::nullopt, rules), std::nullopt);
}

TEST(FlightSplit, UsersSplitsKeptOnlyWhenValid) {
  const solve::SolvedFlight flight = [] {
    solve::SolvedFlight f = solved_flight("s1", 12, 288, 576);
    // With an added riser, this height has to come out as the top length, 112, while the ordinary
    // steps keep 288.
    f.top_riser_used = 112;
    f.add_riser = true;
    return f;
  }();
  // The entry's id must match the id passed to flight_split, or the splits wouldn't be found for
  // this flight.
  const auto layout_with = [](std::vector<std::uint32_t> split) {
    job::Layout layout;
    job::RoomLayout entry = job::new_room_layout("s1");
    entry.split = std::move(split);
    layout.rooms.push_back(entry);
    return std::optional<job::Layout>(layout);
  };
  struct Case {
    const char* name;
    std::optional<job::Layout> layout;
    std::vector<std::uint32_t> splits;
    bool kept;
  };
  // For 12 steps a split has to lie from 1 to 11, and the list has to rise. One bad value rejects
  // the user's whole list instead of being repaired, and split_kept tells the caller so.
  const Case cases[] = {
      {"no layout", std::nullopt, {}, false},
      {"falling splits", layout_with({8, 4}), {}, false},
      {"a split at 0", layout_with({0}), {}, false},
      {"a split at the last step", layout_with({12}), {}, false},
      {"two rising splits", layout_with({4, 8}), {4, 8}, true},
  };
  // Handed through unchanged in every row, so whether the splits are valid has no effect on the
  // drawn step lines.
  const std::vector<SeamLine> lines = {{0, 0, 576, 0}, {0, 288, 576, 288}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const StairLayout stairs = flight_split(flight, "s1", c.layout, lines);
    EXPECT_EQ(stairs.splits, c.splits);
    EXPECT_EQ(stairs.split_kept, c.kept);
    EXPECT_EQ(stairs.step_lines, lines);
    EXPECT_EQ(stairs.step_length, 288);
    EXPECT_EQ(stairs.top_length, 112);
    EXPECT_EQ(stairs.most_parts, 3U);
    EXPECT_EQ(stairs.step_count, 12U);
    EXPECT_EQ(stairs.flight_flag, 1);
  }
}

// Asks whether a room is the only one of its set taking its carpet. Rooms joined by a shared start
// count as one set, so "a" is unshared only once "b" has been given a different product.
TEST(RoomCarpetUnshared, Table) {
  plan::Plan plan;
  plan.groups = shared_start_groups(rect_room("a", 0, 0, 960, 960), rect_room("b", 0, 0, 960, 960));
  plan.groups.push_back(group_with(rect_room("c", 0, 0, 960, 960)));
  // The flight is there to show that stairs don't count as a companion: "c" still comes out
  // unshared. An id not in the plan gives false, not true.
  plan.groups.push_back(group_with(flight_plan_room("s", 4, 288, 576)));
  job::Layout own_products = two_roll_layout();
  job::RoomLayout b_entry = job::new_room_layout("b");
  b_entry.product = "Plush";
  own_products.rooms.push_back(b_entry);
  struct Case {
    const char* name;
    std::optional<job::Layout> layout;
    const char* id;
    bool want;
  };
  const Case cases[] = {
      {"a shared start: its namesake takes the same carpet", std::nullopt, "a", false},
      {"a shared start: its namesake takes another carpet", own_products, "a", true},
      {"another kind of group, alone with a flight", std::nullopt, "c", true},
      {"no room with the id", std::nullopt, "zz", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(room_carpet_unshared(plan, c.layout, c.id), c.want);
  }
}

// The plan mixes the kinds on purpose: its groups run r1, f1, d1, r2, while the draft puts
// ordinary rooms first, then the flights in list order, then drawn stairs. Code that pairs draft
// rooms with plan groups must go through room_ref, since the positions differ.
TEST_F(CarpetDraftTest, RoomsThenListFlightsThenDrawnStairs) {
  plan::Plan plan;
  plan.groups.push_back(group_with(rect_room("r1", 0, 0, 1920, 1920)));
  plan.groups.push_back(group_with(flight_plan_room("f1", 12, 288, 576)));
  plan.groups.push_back(group_with(drawn_stairs("d1", 5, 288, 576)));
  plan.groups.push_back(group_with(drawn_room("r2", 3000, 0, 4000, 1000)));
  // The list says 2496 wide where the plan room is drawn 576 wide. The list wins: both the piece
  // width and the note below use 2496. The second flight, f9, has no room in the plan at all.
  const std::vector<solve::SolvedFlight> flights = {solved_flight("f1", 12, 288, 2496),
                                                    solved_flight("f9", 4, 288, 576)};
  const CarpetDraft draft = lay_out_rooms(plan, flights, std::nullopt, {}, true);
  std::vector<std::string> ids;
  for (const LaidRoom& room : draft.rooms) ids.push_back(room.id);
  EXPECT_EQ(ids, (std::vector<std::string>{"r1", "r2", "f1", "f9", "d1"}));
  // Numbers start at 1 and follow the draft order, so they run on across rooms, flights and stairs
  // without a gap.
  for (std::size_t i = 0; i < draft.rooms.size(); ++i) EXPECT_EQ(draft.rooms[i].number, i + 1);
  // These lists are read by the same index as rooms, so each needs an entry even for stairs, where
  // it may be empty.
  EXPECT_EQ(draft.furniture_footprints.size(), 5U);
  EXPECT_EQ(draft.shifted.size(), 5U);
  EXPECT_EQ(draft.shift_lays.size(), 5U);
  EXPECT_EQ(draft.origin_sought, (std::vector<std::uint8_t>{0, 0, 0, 0, 0}));
  EXPECT_FALSE(draft.only_stairs);
  EXPECT_FALSE(draft.variant_matters);

  // The listed flight with a plan room: its direction, spot, floor and
  // ref; 13'0 wide on a 12'0 roll, so noted but laid.
  const LaidRoom& f1 = draft.rooms[2];
  // The first number is the group's place in the plan and the second the room within it, so f1,
  // third in the draft, still points at group 1.
  EXPECT_EQ(f1.room_ref, (plan::RoomRef{1, 0}));
  EXPECT_EQ(f1.lay, lay_along_y);
  EXPECT_EQ(f1.lay_reason, reason_flight);
  ASSERT_EQ(f1.notes.size(), 1U);
  EXPECT_EQ(f1.notes[0].text, "f1 is 13'0 wide: more than the roll's 11'9");
  ASSERT_EQ(f1.pieces.size(), 1U);
  EXPECT_TRUE(f1.pieces[0].shape.has_value());
  EXPECT_EQ(f1.pieces[0].width, 2496);
  // Twelve steps are bounded by thirteen lines, as both ends are counted.
  EXPECT_EQ(f1.stairs->step_lines.size(), 13U);
  // Without a plan room: no ref, spot, shape or step lines, lay 1.
  const LaidRoom& f9 = draft.rooms[3];
  EXPECT_EQ(f9.room_ref, std::nullopt);
  EXPECT_EQ(f9.lay, lay_along_y);
  EXPECT_TRUE(f9.stairs->step_lines.empty());
  EXPECT_FALSE(f9.pieces[0].shape.has_value());
  // Drawn stairs take the room's name.
  EXPECT_EQ(draft.rooms[4].name, "Back stairs");
  EXPECT_EQ(draft.rooms[4].room_ref, (plan::RoomRef{2, 0}));
}

// The job counts as only stairs when there is a flight and no ordinary room, even if the flight
// appears just in the list and the plan is empty. With neither rooms nor flights the answer is
// false, so an empty job keeps the ordinary gap rule.
TEST_F(CarpetDraftTest, OnlyStairs) {
  plan::Plan plan;
  plan.groups.push_back(group_with(flight_plan_room("f1", 6, 288, 576)));
  const std::vector<solve::SolvedFlight> flights = {solved_flight("f1", 6, 288, 576)};
  const CarpetDraft draft = lay_out_rooms(plan, flights, std::nullopt, {}, true);
  EXPECT_TRUE(draft.only_stairs);
  EXPECT_FALSE(draft.rules.gap_in_force);
  job::Layout gap_on;
  gap_on.gap = true;
  // The user's own choice overrides the stairs default, as in the rules table.
  EXPECT_TRUE(lay_out_rooms(plan, flights, gap_on, {}, true).rules.gap_in_force);
  EXPECT_TRUE(lay_out_rooms(plan::Plan{}, flights, std::nullopt, {}, true).only_stairs);
  EXPECT_FALSE(lay_out_rooms(plan::Plan{}, {}, std::nullopt, {}, true).only_stairs);
}

// Follows a rejected split through the full draft. The flight must still be laid, as one uncut
// piece, so that bad input doesn't lose any carpet.
TEST_F(CarpetDraftTest, AnInvalidUserSplitCutsTheFlightWhole) {
  plan::Plan plan;
  plan::PlanRoom room = flight_plan_room("f1", 12, 288, 576);
  // An unusual point, so that finding it as the piece's spot proves it was taken from the plan
  // room and not computed from the shape.
  room.label_point = {7, 9};
  plan.groups.push_back(group_with(room));
  const std::vector<solve::SolvedFlight> flights = {solved_flight("f1", 12, 288, 576)};
  for (const std::vector<std::uint32_t>& split :
       {std::vector<std::uint32_t>{8, 4}, std::vector<std::uint32_t>{0},
        std::vector<std::uint32_t>{12}}) {
    job::Layout layout;
    job::RoomLayout entry = job::new_room_layout("f1");
    entry.split = split;
    layout.rooms.push_back(entry);
    const CarpetDraft draft = lay_out_rooms(plan, flights, layout, {}, true);
    ASSERT_EQ(draft.rooms.size(), 1U);
    const LaidRoom& flight = draft.rooms[0];
    EXPECT_FALSE(flight.stairs->split_kept);
    EXPECT_TRUE(flight.stairs->splits.empty());
    ASSERT_EQ(flight.pieces.size(), 1U);
    // One piece covers the whole run: 12 steps of 288 make 3456 long, at the full width of 576.
    EXPECT_EQ(flight.pieces[0].shape, rect(0, 0, 576, 12 * 288));
    EXPECT_EQ(flight.pieces[0].spot, (PlanPoint{7, 9}));
  }
}

// Runs one room four ways: with a free lay, with the user naming the same lay, without seeking
// shifts, and with the memos bypassed. The free draft is the reference for the others.
TEST_F(CarpetDraftTest, OtherLaysAndShiftedVariants) {
  plan::Plan plan;
  // 14'0 by 20'0: the program picks the lay, and a shift moves the seam.
  plan.groups.push_back(group_with(rect_room("r1", 0, 0, 2688, 3840)));
  job::Layout set_lay;
  job::RoomLayout entry = job::new_room_layout("r1");
  const CarpetDraft free = lay_out_rooms(plan, {}, std::nullopt, {}, true);
  ASSERT_EQ(free.rooms.size(), 1U);
  ASSERT_EQ(free.rooms[0].lay_reason, reason_pick);
  ASSERT_EQ(free.other_lay_rooms.size(), 1U);
  EXPECT_EQ(free.other_lay_rooms[0].index, 0U);
  EXPECT_NE(free.other_lay_rooms[0].room.lay, free.rooms[0].lay);
  EXPECT_EQ(free.other_lay_rooms[0].room_ref, (plan::RoomRef{0, 0}));
  for (const LaidRoom& s : free.shifted[0]) {
    EXPECT_NE(s.strips, free.rooms[0].strips);
  }

  // The user's lay equal to the program's pick: still reason 2, no other lay.
  entry.lay = free.rooms[0].lay == lay_along_x ? job::Axis::x : job::Axis::y;
  // Names the lay the program chose on its own, so the strips stay the same and only the source of
  // the choice changes. What disappears is the alternative: once the user has settled the lay,
  // there is nothing else to offer.
  set_lay.rooms.push_back(entry);
  const CarpetDraft user = lay_out_rooms(plan, {}, set_lay, {}, true);
  EXPECT_EQ(user.rooms[0].lay_reason, reason_pick);
  EXPECT_TRUE(user.other_lay_rooms.empty());

  // seek_best_origin off: no shifted lists, the rest alike.
  const CarpetDraft plain = lay_out_rooms(plan, {}, std::nullopt, {}, false);
  // The outer lists still have their entry for the room; only the inner ones are empty. Indexing
  // by room therefore works with the search off too.
  EXPECT_TRUE(plain.shifted[0].empty());
  EXPECT_TRUE(plain.shift_lays[0].empty());
  EXPECT_EQ(plain.origin_sought, std::vector<std::uint8_t>{0});
  EXPECT_EQ(plain.rooms, free.rooms);
  EXPECT_EQ(plain.other_lay_rooms.size(), 1U);

  // The memos change nothing.
  set_layout_memo_bypass(true);
  set_nest_memo_bypass(true);
  set_segment_memo_bypass(true);
  // Compares the complete draft with one computed afresh, so a memo whose key leaves out an input
  // that matters would show up here.
  EXPECT_EQ(lay_out_rooms(plan, {}, std::nullopt, {}, true), free);
}

// Shifting moves the narrow strip to the other side. If that gives the same strips or pieces of
// the same sizes, the cost can't change, and the variant has to go before any nesting is run.
TEST_F(CarpetDraftTest, ShiftsThatChangeNothingAreDroppedWithoutANesting) {
  struct Case {
    const char* name;
    Length width;
    Length length;
  };
  // With 2256 usable, the first room divides evenly both ways: 2256 is one width and 4512 is two.
  // The second leaves 4000 - 2256 = 1744 or 3000 - 2256 = 744 over, and in a rectangle that
  // remainder is the same size on either side.
  const Case cases[] = {
      // Whole usable widths either way, so a shift moves no strip.
      {"11'9 by 23'6: the same strips", 2256, 4512},
      // The narrow strip moves from one side to the other: other strips,
      // but pieces of the same sizes.
      {"a rectangle wider than the roll: the same pieces", 4000, 3000},
  };
  job::ResolvedSettings settings;
  settings.roll = 2304;
  settings.trim = 48;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    plan::Plan plan;
    plan.groups.push_back(group_with(rect_room("r1", 0, 0, c.width, c.length)));
    // The counter keeps running across tests, so only the change since this point means anything.
    const LayoutCounters before = layout_counters();
    const CarpetDraft draft = lay_out_rooms(plan, {}, std::nullopt, settings, true);
    // An unchanged count shows that the variants were dropped by comparing strips and pieces, not
    // after a costly nesting.
    EXPECT_EQ(layout_counters().nest_pieces_calls, before.nest_pieces_calls);
    ASSERT_EQ(draft.shifted.size(), 1U);
    EXPECT_TRUE(draft.shifted[0].empty());
    EXPECT_TRUE(draft.shift_lays[0].empty());
  }
}

TEST_F(CarpetDraftTest, ShiftedVariantsOfAnLAreKeptAndWeighed) {
  // An L 14'0 by 20'0: shifted, its strips cut the corner elsewhere.
  plan::Plan plan;
  plan.groups.push_back(group_with(l_room("r1", 0, 0, 2688, 3840)));
  const LayoutCounters before = layout_counters();
  const CarpetDraft draft = lay_out_rooms(plan, {}, std::nullopt, {}, true);
  ASSERT_EQ(draft.shifted.size(), 1U);
  ASSERT_FALSE(draft.shifted[0].empty());
  // Each kept variant was costed alone, against its unshifted room.
  EXPECT_GE(layout_counters().nest_pieces_calls - before.nest_pieces_calls,
            2 * draft.shifted[0].size());
  // A lay may be listed only if a variant with that lay was kept, since the listing refers to one
  // of them.
  for (const std::uint8_t lay : draft.shift_lays[0]) {
    EXPECT_TRUE(std::any_of(draft.shifted[0].begin(), draft.shifted[0].end(),
                            [&](const LaidRoom& s) { return s.lay == lay; }));
  }
  // Weighs each variant against the unshifted room of the same lay, which is the chosen room or
  // the other lay. Comparing across lays would mix the gain from shifting with the gain from
  // turning the carpet.
  for (const LaidRoom& s : draft.shifted[0]) {
    const LaidRoom& unshifted =
        s.lay == draft.rooms[0].lay ? draft.rooms[0] : draft.other_lay_rooms.at(0).room;
    const auto a = room_alone_cost(unshifted, draft.rules);
    const auto b = room_alone_cost(s, draft.rules);
    const bool listed = std::find(draft.shift_lays[0].begin(), draft.shift_lays[0].end(), s.lay) !=
                        draft.shift_lays[0].end();
    // A shifted variant shorter at no more seams always wins.
    if (b.first < a.first && b.second <= a.second) {
      EXPECT_TRUE(listed);
    }
    // An exact tie must not list the lay: a shift that gains nothing isn't worth offering.
    if (a == b) {
      EXPECT_FALSE(listed);
    }
  }
}

// With costs skipped, the draft builds the same variants but leaves the lists of winning lays
// empty. A caller that reads shift_lays must not take an empty list there to mean that no shift
// pays off.
TEST_F(CarpetDraftTest, AReplayDraftKeepsTheShiftedVariantsWithoutCostingThem) {
  plan::Plan plan;
  plan.groups.push_back(group_with(l_room("r1", 0, 0, 2688, 3840)));
  const CarpetDraft weighed = lay_out_rooms(plan, {}, std::nullopt, {}, true);
  const LayoutCounters before = layout_counters();
  const CarpetDraft replay = lay_out_rooms(plan, {}, std::nullopt, {}, true, ShiftCosts::skipped);
  EXPECT_EQ(layout_counters().nest_pieces_calls, before.nest_pieces_calls);
  ASSERT_FALSE(replay.shifted.at(0).empty());
  EXPECT_EQ(replay.shifted, weighed.shifted);
  EXPECT_EQ(replay.rooms, weighed.rooms);
  EXPECT_EQ(replay.other_lay_rooms, weighed.other_lay_rooms);
  ASSERT_EQ(replay.shift_lays.size(), weighed.shift_lays.size());
  EXPECT_TRUE(replay.shift_lays[0].empty());
  // Fills in the one part that is expected to differ and compares the rest as a whole, so fields
  // added to the draft later are covered as well.
  CarpetDraft same = replay;
  same.shift_lays = weighed.shift_lays;
  EXPECT_EQ(same, weighed) << "only the shift lays differ";
}

// Unlike the L test, this one fixes which variant wins, so the listing can be checked exactly.
TEST_F(CarpetDraftTest, AShiftedVariantThatWinsOnItsOwnListsItsLay) {
  // 4000 by 3000: a 744 wide band along y = 0 reaching 1000, a middle band
  // reaching 4000 and a 744 wide band along y = 3000 reaching 3000. Along x,
  // the seam at 2256 leaves the long top band narrow; shifted by 744 the
  // narrow strip is the short bottom band, which takes less roll at the
  // same seams. Along y, shifting saves nothing.
  plan::Plan plan;
  // Along x the unshifted strips are y 0 to 2256, 4000 long, and y 2256 to 3000, 3000 long: 7000
  // together. Shifted, they are y 0 to 744, 1000 long, and y 744 to 3000, 4000 long: 5000. Along y
  // the lengths are 3000 and 2256 either way, 5256 in total, since only the widths trade places.
  plan.groups.push_back(group_with(plan_room("r1", {{0, 0},
                                                    {1000, 0},
                                                    {1000, 744},
                                                    {4000, 744},
                                                    {4000, 2256},
                                                    {3000, 2256},
                                                    {3000, 3000},
                                                    {0, 3000}})));
  const CarpetDraft draft = lay_out_rooms(plan, {}, std::nullopt, {}, true);
  ASSERT_EQ(draft.rooms.size(), 1U);
  // 5256 along y beats 7000 along x, so the winning shift belongs to the lay that was not chosen.
  // That is why variants are kept for both lays.
  ASSERT_EQ(draft.rooms[0].lay, lay_along_y);
  ASSERT_EQ(draft.other_lay_rooms.size(), 1U);
  ASSERT_EQ(draft.shifted[0].size(), 2U);
  // Finds the unshifted partner by lay; the assertions above guarantee that the other lay exists
  // before it is indexed.
  const auto cost_of_unshifted = [&](const LaidRoom& s) {
    return room_alone_cost(
        s.lay == draft.rooms[0].lay ? draft.rooms[0] : draft.other_lay_rooms[0].room, draft.rules);
  };
  for (const LaidRoom& s : draft.shifted[0]) {
    SCOPED_TRACE(static_cast<int>(s.lay));
    const auto unshifted = cost_of_unshifted(s);
    const auto shifted = room_alone_cost(s, draft.rules);
    // Equal seam counts leave the roll length as the only thing that separates the variants.
    EXPECT_EQ(shifted.second, unshifted.second);
    if (s.lay == lay_along_x) {
      EXPECT_LT(shifted.first, unshifted.first);
    } else {
      EXPECT_EQ(shifted.first, unshifted.first);
    }
  }
  // Only the winner's lay is listed; the one that ties stays in the list.
  EXPECT_EQ(draft.shift_lays[0], std::vector<std::uint8_t>{lay_along_x});
}

// An own pattern makes a difference only if there is a repeat to line up, and only for rooms and
// drawn stairs. Listed flights are passed over, even when their entry asks for it.
TEST_F(CarpetDraftTest, VariantMattersOnlyForAnOwnPatternUnderARepeat) {
  // Two rooms sharing one carpet, drawn stairs and a flight from the
  // measure sheet, all on one product; one of them may have its own
  // pattern.
  plan::Plan plan;
  plan.groups.push_back(group_with(rect_room("r1", 0, 0, 1920, 1920)));
  plan.groups.push_back(group_with(rect_room("r2", 3000, 0, 4920, 1920)));
  plan.groups.push_back(group_with(drawn_stairs("d1", 5, 288, 576)));
  plan.groups.push_back(group_with(flight_plan_room("f1", 6, 288, 576)));
  const std::vector<solve::SolvedFlight> flights = {solved_flight("f1", 6, 288, 576)};
  struct Case {
    const char* name;
    bool repeat;
    const char* own;
    bool want;
  };
  const Case cases[] = {
      {"nothing of its own", true, "", false},
      {"a room of its own", true, "r1", true},
      {"drawn stairs of their own", true, "d1", true},
      {"a listed flight is never asked", true, "f1", false},
      {"a room of its own without a repeat", false, "r1", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The row without a repeat needs a product that has none, because a repeat can come from the
    // product itself.
    job::Layout layout = c.repeat ? two_roll_layout() : job::Layout{};
    if (!c.repeat) layout.products = {roll_product("Plush", "12'0")};
    for (const char* id : {"r1", "r2", "d1", "f1"}) {
      job::RoomLayout entry = job::new_room_layout(id);
      entry.product = c.repeat ? "Berber" : "Plush";
      // At most one entry differs from the others, so the expected result can only come from that
      // room. The empty name in the first row matches none of them.
      if (std::string_view(id) == c.own) entry.pattern = job::GridFrom::own;
      layout.rooms.push_back(entry);
    }
    const CarpetDraft draft = lay_out_rooms(plan, flights, layout, {}, true);
    // All four are laid in every row, so a false result can't come from a room that went missing.
    ASSERT_EQ(draft.rooms.size(), 4U);
    EXPECT_EQ(draft.variant_matters, c.want);
  }
}

// Both rooms are expected to have their origin sought, but for different reasons, which is why
// only "a" gets a pattern entry and both name the same product.
TEST_F(CarpetDraftTest, SharedStartAnchorsAndOwnPatterns) {
  plan::Plan plan;
  // Away from (0, 0), so that an anchor falling back to the plan's centre would be caught below.
  plan.centre = {1000, 1000};
  plan.groups =
      shared_start_groups(rect_room("a", 0, 0, 2000, 1000), rect_room("b", 0, 2000, 2000, 3000));
  plan.groups[1].start_hidden = true;  // every namesake hidden: anchored at (0, 0)
  job::Layout layout = two_roll_layout();
  job::RoomLayout own = job::new_room_layout("a");
  own.pattern = job::GridFrom::own;
  own.product = "Berber";
  layout.rooms.push_back(own);
  job::RoomLayout b = job::new_room_layout("b");
  b.product = "Berber";
  layout.rooms.push_back(b);
  const CarpetDraft draft = lay_out_rooms(plan, {}, layout, {}, true);
  ASSERT_EQ(draft.rooms.size(), 2U);
  EXPECT_TRUE(draft.variant_matters);
  // "a" by its entry; "b" as no other room of its set (its namesake has its
  // own hidden start) takes its carpet.
  EXPECT_EQ(draft.origin_sought, (std::vector<std::uint8_t>{1, 1}));
  // The anchor travels with the alternative lay, so a later switch of lay can line up the pattern
  // from the same point.
  for (const OtherLayRoom& other : draft.other_lay_rooms) {
    EXPECT_EQ(other.anchor.point, (PlanPoint{0, 0}));
  }
  EXPECT_EQ(draft.rules.length_repeat, 384);
}

}  // namespace
}  // namespace plyfold::layout
