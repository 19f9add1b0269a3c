/*
 * Checks the helpers that compare a room's drawn doors with one another and word the notes shown
 * after an edit: finding an overlapping opening, telling whether an opening is already listed,
 * counting dropped doors and reporting changed Less doors figures. Lengths are whole sixteenths of
 * an inch, so 1'0 is 192 and 3'0 is 576. The note tests build a before list and an after list of
 * room outlines with outline_of and with_less_doors, then compare the sentence word for word. An
 * empty optional stands for no note or no overlap.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "plan/rooms/door_fixtures.hpp"
#include "plan/rooms/doors.hpp"

namespace plyfold::plan {
namespace {

using test::drawn_door;

TEST(PlanDoorsFittedOverlap, FarEndOfTheFirstOverlappingDoor) {
  const std::vector<job::DrawnDoor> doors{
      drawn_door(0, "1'0", "3'0"),  // 0: 192 to 768
      drawn_door(1, "1'0", "3'0"),  // 1: another wall
      drawn_door(0, "bad", "3'0"),  // 2: does not read
      drawn_door(0, "5'0", "2'0"),  // 3: 960 to 1344
  };
  // One stretch of wall to try against the doors. The skip value is an index into the door list; 9
  // is past its end, so nothing is left out.
  struct Case {
    std::size_t skip;
    units::Length start;
    units::Length width;
    std::optional<units::Length> want;
  };
  // A stretch runs from start to start + width with its ends not shared: 700 to 800 meets door 0
  // (192 to 768) and gives 768, while 768 to 960 lies exactly between doors 0 and 3. The last row
  // is one sixteenth wide, 1343 to 1344, and still meets door 3.
  const Case cases[] = {
      {9, 700, 100, 768},           // overlaps door 0
      {0, 700, 100, std::nullopt},  // door 0 left out
      {9, 768, 192, std::nullopt},  // touching both ends is no overlap
      {9, 0, 192, std::nullopt},    // ends where door 0 starts
      {9, 0, 2000, 768},            // covers both: the first in order
      {0, 0, 2000, 1344},          {9, 1343, 1, 1344},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(overlapping_opening_end(doors, c.skip, 0, c.start, c.width), c.want)
        << c.skip << " " << c.start << " " << c.width;
  }
  // No door in the list is on wall 2, so even a stretch wide enough to cover both doors of wall 0
  // finds nothing.
  EXPECT_FALSE(overlapping_opening_end(doors, 9, 2, 0, 2000));
  EXPECT_FALSE(overlapping_opening_end({}, 0, 0, 0, 2000));
}

TEST(PlanDoorsFittedOverlap, OpeningNotListedComparesWallAndTexts) {
  const std::vector<job::DrawnDoor> doors{drawn_door(0, "1'0", "3'0"), drawn_door(2, "4'0", "2'6")};
  job::DrawnDoor same = drawn_door(2, "4'0", "2'6");
  // The listed door has no such value, so a comparison of whole records would call this opening
  // new.
  same.to = "VP";  // only the wall and the two texts count
  EXPECT_FALSE(opening_not_listed(doors, same));
  EXPECT_TRUE(opening_not_listed(doors, drawn_door(1, "4'0", "2'6")));
  EXPECT_TRUE(opening_not_listed(doors, drawn_door(2, "4'0 0", "2'6")));  // texts, not lengths
  EXPECT_TRUE(opening_not_listed(doors, drawn_door(2, "4'0", "2'8")));
  EXPECT_TRUE(opening_not_listed({}, same));
}

// Zero gives no note at all instead of a sentence about 0 doors. One door changes the noun, the
// pronoun and the verb together, so 1 and 2 are both spelled out.
TEST(PlanDoorsFittedNotes, DroppedDoors) {
  EXPECT_FALSE(dropped_doors_note(0));
  EXPECT_EQ(dropped_doors_note(1), "1 door dropped: it no longer sits on a wall.");
  EXPECT_EQ(dropped_doors_note(2), "2 doors dropped: they no longer sit on a wall.");
  EXPECT_EQ(dropped_doors_note(3), "3 doors dropped: they no longer sit on a wall.");
}

// Corners and door summaries are the same fixed values for each room made here, so two such rooms
// differ only in id, name and figure. The text is derived from the figure to keep the two in step.
RoomOutline outline_of(std::string id, std::string name, units::Length less_doors) {
  RoomOutline room;
  room.id = std::move(id);
  room.name = std::move(name);
  room.less_doors = less_doors;
  room.less_doors_text = units::length_text(less_doors);
  room.corners = {{0, 0}, {192, 0}, {192, 192}};
  room.door_summaries = {"wall 0"};
  return room;
}

// Takes the room by value, so the caller's before room keeps its old figure. Shape and doors stay
// as they were, which is what makes the change count as news when no list of changed rooms is
// given.
RoomOutline with_less_doors(RoomOutline room, units::Length less_doors) {
  room.less_doors = less_doors;
  room.less_doors_text = units::length_text(less_doors);
  return room;
}

TEST(PlanDoorsFittedNotes, LessDoorsOfOneRoom) {
  const std::vector before{outline_of("d", "Den", 2304), outline_of("b", "Bess", 384)};
  // Den keeps its 2304 and must not appear in the note; only Bess goes from 384 (2'0) to 576
  // (3'0). Her name ends in s and takes a bare apostrophe.
  const std::vector after{outline_of("d", "Den", 2304), with_less_doors(before[1], 576)};
  EXPECT_EQ(less_doors_change_note(before, after, std::nullopt),
            "Bess' Less doors went from 2'0 to 3'0.");
  EXPECT_FALSE(less_doors_change_note(before, before, std::nullopt));
  // A room found in only one of the two lists has no pair of figures to compare, so it gives no
  // note in either direction.
  EXPECT_FALSE(less_doors_change_note(before, {}, std::nullopt));
  EXPECT_FALSE(less_doors_change_note({}, after, std::nullopt));
}

// One room is named with its figures and the others are only counted, so the tail says one less
// than the number changed: 4 rooms give "3 more rooms'".
TEST(PlanDoorsFittedNotes, TailCountsTheOtherRooms) {
  struct Case {
    std::size_t changed;
    const char* want;
  };
  const Case cases[] = {
      {2, "Hall's Less doors went from 1'0 to 2'0, and 1 more room's changed too."},
      {4, "Hall's Less doors went from 1'0 to 2'0, and 3 more rooms' changed too."},
  };
  for (const Case& c : cases) {
    std::vector<RoomOutline> before;
    std::vector<RoomOutline> after;
    for (std::size_t i = 0; i < c.changed; ++i) {
      const std::string id = "r" + std::to_string(i);
      // Only the first room is called Hall, so the expected text also shows that the named room
      // follows the before list, even once the after list is reordered.
      before.push_back(outline_of(id, i == 0 ? "Hall" : "Room", 192));
      after.push_back(with_less_doors(before.back(), 384));
    }
    // The after list's order does not matter: rooms are matched by id.
    std::swap(after.front(), after.back());
    EXPECT_EQ(less_doors_change_note(before, after, std::nullopt), c.want) << c.changed;
  }
}

TEST(PlanDoorsFittedNotes, RoomsTheEditChangedAreLeftOut) {
  RoomOutline edited = outline_of("d", "Den", 192);
  RoomOutline neighbour = outline_of("h", "Hall", 192);
  const std::vector before{edited, neighbour};

  // Without a list of changed rooms, a room whose shape or doors changed
  // is the edit's own: its new figure is no news.
  RoomOutline reshaped = with_less_doors(edited, 384);
  reshaped.corners.push_back({0, 192});
  RoomOutline new_doors = with_less_doors(neighbour, 384);
  new_doors.door_summaries.push_back("wall 1");
  // Both figures went from 192 to 384, yet each room also differs in corners or in door summaries,
  // so neither is reported.
  EXPECT_FALSE(less_doors_change_note(before, std::vector{reshaped, new_doors}, std::nullopt));
  RoomOutline new_hole = with_less_doors(neighbour, 384);
  new_hole.holes.push_back({{10, 10}, {20, 10}, {20, 20}});
  RoomOutline new_ring = with_less_doors(neighbour, 384);
  new_ring.further.push_back({{10, 10}, {20, 10}, {20, 20}});
  EXPECT_FALSE(less_doors_change_note(before, std::vector{edited, new_hole}, std::nullopt));
  EXPECT_FALSE(less_doors_change_note(before, std::vector{edited, new_ring}, std::nullopt));

  // With a list, the listed rooms are left out and any other change counts.
  const std::vector<std::string> changed{"d"};
  // The list replaces the comparison of shapes and doors: Hall has a new door but is not listed,
  // so its figure is now reported, while Den is left out by its id.
  EXPECT_EQ(less_doors_change_note(before, std::vector{reshaped, new_doors}, changed),
            "Hall's Less doors went from 1'0 to 2'0.");
  EXPECT_FALSE(less_doors_change_note(before, std::vector{reshaped, neighbour}, changed));
  // An empty list is not the same as no list. It says the edit changed no room, so both rooms
  // count, although their shape or doors differ.
  EXPECT_EQ(
      less_doors_change_note(before, std::vector{reshaped, new_doors}, std::vector<std::string>{}),
      "Den's Less doors went from 1'0 to 2'0, and 1 more room's changed too.");
}

}  // namespace
}  // namespace plyfold::plan
