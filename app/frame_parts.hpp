#pragma once
// The open job's frame as the program runs it: the job screen's frame
// steps and panel insides that live above the screen records (the plan
// pane, and each panel and key step as it lands), put into the frame's
// slots. The slots not listed here stay empty and keep their place.
//
// Interface thread only.
#include "app/screen/job_frame.hpp"

namespace plyfold::app {

screen::JobFrameParts job_frame_parts();

}  // namespace plyfold::app
