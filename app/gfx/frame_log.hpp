#pragma once
// The frame log the timing scripts read: with PLYFOLD_FRAME_LOG naming a
// file, the window appends one line per frame painted. It is for tests
// and measurements only; a file that cannot be written is skipped, never
// reported, so the program runs on as it would without the log.
//
// A line is six fields split by tabs: the frame's number, the
// milliseconds from the frame's start to after its picture was shown
// (three decimals), the draw data's vertices and indices, how many times
// the plan's picture has been built so far, and the window's pixels drawn
// (0 for a frame that showed what the screen showed already).
//
// Interface thread only (the window's loop).
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace plyfold::app::gfx {

struct FrameLogLine {
  std::uint64_t frame = 0;
  double milliseconds = 0;
  std::int64_t vertices = 0;
  std::int64_t indices = 0;
  std::uint64_t picture_rebuilds = 0;
  std::int64_t pixels = 0;
  friend bool operator==(const FrameLogLine&, const FrameLogLine&) = default;
};

// The file PLYFOLD_FRAME_LOG names; none when it is unset or empty.
std::optional<std::filesystem::path> frame_log_file();

// The line as written, ending in a newline.
std::string frame_log_text(const FrameLogLine& line);

// Appends the line; false when the file could not be written.
bool append_frame_log(const std::filesystem::path& file, const FrameLogLine& line);

}  // namespace plyfold::app::gfx
