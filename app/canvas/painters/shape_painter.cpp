/*
 * Draws lines, paths, circles, coloured meshes and text by appending to an ImGui draw list, so
 * later calls lie over earlier ones. Between calls the painter keeps whether it has a clip
 * rectangle pushed and the last colour it converted. Meshes and turned text go below ImGui's
 * drawing calls and write or move vertices in the list's own buffer.
 */
#include "app/canvas/painters/shape_painter.hpp"

#include <cfloat>
#include <cmath>
#include <limits>
#include <vector>

#include "app/ui/core/imgui_color.hpp"

namespace plyfold::app::canvas {
inline namespace painters {

namespace {

ImVec2 im(ScreenPoint p) { return {p.x, p.y}; }

// Draws one section from x; gives the x after it.
float add_section(ImDrawList& list, const ui::FontTable& fonts, const TextSection& s, float x,
                  float y) {
  // The leading space counts even when the section has no font or no text and draws nothing.
  x += s.space_before;
  const SectionFont f = section_font(fonts, s);
  if (!f.font || s.text.empty()) return x;
  const ImU32 col = ui::im_color(s.color);
  const char* begin = s.text.data();
  const char* end = begin + s.text.size();
  if (s.letter_spacing == 0) {
    list.AddText(f.font, f.pixels, {x, y}, col, begin, end);
    return x + f.font->CalcTextSizeA(f.pixels, FLT_MAX, 0, begin, end).x;
  }
  // Spaced letters go one code point at a time.
  while (begin < end) {
    // UTF-8 continuation bytes start with the bits 10, so they are taken along with their lead
    // byte and a three-byte character is drawn once, whole.
    const char* next = begin + 1;
    while (next < end && (static_cast<unsigned char>(*next) & 0xC0) == 0x80) ++next;
    list.AddText(f.font, f.pixels, {x, y}, col, begin, next);
    // The spacing follows the last letter too, so the returned x lies one spacing past it.
    x += f.font->CalcTextSizeA(f.pixels, FLT_MAX, 0, begin, next).x + s.letter_spacing;
    begin = next;
  }
  return x;
}

}  // namespace

// Balances the push in clip(); left on, the rectangle would go on cutting whatever is drawn to the
// list next. The list must outlive the painter.
DrawListPainter::~DrawListPainter() {
  if (clipped_) list_.PopClipRect();
}

void DrawListPainter::clip(const ui::Rect& rect) {
  // A second clip replaces the painter's first instead of narrowing it. It is still cut to the
  // clip already on the list, which the `true` below asks for.
  if (clipped_) list_.PopClipRect();
  list_.PushClipRect({rect.left, rect.top}, {rect.right, rect.bottom}, true);
  clipped_ = true;
}

ImU32 DrawListPainter::toolkit_colour(ui::Color color) {
  // A run of one colour, as in a mesh filled evenly, is converted once.
  if (color != last_colour_) {
    last_colour_ = color;
    last_toolkit_colour_ = ui::im_color(color);
  }
  return last_toolkit_colour_;
}

void DrawListPainter::line(ScreenPoint from, ScreenPoint to, ui::Color color, float width) {
  list_.AddLine(im(from), im(to), toolkit_colour(color), width);
}

void DrawListPainter::polyline(std::span<const ScreenPoint> points, bool closed, ui::Color color,
                               float width) {
  if (points.size() < 2) return;
  std::vector<ImVec2> at;
  at.reserve(points.size());
  for (const ScreenPoint p : points) at.push_back(im(p));
  list_.AddPolyline(at.data(), static_cast<int>(at.size()), toolkit_colour(color),
                    closed ? ImDrawFlags_Closed : ImDrawFlags_None, width);
}

void DrawListPainter::circle(ScreenPoint centre, float radius, ui::Color color, float width) {
  // Negated so that a NaN radius is refused along with zero and below.
  if (!(radius > 0)) return;
  list_.AddCircle(im(centre), radius, toolkit_colour(color), 0, width);
}

}  // namespace painters
}  // namespace plyfold::app::canvas

namespace plyfold::app::canvas {
inline namespace painters {

void DrawListPainter::mesh(std::span<const MeshVertex> vertices,
                           std::span<const std::uint32_t> indices) {
  if (vertices.empty() || indices.size() < 3) return;
  // A mesh with more vertices than ImGui's index type can number is dropped whole.
  if (vertices.size() > std::numeric_limits<ImDrawIdx>::max()) return;
  const int vtx = static_cast<int>(vertices.size());
  // Indices beyond the last full triangle are ignored: 8 become 6.
  const int idx = static_cast<int>(indices.size() - indices.size() % 3);
  const ImVec2 uv = ImGui::GetFontTexUvWhitePixel();
  list_.PrimReserve(idx, vtx);
  // Read only after PrimReserve, which may start a new vertex offset and set this count back to
  // zero.
  const auto base = static_cast<ImDrawIdx>(list_._VtxCurrentIdx);
  for (const MeshVertex& v : vertices) {
    list_._VtxWritePtr->pos = im(v.at);
    list_._VtxWritePtr->uv = uv;
    list_._VtxWritePtr->col = toolkit_colour(v.color);
    ++list_._VtxWritePtr;
  }
  for (int i = 0; i < idx; ++i) {
    const std::uint32_t at = indices[static_cast<std::size_t>(i)];
    // An index past the vertices points at the first one: a flat triangle.
    *list_._IdxWritePtr++ = static_cast<ImDrawIdx>(base + (at < vertices.size() ? at : 0));
  }
  // Writing through the pointers does not advance ImGui's vertex count. Without this step the next
  // shape's indices would point into this mesh.
  list_._VtxCurrentIdx += static_cast<unsigned int>(vtx);
}

TextExtent DrawListPainter::measure(const TextLayout& layout) const {
  return fonts_ ? measure_text_layout(*fonts_, layout) : TextExtent{};
}

void DrawListPainter::text(const PaintedText& text) {
  if (!fonts_) return;
  // Marks where this text's vertices begin, so the turn below moves them and their underlines and
  // nothing drawn earlier.
  const int first = list_.VtxBuffer.Size;
  float x = text.top_left.x;
  const float y = text.top_left.y;
  float height = 0;
  for (const TextSection& s : text.layout.sections) {
    const float start = x + s.space_before;
    x = add_section(list_, *fonts_, s, x, y);
    const SectionFont f = section_font(*fonts_, s);
    if (f.font) height = std::max(height, f.pixels);
    if (text.underlined && x > start) {
      const float under = y + (f.font ? f.pixels : 0);
      list_.AddLine({start, under}, {x, under}, ui::im_color(s.color), 1.0f);
    }
  }
  if (!text.turned) return;
  // A quarter turn reading up the page, about the top-left corner, then
  // moved by c − r so that the middle stays where the upright text had it.
  const float hw = (x - text.top_left.x) / 2;
  const float hh = height / 2;
  // For text 40 wide and 10 high, hw = 20 and hh = 5 give mx = 15 and my = 25. Measured from
  // top_left, the corner (0, 0) goes to (15, 25), the far end (40, 0) to (15, −15), and the middle
  // (20, 5) stays put.
  const float mx = hw - hh;
  const float my = hh + hw;
  for (int i = first; i < list_.VtxBuffer.Size; ++i) {
    ImVec2& p = list_.VtxBuffer.Data[i].pos;
    const float dx = p.x - text.top_left.x;
    const float dy = p.y - text.top_left.y;
    p = {text.top_left.x + dy + mx, text.top_left.y - dx + my};
  }
}

}  // namespace painters
}  // namespace plyfold::app::canvas
