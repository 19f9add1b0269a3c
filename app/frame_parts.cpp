#include "app/frame_parts.hpp"

#include "app/canvas/plan_pane.hpp"

namespace plyfold::app {

screen::JobFrameParts job_frame_parts() {
  screen::JobFrameParts parts;
  parts.plan_centre = [](screen::JobScreen& js, ui::FrameContext& ctx,
                         const screen::PanelArgs& args) { canvas::plan_pane(js, ctx, args.look); };
  return parts;
}

}  // namespace plyfold::app
