/*
 * Draws each legend entry as a sample of the number style it explains. For each entry the text is
 * laid out in the dimension style, measured, given a box at the cursor, logged, and then painted
 * on the window's draw list.
 */
#include "app/settings/number_legend.hpp"

#include <imgui.h>

#include <string>

#include "app/canvas/painters/shape_painter.hpp"
#include "app/canvas/painters/styled_text.hpp"
#include "app/ui/core/ui_id.hpp"
#include "plan/draw/basics/painter.hpp"

namespace plyfold::app::settings {

namespace {

using ui::ThemeColors;

// The colour is a pointer to a member, looked up in the colours of the frame being drawn, so the
// table needs no change when the theme does. The count of 7 is part of the type here and in the
// header, so a new entry changes both.
const std::array<NumberSourceEntry, 7> entries{{
    {"Measured number", &ThemeColors::mark_measured_text, false},
    {"Doorway number, with its floor code", &ThemeColors::mark_transition, false},
    {"On (over nose), says on", &ThemeColors::mark_on, false},
    {"An estimate (ISH)", &ThemeColors::mark_ish, false},
    {"Filled in by you, not measured", &ThemeColors::mark_filled, true},
    {"Measured number you changed", &ThemeColors::mark_changed, false},
    {"Counted from your start corner", &ThemeColors::muted, false},
}};

}  // namespace

const std::array<NumberSourceEntry, 7>& number_source_entries() { return entries; }

void number_source_legend(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                          const ui::ThemeColors& colors) {
  const ui::UiId legend = ui::id("number sources");
  for (const NumberSourceEntry& entry : entries) {
    plan::draw::TextStyle style;
    style.style = plan::draw::dimension_style;
    style.flag = 1;
    style.italic = entry.italic ? 1 : 0;
    const canvas::TextLayout layout =
        canvas::layout_styled_text(theme, entry.text, style, colors.*entry.color);
    const canvas::TextExtent extent = canvas::measure_text_layout(look.fonts, layout);
    const plan::draw::DrawSize box =
        canvas::styled_text_box_size(theme, style, extent.width, extent.height);
    const ImVec2 at = ImGui::GetCursorScreenPos();
    const auto w = static_cast<float>(box.width);
    const auto h = static_cast<float>(box.height);
    // Reserves the box and moves the cursor on; at was read before it and still marks the entry's
    // corner.
    ImGui::Dummy({w, h});
    // The id is made from the text, so no two entries may share their words.
    ctx.log_node(legend.with(entry.text), ui::AccessRole::label, std::string(entry.text),
                 {at.x, at.y, at.x + w, at.y + h});
    canvas::DrawListPainter painter(*ImGui::GetWindowDrawList(), &look.fonts);
    painter.text({layout, {at.x, at.y}});
  }
}

}  // namespace plyfold::app::settings
