#pragma once
// The pieces the Draw by wall panel is built from: the "Length" row (the
// typed length and its four arrows), the "Across" and "Down" rows of a
// start set off a corner, the arrow button and the read-only typed box
// they share, a row per wall drawn so far, and the next-wall hint. Each
// answers what was clicked and changes nothing itself; the typed texts,
// the ways chosen and which box is typed are the tool's, passed in every
// frame.
//
// arrow_strokes is pure; the rest draws with ImGui at the cursor on the
// interface thread.
#include <array>
#include <cstddef>
#include <string_view>

#include "app/ui/core/fonts.hpp"
#include "app/ui/core/frame_context.hpp"
#include "app/ui/core/theme.hpp"
#include "app/ui/widgets/hover_help.hpp"
#include "plan/model/door.hpp"
#include "plan/walls/typed_wall.hpp"

namespace plyfold::app::commands {

using plan::walls::WallWay;

struct ByWallLook {
  const ui::UiLook& look;
  const ui::Theme& theme;
  const ui::ThemeColors& colors;
};

inline constexpr float arrow_button_side = 32;
inline constexpr float typed_box_width = 96;
inline constexpr float typed_box_height = 32;
inline constexpr float wall_row_height = 28;

// An arrow's three strokes (the shaft, then the two barbs), each from its
// first point to its second, round the button's centre.
struct ArrowStroke {
  ImVec2 from;
  ImVec2 to;
};
std::array<ArrowStroke, 3> arrow_strokes(ImVec2 centre, WallWay way);

// "right", "Right" and so on; empty for none.
std::string_view way_word(WallWay way);
std::string_view way_word_capitalized(WallWay way);

// A 32-point square: the chosen one filled with accent and its arrow in
// on-accent, the others in plan, outlined in field-border (ink under the
// pointer), the arrow in ink.
ui::Response direction_arrow_button(ui::FrameContext& ctx, float radius_md,
                                    const ui::ThemeColors& colors, ui::UiId id, WallWay way,
                                    bool chosen);
// The 96 × 32 box of a typed text, taking no clicks; while typed it is
// outlined in accent with the focus ring round it and "|" after the text.
void typed_length_box(ui::FrameContext& ctx, const ByWallLook& rl, ui::UiId id,
                      std::string_view text, bool typed);

// The way clicked this frame (the last, when two were), or none.
WallWay by_wall_length_row(ui::FrameContext& ctx, const ByWallLook& rl, std::string_view text,
                           WallWay chosen);
WallWay start_offset_row(ui::FrameContext& ctx, const ByWallLook& rl, std::string_view label,
                         std::string_view text, WallWay chosen, bool typed, bool across);

// Wall `index` (from 0) of the list: its number, way and length, 28 high
// across the panel; highlighted for the wall being drawn, clickable to fix
// it.
ui::Response by_wall_wall_row(ui::FrameContext& ctx, const ByWallLook& rl, std::size_t index,
                              plan::PlanVector step, bool highlighted, bool clickable);
// One line of a tool's panel in `strong` and `ink`, wrapping at the
// panel's width: the section lines ("Walls", "To close", "Snap to", …).
void panel_paragraph(ui::FrameContext& ctx, const ByWallLook& bl, std::string_view text);

// The list's last row while no wall is pending: the next wall's number
// and "Next: type its length or click its corner".
void by_wall_next_hint(ui::FrameContext& ctx, const ByWallLook& rl, std::size_t walls);

}  // namespace plyfold::app::commands
