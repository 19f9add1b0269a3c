#pragma once
// The window's title as X11 window managers and tools read it: the UTF-8
// _NET_WM_NAME and _NET_WM_ICON_NAME. SDL sets them through Xlib's locale
// conversion, which gives up on anything beyond ASCII in the "C" locale, so
// "Jobs — Plyfold Pro" would keep its first title; this writes the bytes
// as they are. Nothing on another video driver. Main thread.
#include <SDL.h>

#include <string_view>

namespace plyfold::app::gfx {

void set_x11_utf8_title(SDL_Window* window, std::string_view title);

}  // namespace plyfold::app::gfx
