/*
 * Checks the sums behind what the canvas draws: which items have a box that labels must avoid,
 * which items travel with rooms being moved, what a doorway says of its two floor heights, where
 * its label may stand and how a notice lists problems. The label and line helpers build plain
 * items, which are handed straight to the functions under test. The doorway label tests share one
 * small room whose coordinates can be added up by hand. The notice alone needs a drawn frame, and
 * its rows are then looked up among the accessibility nodes.
 */
#include "app/canvas/painters/canvas_services.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/canvas/painters/door_refs.hpp"
#include "app/canvas/painters/label_spot_search.hpp"
#include "app/ui/core/ui_fixtures.hpp"
#include "app/ui/core/ui_harness.hpp"
#include "plan/model/notes_fixtures.hpp"
#include "recording_painter.hpp"

namespace plyfold::app::canvas {
namespace {

using plan::draw::FillItem;
using plan::draw::GridItem;
using plan::draw::LabelItem;
using plan::draw::LineItem;
using plan::draw::PlanDrawItem;
using plan::draw::RingItem;

// At scale 1 a plan unit is one screen point, so the expected boxes can be read straight off an
// item's plan coordinates.
struct ServiceCanvas {
  RecordingPainter painter;
  ui::Theme theme = ui::test::built_in_theme();
  screen::PanZoom view;
  ui::Rect rect{0, 0, 800, 600};
  ServiceCanvas() { view.scale = 1; }
  CanvasPainter canvas() { return {view, painter, theme, theme.light, rect}; }
};

// The text is fixed at two bytes, which is what makes the laid-out width 12 in the box test. The
// two payload numbers say whose label it is, such as group 0, room 0 for the Den's name.
LabelItem label(std::uint8_t code, geom::PlanPoint centre, std::uint64_t a = 0,
                std::uint64_t b = 0) {
  LabelItem l;
  l.subject.code = code;
  l.subject.payload[0] = a;
  l.subject.payload[1] = b;
  l.centre = centre;
  l.text = "AB";
  return l;
}

// The last field is 0 here; the room tag leaders further down set it to 1 and so are built without
// this helper.
LineItem line(std::uint8_t draw_class, geom::PlanPoint a, geom::PlanPoint b) {
  return LineItem{a, b, draw_class, 0};
}

TEST(ItemScreenBox, JoistLinesAndTextsOnly) {
  ServiceCanvas c;
  const CanvasPainter canvas = c.canvas();
  // Any line but a joist line has no box, so walls never push labels.
  for (const std::uint8_t cls : {0, 3, 4, 5, 7, 11, 19, 21}) {
    // The class is cast to int because a std::uint8_t would be printed as a character in the
    // failure message.
    EXPECT_FALSE(item_screen_box(canvas, line(cls, {10, 10}, {50, 30}))) << int(cls);
  }
  // The ends are given far corner first, so the box has to sort them. It is then 2 wider on each
  // side: 10 - 2 = 8, 50 + 2 = 52 and 30 + 2 = 32.
  EXPECT_EQ(item_screen_box(canvas, line(20, {50, 30}, {10, 10})), (ui::Rect{8, 8, 52, 32}));
  EXPECT_FALSE(item_screen_box(canvas, FillItem{{{0, 0}, {10, 0}, {0, 10}}, 1, 0}));
  EXPECT_FALSE(item_screen_box(canvas, RingItem{{5, 5}, 3}));
  // A text: its laid-out size (6 a byte here) round its anchor.
  LabelItem text = label(3, {100, 100});
  const std::optional<ui::Rect> upright = item_screen_box(canvas, text);
  ASSERT_TRUE(upright);
  EXPECT_FLOAT_EQ(upright->width(), 12);
  EXPECT_FLOAT_EQ((upright->left + upright->right) / 2, 100);
  EXPECT_FLOAT_EQ((upright->top + upright->bottom) / 2, 100);
  text.turned = 1;
  const std::optional<ui::Rect> turned = item_screen_box(canvas, text);
  ASSERT_TRUE(turned);
  // A turned text swaps width and height, so the 12 points now run from top to bottom.
  EXPECT_FLOAT_EQ(turned->width(), upright->height());
  EXPECT_FLOAT_EQ(turned->height(), upright->width());
}

// Den (group 0) moved: a 100-square from the origin.
MovedRooms den_moved(bool marks, bool leaders) {
  // The groups list stays empty, so a label that goes by its group finds no match unless a test
  // fills the list in.
  MovedRooms moved;
  moved.rooms = {{0, 0}};
  moved.outlines = {{{0, 0}, {100, 0}, {100, 100}, {0, 100}}};
  moved.marks = marks;
  moved.leaders = leaders;
  return moved;
}

// Each item is asked about three times: with no option, with marks only and with leaders only. A
// leader starting at (100, 100) goes with either option, while one that merely ends inside needs
// leaders.
TEST(ItemGoesWithRooms, ByKindAndOption) {
  struct Case {
    const char* what;
    PlanDrawItem item;
    bool plain, with_marks, with_leaders;
  };
  const Case cases[] = {
      {"own name", label(3, {500, 500}, 0, 0), true, true, true},
      {"another room's area", label(4, {50, 50}, 1, 0), false, false, false},
      {"own joists label", label(12, {500, 500}, 0, 0), true, true, true},
      {"wall length inside", label(6, {50, 50}, 9, 9), true, true, true},
      {"wall length outside", label(6, {150, 50}), false, false, false},
      {"room number of the room", label(1, {500, 500}, 0, 0), true, true, true},
      {"measured number inside", label(0, {50, 50}, 5), false, true, false},
      {"count-from label inside, group not listed", label(2, {50, 50}, 4), false, true, false},
      {"furniture label inside", label(11, {50, 50}), false, false, false},
      {"joist line inside", line(20, {10, 10}, {90, 90}), true, true, true},
      {"joist line half out", line(20, {10, 10}, {190, 90}), false, false, false},
      {"leader ending inside", line(11, {300, 300}, {50, 50}), false, false, true},
      {"leader starting in the box", line(11, {100, 100}, {300, 300}), false, true, true},
      {"start arm", line(7, {0, 50}, {-30, 50}), false, true, false},
      {"wall face", line(3, {10, 10}, {90, 10}), false, false, false},
      {"ring touching the grown box", RingItem{{105, 50}, 5}, false, true, false},
      {"ring beyond it", RingItem{{106, 50}, 5}, false, false, false},
      {"floor", FillItem{{{0, 0}, {10, 0}, {0, 10}}, 1, 0}, false, false, false},
      {"grid", GridItem{16}, false, false, false},
  };
  // The ring cases pin the edge: a ring of radius 5 at x = 105 reaches back to 100 and touches the
  // square, while one at 106 reaches only 101 and stays behind.
  for (const Case& c : cases) {
    EXPECT_EQ(item_goes_with_rooms(den_moved(false, false), c.item), c.plain) << c.what;
    EXPECT_EQ(item_goes_with_rooms(den_moved(true, false), c.item), c.with_marks) << c.what;
    EXPECT_EQ(item_goes_with_rooms(den_moved(false, true), c.item), c.with_leaders) << c.what;
  }
  MovedRooms group = den_moved(false, false);
  // With group 4 listed, the count-from label goes without the marks option, but listing the group
  // is not enough: the same label at x = 150 lies outside the square and stays.
  group.groups = {4};
  EXPECT_TRUE(item_goes_with_rooms(group, label(2, {50, 50}, 4)));
  EXPECT_FALSE(item_goes_with_rooms(group, label(2, {150, 50}, 4)));
}

TEST(ItemGoesWithRooms, InsideIsExactAtFarCoordinates) {
  MovedRooms moved;
  // The square's sides are 2^62 long, which still fits in 64 bits, but a product of two such
  // lengths does not. A double cannot tell 2^61 - 1 from 2^61 either, so only exact wide sums can
  // separate the two points tested. No room is listed, which leaves the outline alone to decide.
  const std::int64_t big = std::int64_t{1} << 61;
  moved.outlines = {{{-big, -big}, {big, -big}, {big, big}, {-big, big}}};
  EXPECT_TRUE(item_goes_with_rooms(moved, label(6, {big - 1, 0})));
  EXPECT_FALSE(item_goes_with_rooms(moved, label(6, {big + 1, 0})));
}

TEST(MovingItems, KeepsTheRoomsWordsAndDropsFills) {
  const std::vector<PlanDrawItem> items{
      FillItem{{{0, 0}, {100, 0}, {0, 100}}, 1, 0},
      label(3, {50, 40}, 0, 0),
      GridItem{16},
      label(4, {50, 60}, 0, 0),
      label(3, {500, 500}, 1, 0),
      label(6, {50, 5}),
      label(12, {50, 80}, 0, 0),
      FillItem{{{0, 0}, {10, 0}, {0, 10}}, 22, 0},
  };
  const plan::draw::DrawList kept = moving_items(items, den_moved(true, true));
  // Items keep their list order. Fills and the grid are dropped even with both options on, and so
  // is the name at index 4, which belongs to room 1.
  const plan::draw::DrawList want{items[1], items[3], items[5], items[6]};
  EXPECT_EQ(kept, want);
}

// The Den's tag stands above it with its leader, another room's tag with
// its own: the Den's leader goes with its name whatever the options, the
// other stays with the other name, and neither goes alone.
TEST(MovingItems, ARoomTagsLeaderGoesWithItsName) {
  // The label's centre is at y = -100 and its half height is 8, so its lower edge is at -92, just
  // where its leader ends.
  LabelItem den = label(3, {50, -100}, 0, 0);
  den.half_width = 30;
  den.half_height = 8;
  LabelItem other = label(3, {300, -100}, 1, 0);
  other.half_width = 30;
  other.half_height = 8;
  const LineItem den_leader{{50, 0}, {50, -92}, 11, 1};
  const LineItem other_leader{{300, 0}, {300, -92}, 11, 1};
  const std::vector<PlanDrawItem> items{den_leader, den, other_leader, other};
  for (const bool options : {false, true}) {
    const plan::draw::DrawList kept = moving_items(items, den_moved(options, options));
    EXPECT_EQ(kept, (plan::draw::DrawList{den_leader, den})) << options;
    // Asked about by itself, the leader is turned down even with both options on. It is
    // moving_items, which sees the whole list, that joins it to its name, so the two functions
    // rightly differ here.
    EXPECT_FALSE(item_goes_with_rooms(den_moved(options, options), den_leader)) << options;
  }
}

TEST(DoorwayLevelEntry, BothSidesOrNothing) {
  using namespace plan::notes_fixtures;
  constexpr units::Thickness inch = units::thickness_per_inch;
  job::Job job;
  job.layout = job::Layout{};
  // The kitchen and the hall share this one product, so both sides of their doorway come out at
  // the same height and the entry reads as level.
  job.layout->products = {hard_floor("Oak", 3 * inch / 4)};
  job.layout->rooms = {room_entry("k", "Oak"), room_entry("h", "Oak"),
                       room_entry("p", std::nullopt)};
  plan::Plan plan =
      plan_of({room_of("k", "Kitchen"), room_of("h", "Hall"), room_of("p", "Pantry")});
  // The number n is the door's own number in room k and has to match its place in the doors list
  // set below. An empty across means that no room lies on the other side.
  const auto door_to = [](std::optional<std::string> across, std::size_t n) {
    plan::PlanDoor door;
    door.across_room = std::move(across);
    door.source = plan::DoorSource{"k", n};
    return door;
  };
  plan::PlanDoor outside = door_to(std::nullopt, 2);
  outside.exterior = job::Threshold{};
  plan.groups[0].rooms[0].doors = {door_to("h", 0), door_to("p", 1), outside};
  // The result is dereferenced unchecked, so d has to name one of the three doors just hung, 0 to
  // 2.
  const auto ref = [&](std::size_t d) { return *measured_opening_ref(plan.groups, 0, 0, d); };

  const std::optional<DoorwayLevelEntry> level =
      doorway_level_entry(plan, job, ref(0), units::ThicknessUnit::inches);
  ASSERT_TRUE(level);
  EXPECT_EQ(level->text, "Level");
  EXPECT_TRUE(level->level);
  EXPECT_EQ(level->doorway, ref(0));
  // The pantry has no floor: a height is missing.
  const std::optional<DoorwayLevelEntry> missing =
      doorway_level_entry(plan, job, ref(1), units::ThicknessUnit::inches);
  ASSERT_TRUE(missing);
  EXPECT_EQ(missing->text, "NOT MEASURED");
  EXPECT_FALSE(missing->level);
  // An outside door has one side; a door no longer in the plan none.
  EXPECT_FALSE(doorway_level_entry(plan, job, ref(2), units::ThicknessUnit::inches));
  screen::OpeningRef gone = ref(0);
  // The room has doors 0 to 2 only, so a reference to number 7 stands for a door deleted since the
  // reference was made.
  gone.number = 7;
  EXPECT_FALSE(doorway_level_entry(plan, job, gone, units::ThicknessUnit::inches));
}

// A doorway on the bottom wall of a 200 × 200 room at (100, 100), its
// label 40 × 20 at the first ring.
struct DoorwayFixture {
  // Screen y grows downward, so the bottom wall is at y = 300 and the way into the room is (0,
  // -1).
  std::vector<ScreenPoint> outline{{100, 100}, {300, 100}, {300, 300}, {100, 300}};
  DoorwayOnScreen doorway{{200, 300}, {180, 300}, {220, 300}, {0, -1}};
  // The centre lies base + 8 + 6 × ring points in from the anchor, and fraction × 40 along the
  // wall. With base 10 and ring 0 that is 18 in, at y = 282, and the 20 deep label spans 272 to
  // 292.
  DoorwaySpot spot{{1, 0}, 40, 10, 0, 0, {40, 20}};
};

TEST(DoorwayLabelSpot, InsideClearAndItsLeader) {
  DoorwayFixture f;
  // Centred 18 points in: the box from (180, 272) to (220, 292).
  EXPECT_EQ(doorway_spot_box(f.doorway, f.spot), (ui::Rect{180, 272, 220, 292}));
  EXPECT_TRUE(doorway_label_spot_clear(f.doorway, f.spot, f.outline, {}, {}, {}));
  // The fourth ring lies 18 points further in.
  f.spot.ring = 3;
  EXPECT_EQ(doorway_spot_box(f.doorway, f.spot).bottom, 274);
  f.spot.ring = 0;
  // An obstacle within 3 points refuses it; one 3.5 away does not.
  const std::vector<ui::Rect> near{{223, 280, 240, 285}};
  const std::vector<ui::Rect> far{{223.5f, 280, 240, 285}};
  // The gap is measured from the box's right side at 220, and a gap of exactly 3 still counts as
  // too near.
  EXPECT_FALSE(doorway_label_spot_clear(f.doorway, f.spot, f.outline, near, {}, {}));
  EXPECT_TRUE(doorway_label_spot_clear(f.doorway, f.spot, f.outline, far, {}, {}));
  // Outside the room: refused.
  f.spot.base = -40;
  // A base of -40 puts the centre at -40 + 8 = -32 points in, which is y = 332, so the whole box
  // lies below the bottom wall.
  EXPECT_FALSE(doorway_label_spot_clear(f.doorway, f.spot, f.outline, {}, {}, {}));
}

TEST(DoorwayLabelSpot, ALeaderCrossingAnObstacleUnlessItIsShort) {
  DoorwayFixture f;
  // Two steps along the wall: the box from (260, 272) to (300, 292), its
  // corner nearest the doorway 60 points away, so it needs a leader.
  f.spot.fraction = 2;
  const ui::Rect box = doorway_spot_box(f.doorway, f.spot);
  EXPECT_EQ(box, (ui::Rect{260, 272, 300, 292}));
  // The leader starts at the point of the box nearest the anchor: (200, 300) held within the box
  // gives (260, 292).
  const auto leader = leader_line(box, f.doorway, {});
  ASSERT_TRUE(leader);
  EXPECT_EQ(leader->first, (ScreenPoint{260, 292}));
  EXPECT_EQ(leader->second, f.doorway.anchor);
  const std::vector<ui::Rect> across{{230, 250, 240, 310}};
  // The obstacle is 20 points from the box, so the box itself is clear of it. The refusal comes
  // from the leader, which passes through it at y of about 295 to 296. The last argument holds
  // what leaders may not cross.
  EXPECT_FALSE(doorway_label_spot_clear(f.doorway, f.spot, f.outline, {}, {}, across));
  EXPECT_TRUE(doorway_label_spot_clear(f.doorway, f.spot, f.outline, {}, {}, {}));
  // A box on its anchor beside a span further along still needs a leader,
  // of no length: taken without the leader test.
  const DoorwayOnScreen off_span{{200, 280}, {100, 300}, {120, 300}, {0, -1}};
  f.spot.fraction = 0;
  // The centre is now -6 + 8 = 2 points above the anchor, so the box runs from y = 268 to 288 and
  // holds the anchor at 280. The nearest point of the box is then the anchor itself, and the
  // leader has no length.
  f.spot.base = -6;
  const auto none_long = leader_line(doorway_spot_box(off_span, f.spot), off_span, {});
  ASSERT_TRUE(none_long);
  const std::vector<ui::Rect> over{{150, 250, 250, 300}};
  EXPECT_TRUE(doorway_label_spot_clear(off_span, f.spot, f.outline, {}, {}, over));
  // Near, clear and beside the span: no leader at all.
  EXPECT_FALSE(leader_line(doorway_spot_box(f.doorway, DoorwaySpot{{1, 0}, 40, 10, 0, 0, {40, 20}}),
                           f.doorway, {}));
}

// The twin is equal in every field, so a comparison by value would wrongly match it; only the
// address tells the two apart.
TEST(PointerIdentity, TheVeryObjectNotAnEqualOne) {
  const LabelItem held = label(3, {1, 2});
  const LabelItem twin = held;
  EXPECT_TRUE(is_same_object(&held, held));
  EXPECT_FALSE(is_same_object(&held, twin));
  // The type is spelled out because it cannot be deduced from nullptr.
  EXPECT_FALSE(is_same_object<LabelItem>(nullptr, twin));
  EXPECT_TRUE(is_held_object(std::optional<const LabelItem*>(&held), held));
  EXPECT_FALSE(is_held_object(std::optional<const LabelItem*>(&held), twin));
  // An empty optional holds nothing and matches no object, just like a null pointer.
  EXPECT_FALSE(is_held_object(std::optional<const LabelItem*>(), held));
}

TEST(NoPlanNotice, EveryProblemInsideItsScrollArea) {
  ui::test::UiHarness h;
  std::vector<std::string> problems;
  for (int i = 1; i <= 40; ++i) problems.push_back("Section " + std::to_string(i) + " is short");
  h.frame([&](ui::FrameContext& ctx) { no_plan_notice(ctx, h.colors(), problems); });
  const ui::AccessNode* heading =
      h.ctx.find_node(ui::AccessRole::label, std::string(no_plan_heading));
  ASSERT_NE(heading, nullptr);
  const ui::AccessNode* area = h.ctx.find_node(ui::AccessRole::group, "problems");
  ASSERT_NE(area, nullptr);
  EXPECT_GE(area->rect.top, heading->rect.bottom);
  for (const std::string& p : problems) {
    // A row must have its node however far down the list it comes. Only its left and right sides
    // are compared with the area, since a scrolled row can lie above or below what is in view.
    const ui::AccessNode* line = h.ctx.find_node(ui::AccessRole::label, p);
    ASSERT_NE(line, nullptr) << p;
    EXPECT_GE(line->rect.left, area->rect.left) << p;
    EXPECT_LE(line->rect.right, area->rect.right) << p;
  }
}

}  // namespace
}  // namespace plyfold::app::canvas
