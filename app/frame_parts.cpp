#include "app/frame_parts.hpp"

namespace plyfold::app {

screen::JobFrameParts job_frame_parts() {
  // The panels, keys and look-ups of the libraries above the screen go in
  // here as they land: the plan pane as `plan_centre`, the ribbon and
  // status row, Contents, Properties, the typed wall input, the shortcuts
  // and Escape, and the pick look-ups.
  return {};
}

}  // namespace plyfold::app
