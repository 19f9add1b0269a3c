#pragma once
// The colours of the panel a picked thing's sections are drawn in.
//
// Pure; interface thread (where the panel is drawn).
#include "app/props/picked/picked_room.hpp"

namespace plyfold::app::props {
inline namespace picked {

inline const ui::ThemeColors& colors_of(const PanelPlace& place) {
  return place.args.theme.colors(place.args.kind);
}

}  // namespace picked
}  // namespace plyfold::app::props
