/*
 * Turns back ends into words and names and back again, using the enum's value as an index into
 * tables kept in the same order. Parsing goes the other way by comparing the text with each back
 * end's word, so a spelling lives in one table only. The log text is built in layers:
 * attempt_lines calls attempt_line, which calls renderer_log_name.
 */
#include "app/os/renderer.hpp"

#include <algorithm>

#include "app/os/platform_words.hpp"
#include "base/text.hpp"

namespace plyfold::app::os {

namespace {

// Indexed by the enum's value, so the order must follow Renderer: dx12, opengl, warp, auto_pick.
constexpr std::array<std::string_view, 4> kDisplayNames{platform_words.dx12_name, "OpenGL",
                                                        platform_words.warp_name, "auto"};

// Maps only A to Z, whatever the locale; any other byte has to match exactly.
char ascii_lower(char c) noexcept { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

bool equal_ignoring_ascii_case(std::string_view a, std::string_view b) noexcept {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (ascii_lower(a[i]) != ascii_lower(b[i])) return false;
  }
  return true;
}

}  // namespace

// The modulo keeps a value outside the enum within the table: 5 would give index 1, "opengl".
std::string_view renderer_word(Renderer r) noexcept {
  return kRendererWords[static_cast<std::size_t>(r) % kRendererWords.size()];
}

std::string_view renderer_display_name(Renderer r) noexcept {
  return kDisplayNames[static_cast<std::size_t>(r) % kDisplayNames.size()];
}

std::string renderer_words_text() {
  std::string out;
  for (std::size_t i = 0; i < kRendererWords.size(); ++i) {
    // With four words, i = 1 and 2 put a comma before the word, and i = 3, the last, puts " or ".
    if (i > 0) out += i + 1 == kRendererWords.size() ? " or " : ", ";
    out += kRendererWords[i];
  }
  return out;
}

std::optional<Renderer> parse_renderer(std::string_view text) {
  const std::string_view word = base::trim(text);
  for (const Renderer r : kAllRenderers) {
    if (equal_ignoring_ascii_case(word, renderer_word(r))) return r;
  }
  return std::nullopt;
}

std::optional<Renderer> renderer_from_word(std::string_view word) noexcept {
  for (const Renderer r : kAllRenderers) {
    if (word == renderer_word(r)) return r;
  }
  return std::nullopt;
}

bool in_order(std::span<const Renderer> order, Renderer r) noexcept {
  return std::find(order.begin(), order.end(), r) != order.end();
}

bool was_tried(std::span<const Attempt> attempts, Renderer r) noexcept {
  return std::any_of(attempts.begin(), attempts.end(),
                     [r](const Attempt& a) { return a.renderer == r; });
}

std::string renderer_log_name(Renderer r) {
  std::string out(renderer_display_name(r));
  if (r == Renderer::dx12) return out;
  out += " (";
  out += renderer_word(r);
  out += ")";
  return out;
}

std::string attempt_line(const Attempt& attempt) {
  std::string out = renderer_log_name(attempt.renderer);
  out += ": ";
  out += base::trim(attempt.error);
  return out;
}

std::vector<std::string> attempt_lines(std::span<const Attempt> attempts) {
  std::vector<std::string> out;
  out.reserve(attempts.size());
  for (const Attempt& a : attempts) out.push_back(attempt_line(a));
  return out;
}

}  // namespace plyfold::app::os
