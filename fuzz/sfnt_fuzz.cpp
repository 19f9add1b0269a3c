// Fuzz target for the font-file readers: whatever the bytes, they answer or
// give nothing, and never read outside the data (the sanitizers watch).
// Seed it with the built-in fonts:
//   build/test/fuzz_sfnt -max_total_time=300 assets/fonts/SourceSans3-Regular.ttf

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "app/ui/core/font_cmap.hpp"
#include "app/ui/core/font_metrics.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace plyfold::app::ui;
  const std::span<const std::byte> font(reinterpret_cast<const std::byte*>(data), size);
  if (const auto widths = font_digit_widths(font)) {
    for (const float w : *widths) {
      if (!(w >= 0)) std::abort();
    }
  }
  (void)font_vertical_offset(font);
  (void)font_line_height_per_em(font);
  (void)font_glyph_index(font, U'\u2713');
  if (const auto cmap = find_font_table(font, "cmap")) {
    if (const auto s = find_cmap_subtable(font, cmap->offset, 0xFFFF)) {
      if (*s + 2 > size) std::abort();
    }
  }
  return 0;
}
