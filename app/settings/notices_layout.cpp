/*
 * Shows a long text in a scroll area while painting only the paragraphs in view. notice_paragraphs
 * finds the paragraphs as byte ranges, lay_out_notices stacks them with their measured heights,
 * and notices_in_view searches that stack for the visible band. notices_area ties them together
 * and keeps the finished layout in the frame's memory under its id, so measuring is repeated only
 * when an input differs.
 */
#include "app/settings/notices_layout.hpp"

#include <algorithm>
#include <cfloat>
#include <utility>

#include "app/ui/core/imgui_color.hpp"
#include "app/ui/core/text_wrap.hpp"
#include "app/ui/widgets/scroll_area.hpp"

namespace plyfold::app::settings {

namespace {

bool blank_line(std::string_view line) {
  return line.find_first_not_of(" \t\r") == std::string_view::npos;
}

}  // namespace

// For "a\nb\n\n\nc" this gives {0, 3, 0} and {6, 1, 2}: the first keeps its inner line break, the
// second has two blank lines before it. Blank lines after the last paragraph are counted but
// belong to none, so they add no height.
std::vector<NoticeParagraph> notice_paragraphs(std::string_view text) {
  std::vector<NoticeParagraph> out;
  std::size_t blanks = 0;
  std::optional<NoticeParagraph> open;
  std::size_t at = 0;
  // The "<=" allows a last pass at the very end of the text; at then becomes size + 1 and the loop
  // ends, also for an empty text.
  while (at <= text.size()) {
    const std::size_t end = std::min(text.find('\n', at), text.size());
    const std::string_view line = text.substr(at, end - at);
    if (blank_line(line)) {
      if (open) out.push_back(*std::exchange(open, std::nullopt));
      // The text's last line, after its final line break, is no line.
      if (end < text.size() || !line.empty()) ++blanks;
    } else if (open) {
      open->size = end - open->start;
    } else {
      open = NoticeParagraph{at, end - at, blanks};
      blanks = 0;
    }
    at = end + 1;
  }
  if (open) out.push_back(*open);
  return out;
}

NoticesLayout lay_out_notices(std::string text, float width, float font_size, float line_height,
                              const std::function<float(std::string_view)>& wrapped_height) {
  NoticesLayout layout;
  layout.text = std::move(text);
  layout.width = width;
  layout.font_size = font_size;
  // Split from the layout's own copy, as text has been moved from. Offsets stay right when the
  // layout is moved, where views into the string might not.
  layout.paragraphs = notice_paragraphs(layout.text);
  float y = 0;
  for (const NoticeParagraph& p : layout.paragraphs) {
    y += static_cast<float>(p.blank_lines_before) * line_height;
    const float h = wrapped_height(std::string_view(layout.text).substr(p.start, p.size));
    layout.tops.push_back(y);
    layout.heights.push_back(h);
    y += h;
  }
  layout.height = y;
  return layout;
}

// The binary search relies on bottoms that never decrease down the list. Touching the band is not
// enough: with tops 0, 30, 60, heights of 20 and the band [20, 60), the result is [1, 2).
ParagraphRange notices_in_view(const NoticesLayout& layout, float top, float bottom) {
  const std::size_t n = layout.tops.size();
  // The first paragraph whose bottom lies below the band's top.
  std::size_t first = 0;
  std::size_t count = n;
  while (count > 0) {
    const std::size_t half = count / 2;
    const std::size_t mid = first + half;
    if (layout.tops[mid] + layout.heights[mid] <= top) {
      first = mid + 1;
      count -= half + 1;
    } else {
      count = half;
    }
  }
  std::size_t last = first;
  while (last < n && layout.tops[last] < bottom) ++last;
  return {first, last};
}

std::size_t notices_area(ui::FrameContext& ctx, ui::UiId id, std::string text, ImFont* font,
                         ui::Color color, float width, float max_height) {
  const ui::ScrollArea area = ui::begin_scroll_area(ctx, id, width, max_height);
  ctx.log_node(id, ui::AccessRole::group, "notices", area.rect);
  std::size_t painted = 0;
  if (font != nullptr) {
    const float wrap = ImGui::GetContentRegionAvail().x;
    const float size = font->FontSize;
    using Kept = std::shared_ptr<const NoticesLayout>;
    Kept layout = ctx.memory.stored<Kept>(id).value_or(nullptr);
    // The text is compared before it is moved into a new layout, and wrap is the width inside the
    // area, not the one passed in.
    if (!layout || layout->width != wrap || layout->font_size != size || layout->text != text) {
      layout = std::make_shared<const NoticesLayout>(lay_out_notices(
          std::move(text), wrap, size, size,
          [&](std::string_view p) { return ui::wrapped_text_size(font, size, p, wrap).y; }));
      ctx.memory.store(id, layout);
    }
    const ImVec2 top = ImGui::GetCursorScreenPos();
    // One item as tall as the whole text, so the area scrolls over all of
    // it; the paragraphs in view are painted over it.
    ImGui::Dummy({wrap, layout->height});
    const ParagraphRange shown = notices_in_view(*layout, area.view_top, area.view_bottom);
    ImDrawList& list = *ImGui::GetWindowDrawList();
    const std::string_view all = layout->text;
    for (std::size_t i = shown.first; i < shown.last; ++i) {
      const NoticeParagraph& p = layout->paragraphs[i];
      const char* begin = all.data() + p.start;
      ui::add_wrapped_text(list, font, size, {top.x, top.y + layout->tops[i]}, ui::im_color(color),
                           std::string_view(begin, p.size), wrap);
      ++painted;
    }
  }
  // Outside the font check, so that the area begun above is ended without a font as well.
  ui::end_scroll_area(ctx, area);
  return painted;
}

}  // namespace plyfold::app::settings
