/*
 * Shows the text in an SDL box that has no parent window; a nonzero result from SDL sends the same
 * text, with its newline, to stderr as one write.
 */
#include "app/gfx/message_box.hpp"

#include <SDL.h>

#include <cstdio>

#include "app/os/product_name.hpp"

namespace plyfold::app::gfx {

void show_graphics_failure(const std::string& text) {
  const std::string title(os::kProductName);
  if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) == 0) {
    return;
  }
  write_error_line(text);
}

void write_error_line(std::string_view text) {
  std::string line(text);
  line += '\n';
  (void)std::fwrite(line.data(), 1, line.size(), stderr);
  (void)std::fflush(stderr);
}

}  // namespace plyfold::app::gfx
