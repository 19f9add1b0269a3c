#include "plan/walls/trace.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace plyfold::plan::walls {
namespace {

using geom::PlanPoint;

TEST(Trace, PathChecks) {
  const std::int64_t top = std::numeric_limits<std::int64_t>::max();
  const std::int64_t bottom = std::numeric_limits<std::int64_t>::min();
  struct Case {
    const char* what;
    std::vector<PlanPoint> corners;
    bool closed;
    PathCheck answer;
  };
  const Case cases[] = {
      {"closed triangle", {{0, 0}, {10, 0}, {0, 10}}, true, PathCheck::yes},
      {"closed of two", {{0, 0}, {10, 0}}, true, PathCheck::no},
      {"open of one", {{0, 0}}, false, PathCheck::yes},
      {"open of none", {}, false, PathCheck::yes},
      {"open of two", {{0, 0}, {10, 0}}, false, PathCheck::yes},
      {"repeated corner", {{0, 0}, {10, 0}, {10, 0}, {0, 10}}, false, PathCheck::no},
      {"straight on", {{0, 0}, {10, 0}, {20, 0}}, false, PathCheck::yes},
      {"straight back", {{0, 0}, {10, 0}, {5, 0}}, false, PathCheck::no},
      {"closing back along the first wall",
       {{0, 0}, {10, 0}, {10, 10}, {5, 0}},
       true,
       PathCheck::no},
      {"open ending on its first wall", {{0, 0}, {10, 0}, {10, 10}, {5, 0}}, false, PathCheck::no},
      {"open ending on its first corner",
       {{0, 0}, {10, 0}, {10, 10}, {0, 0}},
       false,
       PathCheck::no},
      {"bow tie", {{0, 0}, {10, 10}, {10, 0}, {0, 10}}, true, PathCheck::no},
      {"square", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true, PathCheck::yes},
      {"at the ends of the range",
       {{bottom, bottom}, {top, bottom}, {top, top}, {bottom, top}},
       true,
       PathCheck::cannot_tell},
  };
  for (const Case& c : cases) EXPECT_EQ(path_is_simple(c.corners, c.closed), c.answer) << c.what;
}

}  // namespace
}  // namespace plyfold::plan::walls
