#pragma once
// Short builders for the strokes of the ribbon's line icons: an open line
// and a closed outline through the given points.
//
// Pure; any thread.
#include <initializer_list>

#include "app/ui/core/tool_icons.hpp"

namespace plyfold::app::commands {

inline ui::IconStroke open(std::initializer_list<ui::IconPoint> points) { return {points, false}; }
inline ui::IconStroke closed(std::initializer_list<ui::IconPoint> points) { return {points, true}; }

}  // namespace plyfold::app::commands
