/*
 * Checks that shapes_bounds spans the points of outlines and holes alike, and gives no box when
 * there are no points.
 */
#include "geom/box.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace plyfold::geom {
namespace {

TEST(ShapesBounds, NothingGivesNoBox) {
  EXPECT_FALSE(shapes_bounds(std::vector<Shape>{}));
  // Shapes that are there but hold only empty rings count as nothing too.
  EXPECT_FALSE(shapes_bounds(std::vector<Shape>{Shape{}, Shape{{}, {{}, {}}}}));
}

TEST(ShapesBounds, SinglePoint) {
  EXPECT_EQ(shapes_bounds(std::vector<Shape>{Shape{{{-7, 12}}, {}}}), (PlanBox{-7, 12, -7, 12}));
}

TEST(ShapesBounds, OverEveryShapeAndHole) {
  const std::vector<Shape> shapes{
      Shape{{{0, 0}, {10, 0}, {10, 10}}, {{{-5, 3}, {2, 40}, {3, 3}}}},  // hole reaches out
      Shape{{}, {}},
      Shape{{{20, -2}, {21, 5}, {22, 1}}, {}},
  };
  // The hole gives -5 and 40, the last shape -2 and 22.
  EXPECT_EQ(shapes_bounds(shapes), (PlanBox{-5, -2, 22, 40}));
}

}  // namespace
}  // namespace plyfold::geom
