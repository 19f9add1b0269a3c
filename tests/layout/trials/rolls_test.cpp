/*
 * Checks the step from a job to its rolls: carpet_groups finds the products that rooms take,
 * lay_out_carpets lays out one roll for each, and the results are joined into one whole layout.
 * Room numbers run on across rolls, and room indexes in the joined cuts are raised to match the
 * joined room list. The helper steps layout_for_product, renumber_rooms and join_layouts are also
 * tested alone on small hand-made layouts. The last test goes the full way from a measured job
 * through solving and planning.
 */
#include "layout/trials/rolls.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cold_layout.hpp"
#include "data/solve_fixtures.hpp"
#include "layout/drafts/layout_fixtures.hpp"
#include "layout/drafts/queries.hpp"
#include "layout/nesting/length_memo.hpp"
#include "layout/nesting/nest.hpp"
#include "layout/trials/known.hpp"
#include "layout/trials/lib.hpp"
#include "plan/rebuild/recompute.hpp"
#include "solve/solve_job.hpp"

namespace plyfold::layout {
namespace {

using namespace fixtures;

using Rolls = ColdLayoutTest;

// Four small plain rooms.
LayoutJob small_job() {
  // The job has no layout or products yet; a test that needs them sets job.layout itself.
  LayoutJob job;
  job.name = "small";
  RoomRow row;
  add_room(job, row_rect(row, "a", 9 * foot, 10 * foot));
  add_room(job, row_rect(row, "b", 8 * foot, 7 * foot));
  add_room(job, row_rect(row, "c", 6 * foot, 5 * foot));
  add_room(job, row_rect(row, "d", 5 * foot, 4 * foot));
  return job;
}

// Needs job.layout to be set beforehand, as it writes through the optional. It appends an entry
// without looking for an earlier one with the same id.
void take_product(LayoutJob& job, const std::string& id, const std::string& product) {
  job::RoomLayout entry = job::new_room_layout(id);
  entry.product = product;
  job.layout->rooms.push_back(std::move(entry));
}

// Flight b shares its id with a plan room and is not listed again, while f1 is new and goes to the
// end. A repeat within the plan itself is kept, so this is not a list of unique ids.
TEST_F(Rolls, RoomIdsListPlanRoomsThenUnlistedFlights) {
  LayoutJob job = small_job();
  RoomRow row;
  add_room(job, row_rect(row, "a", foot, foot));  // a repeated id stays
  job.flights = {solved_flight("f1", 4, 288, 576), solved_flight("b", 4, 288, 576)};
  EXPECT_EQ(plan_room_ids(job.plan, job.flights),
            (std::vector<std::string>{"a", "b", "c", "d", "a", "f1"}));
}

// A missing layout and an empty one must behave alike: no groups, yet still one roll that holds
// all four rooms. Empty groups therefore do not mean an empty result.
TEST_F(Rolls, NoLayoutOrNoProductsGiveOneRollWithoutProduct) {
  LayoutJob job = small_job();
  for (const bool with_layout : {false, true}) {
    SCOPED_TRACE(with_layout);
    job.layout.reset();
    if (with_layout) job.layout = job::Layout{};
    EXPECT_TRUE(carpet_groups(job.plan, job.flights, job.layout).empty());
    const JobCarpetLayout out = lay_out_carpets(job.plan, job.flights, job.layout, job.settings);
    ASSERT_EQ(out.rolls.size(), 1u);
    EXPECT_FALSE(out.rolls[0].product);
    EXPECT_EQ(out.whole, out.rolls[0].layout);
    EXPECT_EQ(out.whole.rooms.size(), 4u);
  }
}

TEST_F(Rolls, OneCarpetProduct) {
  LayoutJob job = small_job();
  // The first roll product, behind a carton product that never counts.
  job.layout = job::Layout{};
  job.layout->products = {carton_product("Oak"), roll_product("Plush", "12'0")};
  for (const char* id : {"a", "b", "c", "d"}) take_product(job, id, "Plush");
  // Groups are indexes into the layout's products. The carton product holds index 0, so the carpet
  // is 1, and the roll reports that same index.
  EXPECT_EQ(carpet_groups(job.plan, job.flights, job.layout), (std::vector<std::uint64_t>{1}));
  const JobCarpetLayout own = lay_out_carpets(job.plan, job.flights, job.layout, job.settings);
  ASSERT_EQ(own.rolls.size(), 1u);
  EXPECT_EQ(own.rolls[0].product, 1u);
  EXPECT_EQ(own.rolls[0].layout,
            lay_out_carpet(job.plan, job.flights, job.layout, job.settings, 0));
  EXPECT_EQ(own.whole, own.rolls[0].layout);

  // The only carpet taken is the second roll product: the group road.
  LayoutJob second = small_job();
  second.layout = job::Layout{};
  second.layout->products = {carton_product("Oak"), roll_product("Plush", "12'0"),
                             roll_product("Berber", "13'6")};
  for (const char* id : {"a", "b"}) take_product(second, id, "Berber");
  // These two rooms take the carton product, so they must drop out of the carpet layout and leave
  // a and b.
  for (const char* id : {"c", "d"}) take_product(second, id, "Oak");
  EXPECT_EQ(carpet_groups(second.plan, second.flights, second.layout),
            (std::vector<std::uint64_t>{2}));
  const JobCarpetLayout group =
      lay_out_carpets(second.plan, second.flights, second.layout, second.settings);
  ASSERT_EQ(group.rolls.size(), 1u);
  EXPECT_EQ(group.rolls[0].product, 2u);
  ASSERT_EQ(group.whole.rooms.size(), 2u);
  // The roll width is that of the product actually taken, 13'6, and not of the first roll product,
  // 12'0.
  EXPECT_EQ(group.whole.rules.roll, 13 * foot + 6 * inch);
}

// Berber is product 1 and takes a and b, Plush is product 2 and takes c and d. Numbering goes on
// in the second roll, so c is room 3 with piece 3.1 and d is room 4 with piece 4.1.
TEST_F(Rolls, TwoCarpetProductsAreTwoRollsNumberedInOneRun) {
  LayoutJob job = small_job();
  job.layout = two_roll_layout();
  take_product(job, "a", "Berber");
  take_product(job, "b", "Berber");
  take_product(job, "c", "Plush");
  take_product(job, "d", "Plush");
  EXPECT_EQ(carpet_groups(job.plan, job.flights, job.layout), (std::vector<std::uint64_t>{1, 2}));
  const JobCarpetLayout out = lay_out_carpets(job.plan, job.flights, job.layout, job.settings);
  ASSERT_EQ(out.rolls.size(), 2u);
  EXPECT_EQ(out.rolls[0].product, 1u);
  EXPECT_EQ(out.rolls[1].product, 2u);
  ASSERT_EQ(out.rolls[0].layout.rooms.size(), 2u);
  ASSERT_EQ(out.rolls[1].layout.rooms.size(), 2u);
  EXPECT_EQ(out.rolls[1].layout.rooms[0].id, "c");
  EXPECT_EQ(out.rolls[1].layout.rooms[0].number, 3u);
  EXPECT_EQ(out.rolls[1].layout.rooms[0].pieces[0].name, "3.1");
  EXPECT_EQ(out.rolls[1].layout.rooms[1].pieces[0].name, "4.1");
  EXPECT_EQ(out.whole.length, out.rolls[0].layout.length + out.rolls[1].layout.length);
  EXPECT_EQ(out.whole.second_length,
            out.rolls[0].layout.second_length + out.rolls[1].layout.second_length);
  // The joined layout has room for one set of rules and takes those of the first roll.
  EXPECT_EQ(out.whole.rules, out.rolls[0].layout.rules);
  ASSERT_EQ(out.whole.rooms.size(), 4u);
  const std::size_t first_cuts = out.rolls[0].layout.cuts.size();
  // Guards the index on the next line: the joined list must hold at least one cut beyond the first
  // roll's.
  ASSERT_GT(out.whole.cuts.size(), first_cuts);
  const RollCut& joined = out.whole.cuts[first_cuts];
  EXPECT_EQ(joined.start, 0) << "another roll starts again";
  // The first roll has two rooms, so its own cuts use indexes 0 and 1 and those of the second must
  // begin at 2.
  for (const auto& [room, piece] : joined.pieces) {
    EXPECT_GE(room, 2u) << "the joined cuts point at the joined rooms";
    EXPECT_LT(piece, out.whole.rooms[room].pieces.size());
  }
}

// Narrowing to product 2 keeps the layout-wide settings and leaves Plush as the sole product. The
// product is cleared from the room entries, and whether a room gets carpet now tells the group
// apart.
TEST_F(Rolls, LayoutForProductNarrowsToOneGroup) {
  LayoutJob job = small_job();
  job.layout = two_roll_layout();
  job.layout->roll = "12'0";
  job.layout->gap = true;
  job.layout->no_default = false;
  take_product(job, "a", "Berber");
  take_product(job, "c", "Plush");
  const std::vector<std::string> ids = plan_room_ids(job.plan, job.flights);
  const job::Layout plush = layout_for_product(*job.layout, ids, 2);
  EXPECT_EQ(plush.roll, "12'0");
  EXPECT_EQ(plush.gap, true);
  EXPECT_EQ(plush.no_default, false);
  ASSERT_EQ(plush.products.size(), 1u);
  EXPECT_EQ(plush.products[0].name, "Plush");
  for (const job::RoomLayout& entry : plush.rooms) EXPECT_FALSE(entry.product);
  EXPECT_TRUE(job::room_gets_carpet(plush, "c"));
  // Room a takes the other product, while b and d take none. All three must be refused, not just
  // the one with a different product.
  for (const char* id : {"a", "b", "d"}) EXPECT_FALSE(job::room_gets_carpet(plush, id)) << id;
  // An index past the product list gives a layout without products.
  EXPECT_TRUE(layout_for_product(*job.layout, ids, 9).products.empty());
}

// Shifting by 3 turns room 2 into 5. Piece 12.1 contains the text 2.1 but belongs to another
// number, so it must stay, which a plain text replacement would break.
TEST_F(Rolls, RenumberingRewritesTheOldNumberOnly) {
  CarpetLayout layout;
  LaidRoom room = strip_room(
      2, {strip_piece("2.1", rect(0, 0, 96, 96)), strip_piece("12.1", rect(0, 0, 96, 96))});
  room.notes = {{std::nullopt, "2.1 is a sliver", note_sliver},
                {std::nullopt, "A seam runs through 2.1", note_doorway_seam}};
  layout.rooms = {room};
  const CarpetLayout out = renumber_rooms(layout, 3);
  EXPECT_EQ(out.rooms[0].number, 5u);
  EXPECT_EQ(out.rooms[0].pieces[0].name, "5.1");
  EXPECT_EQ(out.rooms[0].pieces[1].name, "12.1");
  EXPECT_EQ(out.rooms[0].notes[0].text, "5.1 is a sliver");
  // The doorway-seam note keeps its 2.1, unlike the sliver note, which begins with the piece name.
  EXPECT_EQ(out.rooms[0].notes[1].text, "A seam runs through 2.1");
  // A shift of 0 must give back an equal layout.
  EXPECT_EQ(renumber_rooms(layout, 0), layout);
}

// Layout a has two rooms, so the cut of b that points at room 0 must point at 2 after joining. Its
// start stays 0 because it lies on a roll of its own. Lengths add up to 100 + 50 = 150 and 120 +
// 50 = 170.
TEST_F(Rolls, JoiningRaisesRoomIndexesAndSumsLengths) {
  CarpetLayout a;
  a.rooms = {strip_room(1, {}), strip_room(2, {})};
  a.cuts = {RollCut{{{1, 0}}, {0}, {0}, {0}, 0, 100}};
  a.length = 100;
  a.second_length = 120;
  a.only_stairs = true;
  a.rules.seam_pay = 7;
  CarpetLayout b;
  b.rooms = {strip_room(3, {})};
  b.cuts = {RollCut{{{0, 0}}, {0}, {0}, {0}, 0, 50}};
  b.length = 50;
  b.second_length = 50;
  const std::vector<RollLayout> rolls = {{1, a}, {2, b}};
  const CarpetLayout whole = join_layouts(rolls);
  EXPECT_EQ(whole.rooms.size(), 3u);
  ASSERT_EQ(whole.cuts.size(), 2u);
  EXPECT_EQ(whole.cuts[1].pieces[0].first, 2u);
  EXPECT_EQ(whole.cuts[1].start, 0);
  EXPECT_EQ(whole.length, 150);
  EXPECT_EQ(whole.second_length, 170);
  EXPECT_EQ(whole.rules.seam_pay, 7);
  // One roll with only stairs is not enough to make the whole only stairs.
  EXPECT_FALSE(whole.only_stairs);
  const std::vector<RollLayout> one = {{1, a}};
  // A single roll comes back as it is, with only_stairs still true.
  EXPECT_EQ(join_layouts(one), a);
}

TEST_F(Rolls, AMeasuredJobSolvedAndPlannedIsLaidOutWhole) {
  job::Job job =
      test_data::solve_job_of({test_data::living_room_section(), test_data::hall_section()});
  job.layout = plain_carpet_layout();
  const job::ResolvedSettings settings = job::default_settings;
  const solve::SolvedJob solved = solve::solve_job(job, settings);
  // Stops here if solving failed, since the result of success() is dereferenced next.
  ASSERT_TRUE(solved.solved());
  const solve::SolveSuccess& success = *solved.success();
  const plan::Plan plan = plan::recompute_plan(job, success, std::nullopt, settings);
  const JobCarpetLayout out = lay_out_carpets(plan, success.flights, job.layout, settings);
  ASSERT_EQ(out.rolls.size(), 1u);
  EXPECT_EQ(out.rolls[0].product, 0u);
  for (const plan::PlanGroup& group : plan.groups) {
    for (const plan::PlanRoom& room : group.rooms) {
      // Stair rooms of the plan are skipped; the flights are looked up by their own ids below.
      if (room.stairs) continue;
      EXPECT_NE(laid_room_by_id(out.whole, room.id), nullptr) << room.id;
    }
  }
  for (const solve::SolvedFlight& flight : success.flights) {
    EXPECT_NE(laid_room_by_id(out.whole, flight.id), nullptr) << flight.id;
  }
  EXPECT_GT(out.whole.length, 0);
  EXPECT_GE(out.whole.second_length, out.whole.length);
  // Laid out again: replayed from the table, equal.
  EXPECT_EQ(lay_out_carpets(plan, success.flights, job.layout, settings), out);
}

}  // namespace
}  // namespace plyfold::layout
