#pragma once
// Where the open job's panels go: the title bar and the ribbon across the
// top, the status row across the bottom, Contents (or its strip, or the
// job's settings panel) on the left, Properties (or its strip) on the right
// and the centre between them, all in points from the screen's size and
// the panels' states.
//
// Pure; any thread.
#include <cstdint>
#include <optional>
#include <string_view>

#include "app/screen/session/job_screen.hpp"
#include "app/ui/core/frame_context.hpp"

namespace plyfold::app::screen {
inline namespace actions {

inline constexpr float title_bar_height = 32;
inline constexpr float ribbon_height = 120;
inline constexpr float ribbon_folded_height = 30;
inline constexpr float status_row_height = 26;
inline constexpr float panel_strip_width = 30;
inline constexpr float settings_panel_width = 360;

struct PanelState {
  std::uint8_t view = 0;  // 0 Plan, 1 Seams, 2 Cuts, 3 Quote, 4 Work order
  RibbonFold ribbon = RibbonFold::not_set;
  std::optional<bool> contents_shut;  // as stored; unset follows the width
  bool properties_shut = false;
  bool settings_panel_open = false;
  std::optional<float> inspector_width;  // as the user left it
};

struct PanelRect {
  std::string_view id;  // empty: no panel there
  ui::Rect rect;
};

struct PanelLayout {
  PanelRect title;
  PanelRect ribbon;
  PanelRect status;
  PanelRect left;
  PanelRect right;
  ui::Rect centre;
  bool ribbon_folded = false;
  bool contents_shut = false;
  // Contents' and Properties' widths before the sides were chosen.
  float contents_width = 0;
  float properties_width = 0;
  // The inspector's limits (its width lies between them).
  float inspector_min = 0;
  float inspector_max = 0;
};

PanelLayout panel_layout(float width, float height, const PanelState& state);

}  // namespace actions
}  // namespace plyfold::app::screen
