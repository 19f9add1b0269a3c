/*
 * Tests the comparisons of job records: drawn rooms, sections, whole jobs and the lookup of an
 * open wall in a list. Texts are compared as typed, so two spellings of the same length count as
 * different, and so does a field that is set but empty against one that isn't set.
 */
#include "job/checks/compare.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "job/job.hpp"

namespace plyfold::job {
namespace {

// Two doors that differ just in their wall, so swapping them changes the order and nothing else.
DrawnRoom room_with_doors() {
  DrawnRoom room;
  room.id = "D1";
  room.name = "Den";
  room.corners = {{"0'0", "0'0"}, {"10'0", "0'0"}, {"10'0", "8'0"}};
  DrawnDoor first;
  first.wall = 0;
  first.from_corner = "1'0";
  first.width = "3'0";
  DrawnDoor second = first;
  second.wall = 2;
  room.doors = std::vector<DrawnDoor>{first, second};
  return room;
}

TEST(RecordCompare, DrawnRoomsDifferByAnyFieldAsTyped) {
  struct Case {
    const char* what;
    std::function<void(DrawnRoom&)> change;
  };
  const Case cases[] = {
      {"the same doors in another order",
       [](DrawnRoom& r) { std::swap((*r.doors)[0], (*r.doors)[1]); }},
      {"a name with a trailing blank", [](DrawnRoom& r) { r.name += " "; }},
      {"a corner retyped with a blank", [](DrawnRoom& r) { r.corners[1].x = "10' 0"; }},
      {"details set to the empty details", [](DrawnRoom& r) { r.details = RoomDetails{}; }},
      {"appliances with no counts",
       [](DrawnRoom& r) {
         r.details = RoomDetails{};
         r.details->appliances = Appliances{};
       }},
      {"an other wall base with another text",
       [](DrawnRoom& r) {
         r.details = RoomDetails{};
         r.details->wall_base = WallBase::other("oak ");
       }},
      {"a tread thickness with the same value and another text",
       [](DrawnRoom& r) {
         r.flight = DrawnFlight{};
         r.flight->tread_thickness = units::TypedThickness{"0.75", 152'400};
       }},
      {"an empty open-walls list", [](DrawnRoom& r) { r.open = std::vector<OpenWall>{}; }},
  };
  DrawnRoom base = room_with_doors();
  base.details = std::nullopt;
  for (const Case& c : cases) {
    DrawnRoom changed = base;
    // Each change is made on a fresh copy of base, so cases don't build on each other. The
    // operator and drawn_room_differs must agree, and the function must give the same answer with
    // its arguments swapped.
    c.change(changed);
    EXPECT_NE(changed, base) << c.what;
    EXPECT_TRUE(drawn_room_differs(changed, base)) << c.what;
    EXPECT_TRUE(drawn_room_differs(base, changed)) << c.what;
  }
  EXPECT_FALSE(drawn_room_differs(base, room_with_doors()));

  DrawnRoom typed = base;
  typed.flight = DrawnFlight{};
  typed.flight->tread_thickness = units::TypedThickness{"3/4", 152'400};
  DrawnRoom same_text = typed;
  // The text stays "3/4" and just the stored value moves by one, which shows that the value is
  // compared as well as the text.
  same_text.flight->tread_thickness->value = 152'401;
  EXPECT_TRUE(drawn_room_differs(typed, same_text));
}

TEST(RecordCompare, SectionsCompareTheirTextsAsTyped) {
  Section a;
  a.id = "S1";
  Mark mark;
  mark.id = "X1";
  mark.value = "12'6";
  a.marks = {mark};
  Section b = a;
  EXPECT_TRUE(section_eq(a, b));
  b.marks[0].value = "12' 6";
  EXPECT_FALSE(section_eq(a, b));
  // Undoes the changed text first, so the empty flights list is the single difference left.
  b = a;
  b.flights = std::vector<Flight>{};
  EXPECT_FALSE(section_eq(a, b));

  // The same retyped text, two levels down, must also make the whole jobs unequal.
  Job before;
  before.sections = {a};
  Job after = before;
  after.sections[0].marks[0].value = "12' 6";
  EXPECT_NE(before, after);
}

TEST(RecordCompare, AnOpenWallIsListedBySameWallAndRoom) {
  // Wall and room must match within one entry: wall 3 and "Hall" both occur in this list, but in
  // different entries, so {3, "Hall"} isn't listed. A trailing blank in the room also breaks the
  // match.
  const std::vector<OpenWall> list{{1, "Hall"}, {3, "Den"}};
  EXPECT_TRUE(open_wall_listed(list, OpenWall{3, "Den"}));
  EXPECT_FALSE(open_wall_listed(list, OpenWall{3, "Hall"}));
  EXPECT_FALSE(open_wall_listed(list, OpenWall{2, "Den"}));
  EXPECT_FALSE(open_wall_listed(list, OpenWall{1, "Hall "}));
  EXPECT_FALSE(open_wall_listed({}, OpenWall{1, "Hall"}));
}

}  // namespace
}  // namespace plyfold::job
