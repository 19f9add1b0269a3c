#pragma once
// Small drawing pieces the side panels, the product library and the plan's
// legend share: a product's swatch box, the round swatch, a text cut to a
// width with "…", and the link-like text button. Each follows the theme in
// force: in the dark set a product colour is drawn as the theme shows it,
// with a band of the raw colour round it. Colours arrive premultiplied and
// are converted at the draw call; every inside stroke is inset by half its
// width, since ImGui centres strokes on the path.
//
// Interface thread only; corner_radius and text_cut_to_width are pure
// (given a font).
#include <imgui.h>

#include <string>
#include <string_view>

#include "app/ui/core/fonts.hpp"
#include "app/ui/core/frame_context.hpp"
#include "app/ui/core/theme.hpp"
#include "app/ui/widgets/hover_help.hpp"

namespace plyfold::app::ui::panel {

// A corner radius rounded to a whole point and held to 0–255; NaN gives 0.
float corner_radius(float radius);

// A straight line stroked exactly along the points given (ImGui's AddLine
// would move it half a point).
void stroke_line(ImDrawList* painter, ImVec2 from, ImVec2 to, Color color, float width);

// A product swatch box: the fill (in the dark set the raw colour, and the
// box shrunk by `stroke-control` + 2 filled with the colour as the theme
// shows it), with the plank-lines flag three 1-point lines in `plank` at ¼,
// ½ and ¾ of its height, and an outline `stroke-control` wide in
// `field-border` inside its edge.
void paint_rounded_box(ImDrawList* painter, const Rect& box, float radius, Color fill,
                       bool plank_lines, const ThemeColors& colors);

// The round swatch, 14 across, centred on the point: the colour (in the
// dark set as the theme shows it, with a 2-point ring of the raw colour),
// outlined `stroke-control` wide in `field-border`. `opacity` fades the
// whole swatch; at 0 nothing is drawn.
inline constexpr float swatch_size = 14;
void color_swatch(ImDrawList* painter, ImVec2 centre, Color color, const ThemeColors& colors,
                  float opacity = 1);

// The text as it fits the width on one line: whole when it fits, else cut
// at a character and ended with "…" (U+2026); "…" alone when nothing more
// fits.
std::string text_cut_to_width(ImFont* font, std::string_view text, float width);

// Whether the last item has the keyboard focus and Space or Enter was
// pressed this frame: the keyboard's activation, whether ImGui's own
// navigation took the key or not. Takes the presses when it answers true.
bool activated_from_keys(FrameContext& ctx);

// The width and height of a text on one line in the font.
ImVec2 text_extent(ImFont* font, std::string_view text);

// A one-line label at the cursor: an item of the text's size, the text
// painted in the colour, and its node in the frame's log.
Response styled_label(FrameContext& ctx, ImFont* font, Color color, std::string_view text, UiId id);

// The text in the font and colour as a frameless button at the cursor,
// under our id; its response says whether it was clicked (or activated
// from the keyboard).
Response frameless_text_button(FrameContext& ctx, ImFont* font, Color color, std::string_view text,
                               UiId id);

// The text in `body` and `accent` as a frameless button, identified by the
// identity text within the current id scope; while hovered, an outline
// `focus-ring` wide in `accent` round its box grown by `focus-gap`. True on
// a primary click or the keyboard's activation.
bool text_link_button(FrameContext& ctx, const UiLook& look, const Theme& theme,
                      const ThemeColors& colors, std::string_view text, std::string_view identity,
                      std::string_view hover);

}  // namespace plyfold::app::ui::panel
