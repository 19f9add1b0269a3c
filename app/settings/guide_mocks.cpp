/*
 * Paints simplified pieces of the program's interface straight into an ImGui draw list, at the
 * screen positions it is given. The larger pieces are built from a few basic ones: fill, edge,
 * line, text and halo. Text goes through mock_text, which also logs it, so a label drawn another
 * way would be missing from the log. Nothing is kept between calls, and later shapes cover earlier
 * ones, so halos and drop edges have to be painted before what they belong to.
 */
#include "app/settings/guide_mocks.hpp"

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <string>

#include "app/canvas/painters/canvas_painter.hpp"
#include "app/canvas/painters/item_painter.hpp"
#include "app/ui/core/contrast.hpp"
#include "app/ui/core/imgui_color.hpp"
#include "app/ui/core/ui_id.hpp"

namespace plyfold::app::settings {

namespace {

constexpr float foot_width = 6.8f;  // the roll strip's scale

ImVec2 im(float x, float y) { return {x, y}; }

// A size of 0 keeps the style's own. The result may be null: mock_text then draws nothing, and the
// width calculations count the label as 0.
ImFont* font_of(const MockPainter& p, ui::StyleName style, float size) {
  ui::FontId id = p.theme.style(style).font;
  if (size > 0) id.size = size;
  return p.look.font(id);
}

// The font must not be null. The end pointer is passed because a string_view need not end in a
// zero byte.
ImVec2 text_size(ImFont* font, std::string_view text) {
  return font->CalcTextSizeA(font->FontSize, FLT_MAX, 0, text.data(), text.data() + text.size());
}

// The corners go round the L clockwise from the top left, so wall i runs from corner i to i + 1
// and the last one closes it. The outline and the room being drawn both rely on this order. At the
// origin with d = 10 the inner corner is at (80, 80) and the L is 140 wide and 120 high.
std::array<MockPoint, 6> l_corners(float x, float y, float d) {
  return {{{x, y},
           {x + 14 * d, y},
           {x + 14 * d, y + 8 * d},
           {x + 8 * d, y + 8 * d},
           {x + 8 * d, y + 12 * d},
           {x, y + 12 * d}}};
}

ui::Rect grown(const ui::Rect& r, float by) {
  return {r.left - by, r.top - by, r.right + by, r.bottom + by};
}

void mock_line(const MockPainter& p, MockPoint a, MockPoint b, ui::Color colour, float width) {
  p.list.AddLine(im(a.x, a.y), im(b.x, b.y), ui::im_color(colour), width);
}

// The feet set how wide the box is drawn and the length is the text on it. Neither is worked out
// from the other, so change them together: 13.5 goes with "13'6".
struct RollCut {
  float feet;
  std::string_view length;
};
constexpr std::array<RollCut, 3> roll_cuts = {{{14, "14'0"}, {13.5f, "13'6"}, {8, "8'0"}}};

// The picked tab is found by comparing text, so a caller must pass one of these words exactly, or
// no tab is marked.
constexpr std::array<std::string_view, 5> view_tabs = {"Plan", "Seams", "Cuts", "Quote",
                                                       "Work order"};

// The L filled as its two rectangles, then outlined.
void l_room(const MockPainter& p, ui::Color fill, ui::Color edge, float x, float y, float d,
            float width) {
  // The two rectangles overlap in the upper left 8d × 8d, so the fill has to be opaque to give one
  // even tone.
  mock_fill(p, {x, y, x + 14 * d, y + 8 * d}, fill, 0);
  mock_fill(p, {x, y, x + 8 * d, y + 12 * d}, fill, 0);
  std::array<ImVec2, 6> outline;
  const auto corners = l_corners(x, y, d);
  for (std::size_t i = 0; i < corners.size(); ++i) outline[i] = im(corners[i].x, corners[i].y);
  p.list.AddPolyline(outline.data(), static_cast<int>(outline.size()), ui::im_color(edge),
                     ImDrawFlags_Closed, width);
}

}  // namespace

void mock_fill(const MockPainter& p, const ui::Rect& rect, ui::Color colour, float radius) {
  p.list.AddRectFilled(im(rect.left, rect.top), im(rect.right, rect.bottom), ui::im_color(colour),
                       radius);
}

void mock_edge(const MockPainter& p, const ui::Rect& rect, ui::Color colour, float radius,
               float width) {
  // A stroke of 0 means no edge. Written this way round, the test also turns away a NaN.
  if (!(width > 0)) return;
  // The toolkit strokes half a pixel inside the rectangle; the edge lies
  // wholly inside it, as wide as asked.
  const float in = width / 2 - 0.5f;
  // For a width of 3 the inset is 1, and ImGui's own half pixel puts the middle of the stroke 1.5
  // px inside, so it covers 0 to 3. For a width of 1 the inset is 0.
  p.list.AddRect(im(rect.left + in, rect.top + in), im(rect.right - in, rect.bottom - in),
                 ui::im_color(colour), radius, 0, width);
}

void mock_text(const MockPainter& p, ui::StyleName style, float size, ui::Color colour,
               std::string_view text, MockPoint at, TextAnchor anchor) {
  ImFont* font = font_of(p, style, size);
  // Leaves before logging as well, so the log holds no text that was not drawn.
  if (font == nullptr || text.empty()) return;
  const ImVec2 s = text_size(font, text);
  float x = at.x, y = at.y;
  // ImGui draws text from its top left corner, so the anchor is turned into that corner. A text 40
  // × 14 centred on (100, 50) starts at (80, 43).
  switch (anchor) {
    case TextAnchor::top_left:
      break;
    case TextAnchor::left_middle:
      y -= s.y / 2;
      break;
    case TextAnchor::centre:
      x -= s.x / 2;
      y -= s.y / 2;
      break;
    case TextAnchor::bottom_left:
      y -= s.y;
      break;
  }
  p.list.AddText(font, font->FontSize, im(x, y), ui::im_color(colour), text.data(),
                 text.data() + text.size());
  p.ctx.log_node(ui::id("guide picture").with(text), ui::AccessRole::image, std::string(text),
                 {x, y, x + s.x, y + s.y});
}

// The halo is a filled rectangle and not a ring, so it must be painted before the piece it
// surrounds, or it would cover it.
void mock_halo(const MockPainter& p, const ui::Rect& rect, float grow) {
  const ui::Rect halo = grown(rect, grow);
  mock_fill(p, halo, ui::scaled(p.colors.this_one, 0.55f), 3);
  mock_edge(p, halo, p.colors.this_one_edge, 3, 1);
}

void mock_dashed_line(const MockPainter& p, MockPoint a, MockPoint b, ui::Color colour, float width,
                      float dash, float gap) {
  canvas::DrawListPainter shapes(p.list);
  const ImVec2 clip_min = p.list.GetClipRectMin();
  const ImVec2 clip_max = p.list.GetClipRectMax();
  // Wraps the draw list for this one call so the canvas's dash code can be used. The points are
  // already screen points, and the draw list's present clip rectangle is handed on as the visible
  // area.
  const canvas::CanvasPainter canvas{
      {}, shapes, p.theme, p.colors, {clip_min.x, clip_min.y, clip_max.x, clip_max.y}};
  canvas::dashed_screen_line(canvas, {a.x, a.y}, {b.x, b.y}, colour, width, dash, gap);
}

void mock_room(const MockPainter& p, ui::Color fill, ui::Color edge, float x, float y, float d) {
  l_room(p, fill, edge, x, y, d, 2);
}

void mock_room_drawing(const MockPainter& p, ui::Color colour, float x, float y, float d, int n) {
  const auto corners = l_corners(x, y, d);
  const int count = static_cast<int>(corners.size());
  // With n = 2, two walls are solid, the third is dashed and three corners have dots. With n = 5
  // the dashed wall runs back to corner 0 through the modulo, and with n = 6 the room is closed
  // and nothing is dashed.
  n = std::clamp(n, 0, count);
  for (int i = 0; i < n; ++i) mock_line(p, corners[i], corners[(i + 1) % count], colour, 2);
  if (n < count) mock_dashed_line(p, corners[n], corners[(n + 1) % count], colour, 2, 6, 4);
  // The second test matters when n is 6: there is no seventh corner to put a dot on.
  for (int i = 0; i <= n && i < count; ++i) {
    p.list.AddCircleFilled(im(corners[i].x, corners[i].y), 3.5f, ui::im_color(colour));
  }
}

// The flag must be the one later given to mock_button, since it picks the font measured here. As
// the label is centred, the 24 leaves 12 px on each side.
float mock_button_width(const MockPainter& p, std::string_view label, bool plain) {
  ImFont* font = font_of(p, plain ? ui::StyleName::body : ui::StyleName::strong, 13);
  return (font != nullptr ? text_size(font, label).x : 0) + 24;
}

void mock_button(const MockPainter& p, const ui::Rect& rect, std::string_view label, bool plain,
                 bool halo) {
  if (halo) mock_halo(p, rect, 6);
  if (plain) {
    mock_fill(p, rect, p.colors.plan, 3);
    mock_edge(p, rect, p.colors.field_border, 3, p.colors.stroke_control);
  } else {
    mock_fill(p, rect, p.colors.accent, 3);
  }
  mock_text(p, plain ? ui::StyleName::body : ui::StyleName::strong, 13,
            plain ? p.colors.ink : p.colors.on_accent, label,
            {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2}, TextAnchor::centre);
}

void mock_window(const MockPainter& p, const ui::Rect& rect, std::string_view title) {
  const float rule = p.colors.stroke_rule;
  // The same rectangle moved down by the rule and covered by the panel, so just a strip along the
  // bottom shows.
  mock_fill(p, {rect.left, rect.top + rule, rect.right, rect.bottom + rule}, p.colors.border, 3);
  mock_fill(p, rect, p.colors.panel, 3);
  mock_edge(p, rect, p.colors.border, 3, rule);
  mock_text(p, ui::StyleName::strong, 13, p.colors.ink, title, {rect.left + 12, rect.top + 10},
            TextAnchor::top_left);
}

void mock_form_row(const MockPainter& p, const ui::Rect& window, float dy, std::string_view label,
                   std::string_view value, bool halo) {
  const float y = window.top + dy;
  mock_text(p, ui::StyleName::small, 0, p.colors.muted, label, {window.left + 12, y},
            TextAnchor::left_middle);
  // The box is 22 high and starts 86 px in, which leaves the label 74 px from its own start. In a
  // window from 100 to 320 the label starts at 112 and the box runs from 186 to 308.
  const ui::Rect box{window.left + 86, y - 11, window.right - 12, y + 11};
  if (halo) mock_halo(p, box, 5);
  mock_fill(p, box, p.colors.plan, 3);
  mock_edge(p, box, p.colors.field_border, 3, p.colors.stroke_control);
  mock_text(p, ui::StyleName::body, 13, p.colors.ink, value, {box.left + 6, y},
            TextAnchor::left_middle);
}

void mock_page(const MockPainter& p, const ui::Rect& rect, ui::Color edge, float edge_width) {
  // These colours are constants and are not taken from the colour set, so the page looks the same
  // in light and dark.
  constexpr ui::Color paper = ui::opaque(0xFF, 0xFF, 0xFF);
  constexpr ui::Color paper_edge = ui::opaque(0xD3, 0xDA, 0xE2);
  constexpr ui::Color print = ui::opaque(0x24, 0x28, 0x2C);
  constexpr ui::Color grey_line = ui::opaque(0xC6, 0xCB, 0xD0);
  constexpr ui::Color floor = ui::opaque(0xEC, 0xE5, 0xD8);
  constexpr ui::Color seam = ui::opaque(0x2F, 0x64, 0xB5);

  mock_fill(p, {rect.left, rect.top + edge_width, rect.right, rect.bottom + edge_width}, edge, 2);
  mock_fill(p, rect, paper, 2);
  mock_edge(p, rect, paper_edge, 2, 1);

  const float w = rect.width() - 20;
  // One foot of the room in pixels, chosen so that its 14 feet take 62 % of the inner width. On a
  // page 160 wide the inner width is 140 and a foot is 6.2 px, so the room is 86.8 wide and 74.4
  // high.
  const float l = 0.62f * w / 14;
  const float f = rect.left + 10;
  const float t = rect.top;
  mock_fill(p, {f, t + 10, f + 0.55f * w, t + 16}, print, 0);
  mock_fill(p, {f, t + 20, f + 0.35f * w, t + 24}, grey_line, 0);

  const float room_top = t + 32;
  l_room(p, floor, print, f, room_top, l, 1.5f);
  // The seam is 12 feet from the left, where the L is only 8 feet deep, so it stops at that wall.
  mock_dashed_line(p, {f + 12 * l, room_top}, {f + 12 * l, room_top + 8 * l}, seam, 1.5f, 4, 3);

  // The cut strip at half the room's scale: 14, 13.5 and 8 feet.
  const float strip_top = room_top + 12 * l + 8;
  float x = f;
  for (const float half_feet : {7.0f, 6.75f, 4.0f}) {
    // The box ends 1 px short while x moves on by the full length, which leaves a gap without
    // shifting the later cuts.
    const ui::Rect box{x, strip_top, x + half_feet * l - 1, strip_top + 10};
    mock_fill(p, box, floor, 0);
    mock_edge(p, box, print, 0, 1);
    x += half_feet * l;
  }
  float line_top = strip_top + 18;
  for (const float share : {0.9f, 0.7f, 0.8f, 0.5f}) {
    // Rows that would start in the last 8 px are left out. On the 160 wide page, if it is also 160
    // high, rows start at 132.4, 140.4 and 148.4 and the fourth is dropped.
    if (line_top > rect.bottom - 8) break;
    mock_fill(p, {f, line_top, f + share * w, line_top + 3}, grey_line, 0);
    line_top += 8;
  }
}

void mock_roll_strip(const MockPainter& p, const ui::Rect& rect) {
  mock_fill(p, rect, p.colors.plan, 0);
  mock_edge(p, rect, p.colors.border, 0, p.colors.stroke_rule);

  const float tape_end = rect.top + 12;
  // The loop ends at the strip's right edge, so a wider strip gets a longer tape. Each x is worked
  // out from k, so rounding does not add up along it.
  for (int k = 0;; ++k) {
    const float x = rect.left + 4 + foot_width * static_cast<float>(k);
    if (!(x < rect.right - 2)) break;
    // Every fifth foot gets a tall tick, and from 10 on every tenth gets its number.
    const float tall = k % 5 == 0 ? 6.0f : 3.0f;
    mock_line(p, {x, tape_end - tall}, {x, tape_end}, p.colors.lead, 1);
    if (k >= 10 && k % 10 == 0) {
      mock_text(p, ui::StyleName::tick, 12, p.colors.lead, std::to_string(k) + "'",
                {x + 2, rect.top + 7}, TextAnchor::bottom_left);
    }
  }

  const ui::Color fill = p.colors.laid_room_fill;
  // The ink is chosen against the fill, so the numbers stay readable when the colour set changes
  // the fill.
  const ui::Color ink = ui::contrast_ink_for(p.theme, fill);
  // The same 4 px start as the tape's zero, so the first cut can be read off against the tape.
  float start = rect.left + 4;
  int number = 1;
  for (const RollCut& cut : roll_cuts) {
    // Each box stops 2 px short of the next start. The starts are 4, 99.2 and 191 px in, and the
    // last box ends at 243.4, so the strip must be at least 245.4 wide to show all three.
    const ui::Rect box{start, rect.top + 15, start + cut.feet * foot_width - 2, rect.bottom - 4};
    if (box.right > rect.right - 2) break;
    mock_fill(p, box, fill, 2);
    mock_edge(p, box, p.colors.wall, 2, 1);
    mock_text(p, ui::StyleName::small, 12, ink, std::to_string(number),
              {box.left + 3, rect.top + 16}, TextAnchor::top_left);
    // Moved a little right and down from the centre, away from the number in the top left corner.
    mock_text(p, ui::StyleName::strong, 13, ink, cut.length,
              {(box.left + box.right) / 2 + 4, (box.top + box.bottom) / 2 + 3}, TextAnchor::centre);
    start += cut.feet * foot_width;
    ++number;
  }
}

void mock_view_tabs(const MockPainter& p, float x, float top, std::string_view picked) {
  for (const std::string_view tab : view_tabs) {
    const bool is_picked = tab == picked;
    const ui::StyleName style = is_picked ? ui::StyleName::strong : ui::StyleName::body;
    ImFont* font = font_of(p, style, 13);
    // Measured in the font the tab is drawn in, so the tabs after the picked one shift with its
    // strong lettering.
    const float width = (font != nullptr ? text_size(font, tab).x : 0) + 20;
    const ui::Rect box{x, top, x + width, top + 30};
    if (is_picked) {
      // The halo reaches 5 px out and the tabs stand 6 px apart, so it stays clear of its
      // neighbours.
      mock_halo(p, box, 5);
      mock_fill(p, box, p.colors.accent_soft, 3);
    }
    mock_text(p, style, 13, is_picked ? p.colors.accent : p.colors.ink, tab,
              {x + width / 2, top + 15}, TextAnchor::centre);
    x += width + 6;
  }
}

void mock_arrow(const MockPainter& p, MockPoint a, MockPoint b) {
  mock_line(p, a, b, p.colors.muted, 2);
  const float dx = b.x - a.x;
  const float dy = b.y - a.y;
  const float length = std::hypot(dx, dy);
  // Two equal points have no direction, and going on would divide by zero; no head is drawn.
  if (!(length > 0)) return;
  const float ux = dx / length;
  const float uy = dy / length;
  // The head's two strokes run from b to points 9 px back along the arrow and 6 px to either side.
  // From (0, 0) to (30, 0) they end at (21, 6) and (21, -6).
  const MockPoint back{b.x - 9 * ux, b.y - 9 * uy};
  mock_line(p, b, {back.x - 6 * uy, back.y + 6 * ux}, p.colors.muted, 2);
  mock_line(p, b, {back.x + 6 * uy, back.y - 6 * ux}, p.colors.muted, 2);
}

void mock_caption(const MockPainter& p, std::string_view text, MockPoint at) {
  mock_text(p, ui::StyleName::small, 0, p.colors.muted, text, at, TextAnchor::centre);
}

}  // namespace plyfold::app::settings
