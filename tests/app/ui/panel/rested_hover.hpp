#pragma once
// The hover help a widget shows once the pointer has rested on it: the
// pointer is put there and held still for the frames the help waits for.
#include <imgui.h>

#include <optional>
#include <string>

#include "app/ui/core/ui_harness.hpp"

namespace plyfold::app::ui::test {

// Runs the body with the pointer still at the point for 40 frames (past
// the help's half second); the help shown in the last, if any.
template <typename Body>
std::optional<std::string> rested_hover_text(UiHarness& ui, ImVec2 at, Body&& body) {
  ui.move_to(at.x, at.y);
  std::optional<std::string> text;
  for (int i = 0; i < 40; ++i) {
    ui.frame([&](FrameContext& ctx) {
      body(ctx);
      text.reset();
      for (const AccessNode& n : ctx.log) {
        if (n.role == AccessRole::tooltip) text = n.label;
      }
    });
  }
  return text;
}

}  // namespace plyfold::app::ui::test
