/*
 * Pins down the wording of lengths, wall names, shortfalls, room summaries and closing hints in
 * the plan's wall tools. Most tests walk a table of inputs and exact texts, with lengths in
 * sixteenths of an inch. Signs are turned into words or dropped, and a part that is zero is mostly
 * left out, so the tables lean on negative, zero and mixed values. The summary test also needs a
 * small plan, since its refs are looked up there by group and room.
 */
#include "plan/walls/wall_words.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "plan/model/plan.hpp"

namespace plyfold::plan::walls {
namespace {

// The sign is dropped: -200 is 200 sixteenths, or 12 1/2 inches, shown as 1'0 1/2. Below a foot
// the label is inches with a quote mark; from 192 on it is in feet without one.
TEST(WallWords, LengthLabelShowsTheMagnitude) {
  struct Case {
    units::Length x;
    const char* text;
  };
  const Case cases[] = {
      {-200, "1'0 1/2"},   {-8, "1/2\""}, {8, "1/2\""},
      {191, "11 15/16\""}, {192, "1'0"},  {std::numeric_limits<units::Length>::min(), nullptr},
  };
  for (const Case& c : cases) {
    if (!c.text) {
      // The lowest value has no positive counterpart in its type, so its label is that of the
      // highest value. A null text marks this case.
      EXPECT_EQ(length_label(c.x), length_label(std::numeric_limits<units::Length>::max()));
      continue;
    }
    EXPECT_EQ(length_label(c.x), c.text) << c.x;
  }
}

TEST(WallWords, WallNamesAndRunsIntoSentences) {
  EXPECT_EQ(wall_name_text("Kitchen", 0), "Kitchen");
  // A thickness of zero or less means no wall to mention, so the bare name is used.
  EXPECT_EQ(wall_name_text("Kitchen", -5), "Kitchen");
  EXPECT_EQ(wall_name_text("Kitchen", 102), "Kitchen's wall (6 3/8\")");
  // 2406 is 12 feet (2304) and 102 sixteenths, which are 6 3/8 inches.
  EXPECT_EQ(wall_name_text("Kitchen", 2406), "Kitchen's wall (12'6 3/8)");
  EXPECT_EQ(wall_name_text("Closets", 576), "Closets' wall (3'0)");
  EXPECT_EQ(wall_name_text("Kitchen", 191), "Kitchen's wall (11 15/16\")");

  // The last argument picks between stating the rule and offering to stop. The thickness decides
  // whether the wall is named and whether the offer says "at its wall" or "against it".
  EXPECT_EQ(runs_into_text("Den", 576, false),
            "That runs into Den's wall (3'0). Rooms never overlap.");
  EXPECT_EQ(runs_into_text("Den", 0, true), "That runs into Den. Stop at its wall?");
  EXPECT_EQ(runs_into_text("Den", 576, true), "That runs into Den's wall (3'0). Stop against it?");
  EXPECT_EQ(runs_into_text("Den", 0, false), "That runs into Den. Rooms never overlap.");
}

// The sign of a shortfall doesn't show: -24 reads as 1 1/2 inches short down. An axis with nothing
// missing is left out, and with both at zero the text is empty.
TEST(WallWords, ShortByPiecesAcrossFirst) {
  EXPECT_EQ(short_by_text(0, 0), "");
  EXPECT_EQ(short_by_text(0, -24), "1 1/2\" short down");
  EXPECT_EQ(short_by_text(384, 0), "2'0 short across");
  EXPECT_EQ(short_by_text(-8, 200), "1/2\" short across, 1'0 1/2 short down");
}

PlanRoom area_room_of(std::int64_t hundredths, bool flight) {
  PlanRoom room;
  room.area_hundredths = hundredths;
  // Having a stairs record at all makes the room a flight; its contents can stay at their
  // defaults.
  if (flight) room.stairs = PlanStairs{};
  return room;
}

TEST(WallWords, RoomsSummaryCountsFlightsApart) {
  Plan plan;
  plan.groups.resize(2);
  plan.groups[0].rooms = {area_room_of(41000, false), area_room_of(200, false)};
  plan.groups[1].rooms = {area_room_of(5, true)};
  struct Case {
    std::vector<RoomRef> refs;
    const char* text;
  };
  // Each ref is a group index, then a room index. Areas add up in hundredths: 41000 + 200 + 5
  // gives 412.05. A ref given twice is counted and added twice, and a ref that finds no room
  // counts as a room, not a flight.
  const Case cases[] = {
      {{{1, 0}}, "1 flight \u00B7 0.05 SF"},
      {{{0, 0}, {0, 1}, {1, 0}}, "2 rooms and 1 flight \u00B7 412.05 SF"},
      {{{0, 0}, {0, 1}}, "2 rooms \u00B7 412.00 SF"},
      {{{0, 1}}, "1 room \u00B7 2.00 SF"},
      // A stale ref still counts as given, adding no area.
      {{{0, 0}, {0, 1}, {5, 0}}, "3 rooms \u00B7 412.00 SF"},
      {{{1, 0}, {1, 0}}, "2 flights \u00B7 0.10 SF"},
      {{}, "0 rooms \u00B7 0.00 SF"},
  };
  for (const Case& c : cases) EXPECT_EQ(rooms_summary_text(c.refs, plan), c.text);
  plan.groups[0].rooms[0].area_hundredths = 7;
  EXPECT_EQ(rooms_summary_text(std::vector<RoomRef>{{0, 0}}, plan), "1 room \u00B7 0.07 SF");
  // The middle dot is U+00B7 as two bytes.
  EXPECT_EQ(rooms_summary_text(std::vector<RoomRef>{{0, 0}}, plan), "1 room \xC2\xB7 0.07 SF");
}

TEST(ByWallWords, WallRowsAndClosingSentences) {
  struct Row {
    std::int64_t dx, dy;
    const char* word;
    const char* length;
  };
  // Positive dy is down. The angled wall is the square root of 2 times 192, about 271.5, which
  // rounds to 272, or 17 inches: 1'5. Its two parts follow in brackets. A wall of no length is
  // also "Angled" but has no parts to show. Unlike the length label, these texts keep the feet
  // below a foot, as in 0'0 1/2.
  const Row rows[] = {
      {0, 240, "Down", "1'3"},  {192, -192, "Angled", "1'5  (1'0 right, 1'0 up)"},
      {0, 0, "Angled", "0'0"},  {-1536, 0, "Left", "8'0"},
      {0, -8, "Up", "0'0 1/2"}, {100, 0, "Right", "0'6 1/4"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.word);
    EXPECT_EQ(wall_direction_word(r.dx, r.dy), r.word);
    EXPECT_EQ(wall_row_length_text(r.dx, r.dy), r.length);
  }
  struct Close {
    std::optional<ClosingWalls> closing;
    const char* text;
  };
  // The number is how many walls are still needed to close, and the pair is the way from here to
  // the start. "One wall" needs both a count of 1 and a move along a single axis. With a count of
  // 2 the text gives the way back, even when that is straight, as with (0, 96).
  const Close closes[] = {
      {std::nullopt, "Two walls or more, then C closes it."},
      {ClosingWalls{1, {0, 1536}}, "One wall down, 8'0, back to the start. C closes."},
      {ClosingWalls{1, {-576, 0}}, "One wall left, 3'0, back to the start. C closes."},
      {ClosingWalls{2, {0, 96}}, "The start is 6\" down from here."},
      {ClosingWalls{2, {-192, -32}}, "The start is 1'0 left and 2\" up from here."},
      // One wall that is not square is worded as the way back.
      {ClosingWalls{1, {192, 192}}, "The start is 1'0 right and 1'0 down from here."},
  };
  for (const Close& c : closes) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(by_wall_start_text(c.closing), c.text);
  }
}

}  // namespace
}  // namespace plyfold::plan::walls
