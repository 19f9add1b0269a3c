#pragma once
// The open job's frame as the program runs it: the job screen's frame
// steps and panel insides that live above the screen records (the plan
// pane, and each panel and key step as it lands), put into the frame's
// slots. The slots not listed here stay empty and keep their place.
//
// Interface thread only.
#include <functional>

#include "app/properties_panel.hpp"
#include "app/screen/job_frame.hpp"

namespace plyfold::app {

// The Properties panel's bodies are the side panels' own; until they land
// (and in tests) they come in here.
screen::JobFrameParts job_frame_parts(PropertiesParts properties = {});

// The two bodies the Quote and Work order steps' centre can show.
struct SideBodies {
  std::function<void(screen::JobScreen&, ui::FrameContext&, const screen::PanelArgs&)> quote_side;
  std::function<void(screen::JobScreen&, ui::FrameContext&, const screen::PanelArgs&)> work_order;
};
// The quote side while the Quote step shows, else the work order view,
// each given the same screen and panel (its theme and rectangle). A body
// not given draws nothing.
void job_side_body(bool quote_step, screen::JobScreen& screen, ui::FrameContext& ctx,
                   const screen::PanelArgs& args, const SideBodies& bodies);

}  // namespace plyfold::app
