#pragma once
// Three small pieces the panels share: a card round a field being typed
// (the typing card: `accent-soft` fill, `stroke-control` wide `accent`
// edge), a warning box with a bar down its left side, and the round "?"
// help mark. The contents are drawn by the caller's function at the
// cursor, inside the margins, as wide as the space left there; the frame
// is painted under them afterwards, the warning bar over them.
//
// Interface thread only; card_margin is pure.
#include <functional>
#include <string_view>

#include "app/ui/core/fonts.hpp"
#include "app/ui/core/frame_context.hpp"
#include "app/ui/core/theme.hpp"
#include "app/ui/widgets/hover_help.hpp"

namespace plyfold::app::ui {
inline namespace widgets {

// 12 less round(clamp(edge - 1, 0, 8)): a 2-point edge gives 11.
float card_margin(float edge_width);

struct CardEdge {
  float width = 0;
  Color color;
};

using CardContents = std::function<void()>;

// The contents in a card of the fill and edge, corners `radius-card`
// (whole points, 0 to 255), card_margin of the edge on every side. The
// card's rectangle; the cursor is left under it.
Rect card_frame(const Theme& theme, Color fill, CardEdge edge, const CardContents& contents);
// The same with its own margins: `across` left and right, `down` top and
// bottom.
Rect card_frame_inset(const Theme& theme, Color fill, CardEdge edge, float across, float down,
                      const CardContents& contents);

// The warning box: `warn-bg` edged `stroke-rule` wide in `warn-ring`,
// margins 15 - e at the left and 12 - e elsewhere (e as card_margin's),
// and after the contents a 3-wide `warn-bar` bar over its left edge,
// rounded at its two left corners only. The jobs list's box is the same.
Rect accent_card_frame(const Theme& theme, const ThemeColors& colors, const CardContents& contents);
Rect accent_card_frame_home(const Theme& theme, const ThemeColors& colors,
                            const CardContents& contents);

// The top-riser panel's note in the box: "No riser height: nothing is
// added to the cut." in `small` and `warn-text`, wrapping.
void no_riser_warning(const UiLook& look, const Theme& theme, const ThemeColors& colors);

// A 20 × 20 mark sensing clicks: a `subtle` disc of radius 8.5, a 1-wide
// ring of radius 7.5 and "?" at 11 points, in `ink` while hovered or
// focused, else `muted`; the help cursor over it, the help text as its
// hover help and accessible label.
inline constexpr float help_mark_size = 20;
Response help_mark(FrameContext& ctx, const UiLook& look, const ThemeColors& colors, UiId id,
                   std::string_view help);

}  // namespace widgets
}  // namespace plyfold::app::ui
