/*
 * Pins down the placement records from two sides: the tables that say how each record is written,
 * and the values themselves. keys<T>() and when<T>() are asked for key order and for the rule that
 * decides whether a key appears, while the other tests build records directly and compare them. No
 * test here reads or writes a job file. Texts, turns and corners are expected back just as given,
 * with no trimming, wrapping or checking by the records.
 */
#include "job/placement.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "job/record_fields.hpp"

namespace plyfold::job {
namespace {

// Whole vectors are compared, so a key that moves fails just as a missing or renamed one does.
TEST(PlacementTest, FieldListsInDeclarationOrder) {
  using V = std::vector<std::string>;
  EXPECT_EQ(keys<Placement>(), (V{"frame", "origins", "doors", "rooms"}));
  EXPECT_EQ(keys<OriginId>(), (V{"section", "origin"}));
  EXPECT_EQ(keys<PlacedOrigin>(), (V{"section", "origin", "x", "y", "turn"}));
  EXPECT_EQ(keys<PlacedRoom>(), (V{"room", "x", "y", "turn"}));
  EXPECT_EQ(keys<PlacedDoor>(), (V{"room", "opening", "from_corner"}));
  EXPECT_EQ(keys<Merge>(), (V{"id", "name", "parts", "start"}));
  EXPECT_EQ(keys<MergeStart>(), (V{"part", "corner"}));
  EXPECT_EQ(keys<Start>(), (V{"room", "corner", "box_corner"}));
  EXPECT_EQ(RecordSpec<PlacedOrigin>::name, "PlacedOrigin");
}

// Saved room spots are left out while there are none; start point and
// door spots are written even when empty.
TEST(PlacementTest, ListsOfAPlacementAreWrittenByTheirOwnRules) {
  EXPECT_EQ(when<Placement>("rooms"), Written::not_empty);
  EXPECT_EQ(when<Placement>("origins"), Written::always);
  EXPECT_EQ(when<Placement>("doors"), Written::always);
  EXPECT_EQ(when<Placement>("frame"), Written::present);
  const Placement empty{};
  EXPECT_TRUE(empty.rooms.empty());
  EXPECT_FALSE(empty.frame.has_value());
}

TEST(PlacementTest, TurnZeroIsLeftOutOnlyForRooms) {
  EXPECT_EQ(when<PlacedRoom>("turn"), Written::not_zero);
  EXPECT_EQ(when<PlacedOrigin>("turn"), Written::always);
}

TEST(PlacementTest, TurnsAreKeptAsGiven) {
  // The values run past a full turn up to 65535, the largest the type holds, so reducing a turn
  // modulo 360 would fail here.
  for (std::uint16_t turn : {0, 45, 90, 270, 359, 65535}) {
    const PlacedOrigin o{"1", "A", "-12'0", "3'4", turn};
    const PlacedRoom r{"Kitchen", "0'0", "0'0", turn};
    EXPECT_EQ(o.turn, turn);
    EXPECT_EQ(r.turn, turn);
    PlacedRoom other = r;
    // turn + 1 is computed as int, and the cast brings it back to 16 bits: 65535 becomes 0, which
    // still differs from turn.
    other.turn = static_cast<std::uint16_t>(turn + 1);
    EXPECT_NE(other, r);
  }
}

TEST(PlacementTest, MergeWithNoPartsIsKeptAndItsPartsAlwaysWritten) {
  const Merge m{"M1", "Great room", {}, std::nullopt};
  EXPECT_TRUE(m.parts.empty());
  EXPECT_EQ(when<Merge>("parts"), Written::always);
  Merge copy = m;
  copy.parts.push_back("Kitchen");
  EXPECT_NE(copy, m);
  EXPECT_TRUE(m.parts.empty());
}

TEST(PlacementTest, StartKeepsABoxCornerOnAnyRoom) {
  // Whether the room may have one is the job check's to say.
  const Start s{"Measured room", 2, BoxCorner::upper_left};
  EXPECT_EQ(s.box_corner, BoxCorner::upper_left);
  EXPECT_NE(s, (Start{"Measured room", 2, std::nullopt}));
}

// The steps form one ring: lower_right, lower_left, upper_left, upper_right, then lower_right
// again.
TEST(PlacementTest, BoxCornerStepsOnceForAQuarterTurnClockwise) {
  const std::pair<BoxCorner, BoxCorner> table[] = {
      {BoxCorner::lower_right, BoxCorner::lower_left},
      {BoxCorner::upper_right, BoxCorner::lower_right},
      {BoxCorner::upper_left, BoxCorner::upper_right},
      {BoxCorner::lower_left, BoxCorner::upper_left},
  };
  for (const auto& [from, to] : table) {
    EXPECT_EQ(box_corner_turned(from), to) << enum_word(from);
    // Four quarter turns come back round.
    EXPECT_EQ(box_corner_turned(box_corner_turned(box_corner_turned(box_corner_turned(from)))),
              from);
  }
}

TEST(PlacementTest, BoxCornerWords) {
  const std::pair<BoxCorner, const char*> table[] = {
      {BoxCorner::lower_left, "lower_left"},
      {BoxCorner::lower_right, "lower_right"},
      {BoxCorner::upper_right, "upper_right"},
      {BoxCorner::upper_left, "upper_left"},
  };
  // Counts up with the rows, so the table must stay in enumerator order: lower_left is 0 and
  // upper_left is 3.
  int number = 0;
  for (const auto& [value, word] : table) {
    EXPECT_EQ(static_cast<int>(value), number++);
    EXPECT_EQ(enum_word(value), word);
    EXPECT_EQ(enum_from_word<BoxCorner>(word), value);
  }
  EXPECT_EQ(enum_from_word<BoxCorner>("lower-left"), std::nullopt);
  EXPECT_EQ(enum_from_word<BoxCorner>("LOWER_LEFT"), std::nullopt);
}

TEST(PlacementTest, CopiesAreDeepAndEqualityFieldByField) {
  Placement p;
  p.frame = OriginId{"1", "A"};
  p.origins = {PlacedOrigin{"2", "B", "10'0", "-3'6", 90}};
  p.doors = {PlacedDoor{"Kitchen", 1, "2'6"}};
  p.rooms = {PlacedRoom{"Hall", "0'0", "5'0", 0}};
  const Placement copy = p;

  struct Change {
    const char* what;
    void (*apply)(Placement&);
  };
  // Each row makes one change. Texts count character by character, so "A" against "a", or a blank
  // after "10'0", makes a different placement.
  const Change changes[] = {
      {"frame absent", [](Placement& x) { x.frame.reset(); }},
      {"frame origin", [](Placement& x) { x.frame->origin = "a"; }},
      {"origin x", [](Placement& x) { x.origins[0].x = "10'0 "; }},
      {"door opening", [](Placement& x) { x.doors[0].opening = 2; }},
      {"rooms emptied", [](Placement& x) { x.rooms.clear(); }},
      {"room order", [](Placement& x) { x.rooms.push_back(x.rooms[0]); }},
  };
  for (const auto& c : changes) {
    // Every row starts from a fresh copy of p, so one change cannot hide behind an earlier one.
    // Comparing p with copy afterwards shows that the change did not reach p through shared
    // storage.
    Placement changed = p;
    c.apply(changed);
    EXPECT_NE(changed, p) << c.what;
    EXPECT_EQ(p, copy) << c.what;
  }
}

}  // namespace
}  // namespace plyfold::job
