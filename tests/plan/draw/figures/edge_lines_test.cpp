/*
 * Checks the lines drawn at doorways and across floor polygons, and the test for whether a label
 * names a room with its carpet off. A door first yields an optional bar, which add_edge_line then
 * shifts and appends to a draw list; lines_across_polygon appends rows, and on request joints
 * between them, to the same kind of list. Both only append, so tests that reuse a list clear it
 * between cases.
 */
#include "plan/draw/figures/edge_lines.hpp"

#include <gtest/gtest.h>

#include <variant>
#include <vector>

namespace plyfold::plan::draw {
namespace {

using geom::PlanPoint;

// Keeps the line items in list order and passes over other kinds, so results can be compared as
// plain vectors.
std::vector<LineItem> lines_of(const DrawList& list) {
  std::vector<LineItem> lines;
  for (const PlanDrawItem& item : list) {
    if (const auto* line = std::get_if<LineItem>(&item)) lines.push_back(*line);
  }
  return lines;
}

// A door that does get a bar; the tests change one field at a time, so a different outcome can be
// traced to that field.
PlanDoor placed_door() {
  PlanDoor door;
  door.span = PointPair{{0, 0}, {30, 0}};
  door.normal = {0, 1024};
  return door;
}

TEST(DoorwayBar, OnlyAPlacedDoorHasOneDashedWhenTheFloorRunsIn) {
  PlanDoor door = placed_door();
  // Fatal on purpose of safety for the lines below, which dereference the optional.
  ASSERT_TRUE(doorway_bar(door));
  EXPECT_EQ(doorway_bar(door)->bar_class, class_doorway_bar_solid);
  EXPECT_EQ(doorway_bar(door)->shade, 0);
  EXPECT_EQ(doorway_bar(door)->ends, (PointPair{{0, 0}, {30, 0}}));
  door.edge_run = 48;
  EXPECT_EQ(doorway_bar(door)->bar_class, class_doorway_bar_dashed);
  PlanDoor doorwall = placed_door();
  doorwall.kind = job::DoorKind::doorwall;
  EXPECT_FALSE(doorway_bar(doorwall));
  PlanDoor unplaced = placed_door();
  unplaced.span.reset();
  EXPECT_FALSE(doorway_bar(unplaced));
}

TEST(AddEdgeLine, NoBarOrASuppressedOneAddsNothing) {
  DrawList list;
  add_edge_line(std::optional<DoorwayBar>{}, 9, list);
  // The true in third place is what suppresses this bar; the bar is otherwise complete.
  DoorwayBar bar{{{0, 0}, {30, 0}}, {0, 1024}, true, 1, 0};
  add_edge_line(bar, 9, list);
  EXPECT_TRUE(list.empty());
}

TEST(AddEdgeLine, MovesHalfTheWidthAgainstTheDirection) {
  DrawList list;
  add_edge_line(placed_door(), 9, list);
  ASSERT_EQ(list.size(), 1U);
  // Half of 9 is taken as 4 in whole units, and the direction points to +y, so y goes from 0 to
  // -4.
  EXPECT_EQ(std::get<LineItem>(list[0]), (LineItem{{0, -4}, {30, -4}, 1, 0}));
  // Any length of direction counts as its unit direction; the shade is kept.
  list.clear();
  add_edge_line(DoorwayBar{{{0, 0}, {0, 30}}, {-7, 0}, false, 0, 1}, 64, list);
  EXPECT_EQ(std::get<LineItem>(list[0]), (LineItem{{32, 0}, {32, 30}, 0, 1}));
}

TEST(LinesAcrossPolygon, RowsStrictlyInsideTheRange) {
  // With a spacing of 16 the rows fall at 16, 32 and 48. A spacing of 50 puts its first row on the
  // top edge, which is outside the open range, so nothing is drawn.
  const std::vector<PlanPoint> rect{{0, 0}, {100, 0}, {100, 50}, {0, 50}};
  DrawList list;
  lines_across_polygon(rect, false, 16, false, list);
  EXPECT_EQ(lines_of(list), (std::vector<LineItem>{{{0, 16}, {100, 16}, 12, 0},
                                                   {{0, 32}, {100, 32}, 12, 0},
                                                   {{0, 48}, {100, 48}, 12, 0}}));
  list.clear();
  lines_across_polygon(rect, false, 50, false, list);
  EXPECT_TRUE(list.empty());
  // Swapped, the rows run along y.
  lines_across_polygon(rect, true, 40, false, list);
  EXPECT_EQ(lines_of(list),
            (std::vector<LineItem>{{{40, 0}, {40, 50}, 12, 0}, {{80, 0}, {80, 50}, 12, 0}}));
  list.clear();
  // Two points enclose no area and a spacing of 0 gives no rows; both must return without adding
  // anything.
  lines_across_polygon(std::vector<PlanPoint>{{0, 0}, {100, 100}}, false, 16, false, list);
  lines_across_polygon(rect, false, 0, true, list);
  EXPECT_TRUE(list.empty());
}

TEST(LinesAcrossPolygon, AConcavePolygonCrossedFourTimesGetsTwoLines) {
  // A U: two arms joined at the bottom.
  const std::vector<PlanPoint> u{{0, 0},   {100, 0}, {100, 100}, {70, 100},
                                 {70, 30}, {30, 30}, {30, 100},  {0, 100}};
  DrawList list;
  // The row at 64 meets the outline at x = 0, 30, 70 and 100. Crossings are taken in pairs, which
  // leaves the gap between the arms, 30 to 70, empty.
  lines_across_polygon(u, false, 64, false, list);
  EXPECT_EQ(lines_of(list),
            (std::vector<LineItem>{{{0, 64}, {30, 64}, 12, 0}, {{70, 64}, {100, 64}, 12, 0}}));
}

TEST(LinesAcrossPolygon, CrossLinesStaggerBy256RepeatingEveryThreeRows) {
  const std::vector<PlanPoint> rect{{0, 0}, {3000, 0}, {3000, 100}, {0, 100}};
  DrawList list;
  lines_across_polygon(rect, false, 16, true, list);
  // Joints are grouped by the row they start from, y / 16. The highest row is at 96, giving index
  // 6, hence seven entries.
  std::vector<std::vector<units::Length>> joints(7);
  for (const LineItem& line : lines_of(list)) {
    // Horizontal lines are the rows themselves; what remains are the joints.
    if (line.a.y == line.b.y) continue;
    EXPECT_EQ(line.b.y, line.a.y + 16);
    EXPECT_EQ(line.a.x, line.b.x);
    joints[static_cast<std::size_t>(line.a.y / 16)].push_back(line.a.x);
  }
  // Joints in one row are 768 apart, and each row starts 256 further along: 256, then 512, then
  // 768, which is the same as starting over at 0. The third row has no joint at 0 itself, as that
  // is the polygon's edge.
  const std::vector<units::Length> at256{256, 1024, 1792, 2560};
  const std::vector<units::Length> at512{512, 1280, 2048, 2816};
  const std::vector<units::Length> at0{768, 1536, 2304};
  EXPECT_EQ(joints[1], at256);
  EXPECT_EQ(joints[2], at512);
  EXPECT_EQ(joints[3], at0);
  EXPECT_EQ(joints[4], at256);
  EXPECT_EQ(joints[5], at512);
  // The last row's joints would end past the top edge.
  EXPECT_TRUE(joints[6].empty());
}

TEST(LabelNamesCarpetOffRoom, OnlyAnExistingRoomsNameLabel) {
  Plan plan;
  PlanGroup group;
  PlanRoom room;
  room.id = "Den";
  group.rooms.push_back(room);
  plan.groups.push_back(group);
  plan.carpet_off = {"Den"};
  LabelItem name;
  // The payload is left at its default, which the check below resolves to the plan's single room.
  name.subject.code = subject_room_name;
  EXPECT_TRUE(label_names_carpet_off_room(plan, name));
  LabelItem furniture = name;
  furniture.subject.code = subject_furniture;
  LabelItem door = name;
  door.subject.code = subject_door_text;
  EXPECT_FALSE(label_names_carpet_off_room(plan, furniture));
  EXPECT_FALSE(label_names_carpet_off_room(plan, door));
  // Raising either payload index to 1 points past the one group or its one room, and the answer
  // must then be false.
  LabelItem past = name;
  past.subject.payload[0] = 1;
  EXPECT_FALSE(label_names_carpet_off_room(plan, past));
  past.subject.payload = {0, 1};
  EXPECT_FALSE(label_names_carpet_off_room(plan, past));
  EXPECT_FALSE(label_names_carpet_off_room(plan, LineItem{}));
  // The same label that matched at first no longer does once the list is empty.
  plan.carpet_off.clear();
  EXPECT_FALSE(label_names_carpet_off_room(plan, name));
}

}  // namespace
}  // namespace plyfold::plan::draw
