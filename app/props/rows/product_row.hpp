#pragma once
// The Product row: one properties row that shows a value in a box with a
// colour swatch and a fold triangle, and the list of choices that opens
// under it, either as a drop-down (a pop-up under the row, at least as
// wide as it; a click elsewhere closes it) or laid open under the row
// every frame. The row only says which entry was clicked; what that means
// is the caller's. The floor rows use it for "Product"; the carpet panel
// for its own choices.
//
// Names and values are drawn as typed ("50% off" shows as such). Whether
// the drop-down is open is kept by the toolkit for the row's id.
//
// Interface thread only, inside a window; product_value_limit and
// product_box_width are pure.
#include <imgui.h>

#include <cstddef>
#include <optional>
#include <span>
#include <string>

#include "app/ui/core/fonts.hpp"
#include "app/ui/core/frame_context.hpp"
#include "app/ui/core/theme.hpp"

namespace plyfold::app::props {
inline namespace rows {

// One entry of the list.
struct FloorEntry {
  std::string label;
  std::string tip;
  std::optional<std::string> counts;  // how many rooms and flights are on it now
  std::optional<ui::Color> swatch;
  std::optional<std::string> disabled;  // can't be clicked, and says this on hover
  bool picked = false;                  // the current choice, drawn filled
  bool rule_above = false;
  friend bool operator==(const FloorEntry&, const FloorEntry&) = default;
};

// The settings of one row.
struct ProductRow {
  std::optional<ui::Color> swatch;
  std::string value;
  bool muted = false;  // the value in `muted`, not `ink`
  std::string label;
  std::string tip;
  bool open_list = false;   // the list laid open under the row
  bool click_only = false;  // no list: a click on the row is the answer
};

// With click_only, chosen says the row was clicked (index 0); otherwise
// an entry was, at index.
struct ProductPick {
  bool chosen = false;
  std::size_t index = 0;
  friend bool operator==(const ProductPick&, const ProductPick&) = default;
};

// How wide the value may be drawn in a row W wide whose label is L wide:
// W - L - 12, less 20 with a swatch, less 16 and 24, never under 40.
float product_value_limit(float width, float label_width, bool swatch);
// The value's box for content C wide (swatch 20, the value, 40):
// min(max(W - L - 12, C), max(C, 0.45 W held to 110 … 180)).
float product_box_width(float width, float label_width, float content_width);

// Where the row's pieces go, for the tests and the drawing alike.
struct ProductRowShape {
  ui::Rect box;  // empty with an open list
  float value_left = 0;
  float value_width = 0;  // of the value as drawn (cut)
  std::string value;      // as drawn: cut with "…" when it does not fit
  ImVec2 swatch_centre{0, 0};
  ImVec2 triangle_centre{0, 0};
};
ProductRowShape product_row_shape(ImFont* label_font, ImFont* value_font, const ui::Rect& row,
                                  const ProductRow& settings);

ProductPick room_product_pick(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                              const ui::ThemeColors& colors, ui::UiId area, ui::UiId row,
                              const ProductRow& settings, std::span<const FloorEntry> entries);

// One entry, the full width and `control-h-sm` high; true when clicked
// (never for a disabled one).
bool product_entry_row(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                       const ui::ThemeColors& colors, ui::UiId id, const FloorEntry& entry);

}  // namespace rows
}  // namespace plyfold::app::props
