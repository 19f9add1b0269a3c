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
// backslash inside a text written as \t, \n or \\. Interface thread only.
#include <expected>
#include <filesystem>
#include <string>
#include <string_view>

#include "app/ui/core/frame_context.hpp"

namespace plyfold::app::gfx {

std::string_view access_role_word(ui::AccessRole role) noexcept;
std::string access_log_text(const ui::AccessLog& log);
std::expected<void, std::string> write_access_log(const std::filesystem::path& path,
                                                  const ui::AccessLog& log);

}  // namespace plyfold::app::gfx
