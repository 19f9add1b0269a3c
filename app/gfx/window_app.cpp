/*
 * Moves the title into otherwise untouched options, so WindowOptions' own initialisers decide the
 * rest.
 */
#include "app/gfx/window_app.hpp"

#include <utility>

namespace plyfold::app::gfx {

WindowOptions main_window_options(std::string title) {
  WindowOptions o;
  o.title = std::move(title);
  return o;
}

}  // namespace plyfold::app::gfx
