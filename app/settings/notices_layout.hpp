#pragma once
// The notices laid out for a scroll area, paragraph by paragraph. The text
// is tens of thousands of characters: one wrapped label would reserve its
// vertices in one go, past what 16-bit indices reach, and would cost more
// each frame the longer it grows. So the text is split at blank lines,
// each paragraph's wrapped height is measured once for the width and the
// font, and a frame paints only the paragraphs that meet the band in view;
// the rest stand as empty space of their height. The text is still shown
// whole, never cut.
//
// notice_paragraphs, lay_out_notices and notices_in_view are pure;
// notices_area draws with ImGui on the interface thread and keeps its
// layout in the frame's memory between frames.
#include <imgui.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/ui/core/frame_context.hpp"
#include "app/ui/core/theme.hpp"
#include "app/ui/core/ui_id.hpp"

namespace plyfold::app::settings {

// One paragraph: where its bytes lie in the text, and how many blank lines
// stand before it.
struct NoticeParagraph {
  std::size_t start = 0;
  std::size_t size = 0;
  std::size_t blank_lines_before = 0;
  friend bool operator==(const NoticeParagraph&, const NoticeParagraph&) = default;
};

// The runs of lines that are not blank (a line of spaces, tabs and a
// carriage return counts as blank), in order; no line break ends one.
std::vector<NoticeParagraph> notice_paragraphs(std::string_view text);

struct NoticesLayout {
  std::string text;  // the text laid out
  float width = 0;   // wrapped at
  float font_size = 0;
  std::vector<NoticeParagraph> paragraphs;
  std::vector<float> tops;     // each paragraph's top, from the content's top
  std::vector<float> heights;  // and its wrapped height
  float height = 0;            // the whole content
};

// The layout of the text: each paragraph as high as `wrapped_height` says,
// each blank line before it `line_height` high.
NoticesLayout lay_out_notices(std::string text, float width, float font_size, float line_height,
                              const std::function<float(std::string_view)>& wrapped_height);

// The paragraphs [first, last) that meet the band [top, bottom) of the
// content.
struct ParagraphRange {
  std::size_t first = 0;
  std::size_t last = 0;
  friend bool operator==(const ParagraphRange&, const ParagraphRange&) = default;
};
ParagraphRange notices_in_view(const NoticesLayout& layout, float top, float bottom);

// The text in a scroll area at the cursor, `width` wide and at most
// `max_height` high, in the font and colour, wrapping. The layout is made
// again only when the text, the width or the font changes. Gives how many
// paragraphs were painted this frame.
std::size_t notices_area(ui::FrameContext& ctx, ui::UiId id, std::string text, ImFont* font,
                         ui::Color color, float width, float max_height);

}  // namespace plyfold::app::settings
