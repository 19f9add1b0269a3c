#pragma once
// The two kinds of row the Contents panel is made of: a layer of the plan
// with its tick, glyph and name, and a room of the rooms table with its
// name, floor and square feet. The layers are listed in their own order,
// not in the order of their bits in the screen's layer set.
//
// Room names and product names are drawn as typed, never as a format; a
// text too wide for its column is cut to one line ending in "…".
//
// Interface thread only, inside one frame and one ImGui window; each row
// takes the window's width from its cursor.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "app/ui/fonts.hpp"
#include "app/ui/frame_context.hpp"
#include "app/ui/hover_help.hpp"
#include "app/ui/theme.hpp"

namespace plyfold::app::jobpanel {

// One layer: its bit in the layer set, its name and its hover help.
struct LayerEntry {
  std::uint8_t bit = 0;
  std::string_view name;
  std::string_view description;
};

// The eleven layers in the order the panel lists them.
extern const std::array<LayerEntry, 11> layer_list;

inline constexpr float layer_row_height = 28;
inline constexpr float room_row_height = 26;

// The layer's row (bit 0 to 10); `on` while the layer shows. True when it
// was clicked or activated from the keyboard.
bool layer_switch_row(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                      const ui::ThemeColors& colors, std::uint8_t bit, bool on);

// A room row's three texts: the name (" · " already ", "), the floor words
// and the square feet without " SF".
struct RoomRowTexts {
  std::string name;
  std::string floor;
  std::string sf;
};

// Where the columns lie, from the row's left edge: the name's start, the
// floor's start and the square feet's right end.
struct RoomColumns {
  float name = 12;
  float floor = 100;
  float sf_right = 0;
};

// One room of the table, filled while picked; the response says whether
// it was clicked (or activated from the keyboard).
ui::Response room_list_row(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                           const ui::ThemeColors& colors, const RoomRowTexts& texts,
                           const RoomColumns& columns, bool picked, std::string_view label);

}  // namespace plyfold::app::jobpanel
