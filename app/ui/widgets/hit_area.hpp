#pragma once
// A clickable area over a rectangle for the flat buttons and bars of the
// job screen's chrome. The press itself counts as the click, so a button
// answers even while a menu's list is open and swallows the release; a
// second press within the double-click time is reported as a double click
// instead.
//
// Interface thread only, inside one frame and one ImGui window.
#include "app/ui/core/frame_context.hpp"
#include "app/ui/widgets/hover_help.hpp"

namespace plyfold::app::ui {
inline namespace widgets {

struct Hit {
  Response response;
  bool double_clicked = false;  // then `clicked` is off
};

// Places an item over the rectangle (the window's cursor moves there).
Hit hit_area(UiId uid, const Rect& r);

}  // namespace widgets
}  // namespace plyfold::app::ui
