#pragma once
// The six built-in fonts as the paper painters use them: the writer's font
// and the few numbers measured from each file's own tables (character map,
// horizontal metrics, ascent, descent, units per em, the digits' width).
// No kerning, ligatures or shaping: every character is one glyph at its
// own advance.
//
// The table reads go byte by byte against the file's length and never
// touch the font engine; a file that does not hold what is needed gives
// "<file name>: doesn't read as a TrueType font", never a read outside it.
// Font indices: 0 regular, 1 semibold, 2 bold, 3 italic, 4 semibold
// italic (Source Sans 3), 5 Source Serif 4 semibold.
//
// Threads: a `PdfFonts` belongs to the document being built, on its
// thread. Its two lists are borrowed one append or one take at a time; a
// second borrow while one is held stops the program.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <expected>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "report/pdf/doc/pdf_writer.hpp"

namespace plyfold::report::pdf {
inline namespace doc {

inline constexpr std::size_t pdf_font_count = 6;

struct PdfFont {
  WriterFont pdf_font;
  std::span<const std::byte> bytes;  // the program's own data, never copied
  std::uint64_t hmtx_offset = 0;
  std::uint64_t h_metric_count = 0;
  std::uint64_t cmap_offset = 0;  // the format 4 subtable
  float ascent = 0;
  float descent = 0;
  float units_per_em = 0;
  float digit_width = 0;
};

// A value that may be borrowed by one user at a time; a nested borrow is
// a programming error and stops the program.
template <typename T>
class BorrowGuarded {
 public:
  template <typename F>
  decltype(auto) borrow(F&& f) {
    if (held_) std::abort();
    held_ = true;
    struct Release {
      bool& held;
      ~Release() { held = false; }
    } release{held_};
    return std::forward<F>(f)(value_);
  }
  // The value taken whole, an empty one left in its place.
  T take() {
    return borrow([](T& v) { return std::exchange(v, T{}); });
  }

 private:
  T value_{};
  bool held_ = false;
};

struct TextBox {
  std::int64_t left = 0;
  std::int64_t top = 0;
  std::int64_t right = 0;
  std::int64_t bottom = 0;
  bool operator==(const TextBox&) const = default;
};

struct PdfFonts {
  std::array<PdfFont, pdf_font_count> fonts;
  BorrowGuarded<std::vector<std::string>> drawn_texts;
  BorrowGuarded<std::vector<TextBox>> text_boxes;

  // The font of an index 0 to 5; any other index stops the program.
  const PdfFont& font(std::uint64_t index) const;
};

// The six built-in fonts read for one document, or the message of the
// first that fails, in index order.
std::expected<PdfFonts, std::string> load_pdf_fonts();

// Fonts 0 to 4, each read with its result kept, good or bad.
std::array<std::expected<PdfFont, std::string>, 5> read_sans_fonts(
    std::array<std::uint8_t, 5> indices);

std::expected<PdfFont, std::string> read_pdf_font(std::span<const std::byte> bytes,
                                                  std::string_view file_name);

// The format 4 subtable chosen in a `cmap` table: the first encoding record
// lying in the file whose platform is 0, or 3 with encoding 1, and whose
// subtable begins with format 4.
std::optional<std::uint64_t> find_unicode_cmap(std::span<const std::byte> bytes,
                                               std::uint64_t cmap_offset,
                                               std::uint64_t record_count);

// The first `hmtx` entry's offset.
std::optional<std::uint64_t> hmtx_offset(std::span<const std::byte> bytes);

// The glyph of a character through the font's format 4 map; glyph 0 may
// count as found (a segment whose delta maps the character to 0).
std::optional<std::uint16_t> cmap_glyph(const PdfFont& font, char32_t c);

// The advance per unit of size; entry 0 for no glyph; 0 when unreadable.
float glyph_advance(const PdfFont& font, std::optional<std::uint16_t> glyph);

// The largest advance over the characters first to last, the surrogates
// stepped over; 0 when first is above last.
float widest_advance(const PdfFont& font, char32_t first, char32_t last);

// The italic face to set an upright one in: 0, 3 → 3; 1, 2, 4 → 4; 5 → 5;
// else 3.
std::uint64_t italic_font(std::uint64_t index);

}  // namespace doc
}  // namespace plyfold::report::pdf
