/*
 * Formats one frame's figures as a line of text and appends it to a file, which is opened and
 * closed within each call, so nothing is held between frames.
 */
#include "app/gfx/frame_log.hpp"

#include <cmath>
#include <cstdio>
#include <fstream>

#include "app/os/env.hpp"

namespace plyfold::app::gfx {

std::optional<std::filesystem::path> frame_log_file() {
  std::optional<std::string> v = os::process_env().non_empty("PLYFOLD_FRAME_LOG");
  if (!v) return std::nullopt;
  return std::filesystem::path(*v);
}

std::string frame_log_text(const FrameLogLine& line) {
  // A NaN or infinite time is written as 0.000, so the field stays a plain number.
  const double ms = std::isfinite(line.milliseconds) ? line.milliseconds : 0.0;
  char buffer[160];
  const int n = std::snprintf(
      buffer, sizeof buffer, "%llu\t%.3f\t%lld\t%lld\t%llu\t%lld\n",
      static_cast<unsigned long long>(line.frame), ms, static_cast<long long>(line.vertices),
      static_cast<long long>(line.indices), static_cast<unsigned long long>(line.picture_rebuilds),
      static_cast<long long>(line.pixels));
  return n > 0 ? std::string(buffer, static_cast<std::size_t>(n)) : std::string();
}

bool append_frame_log(const std::filesystem::path& file, const FrameLogLine& line) {
  std::ofstream out(file, std::ios::app | std::ios::binary);
  if (!out) return false;
  out << frame_log_text(line);
  // Flushed before answering, so that a write failing late, as on a full disk, gives false.
  return static_cast<bool>(out.flush());
}

}  // namespace plyfold::app::gfx
