#pragma once
// Small fixtures shared by the interface tests: the built-in theme, colours
// by their hexadecimal text, and contexts holding given key presses.
#include <string_view>
#include <utility>
#include <vector>

#include "app/ui/core/frame_context.hpp"
#include "app/ui/core/keys.hpp"
#include "app/ui/core/theme.hpp"

namespace plyfold::app::ui::test {

inline const Theme& built_in_theme() {
  static const Theme theme = load_theme().value();
  return theme;
}

inline Color hex(std::string_view text) { return parse_hex_color(text).value(); }

inline KeyEvent press(Key k, Mods m = no_mods, bool repeat = false) {
  return KeyEvent{k, scancode_of(k), m, repeat, {}};
}

// A context in its first frame, its queue holding these presses.
inline FrameContext with_keys(std::vector<KeyEvent> keys) {
  FrameContext ctx;
  FrameInput in;
  in.keys = std::move(keys);
  begin_frame(ctx, std::move(in));
  return ctx;
}

}  // namespace plyfold::app::ui::test
