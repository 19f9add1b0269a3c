#include "app/gfx/sub_buffer.hpp"

#include <SDL_syswm.h>

#include <string_view>

namespace plyfold::app::gfx {

std::optional<SubBufferShow> SubBufferShow::make(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) {
    return std::nullopt;
  }
  // Through SDL's loader, as every GL call here: nothing links GLX itself.
  using ExtensionsFn = const char* (*)(Display*, int);
  const auto extensions =
      reinterpret_cast<ExtensionsFn>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
  const auto copy = reinterpret_cast<CopyFn>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
  if (extensions == nullptr || copy == nullptr) return std::nullopt;
  Display* display = info.info.x11.display;
  const char* names = extensions(display, DefaultScreen(display));
  if (names == nullptr) return std::nullopt;
  // A whole word of the list: no name that only begins with it.
  constexpr std::string_view kName = "GLX_MESA_copy_sub_buffer";
  bool listed = false;
  for (std::string_view rest = names; !rest.empty();) {
    const std::size_t space = rest.find(' ');
    if (rest.substr(0, space) == kName) listed = true;
    rest = space == std::string_view::npos ? std::string_view() : rest.substr(space + 1);
  }
  if (!listed) return std::nullopt;
  SubBufferShow s;
  s.display_ = display;
  s.drawable_ = info.info.x11.window;
  s.copy_ = copy;
  return s;
#else
  (void)window;
  return std::nullopt;
#endif
}

void SubBufferShow::show(const std::vector<PixelRect>& parts, int height) const {
  // The copy flushes the context's drawing before it; GL counts rows from
  // the bottom.
  for (const PixelRect& r : parts) {
    if (has_pixels(r)) copy_(display_, drawable_, r.x0, height - r.y1, r.x1 - r.x0, r.y1 - r.y0);
  }
}

}  // namespace plyfold::app::gfx
