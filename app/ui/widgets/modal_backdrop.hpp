#pragma once
// The dimmed backdrop under a modal window (a question, the guide): one
// borderless window over the whole screen, the ink colour at a quarter,
// brought over the panels every frame without taking the focus from a
// button being pressed, and one invisible button over all of it that takes
// the clicks outside the modal. `over` draws on the backdrop's own list
// (a shadow where the modal stands) before the window ends. Drawing it
// marks the frame as one that showed a modal, so that the keys held when
// the modal closes act on nothing under it (app/ui/core/held_keys.hpp):
// every modal stands on a backdrop, so none can forget to.
//
// Interface thread only, inside a frame.
#include <functional>
#include <string>

#include "app/ui/core/frame_context.hpp"
#include "app/ui/core/theme.hpp"
#include "app/ui/core/ui_id.hpp"

namespace plyfold::app::ui {
inline namespace widgets {

// Over the frame's screen; true when the backdrop was clicked this frame.
bool modal_backdrop(FrameContext& ctx, Color ink, const std::string& window, UiId scope,
                    const std::function<void()>& over = {});

}  // namespace widgets
}  // namespace plyfold::app::ui
