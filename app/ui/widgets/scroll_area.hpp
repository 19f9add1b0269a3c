#pragma once
// A vertical scroll area that is as tall as what it held last frame, but
// never taller than its greatest height: a short list shows whole with no
// empty space under it, a long one scrolls. ImGui's child windows take a
// fixed size, so the content's height is kept in the frame's memory under
// the area's id and read back on the next frame (the frame after a change
// comes at once, so the area settles before anyone sees it).
//
// The area reports the band of its content in view, so that a long
// content can submit only what meets it.
//
// Interface thread only, inside a frame; every begin_scroll_area is closed
// by end_scroll_area.
#include "app/ui/core/frame_context.hpp"
#include "app/ui/core/ui_id.hpp"

namespace plyfold::app::ui {
inline namespace widgets {

struct ScrollArea {
  UiId id;
  Rect rect;              // on the screen
  float view_top = 0;     // the content's first row in view (its scroll)
  float view_bottom = 0;  // and the row just past the last one
};

// Opens the area at the cursor, `width` wide; its height is the content's
// height of the last frame held to `max_height` (the greatest height on
// the first frame). No padding and no item spacing inside.
ScrollArea begin_scroll_area(FrameContext& ctx, UiId id, float width, float max_height);
// Closes it, keeping the content's height for the next frame.
void end_scroll_area(FrameContext& ctx, const ScrollArea& area);

}  // namespace widgets
}  // namespace plyfold::app::ui
