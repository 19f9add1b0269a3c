#pragma once
// The colours of the theme the program is drawn in this frame (dark or
// light as the frame says).
//
// Pure; interface thread (where the frame is drawn).
#include "app/home_host/app.hpp"
#include "app/ui/core/frame_context.hpp"

namespace plyfold::app {
inline namespace home_host {

inline const ui::ThemeColors& colours(const App& app, const ui::FrameContext& ctx) {
  return app.theme.colors(ctx.dark ? ui::ThemeKind::dark : ui::ThemeKind::light);
}

}  // namespace home_host
}  // namespace plyfold::app
