#pragma once
// The work order's pages on screen, exactly as they print: the PDF builder
// records every mark it puts on a page (fills, lines, texts, clips, turned
// stretches, pictures) in page units, and this replays them through the
// window's draw list at the zoomed width, so screen and paper can't drift
// apart. The pages stand one under the other, each under its caption
// "Page <n>: <title>", centred in the row and never nearer than 24 points
// to its left edge.
//
// A text is laid out again at a size that takes its paper width when the
// screen's font sets it more than 3 % wider or narrower; never when it is
// one character, when its paper width is 0, or when the screen's font
// draws none of it (width 0), and never to more than 4 times its size. A
// page out of view costs only its place.
//
// The page geometry and the text's layout are pure; the drawing is for
// the interface thread, inside a frame and a window.
#include <imgui.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/ui/core/fonts.hpp"
#include "app/ui/core/frame_context.hpp"
#include "app/ui/core/theme.hpp"
#include "app/ui/core/ui_memory.hpp"
#include "app/ui/widgets/hover_help.hpp"
#include "report/pdf/doc/page_record.hpp"

namespace plyfold::app::views {

// The list's widths for the width available and the zoom factor: the
// page's width W, the row's width R and the side margin m.
struct PageListGeometry {
  float page_width = 0;
  float row_width = 0;
  float margin = 0;
};
PageListGeometry page_list_geometry(float available, float zoom);

// One page at screen width W: the scale L (screen points per page unit)
// and its height on screen.
struct PageScreenGeometry {
  float scale = 0;
  float height = 0;
};
PageScreenGeometry page_screen_geometry(bool landscape, float width);

struct ScreenPoint {
  float x = 0, y = 0;
  friend bool operator==(const ScreenPoint&, const ScreenPoint&) = default;
};

// A page point on screen, the page's corner at (left, top); inside a turn
// about `turn` (the turn's centre already on screen) it is turned a
// quarter turn, the page's x axis going up the screen.
ScreenPoint page_point_on_screen(float left, float top, float scale, report::pdf::PagePoint p,
                                 std::optional<ScreenPoint> turn);

// The width a text takes in a face (0 … 5) at a size, with its letter
// spacing.
using TextMeasure =
    std::function<float(std::string_view text, int face, float size, float spacing)>;

// How a text mark is laid out on screen: skipped (blank, or below 1
// point), or at this size with this spacing and width.
struct ScreenTextLayout {
  bool skipped = true;
  float size = 0;
  float spacing = 0;
  float width = 0;
};
ScreenTextLayout screen_text_layout(const report::pdf::item::Text& text, float scale,
                                    const TextMeasure& measure);

// "Page <n>: <title>", n counted from 1.
std::string page_caption_text(std::size_t index, std::string_view title);

// The texture of a page's picture under its name, made only when the one
// stored there was made from another picture (the old one is released).
// A picture larger than the renderer's largest side is scaled down to fit
// it, keeping its shape. Null without a texture maker or when the picture
// has no pixels.
ImTextureID page_picture_texture(ui::FrameContext& ctx, ui::PictureName name,
                                 const std::shared_ptr<const report::pdf::PdfPicture>& picture);

// The line above a page: the caption in the style and colour, the row's
// width wide and the text's height plus 6 points high, the text at the
// margin.
void page_caption(ui::FrameContext& ctx, const ui::UiLook& look, float row_width, float margin,
                  std::string_view text, const ui::TypeStyle& style, ui::Color colour);

// One page at width W in a row of width R with its margin: white, its
// marks replayed, its outline; its response.
ui::Response draw_page_on_screen(ui::FrameContext& ctx, const ui::UiLook& look,
                                 const ui::Theme& theme, const ui::ThemeColors& colors,
                                 const report::pdf::PageRecord& page, std::size_t index,
                                 float width, float row_width, float margin);

// A one-shot ask to bring a page's top to the top of the view.
struct PageRequest {
  std::size_t index = 0;
  bool already_scrolled = false;
};

// Every page with its caption at the zoom factor; appends each page's top
// (from the list's top) and rectangle. The ask is served when its page is
// drawn, unless the view has scrolled for it already.
void work_order_pages_list(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                           const ui::ThemeColors& colors, float zoom,
                           const std::vector<report::pdf::PageRecord>& pages,
                           std::optional<PageRequest> request, std::vector<float>& tops,
                           std::vector<ui::Rect>& rects);

}  // namespace plyfold::app::views
