/*
 * Checks that numbers and wall labels lying over the handles of a picked room are moved off them,
 * and that everything else stays as it was. Marks are first measured with no picked room given, so
 * they take no account of handles; the handle boxes come from a separate layout that is given the
 * picked room. The tests then put a label on a handle by hand, run the clearing and compare the
 * result with the handle boxes grown by their margins. A label that finds no free place keeps its
 * centre and is flagged instead.
 */
#include "plan/draw/composed/handle_clearing.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "plan/draw/basics/box_meets.hpp"
#include "plan/draw/basics/painter_fixtures.hpp"
#include "plan/draw/basics/room_fixtures.hpp"
#include "plan/draw/composed/mark_layout.hpp"

namespace plyfold::plan::draw {
namespace {

using geom::PlanBox;
using geom::PlanPoint;

using test::wall_number;

// The constructor measures the marks last, once the plan and the drawing options are set. A test
// that changes the plan afterwards still holds the marks of the plan as it was.
struct HandleScene {
  Plan plan;
  PlanDrawing drawing;
  PlacedMarks placed;
  std::vector<RoomRef> picked{{0, 0}};

  HandleScene() {
    plan.wall_thickness = 64;
    PlanGroup group;
    group.kind = PlanGroupKind::drawn;
    group.rooms.push_back(test::room_with_walls(test::origin_rect(4000, 3000)));
    group.marks = {wall_number(1000, 3000), wall_number(3000, 3000)};
    plan.groups.push_back(group);
    drawing.options = plan_canvas_options;
    const test::FixedMetricPainter painter;
    placed = measured_marks_with_results(plan, drawing, painter);
  }

