// Furniture put on the plan, and kept with its rooms when they are rebuilt.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "geom/box.hpp"
#include "geom/point.hpp"
#include "job/checks/lookup.hpp"
#include "job/drawn.hpp"
#include "job/furniture.hpp"
#include "job/job.hpp"
#include "plan/model/plan.hpp"
#include "plan/model/room.hpp"
#include "plan/rebuild/placed_furniture.hpp"
#include "plan/rebuild/recompute_fixtures.hpp"
#include "plan/rooms/place_group.hpp"
#include "units/length.hpp"

namespace plyfold::plan {
namespace {

using geom::PlanBox;
using geom::PlanPoint;

// Origin of the drawn rooms' frame on the plan. Drawn y runs up and plan y runs down, so a piece
// 36 deep at y 32 has its top edge at 1600 - 32 - 36 = 1532.
const PlanPoint centre{1600, 1600};

using recompute_fixtures::furniture_piece;

// Pass nullopt for a room whose list is absent and an empty vector for one that has a list with
// nothing in it; the job keeps the two apart.
job::DrawnRoom drawn_room(std::string id, std::optional<std::vector<job::Furniture>> pieces) {
  job::DrawnRoom room;
  room.id = std::move(id);
  room.furniture = std::move(pieces);
  return room;
}

PlanRoom plan_room(std::string id) {
  PlanRoom room;
  room.id = std::move(id);
  room.outline = {{0, 0}, {320, 0}, {320, 320}, {0, 320}};
  return room;
}

// One room to a group, so rooms.front() is the room under test throughout.
PlanGroup group_of(PlanRoom room) {
  PlanGroup group;
  group.rooms.push_back(std::move(room));
  return group;
}

// A measured room "den", a drawn room "sun", the stairs "up", and the
// merged room "m1" built from the drawn room "p1" (not on the plan).
struct Fixture {
  job::Job job;
  // The tests go by position: 0 is den, 1 sun, 2 up and 3 m1.
  std::vector<PlanGroup> groups;

  Fixture() {
    // Positions matter here too: sun is 0, p1 is 1 and up, whose list is absent, is 2.
    job.drawn = std::vector<job::DrawnRoom>{
        drawn_room("sun", std::vector{furniture_piece("Sofa", 84, 36, {16, 32}),
                                      furniture_piece("Table", 72, 42, {160, 0}, true)}),
        drawn_room("p1", std::vector{furniture_piece("Bed", 60, 80, {0, 0})}),
        drawn_room("up", std::nullopt)};
    job.merges = std::vector<job::Merge>{job::Merge{"m1", "Great room", {"p1"}, std::nullopt}};
    // The order fixes the index in each FurnitureRef: the two den pieces are 0 and 4, the m1 desk
    // is 1. Lamp names a room found nowhere, and Rug names the stairs, so neither has a place on
    // the plan.
    job.furniture = std::vector<job::PlacedFurniture>{
        job::placed_furniture_of(furniture_piece("Chair", 32, 32, {16, 16}), "den"),
        job::placed_furniture_of(furniture_piece("Desk", 48, 24, {0, 0}), "m1"),
        job::placed_furniture_of(furniture_piece("Lamp", 16, 16, {0, 0}), "gone"),
        job::placed_furniture_of(furniture_piece("Rug", 64, 64, {0, 0}), "up"),
        job::placed_furniture_of(furniture_piece("", 40, 20, {32, 48}), "den")};
    PlanGroup den = group_of(plan_room("den"));
    // An origin off zero makes a missed group offset show: the chair at (16, 16) must land at
    // (416, 516).
    den.start_point.at = {400, 500};
    den.kind = PlanGroupKind::placed;
    PlanRoom up = plan_room("up");
    up.stairs = PlanStairs{};
    PlanRoom m1 = plan_room("m1");
    m1.merge = MergeComposition{};
    m1.merge->parts = {"p1"};
    m1.merge->measured_by = "m1";
    groups = {den, group_of(plan_room("sun")), group_of(up), group_of(m1)};
  }

