/*
 * Works out the heights in the Properties panel's foot and the text of the folded Job summary.
 * Carpet sides in sixteenths become hundredths of a square yard in whole-number arithmetic, with
 * ceilings in place of overflow. The folded line then shows either those yards or the plan's floor
 * area. Nothing is kept between calls, so the panel asks again as it draws.
 */
#include "app/job_host/job_summary_figures.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "app/screen/actions/carpet_layout.hpp"
#include "layout/drafts/queries.hpp"

namespace plyfold::app {
inline namespace job_host {

namespace {

using u128 = unsigned __int128;
constexpr std::uint64_t u64_max = std::numeric_limits<std::uint64_t>::max();

std::uint64_t side(units::Length length) {
  return length > 0 ? static_cast<std::uint64_t>(length) : 0;
}

// (w × l × 100 + 165888) / 331776: a square yard is 331,776 square
// sixteenths.
std::uint64_t sy_hundredths(const CarpetRoll& roll) {
  const u128 area = static_cast<u128>(side(roll.width)) * side(roll.length);
  // The largest area that can be multiplied by 100 and rounded within 128 bits; a larger one would
  // wrap, so it gives the 64-bit ceiling instead.
  const u128 most = (~static_cast<u128>(0) - 165888) / 100;
  if (area > most) return u64_max;
  // A roll of 2304 by 2304 (12 ft each way) covers 5,308,416 square sixteenths and gives 1600
  // hundredths. 165888 is half the divisor, which rounds halves up.
  const u128 hundredths = (area * 100 + 165888) / 331776;
  return hundredths > u64_max ? u64_max : static_cast<std::uint64_t>(hundredths);
}

}  // namespace

float job_summary_body_height(bool open, std::optional<float> remembered, float available) {
  if (!open) return 0;
  const float height =
      remembered && std::isfinite(*remembered) ? *remembered : job_summary_default_height;
  // With 600 available the cap is 270, so a remembered 400 gives 270; with 200 available the share
  // is only 90 and the cap stays at 120.
  return std::min(height, std::max(0.45f * available, 120.0f));
}

std::string job_summary_sy_text(std::span<const CarpetRoll> rolls) {
  u128 sum = 0;
  for (const CarpetRoll& roll : rolls) sum = std::min<u128>(sum + sy_hundredths(roll), u64_max);
  const std::uint64_t hundredths = static_cast<std::uint64_t>(sum);
  const std::uint64_t rest = hundredths % 100;
  // A rest below 10 needs its leading zero: 1605 hundredths read "16.05 SY".
  return std::to_string(hundredths / 100) + (rest < 10 ? ".0" : ".") + std::to_string(rest) + " SY";
}

ui::JobSummaryLine job_summary_line(const screen::JobScreen& js,
                                    const std::optional<LatestLayout>& latest,
                                    std::size_t open_review_items) {
  ui::JobSummaryLine line;
  if (!js.editor) return line;
  const plan::Plan& plan = js.editor->plan;
  const bool carpet = plan.carpet_on;
  const layout::JobCarpetLayout* layout = latest ? latest->layout : nullptr;
  if (carpet && layout != nullptr && !layout->rolls.empty()) {
    if (layout->rolls.size() < 2) {
      line.main = layout::area_sy_text(layout->whole);
    } else {
      std::vector<CarpetRoll> rolls;
      for (const layout::RollLayout& roll : layout->rolls) {
        rolls.push_back({roll.layout.rules.roll, roll.layout.length});
      }
      line.main = job_summary_sy_text(rolls);
    }
  } else {
    line.main =
        plan.total_sf_text.ends_with(" SF") ? plan.total_sf_text : plan.total_sf_text + " SF";
  }
  line.updating =
      carpet && screen::roll_strip_out_of_date(
                    js, latest && layout != nullptr ? std::optional(latest->made) : std::nullopt);
  // Comes after the stamp test so that a failure replaces "Updating" instead of showing beside it.
  if (carpet && screen::carpet_layout_failure(js)) {
    line.updating = false;
    line.not_laid_out = true;
  }
  if (open_review_items > 0) line.warning = std::to_string(open_review_items) + " to look at";
  return line;
}

float customer_foot_limit(float available, float style_gap) {
  return std::max(0.0f, available - 2 * (style_gap + 32));
}

}  // namespace job_host
}  // namespace plyfold::app
