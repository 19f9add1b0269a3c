#pragma once
// The graphics back ends the window can draw with, their words and names,
// and one failed start of a back end.
//
// The word is what the command line, the environment, graphics.txt and the
// attempt list carry; the display name is what start.log and messages show.
// On Linux `dx12` is OpenGL on a graphics card, `opengl` OpenGL with any
// driver, `warp` the built-in software drawing and `auto` the window
// layer's own pick; the names say so, the words stay.
//
// Plain values and pure functions; safe on any thread.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace plyfold::app::os {

enum class Renderer : std::uint8_t { dx12 = 0, opengl = 1, warp = 2, auto_pick = 3 };

inline constexpr std::array<Renderer, 4> kAllRenderers{Renderer::dx12, Renderer::opengl,
                                                       Renderer::warp, Renderer::auto_pick};
// The order in which back ends are tried; `auto` runs only when named.
inline constexpr std::array<Renderer, 3> kFallbackOrder{Renderer::dx12, Renderer::opengl,
                                                        Renderer::warp};
inline constexpr std::array<std::string_view, 4> kRendererWords{"dx12", "opengl", "warp", "auto"};

std::string_view renderer_word(Renderer r) noexcept;
std::string_view renderer_display_name(Renderer r) noexcept;

// The four words in table order as one phrase: "dx12, opengl, warp or auto".
std::string renderer_words_text();

// A word as a person types it: trimmed at both ends, ASCII case ignored;
// anything else, the empty text included, is none.
std::optional<Renderer> parse_renderer(std::string_view text);
// A word exactly as the program writes it (the attempt list), or none.
std::optional<Renderer> renderer_from_word(std::string_view word) noexcept;

bool in_order(std::span<const Renderer> order, Renderer r) noexcept;

// One failed start of a back end, and why.
struct Attempt {
  Renderer renderer = Renderer::dx12;
  std::string error;
  friend bool operator==(const Attempt&, const Attempt&) = default;
};

bool was_tried(std::span<const Attempt> attempts, Renderer r) noexcept;

// The back end as the start log names it: "<display name> (<word>)", and
// the display name alone for `dx12`, which is OpenGL on the graphics card
// here: its display name says so, and its word names another system.
std::string renderer_log_name(Renderer r);
// "<log name>: <error>", the error trimmed at both ends.
std::string attempt_line(const Attempt& attempt);
std::vector<std::string> attempt_lines(std::span<const Attempt> attempts);

}  // namespace plyfold::app::os