  const std::vector<PlanFurniture>& furniture(std::size_t group) const {
    return groups[group].rooms.front().furniture;
  }
};

// Covers both ways of having no furniture, the job's list absent and the drawn rooms' lists
// present but empty.
TEST(PlanFurniturePlace, JobWithoutFurnitureLeavesEveryListEmpty) {
  Fixture f;
  f.job.furniture.reset();
  for (job::DrawnRoom& room : *f.job.drawn) room.furniture = std::vector<job::Furniture>{};
  plan_furniture(f.job, f.groups, centre);
  for (std::size_t g = 0; g < f.groups.size(); ++g) EXPECT_TRUE(f.furniture(g).empty()) << g;
}

TEST(PlanFurniturePlace, MeasuredRoomTakesItsPiecesFromTheJobListInItsGroupFrame) {
  Fixture f;
  plan_furniture(f.job, f.groups, centre);
  const std::vector<PlanFurniture>& den = f.furniture(0);
  ASSERT_EQ(den.size(), 2u);
  // Indices count the whole job list, other rooms' pieces included.
  EXPECT_EQ(den[0].ref, (FurnitureRef{"den", 0, false}));
  EXPECT_EQ(den[1].ref, (FurnitureRef{"den", 4, false}));
  EXPECT_EQ(den[0].piece.name, "Chair");
  EXPECT_EQ(den[0].box, (PlanBox{416, 516, 448, 548}));
  // The measured frame adds without flipping y: 400 + 32 = 432 and 500 + 48 = 548, then 40 across
  // and 20 down.
  EXPECT_EQ(den[1].box, (PlanBox{432, 548, 472, 568}));
}

TEST(PlanFurniturePlace, DrawnRoomTakesItsOwnListInTheDrawnFrame) {
  Fixture f;
  plan_furniture(f.job, f.groups, centre);
  const std::vector<PlanFurniture>& sun = f.furniture(1);
  ASSERT_EQ(sun.size(), 2u);
  EXPECT_EQ(sun[0].ref, (FurnitureRef{"sun", 0, true}));
  EXPECT_EQ(sun[1].ref, (FurnitureRef{"sun", 1, true}));
  EXPECT_EQ(sun[0].box, (PlanBox{1616, 1600 - 32 - 36, 1616 + 84, 1600 - 32}));
  EXPECT_FALSE(sun[0].turned_on_plan);
  EXPECT_TRUE(sun[1].turned_on_plan);
}

TEST(PlanFurniturePlace, StairsHoldNoneAndStrayPiecesStayInTheJob) {
  Fixture f;
  const job::Job before = f.job;
  // A leftover piece is planted on the stairs first, so an empty list afterwards proves that
  // placing clears old furniture rather than just adding none.
  f.groups[2].rooms.front().furniture = {PlanFurniture{}};
  plan_furniture(f.job, f.groups, centre);
  EXPECT_TRUE(f.furniture(2).empty());
  for (const PlanGroup& group : f.groups) {
    for (const PlanFurniture& p : group.rooms.front().furniture) {
      EXPECT_NE(p.piece.name, "Lamp");
      EXPECT_NE(p.piece.name, "Rug");
    }
  }
  EXPECT_EQ(f.job, before);
}

// The bed of part p1 stays off the plan: once merged, the room shows what the job list holds under
// m1.
TEST(PlanFurniturePlace, MergedRoomShowsTheJobListUnderItsIdNotItsPartsLists) {
  Fixture f;
  plan_furniture(f.job, f.groups, centre);
  const std::vector<PlanFurniture>& merged = f.furniture(3);
  ASSERT_EQ(merged.size(), 1u);
  EXPECT_EQ(merged[0].ref, (FurnitureRef{"m1", 1, false}));
  EXPECT_EQ(merged[0].piece.name, "Desk");
  EXPECT_EQ(merged[0].box, (PlanBox{1600, 1600 - 24, 1600 + 48, 1600}));
}

// The id m1 now names both a merge and a drawn room with a bench. The job's merge decides which
// list is read, even though the plan room no longer carries a composition.
TEST(PlanFurniturePlace, DrawnRoomSharingAMergeIdUsesTheJobList) {
  Fixture f;
  f.job.drawn->push_back(drawn_room("m1", std::vector{furniture_piece("Bench", 48, 16, {0, 0})}));
  f.groups[3].rooms.front().merge.reset();  // shown as a drawn room
  plan_furniture(f.job, f.groups, centre);
  ASSERT_EQ(f.furniture(3).size(), 1u);
  EXPECT_EQ(f.furniture(3)[0].piece.name, "Desk");
}

TEST(PlanFurniturePlace, QuarterTurnedGroupShowsATurnedPieceUnturned) {
  Fixture f;
  // The piece is already turned a quarter in its room, so one more quarter turn of the group
  // brings its width back along plan x.
  f.job.furniture =
      std::vector{job::placed_furniture_of(furniture_piece("Sofa", 84, 36, {16, 32}, true), "den")};
  turn_and_move_group(f.groups[0], 1, 1000, 0);
  plan_furniture(f.job, f.groups, centre);
  const PlanFurniture& sofa = f.furniture(0).front();
  EXPECT_FALSE(sofa.turned_on_plan);
  EXPECT_EQ(sofa.box.max_x - sofa.box.min_x, 84);  // the width runs along plan x
  EXPECT_EQ(sofa.box.max_y - sofa.box.min_y, 36);

  // The same as placing the piece unturned and then turning the group.
  Fixture g;
  g.job.furniture = f.job.furniture;
  plan_furniture(g.job, g.groups, centre);
  turn_and_move_group(g.groups[0], 1, 1000, 0);
  EXPECT_EQ(g.furniture(0).front().box, sofa.box);
  EXPECT_EQ(g.furniture(0).front().turned_on_plan, sofa.turned_on_plan);
}

TEST(PlanFurnitureStore, PiecesGoToTheOwnListOrTheJobList) {
  Fixture f;
  // The piece carries no position of its own; the spot comes from the box. In the drawn frame,
  // 1616 - 1600 = 16 and 1600 - 1568 = 32 give back (16, 32).
  const PlanPiece lifted{furniture_piece("Sofa", 84, 36, {}), PlanBox{1616, 1532, 1700, 1568},
                         false};
  store_plan_piece(f.job, "up", lifted, drawn_frame(centre));  // drawn, list absent
  store_plan_piece(f.job, "m1", lifted, drawn_frame(centre));  // a merge
  // An id that is neither drawn nor a merge falls to the job list. The default frame has no offset
  // or flip, so the box's least corner is stored as it is.
  store_plan_piece(f.job, "nowhere", lifted, RoomFrame{});
  ASSERT_TRUE((*f.job.drawn)[2].furniture);
  EXPECT_EQ((*f.job.drawn)[2].furniture->front(), furniture_piece("Sofa", 84, 36, {16, 32}));
  // Five pieces were there before and two were added at the end, at 5 and 6; the one for the
  // stairs went to its own list.
  ASSERT_EQ(f.job.furniture->size(), 7u);
  EXPECT_EQ((*f.job.furniture)[5],
            job::placed_furniture_of(furniture_piece("Sofa", 84, 36, {16, 32}), "m1"));
  EXPECT_EQ((*f.job.furniture)[6],
            job::placed_furniture_of(furniture_piece("Sofa", 84, 36, {1616, 1532}), "nowhere"));
}

// Dropping m1 takes its desk from the job list but leaves the list of its part p1 alone. A list
// that loses its last piece becomes absent, not empty.
TEST(PlanFurnitureStore, DropLeavesEmptiedListsAbsent) {
  Fixture f;
  const std::vector<std::string> ids{"sun", "den", "m1"};
  drop_room_furniture(f.job, ids);
  EXPECT_FALSE((*f.job.drawn)[0].furniture);
  EXPECT_TRUE((*f.job.drawn)[1].furniture);
  ASSERT_TRUE(f.job.furniture);
  ASSERT_EQ(f.job.furniture->size(), 2u);
  EXPECT_EQ((*f.job.furniture)[0].room, "gone");
  EXPECT_EQ((*f.job.furniture)[1].room, "up");

  const std::vector<std::string> rest{"gone", "up"};
  drop_room_furniture(f.job, rest);
  EXPECT_FALSE(f.job.furniture);
}

// The job comes back equal only if order, turn and position all survive, so the pieces must be
// stored in the order lifted and with the same centre they were placed by.
TEST(PlanFurnitureStore, LiftDropAndStoreGiveTheSameJobBack) {
  Fixture f;
  plan_furniture(f.job, f.groups, centre);
  Plan plan;
  plan.groups = f.groups;
  plan.centre = centre;
  const std::vector<std::string> ids{"sun"};
  const std::vector<PlanPiece> lifted = lift_plan_pieces(plan, ids);
  ASSERT_EQ(lifted.size(), 2u);
  job::Job job = f.job;
  // Without this drop the stored pieces would join the ones still listed, and sun would hold each
  // piece twice.
  drop_room_furniture(job, ids);
  for (const PlanPiece& p : lifted) store_plan_piece(job, "sun", p, drawn_frame(centre));
  EXPECT_EQ(job, f.job);
}

// The answer is yes for drawn rooms with pieces in their own list and for the merge the job list
// has a desk for. Den is measured and says no despite its two pieces, and up says no although Rug
// names it, since its own list is absent.
TEST(PlanFurnitureStore, WhichRoomsNeedCarrying) {
  Fixture f;
  f.job.drawn->push_back(drawn_room("bare", std::vector<job::Furniture>{}));
  f.job.merges->push_back(job::Merge{"m2", "Empty", {"x"}, std::nullopt});
  const std::vector<std::pair<const char*, bool>> cases{
      {"sun", true},  {"p1", true},    {"m1", true},  {"up", false},
      {"den", false}, {"bare", false}, {"m2", false}, {"gone", false}};
  for (const auto& [id, carry] : cases) {
    EXPECT_EQ(room_has_furniture_to_carry(f.job, id), carry) << id;
  }
}

TEST(PlanFurnitureLift, LiftKeepsPlanOrderAndOnlyListedRooms) {
  Fixture f;
  plan_furniture(f.job, f.groups, centre);
  Plan plan;
  plan.groups = f.groups;
  // Asked for with m1 first, yet den's pieces come out first: the plan's order rules, not the
  // order of the ids.
  const std::vector<std::string> ids{"m1", "den"};
  const std::vector<PlanPiece> lifted = lift_plan_pieces(plan, ids);
  ASSERT_EQ(lifted.size(), 3u);
  EXPECT_EQ(lifted[0].piece.name, "Chair");
  EXPECT_EQ(lifted[1].piece.name, "");
  EXPECT_EQ(lifted[2].piece.name, "Desk");
  EXPECT_EQ(lifted[2].box, f.furniture(3)[0].box);
  EXPECT_TRUE(lift_plan_pieces(plan, std::vector<std::string>{"gone"}).empty());
}

// A room's edge counts as inside, and where two rooms share the spot the earlier in the list wins,
// so the sofa with its middle on the common wall goes to west.
TEST(PlanFurnitureHand, EachPieceGoesToTheFirstRoomHoldingItsMiddle) {
  job::Job job;
  job.drawn = std::vector{drawn_room("west", std::nullopt), drawn_room("east", std::nullopt),
                          drawn_room("hall", std::nullopt)};
  const RoomFrame frame = drawn_frame({0, 0});
  const std::vector<PieceRoom> rooms{
      {"empty", {}, frame},
      {"west", {{0, 0}, {160, 0}, {160, 160}, {0, 160}}, frame},
      {"east", {{160, 0}, {320, 0}, {320, 160}, {160, 160}}, frame},
  };
  // Middles: on the shared wall (160, 80); inside east; outside both;
  // (-1, -1) rounds toward zero to (0, 0), the corner of west.
  const std::vector<PlanPiece> pieces{
      {furniture_piece("Sofa", 84, 36, {}), PlanBox{120, 60, 200, 100}, false},
      {furniture_piece("Bed", 60, 80, {}), PlanBox{200, 16, 280, 76}, true},
      {furniture_piece("Desk", 48, 24, {}), PlanBox{400, 0, 448, 24}, false},
      {furniture_piece("Lamp", 16, 16, {}), PlanBox{-1, -1, 0, 0}, false},
  };
  hand_pieces_to_parts(job, pieces, rooms, FallbackRoom{"hall", frame});
  // An absent list reads as no names, so a room that was handed nothing compares as empty instead
  // of failing.
  const auto names = [&](std::size_t i) {
    std::vector<std::string> out;
    for (const job::Furniture& p :
         (*job.drawn)[i].furniture.value_or(std::vector<job::Furniture>{}))
      out.push_back(p.name);
    return out;
  };
  EXPECT_EQ(names(0), (std::vector<std::string>{"Sofa", "Lamp"}));
  EXPECT_EQ(names(1), (std::vector<std::string>{"Bed"}));
  EXPECT_EQ(names(2), (std::vector<std::string>{"Desk"}));
  // The rooms that received pieces are all drawn, so each piece went to its room's own list and
  // the job list was not even created.
  EXPECT_FALSE(job.furniture);
  // Stored in the room's frame: the bed's spot in y-up coordinates.
  EXPECT_EQ((*job.drawn)[1].furniture->front().at, (PlanPoint{200, -76}));
  // The turn comes from the lifted piece's flag, not from the furniture inside it, which was made
  // unturned; the box, 80 across and 60 down for a 60 by 80 bed, agrees.
  EXPECT_TRUE((*job.drawn)[1].furniture->front().turned);
}

}  // namespace
}  // namespace plyfold::plan
