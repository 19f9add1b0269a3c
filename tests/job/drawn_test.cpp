/*
 * Checks the records of a drawn room and its doors, flight, windows and open walls: the order of
 * their fields, their stored words, and that copies are independent and equality sees each change
 * tried. The copy tests share one pattern: build a record, keep a copy, apply one small change to
 * another copy, then require that the changed one differs and the first is untouched.
 */
#include "job/drawn.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "job/record_fields.hpp"

namespace plyfold::job {
namespace {

TEST(DrawnTest, FieldListsInDeclarationOrder) {
  using V = std::vector<std::string>;
  EXPECT_EQ(keys<DrawnDoor>(),
            (V{"wall", "from_corner", "width", "to", "into", "kind", "exterior", "heights"}));
  EXPECT_EQ(keys<DrawnFlight>(),
            (V{"steps", "tread", "riser", "style", "top_riser", "add_riser", "tread_thickness"}));
  EXPECT_EQ(keys<OpenWall>(), (V{"wall", "room"}));
  EXPECT_EQ(keys<Window>(), (V{"wall", "from_corner", "width"}));
  EXPECT_EQ(keys<PlacedWindow>(), (V{"room", "wall", "from_corner", "width"}));
  // With the rule always, a window's fields are written even when they hold a default, so a wall
  // of 0 is still in the file.
  for (const auto& f : RecordSpec<Window>::fields) EXPECT_EQ(f.when, Written::always) << f.key;
  for (const auto& f : RecordSpec<PlacedWindow>::fields)
    EXPECT_EQ(f.when, Written::always) << f.key;
}

TEST(DrawnTest, DrawnRoomFields) {
  using V = std::vector<std::string>;
  EXPECT_EQ(keys<DrawnRoom>(), (V{"id", "name", "measured_by", "corners", "holes", "doors",
                                  "flight", "open", "windows", "details", "furniture"}));
  EXPECT_EQ(RecordSpec<DrawnRoom>::name, "DrawnRoom");
}

TEST(DrawnTest, NegativeCornerTextsAndNestedHolesCopyDeep) {
  DrawnRoom room;
  room.id = "D1";
  room.name = "Den";
  room.corners = {TextPoint{"-12'0", "0'0"}, TextPoint{"0'0", "-3'4 1/2"}, TextPoint{"1'0", "1'0"}};
  // The second hole is an empty list, so the changes below can tell an empty hole from one with a
  // single blank point.
  room.holes = std::vector<std::vector<TextPoint>>{
      {TextPoint{"-1'0", "0'6"}, TextPoint{"-2'0", "0'6"}, TextPoint{"-2'0", "1'0"}}, {}};
  room.open = std::vector<OpenWall>{OpenWall{1, "Kitchen"}};
  // Present but empty, which is not the same as absent; the windows absent change below relies on
  // it.
  room.windows = std::vector<Window>{};
  const DrawnRoom copy = room;
  EXPECT_EQ(copy, room);
  EXPECT_EQ(copy.corners[0].x, "-12'0");

  // A plain function pointer is enough, because the lambdas in the table capture nothing.
  struct Change {
    const char* what;
    void (*apply)(DrawnRoom&);
  };
  const Change changes[] = {
      {"hole point", [](DrawnRoom& x) { x.holes->at(0).at(2).y = "1'0 "; }},
      {"empty hole filled", [](DrawnRoom& x) { x.holes->at(1).push_back(TextPoint{}); }},
      {"holes absent", [](DrawnRoom& x) { x.holes.reset(); }},
      {"windows absent", [](DrawnRoom& x) { x.windows.reset(); }},
      {"flight present", [](DrawnRoom& x) { x.flight = DrawnFlight{}; }},
      {"details present", [](DrawnRoom& x) { x.details = RoomDetails{}; }},
      {"furniture empty", [](DrawnRoom& x) { x.furniture = std::vector<Furniture>{}; }},
      {"corner order", [](DrawnRoom& x) { std::swap(x.corners[0], x.corners[1]); }},
      {"measured_by", [](DrawnRoom& x) { x.measured_by = "sheet"; }},
  };
  for (const auto& c : changes) {
    // Each change starts again from room, so changes don't pile up and a failure points to one of
    // them.
    DrawnRoom changed = room;
    c.apply(changed);
    EXPECT_NE(changed, room) << c.what;
    // copy was taken before any change, so a list shared between copies would show up here.
    EXPECT_EQ(room, copy) << c.what;
  }
}

TEST(DrawnTest, StairStyleWords) {
  EXPECT_EQ(enum_word(StairStyle::waterfall), "waterfall");
  EXPECT_EQ(enum_word(StairStyle::hollywood), "hollywood");
  EXPECT_EQ(enum_from_word<StairStyle>("hollywood"), StairStyle::hollywood);
  EXPECT_EQ(enum_from_word<StairStyle>("Hollywood"), std::nullopt);
  // The number is pinned as well as the word, so the enumerators can't be reordered without
  // notice.
  EXPECT_EQ(static_cast<int>(StairStyle::hollywood), 1);
}

TEST(DrawnTest, DoorCopyIsDeepAndEqualityFieldByField) {
  DrawnDoor d;
  d.wall = 2;
  d.from_corner = "1'0";
  d.width = "2'8";
  d.to = "VP";
  d.kind = DoorKind::doorwall;
  Threshold t;
  t.sill = Sill::of(SillKind::metal);
  // Half an inch at 203,200 to the inch is 101,600.
  t.door_bottom = units::TypedThickness{"1/2", 101'600};
  d.exterior = t;
  const DrawnDoor copy = d;

  struct Change {
    const char* what;
    void (*apply)(DrawnDoor&);
  };
  // Each change touches one place, some of them inside the optional exterior. Changing the
  // thickness text from 1/2 to 1/2" leaves its value at 101,600, and equality must still tell the
  // two apart.
  const Change changes[] = {
      {"into present", [](DrawnDoor& x) { x.into = "0'0"; }},
      {"kind absent", [](DrawnDoor& x) { x.kind.reset(); }},
      {"sill text", [](DrawnDoor& x) { x.exterior->sill = Sill::other(""); }},
      {"thickness text only", [](DrawnDoor& x) { x.exterior->door_bottom->text = "1/2\""; }},
      {"heights empty", [](DrawnDoor& x) { x.heights = Heights{}; }},
  };
  for (const auto& c : changes) {
    DrawnDoor changed = d;
    c.apply(changed);
    EXPECT_NE(changed, d) << c.what;
    EXPECT_EQ(d, copy) << c.what;
  }
}

TEST(DrawnTest, FlightOptionalsDifferFromDefaults) {
  // The three empty braces leave top_riser, add_riser and tread_thickness absent, in the order of
  // the field list.
  const DrawnFlight f{13, "10\"", "7 1/2\"", StairStyle::waterfall, {}, {}, {}};
  DrawnFlight no_riser = f;
  no_riser.add_riser = false;
  EXPECT_NE(no_riser, f);  // false is not absent
  DrawnFlight thick = f;
  thick.tread_thickness = units::TypedThickness{"1", 203'200};
  EXPECT_NE(thick, f);
}

}  // namespace
}  // namespace plyfold::job
