/*
 * Pins the small helpers that turn case names and room names into display text, together with
 * whole-number geometry on walls and points. The text tests are mostly tables of input and
 * expected output, with rows for empty text, letters beyond ASCII and stray separators. The
 * geometry tests put ordinary values beside coordinates at kMin and kMax, where plain 64-bit
 * arithmetic would overflow. The tests share no changing state, and measured and listed_walls
 * build fresh data on each call.
 */
#include "plan/model/job_words.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "plan/model/coordinate_limits.hpp"

namespace plyfold::plan {
namespace {

using geom::PlanPoint;

using ::plyfold::plan::test::kMax;
using ::plyfold::plan::test::kMin;

// A lone short word of plain letters goes wholly to capitals, as with "hall" to "HALL", while the
// five letters of "attic" get only the first. A digit, a separator or a letter beyond ASCII also
// limits the change to the first character.
TEST(JobCaseWords, CapitalsAndSpaces) {
  // Underscores and hyphens become blanks. "_den" turns into " den" with no capital, since its
  // first character is then a blank, and a leading sharp s grows into the two letters "SS".
  const std::pair<const char*, const char*> cases[] = {
      {"bsmt", "BSMT"},
      {"guest_bath", "Guest bath"},
      {"den2", "Den2"},
      {"", ""},
      {"hall", "HALL"},
      {"Den", "DEN"},
      {"attic", "Attic"},
      {"a_b", "A b"},
      {"ab-c", "Ab c"},
      {"main-floor", "Main floor"},
      {"2nd_floor", "2nd floor"},
      {"\u00DFad", "SSad"},
      {"\u00E9t\u00E9", "\u00C9t\u00E9"},
      {"_den", " den"},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(job_case_words(in), out) << in;
}

// The split is at the first underscore only: "2026-10-02_guest_bath" gives the date and
// "guest_bath", whose own underscore then becomes a blank. A date is reordered to month, day,
// year, while another first part such as "spring" stays as it is. Text with no underscore comes
// back unchanged, even when it starts with a date.
TEST(JobCaseTitle, DateDotWords) {
  const std::pair<const char*, const char*> cases[] = {
      {"2026-10-02_guest-bath", "10-02-2026 \u00B7 Guest bath"},
      {"2026-10-02_guest_bath", "10-02-2026 \u00B7 Guest bath"},
      {"2026-10-02_bsmt", "10-02-2026 \u00B7 BSMT"},
      {"2026-10-02_", "10-02-2026 \u00B7 "},
      {"spring_den", "spring \u00B7 DEN"},
      {"2026-10-02 guest-bath", "2026-10-02 guest-bath"},
      {"guest-bath", "guest-bath"},
      {"", ""},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(job_case_title(in), out) << in;
}

// Up to three names are spelled out; from four on only the count is given, so "A" to "D" become "4
// rooms". An empty list gives the bare word "rooms".
TEST(NameListText, ByCount) {
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{}, "rooms"},
      {{"Hall"}, "Hall"},
      {{"Kitchen", "Hall"}, "Kitchen and Hall"},
      {{"Kitchen", "Hall", "Den"}, "Kitchen, Hall and Den"},
      {{"A", "B", "C", "D"}, "4 rooms"},
      {{"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L"}, "12 rooms"},
  };
  for (const auto& [names, text] : cases) EXPECT_EQ(name_list_text(names), text);
  // The function must also accept views, so a caller need not build strings first.
  const std::vector<std::string_view> views{"Kitchen", "Hall"};
  EXPECT_EQ(name_list_text(views), "Kitchen and Hall");
}

// Unlike name_list_text, four texts are still written out and an empty list gives empty text.
TEST(JoinWithAnd, CommasThenAndNeverACount) {
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{}, ""},
      {{"A"}, "A"},
      {{"A", "B"}, "A and B"},
      {{"A", "B", "C"}, "A, B and C"},
      {{"A", "B", "C", "D"}, "A, B, C and D"},
  };
  for (const auto& [texts, joined] : cases) EXPECT_EQ(join_with_and(texts), joined);
}

// A capital anywhere in the first text is enough, so "living Room" is kept, while "lr" and "room
// 2" give way to the second text. Absent and empty count as having none.
TEST(CapitalisedOr, FirstOnlyWithACapital) {
  const std::vector<std::tuple<std::optional<std::string>, std::string, std::string>> cases = {
      {"lr", "Living", "Living"},
      {"LR", "Living", "LR"},
      {std::nullopt, "Living", "Living"},
      {"", "Living", "Living"},
      {"room 2", "Living", "Living"},
      {"living Room", "x", "living Room"},
      {"\u00E9t\u00E9", "x", "x"},  // lower-case letters above U+00BF
      {"\u00C9t\u00E9", "x", "\u00C9t\u00E9"},
      {"\u03A9", "x", "\u03A9"},  // Greek capital omega
      {"\xC0", "x", "x"},         // a stray byte is no letter
  };
  for (const auto& [first, second, out] : cases)
    EXPECT_EQ(capitalised_or(first, second), out) << second;
}

