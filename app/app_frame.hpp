#pragma once
// The App's per-frame dispatch: once per repaint it takes in what arrived
// since the last frame, draws exactly one screen (the Jobs screen, the open
// job or the product library), carries out what the job screen asked of
// the App during its frame, and draws what lies over every screen (the
// cover while files are dragged over the window, the window's outline).
//
// Nothing here blocks. Interface thread only, between NewFrame and Render;
// the pure helpers below may run anywhere.
#include <imgui.h>

#include <span>
#include <string>
#include <utility>
#include <vector>

#include "app/home_host/app.hpp"
#include "app/ui/core/frame_context.hpp"
#include "app/ui/core/theme.hpp"

namespace plyfold::app {

// The toolkit's per-frame entry: the start report's first frame (after a
// fallback start the window gets Focus once, on the frame it is written),
// then app_frame.
void app_update(App& app, ui::FrameContext& ctx);
void app_frame(App& app, ui::FrameContext& ctx);

// The drop cover's sentence for the files hovering over the window.
struct DropCoverFacts {
  bool paths_known = false;  // the host names the hovered files
  std::vector<std::string> paths;
  bool new_job_form_open = false;
  bool job_open = false;
  bool logo_setting_showing = false;  // the open job's settings page shows the shop's logo
};
std::string drop_cover_words(const DropCoverFacts& facts);

// The screen's fill under the cover: the background at 92 %.
ui::Color drop_cover_fill(const ui::ThemeColors& colors);
// Paints the cover over the whole screen with the sentence in its middle.
void paint_drop_cover(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                      const ui::ThemeColors& colors, const std::string& words);

// The window's outline on the topmost layer while it is neither maximised
// nor full screen.
void paint_window_outline(const ui::FrameContext& ctx, const ui::ThemeColors& colors);

}  // namespace plyfold::app
