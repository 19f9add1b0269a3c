#pragma once
// The stock widgets' look for the light and the dark theme, made from the
// Theme: Dear ImGui's own light or dark style with the theme's colours,
// radii, line widths and spacing put in, plus the parts of the look that
// ImGui has no place for. ImGui has one border colour for every framed
// widget, so the edge of each widget state is kept here, in `states`, and
// the app's own widgets draw their edges from it.
//
// theme_widget_look is a pure function (no toolkit context is needed);
// use_widget_look sets the current context's style, on the interface thread.
#include <imgui.h>

#include <cstdint>

#include "app/ui/core/theme.hpp"

namespace plyfold::app::ui {
inline namespace core {

struct StateLook {
  Color fill;
  Color edge;
  std::uint8_t edge_width = 0;  // whole px
  Color text;
  float radius = 0;  // whole px, 0 to 255
  friend bool operator==(const StateLook&, const StateLook&) = default;
};

struct WidgetStates {
  StateLook inactive;  // frames, labels, separators
  StateLook rest;
  StateLook hovered;
  StateLook pressed;
  StateLook open;  // a menu button or drop-down that is open
  friend bool operator==(const WidgetStates&, const WidgetStates&) = default;
};

struct WidgetLook {
  ImGuiStyle style;
  WidgetStates states;

  Color weak_text;       // secondary text
  Color text_field;      // a text field's background
  Color selection_fill;  // a selected row or text
  Color selection_edge;
  std::uint8_t selection_edge_width = 0;
  Color link;
  Color faint;    // faint background
  Color deepest;  // the deepest background
  Color code;     // code background
  Color warning_text;
  Color error_text;
  Color window_fill;
  Color window_edge;
  std::uint8_t window_edge_width = 0;
  float window_radius = 0;
  Color panel_fill;
  // Menus and pop-ups cast a hard line instead of a shadow.
  float menu_radius = 0;
  Color menu_shadow;
  float menu_shadow_down = 0;  // px, at most 127

  float control_height = 0;         // every interactive widget
  float hover_help_delay = 0.5f;    // seconds of rest
  float hover_help_width = 360;     // px at most
  float scroll_bar_room = 8;        // px kept beside the content
  float scroll_handle_idle = 0.6f;  // opacity while the pointer is elsewhere
  bool hand_over_interactive = true;
};

// `radius-md` and `radius-card` rounded to whole px and held to 0 to 255;
// NaN gives 0.
float whole_radius(float r);

WidgetLook theme_widget_look(const Theme& theme, ThemeKind kind);

// The current context's style becomes the look's.
void use_widget_look(const WidgetLook& look);

}  // namespace core
}  // namespace plyfold::app::ui
