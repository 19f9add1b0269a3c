/*
 * Measures and paints the strip's text straight through ImGui fonts and draw lists. Painting goes
 * through the same measuring function that the cutting uses, so widths and positions agree. A
 * missing font measures as zero width and paints nothing.
 */
#include "app/views/strip_paint.hpp"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "app/ui/core/imgui_color.hpp"

namespace plyfold::app::views {

namespace {
constexpr std::string_view ellipsis = "\u2026";
}

StripFont strip_font(const ui::UiLook& look, const ui::Theme& theme, ui::StyleName style) {
  const ui::FontId id = theme.style(style).font;
  return StripFont{look.font(id), id.size};
}

ImVec2 strip_text_size(const StripFont& font, std::string_view text) {
  // The height is still the font's size, so a line keeps its place when its text is empty.
  if (font.font == nullptr || text.empty()) return {0, font.size};
  return font.font->CalcTextSizeA(font.size, FLT_MAX, 0, text.data(), text.data() + text.size());
}

void paint_strip_text(ImDrawList& list, const StripFont& font, float left, float centre_y,
                      std::string_view text, ui::Color colour) {
  if (font.font == nullptr || text.empty()) return;
  const ImVec2 size = strip_text_size(font, text);
  list.AddText(font.font, font.size, {left, centre_y - size.y / 2}, ui::im_color(colour),
               text.data(), text.data() + text.size());
}

void paint_runs_cut(ImDrawList& list, std::span<const StripRun> runs, float left, float centre_y,
                    float limit) {
  float whole = 0;
  for (const StripRun& run : runs) whole += strip_text_size(run.font, run.text).x;
  float x = left;
  // The uncut case is settled first, so room for the "…" is held back only when something must go.
  if (left + whole <= limit) {
    for (const StripRun& run : runs) {
      paint_strip_text(list, run.font, x, centre_y, run.text, run.colour);
      x += strip_text_size(run.font, run.text).x;
    }
    return;
  }
  // Cut: each run up to what fits before the limit less the "…" in the
  // style of the run where the cut falls.
  for (const StripRun& run : runs) {
    if (run.font.font == nullptr) continue;
    const float dots = strip_text_size(run.font, ellipsis).x;
    const float width = strip_text_size(run.font, run.text).x;
    // With a limit of 100 and dots 8 wide, runs of 60 and 50 from 0 paint the first whole (68
    // fits) and cut the second to 32. As all the runs together pass the limit, the last one at the
    // latest fails this test.
    if (x + width + dots <= limit) {
      paint_strip_text(list, run.font, x, centre_y, run.text, run.colour);
      x += width;
      continue;
    }
    const char* end = run.text.data();
    // Never negative: when even the dots barely fit, the run keeps no text.
    const float room = std::max(limit - dots - x, 0.0f);
    // ImGui sets `end` to the first character that didn't fit, which bounds the kept text.
    run.font.font->CalcTextSizeA(run.font.size, room, 0, run.text.data(),
                                 run.text.data() + run.text.size(), &end);
    const std::string_view kept(run.text.data(), static_cast<std::size_t>(end - run.text.data()));
    paint_strip_text(list, run.font, x, centre_y, kept, run.colour);
    x += strip_text_size(run.font, kept).x;
    paint_strip_text(list, run.font, x, centre_y, ellipsis, run.colour);
    return;
  }
}

// Works on vertices already in the list, so `first` must be the buffer's size noted before the
// drawing to fade. Only the alpha byte changes: 255 at 0.4 becomes 102. The factor belongs between
// 0 and 1, as the result isn't clamped to a byte.
void fade_vertices(ImDrawList& list, int first, float factor) {
  for (int i = std::max(first, 0); i < list.VtxBuffer.Size; ++i) {
    ImU32& colour = list.VtxBuffer[i].col;
    const auto alpha = static_cast<float>((colour >> IM_COL32_A_SHIFT) & 0xFF);
    const auto faded = static_cast<ImU32>(std::lround(alpha * factor));
    colour = (colour & ~IM_COL32_A_MASK) | (faded << IM_COL32_A_SHIFT);
  }
}

}  // namespace plyfold::app::views
