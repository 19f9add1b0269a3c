#pragma once
// The figures of the Properties panel's foot: how tall the Job summary's
// body may be, the square yards to order that its folded line reads (one
// roll's own figure, or the sum over the carpets), the folded line itself,
// and how tall the customer row under a picked item may be.
//
// Pure over what they are given; any thread, except job_summary_line,
// which reads the job screen on the interface thread.
#include <cstddef>
#include <optional>
#include <span>
#include <string>

#include "app/screen/actions/roll_strip_frame.hpp"
#include "app/screen/session/job_screen.hpp"
#include "app/ui/widgets/panel_rows.hpp"
#include "layout/nesting/records.hpp"
#include "units/length.hpp"

namespace plyfold::app {
inline namespace job_host {

// What a remembered body height gives: nothing remembered is 220.
inline constexpr float job_summary_default_height = 220;

// Open: the remembered height, at most the larger of 0.45 of the height
// available and 120; folded: 0. A remembered height that is no number
// counts as nothing remembered.
float job_summary_body_height(bool open, std::optional<float> remembered, float available);

// One carpet's roll: its width and the length to order, in sixteenths.
struct CarpetRoll {
  units::Length width = 0;
  units::Length length = 0;
};

// "12.34 SY": each roll's width × length in hundredths of a square yard,
// halves up, summed; a product or a sum past the largest 64-bit number
// stays there. A negative side counts as 0.
std::string job_summary_sy_text(std::span<const CarpetRoll> rolls);

// The latest whole-job carpet layout and what it was made for.
struct LatestLayout {
  const layout::JobCarpetLayout* layout = nullptr;
  screen::LayoutStamp made;
};

// The folded Job summary's line: the square yards to order (with carpet on
// and a layout of carpets), else the plan's area; "Updating" while carpet is
// on and the layout is missing or stale; "<n> to look at" for open review
// items. Empty, never updating, without a plan.
ui::JobSummaryLine job_summary_line(const screen::JobScreen& js,
                                    const std::optional<LatestLayout>& latest,
                                    std::size_t open_review_items);

// The customer row's most: what is available less two rows of controls
// (the style's gap and 32 each), never below 0.
float customer_foot_limit(float available, float style_gap);

}  // namespace job_host
}  // namespace plyfold::app
