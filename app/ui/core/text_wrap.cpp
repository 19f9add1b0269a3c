#include "app/ui/core/text_wrap.hpp"

#include <imgui_internal.h>

#include <algorithm>
#include <cfloat>
#include <cstring>
#include <optional>

#include "base/word_cuts.hpp"
#include "base/word_runs.hpp"

namespace plyfold::app::ui {
inline namespace core {

namespace {

// A wrap width no line reaches: the lines are broken already, and the
// toolkit still lays them out and clips them as wrapped text (every line
// drawn, the scissor doing the clipping), as it did before they were.
constexpr float no_more_wrap = FLT_MAX / 4;

// Widths on one line, added up a character at a time as the toolkit's own
// measure adds them (ImFont::CalcTextSizeA: each advance scaled, then added
// to the line's width), so that a line measured a run at a time comes to
// the very width it has measured whole, and a line's runs are measured
// once each instead of the line again from its start at each run.
struct Measure {
  const ImFont& font;
  float scale;
  Measure(const ImFont& f, float size) : font(f), scale(size / f.FontSize) {}
  // The width of `piece` set after a line `before` wide.
  float operator()(float before, std::string_view piece) const {
    float width = before;
    const char* s = piece.data();
    const char* const end = s + piece.size();
    while (s < end) {
      unsigned int c = static_cast<unsigned char>(*s);
      if (c < 0x80) {
        ++s;
      } else {
        s += ImTextCharFromUtf8(&c, s, end);
        if (c == 0) break;
      }
      if (c == '\r') continue;  // a paragraph holds no "\n"
      const float advance = static_cast<int>(c) < font.IndexAdvanceX.Size
                                ? font.IndexAdvanceX.Data[c]
                                : font.FallbackAdvanceX;
      width += advance * scale;
    }
    return width;
  }
};

// One paragraph (no "\n") into `lines`.
void wrap_paragraph(std::string_view text, float width, const Measure& measure,
                    std::vector<std::string_view>& lines) {
  // Where the line may break: between two runs of glued words.
  const std::vector<base::WordRun> runs = base::word_runs(text, base::DoubleBlanks::no_word);
  if (runs.empty()) {
    lines.push_back(text.substr(0, 0));
    return;
  }
  const auto part = [&](std::size_t begin, std::size_t end) {
    return text.substr(begin, end - begin);
  };
  std::optional<std::size_t> line_begin;
  std::size_t line_end = 0;
  float line_width = 0;  // of the line so far, from line_begin to line_end
  for (const base::WordRun& run : runs) {
    if (line_begin) {
      const float longer = measure(line_width, part(line_end, run.end));
      if (!(longer > width)) {
        line_end = run.end;
        line_width = longer;
        continue;
      }
      lines.push_back(part(*line_begin, line_end));
    }
    line_begin = run.begin;
    line_end = run.end;
    line_width = measure(0, part(run.begin, run.end));
    const std::string_view words = part(run.begin, run.end);
    // A number with its unit stays whole; a word too wide for any line is
    // cut (base/word_cuts.hpp).
    if (!(line_width > width) || words.find(' ') != std::string_view::npos) continue;
    std::size_t piece = run.begin;
    for (const std::size_t cut :
         base::wide_word_cuts(words, width, [&](std::string_view p) { return measure(0, p); })) {
      lines.push_back(part(piece, run.begin + cut));
      piece = run.begin + cut;
    }
    const float piece_width = measure(0, part(piece, run.end));
    line_begin = piece;
    line_end = run.end;
    line_width = piece_width;
  }
  lines.push_back(part(*line_begin, line_end));
}

}  // namespace

std::vector<std::string_view> wrap_lines(const ImFont& font, float size, std::string_view text,
                                         float width) {
  std::vector<std::string_view> lines;
  const Measure measure{font, size};
  std::size_t at = 0;
  while (true) {
    const std::size_t newline = text.find('\n', at);
    const std::string_view paragraph =
        text.substr(at, newline == std::string_view::npos ? text.npos : newline - at);
    wrap_paragraph(paragraph, width, measure, lines);
    if (newline == std::string_view::npos) break;
    at = newline + 1;
  }
  return lines;
}

std::string wrapped_lines_text(const ImFont& font, float size, std::string_view text, float width) {
  std::string out;
  bool first = true;
  for (const std::string_view line : wrap_lines(font, size, text, width)) {
    if (!first) out += '\n';
    first = false;
    out += line;
  }
  return out;
}

ImVec2 wrapped_text_size(const ImFont* font, float size, std::string_view text, float width) {
  if (!font) return {0, 0};
  if (!(width > 0))
    return font->CalcTextSizeA(size, FLT_MAX, 0, text.data(), text.data() + text.size());
  const std::string lines = wrapped_lines_text(*font, size, text, width);
  return font->CalcTextSizeA(size, FLT_MAX, 0, lines.data(), lines.data() + lines.size());
}

void add_wrapped_text(ImDrawList& list, const ImFont* font, float size, ImVec2 at, ImU32 colour,
                      std::string_view text, float width) {
  if (!font || !(width > 0)) {
    list.AddText(font, size, at, colour, text.data(), text.data() + text.size());
    return;
  }
  const std::string lines = wrapped_lines_text(*font, size, text, width);
  list.AddText(font, size, at, colour, lines.data(), lines.data() + lines.size(), no_more_wrap);
}

void text_unformatted(std::string_view text) {
  const ImGuiWindow* window = ImGui::GetCurrentWindow();
  const float wrap_pos = window->DC.TextWrapPos;
  if (wrap_pos < 0 || text.empty() || !ImGui::GetFont()) {
    ImGui::TextUnformatted(text.data(), text.data() + text.size());
    return;
  }
  const float width = ImGui::CalcWrapWidthForPos(ImGui::GetCursorScreenPos(), wrap_pos);
  const std::string lines =
      wrapped_lines_text(*ImGui::GetFont(), ImGui::GetFontSize(), text, width);
  ImGui::PushTextWrapPos(no_more_wrap);
  ImGui::TextUnformatted(lines.data(), lines.data() + lines.size());
  ImGui::PopTextWrapPos();
}

void text_unformatted(const char* begin, const char* end) {
  text_unformatted(
      std::string_view(begin, end ? static_cast<std::size_t>(end - begin) : std::strlen(begin)));
}

}  // namespace core
}  // namespace plyfold::app::ui
