/*
 * Checks which holes a merged outline may have. The rooms' floors are united into one outline, and
 * each room hole must turn up in it whole; a hole that no room had is reported as new unless
 * filler shapes cover it. Holes are compared by the area they enclose, so the starting corner,
 * direction and extra straight corners do not matter. The helpers below that check, for straight
 * corners, floor areas and single outlines, are tested on their own at the end.
 */
#include "plan/rebuild/merged_holes.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "geom/boolean.hpp"
#include "geom/point.hpp"
#include "geom/shape.hpp"
#include "plan/model/room.hpp"
#include "plan/rebuild/room_floor.hpp"
#include "plan/rooms/overlap_cache.hpp"

namespace plyfold::plan {
namespace {

using geom::PlanPoint;

Ring box(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1) {
  return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

// The id is copied from the name before the name is moved away, so these two lines must keep their
// order.
PlanRoom room(std::string name, Ring outline, std::vector<Ring> holes = {}) {
  PlanRoom r;
  r.id = name;
  r.name = std::move(name);
  r.outline = std::move(outline);
  r.holes = std::move(holes);
  return r;
}

// The rooms' floors united into one outline, as the merge makes it.
geom::Shape united(const std::vector<PlanRoom>& rooms) {
  std::vector<geom::Shape> shapes;
  for (const PlanRoom& r : rooms) {
    for (geom::Shape& s : room_floor_shapes(r)) shapes.push_back(std::move(s));
  }
  // The function returns a value, so it cannot use the fatal assertions. A failed union is
  // recorded and an empty shape goes back to the caller.
  auto answer = geom::union_shapes(shapes);
  EXPECT_TRUE(answer);
  auto one = single_outline(answer ? std::move(*answer) : std::vector<geom::Shape>{});
  EXPECT_TRUE(one);
  return one.value_or(geom::Shape{});
}

const Ring hearth = box(40, 40, 60, 60);

TEST(CheckMergedHoles, HearthsKeptChangedAndRedrawn) {
  const PlanRoom living = room("Living", box(0, 0, 100, 100), {hearth});
  const PlanRoom den = room("Den", box(100, 0, 200, 100));
  EXPECT_EQ(check_merged_holes(united({living, den}), std::vector{living, den}, {}),
            MergedHoles{HolesKept{}});

  // The den reaches over a corner of the hearth.
  const PlanRoom over =
      room("Den",
           {{100, 0}, {200, 0}, {200, 100}, {100, 100}, {100, 55}, {55, 55}, {55, 45}, {100, 45}});
  EXPECT_EQ(check_merged_holes(united({living, over}), std::vector{living, over}, {}),
            MergedHoles{HoleNotWhole{"Living"}});

  // The outline's hole as the union gives it, against the room's hearth
  // drawn another way: the same hole.
  const geom::Shape outline =
      geom::shape_with_holes(box(0, 0, 200, 100), std::vector<Ring>{hearth});
  const std::vector<Ring> drawn_otherwise{
      {{40, 40}, {50, 40}, {60, 40}, {60, 60}, {40, 60}},  // a corner mid-side
      {{60, 60}, {40, 60}, {40, 40}, {60, 40}},            // from another corner
      {{40, 40}, {40, 60}, {60, 60}, {60, 40}},            // the other way round
  };
  for (const Ring& ring : drawn_otherwise) {
    const PlanRoom r = room("Living", box(0, 0, 100, 100), {ring});
    EXPECT_EQ(check_merged_holes(outline, std::vector{r, den}, {}), MergedHoles{HolesKept{}});
  }
  // Two identical room holes against one outline hole.
  const PlanRoom twice = room("Living", box(0, 0, 100, 100), {hearth, hearth});
  EXPECT_EQ(check_merged_holes(outline, std::vector{twice}, {}),
            MergedHoles{HoleNotWhole{"Living"}});
}

TEST(CheckMergedHoles, ANewHoleUnlessAFillerCoversIt) {
  const PlanRoom top = room("Top", box(0, 0, 300, 100));
  const PlanRoom left = room("Left", box(0, 100, 100, 300));
  const PlanRoom corner =
      room("Corner", {{200, 100}, {300, 100}, {300, 300}, {100, 300}, {100, 200}, {200, 200}});
  // The three rooms close round the square from (100, 100) to (200, 200). None of them has a hole,
  // so the one in the union is new.
  const std::vector rooms{top, left, corner};
  const geom::Shape outline = united(rooms);
  ASSERT_EQ(outline.holes.size(), 1u);
  const MergedHoles got = check_merged_holes(outline, rooms, {});
  ASSERT_TRUE(std::holds_alternative<NewHoles>(got));
  const std::vector<geom::Shape>& shapes = std::get<NewHoles>(got).shapes;
  ASSERT_EQ(shapes.size(), 1u);
  // Shape areas are twice the real area, which keeps them whole numbers for any integer corners.
  EXPECT_EQ(geom::shape_area(shapes[0]), 2 * 100 * 100);
  const std::vector filler{geom::shape_from_outline(box(100, 100, 200, 200))};
  EXPECT_EQ(check_merged_holes(outline, rooms, filler), MergedHoles{HolesKept{}});
}

TEST(CheckMergedHoles, AHoleCornerOnTheOuterRing) {
  // The notch touches the west wall at (0, 50). Although the outline has this very hole, contact
  // with the outer ring means it is not whole.
  const Ring notch{{0, 50}, {20, 40}, {40, 50}, {20, 60}};
  const PlanRoom r = room("Hall", box(0, 0, 100, 100), {notch});
  const geom::Shape outline{box(0, 0, 100, 100), {notch}};
  EXPECT_EQ(check_merged_holes(outline, std::vector{r}, {}), MergedHoles{HoleNotWhole{"Hall"}});
  // No holes and no rooms is a valid question with nothing to report.
  EXPECT_EQ(check_merged_holes(geom::Shape{box(0, 0, 100, 100), {}}, std::vector<PlanRoom>{}, {}),
            MergedHoles{HolesKept{}});
}

TEST(DropStraightCorners, StopsAtThreeCorners) {
  // Points in keep must survive even when they lie straight between their neighbours.
  struct Case {
    const char* name;
    Ring ring;
    Ring keep;
    Ring want;
  };
  const Case cases[] = {
      {"one straight-through corner of four",
       {{0, 0}, {5, 0}, {10, 0}, {10, 10}},
       {},
       {{0, 0}, {10, 0}, {10, 10}}},
      {"a three-corner ring is never changed",
       {{0, 0}, {5, 0}, {10, 0}},
       {},
       {{0, 0}, {5, 0}, {10, 0}}},
      {"a kept point stays",
       {{0, 0}, {5, 0}, {10, 0}, {10, 10}},
       {{5, 0}},
       {{0, 0}, {5, 0}, {10, 0}, {10, 10}}},
      {"two in a row, the first corner too",
       {{5, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 5}, {0, 0}},
       {},
       {{10, 0}, {10, 10}, {0, 10}, {0, 0}}},
      {"a fold back and a repeat are kept",
       {{0, 0}, {10, 0}, {5, 0}, {5, 5}, {5, 5}},
       {},
       {{0, 0}, {10, 0}, {5, 0}, {5, 5}, {5, 5}}},
  };
  // In the fourth case (5, 0) is straight between the last corner and the second, so the test for
  // the first corner has to wrap round the ring. Dropping (0, 5) as well leaves four corners.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(drop_straight_corners(c.ring, c.keep), c.want);
  }
}

TEST(RoomFloor, ShapesAreaAndOneOutline) {
  PlanRoom r = room("Den", box(0, 0, 100, 100), {box(40, 40, 60, 60)});
  r.closet_outlines = {box(100, 0, 120, 20)};
  // The closet is a shape of its own beside the room. Its 20 by 20 floor makes up for the hearth
  // of the same size, so the doubled area is 20000.
  EXPECT_EQ(room_floor_shapes(r).size(), 2u);
  EXPECT_EQ(room_floor_area(r), 2 * (100 * 100 - 20 * 20 + 20 * 20));
  EXPECT_EQ(room_floor_area(room("Den", box(0, 0, 100, 100), {box(40, 40, 60, 60)})),
            2 * (100 * 100 - 20 * 20));
  // One shape passes; none, two apart, or one whose ring returns to the same point do not, because
  // later steps need a single plain ring.
  EXPECT_TRUE(single_outline({geom::shape_from_outline(box(0, 0, 10, 10))}));
  EXPECT_FALSE(single_outline({}));
  EXPECT_FALSE(single_outline(
      {geom::shape_from_outline(box(0, 0, 10, 10)), geom::shape_from_outline(box(20, 0, 30, 10))}));
  // Two squares meeting at one corner: the outline visits that point twice.
  EXPECT_FALSE(single_outline({geom::Shape{
      {{0, 0}, {10, 0}, {10, 10}, {20, 10}, {20, 20}, {10, 20}, {10, 10}, {0, 10}}, {}}}));
}

TEST(CornerIsStraight, ExactAndFoldBacksCount) {
  const Ring ring{{0, 0}, {5, 0}, {10, 0}, {10, 10}};
  // The arguments are the ring, how many of its corners count and the corner asked about.
  EXPECT_TRUE(corner_is_straight(ring, 4, 1));
  EXPECT_FALSE(corner_is_straight(ring, 4, 3));
  // Going on to (10, 0) and back to (5, 0) counts as straight here, whereas drop_straight_corners
  // keeps such a corner.
  EXPECT_TRUE(corner_is_straight(Ring{{0, 0}, {10, 0}, {5, 0}, {5, 5}}, 4, 1));
  // Only the first three corners: corner 2's next is corner 0.
  EXPECT_TRUE(corner_is_straight(ring, 3, 2));
  // With no corners there are no neighbours to wrap to, so the answer is false.
  EXPECT_FALSE(corner_is_straight(ring, 0, 0));
  EXPECT_TRUE(room_corner_is_straight(room("Den", ring), 4, 1));
  const std::vector<std::pair<std::string, std::uint64_t>> list{{"D1", 2}, {"D2", 3}};
  EXPECT_TRUE(entry_listed({"D2", 3}, list));
  // Both halves must match within one entry: D2 and 2 are each in the list, but not together.
  EXPECT_FALSE(entry_listed({"D2", 2}, list));
}

}  // namespace
}  // namespace plyfold::plan