// Words compare whole and without regard to case, also beyond ASCII: "Smithson" is not "Smith",
// but "smith" is. If no word is known, the text comes back untouched, double blanks and marks
// included. Once a word is dropped, the rest is joined by hyphens, so "Smith, kitchen & bath"
// becomes "kitchen-bath". An apostrophe splits too, which makes "O'Neil" the words O and Neil.
// Nothing left gives no value.
TEST(WordsNotIn, TakesTheWordsNotKnown) {
  const std::vector<std::tuple<std::string, std::string, std::optional<std::string>>> cases = {
      {"Smith", "Smith kitchen", "kitchen"},
      {"Smith", "smith", std::nullopt},
      {"Smith", "Oak floor", "Oak floor"},
      {"Smith", "Smith_Oak-floor", "Oak-floor"},
      {"Smith", "Smith, kitchen & bath", "kitchen-bath"},
      {"Smith", "", std::nullopt},
      {"Smith", "--", std::nullopt},
      {"", "Oak  floor!", "Oak  floor!"},
      {"Smith 2", "Smith 2 den", "den"},
      {"M\u00FCller", "M\u00DCLLER bath", "bath"},
      {"O'Neil", "neil o bath", "bath"},
      {"Smith", "Smithson den", "Smithson den"},
  };
  for (const auto& [known, text, out] : cases) EXPECT_EQ(words_not_in(known, text), out) << text;
}

// The result is 8 * b / a rounded up and never below 48: for 3 and 100 that is 800 / 3, so 267,
// while 3 and 10 give 27 and are lifted to 48. An a of -5 counts as 1. A product past the range
// stops at kMax instead of wrapping.
TEST(ReachInPlanUnits, CeilingWithFloor) {
  const std::vector<std::tuple<std::int64_t, std::int64_t, units::Length>> cases = {
      {0, 0, 48},      {1, 100, 800},    {3, 10, 48},        {3, 100, 267}, {7, 1000, 1143},
      {-5, 100, 800},  {100, -7, 48},    {2, 13, 52},        {1, 6, 48},    {1, 7, 56},
      {1, kMax, kMax}, {kMax, kMax, 48}, {kMin, kMax, kMax},
  };
  for (const auto& [a, b, out] : cases) EXPECT_EQ(reach_in_plan_units(a, b), out) << a << "/" << b;
}

job::Room measured(std::optional<std::string> id, std::string name,
                   std::optional<std::string> named) {
  job::Room room;
  room.id = std::move(id);
  room.name = std::move(name);
  room.named = std::move(named);
  return room;
}

// The given name is trimmed and wins unless it is blank. Next comes the id, but only with a
// capital in it: "LR" is used, whereas "lr" falls through to the name "Living".
TEST(MeasuredRoomName, NamedThenIdThenName) {
  EXPECT_EQ(measured_room_name(measured("LR", "living", "  Den  ")), "Den");
  EXPECT_EQ(measured_room_name(measured("LR", "living", "   ")), "LR");
  EXPECT_EQ(measured_room_name(measured("lr", "Living", std::nullopt)), "Living");
  EXPECT_EQ(measured_room_name(measured(std::nullopt, "Living", std::nullopt)), "Living");
}

// A name is in use only if it is what a room shows. The first room shows "Den" from its trimmed
// given name, so its id "r1" and its name "den" stay free, and "LR" hides "living". The name asked
// for is not trimmed and case counts. Drawn rooms and merges are matched by name, not by id.
TEST(RoomNameInUse, ShownNamesDrawnAndMerges) {
  job::Job job;
  EXPECT_FALSE(room_name_in_use(job, "Den"));
  EXPECT_FALSE(room_name_in_use(job, ""));

  job.sections.resize(2);
  job.sections[0].rooms.push_back(measured("r1", "den", "  Den  "));
  job.sections[0].rooms.push_back(measured("LR", "living", std::nullopt));
  job.sections[1].rooms.push_back(measured("lr2", "Kitchen", std::nullopt));
  job::DrawnRoom porch;
  porch.id = "D1";
  porch.name = "Porch";
  job.drawn = std::vector<job::DrawnRoom>{porch};
  job::Merge great;
  great.id = "M1";
  great.name = "Great room";
  job.merges = std::vector<job::Merge>{great};

  const std::pair<const char*, bool> cases[] = {
      {"Den", true},     {"  Den  ", false},   {"den", false}, {"r1", false},   {"LR", true},
      {"living", false}, {"Kitchen", true},    {"lr2", false}, {"Porch", true}, {"porch", false},
      {"D1", false},     {"Great room", true}, {"M1", false},  {"Hall", false},
  };
  for (const auto& [name, in_use] : cases) EXPECT_EQ(room_name_in_use(job, name), in_use) << name;
}