  // Laid out afresh on each call, so the boxes follow changes a test has made to the plan.
  std::vector<ObstacleBox> handles() const {
    return lay_out_marks(plan, drawing, std::span<const RoomRef>(picked)).handle_boxes;
  }
};

// Each handle is grown by its own margin, so a number that only comes within the margin already
// counts as over the handle.
bool over_a_handle(const PlacedPlanMark& m, std::span<const ObstacleBox> handles) {
  const PlanBox box = box_around(m.centre, m.half_width, m.half_height);
  return std::ranges::any_of(
      handles, [&](const ObstacleBox& h) { return boxes_overlap(box, grow_box(h.box, h.margin)); });
}

TEST(ClearLabelsFromHandles, NothingOverAHandleChangesNothing) {
  const HandleScene f;
  ASSERT_EQ(f.placed.plan_marks.size(), 2U);
  const std::vector<ObstacleBox> handles = f.handles();
  ASSERT_FALSE(handles.empty());
  // The marks must start out clear of the handles, or the equality that follows would not be
  // testing the case with nothing to move.
  for (const PlacedPlanMark& m : f.placed.plan_marks) ASSERT_FALSE(over_a_handle(m, handles));
  EXPECT_EQ(clear_labels_from_handles(f.plan, f.drawing, f.placed, f.picked), f.placed);
  // No picked room: no handles, nothing changes even over a corner.
  PlacedMarks moved = f.placed;
  moved.plan_marks[0].centre = {0, 0};
  EXPECT_EQ(clear_labels_from_handles(f.plan, f.drawing, moved, {}), moved);
}

TEST(ClearLabelsFromHandles, ANumberOverAHandleIsPlacedAgainOffIt) {
  const HandleScene f;
  const std::vector<ObstacleBox> handles = f.handles();
  PlacedMarks moved = f.placed;
  const PlanBox& h = handles.front().box;
  moved.plan_marks[0].centre = {(h.min_x + h.max_x) / 2, (h.min_y + h.max_y) / 2};
  moved.plan_marks[0].has_leader = false;
  ASSERT_TRUE(over_a_handle(moved.plan_marks[0], handles));
  const PlacedMarks cleared = clear_labels_from_handles(f.plan, f.drawing, moved, f.picked);
  EXPECT_FALSE(over_a_handle(cleared.plan_marks[0], handles));
  EXPECT_FALSE(cleared.plan_marks[0].over_handles);
  // The second mark is compared whole: placing one number again must not disturb its neighbour.
  EXPECT_EQ(cleared.plan_marks[1], moved.plan_marks[1]);
  // Set at its fallback spot, the same number is left where it is.
  moved.plan_marks[0].set_at_fallback = true;
  // Comparing the whole result also shows that such a number is not marked as over the handles.
  EXPECT_EQ(clear_labels_from_handles(f.plan, f.drawing, moved, f.picked), moved);
}

TEST(ClearLabelsFromHandles, ANumberWithNowhereToGoIsGivenUpAndTheOthersStillMove) {
  // A wide room: the number at x = 1000 sits in a name label far larger
  // than every spot it could take; the one at x = 7000 has room to move.
  Plan plan;
  plan.wall_thickness = 64;
  PlanGroup group;
  group.kind = PlanGroupKind::drawn;
  group.rooms.push_back(test::room_with_walls(test::origin_rect(8000, 3000)));
  group.marks = {wall_number(1000, 3000), wall_number(7000, 3000)};
  plan.groups.push_back(group);
  PlanDrawing drawing;
  drawing.options = plan_canvas_options;
  // The label covers x from -2000 to 4000 and y from -1500 to 4500, which takes in the full depth
  // of the room there. The number at x = 7000 is 3000 beyond its edge.
  LabelItem name;
  name.subject.code = subject_room_name;
  name.centre = {1000, 1500};
  name.half_width = 3000;
  name.half_height = 3000;
  drawing.items.push_back(name);
  const std::vector<RoomRef> picked{{0, 0}};
  const test::FixedMetricPainter painter;
  PlacedMarks placed = measured_marks_with_results(plan, drawing, painter);
  ASSERT_EQ(placed.plan_marks.size(), 2U);
  const std::vector<ObstacleBox> handles =
      lay_out_marks(plan, drawing, std::span<const RoomRef>(picked)).handle_boxes;
  ASSERT_GE(handles.size(), 2U);
  const auto middle = [](const PlanBox& b) {
    return PlanPoint{(b.min_x + b.max_x) / 2, (b.min_y + b.max_y) / 2};
  };
  // Each number goes on a handle of its own. The fallback flag is cleared because a number set at
  // its fallback spot is left alone, and then neither outcome below could be seen.
  for (std::size_t i = 0; i < 2; ++i) {
    placed.plan_marks[i].centre = middle(handles[i].box);
    placed.plan_marks[i].has_leader = false;
    placed.plan_marks[i].set_at_fallback = false;
    ASSERT_TRUE(over_a_handle(placed.plan_marks[i], handles));
  }
  const PlacedMarks cleared = clear_labels_from_handles(plan, drawing, placed, picked);
  // Finds a mark by its coordinate on the wall, going through the item index into the group's
  // marks, so the test does not depend on which mark comes first.
  const auto at = [&](units::Length x) {
    return std::ranges::find_if(cleared.plan_marks, [&](const PlacedPlanMark& m) {
      return plan.groups[0].marks[m.item].coordinate == x;
    });
  };
  ASSERT_NE(at(1000), cleared.plan_marks.end());
  ASSERT_NE(at(7000), cleared.plan_marks.end());
  EXPECT_TRUE(at(1000)->over_handles);
  // The position in the cleared list is used as an index into the list from before, so this
  // comparison relies on the clearing keeping the order of the marks.
  EXPECT_EQ(at(1000)->centre, placed.plan_marks[at(1000) - cleared.plan_marks.begin()].centre);
  EXPECT_FALSE(at(7000)->over_handles);
  EXPECT_FALSE(over_a_handle(*at(7000), handles));
  // Without the name both move.
  drawing.items.clear();
  // The loop binds to a member of the returned temporary, which keeps the whole result alive until
  // the loop ends.
  for (const PlacedPlanMark& m :
       clear_labels_from_handles(plan, drawing, placed, picked).plan_marks) {
    EXPECT_FALSE(m.over_handles);
  }
}

// The label is 80,000 across in a room of 4000 by 3000, so wherever in the room it is put it still
// covers a handle. The return value counts the labels moved, hence 0.
TEST(MoveWallLabelsOffHandles, ALabelThatFindsNoPlaceIsFlaggedAndStays) {
  HandleScene f;
  const std::vector<ObstacleBox> handles = f.handles();
  const PlanBox& h = handles.front().box;
  const PlanPoint on{(h.min_x + h.max_x) / 2, (h.min_y + h.max_y) / 2};
  f.drawing.wall_labels = {{0, 0, 0, on, 40'000, 40'000, 0}};
  LabelItem item;
  item.subject.code = subject_wall_length;
  item.centre = on;
  item.half_width = 40'000;
  item.half_height = 40'000;
  f.drawing.items.push_back(item);
  PlanDrawing drawing = f.drawing;
  EXPECT_EQ(move_wall_labels_off_handles(f.plan, drawing, f.picked), 0U);
  EXPECT_EQ(drawing.wall_labels[0].flag, 1);
  EXPECT_EQ(drawing.wall_labels[0].centre, on);
  EXPECT_EQ(std::get<LabelItem>(drawing.items.back()).centre, on);
}

TEST(MoveWallLabelsOffHandles, ALabelOverAHandleMovesWithItsItem) {
  HandleScene f;
  const std::vector<ObstacleBox> handles = f.handles();
  const PlanBox& h = handles.front().box;
  const PlanPoint on{(h.min_x + h.max_x) / 2, (h.min_y + h.max_y) / 2};
  // The second label lies in the middle of the room, away from the handles, and must come back
  // unchanged.
  f.drawing.wall_labels = {{0, 0, 0, on, 60, 20, 0}, {0, 0, 2, {2000, 1500}, 60, 20, 0}};
  LabelItem item;
  item.subject.code = subject_wall_length;
  item.centre = on;
  item.half_width = 60;
  item.half_height = 20;
  f.drawing.items.push_back(item);

  PlanDrawing unpicked = f.drawing;
  EXPECT_EQ(move_wall_labels_off_handles(f.plan, unpicked, {}), 0U);
  EXPECT_EQ(unpicked, f.drawing);

  PlanDrawing drawing = f.drawing;
  EXPECT_EQ(move_wall_labels_off_handles(f.plan, drawing, f.picked), 1U);
  const PlacedWallLabel& moved = drawing.wall_labels[0];
  EXPECT_NE(moved.centre, on);
  EXPECT_EQ(moved.flag, 0);
  EXPECT_FALSE(std::ranges::any_of(handles, [&](const ObstacleBox& o) {
    return boxes_overlap(box_around(moved.centre, 60, 20), grow_box(o.box, o.margin));
  }));
  // The wall label and the item in the list each hold their own centre. Both have to move, or the
  // text would be drawn at the old place. The item was pushed last, so back() finds it.
  EXPECT_EQ(std::get<LabelItem>(drawing.items.back()).centre, moved.centre);
  EXPECT_EQ(drawing.wall_labels[1], f.drawing.wall_labels[1]);
}

// A picked merged room that keeps its parts has no handles, so nothing of
// it is moved off them or marked as over them, even a number on a corner.
TEST(ClearLabelsFromHandles, APickedMergedRoomKeepingItsPartsMovesNothing) {
  // The scene has measured its marks before the merge is set, so they are still there to be put on
  // the corner; only the handles go away.
  HandleScene f;
  f.plan.groups[0].rooms[0].merge = MergeComposition{};
  EXPECT_TRUE(f.handles().empty());
  PlacedMarks on_corner = f.placed;
  on_corner.plan_marks[0].centre = {3, 3};
  const PlacedMarks cleared = clear_labels_from_handles(f.plan, f.drawing, on_corner, f.picked);
  EXPECT_EQ(cleared, on_corner);
  for (const PlacedPlanMark& m : cleared.plan_marks) EXPECT_FALSE(m.over_handles);

  f.drawing.wall_labels = {{0, 0, 0, {3, 3}, 60, 20, 0}};
  LabelItem item;
  item.subject.code = subject_wall_length;
  item.centre = {3, 3};
  item.half_width = 60;
  item.half_height = 20;
  f.drawing.items.push_back(item);
  PlanDrawing drawing = f.drawing;
  EXPECT_EQ(move_wall_labels_off_handles(f.plan, drawing, f.picked), 0U);
  EXPECT_EQ(drawing, f.drawing);
}

}  // namespace
}  // namespace plyfold::plan::draw
