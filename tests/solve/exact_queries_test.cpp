/*
 * Checks four small queries on their own: the rounded distance between two points, the recognition
 * of a hard floor code, the default carpet run into a doorway, and the mark that gives an
 * opening's carpet edge. The first two run through tables of inputs and results; the others build
 * openings by hand. An empty optional is the answer both for a distance that does not fit and for
 * a code or mark that is not there.
 */
#include "solve/exact_queries.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "job/ref.hpp"
#include "job/sheet.hpp"
#include "solve_test_util.hpp"

namespace plyfold::solve {
namespace {

using test_util::kMax;
constexpr units::Length kMin = std::numeric_limits<units::Length>::min();
// Two points at plus and minus this value are 2^63 apart, one more than the largest signed 64-bit
// number.
constexpr units::Length kTwo62 = units::Length{1} << 62;

struct DistanceCase {
  units::Length x1, y1, x2, y2;
  std::optional<units::Length> distance;
};

TEST(PointDistance, RoundsToTheNearestSixteenth) {
  // No tie can arise in the rounding: the square of a whole number and a half ends in .25, while
  // the sum under the root is whole. In the last row, 3037000500 squared is just over 2^63, which
  // adds slightly more than a half to kMax.
  const std::vector<DistanceCase> cases = {
      {0, 0, 3, 4, 5},
      {0, 0, 1, 1, 1},  // 1.414
      {0, 0, 1, 2, 2},  // 2.236
      {0, 0, 3, 3, 4},  // 4.243
      {0, 0, 2, 2, 3},  // 2.828
      {0, 0, 48, 64, 80},
      {-7, 9, -7, 9, 0},
      {5, 5, 2, 1, 5},
      {0, 0, kTwo62, 0, kTwo62},
      {0, 0, -kTwo62, 0, kTwo62},
      {-kTwo62, 0, kTwo62, 0, std::nullopt},  // |dx| = 2^63
      {0, 0, kMin, 0, std::nullopt},
      {kMin, kMin, kMax, kMax, std::nullopt},
      {0, 0, kTwo62, kTwo62, 6521908912666391106},  // 2^62 times the root of 2
      {0, 0, kMax, 0, kMax},
      {0, 0, kMax, 3037000500, std::nullopt},  // rounds up to 2^63
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x1 << "," << c.y1 << " - " << c.x2 << "," << c.y2);
    EXPECT_EQ(point_distance(c.x1, c.y1, c.x2, c.y2), c.distance);
  }
}

struct CodeCase {
  std::optional<std::string> text;
  std::optional<std::string> code;
};

TEST(HardFloorCode, TrimmedCodesInAnyCase) {
  // The whole trimmed text must be a code, so "vp tile" and "v p" fail. Trimming covers tabs and
  // the no-break space, and the letters come back in the case they were written in.
  const std::vector<CodeCase> cases = {
      {" Cer ", "Cer"},          {"H/W", "H/W"},
      {"LINO", "LINO"},          {"vp", "vp"},
      {"\u00a0clr\t", "clr"},    {"cLr", "cLr"},
      {"vp tile", std::nullopt}, {"ceramic", std::nullopt},
      {"CDN", std::nullopt},     {"Carpet", std::nullopt},
      {"", std::nullopt},        {"   ", std::nullopt},
      {"v p", std::nullopt},     {std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text.value_or("<none>"));
    // The view points into the row's own string, which outlives the call.
    const std::optional<std::string_view> text =
        c.text ? std::optional<std::string_view>(*c.text) : std::nullopt;
    EXPECT_EQ(hard_floor_code(text), c.code);
  }
}

TEST(DefaultDoorwayRun, StopsAtAHardFloorElseFourInches) {
  // The run is in sixteenths, so 64 is 4". A missing text and a text that is no hard floor code
  // both give it.
  EXPECT_EQ(default_doorway_run(std::nullopt), 64);
  EXPECT_EQ(default_doorway_run("vp"), 0);
  EXPECT_EQ(default_doorway_run(" H/W "), 0);
  EXPECT_EQ(default_doorway_run("Carpet"), 64);
  // An opening's own optional text goes straight in.
  job::Opening door;
  door.to = " Lino";
  EXPECT_EQ(default_doorway_run(door.to), 0);
  EXPECT_EQ(hard_floor_code(door.to), "Lino");
}

job::Opening opening(std::uint64_t from, std::uint64_t to, std::optional<job::Ref> edge) {
  job::Opening o;
  o.wall = {from, to};
  o.edge = std::move(edge);
  return o;
}

TEST(OpeningCarpetEdge, TakesTheFirstSingleMarkOnTheSameWall) {
  job::Room room;
  room.openings = std::vector<job::Opening>{
      opening(0, 1, job::ref_list({job::ref_name("T1"), job::ref_name("T2")})),
      opening(1, 2, job::ref_name("T9")),
      opening(0, 1, std::nullopt),
      opening(0, 1, job::ref_name("T3")),
      opening(0, 1, job::ref_name("T4")),
      opening(2, 3, std::nullopt),
      opening(3, 0, job::ref_through(job::ref_name("T5"), job::Toward::up)),
  };
  // Opening 0 has an edge of its own, but it is a list of two marks, so the search moves on to
  // wall 0-1 and finds T3 at index 3 before T4.
  EXPECT_EQ(opening_carpet_edge(room, 0), "T3");  // a later opening's edge
  EXPECT_EQ(opening_carpet_edge(room, 1), "T9");
  EXPECT_EQ(opening_carpet_edge(room, 2), "T3");
  EXPECT_EQ(opening_carpet_edge(room, 4), "T4");          // its own edge first
  EXPECT_EQ(opening_carpet_edge(room, 5), std::nullopt);  // T9 is on another wall
  EXPECT_EQ(opening_carpet_edge(room, 6), std::nullopt);  // a through is not a mark
  // Index 7 is one past the last opening, and gives no mark.
  EXPECT_EQ(opening_carpet_edge(room, 7), std::nullopt);
}

TEST(OpeningCarpetEdge, NothingWithoutOpenings) {
  job::Room room;
  EXPECT_EQ(opening_carpet_edge(room, 0), std::nullopt);
  // A list that is present but empty must answer the same as no list at all.
  room.openings = std::vector<job::Opening>{};
  EXPECT_EQ(opening_carpet_edge(room, 0), std::nullopt);
}

}  // namespace
}  // namespace plyfold::solve
