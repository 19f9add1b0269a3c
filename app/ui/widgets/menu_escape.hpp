#pragma once
// Escape and the menu bars' lists: a bar notes which of its lists is open
// as it draws, and at the start of the next frame, before any screen reads
// its keys, Escape closes that list and nothing else. Without this the
// toolkit keeps a list open on Escape, and the screen's own Escape (leave
// the tool, leave the view) runs under it.
//
// Interface thread only, inside a frame; nothing happens without a
// current Dear ImGui context.
#include <cstdint>

#include "app/ui/core/frame_context.hpp"

namespace plyfold::app::ui {
inline namespace widgets {

// The toolkit's id of the list of a bar that is open as drawn this frame;
// 0 for none.
void note_open_menu_list(FrameContext& ctx, std::uint32_t popup_id);
// When a noted list is still open and Escape was pressed this frame: every
// Escape press is taken from the input and the list closes. Gives whether
// it closed one.
bool escape_closes_menu(FrameContext& ctx);

}  // namespace widgets
}  // namespace plyfold::app::ui
