/*
 * Keeps the renderer that last worked in a small text file, words the line that says what draws
 * the window, and closes a start once a frame is painted. StartReport::on_frame ties these
 * together: it writes the remembered renderer and, after failed attempts, logs the text of
 * graphics_line. Failed writes there are dropped without a retry.
 */
#include "app/os/graphics_record.hpp"

#include <unistd.h>

#include <system_error>

#include "app/os/append_file.hpp"
#include "app/os/file_ops.hpp"
#include "app/os/graphics_state.hpp"
#include "app/os/path_text.hpp"
#include "app/os/platform_words.hpp"
#include "app/os/product_name.hpp"
#include "app/os/start_log.hpp"
#include "base/text.hpp"

namespace plyfold::app::os {

std::optional<Renderer> read_remembered_renderer(const std::filesystem::path& path) {
  const auto text = real_file_ops().read_all(path, kGraphicsTxtLimit);
  if (!text || !base::is_valid_utf8(*text)) return std::nullopt;
  std::string_view rest = *text;
  while (!rest.empty()) {
    const auto end = rest.find('\n');
    std::string_view line = rest.substr(0, end);
    // A last line without a line feed leaves nothing to read, which ends the loop.
    rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    line = base::trim(line);
    if (line.empty() || line.front() == '#') continue;
    // The first line with content decides: when it is no renderer word, later lines aren't tried.
    return parse_renderer(line);
  }
  return std::nullopt;
}

std::expected<void, std::string> write_remembered_renderer(const std::filesystem::path& path,
                                                           Renderer renderer) {
  const std::filesystem::path folder = parent_or_empty(path);
  if (!folder.empty()) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) return std::unexpected(ec.message());
  }
  // The word comes first because the reader stops at the first line that isn't a comment; the
  // explanation follows behind a #.
  std::string text(renderer_word(renderer));
  text += "\n# The graphics ";
  text += kProductName;
  text += " started with last time (";
  text += renderer_display_name(renderer);
  text +=
      "): it starts with them again. Delete this file (or press Retry graphics in Settings, "
      "Shop defaults) to try them all again, best first.\n";
  if (auto written = append_to_file(path, text, true); !written) {
    return std::unexpected(std::system_category().message(written.error()));
  }
  return {};
}

std::string graphics_line(const GraphicsInfo& info) {
  if (info.renderer == Renderer::warp) {
    return std::string(platform_words.software_graphics_line);
  }
  std::string out = "Graphics: ";
  out += renderer_display_name(info.renderer);
  // A view into info, not a copy; an adapter of blanks alone counts as none.
  const std::string_view adapter = info.adapter ? base::trim(*info.adapter) : std::string_view{};
  if (!adapter.empty() && info.renderer != Renderer::opengl) {
    out += " on ";
    out += adapter;
  }
  out += '.';
  return out;
}

bool StartReport::on_frame(std::uint64_t frames_completed) {
  if (done) return false;
  // This runs at the top of a frame, so 0 means that none has been finished yet; true asks for
  // another, which can see the count raised.
  if (frames_completed == 0) return true;
  // Set before the writes, so that later calls do nothing even if a write fails.
  done = true;
  mark_first_frame_painted();
  // An empty `remembered` compares unequal to any renderer, so a start with nothing remembered is
  // recorded too.
  if (!no_fallback && remembered != graphics.renderer && graphics.graphics_txt) {
    (void)write_remembered_renderer(*graphics.graphics_txt, graphics.renderer);
  }
  if (attempts.empty()) return false;
  std::vector<std::string> lines = attempt_lines(attempts);
  lines.push_back(graphics_line(graphics));
  lines.push_back("Process: " + std::to_string(::getpid()));
  const std::string title = "Started with " + std::string(renderer_display_name(graphics.renderer));
  (void)log_start_entry(start_log, title, lines);
  return false;
}

}  // namespace plyfold::app::os
