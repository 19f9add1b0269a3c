/*
 * Checks that the clone functions give whole, independent copies and that the comparison functions
 * notice small differences. The builders fill nested lists and optional fields from door to room
 * to plan, so a field left out of a copy would show up as unequal. The tests then change a copy or
 * one field at a time and compare again. For the originals, comparing with a newly built sample
 * shows that they were not touched.
 */
#include "plan/model/copies.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace plyfold::plan {
namespace {

// The centre is set, so the door counts as placed; the openings test clears it to get an unplaced
// one.
PlanDoor door(std::string leads_to, units::Length width) {
  PlanDoor d;
  d.centre = geom::PlanPoint{10, 20};
  d.leads_to = std::move(leads_to);
  d.width = width;
  d.wall_spans = {{0, 64}};
  return d;
}

PlanRoom room(std::string id) {
  PlanRoom r;
  r.id = std::move(id);
  r.name = "Kitchen";
  r.outline = {{0, 0}, {1920, 0}, {1920, 1536}, {0, 1536}};
  r.doors = {door("hall", 576), door("den", 480)};
  r.holes = {{{100, 100}, {200, 100}, {200, 200}}};
  return r;
}

// Returns the same plan on each call, which lets a test use a second call as the untouched
// original. Both groups are alike, so a change to one of them is easy to tell from a change to
// both.
Plan sample_plan() {
  Plan plan;
  PlanGroup group;
  group.section_id = "1";
  group.name = "1";
  group.rooms = {room("kitchen")};
  group.own_placement =
      GroupPlacement{"kitchen", {960, 768}, {0, 0}, {0, 0}, job::QuarterTurn::deg90};
  plan.groups = {group, group};
  plan.carpet_off = {"kitchen"};
  plan.focus_merge = FocusMerge{"m1", "Great room", {"kitchen", "den"}, {{{0, 0}, {1, 0}, {1, 1}}}};
  plan.wall_thickness = 72;
  return plan;
}

TEST(PlanCopies, ACopyIsEqualAndSharesNothing) {
  const Plan plan = sample_plan();
  Plan copy = clone_plan(plan);
  EXPECT_EQ(copy, plan);
  // The edits go deep on purpose: a wall span inside a door, a point of a hole and the ids of the
  // merge in focus. If the copy shared any of these with the plan, the plan would no longer equal
  // a new sample.
  copy.groups[1].rooms[0].doors[0].wall_spans[0].to = 65;
  copy.groups[0].rooms[0].holes[0].pop_back();
  copy.focus_merge->part_ids.clear();
  EXPECT_EQ(plan, sample_plan());
  EXPECT_NE(copy, plan);

  PlanGroup group = clone_plan_group(plan.groups[0]);
  EXPECT_EQ(group, plan.groups[0]);
  group.own_placement.reset();
  EXPECT_EQ(plan, sample_plan());

  PlanRoom copied_room = clone_plan_room(plan.groups[0].rooms[0]);
  EXPECT_EQ(copied_room, plan.groups[0].rooms[0]);
  // The group and the room are cloned on their own here, and clearing an optional in the copy must
  // leave the plan's value in place.
  copied_room.doors[1].leads_to.reset();
  EXPECT_EQ(plan, sample_plan());
}

TEST(PlanCopiesJob, PlacementFlightAndDoorCopiesAreWhole) {
  const job::Placement placement{
      job::OriginId{"1", "A"}, {{"1", "B", "2'0", "-1'0", 90}}, {{"kitchen", 1, "3'0"}}, {}};
  job::Placement placement_copy = clone_placement(placement);
  EXPECT_EQ(placement_copy, placement);
  // Turning the copied origin from 90 to 180 shows that the comparison looks inside the list of
  // origins and not just at its length.
  placement_copy.origins[0].turn = 180;
  EXPECT_NE(placement_copy, placement);

  job::DrawnFlight flight;
  flight.steps = 13;
  flight.tread = "10";
  flight.riser = "7 3/4";
  flight.top_riser = "";
  const job::DrawnFlight flight_copy = clone_drawn_flight(flight);
  EXPECT_EQ(flight_copy, flight);
  EXPECT_EQ(flight_copy.top_riser, std::string{});

  job::DrawnDoor drawn_door;
  drawn_door.wall = 2;
  drawn_door.from_corner = "1'0";
  drawn_door.width = "2'8";
  drawn_door.into = "4";
  job::DrawnDoor door_copy = clone_drawn_door(drawn_door);
  EXPECT_EQ(door_copy, drawn_door);
  // Clearing the copy's room must leave "4" in the original.
  door_copy.into.reset();
  EXPECT_EQ(drawn_door.into, "4");
}

// The same two doors in another order are not equal, and neither are lists where one door has lost
// its centre. The shorter list is tried on both sides, since a loop over the first list alone
// would accept it there or read past the end of the other.
TEST(PlanCopiesPlacedOpenings, ListsMatchElementByElementInOrder) {
  const std::vector<PlanDoor> doors = room("r").doors;
  std::vector<PlanDoor> swapped = doors;
  std::swap(swapped[0], swapped[1]);
  std::vector<PlanDoor> unplaced = doors;
  unplaced[1].centre.reset();
  std::vector<PlanDoor> shorter = doors;
  shorter.pop_back();

  EXPECT_TRUE(placed_openings_equal(doors, room("r").doors));
  EXPECT_TRUE(placed_openings_equal({}, {}));
  EXPECT_FALSE(placed_openings_equal(doors, swapped));
  EXPECT_FALSE(placed_openings_equal(doors, unplaced));
  EXPECT_FALSE(placed_openings_equal(doors, shorter));
  EXPECT_FALSE(placed_openings_equal(shorter, doors));
}

// Starting again from notes before each change means that exactly one thing differs at each check:
// the order of two marks, a flag, a region's height of 9 instead of 8, or the id of a proposed
// section.
TEST(PlanCopiesReaderNotes, EveryListCountsInOrder) {
  job::ReaderNotes notes;
  notes.unsure = {"m1", "m2"};
  notes.unplaced = {job::Unplaced{"u1", "3'0", job::Axis::x, {1, 2, 3, 4}, false}};
  notes.proposals = {job::ReaderProposal{{5, 6, 7, 8}, job::Section{}}};
  EXPECT_TRUE(reader_notes_equal(notes, notes));

  job::ReaderNotes other = notes;
  std::swap(other.unsure[0], other.unsure[1]);
  EXPECT_FALSE(reader_notes_equal(notes, other));

  other = notes;
  other.unplaced[0].unsure = true;
  EXPECT_FALSE(reader_notes_equal(notes, other));

  other = notes;
  other.proposals[0].region.height = 9;
  EXPECT_FALSE(reader_notes_equal(notes, other));

  other = notes;
  other.proposals[0].section.id = "2";
  EXPECT_FALSE(reader_notes_equal(notes, other));
}

}  // namespace
}  // namespace plyfold::plan
