/*
 * Assembles the notices text and rewrites the product names in it in one pass from left to right.
 * At each place the pairs of names are tried first, then the single forms, and otherwise one
 * character is copied. The edge tests decide whether a match is replaced, kept whole or passed
 * over for a shorter form.
 */
#include "report/notices.hpp"

#include <array>
#include <optional>

#include "assets/embedded.hpp"
#include "base/text.hpp"

namespace plyfold::report {
namespace {

// A longer form must stand before any form it begins with. Were "Plyfold" tried first, "Plyfold
// Shop" would come out as "Plyfold Pro Shop".
constexpr std::array<std::string_view, 5> forms = {"LATHWORK Pro", "Plyfold Shop", "Plyfold Pro",
                                                   "LATHWORK", "Plyfold"};

// No character, as with bytes that do not decode, counts as a word edge.
bool word_character(std::optional<char32_t> c) {
  return c && (*c == U'_' || base::is_alphabetic(*c) || base::is_numeric(*c));
}

// The character that ends just before `at`.
std::optional<char32_t> character_before(std::string_view text, std::size_t at) {
  // Needs `at` above 0. The loop steps back over UTF-8 continuation bytes to the lead byte,
  // looking at 4 bytes at most: before the end of "é" (C3 A9) it steps from A9 to C3.
  std::size_t start = at - 1;
  while (start > 0 && at - start < 4 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) {
    --start;
  }
  const base::Decoded d = base::decode_utf8_at(text, start);
  // The decoded character must end exactly at `at`; otherwise the bytes before it are malformed
  // and no character is reported.
  if (start + d.size != at) return std::nullopt;
  return d.cp;
}

enum class Edge { fits, in_a_word, maker };

// The caller must make sure that the range lies within the text. Being inside a word is tested
// before the maker's suffix, and the start and end of the text count as edges.
Edge edge_test(std::string_view text, std::size_t start, std::size_t length) {
  if (start > 0 && word_character(character_before(text, start))) return Edge::in_a_word;
  const std::size_t end = start + length;
  if (end < text.size() && word_character(base::decode_utf8_at(text, end).cp)) {
    return Edge::in_a_word;
  }
  if (text.size() - end >= 5 && text.substr(end, 5) == ", LLC") return Edge::maker;
  return Edge::fits;
}

// White space, one or more characters, from `at`: where it ends, or
// nothing when there is none.
std::optional<std::size_t> past_white_space(std::string_view text, std::size_t at) {
  std::size_t p = at;
  while (p < text.size()) {
    const base::Decoded d = base::decode_utf8_at(text, p);
    if (!d.cp || !base::is_white_space(*d.cp)) break;
    p += d.size;
  }
  if (p == at) return std::nullopt;
  return p;
}

// The end of "<first> and <second>" at `at`, white space of any length
// around "and".
std::optional<std::size_t> pair_end(std::string_view text, std::size_t at, std::string_view first,
                                    std::string_view second) {
  if (!text.substr(at).starts_with(first)) return std::nullopt;
  const auto before_and = past_white_space(text, at + first.size());
  if (!before_and || !text.substr(*before_and).starts_with("and")) return std::nullopt;
  const auto after_and = past_white_space(text, *before_and + 3);
  if (!after_and || !text.substr(*after_and).starts_with(second)) return std::nullopt;
  return *after_and + second.size();
}

}  // namespace

std::string copyright_line(std::string_view date) {
  std::string year = "2026";
  if (date.size() >= 4 && base::is_ascii_digits(date.substr(0, 4))) year = date.substr(0, 4);
  return "\u00A9 " + year + " " + std::string(maker_name);
}

bool at_word_edges(std::string_view text, std::size_t start, std::size_t length) {
  // Compared by subtraction because start + length could wrap round for a large length.
  if (start > text.size() || length > text.size() - start) return false;
  return edge_test(text, start, length) == Edge::fits;
}

std::string rewrite_product_names(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::size_t p = 0;
  while (p < text.size()) {
    // Pairs go first, in either order; taken singly, the two names would leave "Plyfold Pro and
    // Plyfold Pro". A pair that fails the edge test falls through to the single forms.
    std::optional<std::size_t> pair = pair_end(text, p, "Plyfold Shop", "Plyfold Pro");
    if (!pair) pair = pair_end(text, p, "Plyfold Pro", "Plyfold Shop");
    if (pair && at_word_edges(text, p, *pair - p)) {
      out += edition_name;
      p = *pair;
      continue;
    }
    bool done = false;
    for (const std::string_view form : forms) {
      if (!text.substr(p).starts_with(form)) continue;
      const Edge edge = edge_test(text, p, form.size());
      // A shorter form may still fit here. In "Plyfold Products" the form "Plyfold Pro" runs into
      // "d", but "Plyfold" ends at a space, so the result is "Plyfold Pro Products".
      if (edge == Edge::in_a_word) continue;
      // The maker's own name is kept whole: a shorter form at the same
      // place would only cut into it.
      out += edge == Edge::fits ? edition_name : form;
      p += form.size();
      done = true;
      break;
    }
    if (done) continue;
    // Copies a whole character, so that the next search does not start in the middle of one.
    const std::size_t size = base::decode_utf8_at(text, p).size;
    out.append(text.substr(p, size));
    p += size;
  }
  return out;
}

std::string notices_text() {
  std::string text = std::string(edition_name) + " " + std::string(edition_version) + "\n" +
                     copyright_line("") + "\n\n";
  text += assets::component_notices();
  text += "\n";
  text += assets::sans_font_license();
  text += "\n";
  text += assets::serif_font_license();
  // The heading and maker's line go through the rewrite too and come out unchanged: the name is
  // replaced by itself, and "Plyfold, LLC" is kept as the maker's.
  return rewrite_product_names(text);
}

}  // namespace plyfold::report
