#include "app/frame_parts.hpp"

#include "app/canvas/plan_pane.hpp"

namespace plyfold::app {

screen::JobFrameParts job_frame_parts() {
  // The panels, keys and look-ups of the libraries above the screen go in
  // here as they land: the ribbon and status row, Contents, Properties, the
  // typed wall input, the shortcuts and Escape, and the pick look-ups.
  screen::JobFrameParts parts;
  parts.plan_centre = [](screen::JobScreen& js, ui::FrameContext& ctx,
                         const screen::PanelArgs& args) { canvas::plan_pane(js, ctx, args.look); };
  return parts;
}

}  // namespace plyfold::app
