#pragma once
// The app creator: once the window exists, the App is made from what main
// prepared and given to the window, which from then on runs its frame.
// Interface thread, once per window.
#include <filesystem>
#include <memory>
#include <optional>

#include "app/gfx/app_main.hpp"
#include "app/gfx/window_app.hpp"
#include "app/home_host/app.hpp"
#include "app/ui/core/fonts.hpp"

namespace plyfold::app {

std::unique_ptr<gfx::WindowApp> create_app(gfx::AppParts parts, gfx::CreationContext& cc);

// What create_app does before the first frame: the start report from the
// graphics start, the App built in the window's context (with fonts already
// baked, when given), this computer's settings and products, the desk's
// identity and the jobs list as the folder's listing gives it, its rows
// read on the scan's threads from the first frame on. The folders file's
// problem is the Jobs notice unless the reload gave one. The job named on
// the command line is left in `parts` for the second frame.
App assemble_app(gfx::AppParts& parts, const gfx::CreationContext& cc,
                 std::optional<ui::FontTable> baked_fonts = std::nullopt);

// Opens the job named on the command line into the job screen; when it
// won't open, the Jobs notice becomes "<file name> won't open. <reason>".
void open_start_job(App& app, ui::FrameContext& ctx, const std::filesystem::path& path);

}  // namespace plyfold::app
