/*
 * Tracks where the next item would end and calls SameLine only when it fits; otherwise ImGui's
 * cursor already stands on a new line.
 */
#include "app/ui/core/wrap_line.hpp"

#include <imgui.h>

namespace plyfold::app::ui {
inline namespace core {

WrapLine::WrapLine()
    : left_(ImGui::GetCursorScreenPos().x),
      right_(left_ + ImGui::GetContentRegionAvail().x),
      x_(left_) {}

void WrapLine::next(float width) {
  const float spacing = ImGui::GetStyle().ItemSpacing.x;
  if (!first_) {
    // In 100 px with spacing 8, items of 40 and 40 end at 88; a third of 20 would end at 116, so
    // it wraps.
    if (x_ + spacing + width <= right_) {
      ImGui::SameLine(0, spacing);
      x_ += spacing;
    } else {
      x_ = left_;
    }
  }
  first_ = false;
  x_ += width;
}

}  // namespace core
}  // namespace plyfold::app::ui
