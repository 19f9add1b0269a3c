#pragma once
// The App made for a window: its fonts and the toolkit's settings, the
// theme, the open job's frame parts, the jobs folder and its list. This is
// where the program's pieces are put together, so it lives with the
// program's assembly, above both screens' hosts.
//
// Headless: no window and no SDL here; the caller makes the toolkit
// context. Interface thread only.
#include <imgui.h>

#include <filesystem>
#include <optional>

#include "app/home_host/app.hpp"
#include "app/ui/core/fonts.hpp"
#include "app/ui/core/frame_context.hpp"
#include "app/ui/core/theme.hpp"

namespace plyfold::app {

// Installs the fonts into the context (or takes the ones already baked into
// its atlas), moves windows only by their title bars, keeps ImGui's keyboard
// navigation off and its ini file away; makes the jobs folder ("The jobs
// folder can't be made: <path>: <reason>" as the Jobs message and the
// folder's problem when it can't be) and reads the jobs list; with a wake
// handle the jobs are read on the scan's threads (App::jobs_scan_wake).
App build_app(ImGuiIO& io, ui::Theme theme, std::filesystem::path jobs_folder,
              std::optional<ui::FontTable> baked_fonts = std::nullopt,
              std::optional<ui::RepaintHandle> jobs_scan_wake = std::nullopt);
// The same without reading the jobs folder, for a caller that has more to
// put into the App first (the shop's settings, the scan's processors) and
// then reads it once (reload_jobs_list).
App make_app(ImGuiIO& io, ui::Theme theme, std::filesystem::path jobs_folder,
             std::optional<ui::FontTable> baked_fonts = std::nullopt,
             std::optional<ui::RepaintHandle> jobs_scan_wake = std::nullopt);

}  // namespace plyfold::app
