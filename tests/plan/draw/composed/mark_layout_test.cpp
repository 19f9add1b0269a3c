/*
 * Checks how a plan and its draw list become obstacles for placing marks, and how those obstacles
 * are then searched and tested. The first tests build a layout from small draw lists and compare
 * its boxes, lines and margins with worked numbers. The middle ones narrow obstacles down to those
 * near a query box, and the last ones ask whether a number's box or its leader is clear of what
 * was found. Expected values depend on the fixed sizes in the helpers, so a change to a helper
 * moves numbers in several tests.
 */
#include "plan/draw/composed/mark_layout.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "tests/plan/draw/basics/room_fixtures.hpp"

namespace plyfold::plan::draw {
namespace {

using geom::PlanBox;
using geom::PlanPoint;

using test::rect_at;

// The rooms have two cut-outs and one, so a flat list of three shows both that every room is read
// and in which order. The second room starts at x = 2000, which lets a handle box be traced to its
// room by its coordinates alone.
Plan two_rooms() {
  Plan plan;
  plan.wall_thickness = 64;
  PlanGroup group;
  PlanRoom a;
  a.outline = rect_at(0, 0, 1000, 1000);
  a.holes = {rect_at(100, 100, 50, 50), rect_at(300, 300, 50, 50)};
  PlanRoom b;
  b.outline = rect_at(2000, 0, 1000, 1000);
  b.holes = {rect_at(2100, 100, 50, 50)};
  group.rooms = {a, b};
  group.start_marks.push_back({{0, 0}, {1, 0}, {0, 1}, 0, 0});
  group.start_marks.push_back({{2000, 0}, {1, 0}, {0, 1}, 1, 0});
  plan.groups.push_back(group);
  return plan;
}

// The page options are the default; tests that need the canvas or a changed option pass their own.
PlanDrawing drawing_of(DrawList items, PlanDrawOptions options = room_plan_page_options) {
  PlanDrawing drawing;
  drawing.options = options;
  drawing.items = std::move(items);
  return drawing;
}

// The half sizes 10 and 5 are unequal so that swapped axes would show: a label centred on (0, 0)
// must give the box -10, -5 to 10, 5.
LabelItem label_of(std::uint8_t subject, PlanPoint centre) {
  LabelItem label;
  label.subject.code = subject;
  label.centre = centre;
  label.half_width = 10;
  label.half_height = 5;
  return label;
}

// Cut-outs come from the plan and not from the draw list, so they are present even when there is
// nothing drawn to avoid.
TEST(LayOutMarks, AnEmptyListStillHoldsEveryRoomsCutOuts) {
  const Plan plan = two_rooms();
  const MarkLayout layout = lay_out_all_marks(plan, drawing_of({}));
  EXPECT_FALSE(layout.handles_shown);
  EXPECT_EQ(layout.handle_clearance, 0);
  EXPECT_TRUE(layout.label_boxes.empty());
  EXPECT_TRUE(layout.wall_piece_boxes.empty());
  EXPECT_TRUE(layout.handle_boxes.empty());
  EXPECT_TRUE(layout.lines.empty());
  EXPECT_TRUE(layout.wall_lines.empty());
  ASSERT_EQ(layout.room_holes.size(), 3U);
  // Holes follow each other room by room, so index 2, after the first room's two, is the second
  // room's only hole.
  EXPECT_EQ(layout.room_holes[2].front(), (PlanPoint{2100, 100}));
  // The layout keeps the plan's address, not a copy, so the plan has to outlive it.
  EXPECT_EQ(layout.plan, &plan);
  EXPECT_EQ(layout.gap, 3);
  EXPECT_EQ(layout.label_margin, 5);
  EXPECT_EQ(layout.line_margin, 2);
  // The page caps the wall thickness at 3 units; the canvas does not.
  EXPECT_EQ(layout.wall_shift, 3);
  EXPECT_EQ(lay_out_all_marks(plan, drawing_of({}, plan_canvas_options)).wall_shift, 64);
  EXPECT_TRUE(layout.wide_search);
  EXPECT_FALSE(layout.accept);
}

// A filled wall piece is an obstacle of its own only while fewer than two of its edges are drawn
// as lines. The same answer is asked for in three ways, which must agree: through the layout,
// through the extents of the whole list, and item by item.
TEST(LayOutMarks, WallPiecesWhoseOutlineIsNotDrawn) {
  const Ring band = rect_at(0, 0, 100, 10);
  // The remainder closes the ring: edge 3 runs from corner 3 back to corner 0.
  const auto edge = [&](std::size_t i) {
    return LineItem{band[i], band[(i + 1) % 4], class_wall_band, 0};
  };
  struct Case {
    const char* name;
    DrawList items;
    std::size_t boxes;
  };
  // Two drawn edges are enough to drop the piece, and they count whether they come before or after
  // the fill in the list. A ring of two corners encloses nothing and gives no box, and neither
  // does a fill of class 3.
  const Case cases[] = {
      {"no edge drawn", {FillItem{band, 4, 0}}, 1},
      {"one edge drawn, reversed", {FillItem{band, 4, 0}, LineItem{band[1], band[0], 4, 0}}, 1},
      {"two edges drawn", {FillItem{band, 4, 0}, edge(0), edge(2)}, 0},
      {"all four drawn", {edge(0), edge(1), edge(2), edge(3), FillItem{band, 4, 0}}, 0},
      {"two corners", {FillItem{{{0, 0}, {5, 5}}, 4, 0}}, 0},
      {"another class", {FillItem{band, 3, 0}}, 0},
  };
  const Plan plan;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const MarkLayout layout = lay_out_all_marks(plan, drawing_of(c.items));
    ASSERT_EQ(layout.wall_piece_boxes.size(), c.boxes);
    EXPECT_EQ(mark_extents(c.items).size(), c.boxes);
    // Whether a fill counts depends on lines elsewhere in the list, so the line ends are gathered
    // from the whole list before any single item is asked about.
    const std::vector<Segment> ends = sorted_line_ends(c.items);
    std::size_t one_by_one = 0;
    for (const PlanDrawItem& item : c.items) one_by_one += item_extent(item, ends) ? 1 : 0;
    EXPECT_EQ(one_by_one, c.boxes);
    if (c.boxes == 1) {
      // The box is the band's own extent, not yet grown; the margin of 4 is stored beside it and
      // applied when the box is tested.
      EXPECT_EQ(layout.wall_piece_boxes[0], (ObstacleBox{{0, 0, 100, 10}, 4}));
    }
  }
}

// The running extents must give the same boxes as a fresh reading of the list after every change,
// whether the list grew or shrank.
TEST(WallPieceExtents, KeptUpToDateAsTheListGrows) {
  const Ring a = rect_at(0, 0, 100, 10);
  const Ring b = rect_at(0, 50, 100, 10);
  const auto edge = [](const Ring& band, std::size_t i) {
    return LineItem{band[i], band[(i + 1) % 4], class_wall_band, 0};
  };
  DrawList list{FillItem{a, 4, 0}, edge(a, 0)};
  WallPieceExtents extents(list);
  // Each call updates the running extents and compares them with a full recomputation, then
  // returns the count, so one step checks both agreement and the expected number.
  const auto agrees = [&] {
    extents.update(list);
    EXPECT_EQ(extents.boxes(), item_extents_list(list));
    return extents.boxes().size();
  };
  EXPECT_EQ(agrees(), 1U);
  // A label is neither a fill nor an edge, so the count stays at one.
  list.push_back(LabelItem{});
  EXPECT_EQ(agrees(), 1U);
  // A second drawn edge takes the piece away; a new band starts over.
  list.push_back(edge(a, 2));
  EXPECT_EQ(agrees(), 0U);
  list.push_back(FillItem{b, 4, 0});
  EXPECT_EQ(agrees(), 1U);
  list.push_back(edge(b, 1));
  list.push_back(edge(b, 3));
  EXPECT_EQ(agrees(), 0U);
  // A list that shrank is read again.
  list.resize(3);
  // The three items left are the first band's fill, its one drawn edge and the label. With the
  // second edge gone the piece counts again, which a reader that only looks at appended items
  // would miss.
  EXPECT_EQ(agrees(), 1U);
  // The layout takes boxes worked out already in place of its own.
  const std::vector<geom::PlanBox> given = {{1, 2, 3, 4}};
  // The list by itself would give the box 0, 0 to 100, 10, so finding 1, 2, 3, 4 proves that the
  // given boxes replaced it.
  const MarkLayout layout = lay_out_all_marks(Plan{}, drawing_of(list), given);
  ASSERT_EQ(layout.wall_piece_boxes.size(), 1U);
  EXPECT_EQ(layout.wall_piece_boxes[0].box, given[0]);
}

// Furniture labels are no obstacle, while wall lengths, room names and rings are. Of the four line
// classes two are kept as lines, and one segment is also listed as a wall line.
TEST(LayOutMarks, WhichLabelsRingsAndLinesAreObstacles) {
  const Plan plan = two_rooms();
  const DrawList items{label_of(subject_wall_length, {0, 0}),
                       label_of(subject_furniture, {50, 0}),
                       label_of(subject_room_name, {90, 0}),
                       RingItem{{5, 5}, 3},
                       LineItem{{0, 0}, {9, 0}, class_wall_face, 0},
                       LineItem{{0, 0}, {9, 0}, class_plank, 0},
                       LineItem{{0, 0}, {9, 0}, class_mark_leader, 0},
                       LineItem{{0, 0}, {9, 0}, class_wall_hatch, 0}};
  const MarkLayout page = lay_out_all_marks(plan, drawing_of(items));
  // Labels carry a margin of 5 and the ring one of 2. The ring's box is its centre 5 less and plus
  // its radius 3, so 2 to 8.
  EXPECT_EQ(
      page.label_boxes,
      (std::vector<ObstacleBox>{{{-10, -5, 10, 5}, 5}, {{80, -5, 100, 5}, 5}, {{2, 2, 8, 8}, 2}}));
  EXPECT_EQ(page.lines.size(), 2U);
  EXPECT_EQ(page.wall_lines, (std::vector<Segment>{{{0, 0}, {9, 0}}}));
  const std::vector<RoomRef> picked{{0, 1}};
  const MarkLayout picked_layout = lay_out_marks(plan, drawing_of(items), picked);
  // Picking a room leaves two of the three label boxes; only the count is checked here.
  EXPECT_EQ(picked_layout.label_boxes.size(), 2U);
}

// Handles appear for picked rooms, or for every room once marks go along the walls, and otherwise
// not at all.
TEST(LayOutMarks, PickedRoomsHandlesOrEveryRoomsWhenMarksGoAlongWalls) {
  const Plan plan = two_rooms();
  const std::vector<RoomRef> picked{{0, 1}};
  const MarkLayout layout = lay_out_marks(plan, drawing_of({}), picked);
  EXPECT_TRUE(layout.handles_shown);
  EXPECT_EQ(layout.handle_clearance, 12);
  // Four corners, four middles, then the start mark's three boxes.
  ASSERT_EQ(layout.handle_boxes.size(), 11U);
  // The first corner of the picked room is (2000, 0), and its box reaches 6 to each side. The
  // first start mark box lies 14 to 34 from that corner on both axes.
  EXPECT_EQ(layout.handle_boxes[0], (ObstacleBox{{1994, -6, 2006, 6}, 6}));
  EXPECT_EQ(layout.handle_boxes[8], (ObstacleBox{{2014, 14, 2034, 34}, 3}));
  PlanDrawOptions along = room_plan_page_options;
  along.marks_along_walls = 1;
  // Nothing is picked here, yet both rooms give their 11 boxes, 22 together.
  EXPECT_EQ(lay_out_all_marks(plan, drawing_of({}, along)).handle_boxes.size(), 22U);
  EXPECT_TRUE(lay_out_all_marks(plan, drawing_of({})).handle_boxes.empty());
}

// The first list is always searched, while the second and third each have a switch. The result
// points into the caller's lists, so these must stay alive and unmoved while it is used.
TEST(MarginBoxesMeetingBox, GrownBoxesTouchingTheQueryAndTheSwitches) {
  // Grown by 1, the box ending at 9 reaches the query's edge at 10; the one ending at 8 reaches
  // only 9 and is left out.
  const std::vector<ObstacleBox> first{{{0, 0, 9, 9}, 1}, {{0, 0, 8, 8}, 1}};
  const std::vector<ObstacleBox> second{{{0, 0, 10, 10}, 0}};
  const std::vector<ObstacleBox> third{{{20, 20, 30, 30}, 0}};
  const PlanBox query{10, 10, 20, 20};
  // One unit short, with a margin of one: touching counts.
  EXPECT_EQ(margin_boxes_meeting_box(first, second, false, third, false, query),
            (std::vector<const ObstacleBox*>{&first[0]}));
  // With both switches on, the boxes ending at 10 and starting at 20 count too, as each touches a
  // corner of the query without any margin.
  EXPECT_EQ(margin_boxes_meeting_box(first, second, true, third, true, query).size(), 3U);
  EXPECT_EQ(
      segments_near_box(std::vector<Segment>{{{0, 0}, {10, 10}}, {{0, 0}, {9, 30}}}, query).size(),
      1U);
  // The box ends at 8 and the query starts at 10, so a margin of 2 just touches and a margin of 1
  // does not.
  EXPECT_EQ(boxes_near_box(std::vector<PlanBox>{{0, 0, 8, 8}}, 2, query).size(), 1U);
  EXPECT_TRUE(boxes_near_box(std::vector<PlanBox>{{0, 0, 8, 8}}, 1, query).empty());
}

// The same box stands in all three lists, so the size of the result alone tells how many lists
// were searched. Labels are searched even with no flag set.
TEST(ObstaclesNear, TheFlagsChooseHandlesAndWallPieces) {
  MarkLayout layout;
  layout.label_boxes = {{{0, 0, 10, 10}, 0}};
  layout.handle_boxes = {{{0, 0, 10, 10}, 0}};
  layout.wall_piece_boxes = {{{0, 0, 10, 10}, 0}};
  layout.label_margin = 5;
  layout.line_margin = 2;
  const PlanBox region{0, 0, 100, 100};
  EXPECT_EQ(obstacles_near(layout, region, {}, {}, 0).boxes.size(), 1U);
  EXPECT_EQ(obstacles_near(layout, region, {}, {}, near_handles).boxes.size(), 2U);
  EXPECT_EQ(obstacles_near(layout, region, {}, {}, near_wall_pieces).boxes.size(), 2U);
  EXPECT_EQ(obstacles_near(layout, region, {}, {}, near_handles | near_wall_pieces).boxes.size(),
            3U);
  // The region ends at 100 and the label margin is 5: a placed box starting at 104 is near enough
  // to matter, one starting at 106 is not.
  const std::vector<PlanBox> placed{{106, 0, 110, 10}, {104, 0, 110, 10}};
  EXPECT_EQ(obstacles_near(layout, region, placed, {}, 0).placed_boxes,
            (std::vector<PlanBox>{{104, 0, 110, 10}}));
}

// The result holds pointers into a static store, which each call empties and fills again, so only
// the latest result may be used. Margins pair with boxes by index and must be at least as many.
NearObstacles near_of(std::vector<PlanBox> boxes, std::vector<units::Length> margins) {
  static std::vector<ObstacleBox> store;
  store.clear();
  for (std::size_t i = 0; i < boxes.size(); ++i) store.push_back({boxes[i], margins[i]});
  NearObstacles near;
  // Addresses are taken in a second loop, after the store has stopped growing, because a growing
  // vector may move its elements.
  for (const ObstacleBox& b : store) near.boxes.push_back(&b);
  near.label_margin = 5;
  near.line_margin = 2;
  return near;
}

TEST(BoxIsClear, StrictAgainstGrownBoxesInclusiveAgainstLines) {
  NearObstacles near = near_of({{0, 0, 10, 10}}, {2});
  // Grown by 2 the obstacle ends at 12. A number starting at 12 only touches it and is clear; one
  // starting at 11 overlaps it.
  EXPECT_TRUE(box_is_clear(near, {12, 0, 20, 10}));
  EXPECT_FALSE(box_is_clear(near, {11, 0, 20, 10}));
  // Two boxes that share an edge do not overlap.
  near = near_of({{0, 0, 10, 10}}, {0});
  EXPECT_TRUE(box_is_clear(near, {10, 0, 20, 10}));
  // Placed boxes are kept apart by the label margin: 40 + 5 is 45, so a start at 45 is clear and
  // one at 44 is not.
  near.placed_boxes = {{30, 0, 40, 10}};
  EXPECT_TRUE(box_is_clear(near, {45, 0, 50, 10}));
  EXPECT_FALSE(box_is_clear(near, {44, 0, 50, 10}));
  // A number over a wall line is never clear; the line margin reaches 2 out.
  near.lines = {{{100, -50}, {100, 50}}};
  near.wall_lines = near.lines;
  EXPECT_FALSE(box_is_clear(near, {90, 0, 110, 10}));
  // The right edge 98 plus the line margin 2 reaches the line at 100, and touching a line already
  // blocks. An edge at 97 stops at 99 and is clear.
  EXPECT_FALSE(box_is_clear(near, {80, 0, 98, 10}));
  EXPECT_TRUE(box_is_clear(near, {80, 0, 97, 10}));
  near.lines.clear();
  near.extra_lines = {{{100, -50}, {100, 50}}};
  EXPECT_FALSE(box_is_clear(near, {80, 0, 98, 10}));
}

// Leaders are judged less strictly than numbers against boxes: an obstacle's margin of 5 is not
// added here, or the leader along y = 10 would be blocked.
TEST(LeaderIsClear, BoxesShrunkPlacedBoxesGrownAndLinesByMode) {
  NearObstacles near = near_of({{0, 0, 10, 10}, {50, 50, 50, 50}}, {5, 5});
  // Shrunk by one, the box no longer meets a leader along its edge; the
  // emptied box is skipped.
  EXPECT_TRUE(leader_is_clear(near, {{-5, 10}, {20, 10}}, {}, LeaderLines::every_line));
  EXPECT_FALSE(leader_is_clear(near, {{-5, 9}, {20, 9}}, {}, LeaderLines::every_line));
  EXPECT_TRUE(leader_is_clear(near, {{40, 50}, {60, 50}}, {}, LeaderLines::every_line));
  near = near_of({}, {});
  // A leader ends on the box of its own number, so that box must be left out of the test or no
  // leader could ever be clear.
  const PlanBox own{30, 30, 40, 40};
  near.placed_boxes = {own, {0, 12, 10, 20}};
  EXPECT_TRUE(leader_is_clear(near, {{0, 35}, {30, 35}}, own, LeaderLines::every_line));
  // The other placed box starts at y = 12, 2 away from the leader at y = 10; it blocks only
  // because placed boxes are grown.
  EXPECT_FALSE(leader_is_clear(near, {{-5, 10}, {20, 10}}, own, LeaderLines::every_line));
  near.placed_boxes.clear();
  // A line crossing the leader's first unit is cut off only when the leader
  // is longer than the line margin.
  near.lines = {{{1, -5}, {1, 5}}};
  EXPECT_TRUE(leader_is_clear(near, {{0, 0}, {10, 0}}, own, LeaderLines::every_line));
  // This leader is 2 long, no longer than the line margin, so nothing is cut from its start and
  // the line at x = 1 still blocks it.
  EXPECT_FALSE(leader_is_clear(near, {{0, 0}, {2, 0}}, own, LeaderLines::every_line));
  near.lines = {{{5, -5}, {5, 5}}};
  EXPECT_FALSE(leader_is_clear(near, {{0, 0}, {10, 0}}, own, LeaderLines::every_line));
  // In this mode the ordinary lines are not looked at, and the wall lines are still empty. Once
  // the same line is a wall line, the leader is blocked.
  EXPECT_TRUE(leader_is_clear(near, {{0, 0}, {10, 0}}, own, LeaderLines::wall_lines));
  near.wall_lines = near.lines;
  EXPECT_FALSE(leader_is_clear(near, {{0, 0}, {10, 0}}, own, LeaderLines::wall_lines));
  EXPECT_TRUE(leader_is_clear(near, {{0, 0}, {10, 0}}, own, LeaderLines::none));
}

}  // namespace
}  // namespace plyfold::plan::draw
