#pragma once
// The frame's widget log as a file, for the end-to-end tests: with
// PLYFOLD_TEST_NODES=<file> the window writes it after every frame, to
// "<file>.tmp" first and then renamed over, so a reader never sees half of
// one. One line per widget:
//
//   <role>\t<label>\t<left> <top> <right> <bottom>\t<flags>\t<value>
//
// the rectangle in whole points, the flags the letters of disabled (d),
// checked (c), selected (s) and focused (f), and a tab, line feed or
// backslash inside a text written as \t, \n or \\.
//
// Its first line tells the frame that wrote it, so that a script can wait
// for its input to have been taken instead of sleeping:
//
//   input\t<frame>\t<x> <y> <width> <height>\t<flags>\t<released> <wheel> <keys> <characters>
//
// the pointer where the frame's events left it and the window's size, in
// the window's pixels; the flags the numbers of the mouse buttons held, o
// while no event has placed the pointer in the window (none yet, or it
// left), and a when another frame
// follows at once (a widget still settling); then the InputTally's counts.
// Interface thread only.
#include <cstdint>
#include <expected>
#include <filesystem>
#include <string>
#include <string_view>

#include "app/gfx/host_input.hpp"
#include "app/ui/core/frame_context.hpp"

namespace plyfold::app::gfx {

std::string_view access_role_word(ui::AccessRole role) noexcept;
std::string access_log_text(const ui::AccessLog& log);

// What the node log's first line tells about the frame that wrote it.
struct FrameReport {
  std::uint64_t frame = 0;
  EventPointer pointer;
  int width = 0;
  int height = 0;
  bool another_frame = false;
  InputTally input;
};

// The first line, ending in a newline.
std::string frame_report_text(const FrameReport& report);

std::expected<void, std::string> write_access_log(const std::filesystem::path& path,
                                                  const FrameReport& report,
                                                  const ui::AccessLog& log);

}  // namespace plyfold::app::gfx
