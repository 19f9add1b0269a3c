#pragma once
// How opaque a roll picture is drawn while the layout it shows is out of
// date and a new one is on its way.
//
// Constant; any thread.

namespace plyfold::app::views {

inline constexpr float stale_opacity = 0.4f;

}  // namespace plyfold::app::views
