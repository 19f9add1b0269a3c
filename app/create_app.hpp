#pragma once
// The app creator: once the window exists, the App is made from what main
// prepared and given to the window, which from then on runs its frame.
// Interface thread, once per window.
#include <memory>

#include "app/gfx/app_main.hpp"
#include "app/gfx/window_app.hpp"

namespace plyfold::app {

std::unique_ptr<gfx::WindowApp> create_app(gfx::AppParts parts, gfx::CreationContext& cc);

}  // namespace plyfold::app