// The turn comes first, about the origin: code 1 takes (3, 5) to (-5, 3), and adding (100, 200)
// gives (95, 203). Codes repeat after four, so 5 acts as 1 and 7 as 3.
TEST(TurnThenMovePoint, QuarterTurnsThenOffset) {
  const PlanPoint p{3, 5};
  const PlanPoint off{100, 200};
  const std::pair<std::uint32_t, PlanPoint> cases[] = {
      {0, {103, 205}}, {1, {95, 203}}, {2, {97, 195}},  {3, {105, 197}},
      {4, {103, 205}}, {5, {95, 203}}, {7, {105, 197}},
  };
  for (const auto& [code, out] : cases) EXPECT_EQ(turn_then_move_point(code, off, p), out) << code;
}

// Negating kMin has no 64-bit result, so it stops at kMax, and so does a sum that would pass it.
// Both steps need the limit: the last row overflows in the turn and again in the offset.
TEST(TurnThenMovePoint, Saturates) {
  EXPECT_EQ(turn_then_move_point(2, {0, 0}, {kMin, kMax}), (PlanPoint{kMax, -kMax}));
  EXPECT_EQ(turn_then_move_point(1, {0, 0}, {7, kMin}), (PlanPoint{kMax, 7}));
  EXPECT_EQ(turn_then_move_point(3, {0, 0}, {kMin, 7}), (PlanPoint{7, kMax}));
  EXPECT_EQ(turn_then_move_point(0, {kMax, kMin}, {1, -1}), (PlanPoint{kMax, kMin}));
  EXPECT_EQ(turn_then_move_point(2, {1, 0}, {kMin, 0}), (PlanPoint{kMax, 0}));
}

TEST(WallWouldCrossRefusal, CodeAndSentence) {
  const WallRemovalRefusal r = wall_would_cross_refusal();
  EXPECT_EQ(r.code, 3);
  EXPECT_EQ(r.message,
            "Wall not removed: without it the room's outline would touch or cross itself.");
  EXPECT_EQ(mark_id_letter, "m");
}

// The line is endless, not just the stretch between its two points, so (-30, -40) lies on it. The
// test is an exact cross product: 30 * 4 - 40 * 3 is 0 for (3, 4), but 30 for (3, 5).
TEST(LiesOnLine, ExactAtTheLimits) {
  EXPECT_TRUE(lies_on_line({0, 0}, {30, 40}, {3, 4}));
  EXPECT_TRUE(lies_on_line({0, 0}, {30, 40}, {-30, -40}));
  EXPECT_FALSE(lies_on_line({0, 0}, {30, 40}, {3, 5}));
  EXPECT_TRUE(lies_on_line({kMin, kMin}, {kMax, kMax}, {5, 5}));
  EXPECT_FALSE(lies_on_line({kMin, kMin}, {kMax, kMax}, {5, 6}));
  // The cross product here is -1 while each of its terms is near 2^126.
  EXPECT_FALSE(lies_on_line({0, 0}, {kMax, kMax - 1}, {kMax - 1, kMax - 2}));
  // Terms near 2^128, past what a signed 128-bit product holds.
  EXPECT_TRUE(lies_on_line({kMax, kMax}, {kMin, kMin}, {kMin, kMin}));
  // One term is zero here and the other is near 2^128, so nothing cancels and a result cut to
  // fewer bits could go wrong.
  EXPECT_FALSE(lies_on_line({kMax, kMin}, {kMin, kMax}, {kMin, kMin}));
}

// Rooms: (0, 0) a hall, (0, 1) a den, (1, 0) stairs, (2, 0) a closet.
std::vector<ListedWall> listed_walls() {
  // The wall at x = 192 appears twice, for hall and den in opposite directions, and the one at y =
  // 500 is listed for two rooms. The closet also has a wall without length at (50, 50). Only the
  // stairs row has its flag set.
  return {
      {0, 0, {0, 0}, {192, 0}, false},     {0, 0, {192, 0}, {192, 96}, false},
      {0, 1, {192, 96}, {192, 0}, false},  {1, 0, {0, 300}, {192, 300}, true},
      {2, 0, {50, 50}, {50, 50}, false},   {2, 0, {0, 50}, {192, 50}, false},
      {2, 0, {-50, -50}, {10, 10}, false}, {0, 1, {0, 500}, {100, 500}, false},
      {2, 0, {0, 500}, {100, 500}, false},
  };
}

