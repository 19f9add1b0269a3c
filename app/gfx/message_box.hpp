#pragma once
// The one message box of the start, titled "Plyfold Pro", with one OK
// button; it waits until closed. It works before any window exists. Without
// a display it can't show, and the text goes to standard error instead.
// Main's thread.
#include <string>
#include <string_view>

namespace plyfold::app::gfx {

void show_graphics_failure(const std::string& text);

// The text and a line break on standard error, flushed. Any thread.
void write_error_line(std::string_view text);

}  // namespace plyfold::app::gfx
