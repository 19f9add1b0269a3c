/*
 * Checks the integer arithmetic that relates plan lengths to drawing units, with tables of
 * hand-worked cases. The scale comes as num and den, and either one counts as 1 when it is zero or
 * negative. The direction differs: grid_step and the two size functions multiply by num and divide
 * by den, while scale_round_up, scale_plan_point and cap_at_three_scaled do the reverse. Results
 * too large for 64 bits are held at a limit instead of wrapping, which is what the kMax and kMin
 * cases are for.
 */
#include "plan/draw/basics/scale.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string_view>

#include "plan/model/coordinate_limits.hpp"

namespace plyfold::plan::draw {
namespace {

using ::plyfold::plan::test::kMax;
using ::plyfold::plan::test::kMin;

// The step is the first whose drawn length, step × num / den, reaches 8: 192 / 24 is exactly 8,
// but 192 / 25 is 7.68, so 384 is taken. 19,200 ends the list and is returned even when it draws
// far shorter than 8, as with a den of kMax.
TEST(GridStep, Table) {
  struct Case {
    std::string_view name;
    std::int64_t num, den;
    units::Length want;
  };
  const Case cases[] = {
      {"192 drawn at exactly 8 units", 1, 24, 192},
      {"one sixteenth short of 8 units", 1, 25, 384},
      {"both below 2 count as 1", 0, 0, 192},
      {"negative values count as 1", -5, -7, 192},
      {"5 feet is the first to reach 8 units", 1, 120, 960},
      {"50 feet reaches 8 units exactly", 1, 1200, 9'600},
      {"nothing reaches: 100 feet", 1, 1201, 19'200},
      {"a huge den", 1, kMax, 19'200},
      {"a huge num", kMax, 1, 192},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(grid_step(c.num, c.den), c.want);
  }
}

// The result is v × den / num, rounded away from zero: -5 × 3 / 2 is -7.5 and gives -8. The lowest
// result is -kMax, not kMin, so a caller can negate it without overflow.
TEST(ScaleRoundUp, Table) {
  struct Case {
    std::string_view name;
    std::int64_t num, den, v;
    units::Length want;
  };
  const Case cases[] = {
      {"rounds away from zero, sign kept", 2, 3, -5, -8},
      {"positive rounds up", 2, 3, 5, 8},
      {"exact", 1, 16, 3, 48},
      {"zero", 7, 3, 0, 0},
      {"zero scale counts as 1/1", 0, 0, 9, 9},
      {"the most negative value keeps a magnitude", 1, 1, kMin, -kMax},
      {"a product past 64 bits is held", 1, kMax, 4, kMax},
      {"held on the negative side too", 1, kMax, -4, -kMax},
      {"a big den and num cancel in 128 bits", kMax, kMax, kMax, kMax},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(scale_round_up(c.num, c.den, c.v), c.want);
  }
}

// Halving rounds towards positive infinity, so 7 gives 4 and -7 gives -3. The usual (v + 1) / 2
// would overflow on a held kMax, which the last case guards against.
TEST(ScalePlanPoint, Table) {
  struct Case {
    std::string_view name;
    DrawSize size;
    std::int64_t num, den;
    HalfSize want;
  };
  const Case cases[] = {
      {"odd width halves up", {7, 0}, 1, 1, {4, 0}},
      {"negative halves toward zero", {-7, 0}, 1, 1, {-3, 0}},
      {"scaled first, then halved", {7, 12}, 1, 16, {56, 96}},
      {"rounded up before halving", {5, 1}, 2, 3, {4, 1}},
      {"a held value halves without wrapping",
       {kMax, kMin},
       1,
       2,
       {4'611'686'018'427'387'904, -4'611'686'018'427'387'903}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(scale_plan_point(c.size, c.num, c.den), c.want);
  }
}

// A rule is a base, a minimum and a maximum, and the size is base × 100 × num / den, clamped: 108
// × 100 / 6 is 1800.
TEST(SizeAtScale, Table) {
  const SizeRule label{108, 1400, 2000};
  struct Case {
    std::string_view name;
    SizeRule rule;
    std::int64_t num, den;
    std::int64_t want;
  };
  const Case cases[] = {
      {"10,800 held at max", label, 1, 1, 2000},
      {"675 raised to min", label, 1, 16, 1400},
      {"inside the range", label, 1, 6, 1800},
      {"truncated", {100, 0, 10'000}, 1, 3, 3333},
      {"negative base truncates toward zero", {-100, -10'000, 10'000}, 1, 3, -3333},
      {"a product past 128 bits is held, then clamped", {kMax, 0, kMax}, kMax, 1, kMax},
      {"held negative", {kMin, kMin, 0}, kMax, 1, kMin},
      {"scale values below 2 count as 1", {10, 0, 10'000}, -3, 0, 1000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(size_at_scale(c.rule, c.num, c.den), c.want);
  }
}

// The percentage applies to the already clamped size, and the minimum is then applied again: 70
// per cent of 1400 is 980, raised to 1400. The maximum is not: with a percent of kMax the product
// is held at kMax and divided by 100, far above 2000.
TEST(SizeAtScalePercent, Table) {
  const SizeRule rule{108, 1400, 2000};
  struct Case {
    std::string_view name;
    std::int64_t num, den, percent;
    std::int64_t want;
  };
  const Case cases[] = {
      {"100 per cent is the size", 1, 1, 100, 2000},
      {"95 per cent", 1, 1, 95, 1900},
      {"70 per cent of the max", 1, 1, 70, 1400},
      {"70 per cent of a rule at its minimum stays at min", 1, 16, 70, 1400},
      {"truncated", 1, 6, 85, 1530},
      {"a huge percent is held", 1, 1, kMax, 92'233'720'368'547'758},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(size_at_scale_percent(rule, c.num, c.den, c.percent), c.want);
  }
}

// The cap is 3 × den / num rounded up, so 2 and 3 give 4.5 and then 5; the shorter of cap and
// length wins.
TEST(CapAtThreeScaled, Table) {
  struct Case {
    std::string_view name;
    units::Length length;
    std::int64_t num, den;
    bool cap;
    units::Length want;
  };
  const Case cases[] = {
      {"capped at 3 units", 100, 1, 16, true, 48},
      {"no cap asked", 100, 1, 16, false, 100},
      {"shorter than the cap", 40, 1, 16, true, 40},
      {"3 units rounded up", 100, 2, 3, true, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(cap_at_three_scaled(c.length, c.num, c.den, c.cap), c.want);
  }
}

}  // namespace
}  // namespace plyfold::plan::draw
