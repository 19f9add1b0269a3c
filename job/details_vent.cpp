// Reading a vent size as people type it: across x long, in inches.
#include <array>

#include "base/sentence.hpp"
#include "base/text.hpp"
#include "job/details.hpp"

namespace plyfold::job {

namespace {

constexpr std::string_view hint =
    "Type the size in inches, across x long: 4x10, 4 x 12, 2 1/4 x 12.";
constexpr std::string_view zero_side = "A vent's size can't be 0.";

std::string cannot_read(std::string_view typed) {
  std::string m = "Can't read \"";
  m += base::sentence_quote(typed);
  m += "\". ";
  m += hint;
  return m;
}

bool ends_with(std::string_view s, std::string_view end) {
  return s.size() >= end.size() && s.substr(s.size() - end.size()) == end;
}

bool contains(std::string_view s, std::string_view part) {
  return s.find(part) != std::string_view::npos;
}

// Inch words and marks, tried once each in this order.
constexpr std::array<std::string_view, 7> inch_endings{"inches", "inch",   "in",    "''",
                                                       "\"",     "\u201D", "\u2033"};
// A side in feet is refused rather than read: vents are sized in inches.
constexpr std::array<std::string_view, 9> foot_marks{"'",      "`",  "\u00B4", "\u2032", "\u2018",
                                                     "\u2019", "ft", "foot",   "feet"};

// One side of a lower-cased size; `typed` is the whole trimmed size for the
// cannot-read message, whichever side failed.
std::expected<units::Length, std::string> parse_vent_side(std::string_view part,
                                                          std::string_view typed) {
  const std::string_view trimmed = base::trim(part);
  std::string_view s = trimmed;
  // Each ending is tried once, longest word first, so "inches" goes whole before "in" could match.
  // The order also matters for mixed endings: `4" in` loses "in" and then the mark, leaving 4.
  for (const std::string_view end : inch_endings) {
    if (ends_with(s, end)) s = base::trim_end(s.substr(0, s.size() - end.size()));
  }
  // Nothing is left when a side is missing, as in "x12", or holds only an inch word.
  if (s.empty()) return std::unexpected(cannot_read(typed));
  // The loop above has already removed a closing pair of apostrophes as an inch mark, so 4''
  // passes here while 4' is refused.
  for (const std::string_view mark : foot_marks) {
    if (contains(s, mark)) return std::unexpected(cannot_read(typed));
  }
  // A hyphen may join a whole number to its fraction: "2-1/4" is checked as the two words "2" and
  // "1/4".
  std::string spaced(s);
  for (char& c : spaced) {
    if (c == '-') c = ' ';
  }
  const std::vector<std::string_view> words = base::split_white_space(spaced);
  // Two words need a slash in the second, so "2 1/4" passes and "4 10" is refused.
  const bool whole_and_fraction = words.size() == 2 && contains(words[1], "/");
  if (words.size() != 1 && !whole_and_fraction) return std::unexpected(cannot_read(typed));
  // The stripped copy serves only to check the shape; the value is read from the side as typed,
  // inch marks included.
  const auto value = units::parse_length_input(trimmed, true);
  if (!value) return std::unexpected(cannot_read(typed));
  if (*value <= 0) return std::unexpected(std::string(zero_side));
  return *value;
}

}  // namespace

std::expected<VentSize, std::string> parse_vent_size(std::string_view text) {
  const std::string_view typed = base::trim(text);
  if (typed.empty()) return std::unexpected(std::string(hint));
  // Lower case lets "4X10" split at its x and "IN" match the inch words.
  std::string lower = base::to_lower(typed);
  std::string folded;
  for (std::size_t i = 0; i < lower.size();) {
    const base::Decoded d = base::decode_utf8_at(lower, i);
    // The multiplication sign counts as an x; other characters are copied with all their bytes.
    if (d.cp == U'\u00D7') {
      folded += 'x';
    } else {
      folded.append(lower, i, d.size);
    }
    i += d.size;
  }
  // Exactly one x is allowed: "4x10x2" is refused, as is "4".
  const std::size_t x = folded.find('x');
  if (x == std::string::npos || folded.find('x', x + 1) != std::string::npos) {
    return std::unexpected(cannot_read(typed));
  }
  const std::string_view all = folded;
  // The across side is read first, so its message is the one shown when both sides are bad.
  const auto across = parse_vent_side(all.substr(0, x), typed);
  if (!across) return std::unexpected(across.error());
  const auto long_side = parse_vent_side(all.substr(x + 1), typed);
  if (!long_side) return std::unexpected(long_side.error());
  return VentSize{std::string(typed), *across, *long_side};
}

}  // namespace plyfold::job
