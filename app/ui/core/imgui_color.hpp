#pragma once
// Theme colours at the toolkit's draw calls. The Theme keeps colours
// premultiplied; Dear ImGui blends straight alpha, so each channel is
// divided back by alpha here, at the call, and nowhere earlier. A clear
// colour stays clear.
//
// Pure functions; any thread (they touch no toolkit state).
#include <imgui.h>

#include <algorithm>

#include "app/ui/core/theme.hpp"

namespace plyfold::app::ui {
inline namespace core {

inline ImVec4 im_vec4(Color c) {
  if (c.a == 0) return {0, 0, 0, 0};
  const float a = static_cast<float>(c.a);
  const auto straight = [a](std::uint8_t v) {
    return std::min(255.0f, static_cast<float>(v) * 255.0f / a) / 255.0f;
  };
  return {straight(c.r), straight(c.g), straight(c.b), a / 255.0f};
}

inline ImU32 im_color(Color c) { return ImGui::ColorConvertFloat4ToU32(im_vec4(c)); }

// All four premultiplied channels scaled by the factor (0 to 1): a fade,
// which on screen is a fade of alpha.
inline Color scaled(Color c, float factor) {
  const auto s = [factor](std::uint8_t v) {
    return static_cast<std::uint8_t>(
        std::clamp(static_cast<float>(v) * factor + 0.5f, 0.0f, 255.0f));
  };
  return {s(c.r), s(c.g), s(c.b), s(c.a)};
}

}  // namespace core
}  // namespace plyfold::app::ui
