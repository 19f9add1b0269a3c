#pragma once
// The open job's frame as the program runs it: the job screen's frame
// steps and panel insides that live above the screen records (the plan
// pane, and each panel and key step as it lands), put into the frame's
// slots. The slots not listed here stay empty and keep their place.
//
// Interface thread only.

#include "app/job_host/properties_panel.hpp"
#include "app/screen/actions/job_frame.hpp"

namespace plyfold::app {

// The Properties panel's bodies are the side panels' own; until they land
// (and in tests) they come in here.
screen::JobFrameParts job_frame_parts(PropertiesParts properties = {});

}  // namespace plyfold::app
