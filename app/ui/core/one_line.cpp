/*
 * Cuts a text to a width by bisecting over the places where a UTF-8 character starts, measuring
 * each trial with the ellipsis already on it. The bisection counts on a longer start never being
 * narrower.
 */
#include "app/ui/core/one_line.hpp"

#include <cfloat>
#include <vector>

namespace plyfold::app::ui {
inline namespace core {

namespace {

constexpr std::string_view ellipsis = "\xE2\x80\xA6";

ImVec2 measure(ImFont* font, std::string_view text) {
  if (font == nullptr) return {0, 0};
  return font->CalcTextSizeA(font->FontSize, FLT_MAX, 0, text.data(), text.data() + text.size());
}

}  // namespace

TextLine one_line_text(std::string_view text, float width, ImFont* font) {
  const ImVec2 whole = measure(font, text);
  if (whole.x <= width) return {std::string(text), whole};
  // The longest start, cut between characters, that leaves room for "…".
  std::vector<std::size_t> cuts;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Bytes of the form 10xxxxxx continue a character, so "aé" (three bytes) gives the cuts 0 and
    // 1.
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) cuts.push_back(i);
  }
  const auto fits = [&](std::size_t end) {
    const std::string t = std::string(text.substr(0, end)) + std::string(ellipsis);
    return measure(font, t).x <= width;
  };
  std::size_t lo = 0;  // cuts[lo] fits (the empty start always counts)
  // Stands for the whole text, already found too wide.
  std::size_t hi = cuts.size();
  while (hi - lo > 1) {
    const std::size_t m = (lo + hi) / 2;
    if (fits(cuts[m])) {
      lo = m;
    } else {
      hi = m;
    }
  }
  // When not even the first character fits, lo is still 0 and the ellipsis stands alone.
  std::string cut(text.substr(0, cuts.empty() ? 0 : cuts[lo]));
  while (!cut.empty() && cut.back() == ' ') cut.pop_back();
  cut += ellipsis;
  const ImVec2 size = measure(font, cut);
  return {std::move(cut), size};
}

}  // namespace core
}  // namespace plyfold::app::ui
