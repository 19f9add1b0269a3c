#include "plan/merge/merge_checks.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "geom/boolean.hpp"
#include "geom/shape.hpp"
#include "plan/rebuild/merged_holes.hpp"
#include "plan/rebuild/room_floor.hpp"

namespace plyfold::plan::merge {
namespace {

using geom::PlanPoint;

Ring box_ring(units::Length x0, units::Length y0, units::Length x1, units::Length y1) {
  return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

PlanRoom room_of(Ring outline) {
  PlanRoom room;
  room.outline = std::move(outline);
  return room;
}

MergeOpening strip_of(Ring ring) {
  MergeOpening opening;
  opening.strip = geom::shape_from_outline(ring);
  return opening;
}

TEST(MergeChecks, TwoRoomsAWallApartMeetOnlyThroughTheDoorsStrip) {
  // Den and Hall 4 inches apart; a 3'0 door between them.
  const PlanRoom den = room_of(box_ring(0, 0, 1920, 1600));
  const PlanRoom hall = room_of(box_ring(1984, 0, 3000, 1600));
  const std::vector<const PlanRoom*> rooms{&den, &hall};
  const std::vector<MergeOpening> none;
  const std::vector<MergeOpening> door{strip_of(box_ring(1920, 400, 1984, 976))};
  EXPECT_FALSE(single_outline(*geom::union_shapes(floor_shapes_with_strips(rooms, none))));
  EXPECT_TRUE(single_outline(*geom::union_shapes(floor_shapes_with_strips(rooms, door))));
}

TEST(MergeChecks, TheUnionsStraightCornerGoesAPartsOwnStays) {
  // An L: a 10'0 square with a straight corner on its south wall at x 960,
  // and a narrower room below it sharing the west end of that wall.
  const PlanRoom top = room_of({{0, 0}, {1920, 0}, {1920, 1920}, {960, 1920}, {0, 1920}});
  const PlanRoom foot = room_of(box_ring(0, 1920, 480, 2880));
  const std::vector<const PlanRoom*> rooms{&top, &foot};
  const std::vector<PlanPoint> keep = straight_corners(rooms);
  EXPECT_EQ(keep, (std::vector<PlanPoint>{{960, 1920}}));
  // The union's corner (0, 1920) on the west wall lies straight and goes.
  const Ring merged{{0, 0},      {1920, 0},   {1920, 1920}, {960, 1920},
                    {480, 1920}, {480, 2880}, {0, 2880},    {0, 1920}};
  EXPECT_EQ(
      drop_straight_corners(merged, keep),
      (Ring{{0, 0}, {1920, 0}, {1920, 1920}, {960, 1920}, {480, 1920}, {480, 2880}, {0, 2880}}));
}

TEST(MergeChecks, NewHolePiecesThatAreAPieceOfWallAndTrueHoles) {
  const std::vector<geom::Shape> sliver{geom::shape_from_outline(box_ring(1920, 976, 1984, 1400))};
  const std::vector<geom::Shape> courtyard{geom::shape_from_outline(box_ring(0, 0, 1920, 1920))};
  EXPECT_TRUE(piece_of_wall_text(sliver, 64)
                  .value_or("")
                  .starts_with("Not merged: these rooms would close round a piece of wall"));
  EXPECT_EQ(piece_of_wall_text(courtyard, 64), std::nullopt);
  EXPECT_EQ(piece_of_wall_text(sliver, 0), std::nullopt);

  // Two doorways through one wall: the piece of wall between their strips
  // is a hole of the union, which the wall's gap rectangle fills.
  const std::vector<Ring> holes{box_ring(1920, 976, 1984, 1400)};
  const std::vector<geom::Shape> gap{geom::shape_from_outline(box_ring(1920, 0, 1984, 1600))};
  EXPECT_TRUE(pieces_of_new_holes(holes, gap).empty());
  EXPECT_EQ(pieces_of_new_holes(holes, {}).size(), 1u);
}

TEST(MergeChecks, WindowNotesOnePerRoomWithWindowsLeft) {
  const std::vector<std::pair<std::string, std::size_t>> counts{
      {"Kitchen", 1}, {"Hall", 0}, {"Den", 3}};
  EXPECT_EQ(
      walls::window_fit_notes(counts),
      (std::vector<std::string>{"A window on Kitchen no longer fits its wall after the merge.",
                                "3 windows on Den no longer fit their walls after the merge."}));
  EXPECT_EQ(windows_dropped_note(counts),
            "A window on Kitchen no longer fits its wall after the merge. 3 windows on Den no "
            "longer fit their walls after the merge.");
  const std::vector<std::pair<std::string, std::size_t>> none{{"Hall", 0}};
  EXPECT_EQ(windows_dropped_note(none), std::nullopt);
}

}  // namespace
}  // namespace plyfold::plan::merge
