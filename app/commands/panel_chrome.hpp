#pragma once
// The small chrome the job screen's bands and side panels share: the
// rounded box a hovered flat button shows, the open chevron of the fold
// buttons, and the side panels' title bar and show strip: a hide
// button hides Contents or Properties, the strip that stands in for a
// hidden one shows it again, and the choice is kept in the frame's memory
// under "contents shut" or "properties shut".
//
// Interface thread only, inside one frame and one ImGui window.
#include <imgui.h>

#include <cstdint>

#include "app/commands/command_host.hpp"
#include "app/screen/actions/job_frame.hpp"
#include "app/ui/core/frame_context.hpp"
#include "app/ui/core/theme.hpp"
#include "app/ui/widgets/hit_area.hpp"
#include "app/ui/widgets/hover_help.hpp"

namespace plyfold::app::commands {

// Filled with `plan`, edged `stroke-control` wide in `field-border`, the
// corners `radius-sm` rounded.
void hover_box(ImDrawList& painter, const ui::Theme& theme, const ui::ThemeColors& colors,
               const ui::Rect& r);

// An open chevron `size` wide around the centre, pointing right, left, down
// or up, stroked 1.75 wide.
enum class Pointing : std::uint8_t { right, left, down, up };
void paint_chevron(ImDrawList& painter, ImVec2 centre, float size, Pointing way, ui::Color ink);

// Which side panel: 0 Contents, 1 Properties, 2 a section title with no
// hide button.
enum class PanelSide : std::uint8_t { contents = 0, properties = 1, section = 2 };

// The 32-high title bar across the rectangle's top; true when its hide
// button was clicked (never for a section title).
bool panel_title_bar(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                     const ui::ThemeColors& colors, const ui::Rect& rect, std::string_view title,
                     PanelSide side);

// The strip of a hidden panel with its show button; a click shows the
// panel again and remembers it.
void panel_show_buttons(screen::JobScreen& js, ui::FrameContext& ctx, const screen::PanelArgs& args,
                        PanelSide side);

}  // namespace plyfold::app::commands
