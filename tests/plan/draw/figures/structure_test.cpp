/*
 * Checks how a plan's walls are drawn: how wide a wall's band is at a scale, how it is hatched,
 * and which lines and fills come from rooms that stand alone, share a wall, touch, or have doors,
 * cut-outs or closets. Small builders turn rings into rooms and one-room groups, and structure
 * draws such a plan into a fresh list. Small readers then pick out items by kind, class and exact
 * position, or ask whether a box stays empty. The last test compares whole lists with stored text.
 */
#include "plan/draw/figures/structure.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/int128.hpp"
#include "geom/fill.hpp"
#include "geom/shape.hpp"
#include "plan/draw/basics/box_meets.hpp"
#include "plan/draw/basics/draw_list_svg.hpp"
#include "plan/model/geometry.hpp"

namespace plyfold::plan::draw {
namespace {

using geom::PlanBox;
using geom::PlanPoint;

// Rooms 10'0 × 12'0 with 4-inch walls.
constexpr units::Length room_w = 1920;
constexpr units::Length room_h = 2304;
// Sixteen units make an inch, so a foot is 192. The tests' expected coordinates are worked out
// from these three sizes, so a change here means working out the literal ones again.
constexpr units::Length wall_width = 64;

// The corners run (x, y), then along x, then along y, and back. The side at x + w therefore runs
// with rising y and the side at x with falling y, which the wall ends given to door_on have to
// follow.
Ring rect(units::Length x, units::Length y, units::Length w = room_w, units::Length h = room_h) {
  return {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
}

PlanRoom bare_room(Ring outline) {
  PlanRoom room;
  room.outline = std::move(outline);
  return room;
}

// Each room gets a group of its own, so anything two rooms share in the drawing comes from where
// they lie and not from their grouping. The vector is taken by value because its rooms are moved
// out of it.
Plan plan_of_lone_rooms(std::vector<PlanRoom> rooms) {
  Plan plan;
  plan.wall_thickness = wall_width;
  for (PlanRoom& room : rooms) {
    PlanGroup group;
    group.rooms.push_back(std::move(room));
    plan.groups.push_back(std::move(group));
  }
  return plan;
}

// The scale is 1 / den, so den is how many model units make one drawing unit: at 16 a wall of 64
// is 4 units wide, at 32 it is 2 and at 64 it is 1. No hatch window is passed, so hatch lines are
// left whole.
DrawList structure(const Plan& plan, std::int64_t den, bool cap,
                   std::optional<std::int64_t> line_width = std::nullopt,
                   std::span<const PlanRoom> loose = {}) {
  DrawList list;
  add_plan_structure(plan, 1, den, cap, line_width, list, loose);
  return list;
}

// The span's ends are given in the same direction as the wall, from wall_start towards wall_end.
PlanDoor door_on(PlanPoint wall_start, PlanPoint wall_end, PlanPoint a, PlanPoint b) {
  PlanDoor door;
  door.wall_start = wall_start;
  door.wall_end = wall_end;
  door.span = PointPair{a, b};
  return door;
}

// Keeps the list's order and copies the items, so a result can be compared with a literal vector
// and outlives the list.
std::vector<LineItem> lines_of(const DrawList& list, std::uint8_t draw_class) {
  std::vector<LineItem> lines;
  for (const PlanDrawItem& item : list) {
    if (const auto* line = std::get_if<LineItem>(&item); line && line->draw_class == draw_class) {
      lines.push_back(*line);
    }
  }
  return lines;
}

std::vector<FillItem> fills_of(const DrawList& list) {
  std::vector<FillItem> fills;
  for (const PlanDrawItem& item : list) {
    if (const auto* fill = std::get_if<FillItem>(&item)) fills.push_back(*fill);
  }
  return fills;
}

// Lines with both ends at x (or, with `along_y` false, at y).
std::vector<LineItem> lines_at(const DrawList& list, std::uint8_t draw_class, units::Length v,
                               bool vertical) {
  std::vector<LineItem> found;
  for (const LineItem& line : lines_of(list, draw_class)) {
    // Both ends must match exactly. A slanted line, or one that merely ends at v, is not counted,
    // so the mitred end of a neighbouring wall does not disturb the counts.
    const bool at = vertical ? (line.a.x == v && line.b.x == v) : (line.a.y == v && line.b.y == v);
    if (at) found.push_back(line);
  }
  return found;
}

// Whether any item draws something inside or across the box.
bool any_item_meets(const DrawList& list, const PlanBox& box) {
  for (const PlanDrawItem& item : list) {
    if (const auto* line = std::get_if<LineItem>(&item)) {
      if (segment_meets_box(box, line->a, line->b)) return true;
    } else if (const auto* fill = std::get_if<FillItem>(&item)) {
      const RingChain chain{fill->points, {}, {}};
      // A box lying wholly inside a fill crosses none of its edges, so the edge test alone would
      // miss it. With no edge meeting the box, it is either entirely inside or entirely outside,
      // and its centre decides which.
      const PlanPoint centre{(box.min_x + box.max_x) / 2, (box.min_y + box.max_y) / 2};
      const PlanPoint points[] = {centre};
      if (rings_meet_box(chain, box) || any_point_in_rings(points, chain)) return true;
    }
  }
  return false;
}

bool is_face_line(const PlanDrawItem& item) {
  const auto* line = std::get_if<LineItem>(&item);
  return line != nullptr && line->draw_class == class_wall_face;
}

// Worked at 1/16 with a wall of 64: 3 drawing units are 48 and a line width of 200, in hundredths,
// is 2 units or 32. A width of 151 gives 24.16, rounded up to 25. At 1/32 the cap would be 96,
// wider than the wall, so 64 stays. The band is drawn from 1.5 units on: 64 * 3 / 128 is exactly
// that, and 64 * 3 / 129 is about 1.49.
TEST(WallBand, Table) {
  struct Case {
    std::string_view name;
    std::int64_t num, den;
    bool cap;
    std::optional<std::int64_t> line_width;
    WallBand want;
  };
  const Case cases[] = {
      {"true to scale", 1, 16, false, std::nullopt, {64, true}},
      {"capped at 3 units", 1, 16, true, std::nullopt, {48, true}},
      {"capped at a line width of 2 units", 1, 16, true, 200, {32, true}},
      {"a line width rounds up", 1, 16, true, 151, {25, true}},
      {"the cap only narrows", 1, 32, true, std::nullopt, {64, true}},
      {"exactly 1.5 units is drawn", 3, 128, false, std::nullopt, {64, true}},
      {"just under 1.5 units is not", 3, 129, false, std::nullopt, {64, false}},
      {"a negative line width counts as 0", 1, 16, true, -5, {0, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(wall_band(wall_width, c.num, c.den, c.cap, c.line_width), c.want);
  }
}

// Spacing is in model units, so it shrinks as the scale grows: 113 at 1/16 and 7 at 1/1 are both
// about 7 drawing units. At a huge scale it comes to 0, which add_band_hatch must take as no
// hatch, since steps of 0 would never get across the band.
TEST(BandHatch, SpacingAndCuts) {
  EXPECT_EQ(band_hatch_spacing(1, 16), 113);
  EXPECT_EQ(band_hatch_spacing(1, 1), 7);
  EXPECT_EQ(band_hatch_spacing(7241, 1), 0);

  const std::vector<PlanPoint> square{{0, 0}, {100, 0}, {100, 100}, {0, 100}};
  DrawList list;
  add_band_hatch(square, 50, list);
  // Hatch lines run along x + y = c with c in steps of the spacing. The square's sums go from 0 to
  // 200, giving 50, 100 and 150; at 0 and 200 a line would only touch a corner, and none is drawn.
  const DrawList want{LineItem{{0, 50}, {50, 0}, class_wall_hatch, 0},
                      LineItem{{0, 100}, {100, 0}, class_wall_hatch, 0},
                      LineItem{{50, 100}, {100, 50}, class_wall_hatch, 0}};
  EXPECT_EQ(list, want);
  DrawList none;
  add_band_hatch(square, 0, none);
  EXPECT_TRUE(none.empty());
}

// The hatch lines of a list whose box meets the box (touching counts).
DrawList hatch_meeting(const DrawList& list, const PlanBox& box) {
  // It is each line's bounding box that is compared, not the line itself, so a diagonal passing
  // just outside a corner of the window still counts. Every item must be a LineItem, as std::get
  // throws on another kind; mixed lists have to be split first.
  DrawList out;
  for (const PlanDrawItem& item : list) {
    const auto& line = std::get<LineItem>(item);
    const PlanBox b{std::min(line.a.x, line.b.x), std::min(line.a.y, line.b.y),
                    std::max(line.a.x, line.b.x), std::max(line.a.y, line.b.y)};
    if (b.max_x >= box.min_x && b.min_x <= box.max_x && b.max_y >= box.min_y &&
        b.min_y <= box.max_y) {
      out.push_back(item);
    }
  }
  return out;
}

TEST(BandHatch, AWindowKeepsExactlyTheLinesThatMeetIt) {
  // A slanted band, so cuts are truncated and lines differ in length.
  const std::vector<PlanPoint> band{{3, 7}, {1203, 411}, {1187, 459}, {-13, 55}};
  DrawList all;
  add_band_hatch(band, 37, all);
  // Guards against comparing nearly empty lists. The band's sums run from 10 to 1646, room for
  // about 44 lines at a spacing of 37.
  ASSERT_GT(all.size(), 20u);
  const PlanBox windows[] = {
      {-100, -100, 2000, 2000},  // holds the band: every line
      {400, 0, 600, 600},        // a slice across it
      {1187, 459, 1300, 500},    // touching one corner
      {0, 0, 10, 10},            // the first few lines' ends
      {5000, 5000, 6000, 6000},  // far away: none
      {-50, 300, 200, 400},      // beside the band, under its sums' range: none
  };
  for (const PlanBox& window : windows) {
    DrawList got;
    // The windowed call must give the same lines, uncut and in the same order, as filtering the
    // full hatch. A window may save work but may not shift where the lines fall or trim their
    // ends.
    add_band_hatch(band, 37, got, window);
    EXPECT_EQ(got, hatch_meeting(all, window))
        << window.min_x << "," << window.min_y << " " << window.max_x << "," << window.max_y;
  }
}

TEST(BandHatch, EdgesPast32BitsCutExactly) {
  // The small square's hatch at 2^32 times the size: each cut's product
  // no longer fits 64 bits in two factors below 2^31.
  constexpr units::Length s = units::Length{1} << 32;
  const std::vector<PlanPoint> square{{0, 0}, {s, 0}, {s, s}, {0, s}};
  DrawList list;
  add_band_hatch(square, s / 2, list);
  const DrawList want{LineItem{{0, s / 2}, {s / 2, 0}, class_wall_hatch, 0},
                      LineItem{{0, s}, {s, 0}, class_wall_hatch, 0},
                      LineItem{{s / 2, s}, {s, s / 2}, class_wall_hatch, 0}};
  EXPECT_EQ(list, want);
  // A long slanted band: every hatch piece still runs along x + y = c.
  const std::vector<PlanPoint> slant{{0, 0}, {3 * s + 5, 7}, {3 * s + 5, 1000}, {0, 993}};
  DrawList a;
  add_band_hatch(slant, s / 3, a);
  ASSERT_FALSE(a.empty());
  for (const PlanDrawItem& item : a) {
    const auto& line = std::get<LineItem>(item);
    // The sums are taken in 128 bits so that the check itself cannot overflow. Equal sums at both
    // ends mean the rounding of a cut has not tilted the line off its diagonal.
    EXPECT_EQ(static_cast<base::i128>(line.a.x) + line.a.y,
              static_cast<base::i128>(line.b.x) + line.b.y);
  }
}

TEST(PlanStructure, AHatchWindowLeavesOnlyHatchLinesOut) {
  // The rooms stand two wall widths apart, 128, so each has a wall of its own. At 1/1 the hatch
  // spacing is only 7, which gives plenty of lines for the small window to leave out.
  const Plan plan =
      plan_of_lone_rooms({bare_room(rect(0, 0)), bare_room(rect(room_w + 2 * wall_width, 0))});
  DrawList all;
  add_plan_structure(plan, 1, 1, false, std::nullopt, all);
  const PlanBox window{0, 0, 400, 400};
  DrawList windowed;
  add_plan_structure(plan, 1, 1, false, std::nullopt, windowed, {}, window);
  DrawList others, hatch;
  for (const PlanDrawItem& item : all) {
    const auto* line = std::get_if<LineItem>(&item);
    (line && line->draw_class == class_wall_hatch ? hatch : others).push_back(item);
  }
  DrawList windowed_others, windowed_hatch;
  for (const PlanDrawItem& item : windowed) {
    const auto* line = std::get_if<LineItem>(&item);
    (line && line->draw_class == class_wall_hatch ? windowed_hatch : windowed_others)
        .push_back(item);
  }
  EXPECT_EQ(windowed_others, others);
  EXPECT_EQ(windowed_hatch, hatch_meeting(hatch, window));
  // Shows that the window really drops lines; without this, a window that was ignored could go
  // unnoticed if the hatch happened to lie near it.
  EXPECT_LT(windowed_hatch.size(), hatch.size() / 4);
}

TEST(PlanStructure, RepeatedCornersDrawTheSame) {
  const Ring plain = rect(0, 0);
  Ring twice_in_a_row = plain;
  twice_in_a_row.insert(twice_in_a_row.begin() + 2, plain[2]);
  Ring closed = plain;
  closed.push_back(plain[0]);
  Ring both = twice_in_a_row;
  both.push_back(plain[0]);
  // This ring now starts with its first corner twice and ends with it too, so the repeats also run
  // across the point where the ring closes. Dropping only neighbours within the vector would leave
  // one behind.
  both.insert(both.begin(), plain[0]);
  for (const bool cap : {false, true}) {
    const DrawList want = structure(plan_of_lone_rooms({bare_room(plain)}), 16, cap);
    for (const Ring& outline : {twice_in_a_row, closed, both}) {
      EXPECT_EQ(structure(plan_of_lone_rooms({bare_room(outline)}), 16, cap), want);
    }
  }
}

TEST(PlanStructure, SharedWallDrawnOnceWithCap) {
  const Plan plan =
      plan_of_lone_rooms({bare_room(rect(0, 0)), bare_room(rect(room_w + wall_width, 0))});
  // At 1/32 the cap of 3 units is 96, more than the 64 between the rooms, so the band fills the
  // gap from face to face. Both of its sides are then drawn as band lines, which is why no face
  // line is left at either x.
  const DrawList capped = structure(plan, 32, true);
  std::vector<FillItem> over_the_wall;
  for (const FillItem& fill : fills_of(capped)) {
    if (std::all_of(fill.points.begin(), fill.points.end(),
                    [](PlanPoint p) { return p.x >= room_w && p.x <= room_w + wall_width; })) {
      over_the_wall.push_back(fill);
    }
  }
  ASSERT_EQ(over_the_wall.size(), 1U) << "one band";
  const std::vector<PlanPoint> band{
      {room_w, 0}, {room_w, room_h}, {room_w + wall_width, room_h}, {room_w + wall_width, 0}};
  EXPECT_EQ(over_the_wall[0].points, band) << "drawn by the first room, from its face";
  EXPECT_TRUE(lines_at(capped, class_wall_face, room_w, true).empty());
  EXPECT_TRUE(lines_at(capped, class_wall_face, room_w + wall_width, true).empty());

  // Without the cap each room draws its own wall, and the two lie over one another. Each x then
  // has one room's face line and the far line of the other's band.
  const DrawList uncapped = structure(plan, 32, false);
  EXPECT_EQ(lines_at(uncapped, class_wall_face, room_w, true).size(), 1U);
  EXPECT_EQ(lines_at(uncapped, class_wall_face, room_w + wall_width, true).size(), 1U);
  // Each room's own band reaches the other's face.
  EXPECT_EQ(lines_at(uncapped, class_wall_band, room_w + wall_width, true).size(), 1U);
  EXPECT_EQ(lines_at(uncapped, class_wall_band, room_w, true).size(), 1U);
}

TEST(PlanStructure, RoomsThatTouchGetNoWallBetweenThem) {
  const Plan plan =
      plan_of_lone_rooms({bare_room(rect(0, 0)), bare_room(rect(room_w, 0, room_w, room_h / 2))});
  for (const bool cap : {false, true}) {
    SCOPED_TRACE(cap ? "capped" : "true to scale");
    const DrawList list = structure(plan, 16, cap);
    // The second room is half as high, so the first keeps a wall only beyond it, from 1152 to
    // 2304.
    const std::vector<LineItem> want{{{room_w, room_h / 2}, {room_w, room_h}, class_wall_face, 0}};
    EXPECT_EQ(lines_at(list, class_wall_face, room_w, true), want);
    // Either room's wall would lie over the other's floor, so both sides of the common line are
    // checked. The boxes are drawn in by 1 because lines on their edges, such as the end of the
    // remaining wall, would count as meeting them.
    EXPECT_FALSE(any_item_meets(list, {room_w + 1, 1, room_w + wall_width - 1, room_h / 2 - 1}));
    EXPECT_FALSE(any_item_meets(list, {room_w - wall_width + 1, 1, room_w - 1, room_h / 2 - 1}));
  }
}

TEST(PlanStructure, DoorLeavesTheWallOpen) {
  PlanRoom room = bare_room(rect(0, 0));
  room.doors.push_back(door_on({0, 0}, {room_w, 0}, {672, 0}, {1248, 0}));
  const Plan plan = plan_of_lone_rooms({room});
  // The box starts 1 inside each end of the door, so lines closing the wall at 672 and 1248 do not
  // count. It reaches y = 0, so a face line running on across the doorway would.
  const PlanBox gap{673, -wall_width, 1247, 0};
  for (const bool cap : {false, true}) {
    SCOPED_TRACE(cap ? "capped" : "hatched");
    const DrawList list = structure(plan, 16, cap);
    const std::vector<LineItem> want{{{0, 0}, {672, 0}, class_wall_face, 0},
                                     {{1248, 0}, {room_w, 0}, class_wall_face, 0}};
    EXPECT_EQ(lines_at(list, class_wall_face, 0, false), want);
    EXPECT_FALSE(any_item_meets(list, gap));
    // An empty gap proves little if no wall was drawn, so the band or hatch beside the door must
    // be there.
    EXPECT_FALSE(lines_of(list, cap ? class_wall_band : class_wall_hatch).empty());
  }
}

TEST(PlanStructure, OpeningBetweenTwoRoomsIsOpenOnBothSides) {
  const units::Length x = room_w + wall_width;
  PlanRoom a = bare_room(rect(0, 0));
  a.doors.push_back(door_on({room_w, 0}, {room_w, room_h}, {room_w, 864}, {room_w, 1440}));
  PlanRoom b = bare_room(rect(x, 0));
  // This room's side at x runs from room_h down to 0, so its door is given from 1440 to 864, the
  // reverse of the first room's.
  b.doors.push_back(door_on({x, room_h}, {x, 0}, {x, 1440}, {x, 864}));
  const PlanBox gap{room_w, 865, x, 1439};
  EXPECT_FALSE(any_item_meets(structure(plan_of_lone_rooms({a, b}), 16, false), gap))
      << "each room's own door";
  // True to scale, both rooms draw a band over the gap and each needs its own door. Capped, the
  // shared wall is drawn once, so the one door left in the first room has to open it.
  b.doors.clear();
  EXPECT_FALSE(any_item_meets(structure(plan_of_lone_rooms({a, b}), 32, true), gap))
      << "the shared wall_width, drawn by the room with the door";
}

// At 1/64 the wall is 1 drawing unit, under the 1.5 needed for a band. What remains is one face
// line for each of the four sides, capped or not.
TEST(PlanStructure, ThinWallsGetFaceLinesOnly) {
  for (const bool cap : {false, true}) {
    const DrawList list = structure(plan_of_lone_rooms({bare_room(rect(0, 0))}), 64, cap);
    EXPECT_EQ(list.size(), 4U);
    EXPECT_TRUE(std::all_of(list.begin(), list.end(), is_face_line));
  }
}

TEST(PlanStructure, CappedBandThickness) {
  const Plan plan = plan_of_lone_rooms({bare_room(rect(0, 0))});
  struct Case {
    std::string_view name;
    std::optional<std::int64_t> line_width;
    units::Length far_y;
  };
  const Case cases[] = {
      {"3 drawing units", std::nullopt, -48},
      {"a line width of 200 is 2 units", 200, -32},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const DrawList list = structure(plan, 16, true, c.line_width);
    const std::vector<LineItem> want{
        {{c.far_y, c.far_y}, {room_w - c.far_y, c.far_y}, class_wall_band, 0}};
    EXPECT_EQ(lines_at(list, class_wall_band, c.far_y, false), want);
  }
}

TEST(PlanStructure, LooseRoomsHaveNoWallsButCountAsNeighbours) {
  const PlanRoom loose[] = {bare_room(rect(room_w + wall_width, 0))};
  EXPECT_TRUE(structure(Plan{}, 32, true, std::nullopt, loose).empty());

  const Plan plan = plan_of_lone_rooms({bare_room(rect(0, 0))});
  const DrawList alone = structure(plan, 32, true);
  const DrawList beside = structure(plan, 32, true, std::nullopt, loose);
  EXPECT_EQ(lines_at(alone, class_wall_face, room_w, true).size(), 1U);
  EXPECT_TRUE(lines_at(beside, class_wall_face, room_w, true).empty()) << "drawn as shared";
  EXPECT_EQ(lines_at(beside, class_wall_band, room_w, true).size(), 1U);
  const std::optional<PlanBox> bounds = drawing_bounds(beside);
  ASSERT_TRUE(bounds.has_value());
  EXPECT_LE(bounds->max_x, room_w + wall_width) << "nothing of the loose room's own";
}

TEST(PlanStructure, SharedWallWithAnEarlierRingWithoutWallsIsDrawnHere) {
  // The first room's closet doorway ring draws no walls; the wall_width it would
  // share with the second room must not be lost.
  PlanRoom a = bare_room(rect(-5000, 0, 100, 100));
  a.closet_openings = {rect(0, 0)};
  const Plan plan = plan_of_lone_rooms({a, bare_room(rect(room_w + wall_width, 0))});
  const DrawList list = structure(plan, 32, true);
  EXPECT_EQ(lines_at(list, class_wall_band, room_w + wall_width, true).size(), 1U)
      << "its face side";
  EXPECT_EQ(lines_at(list, class_wall_band, room_w, true).size(), 1U) << "its far side";
}

TEST(PlanStructure, CutOutWallsLieInsideTheCutOut) {
  const Ring hole = rect(800, 800, 320, 320);
  Ring clockwise(hole.rbegin(), hole.rend());
  // Both directions of the ring are tried, because the side the wall falls on must not depend on
  // how the cut-out was traced.
  for (const Ring& ring : {hole, clockwise}) {
    PlanRoom room = bare_room(rect(0, 0));
    room.holes.push_back(ring);
    const DrawList list = structure(plan_of_lone_rooms({room}), 16, true);
    // The far line of the cut-out's bottom wall_width, 48 inside it, mitred.
    const std::vector<LineItem> far = lines_at(list, class_wall_band, 848, false);
    ASSERT_EQ(far.size(), 1U);
    // The cut-out spans 800 to 1120 and the mitre takes 48 off each end, giving 848 to 1072. Which
    // end comes first changes with the ring's direction, hence min and max.
    EXPECT_EQ(std::min(far[0].a.x, far[0].b.x), 848);
    EXPECT_EQ(std::max(far[0].a.x, far[0].b.x), 1072);
    EXPECT_FALSE(any_item_meets(list, {700, 810, 799, 1110})) << "nothing on the floor beside it";
  }
}

TEST(RoomFloorPolygons, Order) {
  PlanRoom room = bare_room(rect(0, 0));
  room.closet_outlines = {rect(room_w, 0, 400, 400)};
  room.closet_openings = {rect(room_w - 10, 100, 10, 200)};
  const std::vector<Ring> plain = room_floor_polygons(room);
  const std::vector<Ring> want_plain{room.outline, room.closet_outlines[0],
                                     room.closet_openings[0]};
  EXPECT_EQ(plain, want_plain);

  room.holes = {rect(800, 800, 320, 320)};
  // With a cut-out, the outline's place at the front is taken by the pieces that fill the floor
  // around it; the closet rings still follow in the same order.
  std::vector<Ring> want =
      geom::shape_fill_pieces(geom::shape_with_holes(room.outline, room.holes));
  ASSERT_GT(want.size(), 1U);
  want.push_back(room.closet_outlines[0]);
  want.push_back(room.closet_openings[0]);
  EXPECT_EQ(room_floor_polygons(room), want);
  EXPECT_EQ(cut_out_rings(room.holes), room.holes);
}

// Golden draw lists, each looked at through the SVG writer: set
// PLYFOLD_DRAW_SVG_DIR to a folder to get <name>.svg and <name>.txt.
TEST(PlanStructure, GoldenDrawLists) {
  PlanRoom with_door = bare_room(rect(0, 0));
  with_door.doors.push_back(door_on({0, 0}, {room_w, 0}, {672, 0}, {1248, 0}));
  PlanRoom with_cut_out = bare_room(rect(0, 0));
  with_cut_out.holes.push_back(rect(800, 800, 320, 320));
  struct Fixture {
    std::string_view name;
    Plan plan;
    std::int64_t den;
    bool cap;
  };
  const Fixture fixtures[] = {
      {"room_hatched", plan_of_lone_rooms({bare_room(rect(0, 0))}), 16, false},
      {"room_capped", plan_of_lone_rooms({bare_room(rect(0, 0))}), 16, true},
      {"shared_wall_capped",
       plan_of_lone_rooms({bare_room(rect(0, 0)), bare_room(rect(room_w + wall_width, 0))}), 32,
       true},
      {"door_hatched", plan_of_lone_rooms({with_door}), 16, false},
      {"cut_out_capped", plan_of_lone_rooms({with_cut_out}), 16, true},
  };
  for (const Fixture& f : fixtures) {
    SCOPED_TRACE(f.name);
    const DrawList list = structure(f.plan, f.den, f.cap);
    // The views are written before the comparison, so the drawing behind a mismatch can be looked
    // at.
    test::write_draw_list_views(f.name, list);
    EXPECT_EQ(test::draw_list_text(list), test::golden_text(f.name));
  }
}

}  // namespace
}  // namespace plyfold::plan::draw
