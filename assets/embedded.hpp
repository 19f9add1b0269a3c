#pragma once
// The files compiled into the program: the design-token text, the font
// files and the program's icon. The bytes live in the executable for its whole run, so the views
// handed out here never dangle and are never copied. Nothing is read from
// disk at run time and nothing here can fail.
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

}  // namespace plyfold::assets
