/*
 * Checks the draw items for windows, doorwalls and exterior doors, and the boxes their labels take
 * up. Each test places an opening on a wall, appends its items to an empty list and compares lines
 * and labels with numbers worked out from the wall thickness and the fixed text metrics. An
 * exterior opening also gets a boxed note, whose box is returned so that later notes can avoid it.
 * Item order is part of what is checked, as many expectations index the list directly.
 */
#include "plan/draw/composed/opening_symbols.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "plan/draw/basics/fixed_metric_painter.hpp"
#include "plan/draw/basics/room_fixtures.hpp"

namespace plyfold::plan::draw {
namespace {

using geom::PlanBox;
using geom::PlanPoint;
using test::FixedMetricPainter;

// At one drawing unit a sixteenth the labels are 2000 (12 by 24 units a
// character) and the note's other lines 1440 (8.64 by 17.28).
struct Symbols : ::testing::Test {
  FixedMetricPainter painter;
  // The context uses the painter, so the painter has to be declared first: members are set up in
  // the order they are declared.
  DrawContext context{painter, 1, 1, room_plan_page_options};
  DrawList list;
};

// A door on the wall y = 0 from x = 1000, the room on its +y side.
PlanDoor door_on_bottom_wall(job::DoorKind kind, std::optional<job::Threshold> exterior) {
  // The span is 576 sixteenths, or 36 inches, which the labels show as 3'0. The normal points to
  // +y, into the room, so everything drawn outside has a negative y. Without a threshold the door
  // counts as an interior one.
  PlanDoor door;
  door.kind = kind;
  door.width = 576;
  door.span = PointPair{{1000, 0}, {1576, 0}};
  door.wall_start = {0, 0};
  door.wall_end = {4000, 0};
  door.normal = {0, 1024};
  door.exterior = std::move(exterior);
  return door;
}

// Keeps only the lines, in list order, so a whole symbol can be compared by its classes.
std::vector<std::uint8_t> line_classes(const DrawList& list) {
  std::vector<std::uint8_t> out;
  for (const PlanDrawItem& item : list) {
    if (const auto* line = std::get_if<LineItem>(&item)) out.push_back(line->draw_class);
  }
  return out;
}

std::vector<LabelItem> labels(const DrawList& list) {
  std::vector<LabelItem> out;
  for (const PlanDrawItem& item : list) {
    if (const auto* label = std::get_if<LabelItem>(&item)) out.push_back(*label);
  }
  return out;
}

// The lines lie at the inner face, the middle and the outer face of a wall 64 thick: y = 0, -32
// and -64.
TEST_F(Symbols, WindowThreeLinesAcrossTheWallAndItsWidthOutside) {
  PlacedSpan window;
  window.start = {1000, 0};
  window.end = {1576, 0};
  window.width = 576;
  window.wall_start = {0, 0};
  window.wall_end = {4000, 0};
  window.inward = {0, 1024};
  window_symbol_items(window, 3, 64, context, list);
  ASSERT_EQ(list.size(), 4U);
  EXPECT_EQ(list[0], PlanDrawItem(LineItem{{1000, 0}, {1576, 0}, class_window, 0}));
  EXPECT_EQ(list[1], PlanDrawItem(LineItem{{1000, -32}, {1576, -32}, class_window, 0}));
  EXPECT_EQ(list[2], PlanDrawItem(LineItem{{1000, -64}, {1576, -64}, class_window, 0}));
  const LabelItem& label = std::get<LabelItem>(list[3]);
  EXPECT_EQ(label.text, "W 3'0");
  EXPECT_EQ(label.subject.code, subject_window_width);
  // The payload carries the window index 3 passed in above, so the label can be traced back to its
  // window.
  EXPECT_EQ(label.subject.payload[0], 3U);
  EXPECT_EQ(label.ink, 9);
  EXPECT_EQ(text_style_of(label), (TextStyle{2000, 1, 0, 4}));
  // Near side T + 4 beyond the wall's middle.
  EXPECT_EQ(label.centre, (PlanPoint{1288, -80}));
  // Five characters of 12 units are 60 wide, and a line is 24 high; these are the halves. With the
  // near side at 64 + 4, the centre lies 12 farther out, at -80.
  EXPECT_EQ(label.half_width, 30);
  EXPECT_EQ(label.half_height, 12);
  EXPECT_EQ(label.turned, 0);
}

// The room is on the +x side, so the label goes to -x. Turning swaps its half sizes to 12 and 30,
// and the distance from the wall uses the 12: 64 + 4 + 12 is 80.
TEST_F(Symbols, AWindowOnAWallUpThePageGetsATurnedLabelReachingByItsSwappedSizes) {
  PlacedSpan window;
  window.start = {0, 500};
  window.end = {0, 1076};
  window.width = 576;
  window.wall_start = {0, 0};
  window.wall_end = {0, 2000};
  window.inward = {1024, 0};
  window_symbol_items(window, 0, 64, context, list);
  const LabelItem& label = std::get<LabelItem>(list.back());
  EXPECT_EQ(label.turned, 1);
  EXPECT_EQ(label.half_width, 12);
  EXPECT_EQ(label.half_height, 30);
  EXPECT_EQ(label.centre, (PlanPoint{-80, 788}));
}

// Two openings give neither items nor a box: one that has no span on the wall, and a plain door
// without a threshold.
TEST_F(Symbols, OpeningsWithoutASymbolAddNothing) {
  PlanDoor unplaced = door_on_bottom_wall(job::DoorKind::doorwall, job::Threshold{});
  unplaced.span.reset();
  const std::vector<PlanDoor> doors = {unplaced,
                                       door_on_bottom_wall(job::DoorKind::door, std::nullopt)};
  for (const PlanDoor& door : doors) {
    EXPECT_EQ(opening_symbol_items(door, 64, context, std::nullopt, list), std::nullopt);
    EXPECT_TRUE(list.empty());
  }
}

// A doorwall without a threshold gets its symbol and width but no note, so no box is returned.
TEST_F(Symbols, ADoorwallGetsPanelsWidthLineTicksAndLabel) {
  const PlanDoor door = door_on_bottom_wall(job::DoorKind::doorwall, std::nullopt);
  EXPECT_EQ(opening_symbol_items(door, 64, context, std::nullopt, list), std::nullopt);
  ASSERT_EQ(list.size(), 6U);
  // The panels lie at one and two thirds of the wall's 64, rounded to 21 and 42. Each is 316 long,
  // so they overlap between x = 1259 and 1316.
  EXPECT_EQ(list[0], PlanDrawItem(LineItem{{1000, -21}, {1316, -21}, class_doorwall_panels, 0}));
  EXPECT_EQ(list[1], PlanDrawItem(LineItem{{1259, -42}, {1576, -42}, class_doorwall_panels, 0}));
  // The width line runs 4 beyond the outer face, at -68, and its ticks reach 3 to either side of
  // it.
  EXPECT_EQ(list[2], PlanDrawItem(LineItem{{1000, -68}, {1576, -68}, class_doorwall_width, 0}));
  EXPECT_EQ(list[3], PlanDrawItem(LineItem{{1000, -65}, {1000, -71}, class_doorwall_width, 0}));
  EXPECT_EQ(list[4], PlanDrawItem(LineItem{{1576, -65}, {1576, -71}, class_doorwall_width, 0}));
  const LabelItem& label = std::get<LabelItem>(list[5]);
  EXPECT_EQ(label.text, "DW 3'0");
  EXPECT_EQ(label.subject.code, subject_doorwall_width);
  // The label starts where the ticks end, at -71, and its half height 12 puts the centre at -83.
  EXPECT_EQ(label.centre, (PlanPoint{1288, -83}));
}

TEST_F(Symbols, AnExteriorDoorGetsItsThresholdLineAndBoxedNote) {
  const PlanDoor door = door_on_bottom_wall(job::DoorKind::door, job::Threshold{});
  const std::optional<PlanBox> box = opening_symbol_items(door, 64, context, std::nullopt, list);
  // The near side is 12 beyond the wall's outer face, at -76. The three lines are 24, 18 and 18
  // high, and 4 of padding at both ends makes 68, so the far side is at -144. The widest line is
  // 192, which with padding gives 200, centred on the door's middle at 1288.
  ASSERT_EQ(box, (PlanBox{1188, -144, 1388, -76}));
  EXPECT_EQ(list[0], PlanDrawItem(LineItem{{1000, -64}, {1576, -64}, class_threshold, 0}));
  EXPECT_EQ(list[1],
            PlanDrawItem(FillItem{
                {{1188, -144}, {1388, -144}, {1388, -76}, {1188, -76}}, class_door_box, 0}));
  // One threshold line, then the four sides of the box and the short leader from the wall to the
  // box, which share the box's edge class.
  const std::vector<std::uint8_t> want_lines = {17, 18, 18, 18, 18, 18};
  EXPECT_EQ(line_classes(list), want_lines);
  EXPECT_EQ(list[2], PlanDrawItem(LineItem{{1188, -144}, {1388, -144}, class_door_box_edge, 0}));
  EXPECT_EQ(list[5], PlanDrawItem(LineItem{{1188, -76}, {1188, -144}, class_door_box_edge, 0}));
  EXPECT_EQ(list[6], PlanDrawItem(LineItem{{1288, -64}, {1288, -76}, class_door_box_edge, 0}));
  const std::vector<LabelItem> lines = labels(list);
  ASSERT_EQ(lines.size(), 3U);
  EXPECT_EQ(lines[0].text, "EXT - 3'0");
  // The lines are aligned on the left at 1188 + 4. Nine characters of 12 units have a half width
  // of 54, so this centre is at 1246, while the longer lines are centred farther right.
  EXPECT_EQ(lines[0].centre, (PlanPoint{1246, -128}));
  EXPECT_EQ(lines[0].ink, 9);
  EXPECT_EQ(lines[1].text, "leads to NOT MEASURED");
  EXPECT_EQ(lines[1].centre, (PlanPoint{1283, -107}));
  EXPECT_EQ(text_style_of(lines[1]), (TextStyle{1440, 0, 0, 3}));
  EXPECT_EQ(lines[1].ink, 10);
  EXPECT_EQ(lines[2].centre, (PlanPoint{1288, -89}));
  for (const LabelItem& line : lines) EXPECT_EQ(line.subject.code, subject_door_text);
}

TEST_F(Symbols, ANoteOffThePageSlidesOnlyAlongTheWall) {
  const PlanDoor door = door_on_bottom_wall(job::DoorKind::door, job::Threshold{});
  // Off the right edge only: it slides 88 left along the wall.
  LabelArea area{{}, 0, -1000, 1300, 1000};
  // The box would end at 1388 and the page ends at 1300, so it moves by the difference of 88 and
  // keeps its y.
  EXPECT_EQ(opening_symbol_items(door, 64, context, area, list), (PlanBox{1100, -144, 1300, -76}));
  // Off the top as well: the slide along the wall cannot mend that, and
  // only the threshold line is drawn.
  list.clear();
  // The box reaches up to y = -144, past the new limit of -120, and a wall along x allows only
  // moves in x.
  area.min_y = -120;
  EXPECT_EQ(opening_symbol_items(door, 64, context, area, list), std::nullopt);
  ASSERT_EQ(list.size(), 1U);
  EXPECT_EQ(std::get<LineItem>(list[0]).draw_class, class_threshold);
  // Over a note placed before it: not moved, not drawn.
  list.clear();
  area = LabelArea{{{1200, -100, 1250, -90}}, -5000, -5000, 5000, 5000};
  // The earlier note lies inside this one's box. Sliding is meant for the page's edges and is not
  // tried to get past another note, even though this area has plenty of room.
  EXPECT_EQ(opening_symbol_items(door, 64, context, area, list), std::nullopt);
}

// The width label sits where the note would otherwise go, so the note starts farther out and the
// leader starts at the label instead of the wall.
TEST_F(Symbols, AnExteriorDoorwallPutsItsNoteBeyondTheDwLabel) {
  job::Threshold deck;
  deck.leads_to = "Deck";
  const PlanDoor door = door_on_bottom_wall(job::DoorKind::doorwall, deck);
  const std::optional<PlanBox> box = opening_symbol_items(door, 64, context, std::nullopt, list);
  // The note has two lines here, 24 and 18 high, which with 8 of padding makes the box 50 deep.
  ASSERT_EQ(box, (PlanBox{1188, -157, 1388, -107}));
  const std::vector<LabelItem> texts = labels(list);
  ASSERT_EQ(texts.size(), 3U);
  EXPECT_EQ(texts[0].text, "DW 3'0 - to Deck");
  EXPECT_EQ(texts[0].centre, (PlanPoint{1288, -83}));
  EXPECT_EQ(texts[1].text, "EXT - to Deck");
  EXPECT_EQ(texts[2].text, "Threshold NOT MEASURED");
  // The leader starts just beyond the DW label's far side.
  const LineItem leader = std::get<LineItem>(list[list.size() - 3]);
  // The label is centred at -83 with a half height of 12, so its far side is at -95; the leader
  // covers the next 12 units to the box at -107.
  EXPECT_EQ(leader, (LineItem{{1288, -95}, {1288, -107}, class_door_box_edge, 0}));
}

TEST_F(Symbols, LabelBoxesOfThePlanAtItsOwnWallThickness) {
  Plan plan;
  // Half the thickness used in the other tests, which shows that the boxes follow the plan's own
  // value.
  plan.wall_thickness = 32;
  PlanGroup group;
  PlanRoom room = test::room_with_walls(test::origin_rect(4000, 2000));
  PlacedSpan window;
  window.start = {2000, 0};
  window.end = {2576, 0};
  window.width = 576;
  window.wall_start = {0, 0};
  window.wall_end = {4000, 0};
  window.inward = {0, 1024};
  room.windows.push_back(window);
  room.doors.push_back(door_on_bottom_wall(job::DoorKind::door, job::Threshold{}));
  group.rooms.push_back(room);
  plan.groups.push_back(group);
  const std::vector<PlanBox> boxes = opening_label_boxes(plan, context);
  // One box for the window's label, one for the door's note and one for each of the note's three
  // lines, windows before doors.
  ASSERT_EQ(boxes.size(), 5U);
  // The window's label: near side 32 + 4 from the wall.
  EXPECT_EQ(boxes[0], (PlanBox{2258, -60, 2318, -36}));
  // The note box, then its three lines.
  EXPECT_EQ(boxes[1], (PlanBox{1188, -112, 1388, -44}));
}

// Gives the half width and half height of each line. The first line may have its own style, and
// all others share the second one.
TEST(MeasureLabelLines, LineZeroInTheFirstStyleAndADimensionSizeOfZeroAtTheLabelsOwn) {
  const std::vector<std::string> lines{"Patio", "Oak sill", "2 steps"};
  const TextStyle first{2000, 0, 0, 0};
  const TextStyle rest{1000, 0, 1, 3};
  struct Row {
    const char* what;
    std::optional<std::int64_t> fixed;  // the painter's dimension size
    TextStyle first, rest;
    std::vector<HalfSize> want;  // halves of 6 × size / 1000 a character by 12 × size / 1000
  };
  // At size 2000 a character is 12 wide, so five characters have a half width of 30. Halves are
  // rounded up: at the fixed size 1800, eight characters of 10.8 have a half width of 43.2, which
  // becomes 44.
  const Row rows[] = {
      {"first line, then the other style", std::nullopt, first, rest, {{30, 12}, {24, 6}, {21, 6}}},
      {"a dimension style of size 0 is its own size (15)",
       std::nullopt,
       TextStyle{0, 0, 0, dimension_style},
       rest,
       {{23, 9}, {24, 6}, {21, 6}}},
      {"...or the painter's fixed dimension size",
       1800,
       TextStyle{0, 0, 0, dimension_style},
       TextStyle{0, 0, 0, dimension_style},
       {{27, 11}, {44, 11}, {38, 11}}},
      {"any other style of size 0 measures nothing",
       std::nullopt,
       TextStyle{0, 0, 0, 3},
       rest,
       {{0, 0}, {24, 6}, {21, 6}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // The painter is built anew for each row, because the fixed dimension size is given when it is
    // constructed.
    const FixedMetricPainter painter(row.fixed);
    EXPECT_EQ(measure_label_lines(lines, painter, 1, 1, row.first, row.rest), row.want);
  }
}

}  // namespace
}  // namespace plyfold::plan::draw
