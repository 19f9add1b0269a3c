#pragma once
// Text the help windows lay out themselves: measured and painted on the
// window's draw list in one font and colour, wrapping at a width (0: one
// line), with a logged node for each block so that tests and the node log
// find it by its words.
//
// Interface thread only, inside a window.
#include <imgui.h>

#include <string_view>

#include "app/ui/core/frame_context.hpp"
#include "app/ui/core/theme.hpp"
#include "app/ui/core/ui_id.hpp"

namespace plyfold::app::settings {

// The text's size in the font at its own size; nothing for no font.
ImVec2 help_text_size(ImFont* font, std::string_view text, float wrap = 0);

// Paints the text with its top-left corner at `at`.
void add_help_text(ImFont* font, ImVec2 at, ui::Color color, std::string_view text, float wrap = 0);

// The text at the cursor, wrapped at `width`, logged under `id`; the cursor
// goes under it.
void help_text_block(ui::FrameContext& ctx, ImFont* font, ui::Color color, std::string_view text,
                     float width, ui::UiId id, ui::AccessRole role = ui::AccessRole::label);

}  // namespace plyfold::app::settings
