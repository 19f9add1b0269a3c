#pragma once
// The scale search the room plan page and the seam plan page share: over
// up to three page variants, the largest whole-inch scale that fits (from
// a table, bisected between its entries, a variant given up as soon as it
// cannot beat the best), then the first architectural scale that fits,
// then the largest fitted ratio n / 65536 under "Not to scale". Each
// candidate is asked of the caller's `fits(variant, a, b)` (a / b page
// units, or drawing units, a sixteenth), which is expected to fit more as
// the ratio falls; the earlier variant wins a tie.
//
// Pure apart from what the callback does; the caller's thread.
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>

#include "report/pdf/doc/page_layout.hpp"

namespace plyfold::report::pdf {
inline namespace doc {

using ScaleFits = std::function<bool(std::size_t variant, std::int64_t a, std::int64_t b)>;

// Inches of floor to one inch of paper, tried in order.
inline constexpr std::array<std::int64_t, 13> whole_inch_scales = {
    24, 32, 48, 64, 96, 128, 160, 192, 256, 384, 768, 1536, 2400};
// (w, v): w / v inch to the foot, tried in order.
inline constexpr std::array<std::pair<std::int64_t, std::int64_t>, 7> architectural_scales = {
    {{1, 2}, {3, 8}, {1, 4}, {3, 16}, {1, 8}, {3, 32}, {1, 16}}};
inline constexpr std::int64_t fitted_denominator = 65536;

struct ScaleFound {
  Scale scale;              // PerInch, PerFoot, or NotToScale with `fitted`
  std::int64_t fitted = 0;  // n of n / 65536 for NotToScale
  std::size_t variant = 0;
  bool operator==(const ScaleFound&) const = default;
};

// The ratio (a, b) a found scale is drawn at: PerInch n is 96 / (16 ×
// max(n, 1)), PerFoot (w, v) is w / (2 v), the fitted ratio n / 65536.
std::pair<std::int64_t, std::int64_t> scale_ratio(const ScaleFound& found);

ScaleFound search_scale(const ScaleFits& fits, std::size_t variants);

// A room plan page's scale and arrangement: 0 upright with the table
// below, 1 landscape with it beside, 2 landscape with it below.
struct ScaleChoice {
  Scale scale;
  std::int64_t fitted = 0;
  std::uint8_t landscape = 0;
  std::uint8_t table_beside = 0;
  bool operator==(const ScaleChoice&) const = default;
};
ScaleChoice choose_plan_scale(const ScaleFits& fits);
// The arrangement a choice names; (0, 1), which the search never gives, is 0.
std::size_t choice_arrangement(const ScaleChoice& choice);

// The seam plan page's scale, with the chosen variant's flags: variant 0
// (no, no), 1 (yes, yes), 2 (yes, no).
struct SeamPlanScale {
  enum class Form : std::uint8_t { standard, fraction, custom };
  Form form = Form::standard;
  std::int64_t k = 24;  // standard: 1 inch = k inches
  std::int64_t a = 1;   // fraction: a / b inch to the foot
  std::int64_t b = 1;
  std::int64_t n = 1;  // custom: n / 65536
  bool first_flag = false;
  bool second_flag = false;
  bool operator==(const SeamPlanScale&) const = default;
};
SeamPlanScale choose_seam_plan_scale(const ScaleFits& fits);

}  // namespace doc
}  // namespace plyfold::report::pdf
