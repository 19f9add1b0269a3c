#pragma once
// Small widgets around the fields: a value that copies itself for the
// quote when clicked, a row of one listed item laid out from the right,
// the echo of a typed length, and the note under a field.
//
// Interface thread only; length_echo is pure.
#include <imgui.h>

#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "app/ui/core/fonts.hpp"
#include "app/ui/core/frame_context.hpp"
#include "app/ui/widgets/hover_help.hpp"

namespace plyfold::app::ui {
inline namespace fields {

// One run of a label: its text in a font and a colour.
struct LabelRun {
  std::string text;
  FontId font;
  Color color;
};

// The hover help of a copyable value.
std::string copy_help_text(std::string_view copy);

// The label (one run, or several side by side) as a clickable, focusable
// widget: the pointer asks for the copy shape over it, its help says what
// a click copies, and a click (or the keyboard's activation) puts exactly
// `copy` on the clipboard. Gives whether it was clicked.
bool copyable_value(FrameContext& ctx, const UiLook& look, UiId id, const LabelRun& label,
                    std::string_view copy);
bool copyable_value(FrameContext& ctx, const UiLook& look, UiId id,
                    const std::vector<LabelRun>& label, std::string_view copy);

// A row 28 high and as wide as the space left, laid out from the right:
// each place(width, height) gives the top-left of the next item, right of
// the one before, centred across the row.
class RowFromRight {
 public:
  explicit RowFromRight(Rect row, float gap) : row_(row), right_(row.right), gap_(gap) {}
  ImVec2 place(float width, float height);
  const Rect& rect() const { return row_; }

 private:
  Rect row_;
  float right_;
  float gap_;
  bool first_ = true;
};

inline constexpr float item_row_height = 28;

template <typename Contents>
auto item_row(Contents&& contents) {
  const ImVec2 at = ImGui::GetCursorScreenPos();
  const float width = ImGui::GetContentRegionAvail().x;
  RowFromRight row({at.x, at.y, at.x + width, at.y + item_row_height},
                   ImGui::GetStyle().ItemSpacing.x);
  const auto finish = [&] {
    ImGui::SetCursorScreenPos(at);
    ImGui::Dummy({width, item_row_height});
  };
  if constexpr (std::is_void_v<decltype(contents(row))>) {
    contents(row);
    finish();
  } else {
    auto result = contents(row);
    finish();
    return result;
  }
}

// The rows of the room marks' lists; their contents are the lists' own.
template <typename Contents>
auto heat_vents_row(Contents&& c) {
  return item_row(std::forward<Contents>(c));
}
template <typename Contents>
auto plumbing_fixture_row(Contents&& c) {
  return item_row(std::forward<Contents>(c));
}
template <typename Contents>
auto appliance_row(Contents&& c) {
  return item_row(std::forward<Contents>(c));
}
template <typename Contents>
auto built_in_row(Contents&& c) {
  return item_row(std::forward<Contents>(c));
}

// "   = 12'6" when the text reads as a length that prints otherwise; empty
// when it does not read or already reads as printed.
std::string length_echo(std::string_view text, bool inches_first);

// The text in the font and the set's mark-filled colour, wrapped at the
// width available.
Response note_label(FrameContext& ctx, const UiLook& look, const ThemeColors& colors, FontId font,
                    std::string_view text);

}  // namespace fields
}  // namespace plyfold::app::ui
