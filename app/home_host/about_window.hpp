#pragma once
// The about window: a modal "about" over whichever screen shows, holding
// the about page's words (app/settings/about_contents) with the program's
// icon. The icon is made into two textures, "icon-small" (64 × 64) and
// "icon-full" (256 × 256), once for the life of the App; a picture that
// does not decode, or a back end with no texture maker, leaves the window
// without the icon and it is tried again on the next frame. The window
// closes on its own button, Escape or a click outside, which folds the
// notices again.
//
// Interface thread only, inside the frame.
#include <imgui.h>

#include "app/home_host/app.hpp"
#include "app/ui/core/frame_context.hpp"

namespace plyfold::app {
inline namespace home_host {

// The window's inner margin: 20 less the window outline's width past 1,
// that excess held between 0 and 8 and rounded.
float about_window_margin(float outline_width);

// Opens the window with the notices folded.
void open_about_window(App& app);

// One frame of the window while the App has it open; nothing otherwise.
void about_window(App& app, ui::FrameContext& ctx);

// Gives the icon textures back to the maker that made them, as the App
// goes.
void release_about_icons(App& app);

}  // namespace home_host
}  // namespace plyfold::app
