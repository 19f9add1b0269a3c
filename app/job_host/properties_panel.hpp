#pragma once
// The Properties panel at the right of the open job: the header that names
// what is picked, with its hide button; the Job summary folded or open at
// the foot, its height remembered; and between them the body: the Draw by
// wall panel while a room is drawn wall by wall, else, with something
// picked, a "Job" row over the picked item's details and the customer row
// at the foot, else the job panel. The details, the job panel, the
// summary's list and the customer form are the panels' own, handed in as
// parts; a part left empty draws nothing.
//
// Heights measured in one frame size the next. A height that changed by
// more than half a point is stored and the frame laid out again (a discard
// with its reason); one that keeps flipping is held after three frames in a
// row until the picked item, the panel's width or the summary's open state
// changes.
//
// Interface thread only, inside one frame and the panel's window.
#include <cstddef>
#include <functional>
#include <optional>

#include "app/commands/command_host.hpp"
#include "app/job_host/job_summary_figures.hpp"
#include "app/screen/actions/job_frame.hpp"
#include "app/screen/session/job_screen.hpp"
#include "app/ui/core/frame_context.hpp"

namespace plyfold::app {
inline namespace job_host {

struct PropertiesParts {
  using Area = std::function<void(screen::JobScreen&, ui::FrameContext&, const screen::PanelArgs&)>;
  Area draw_by_wall_panel;
  Area picked_item_details;
  // The job panel, told whether something is picked and whether the plan
  // carries the record it shows above the job's own sections.
  std::function<void(screen::JobScreen&, ui::FrameContext&, const screen::PanelArgs&, bool picked,
                     bool plan_record)>
      job_panel;
  Area customer_section;
  Area job_summary_body;  // the needs-a-look list inside the open summary
  // The review items not looked at yet.
  std::function<std::size_t(const screen::JobScreen&)> open_review_items;
  std::function<std::optional<LatestLayout>(const screen::JobScreen&)> latest_layout;
};

inline constexpr std::string_view job_summary_height_reason = "the job summary's height changed";
inline constexpr std::string_view customer_row_height_reason = "the customer row's height changed";

// The "job summary" bottom panel: the fold, and when open the body in its
// scroll area at most `body_height` tall. Whether the fold was clicked and
// the body's measured height (none while folded).
struct JobSummaryReport {
  bool fold_clicked = false;
  std::optional<float> body_height;
};
JobSummaryReport job_summary_panel(screen::JobScreen& js, ui::FrameContext& ctx,
                                   const screen::PanelArgs& args, const PropertiesParts& parts,
                                   bool open, float body_height,
                                   const std::optional<ui::JobSummaryLine>& line);

// Between the header and the summary, inside the panel margin.
void properties_body(screen::JobScreen& js, ui::FrameContext& ctx, const screen::PanelArgs& args,
                     commands::CommandHost& host, const PropertiesParts& parts);

// The customer and notes row at the body's foot.
void customer_foot_row(screen::JobScreen& js, ui::FrameContext& ctx, const screen::PanelArgs& args,
                       const PropertiesParts& parts);

void inspector_panel(screen::JobScreen& js, ui::FrameContext& ctx, const screen::PanelArgs& args,
                     commands::CommandHost& host, const PropertiesParts& parts = {});

}  // namespace job_host
}  // namespace plyfold::app
