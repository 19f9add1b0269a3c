#pragma once
// The files compiled into the program: the design-token text, the font
// files, the program's icon and the sample jobs. The bytes live in the executable for its whole
// run, so the views handed out here never dangle and are never copied. Nothing is read from disk at
// run time and nothing here can fail.
//
// Any thread may call these; they only hand out views of constant data.

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

namespace plyfold::assets {

// The built-in design tokens, a UTF-8 JSON text ending with a line feed.
// The screen's theme and the paper's type styles both read these bytes.
std::string_view design_tokens() noexcept;

struct EmbeddedFile {
  std::string_view name;  // the file's own name, as "SourceSans3-Regular.ttf"
  std::span<const std::byte> bytes;
};

// The six built-in fonts in the order they are installed: Source Sans 3
// Regular, Semibold, Bold, Italic and Semibold Italic, then Source Serif 4
// Semibold.
std::span<const EmbeddedFile> built_in_fonts() noexcept;

// One of the six by its file name, or nothing.
std::optional<std::span<const std::byte>> font_file(std::string_view name) noexcept;

// DejaVu Sans, merged under the screen's fonts only for the characters they
// lack (block elements, the tick). Never used on paper.
EmbeddedFile fallback_font() noexcept;

// The program's icon: a 256 × 256 PNG, 8 bits a channel with alpha.
std::span<const std::byte> app_icon_png() noexcept;

// The canvas's hand pointers, each 24 × 24 pixels of RGBA, 8 bits a
// channel, straight alpha, rows from the top: the open hand (grab), the
// closed hand (grabbing) and the closed hand with a plus (copy).
std::span<const std::byte> grab_cursor_rgba() noexcept;
std::span<const std::byte> grabbing_cursor_rgba() noexcept;
std::span<const std::byte> copy_cursor_rgba() noexcept;

// The five sample jobs that come with the program, as job files in the
// order of their dates, each named "<stem>.json" by its sample stem.
std::span<const EmbeddedFile> sample_jobs() noexcept;

// The licence notices of the components the program is built from, then
// the licence files of Source Sans 3 and Source Serif 4, as the notices
// text shows them.
std::string_view component_notices() noexcept;
std::string_view sans_font_license() noexcept;
std::string_view serif_font_license() noexcept;

}  // namespace plyfold::assets
