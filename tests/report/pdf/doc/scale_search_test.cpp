/*
 * Checks the scale searches by handing them fit callbacks whose answers are known in advance. A
 * search sees the page only through the question "does variant v fit at ratio a / b", so a test
 * can fix the answer for each arrangement and compare the choice that comes back. Fake also logs
 * the questions, which lets two tests pin the order of the search and the point where it stops.
 */
#include "report/pdf/doc/scale_search.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <tuple>
#include <vector>

namespace plyfold::report::pdf {
namespace {

// A drawing that fits variant v from `inches[v]` inches to the inch up, and
// records every question.
struct Fake {
  // Indexed by variant without a bounds check, so a test must give an entry for every variant the
  // search may ask about.
  std::vector<std::int64_t> inches;
  std::vector<std::tuple<std::size_t, std::int64_t, std::int64_t>> asked;
  ScaleFits fits() {
    // The callback holds a pointer to this Fake, so the Fake must stay alive and in place while
    // the search runs.
    return [this](std::size_t v, std::int64_t a, std::int64_t b) {
      asked.emplace_back(v, a, b);
      // a / b ≤ 96 / (16 × inches): fits at that ratio and every smaller one.
      return static_cast<__int128>(a) * 16 * inches[v] <= static_cast<__int128>(96) * b;
    };
  }
  std::vector<std::int64_t> inches_asked(std::size_t v) const {
    std::vector<std::int64_t> out;
    for (const auto& [variant, a, b] : asked) {
      // A scale of k inches to the inch is asked as 96 / 16k, so 24 arrives as 96 / 384 and b / 16
      // gives back 24. Questions with another numerator are left out.
      if (variant == v && a == 96) out.push_back(b / 16);
    }
    return out;
  }
};

// Large enough that even the ratio 1 / 65536 is refused: 16 × 2147483647 is far above 96 × 65536.
constexpr std::int64_t never = std::numeric_limits<std::int32_t>::max();

TEST(ChoosePlanScale, FirstArrangementAtTwentyFour) {
  Fake f{{24, 24, 24}, {}};
  const ScaleChoice c = choose_plan_scale(f.fits());
  EXPECT_EQ(c.scale, Scale{PerInch{24}});
  EXPECT_EQ(c.landscape, 0);
  EXPECT_EQ(c.table_beside, 0);
}

TEST(ChoosePlanScale, BisectsBetweenEntries) {
  Fake f{{37, never, never}, {}};
  const ScaleChoice c = choose_plan_scale(f.fits());
  EXPECT_EQ(c.scale, Scale{PerInch{37}});
  // 24 and 32 fail and 48 fits, so the answer lies above 32 and up to 48. Halving gives 40 (fits),
  // 36 (fails), 38 (fits) and 37 (fits), which leaves no whole number between 36 and 37.
  EXPECT_EQ(f.inches_asked(0), (std::vector<std::int64_t>{24, 32, 48, 40, 36, 38, 37}));
}

TEST(ChoosePlanScale, GivesUpWhenItCannotBeatTheBest) {
  Fake f{{33, never, 30}, {}};
  const ScaleChoice c = choose_plan_scale(f.fits());
  // Arrangement 0 has already settled on 33. Once 32 fails, arrangement 1 could at best equal
  // that, so 48 is never asked.
  EXPECT_EQ(f.inches_asked(1), (std::vector<std::int64_t>{24, 32}));
  // Arrangement 2 fits at 32 and bisects down to 30: smaller, so it wins.
  EXPECT_EQ(c.scale, Scale{PerInch{30}});
  EXPECT_EQ(c.landscape, 1);
  EXPECT_EQ(c.table_beside, 0);
  EXPECT_EQ(choice_arrangement(c), 2u);
}

TEST(ChoosePlanScale, ArchitecturalThenFitted) {
  // Fits only at 3/8 inch to the foot, and only in arrangement 1.
  const ScaleChoice arch = choose_plan_scale(
      [](std::size_t v, std::int64_t a, std::int64_t b) { return v == 1 && a == 3 && b == 16; });
  // The denominator is doubled in the question: 3/8 is asked as 3 / 16.
  EXPECT_EQ(arch.scale, (Scale{PerFoot{3, 8}}));
  EXPECT_EQ(choice_arrangement(arch), 1u);
  const ScaleChoice fitted = choose_plan_scale([](std::size_t v, std::int64_t a, std::int64_t b) {
    return b == fitted_denominator && a <= (v == 2 ? 700 : 500);
  });
  EXPECT_EQ(fitted.scale, Scale{NotToScale{}});
  // With no named scale fitting, the largest numerator over fitted_denominator wins, here 700 in
  // arrangement 2 against 500 in the others.
  EXPECT_EQ(fitted.fitted, 700);
  EXPECT_EQ(choice_arrangement(fitted), 2u);
  const ScaleChoice nothing =
      choose_plan_scale([](std::size_t, std::int64_t, std::int64_t) { return false; });
  // When even the smallest ratio is refused, the search still returns a usable choice: numerator 1
  // in arrangement 0.
  EXPECT_EQ(nothing.fitted, 1);
  EXPECT_EQ(choice_arrangement(nothing), 0u);
}

TEST(ScaleRatio, EachForm) {
  EXPECT_EQ(scale_ratio({PerInch{24}, 0, 0}), (std::pair<std::int64_t, std::int64_t>{96, 384}));
  EXPECT_EQ(scale_ratio({PerFoot{3, 16}, 0, 0}), (std::pair<std::int64_t, std::int64_t>{3, 32}));
  EXPECT_EQ(scale_ratio({NotToScale{}, 9, 0}), (std::pair<std::int64_t, std::int64_t>{9, 65536}));
}

TEST(ChooseSeamPlanScale, StandardAndFlags) {
  Fake f{{24, 24, 24}, {}};
  const SeamPlanScale s = choose_seam_plan_scale(f.fits());
  EXPECT_EQ(s.form, SeamPlanScale::Form::standard);
  EXPECT_EQ(s.k, 24);
  EXPECT_FALSE(s.first_flag);
  EXPECT_FALSE(s.second_flag);
  Fake g{{never, 40, never}, {}};
  const SeamPlanScale t = choose_seam_plan_scale(g.fits());
  EXPECT_EQ(t.k, 40);
  EXPECT_TRUE(t.first_flag);
  EXPECT_TRUE(t.second_flag);
  // Variants 1 and 2 draw the same plan in the same box: variant 1 is kept.
  Fake same{{never, 40, 40}, {}};
  const SeamPlanScale w = choose_seam_plan_scale(same.fits());
  EXPECT_EQ(w.k, 40);
  EXPECT_TRUE(w.first_flag);
  EXPECT_TRUE(w.second_flag);
  const SeamPlanScale u = choose_seam_plan_scale(
      [](std::size_t v, std::int64_t a, std::int64_t b) { return v == 2 && a == 1 && b == 4; });
  EXPECT_EQ(u.form, SeamPlanScale::Form::fraction);
  EXPECT_EQ(u.a, 1);
  // Accepted as the ratio 1 / 4, the fraction is reported as 1 and 2, by the same doubling as
  // above. Variant 2 sets the first flag alone, while variant 1 sets both.
  EXPECT_EQ(u.b, 2);
  EXPECT_TRUE(u.first_flag);
  EXPECT_FALSE(u.second_flag);
}

}  // namespace
}  // namespace plyfold::report::pdf
