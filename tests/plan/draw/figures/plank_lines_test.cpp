/*
 * Runs add_plank_lines on plain rectangular rooms and reads back the lines it appends to a
 * DrawList, with and without a known plank direction. The helper doubled_until is tested on its
 * own first, since the row spacings expected later are doublings of 128. Each test starts from an
 * empty list, so what is read back comes from that one call.
 */
#include "plan/draw/figures/plank_lines.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <variant>
#include <vector>

#include "plan/draw/basics/room_fixtures.hpp"

namespace plyfold::plan::draw {
namespace {

// An item of another kind fails the calling test but is skipped, so the lines that are there still
// get compared.
std::vector<LineItem> only_lines_of(const DrawList& list) {
  std::vector<LineItem> lines;
  for (const PlanDrawItem& item : list) {
    const auto* line = std::get_if<LineItem>(&item);
    EXPECT_NE(line, nullptr);
    if (line) lines.push_back(*line);
  }
  return lines;
}

TEST(DoubledUntil, DoublesAndSaturates) {
  constexpr units::Length big = std::numeric_limits<units::Length>::max();
  struct Case {
    units::Length start, least, want;
  };
  // The result is the first doubling that reaches least: 192 goes 384, 768, 1536 for 1000.
  // Doubling 128 never lands on the type's maximum, so the last case must stop there instead of
  // overflowing.
  const Case cases[] = {{128, 4, 128},   {128, 128, 128},   {128, 129, 256},
                        {128, 400, 512}, {192, 1000, 1536}, {128, big, big}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.least);
    EXPECT_EQ(doubled_until(c.start, c.least), c.want);
  }
}

TEST(AddPlankLines, AnUnknownDirectionGetsAFootGridAndNoPlankEnds) {
  const PlanRoom room = test::room_with_walls(test::origin_rect(960, 960));
  DrawList list;
  add_plank_lines(room, std::nullopt, 1, 1, list);
  const std::vector<LineItem> lines = only_lines_of(list);
  // 960 holds five cells of 192, so four lines fall inside each way, at 192, 384, 576 and 768, and
  // none on the walls. The loop relies on the four level lines coming first.
  ASSERT_EQ(lines.size(), 8u);
  for (std::size_t i = 0; i < 4; ++i) {
    const units::Length at = 192 * static_cast<units::Length>(i + 1);
    EXPECT_EQ(lines[i].a.y, at);
    EXPECT_EQ(lines[i].b.y, at);
    EXPECT_EQ(lines[i + 4].a.x, at);
    EXPECT_EQ(lines[i + 4].b.x, at);
  }
  for (const LineItem& line : lines) EXPECT_EQ(line.draw_class, class_plank);
}

TEST(AddPlankLines, RowsAreNeverCloserThanFourDrawingUnits) {
  struct Case {
    std::int64_t den;
    units::Length spacing;  // plan units between rows
  };
  // 8 inches is 128 plan units; at 1/64 it is 2 drawing units.
  const Case cases[] = {{1, 128}, {32, 128}, {33, 256}, {64, 256}, {100, 512}};
  // 4096 deep leaves several rows even at the widest spacing, 512, as the two-row check needs. At
  // 1/33 four drawing units are 132 plan units, just over 128, hence 256.
  const PlanRoom room = test::room_with_walls(test::origin_rect(768 * 4, 4096));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.den);
    DrawList list;
    add_plank_lines(room, job::Axis::x, 1, c.den, list);
    std::vector<units::Length> rows;
    for (const LineItem& line : only_lines_of(list)) {
      // End joints run across the rows, so only level lines starting at the left wall count as
      // rows.
      if (line.a.y == line.b.y && line.a.x == 0) rows.push_back(line.a.y);
    }
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(rows[0], c.spacing);
    EXPECT_EQ(rows[1] - rows[0], c.spacing);
  }
}

TEST(AddPlankLines, AKnownDirectionGetsRowsAlongItWithEndJoints) {
  const PlanRoom room = test::room_with_walls(test::origin_rect(1600, 400));
  DrawList list;
  add_plank_lines(room, job::Axis::y, 1, 1, list);
  // Without this flag the loop would also pass when no joint is drawn.
  bool joint = false;
  for (const LineItem& line : only_lines_of(list)) {
    // rows along y run the room's full height; joints are one row across
    if (line.a.y == line.b.y) {
      joint = true;
      EXPECT_EQ(line.b.x - line.a.x == 128 || line.a.x - line.b.x == 128, true);
    } else {
      EXPECT_EQ(line.a.x, line.b.x);
    }
  }
  EXPECT_TRUE(joint);
}

TEST(AddPlankLines, NoPolygonNoLines) {
  DrawList list;
  add_plank_lines(PlanRoom{}, job::Axis::x, 1, 1, list);
  EXPECT_TRUE(list.empty());
}

}  // namespace
}  // namespace plyfold::plan::draw
