/*
 * Paints a job's five progress segments and the step word into a draw list, keeping no state
 * between calls. The step number alone picks the word and its color; together with the marker flag
 * it also picks each segment's look.
 */
#include "app/jobs/step_bar.hpp"

#include "app/store/work/job_progress.hpp"
#include "app/ui/core/imgui_color.hpp"

namespace plyfold::app::jobs {

// Any value from 5 up is answered before the name table is indexed.
std::string_view step_bar_word(std::uint8_t step) {
  return step >= 5 ? std::string_view("Handed off") : store::job_step_names[step];
}

void paint_step_bar(ImDrawList* painter, const ui::UiLook& look, const ui::Theme& theme,
                    const ui::ThemeColors& colors, float x, float y, std::uint8_t step,
                    bool marker) {
  const float stroke = colors.stroke_control;
  // With the marker, step 2 fills segments 0 and 1 and marks 2; without it, next_job_step gives
  // how many are filled.
  const std::uint8_t done = marker ? step : store::next_job_step(step);
  for (int i = 0; i < 5; ++i) {
    const ImVec2 a{x + 25.0f * static_cast<float>(i), y};
    const ImVec2 b{a.x + 21, y + 5};
    if (step >= 5) {
      painter->AddRectFilled(a, b, ui::im_color(colors.ok_ink), 3);
    } else if (i < done) {
      painter->AddRectFilled(a, b, ui::im_color(colors.muted), 3);
    } else if (marker && i == step) {
      painter->AddRectFilled(a, b, ui::im_color(colors.this_one), 3);
      painter->AddRect(a, b, ui::im_color(colors.this_one_edge), 3, 0, stroke);
    } else {
      painter->AddRect(a, b, ui::im_color(colors.lead), 3, 0, stroke);
    }
  }
  ImFont* font = ui::style_font(look, theme, ui::StyleName::body);
  // The segments are already painted here, so a missing font costs only the word.
  if (font == nullptr) return;
  const std::string_view word = step_bar_word(step);
  const ui::Color ink = step >= 5 ? colors.ok_ink : colors.ink;
  painter->AddText(font, font->FontSize, {x, y + 12}, ui::im_color(ink), word.data(),
                   word.data() + word.size());
}

}  // namespace plyfold::app::jobs
