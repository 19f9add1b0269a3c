#include "plan/draw/composed/plan_drawing.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "base/arith.hpp"
#include "job/drawn.hpp"
#include "job/job.hpp"
#include "job/settings.hpp"
#include "plan/draw/basics/box_meets.hpp"
#include "plan/draw/basics/draw_list_svg.hpp"
#include "plan/draw/basics/painter_fixtures.hpp"
#include "plan/draw/composed/plan_page.hpp"
#include "plan/draw/figures/opening_labels.hpp"
#include "plan/draw/figures/room_tags.hpp"
#include "plan/model/geometry.hpp"
#include "plan/rebuild/recompute.hpp"
#include "solve/solve_job.hpp"
#include "tests/data/solve_fixtures.hpp"
#include "tests/plan/draw/basics/room_fixtures.hpp"
#include "tests/plan/draw/composed/label_lists.hpp"

namespace plyfold::plan::draw {
namespace {

using geom::PlanPoint;
using test::FixedMetricPainter;

using test::rect_at;

PlanRoom room_of(std::string id, Ring outline) {
  PlanRoom room;
  room.id = id;
  room.name = std::move(id);
  room.area_text = "120.00 SF";
  room.outline = std::move(outline);
  room.walls = ring_walls(room.outline);
  const geom::PlanBox box = {room.outline[0].x, room.outline[0].y, room.outline[2].x,
                             room.outline[2].y};
  room.label_point = {(box.min_x + box.max_x) / 2, (box.min_y + box.max_y) / 2};
  return room;
}

PlanGroup group_of(std::string name, std::vector<PlanRoom> rooms,
                   PlanGroupKind kind = PlanGroupKind::anchor) {
  PlanGroup group;
  group.name = std::move(name);
  group.rooms = std::move(rooms);
  group.kind = kind;
  return group;
}

Plan plan_of(std::vector<PlanGroup> groups) {
  Plan plan;
  plan.wall_thickness = 64;
  plan.groups = std::move(groups);
  return plan;
}

template <typename T>
std::vector<T> items_of(const DrawList& list) {
  std::vector<T> out;
  for (const PlanDrawItem& item : list) {
    if (const auto* it = std::get_if<T>(&item)) out.push_back(*it);
  }
  return out;
}

using test::labels_with;

PlanDrawing canvas(const Plan& plan, const PlanPainter& painter, std::int64_t den = 16) {
  return draw_plan(plan, false, painter, 1, den, plan_canvas_options);
}

TEST(DrawPlan, AnEmptyPlanIsJustTheGrid) {
  const FixedMetricPainter painter;
  const PlanDrawing drawing = canvas(Plan{}, painter);
  EXPECT_EQ(drawing.items, (DrawList{GridItem{grid_step(1, 16)}}));
  EXPECT_EQ(drawing.options, plan_canvas_options);
  EXPECT_EQ(drawing.num, 1);
  EXPECT_EQ(drawing.den, 16);
  EXPECT_TRUE(drawing.wall_labels.empty());
  EXPECT_TRUE(drawing.mark_labels.empty());
  EXPECT_EQ(drawing.unplaced_wall_labels, 0U);
  EXPECT_EQ(drawing.mark_counts, (std::array<std::uint64_t, 5>{}));
  EXPECT_FALSE(drawing_bounds(drawing));
  EXPECT_EQ(drawing_extent(drawing), (DrawSize{0, 0}));
}

TEST(RoomFillClass, NumberThenHardSurfaceThenCarpetOnOrOff) {
  struct Case {
    const char* name;
    bool numbered;
    bool hard;
    bool off;
    FillClass want;
  };
  const Case cases[] = {
      {"numbered 300", true, true, true, {19, 255}},
      {"hard surface, carpet off", false, true, true, {3, 0}},
      {"carpet off", false, false, true, {2, 0}},
      {"carpet on", false, false, false, {1, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Plan plan = plan_of({group_of("S", {room_of("A", rect_at(0, 0, 100, 100))})});
    if (c.numbered) plan.numbered = {{"B", 7}, {"A", 300}};
    if (c.hard) {
      HardSurfaceEntry entry;
      entry.room_id = "A";
      plan.hard_surface.push_back(entry);
    }
    if (c.off) plan.carpet_off = {"A"};
    EXPECT_EQ(room_fill_class(plan, plan.groups[0].rooms[0]), c.want);
    const FixedMetricPainter painter;
    const std::vector<FillItem> fills = items_of<FillItem>(canvas(plan, painter).items);
    ASSERT_FALSE(fills.empty());
    EXPECT_EQ(fills[0].draw_class, c.want.draw_class);
    EXPECT_EQ(fills[0].shade, c.want.shade);
    EXPECT_EQ(fills[0].points, rect_at(0, 0, 100, 100));
  }
  Plan plan = plan_of({group_of("S", {room_of("A", rect_at(0, 0, 100, 100))})});
  plan.numbered = {{"A", 12}};
  EXPECT_EQ(room_fill_class(plan, plan.groups[0].rooms[0]), (FillClass{19, 12}));
}

TEST(DrawPlan, DoorwayBarsMoveByTheCappedOrTrueWallThickness) {
  Plan plan = plan_of({group_of("S", {room_of("A", rect_at(0, 0, 2000, 2000))})});
  plan.wall_thickness = 200;
  PlanDoor door;
  door.span = PointPair{{500, 0}, {900, 0}};
  door.normal = {0, 1024};
  door.wall_start = {0, 0};
  door.wall_end = {2000, 0};
  plan.groups[0].rooms[0].doors.push_back(door);
  const FixedMetricPainter painter;
  for (const std::uint8_t cap : {0, 1}) {
    SCOPED_TRACE(cap);
    PlanDrawOptions options = plan_canvas_options;
    options.cap_wall_thickness = cap;
    // At 1/1 eight drawing units are 8 plan units, under the 200 of the wall.
    const PlanDrawing drawing = draw_plan(plan, false, painter, 1, 1, options);
    std::vector<LineItem> bars;
    for (const LineItem& line : items_of<LineItem>(drawing.items)) {
      if (line.draw_class <= class_doorway_bar_solid) bars.push_back(line);
    }
    const units::Length y = cap != 0 ? -4 : -100;
    EXPECT_EQ(bars, (std::vector<LineItem>{{{500, y}, {900, y}, 1, 0}}));
  }
}

TEST(RoomLabelSizes, SevenPairsWithFloorsAndRepeatsDropped) {
  // At 1/1 both rules are at their maximum, and the percentages go below it.
  EXPECT_EQ(room_label_sizes(plan_canvas_options, 1, 1), (std::vector<SizePair>{{2000, 1600},
                                                                                {1900, 1520},
                                                                                {1800, 1440},
                                                                                {1700, 1360},
                                                                                {1600, 1280},
                                                                                {1500, 1200},
                                                                                {1400, 1120}}));
  // At 1/16 the name rule gives 575 and the square feet 468: the floors hold.
  EXPECT_EQ(room_label_sizes(plan_canvas_options, 1, 16), (std::vector<SizePair>{{1100, 1000}}));
  EXPECT_EQ(room_label_sizes(room_plan_page_options, 1, 16), (std::vector<SizePair>{{1400, 1067}}));
  PlanDrawOptions wide = plan_canvas_options;
  wide.room_name_size = {20, 0, 100000};
  wide.small_text_size = {10, 0, 100000};
  EXPECT_EQ(room_label_sizes(wide, 1, 1), (std::vector<SizePair>{{2000, 1000},
                                                                 {1900, 1000},
                                                                 {1800, 1000},
                                                                 {1700, 1000},
                                                                 {1600, 1000},
                                                                 {1500, 1000},
                                                                 {1400, 1000}}));
  wide.no_size_floors = 1;
  EXPECT_EQ(room_label_sizes(wide, 1, 1).back(), (SizePair{1400, 700}));
}

TEST(DrawPlan, EqualSizePairsAreTriedOnce) {
  // A room too small for any label: every size is tried, each once.
  const Plan plan = plan_of({group_of("S", {room_of("A", rect_at(0, 0, 4, 4))})});
  const FixedMetricPainter painter;
  canvas(plan, painter, 16);
  const auto second_lines = std::count_if(painter.calls.begin(), painter.calls.end(), [](auto& c) {
    return c.text == "120.00 SF" && c.style.style == 2;
  });
  // One label pair and one square-feet line.
  EXPECT_EQ(second_lines, 2);
}

TEST(DrawPlan, ALabelThatFitsNowhereIsHeldBackAsATag) {
  PlanRoom stairs = room_of("Stairs", rect_at(0, 0, 4, 4));
  stairs.stairs = PlanStairs{};
  stairs.stairs->flight.steps = 12;
  const Plan plan = plan_of({group_of("S", {room_of("Den", rect_at(100, 0, 4, 4)), stairs})});
  const FixedMetricPainter painter;
  const PlanDrawing drawing = canvas(plan, painter);
  const std::vector<LabelItem> tags = labels_with(drawing.items, subject_room_name);
  ASSERT_EQ(tags.size(), 2U);
  EXPECT_EQ(tags[0].text, "Den");
  EXPECT_EQ(tags[1].text, "Stairs \u00b7 120.00 SF");
  EXPECT_EQ(tags[1].size, 1100);
  EXPECT_EQ(tags[1].style, 1);
  EXPECT_EQ(tags[1].ink, 9);
  // Placed above their rooms: the Den's tag clear of the start mark's ring
  // and name, the stairs' tag clear of the Den's.
  EXPECT_EQ(tags[0].centre, (PlanPoint{102, -352}));
  EXPECT_EQ(tags[1].centre, (PlanPoint{2, -736}));
  EXPECT_EQ(tags[1].subject.payload[1], 1U);
  // The tags come last, in the order the rooms were visited.
  EXPECT_TRUE(std::holds_alternative<LabelItem>(drawing.items.back()));
  EXPECT_EQ(std::get<LabelItem>(drawing.items.back()).text, tags[1].text);
  EXPECT_TRUE(labels_with(drawing.items, subject_room_sf).empty());
}

TEST(DrawPlan, ASquareFeetLineThatFitsAloneLeavesTheNameAsTag) {
  // 12 steps' line never shows under the room's own name; the square feet fit alone.
  PlanRoom stairs = room_of("Stairs", rect_at(0, 0, 1200, 300));
  stairs.stairs = PlanStairs{};
  stairs.stairs->flight.steps = 12;
  stairs.name = "A very long stairs name that will not fit";
  const Plan plan = plan_of({group_of("S", {stairs})});
  const FixedMetricPainter painter;
  const PlanDrawing drawing = canvas(plan, painter, 1);
  const std::vector<LabelItem> sf = labels_with(drawing.items, subject_room_sf);
  ASSERT_EQ(sf.size(), 1U);
  EXPECT_EQ(sf[0].text, "120.00 SF");
  const std::vector<LabelItem> tags = labels_with(drawing.items, subject_room_name);
  ASSERT_EQ(tags.size(), 1U);
  EXPECT_EQ(tags[0].text, stairs.name);
}

// A new flight drawn over the hall, as the Stairs tool puts one where the
// hall is clicked: its name fits in neither, so its tag goes up out of the
// hall, far from the flight, and a leader runs from the flight to it. A
// tag beside its room and a label inside its room need none.
TEST(DrawPlan, ATagSetOffItsRoomKeepsALeaderToIt) {
  PlanRoom flight = room_of("Stairs 1", rect_at(0, 400, 576, 2000));
  flight.stairs = PlanStairs{};
  flight.stairs->flight.steps = 13;
  // Down the middle, through the label point: no line fits there.
  flight.stairs->arrow.shaft = {{288, 500}, {288, 2300}};
  flight.area_text = "39.00 SF";
  PlanGroup hall = group_of("H", {room_of("Hall", rect_at(0, 0, 672, 2688))});
  hall.start_hidden = true;
  PlanGroup stairs = group_of("S", {flight}, PlanGroupKind::drawn);
  stairs.start_hidden = true;
  PlanGroup alone = group_of("A", {room_of("Closet", rect_at(5000, 0, 64, 64))});
  alone.start_hidden = true;
  const Plan plan = plan_of({hall, stairs, alone});
  const FixedMetricPainter painter;
  const PlanDrawing drawing = canvas(plan, painter, 8);
  std::vector<LabelItem> tags;
  std::vector<LineItem> leaders;
  for (std::size_t i = 0; i < drawing.items.size(); ++i) {
    if (is_room_tag_leader(drawing.items[i])) {
      leaders.push_back(std::get<LineItem>(drawing.items[i]));
      // Just before its tag, which is painted over its end.
      ASSERT_LT(i + 1, drawing.items.size());
      const auto* next = std::get_if<LabelItem>(&drawing.items[i + 1]);
      ASSERT_TRUE(next && next->subject.code == subject_room_name);
    }
  }
  // The hall's name fits inside it; the flight's and the closet's are tags.
  const std::vector<LabelItem> names = labels_with(drawing.items, subject_room_name);
  ASSERT_EQ(names.size(), 3U);
  EXPECT_EQ(names[0].text, "Hall");
  EXPECT_EQ(names[1].text, "Stairs 1 \u00b7 39.00 SF");
  EXPECT_EQ(names[2].text, "Closet");
  // The closet's tag sits beside it, two steps up the column where its box
  // grown by 56 clears the wall band: no leader. The flight's sits above
  // the hall, 536 off the flight's least-y side.
  EXPECT_EQ(names[2].centre, (PlanPoint{5032, -208}));
  EXPECT_EQ(names[1].centre, (PlanPoint{288, -192}));
  ASSERT_EQ(leaders.size(), 1U);
  const LineItem& leader = leaders[0];
  EXPECT_EQ(leader, (LineItem{{288, 400}, {288, -136}, class_mark_leader, shade_room_tag_leader}));
  // From the flight's edge to the tag's box, shown with the rooms.
  EXPECT_TRUE(point_on_ring_edge(plan.groups[1].rooms[0].outline, leader.a));
  const geom::PlanBox box = box_around(names[1].centre, names[1].half_width, names[1].half_height);
  EXPECT_TRUE(leader.b.x >= box.min_x && leader.b.x <= box.max_x && leader.b.y == box.max_y);
  EXPECT_EQ(draw_item_layer(leaders[0]), DrawLayer::rooms);
  // The room-plan page draws the same way, and its finished list keeps the
  // leader from the flight's edge to its tag.
  const PlanDrawing page = draw_plan_page(plan, false, painter, 1, 8, room_plan_page_options);
  const std::vector<LabelItem> paper = labels_with(page.items, subject_room_name);
  const auto on_paper = std::ranges::find(paper, names[1].text, &LabelItem::text);
  ASSERT_NE(on_paper, paper.end());
  const geom::PlanBox paper_box =
      box_around(on_paper->centre, on_paper->half_width, on_paper->half_height);
  const auto paper_leader = std::ranges::find_if(
      page.items, [&](const PlanDrawItem& item) { return leader_ends_in_box(item, paper_box); });
  ASSERT_NE(paper_leader, page.items.end());
  EXPECT_TRUE(
      point_on_ring_edge(plan.groups[1].rooms[0].outline, std::get<LineItem>(*paper_leader).a));
}

TEST(DrawPlan, ARoomThatFitsGetsItsTwoLinesAndNoTag) {
  PlanRoom room = room_of("Den", rect_at(0, 0, 1920, 2304));
  room.sheet_name = "Family room";
  const Plan plan = plan_of({group_of("S", {room})});
  const FixedMetricPainter painter;
  const PlanDrawing drawing = canvas(plan, painter);
  const std::vector<LabelItem> names = labels_with(drawing.items, subject_room_name);
  const std::vector<LabelItem> sf = labels_with(drawing.items, subject_room_sf);
  ASSERT_EQ(names.size(), 1U);
  ASSERT_EQ(sf.size(), 1U);
  EXPECT_EQ(names[0].text, "Den");
  EXPECT_EQ(names[0].size, 1100);
  EXPECT_EQ(sf[0].size, 1000);
  EXPECT_EQ(names[0].centre.y + names[0].half_height, sf[0].centre.y - sf[0].half_height);
}

TEST(DrawPlan, StartNamesBesideTheStartPointAwayFromItsDirections) {
  Plan plan = plan_of({group_of("S1", {room_of("A", rect_at(0, 0, 2000, 2000))})});
  plan.wall_thickness = 4;  // a band well inside the name's 11 units
  plan.groups[0].start_point = {{0, 0}, {1, 0}, {0, 1}};
  const FixedMetricPainter painter;
  const std::vector<LabelItem> names =
      labels_with(canvas(plan, painter, 1).items, subject_group_name);
  ASSERT_EQ(names.size(), 1U);
  // "S1" in style 5 measures 16 × 16.
  EXPECT_EQ(names[0].centre, (PlanPoint{-19, -19}));
  EXPECT_EQ(names[0].half_width, 8);
  EXPECT_EQ(names[0].style, 5);
  EXPECT_FALSE(names[0].size);
  EXPECT_EQ(names[0].ink, 12);
  EXPECT_EQ(names[0].text, "S1");
  plan.groups[0].start_point = {{0, 0}, {-1, 0}, {0, -1}};
  EXPECT_EQ(labels_with(canvas(plan, painter, 1).items, subject_group_name)[0].centre,
            (PlanPoint{19, 19}));
}

// At a corner whose walls are drawn thicker than the name's 11 units off
// the start point (true to scale on a zoomed-in plan), the name stood on
// the wall and the wall's hatch ran through it; it stands 2 units past the
// band.
TEST(DrawPlan, AStartNameStandsClearOfAThickWallAtItsCorner) {
  Plan plan = plan_of({group_of("S1", {room_of("A", rect_at(0, 0, 2000, 2000))})});
  ASSERT_EQ(plan.wall_thickness, 64);
  const FixedMetricPainter painter;
  struct Case {
    std::string_view name;
    StartPoint start;
    PlanPoint want;
  };
  // "S1" in style 5 measures 16 × 16: its near edges 64 + 2 units off.
  const Case cases[] = {
      {"top left corner", {{0, 0}, {1, 0}, {0, 1}}, {-74, -74}},
      {"bottom right corner", {{2000, 2000}, {-1, 0}, {0, -1}}, {2074, 2074}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    plan.groups[0].start_point = c.start;
    const std::vector<LabelItem> names =
        labels_with(canvas(plan, painter, 1).items, subject_group_name);
    ASSERT_EQ(names.size(), 1U);
    EXPECT_EQ(names[0].centre, c.want);
  }
}

TEST(DrawPlan, WhichGroupsShowTheirStartName) {
  PlanRoom flight = room_of("F", rect_at(0, 0, 100, 100));
  flight.stairs = PlanStairs{};
  PlanRoom drawn_flight = flight;
  drawn_flight.measured_by = "me";
  PlanGroup hidden = group_of("Hidden", {room_of("H", rect_at(0, 0, 10, 10))});
  hidden.start_hidden = true;
  Plan plan = plan_of({
      group_of("Anchor", {room_of("A", rect_at(0, 0, 10, 10))}),
      group_of("Drawn", {room_of("D", rect_at(0, 0, 10, 10))}, PlanGroupKind::drawn),
      hidden,
      group_of("Flight", {flight}, PlanGroupKind::unplaced),
      group_of("Drawn flight", {drawn_flight}, PlanGroupKind::unplaced),
  });
  for (std::size_t g = 0; g < plan.groups.size(); ++g) {
    // Apart, so no name covers another.
    plan.groups[g].start_point.at = {static_cast<units::Length>(g) * 10000, 0};
  }
  const FixedMetricPainter painter;
  std::vector<std::string> shown;
  for (const LabelItem& l : labels_with(canvas(plan, painter, 1).items, subject_group_name)) {
    shown.push_back(l.text);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"Anchor", "Drawn flight"}));
  // A wall-lengths drawing that hides the start points shows none of them.
  EXPECT_TRUE(labels_with(draw_plan(plan, true, painter, 1, 1, room_plan_page_options).items,
                          subject_group_name)
                  .empty());
  EXPECT_EQ(labels_with(draw_plan(plan, false, painter, 1, 1, room_plan_page_options).items,
                        subject_group_name)
                .size(),
            2U);
}

TEST(DrawPlan, AStartNameOverAnEarlierOneIsLeftOut) {
  const Plan plan = plan_of({group_of("First", {room_of("A", rect_at(0, 0, 100, 100))}),
                             group_of("Second", {room_of("B", rect_at(200, 0, 100, 100))})});
  const FixedMetricPainter painter;
  const std::vector<LabelItem> names =
      labels_with(canvas(plan, painter, 1).items, subject_group_name);
  ASSERT_EQ(names.size(), 1U);
  EXPECT_EQ(names[0].text, "First");
}

// On paper the start mark moves off the walls at the room's corner; the
// name then goes into the quadrant the arrows open into when it lies wholly
// in one of the group's floor rings there: the outline, or either list of
// further floor rings.
TEST(DrawPlan, AFittedStartNameTakesTheQuadrantWhenAFloorRingHoldsIt) {
  enum class Extra { none, closet_outline, closet_opening };
  const FixedMetricPainter painter;
  for (const Extra extra : {Extra::none, Extra::closet_outline, Extra::closet_opening}) {
    PlanRoom room = room_of("A", rect_at(0, 0, 2000, 2000));
    // The arrows open toward −x and −y: away from the room, into the ring.
    const Ring quadrant = rect_at(-1000, -1000, 1000, 1000);
    if (extra == Extra::closet_outline) room.closet_outlines.push_back(quadrant);
    if (extra == Extra::closet_opening) room.closet_openings.push_back(quadrant);
    Plan plan = plan_of({group_of("S1", {room})});
    plan.groups[0].start_point = {{0, 0}, {-1, 0}, {0, -1}};
    const PlanDrawing drawing = draw_plan(plan, false, painter, 1, 1, room_plan_page_options);
    const std::vector<RingItem> rings = items_of<RingItem>(drawing.items);
    const std::vector<LabelItem> names = labels_with(drawing.items, subject_group_name);
    ASSERT_EQ(rings.size(), 1U);
    ASSERT_EQ(names.size(), 1U);
    ASSERT_NE(rings[0].centre, (PlanPoint{0, 0}));
    const units::Length reach = rings[0].radius + 3;
    const PlanPoint tried{rings[0].centre.x - (reach + names[0].half_width),
                          rings[0].centre.y - (reach + names[0].half_height)};
    // "S1" in style 5 measures 16 × 16: beside the start point it is at
    // 8 + 11 units off on each axis.
    const PlanPoint beside{19, 19};
    EXPECT_EQ(names[0].centre, extra == Extra::none ? beside : tried) << static_cast<int>(extra);
  }
}

// A hard-surface room with a door and an exterior door, a carpeted room
// with a window and a doorwall, and a flight of stairs.
Plan three_rooms() {
  PlanRoom hard = room_of("Kitchen", rect_at(0, 0, 1920, 2304));
  PlanDoor door;
  door.span = PointPair{{1920, 800}, {1920, 1376}};
  door.normal = {-1024, 0};
  door.wall_start = {1920, 0};
  door.wall_end = {1920, 2304};
  hard.doors.push_back(door);
  job::Threshold patio;
  patio.rise = units::TypedThickness{"1/2", 0};
  PlanDoor outside;
  outside.span = PointPair{{400, 0}, {976, 0}};
  outside.width = 576;
  outside.normal = {0, 1024};
  outside.wall_start = {0, 0};
  outside.wall_end = {1920, 0};
  outside.exterior = patio;
  hard.doors.push_back(outside);
  PlanRoom carpet = room_of("Living", rect_at(1984, 0, 2880, 2304));
  carpet.area_text = "460.00 SF";
  PlacedSpan window;
  window.start = {2800, 2304};
  window.end = {3376, 2304};
  window.width = 576;
  window.wall_start = {4864, 2304};
  window.wall_end = {1984, 2304};
  window.inward = {0, -1024};
  carpet.windows.push_back(window);
  PlanFurniture sofa;
  sofa.piece.name = "Sofa";
  sofa.piece.width = {"7'", 1344};
  sofa.piece.depth = {"3'", 576};
  sofa.box = {2200, 200, 3544, 776};
  PlanFurniture bed;
  bed.piece.name = "Queen bed";
  bed.piece.width = {"5'", 960};
  bed.piece.depth = {"6'8", 1280};
  bed.box = {3700, 300, 4660, 1580};
  carpet.furniture = {sofa, bed};
  PlanDoor doorwall;
  doorwall.kind = job::DoorKind::doorwall;
  doorwall.span = PointPair{{4864, 600}, {4864, 1752}};
  doorwall.width = 1152;
  doorwall.normal = {-1024, 0};
  doorwall.wall_start = {4864, 0};
  doorwall.wall_end = {4864, 2304};
  doorwall.leads_to = "Deck";
  carpet.doors.push_back(doorwall);
  PlanRoom stairs = room_of("Stairs", rect_at(0, 2368, 576, 1728));
  stairs.area_text = "36.00 SF";
  stairs.stairs = PlanStairs{};
  stairs.stairs->flight.steps = 12;
  stairs.stairs->arrow = {
      {{288, 2500}, {288, 3950}}, {{288, 3950}, {240, 3850}}, {{288, 3950}, {336, 3850}}};
  stairs.measured_by = "drawn";
  Plan plan = plan_of({group_of("Start A", {hard, carpet}),
                       group_of("drawn Stairs", {stairs}, PlanGroupKind::drawn)});
  plan.groups[0].start_point = {{0, 0}, {1, 0}, {0, 1}};
  HardSurfaceEntry entry;
  entry.room_id = "Kitchen";
  plan.hard_surface.push_back(entry);
  for (PlanGroup& group : plan.groups) {
    for (PlanRoom& room : group.rooms) {
      for (PlanWall& wall : room.walls) {
        wall.label = units::length_text(std::max(base::magnitude(wall.end.x - wall.start.x),
                                                 base::magnitude(wall.end.y - wall.start.y)));
      }
    }
  }
  plan.groups[0].rooms[1].walls[0].changed = true;
  return plan;
}

// A 2000 by 1000 room whose walls are labelled, the first one changed.
Plan labelled_room(units::Length side = 2000, std::string label = "10'0") {
  PlanRoom room = room_of("Den", rect_at(0, 0, side, side / 2));
  for (PlanWall& wall : room.walls) wall.label = label;
  room.walls[0].changed = true;
  return plan_of({group_of("Start A", {room})});
}

TEST(DrawPlan, WallLengthsAreKeptAsTheOptionsSay) {
  const FixedMetricPainter painter;
  struct Case {
    std::string name;
    const PlanDrawOptions& options;
    std::size_t kept;
  };
  const std::vector<Case> cases = {{"seam plan drops them", seam_plan_page_options, 0},
                                   {"room plan keeps them", room_plan_page_options, 4},
                                   {"canvas keeps them", plan_canvas_options, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PlanDrawing drawing = draw_plan(labelled_room(), true, painter, 1, 1, c.options);
    const std::vector<LabelItem> lengths = labels_with(drawing.items, subject_wall_length);
    ASSERT_EQ(lengths.size(), 4U);
    EXPECT_EQ(lengths[0].ink, 18);
    EXPECT_EQ(lengths[1].ink, 12 + c.options.wall_label_ink);
    EXPECT_EQ(lengths[1].flag, c.options.wall_label_ink);
    EXPECT_EQ(lengths[0].style, 4);
    EXPECT_EQ(lengths[0].size, std::nullopt);
    ASSERT_EQ(drawing.wall_labels.size(), c.kept);
    EXPECT_EQ(drawing.unplaced_wall_labels, 0U);
    if (c.kept == 0) continue;
    EXPECT_EQ(drawing.wall_labels[1], (PlacedWallLabel{0, 0, 1, lengths[1].centre, 18, 9, 0}));
  }
  // Without wall lengths asked for, none are written.
  EXPECT_TRUE(
      labels_with(draw_plan(labelled_room(), false, painter, 1, 1, room_plan_page_options).items,
                  subject_wall_length)
          .empty());
}

TEST(DrawPlan, WallsWhoseLengthFitsNowhereAreCountedUnlessTheirTextIsEmpty) {
  const FixedMetricPainter painter;
  Plan plan = labelled_room(20);
  plan.groups[0].rooms[0].walls[3].label.clear();
  PlanDrawing drawing = draw_plan(plan, true, painter, 1, 1, room_plan_page_options);
  EXPECT_TRUE(labels_with(drawing.items, subject_wall_length).empty());
  EXPECT_EQ(drawing.unplaced_wall_labels, 3U);
  drawing = draw_plan(plan, true, painter, 1, 1, seam_plan_page_options);
  EXPECT_EQ(drawing.unplaced_wall_labels, 0U);
}

TEST(DrawPlan, GoldenThreeRoomPlan) {
  const Plan plan = three_rooms();
  const FixedMetricPainter painter;
  struct Fixture {
    std::string_view name;
    const PlanDrawOptions& options;
    bool wall_lengths;
  };
  const Fixture fixtures[] = {{"three_rooms_canvas", plan_canvas_options, false},
                              {"three_rooms_room_plan", room_plan_page_options, false},
                              {"three_rooms_wall_lengths", room_plan_page_options, true}};
  for (const Fixture& f : fixtures) {
    SCOPED_TRACE(f.name);
    const PlanDrawing drawing = draw_plan(plan, f.wall_lengths, painter, 1, 8, f.options);
    test::write_draw_list_views(f.name, drawing.items);
    EXPECT_EQ(test::draw_list_text(drawing.items), test::golden_text(f.name));
  }
}

// A 12'0 by 4'0 room with a 3'0 exterior door in the middle of its bottom
// wall, no threshold words, and a flight of 13 steps 3'0 wide put with one
// click of the Stairs tool just below the door, its top a little below the
// wall: the flight's box as the tool wrote it.
job::Job door_over_a_flight() {
  job::DrawnRoom room;
  room.id = "R1";
  room.name = "Room 1";
  room.measured_by = "Pat";
  room.corners = {{"0'0", "0'0"}, {"12'0", "0'0"}, {"12'0", "-4'0"}, {"0'0", "-4'0"}};
  job::DrawnDoor door;
  door.wall = 2;
  door.from_corner = "4'6";
  door.width = "3'0";
  door.kind = job::DoorKind::door;
  door.exterior = job::Threshold{};
  room.doors = std::vector{door};
  job::DrawnRoom stairs;
  stairs.id = "S1";
  stairs.name = "Stairs 1";
  stairs.corners = {{"4'6", "-4'10"}, {"7'6", "-4'10"}, {"7'6", "-15'8"}, {"4'6", "-15'8"}};
  job::DrawnFlight flight;
  flight.steps = 13;
  flight.tread = "0'10";
  flight.riser = "0'8";
  flight.style = job::StairStyle::hollywood;
  stairs.flight = flight;
  job::Job job;
  job.case_text = "2026-12-31_door";
  job.drawn = std::vector{room, stairs};
  return job;
}

// The door's note keeps off the flight on screen (the plan, and the Seams
// and Cuts views with their wall lengths, at two zooms) and on the room
// plan page: no wall, step line, arrow or number of the flight lies on the
// note's box, the flight keeps both its width numbers, and a leader from
// the door's outside face reaches the note.
TEST(DrawPlan, ADoorsNoteKeepsOffAFlightJustOutsideTheDoor) {
  const job::Job job = door_over_a_flight();
  const solve::SolvedJob solved = solve::solve_job(job, job::default_settings);
  ASSERT_TRUE(solved.success());
  const Plan plan = recompute_plan(job, *solved.success(), std::nullopt, job::default_settings);
  ASSERT_EQ(plan.groups.size(), 2u);
  const PlanRoom* flight = nullptr;
  const PlanRoom* room = nullptr;
  for (const PlanGroup& group : plan.groups) {
    for (const PlanRoom& r : group.rooms) (r.stairs ? flight : room) = &r;
  }
  ASSERT_TRUE(flight && room);
  ASSERT_EQ(room->doors.size(), 1u);
  const FixedMetricPainter painter;
  const geom::PlanBox plane{-(std::int64_t{1} << 40), -(std::int64_t{1} << 40),
                            std::int64_t{1} << 40, std::int64_t{1} << 40};
  struct Case {
    const char* what;
    std::int64_t a, b;
    bool wall_lengths;
    bool page;
  };
  const Case cases[] = {{"the plan view", 1, 8, false, false},
                        {"the plan view two notches out", 1, 12, false, false},
                        {"the Seams and Cuts views", 1, 8, true, false},
                        {"the Seams and Cuts views two notches out", 1, 12, true, false},
                        {"the room plan page", 1, 8, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const PlanDrawing drawing =
        c.page ? draw_plan_page(plan, c.wall_lengths, painter, c.a, c.b, room_plan_page_options)
               : draw_plan(plan, c.wall_lengths, painter, c.a, c.b, plan_canvas_options, plane);
    std::optional<geom::PlanBox> note;
    for (const PlanDrawItem& item : drawing.items) {
      if (const auto* fill = std::get_if<FillItem>(&item);
          fill && fill->draw_class == class_door_box)
        note = points_bounds(fill->points);
    }
    ASSERT_TRUE(note) << "the door's note is not drawn";
    const std::optional<geom::PlanBox> outline = bounds_of_room_rings(*flight);
    ASSERT_TRUE(outline);
    EXPECT_FALSE(boxes_overlap(*note, grow_box(*outline, plan.wall_thickness)))
        << "the note lies on the flight";
    bool reached = false;
    for (const PlanDrawItem& item : drawing.items) {
      if (const auto* line = std::get_if<LineItem>(&item)) {
        if (line->draw_class == class_door_box_edge) {
          const geom::PlanBox face = points_bounds(
              std::array{point_moved(room->doors[0].span->start, {0, 1024}, plan.wall_thickness),
                         point_moved(room->doors[0].span->end, {0, 1024}, plan.wall_thickness)});
          reached |= segment_meets_box(face, line->a, line->b) &&
                     segment_meets_box(*note, line->a, line->b);
          continue;
        }
        EXPECT_FALSE(segment_meets_box(grow_box(*note, -1), line->a, line->b))
            << "a line of class " << int(line->draw_class) << " runs through the note";
      } else if (const auto* label = std::get_if<LabelItem>(&item)) {
        if (label->subject.code == subject_door_text) continue;
        EXPECT_FALSE(
            boxes_overlap(*note, box_around(label->centre, label->half_width, label->half_height)))
            << "\"" << label->text << "\" lies under the note";
      }
    }
    EXPECT_TRUE(reached) << "no leader from the door reaches the note";
    if (c.wall_lengths) {
      std::size_t widths = 0;
      for (const LabelItem& label : test::labels_with(drawing.items, subject_wall_length)) {
        widths += label.text == "3'0" && point_in_ring(flight->outline, label.centre);
      }
      EXPECT_EQ(widths, 2u) << "the flight's width numbers";
    }
  }
}

// FNV-1a over the text of a draw list: a hundred rooms' list is megabytes.
std::uint64_t draw_list_digest(const DrawList& items) {
  std::uint64_t h = 14695981039346656037ULL;
  for (const char c : test::draw_list_text(items)) {
    h ^= static_cast<unsigned char>(c);
    h *= 1099511628211ULL;
  }
  return h;
}

// The hundred-room plan drawn for the canvas at the ratios of a few wheel
// notches, with and without its wall lengths: the lists the drawing made
// before its wall and label searches were indexed, item for item.
TEST(DrawPlan, TheHundredRoomPlanDrawsTheSameListsAtEveryRatio) {
  const job::Job job = test_data::many_rooms_job(100);
  const solve::SolvedJob solved = solve::solve_job(job, job::default_settings);
  ASSERT_TRUE(solved.success());
  const Plan plan = recompute_plan(job, *solved.success(), std::nullopt, job::default_settings);
  const FixedMetricPainter painter;
  struct Case {
    std::int64_t a, b;
    bool wall_lengths;
    std::uint64_t digest;
  };
  const Case cases[] = {
      {1, 8, false, 7082704564831754733ULL},
      {1, 8, true, 14384971185606859985ULL},
      {3, 64, true, 5293938743636430589ULL},
      {1, 40, true, 9446013614932074125ULL},
  };
  for (const Case& c : cases) {
    const PlanDrawing drawing =
        draw_plan(plan, c.wall_lengths, painter, c.a, c.b, plan_canvas_options);
    EXPECT_EQ(draw_list_digest(drawing.items), c.digest)
        << c.a << "/" << c.b << " " << c.wall_lengths;
  }
}

}  // namespace
}  // namespace plyfold::plan::draw
