/*
 * Works out the panels from the outside in: the title, ribbon and status rows fix the top and
 * bottom, the sides take their widths, and the centre gets what is left.
 */
#include "app/screen/actions/panel_layout.hpp"

#include <algorithm>

namespace plyfold::app::screen {
inline namespace actions {

PanelLayout panel_layout(float width, float height, const PanelState& state) {
  PanelLayout out;
  const float w = width;
  out.title = {"title", {0, 0, w, title_bar_height}};
  out.ribbon_folded =
      state.ribbon == RibbonFold::folded || (state.ribbon == RibbonFold::not_set && height < 900);
  const float ribbon_h = out.ribbon_folded ? ribbon_folded_height : ribbon_height;
  out.ribbon = {"ribbon", {0, title_bar_height, w, title_bar_height + ribbon_h}};
  out.status = {"status", {0, height - status_row_height, w, height}};
  // A stored choice wins; when unset, 1399 wide is shut and 1400 open.
  out.contents_shut = state.contents_shut.value_or(width < 1400);

  const float top = out.ribbon.rect.bottom;
  const float bottom = out.status.rect.top;
  float left = 0;
  float right = w;
  // Quote and Work order have no right panel and return with the contents, properties and
  // inspector widths still 0.
  if (state.view >= 3) {
    if (state.settings_panel_open) {
      out.left = {"settings", {0, top, settings_panel_width, bottom}};
      left = settings_panel_width;
    }
    out.centre = {left, top, right, bottom};
    return out;
  }

  float contents = std::clamp(0.17f * w, 200.0f, 300.0f);
  float properties = std::clamp(0.21f * w, 260.0f, 360.0f);
  // Both shrink alike, even below their lower limits: at 800 wide, 200 + 260 = 460 is over 400, so
  // they become about 174 and 226.
  if (contents + properties > w / 2) {
    const float scale = (w / 2) / (contents + properties);
    contents *= scale;
    properties *= scale;
  }
  out.contents_width = contents;
  out.properties_width = properties;

  if (state.settings_panel_open) {
    out.left = {"settings", {0, top, settings_panel_width, bottom}};
  } else if (out.contents_shut) {
    out.left = {"contents strip", {0, top, panel_strip_width, bottom}};
  } else {
    out.left = {"contents", {0, top, contents, bottom}};
  }
  left = out.left.rect.right;

  out.inspector_max = std::max(w / 2 - left, properties);
  // At 800 wide with the settings panel open, inspector_max is about 226, so the minimum drops to
  // it too; std::clamp needs a low bound no greater than the high one.
  out.inspector_min = std::min(out.inspector_max, 240.0f);
  if (state.properties_shut) {
    out.right = {"properties strip", {w - panel_strip_width, top, w, bottom}};
  } else {
    const float inspector = std::clamp(state.inspector_width.value_or(properties),
                                       out.inspector_min, out.inspector_max);
    out.right = {"inspector", {w - inspector, top, w, bottom}};
  }
  right = out.right.rect.left;
  out.centre = {left, top, right, bottom};
  return out;
}

}  // namespace actions
}  // namespace plyfold::app::screen
