/*
 * Replaces both title properties directly on the X11 window behind the SDL one.
 */
#include "app/gfx/x11_title.hpp"

#include <SDL_syswm.h>

namespace plyfold::app::gfx {

void set_x11_utf8_title(SDL_Window* window, std::string_view title) {
#if defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo info;
  // SDL needs the caller's version filled in before it will fill the rest.
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return;
  Display* display = info.info.x11.display;
  const Window xwindow = info.info.x11.window;
  const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
  const auto* bytes = reinterpret_cast<const unsigned char*>(title.data());
  const int size = static_cast<int>(title.size());
  for (const char* name : {"_NET_WM_NAME", "_NET_WM_ICON_NAME"}) {
    // Format 8 makes the length a byte count, so the title needs no terminator.
    XChangeProperty(display, xwindow, XInternAtom(display, name, False), utf8, 8, PropModeReplace,
                    bytes, size);
  }
  // Xlib buffers requests; flushing sends the title now.
  XFlush(display);
#else
  (void)window;
  (void)title;
#endif
}

}  // namespace plyfold::app::gfx
