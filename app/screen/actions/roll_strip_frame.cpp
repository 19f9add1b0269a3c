/*
 * Paints the strip's fill and top rule into the current ImGui window's draw list, then calls the
 * contents, so that what they draw there lies over the fill.
 */
#include "app/screen/actions/roll_strip_frame.hpp"

#include <imgui.h>

#include "app/ui/core/imgui_color.hpp"
#include "plan/rebuild/editor.hpp"

namespace plyfold::app::screen {
inline namespace actions {

bool roll_strip_out_of_date(const JobScreen& js, const std::optional<LayoutStamp>& made) {
  if (!js.editor) return false;
  if (!made) return true;
  return made->revision != js.editor->change_count ||
         made->settings != plan::editor_settings_in_force(*js.editor);
}

void roll_strip_frame(JobScreen& js, ui::FrameContext& ctx, const ui::ThemeColors& colors,
                      const ui::Rect& strip, const std::optional<LayoutStamp>& made,
                      const RollStripContents& contents) {
  ImDrawList& painter = *ImGui::GetWindowDrawList();
  painter.AddRectFilled({strip.left, strip.top}, {strip.right, strip.bottom},
                        ui::im_color(colors.panel));
  const float line = static_cast<float>(colors.stroke_rule);
  if (line > 0) {
    // Half a stroke below the edge: a top of 100 and a width of 2 give 101.
    const float y = strip.top + line / 2;
    painter.AddLine({strip.left, y}, {strip.right, y}, ui::im_color(colors.border), line);
  }
  const bool out_of_date = roll_strip_out_of_date(js, made);
  // Calling an empty std::function would throw, so without contents the strip stays bare.
  if (contents) contents(js, ctx, strip, out_of_date);
}

}  // namespace actions
}  // namespace plyfold::app::screen
