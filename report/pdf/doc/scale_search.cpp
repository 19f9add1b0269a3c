/*
 * Finds the scale at which a drawing fits its page by asking the caller's callback, then packs the
 * answer for the two kinds of plan page. search_scale tries whole-inch, architectural and fitted
 * scales in that order, and each stage runs only if the one before found nothing. The bisections
 * rely on the callback: once a ratio fits, smaller ones must fit too.
 */
#include "report/pdf/doc/scale_search.hpp"

#include <optional>

namespace plyfold::report::pdf {
inline namespace doc {

namespace {

// An n of 24 gives 384, a ratio of 96 / 384 or a quarter; the floor of 1 keeps the divisor above
// zero.
std::int64_t whole_inch_b(std::int64_t n) { return 16 * std::max<std::int64_t>(n, 1); }

// The smallest whole-inch scale the variant fits at that can beat `best`.
std::optional<std::int64_t> whole_inch_candidate(const ScaleFits& fits, std::size_t v,
                                                 std::optional<std::int64_t> best) {
  const auto fits_at = [&](std::int64_t n) { return fits(v, 96, whole_inch_b(n)); };
  if (fits_at(whole_inch_scales[0])) return whole_inch_scales[0];
  for (std::size_t i = 1; i < whole_inch_scales.size(); ++i) {
    const std::int64_t previous = whole_inch_scales[i - 1];
    // Whatever is found from here on is at least previous + 1, so it could only tie or lose. With
    // best 40 the search stops at previous 48 but goes on at 32.
    if (best && previous >= *best - 1) return std::nullopt;
    if (!fits_at(whole_inch_scales[i])) continue;
    std::int64_t lo = previous;
    std::int64_t hi = whole_inch_scales[i];
    // `lo` is known not to fit and `hi` to fit. If 40 is the smallest that fits, 32 and 48 narrow
    // to 39 and 40, and 40 is returned.
    while (hi - lo >= 2) {
      if (best && !(lo < *best - 1)) return std::nullopt;
      const std::int64_t mid = lo + (hi - lo) / 2;
      if (fits_at(mid)) {
        hi = mid;
      } else {
        lo = mid;
      }
    }
    return hi;
  }
  return std::nullopt;
}

}  // namespace

std::pair<std::int64_t, std::int64_t> scale_ratio(const ScaleFound& found) {
  if (const auto* inch = std::get_if<PerInch>(&found.scale)) {
    return {96, whole_inch_b(inch->inches)};
  }
  if (const auto* foot = std::get_if<PerFoot>(&found.scale)) {
    // A foot is 192 sixteenths and an inch of paper 96 units, so w / v inch to the foot is 96w /
    // 192v. For (1, 4) that is 1 / 8.
    return {foot->numerator, 2 * foot->denominator};
  }
  return {found.fitted, fitted_denominator};
}

ScaleFound search_scale(const ScaleFits& fits, std::size_t variants) {
  std::optional<std::int64_t> best;
  std::size_t best_variant = 0;
  for (std::size_t v = 0; v < variants; ++v) {
    const auto candidate = whole_inch_candidate(fits, v, best);
    if (candidate && (!best || *candidate < *best)) {
      best = candidate;
      best_variant = v;
    }
  }
  if (best) return ScaleFound{PerInch{*best}, 0, best_variant};
  // Scales outside, variants inside: a larger scale wins over an earlier variant.
  for (const auto& [w, d] : architectural_scales) {
    for (std::size_t v = 0; v < variants; ++v) {
      if (fits(v, w, 2 * d)) return ScaleFound{PerFoot{w, d}, 0, v};
    }
  }
  std::int64_t largest = 0;
  std::size_t largest_variant = 0;
  for (std::size_t v = 0; v < variants; ++v) {
    std::int64_t lo = 1;
    // 2048 / 65536 is 1 / 32, the ratio of the last architectural scale, which has just failed for
    // every variant. `lo` is not tested at 1, so 1 is also a variant's result when nothing fits.
    std::int64_t hi = 2048;
    while (hi - lo > 1) {
      const std::int64_t mid = lo + (hi - lo) / 2;
      if (fits(v, mid, fitted_denominator)) {
        lo = mid;
      } else {
        hi = mid;
      }
    }
    if (lo > largest) {
      largest = lo;
      largest_variant = v;
    }
  }
  return ScaleFound{NotToScale{}, largest, largest_variant};
}

ScaleChoice choose_plan_scale(const ScaleFits& fits) {
  const ScaleFound found = search_scale(fits, 3);
  // Indexed by variant as (landscape, table_beside). choice_arrangement is the way back, so the
  // two must change together.
  constexpr std::array<std::pair<std::uint8_t, std::uint8_t>, 3> pairs = {{{0, 0}, {1, 1}, {1, 0}}};
  return ScaleChoice{found.scale, found.fitted, pairs[found.variant].first,
                     pairs[found.variant].second};
}

std::size_t choice_arrangement(const ScaleChoice& choice) {
  if (choice.landscape == 1) return choice.table_beside == 1 ? 1 : 2;
  return 0;
}

SeamPlanScale choose_seam_plan_scale(const ScaleFits& fits) {
  const ScaleFound found = search_scale(fits, 3);
  // Only the fields of the form found are set below; the other forms' fields keep their defaults.
  SeamPlanScale out;
  if (const auto* inch = std::get_if<PerInch>(&found.scale)) {
    out.form = SeamPlanScale::Form::standard;
    out.k = inch->inches;
  } else if (const auto* foot = std::get_if<PerFoot>(&found.scale)) {
    out.form = SeamPlanScale::Form::fraction;
    out.a = foot->numerator;
    out.b = foot->denominator;
  } else {
    out.form = SeamPlanScale::Form::custom;
    out.n = found.fitted;
  }
  out.first_flag = found.variant != 0;
  out.second_flag = found.variant == 1;
  return out;
}

}  // namespace doc
}  // namespace plyfold::report::pdf
