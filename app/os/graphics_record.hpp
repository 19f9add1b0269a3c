#pragma once
// graphics.txt, which remembers the one back end that last started so that
// later starts go straight to it; the graphics line that says what draws
// the window; and the start report the running App keeps until its first
// frame has been painted.
//
// graphics.txt is read only up to 64 KiB and only when it is a plain file;
// anything that doesn't read means nothing is remembered. Writes are best
// effort.
#include <cstddef>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/os/renderer.hpp"

namespace plyfold::app::os {

inline constexpr std::size_t kGraphicsTxtLimit = std::size_t{64} << 10;

// The first line that is neither empty nor begins with "#", trimmed, read
// as a renderer word; none when that line is no word.
std::optional<Renderer> read_remembered_renderer(const std::filesystem::path& path);
// The word, a line feed and a comment line for the person who finds it.
std::expected<void, std::string> write_remembered_renderer(const std::filesystem::path& path,
                                                           Renderer renderer);

struct GraphicsInfo {
  std::optional<std::string> adapter;  // as the window layer names it; never for OpenGL
  std::optional<std::filesystem::path> graphics_txt;
  bool retry_mark = false;  // every back end is to be tried again next start
  Renderer renderer = Renderer::dx12;

  bool in_fallback_order() const noexcept { return static_cast<int>(renderer) < 3; }
  bool opengl_or_software() const noexcept {
    return renderer == Renderer::opengl || renderer == Renderer::warp;
  }
};

std::string graphics_line(const GraphicsInfo& info);

struct StartReport {
  std::vector<Attempt> attempts;  // the failed tries that came with this start
  std::filesystem::path start_log;
  GraphicsInfo graphics;
  bool no_fallback = false;
  bool done = false;
  std::optional<Renderer> remembered;

  // Run at the top of every frame: whether to ask for another frame at
  // once. On the first painted frame it marks the window painted, records
  // a back end that took over from the remembered one (unless the user
  // named it) and, after a fallback, writes "Started with <name>".
  bool on_frame(std::uint64_t frames_completed);
};

}  // namespace plyfold::app::os
