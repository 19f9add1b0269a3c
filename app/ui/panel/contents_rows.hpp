#pragma once
// The two kinds of row the Contents panel is made of: one layer of the
// plan (a tick box, a small glyph of what the layer shows, its name and a
// hover description), and one room of the rooms table (name, floor words
// and square feet). What a click means (flip the layer's bit, pick the
// room) is the panel's; these rows only answer it.
//
// Layers are named by their bit, 0 to 10, the plan's layer bits as the
// canvas keeps them (a set bit hides the layer); the panel lists them in
// an order of its own.
//
// Interface thread only; the tables and room_columns are pure.
#include <imgui.h>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "app/ui/core/fonts.hpp"
#include "app/ui/core/frame_context.hpp"
#include "app/ui/core/theme.hpp"
#include "app/ui/widgets/hover_help.hpp"

namespace plyfold::app::ui::panel {

inline constexpr std::size_t layer_count = 11;

// By bit.
inline constexpr std::array<std::string_view, layer_count> layer_names = {
    "Rooms",   "Walls",    "Seams",     "Doors", "Dimensions", "Grid", "Windows and doorwalls",
    "Heights", "Subfloor", "Furniture", "Joists"};
inline constexpr std::array<std::string_view, layer_count> layer_descriptions = {
    "The rooms' floors, names and SF, and the stairs. Hidden, a room can't be picked or moved "
    "on the plan.",
    "The walls round each room",
    "The carpet's seams and pieces (Seams and Cuts views). Hidden, a seam can't be dragged.",
    "The doorways, and their bars across the gap. Hidden, a door can't be picked or put in.",
    "The measured numbers, the wall lengths, and where the numbers count from",
    "The graph paper: a line every foot and a heavier one every 5 feet, fewer zoomed out",
    "Windows and their light, and the doorwalls' sliding panels and widths. Hidden, a window "
    "can't be picked.",
    "Shows the height difference at doorways where both floors are known. Off until you tick it.",
    "A mark in each room with a subfloor problem noted. The room's Properties, Needs a look and "
    "the work order say what it is.",
    "Furniture you put in the rooms. Seams prefer to run under it when that costs no carpet. "
    "Hidden, a piece can't be picked or put in.",
    "Which way the floor joists run, in rooms with nail-down or staple-down hardwood. The planks "
    "are drawn across them unless set along.",
};

// The panel's order of the layers, by bit.
inline constexpr std::array<std::uint8_t, layer_count> layer_list_bits = {0, 1, 2,  3, 4, 5,
                                                                          6, 9, 10, 8, 7};

struct LayerEntry {
  std::uint8_t bit = 0;
  std::string_view name;
  std::string_view description;
  friend bool operator==(const LayerEntry&, const LayerEntry&) = default;
};
// The layers in the panel's order.
std::array<LayerEntry, layer_count> layer_entries();

// The glyph of the layer in its 30 × 14 box. A bit past 10 draws nothing.
inline constexpr float layer_glyph_width = 30;
inline constexpr float layer_glyph_height = 14;
void paint_layer_glyph(ImDrawList* painter, const ThemeColors& colors, std::uint8_t bit,
                       const Rect& box);

// A row 28 high across the area: the tick box (on: the layer shows), the
// glyph, and the name in `body` (`ink` when shown, `muted` when hidden),
// cut with "…" when too long, the hover help then starting with the whole
// name. True on a click or the keyboard's activation.
bool layer_switch_row(FrameContext& ctx, const UiLook& look, const Theme& theme,
                      const ThemeColors& colors, std::uint8_t bit, bool on);

// One room of the rooms table, as the table words it.
struct RoomListRow {
  std::string name;
  std::string floor;  // what it is laid with
  std::string sf;     // the number, without " SF"
  bool picked = false;
  std::string accessible_label;  // "Room <id>"
};
// From the row's left edge: where the name and the floor words start and
// where the SF number ends.
struct RoomColumns {
  float name = 12;
  float floor = 100;
  float sf_right = 0;
  friend bool operator==(const RoomColumns&, const RoomColumns&) = default;
};
// The table's columns for its width: 12, the larger of 0.44 × the width
// and 100, and 12 short of the right edge.
RoomColumns room_columns(float table_width);

// A row 26 high across the area, filled in `accent-soft` when picked (else
// `subtle` when hovered), ruled along its bottom; the name and the floor
// words cut with "…" to their columns, the SF number always whole.
Response room_list_row(FrameContext& ctx, const UiLook& look, const Theme& theme,
                       const ThemeColors& colors, UiId id, const RoomListRow& row,
                       const RoomColumns& columns);

}  // namespace plyfold::app::ui::panel
