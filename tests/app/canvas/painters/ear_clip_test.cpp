#include "app/canvas/painters/ear_clip.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace plyfold::app::canvas {
namespace {

using Points = std::vector<FloatPoint>;
using Triangles = std::vector<Triangle>;

float triangle_area(const Points& p, const Triangle& t) {
  const FloatPoint a = p[t[0]], b = p[t[1]], c = p[t[2]];
  return std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2;
}

float covered_area(const Points& p, const Triangles& ts) {
  float sum = 0;
  for (const Triangle& t : ts) sum += triangle_area(p, t);
  return sum;
}

struct Case {
  const char* name;
  Points points;
  Triangles want;
};

TEST(EarClip, CutsFromTheFrontOfTheList) {
  const Case cases[] = {
      {"nothing", {}, {}},
      {"one point", {{0, 0}}, {}},
      {"two points", {{0, 0}, {5, 0}}, {}},
      {"a triangle", {{0, 0}, {4, 0}, {0, 3}}, {{0, 1, 2}}},
      {"a triangle the other way", {{0, 0}, {0, 3}, {4, 0}}, {{0, 1, 2}}},
      {"three in a row", {{0, 0}, {1, 0}, {2, 0}}, {{0, 1, 2}}},
      {"a square", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {{3, 0, 1}, {1, 2, 3}}},
      // The middle of the bottom side is straight: it is no ear until the
      // corner before it is cut.
      {"a corner on a side",
       {{0, 0}, {5, 0}, {10, 0}, {10, 10}, {0, 10}},
       {{4, 0, 1}, {4, 1, 2}, {2, 3, 4}}},
      // Nothing turns: the first straight corner is dropped, the rest is
      // the last triangle.
      {"four in a row", {{0, 0}, {1, 0}, {2, 0}, {3, 0}}, {{1, 2, 3}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ear_clip_triangles(c.points), c.want);
  }
}

TEST(EarClip, AnLShapeLeavesItsNotchUncovered) {
  const Points l{{0, 0}, {20, 0}, {20, 10}, {10, 10}, {10, 20}, {0, 20}};
  const Triangles ts = ear_clip_triangles(l);
  ASSERT_EQ(ts.size(), 4u);
  EXPECT_FLOAT_EQ(covered_area(l, ts), 300);
  // No triangle holds a point of the notch.
  const FloatPoint notch{15, 15};
  for (const Triangle& t : ts) {
    const Points tri{l[t[0]], l[t[1]], l[t[2]]};
    const Points with{tri[0], tri[1], notch};
    const float parts = triangle_area(with, {0, 1, 2}) +
                        triangle_area(Points{tri[1], tri[2], notch}, {0, 1, 2}) +
                        triangle_area(Points{tri[2], tri[0], notch}, {0, 1, 2});
    EXPECT_GT(parts, triangle_area(tri, {0, 1, 2}) + 0.01f);
  }
}

TEST(EarClip, TwoCornersAtOneSpotDoNotBlockEachOther) {
  // A square whose first corner is listed twice.
  const Points p{{0, 0}, {0, 0}, {10, 0}, {10, 10}, {0, 10}};
  const Triangles ts = ear_clip_triangles(p);
  EXPECT_FLOAT_EQ(covered_area(p, ts), 100);
}

TEST(EarClip, AFigureEightKeepsWhatItFoundBeforeItStuck) {
  // Its two lobes cross between corners 2 and 3 and 6 and 7.
  const Points eight{{0, 0}, {30, 0}, {30, 10}, {0, 20}, {0, 30}, {30, 30}, {30, 20}, {0, 10}};
  EXPECT_EQ(ear_clip_triangles(eight), (Triangles{{7, 0, 1}, {7, 1, 2}, {7, 2, 3}}));
}

// The same outline listed backwards is a different index list, so the
// triangles differ (the cut starts at another corner): what stays is the
// area covered. The mirror image, every y negated, turns the winding
// round with the same list and gives the very same triangles.
TEST(EarClip, AMirrorCutsTheSameAndAReversedListCoversTheSame) {
  const Points outline{{0, 0}, {30, 0}, {30, 10}, {20, 10}, {20, 25}, {5, 25}, {5, 10}, {0, 10}};
  Points mirror = outline;
  for (FloatPoint& p : mirror) p.y = -p.y;
  EXPECT_EQ(ear_clip_triangles(mirror), ear_clip_triangles(outline));

  const Points reversed(outline.rbegin(), outline.rend());
  EXPECT_FLOAT_EQ(covered_area(reversed, ear_clip_triangles(reversed)),
                  covered_area(outline, ear_clip_triangles(outline)));
  EXPECT_FLOAT_EQ(covered_area(outline, ear_clip_triangles(outline)), 525);
}

}  // namespace
}  // namespace plyfold::app::canvas
