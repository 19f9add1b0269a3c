#include "app/ui/core/text_wrap.hpp"

#include <imgui_internal.h>

#include <algorithm>
#include <cfloat>
#include <cstring>
#include <optional>

#include "base/line_breaks.hpp"

namespace plyfold::app::ui {
inline namespace core {

namespace {

// A wrap width no line reaches: the lines are broken already, and the
// toolkit still lays them out and clips them as wrapped text (every line
// drawn, the scissor doing the clipping), as it did before they were.
constexpr float no_more_wrap = FLT_MAX / 4;

struct Measure {
  const ImFont& font;
  float size;
  float operator()(std::string_view t) const {
    return font.CalcTextSizeA(size, FLT_MAX, 0, t.data(), t.data() + t.size()).x;
  }
};

// The byte length of the UTF-8 character that starts at `at`.
std::size_t char_length(std::string_view text, std::size_t at) {
  const auto c = static_cast<unsigned char>(text[at]);
  const std::size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
  return std::min(n, text.size() - at);
}

// One paragraph (no "\n") into `lines`.
void wrap_paragraph(std::string_view text, float width, const Measure& measure,
                    std::vector<std::string_view>& lines) {
  // The words, and where the line may break: before word i when
  // breakable[i].
  std::vector<std::string_view> words;
  std::size_t at = 0;
  while (at <= text.size()) {
    const std::size_t blank = text.find(' ', at);
    const std::size_t end = blank == std::string_view::npos ? text.size() : blank;
    if (end > at) words.push_back(text.substr(at, end - at));
    if (blank == std::string_view::npos) break;
    at = blank + 1;
  }
  if (words.empty()) {
    lines.push_back(text.substr(0, 0));
    return;
  }
  // Glued runs of words: a run is never broken at a blank.
  struct Run {
    std::size_t begin;
    std::size_t end;
    bool digit;
  };
  std::vector<Run> runs;
  const auto offset = [&](std::string_view w) {
    return static_cast<std::size_t>(w.data() - text.data());
  };
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::size_t b = offset(words[i]);
    const std::size_t e = b + words[i].size();
    const bool digit = base::holds_digit(words[i]);
    if (i > 0 && !base::may_break_between(words[i - 1], words[i])) {
      runs.back().end = e;
      runs.back().digit = runs.back().digit || digit;
    } else {
      runs.push_back({b, e, digit});
    }
  }
  std::optional<std::size_t> line_begin;
  std::size_t line_end = 0;
  for (const Run& run : runs) {
    if (line_begin && !(measure(text.substr(*line_begin, run.end - *line_begin)) > width)) {
      line_end = run.end;
      continue;
    }
    if (line_begin) lines.push_back(text.substr(*line_begin, line_end - *line_begin));
    line_begin = run.begin;
    line_end = run.end;
    if (run.digit || !(measure(text.substr(run.begin, run.end - run.begin)) > width)) continue;
    // A word too wide for any line, cut between its characters.
    std::size_t piece = run.begin;
    std::size_t k = run.begin;
    while (k < run.end) {
      const std::size_t next = k + char_length(text, k);
      if (k > piece && measure(text.substr(piece, next - piece)) > width) {
        lines.push_back(text.substr(piece, k - piece));
        piece = k;
      }
      k = next;
    }
    line_begin = piece;
    line_end = run.end;
  }
  lines.push_back(text.substr(*line_begin, line_end - *line_begin));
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
