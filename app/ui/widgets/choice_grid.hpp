#pragma once
// A short list of exclusive choices as a grid of equal buttons 28 high:
// two to a row when every label fits half the width, else one to a row at
// the full width. The current choice is drawn selected, with an accent
// outline; a click on another choice leaves its value in the caller's
// slot for this frame (a click on the current one leaves nothing), and
// the caller turns that into its edit. A choice that means "not noted"
// hands back the clearing value, which is a real pick: the slot is an
// optional of the value.
//
// Interface thread only, inside a window; make_choice_rows is pure.
#include <imgui.h>

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/ui/core/fonts.hpp"
#include "app/ui/core/frame_context.hpp"
#include "app/ui/core/theme.hpp"
#include "app/ui/widgets/choice_chips.hpp"
#include "app/ui/widgets/hover_help.hpp"

namespace plyfold::app::ui {
inline namespace widgets {

template <typename T>
struct ChoiceItem {
  std::string label;
  T value;
  bool picked = false;
  std::string hover;
};

// One row of the grid: its first item, how many (1 or 2), the column width.
struct ChoiceRow {
  std::size_t first = 0;
  std::size_t count = 1;
  float column = 0;
  friend bool operator==(const ChoiceRow&, const ChoiceRow&) = default;
};

// The gap, the rows' gap and the height are choice_chips.hpp's.
// Per label: whether it fits a column of width c on one line in the button
// text style, with the button padding each side and 8 to spare.
std::vector<bool> choice_labels_fit(const UiLook& look, std::span<const std::string> labels,
                                    float column);

// c = floor((w − 6) / 2); rows of two of width c when every label fits,
// else one item to a row of width w.
std::vector<ChoiceRow> make_choice_rows(const UiLook& look, std::span<const std::string> labels,
                                        float width);

template <typename T>
std::vector<bool> choice_item_fits(const UiLook& look, std::span<const ChoiceItem<T>> items,
                                   float column) {
  std::vector<std::string> labels;
  for (const auto& item : items) labels.push_back(item.label);
  return choice_labels_fit(look, labels, column);
}

template <typename T>
std::vector<ChoiceRow> make_choice_rows(const UiLook& look, std::span<const ChoiceItem<T>> items,
                                        float width) {
  std::vector<std::string> labels;
  for (const auto& item : items) labels.push_back(item.label);
  return make_choice_rows(look, labels, width);
}

// A button of at least the size given; selected, it has the selected fill
// and an accent outline of stroke-control. Logged as the grid's selectable
// choice "<grid name>: <label>".
Response choice_button(FrameContext& ctx, const UiLook& look, const ThemeColors& colors, UiId id,
                       bool selected, std::string_view label, std::string_view accessible,
                       float min_width, float min_height);

template <typename T>
void choice_grid_row(FrameContext& ctx, const UiLook& look, const ThemeColors& colors, UiId grid,
                     std::span<const ChoiceItem<T>> items, const ChoiceRow& row,
                     std::string_view name, std::optional<T>& slot) {
  for (std::size_t i = row.first; i < row.first + row.count && i < items.size(); ++i) {
    if (i > row.first) ImGui::SameLine(0, choice_gap);
    const ChoiceItem<T>& item = items[i];
    const std::string accessible = std::string(name) + ": " + item.label;
    const Response r = choice_button(ctx, look, colors, grid.with(item.label), item.picked,
                                     item.label, accessible, row.column, choice_height);
    with_hover_help(ctx, r, item.hover, look.font(look.text.small));
    if (r.clicked && !item.picked) slot = item.value;
  }
}

template <typename T>
void choice_grid(FrameContext& ctx, const UiLook& look, const ThemeColors& colors, UiId grid,
                 std::span<const ChoiceItem<T>> items, std::span<const ChoiceRow> rows,
                 std::string_view name, std::optional<T>& slot) {
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, {choice_gap, choice_row_gap});
  for (const ChoiceRow& row : rows)
    choice_grid_row<T>(ctx, look, colors, grid, items, row, name, slot);
  ImGui::PopStyleVar();
}

// The rows made for the width left, then the grid: what every caller does.
template <typename T>
void choice_grid(FrameContext& ctx, const UiLook& look, const ThemeColors& colors, UiId grid,
                 const std::vector<ChoiceItem<T>>& items, std::string_view name,
                 std::optional<T>& slot) {
  const std::span<const ChoiceItem<T>> all(items);
  const std::vector<ChoiceRow> rows =
      make_choice_rows<T>(look, all, ImGui::GetContentRegionAvail().x);
  choice_grid<T>(ctx, look, colors, grid, all, rows, name, slot);
}

}  // namespace widgets
}  // namespace plyfold::app::ui
