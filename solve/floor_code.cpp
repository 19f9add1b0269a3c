/*
 * Recognises a fixed set of floor codes by trimming the text and comparing it without regard to
 * ASCII case; the doorway default rests on that same test.
 */
#include "solve/floor_code.hpp"

#include <array>

#include "base/text.hpp"

namespace plyfold::solve {

namespace {

constexpr units::Length kDefaultDoorwayRun = 64;

char ascii_lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool equals_ascii_folded(std::string_view text, std::string_view lower) {
  if (text.size() != lower.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Only the text is folded, so a code added to the list must be in lower case.
    if (ascii_lower(text[i]) != lower[i]) return false;
  }
  return true;
}

}  // namespace

std::optional<std::string> hard_floor_code(std::optional<std::string_view> text) {
  if (!text) return std::nullopt;
  const std::string_view trimmed = base::trim(*text);
  constexpr std::array<std::string_view, 5> kCodes{"vp", "cer", "h/w", "clr", "lino"};
  for (const std::string_view code : kCodes) {
    if (equals_ascii_folded(trimmed, code)) return std::string(trimmed);
  }
  return std::nullopt;
}

units::Length default_doorway_run(std::optional<std::string_view> text) {
  // Tests whether a code was found, so absent text gets the default run too.
  return hard_floor_code(text) ? 0 : kDefaultDoorwayRun;
}

}  // namespace plyfold::solve
