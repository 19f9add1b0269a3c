#pragma once
// The colours of the theme a side panel is drawn in this frame.
//
// Pure; interface thread (where the panels are drawn).
#include "app/screen/actions/job_frame.hpp"

namespace plyfold::app {
inline namespace job_host {

inline const ui::ThemeColors& colors_of(const screen::PanelArgs& args) {
  return args.theme.colors(args.kind);
}

}  // namespace job_host
}  // namespace plyfold::app
