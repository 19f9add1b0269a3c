#pragma once
// The picked window's panel: "Window", the note that a window is drawn
// only, its Width and From corner to type, the wall's length, and the
// "Room: <name>" and "Delete window" buttons. It changes nothing: it gives
// one action for the frame, a later one replacing an earlier one (From
// corner over Width, a button over either). A locked room's typed rows
// are read only with the way to unlock in their hover; the buttons stay.
// Typed rows' ids are ("window-field", the window's key, "width" /
// "from").
//
// Interface thread only, inside a window.
#include <optional>

#include "app/props/rows/panel_requests.hpp"
#include "app/ui/core/frame_context.hpp"
#include "app/ui/core/theme.hpp"
#include "plan/model/door.hpp"
#include "plan/model/room.hpp"

namespace plyfold::app::props {
inline namespace sections {

// The room as the panel reads it.
struct WindowRoom {
  std::string id;
  std::string name;
  bool locked = false;
};

std::optional<WindowPanelAction> window_panel(ui::FrameContext& ctx, const ui::UiLook& look,
                                              const ui::Theme& theme, const ui::ThemeColors& colors,
                                              ui::UiId area, const WindowRoom& room,
                                              const plan::PlacedSpan& window);

}  // namespace sections
}  // namespace plyfold::app::props
