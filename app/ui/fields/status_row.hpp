#pragma once
// The status bar's row of short pieces, laid out from the right edge of
// its area leftwards: the last piece of the list first, 8 points apart,
// a short upright rule between two neighbours. Each piece is in the small
// type style and its own colour (the last in the strong style when it is
// emphasised); the piece whose text is the copyable text is a copyable
// value, whose click puts the text on the clipboard. A piece that no
// longer fits at the left is left out, with every piece before it.
//
// Interface thread only, inside the frame.
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "app/ui/core/fonts.hpp"
#include "app/ui/core/frame_context.hpp"
#include "app/ui/core/theme.hpp"

namespace plyfold::app::ui {
inline namespace fields {

struct StatusPiece {
  std::string text;
  Color colour;
  friend bool operator==(const StatusPiece&, const StatusPiece&) = default;
};

struct StatusPiecesDrawn {
  float left = 0;                     // where the leftmost piece drawn begins
  std::optional<std::string> copied;  // the copyable text, when it was clicked
};

StatusPiecesDrawn status_pieces(FrameContext& ctx, const UiLook& look, const Theme& theme,
                                const ThemeColors& colors, const Rect& area,
                                std::span<const StatusPiece> pieces, bool emphasis_last,
                                std::optional<std::string_view> copyable);

}  // namespace fields
}  // namespace plyfold::app::ui