// A wall qualifies if it belongs to another room, isn't stairs, has both span ends on its line and
// shares a stretch of real length with the span. The pair returned keeps the wall's own direction:
// a span from y 20 to 56 still gets (192, 96) to (192, 0).
TEST(RoomWallUnderSpan, FirstOtherRoomsWall) {
  const std::vector<ListedWall> walls = listed_walls();
  struct Case {
    const char* what;
    std::size_t group, room;
    PlanPoint e0, e1;
    std::optional<PointPair> out;
  };
  // Touching is not enough: the span from x 192 to 228 meets the hall's wall only at its end
  // point. Reaching past both ends is fine, as the row from -10 to 300 shows.
  const Case cases[] = {
      {"own wall only", 0, 0, {20, 0}, {56, 0}, std::nullopt},
      {"another room's wall", 0, 1, {20, 0}, {56, 0}, PointPair{{0, 0}, {192, 0}}},
      {"shared wall: the den's for the hall",
       0,
       0,
       {192, 20},
       {192, 56},
       PointPair{{192, 96}, {192, 0}}},
      {"shared wall: the hall's for the den",
       0,
       1,
       {192, 56},
       {192, 20},
       PointPair{{192, 0}, {192, 96}}},
      {"stairs wall only", 0, 0, {20, 300}, {56, 300}, std::nullopt},
      {"touches the end only", 0, 1, {192, 0}, {228, 0}, std::nullopt},
      {"ends outside on both sides", 0, 1, {-10, 0}, {300, 0}, PointPair{{0, 0}, {192, 0}}},
      {"beside the line", 0, 1, {20, 1}, {56, 1}, std::nullopt},
      {"one end off the line", 0, 1, {20, 0}, {56, 1}, std::nullopt},
      {"a point", 0, 1, {20, 0}, {20, 0}, std::nullopt},
      {"a point wall is passed over", 0, 0, {50, 50}, {60, 50}, PointPair{{0, 50}, {192, 50}}},
      {"slanted", 0, 0, {1, 1}, {4, 4}, PointPair{{-50, -50}, {10, 10}}},
      {"first in list order", 3, 0, {10, 500}, {40, 500}, PointPair{{0, 500}, {100, 500}}},
      {"the same wall skipped for its own room",
       0,
       1,
       {10, 500},
       {40, 500},
       PointPair{{0, 500}, {100, 500}}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(room_wall_under_span(walls, c.group, c.room, c.e0, c.e1), c.out) << c.what;
  EXPECT_EQ(room_wall_under_span({}, 0, 0, {0, 0}, {10, 0}), std::nullopt);
}

TEST(RoomWallUnderSpan, HugeCoordinates) {
  const std::vector<ListedWall> walls{{1, 0, {kMin, kMin}, {kMax, kMax}, false}};
  EXPECT_EQ(room_wall_under_span(walls, 0, 0, {0, 0}, {5, 5}),
            (PointPair{{kMin, kMin}, {kMax, kMax}}));
  EXPECT_EQ(room_wall_under_span(walls, 0, 0, {0, 0}, {5, 6}), std::nullopt);
  // The point does lie on the wall, at its very end, but a span without length overlaps nothing.
  EXPECT_EQ(room_wall_under_span(walls, 0, 0, {kMax, kMax}, {kMax, kMax}), std::nullopt);
}

// The order of a span's ends doesn't matter, and meeting in one point is no overlap: 0 to 10 and
// 10 to 20 fail, whereas vertical spans from 0 to 10 and 9 to 20 share a unit.
TEST(SpanOverlapsOnLine, SharedStretchOnly) {
  EXPECT_TRUE(span_overlaps_on_line({0, 0}, {10, 0}, {5, 0}, {20, 0}));
  EXPECT_TRUE(span_overlaps_on_line({10, 0}, {0, 0}, {20, 0}, {5, 0}));
  EXPECT_FALSE(span_overlaps_on_line({0, 0}, {10, 0}, {10, 0}, {20, 0}));
  EXPECT_FALSE(span_overlaps_on_line({0, 0}, {0, 10}, {0, 11}, {0, 20}));
  EXPECT_TRUE(span_overlaps_on_line({0, 0}, {0, 10}, {0, 9}, {0, 20}));
  EXPECT_TRUE(span_overlaps_on_line({0, 0}, {-3, -4}, {-30, -40}, {3, 4}));
}

// Empty texts are not skipped, so one in the middle leaves two commas with blanks between "Hall"
// and "Den".
TEST(JoinWithAnd, CommasThenAnd) {
  using Texts = std::vector<std::string>;
  const std::vector<std::pair<Texts, std::string>> cases = {
      {{}, ""},
      {{"A"}, "A"},
      {{"A", "B"}, "A and B"},
      {{"A", "B", "C"}, "A, B and C"},
      {{"Hall", "", "Den", "Bath"}, "Hall, , Den and Bath"},
  };
  for (const auto& [texts, joined] : cases) EXPECT_EQ(join_with_and(texts), joined);
}

}  // namespace
}  // namespace plyfold::plan
