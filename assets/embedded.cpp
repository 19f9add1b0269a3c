/*
 * Gives typed access to files that the build places inside the executable, each marked by a begin
 * and an end symbol. The symbol pairs become views through two small helpers, one for raw bytes
 * and one for text. The fonts and the sample jobs also sit in two constant tables that pair each
 * file name with its view, and the public functions return those tables, search one of them or
 * build a view on the spot. No function here changes anything.
 */
#include "assets/embedded.hpp"

#include <array>

// Begin and end symbols of each embedded file, laid down by the assembler
// file that the build generates (.incbin).
#define PLYFOLD_EMBEDDED(id)                         \
  extern "C" const std::byte plyfold_##id##_begin[]; \
  extern "C" const std::byte plyfold_##id##_end[];

// The ids are pasted into C-linkage names, so `tokens` gives plyfold_tokens_begin and
// plyfold_tokens_end; the assembler labels must be spelled the same or the link fails. They are
// declared as arrays because the symbol's own address is the data: a pointer declaration would
// read the file's first bytes as an address.
PLYFOLD_EMBEDDED(tokens)
PLYFOLD_EMBEDDED(font0)
PLYFOLD_EMBEDDED(font1)
PLYFOLD_EMBEDDED(font2)
PLYFOLD_EMBEDDED(font3)
PLYFOLD_EMBEDDED(font4)
PLYFOLD_EMBEDDED(font5)
PLYFOLD_EMBEDDED(fallback)
PLYFOLD_EMBEDDED(icon)
PLYFOLD_EMBEDDED(notices)
PLYFOLD_EMBEDDED(sans_license)
PLYFOLD_EMBEDDED(serif_license)
PLYFOLD_EMBEDDED(cursor_grab)
PLYFOLD_EMBEDDED(cursor_grabbing)
PLYFOLD_EMBEDDED(cursor_copy)
PLYFOLD_EMBEDDED(sample0)
PLYFOLD_EMBEDDED(sample1)
PLYFOLD_EMBEDDED(sample2)
PLYFOLD_EMBEDDED(sample3)
PLYFOLD_EMBEDDED(sample4)

#undef PLYFOLD_EMBEDDED

namespace plyfold::assets {
namespace {

std::span<const std::byte> between(const std::byte* begin, const std::byte* end) noexcept {
  return {begin, end};
}

// The length comes from the two symbols, not from a terminator, so callers must use size() and not
// treat data() as a C string.
std::string_view text_between(const std::byte* begin, const std::byte* end) noexcept {
  const auto bytes = between(begin, end);
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// Names and symbols are matched only by the order written here. Keep the count in step with the
// entries: a 6 with five entries would add an element with an empty name and no bytes, which
// font_file("") would then find.
const std::array<EmbeddedFile, 6> fonts{{
    {"SourceSans3-Regular.ttf", between(plyfold_font0_begin, plyfold_font0_end)},
    {"SourceSans3-Semibold.ttf", between(plyfold_font1_begin, plyfold_font1_end)},
    {"SourceSans3-Bold.ttf", between(plyfold_font2_begin, plyfold_font2_end)},
    {"SourceSans3-It.ttf", between(plyfold_font3_begin, plyfold_font3_end)},
    {"SourceSans3-SemiboldIt.ttf", between(plyfold_font4_begin, plyfold_font4_end)},
    {"SourceSerif4-Semibold.ttf", between(plyfold_font5_begin, plyfold_font5_end)},
}};

const std::array<EmbeddedFile, 5> samples{{
    {"2026-06-22_whole-house.json", between(plyfold_sample0_begin, plyfold_sample0_end)},
    {"2026-09-22_stairs-hall.json", between(plyfold_sample1_begin, plyfold_sample1_end)},
    {"2026-10-02_main-floor.json", between(plyfold_sample2_begin, plyfold_sample2_end)},
    {"2026-10-20_bsmt.json", between(plyfold_sample3_begin, plyfold_sample3_end)},
    {"2026-10-23_mbr.json", between(plyfold_sample4_begin, plyfold_sample4_end)},
}};

}  // namespace

std::span<const EmbeddedFile> sample_jobs() noexcept { return samples; }

std::string_view design_tokens() noexcept {
  return text_between(plyfold_tokens_begin, plyfold_tokens_end);
}

std::string_view component_notices() noexcept {
  return text_between(plyfold_notices_begin, plyfold_notices_end);
}

std::string_view sans_font_license() noexcept {
  return text_between(plyfold_sans_license_begin, plyfold_sans_license_end);
}

std::string_view serif_font_license() noexcept {
  return text_between(plyfold_serif_license_begin, plyfold_serif_license_end);
}

std::span<const EmbeddedFile> built_in_fonts() noexcept { return fonts; }

// Names must match exactly, letter case and extension included. The fallback font is not in the
// table, so asking for "DejaVuSans.ttf" gives nothing.
std::optional<std::span<const std::byte>> font_file(std::string_view name) noexcept {
  for (const EmbeddedFile& f : fonts) {
    if (f.name == name) return f.bytes;
  }
  return std::nullopt;
}

EmbeddedFile fallback_font() noexcept {
  return {"DejaVuSans.ttf", between(plyfold_fallback_begin, plyfold_fallback_end)};
}

std::span<const std::byte> app_icon_png() noexcept {
  return between(plyfold_icon_begin, plyfold_icon_end);
}

// At 24 × 24 pixels of four bytes the view should span 2304 bytes. The size is not checked here,
// so replacing a cursor file with another size also means changing its users.
std::span<const std::byte> grab_cursor_rgba() noexcept {
  return between(plyfold_cursor_grab_begin, plyfold_cursor_grab_end);
}

std::span<const std::byte> grabbing_cursor_rgba() noexcept {
  return between(plyfold_cursor_grabbing_begin, plyfold_cursor_grabbing_end);
}

std::span<const std::byte> copy_cursor_rgba() noexcept {
  return between(plyfold_cursor_copy_begin, plyfold_cursor_copy_end);
}

}  // namespace plyfold::assets
