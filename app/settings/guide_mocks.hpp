#pragma once
// The small painters the guide's pictures are made of: simplified copies of
// the program's own pieces (a room, a room being drawn, a button, a dialog
// with its form rows, a printed page, the roll strip, the view tabs) and
// the arrow and caption that join them. Everything is shapes and text in
// the current colour set and the Theme's type styles, except the printed
// page, which keeps its paper colours in either set. What the user is to
// click carries a halo: this-one at 55 % edged 1 px in this-one-edge.
//
// Every text drawn is also logged as an image node under its own words,
// so what a picture says can be found without reading glyphs.
//
// Coordinates are screen points; a painter draws what it is told and never
// clips (the picture clips). Interface thread only, inside the frame that
// owns the draw list.
#include <imgui.h>

#include <cstdint>
#include <string_view>

#include "app/ui/core/fonts.hpp"
#include "app/ui/core/frame_context.hpp"
#include "app/ui/core/theme.hpp"

namespace plyfold::app::settings {

// What every painter draws with for one picture.
struct MockPainter {
  ImDrawList& list;
  ui::FrameContext& ctx;
  const ui::UiLook& look;
  const ui::Theme& theme;
  const ui::ThemeColors& colors;
};

struct MockPoint {
  float x = 0, y = 0;
};

// An L-shaped room scaled by d: (x, y), (x + 14d, y), (x + 14d, y + 8d),
// (x + 8d, y + 8d), (x + 8d, y + 12d), (x, y + 12d), filled and outlined
// 2 px.
void mock_room(const MockPainter& p, ui::Color fill, ui::Color edge, float x, float y, float d);
// The same L being drawn: its first n walls solid, the next one dashed
// (6 on, 4 off), a dot of radius 3.5 on each of the first n + 1 corners;
// all 2 px in the colour.
void mock_room_drawing(const MockPainter& p, ui::Color colour, float x, float y, float d, int n);

// A mock button's width: its label at 13 px (body family when plain,
// strong otherwise) plus 24.
float mock_button_width(const MockPainter& p, std::string_view label, bool plain);
// A button filling the rectangle: plain (the plan's fill, a field edge,
// ink) or the accent look; with a halo 6 px outside it.
void mock_button(const MockPainter& p, const ui::Rect& rect, std::string_view label, bool plain,
                 bool halo);

// A dialog: its drop edge stroke-rule deep, the panel with its edge, the
// title at (left + 12, top + 10).
void mock_window(const MockPainter& p, const ui::Rect& rect, std::string_view title);
// A labelled value box of the dialog, centred on top + dy.
void mock_form_row(const MockPainter& p, const ui::Rect& window, float dy, std::string_view label,
                   std::string_view value, bool halo);

// A printed work-order page in its fixed paper colours, over a drop edge
// of that colour and depth.
void mock_page(const MockPainter& p, const ui::Rect& rect, ui::Color edge, float edge_width);

// The roll strip: a foot tape along the top and the cuts 14'0, 13'6 and
// 8'0 at 6.8 px a foot; a cut that would pass right − 2 is left out with
// every cut after it.
void mock_roll_strip(const MockPainter& p, const ui::Rect& rect);

// The five view tabs from x, on the 30 px band from top, one picked.
void mock_view_tabs(const MockPainter& p, float x, float top, std::string_view picked);

// A 2 px muted arrow from a to b, its head 9 px long and 12 px wide.
void mock_arrow(const MockPainter& p, MockPoint a, MockPoint b);
// A small muted text centred on the point.
void mock_caption(const MockPainter& p, std::string_view text, MockPoint at);

// Shared by the painters and the scenes.
enum class TextAnchor : std::uint8_t { top_left, left_middle, centre, bottom_left };
void mock_text(const MockPainter& p, ui::StyleName style, float size, ui::Color colour,
               std::string_view text, MockPoint at, TextAnchor anchor);
// A halo `grow` px outside the rectangle, radius 3.
void mock_halo(const MockPainter& p, const ui::Rect& rect, float grow);
// A dashed line through the canvas's dash splitter: a full dash first.
void mock_dashed_line(const MockPainter& p, MockPoint a, MockPoint b, ui::Color colour, float width,
                      float dash, float gap);
// The rectangle filled, and its edge stroked inside it.
void mock_fill(const MockPainter& p, const ui::Rect& rect, ui::Color colour, float radius);
void mock_edge(const MockPainter& p, const ui::Rect& rect, ui::Color colour, float radius,
               float width);

}  // namespace plyfold::app::settings
