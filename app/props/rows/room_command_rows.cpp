/*
 * Draws the picked room's button rows and turns a click into a PickedRoomAction left in the
 * caller's slot; nothing here changes the plan. Each row is an ImGui group with its own WrapLine,
 * which is told the width of a piece just before that piece is drawn, so the two calls must stay
 * paired and in that order. The slot is written only on a click, so one slot can serve several
 * rows, and a later click in the same frame replaces an earlier one.
 */
#include "app/props/rows/room_command_rows.hpp"

#include <imgui.h>

#include <cfloat>
#include <string>

#include "app/props/rows/typing_rows.hpp"
#include "app/ui/core/fonts.hpp"
#include "app/ui/core/wrap_line.hpp"
#include "app/ui/fields/properties_rows.hpp"
#include "app/ui/widgets/button.hpp"
#include "app/ui/widgets/hover_help.hpp"

namespace plyfold::app::props {
inline namespace rows {
namespace {

// The label at the line's place, as wide as its text.
void row_label(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
               ui::WrapLine& line, ui::StyleName style, ui::Color colour, ui::UiId id,
               std::string_view text) {
  ImFont* font = ui::style_font(look, theme, style);
  // style_font can give no font, and the measuring below reads font->FontSize, so ImGui's current
  // font stands in.
  if (!font) font = ImGui::GetFont();
  // A wrap width of 0 measures the text as one unbroken line. The end is passed as a pointer, so
  // the text needs no closing zero.
  const ImVec2 size =
      font->CalcTextSizeA(font->FontSize, FLT_MAX, 0, text.data(), text.data() + text.size());
  line.next(size.x);
  ui::wrapped_text(ctx, look, theme, style, colour, text, id);
}

}  // namespace

bool shows_measured_start(const plan::PlanRoom& room, bool own_start) {
  return plan::room_kind(room) == plan::RoomKind::measured && own_start;
}

// With enabled false both buttons are still drawn, but their hover help changes to the locked-room
// text, which tells the user how to unlock it.
void start_corner_buttons(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                          ui::UiId area, bool enabled, std::optional<PickedRoomAction>& slot,
                          const plan::PlanRoom& room, bool own_start) {
  ImFont* small = ui::style_font(look, theme, ui::StyleName::small);
  ImGui::BeginGroup();
  ui::WrapLine line;
  line.next(ui::button_width(look, "Start corner"));
  const ui::Response next =
      command_button(ctx, look, area.with("start corner"), "Start corner", 7, slot, enabled);
  ui::with_hover_help(ctx, next,
                      enabled ? "Count this room's numbers from its next corner (a room you drew: "
                                "then from each corner of its box it doesn't reach). On the "
                                "plan: click a corner, or drag the start mark to one"
                              : locked_room_button_help,
                      small);
  // This button comes and goes with the room's state. Its id comes from its own text, not its
  // position, so "Start corner" keeps the same id either way.
  if (shows_measured_start(room, own_start)) {
    line.next(ui::button_width(look, "Measured start"));
    const ui::Response measured =
        command_button(ctx, look, area.with("measured start"), "Measured start", 8, slot, enabled);
    ui::with_hover_help(ctx, measured,
                        enabled ? "Count this room's numbers from its measured start again"
                                : locked_room_button_help,
                        small);
  }
  ImGui::EndGroup();
}

void wall_step_buttons(ui::FrameContext& ctx, const ui::UiLook& look, ui::UiId area,
                       std::optional<PickedRoomAction>& slot) {
  struct Step {
    std::string_view label;
    std::uint8_t code;
  };
  // The number is the command's code, not the button's place: the third button sends 9. Labels
  // must differ, because each one is also part of its button's id.
  constexpr Step steps[] = {
      {"Previous (Shift+Tab)", 12}, {"Next (Tab)", 13}, {"Flip arrow (F)", 9}};
  ImGui::BeginGroup();
  ui::WrapLine line;
  for (const Step& step : steps) {
    line.next(ui::button_width(look, step.label));
    command_button(ctx, look, area.with("wall step").with(step.label), step.label, step.code, slot);
  }
  ImGui::EndGroup();
}

void changed_number_row(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                        const ui::ThemeColors& colors, ui::UiId area,
                        const plan::edit::RoomMark& mark, std::string_view axis_letter,
                        std::optional<PickedRoomAction>& slot, std::size_t index) {
  // The id is built from the row's place, so two marks with equal texts still get separate ids.
  // Index 2 gives "changed number 2".
  const ui::UiId row = area.with("changed number " + std::to_string(index));
  ImGui::BeginGroup();
  ui::WrapLine line;
  row_label(ctx, look, theme, line, ui::StyleName::mark, colors.mark_changed, row.with("changed"),
            std::string(axis_letter) + " " + mark.changed);
  row_label(ctx, look, theme, line, ui::StyleName::small, colors.muted, row.with("measured"),
            "Measured " + mark.measured);
  line.next(ui::button_width(look, "Revert to measured"));
  const ui::Response revert = ui::text_button(ctx, look, row.with("revert"), "Revert to measured");
  ui::with_hover_help(ctx, revert, "Put the measured number back: its walls move back too",
                      ui::style_font(look, theme, ui::StyleName::small));
  // Written here instead of through command_button, which stores 0 as the second value: the
  // command needs the index to know which number to revert.
  if (revert.clicked) slot = PickedRoomAction{14, index};
  ImGui::EndGroup();
}

void changed_numbers_section(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                             const ui::ThemeColors& colors, ui::UiId area,
                             std::span<const plan::edit::RoomMark> marks,
                             std::optional<PickedRoomAction>& slot) {
  // Leaving before the heading keeps it from standing alone over an empty list.
  if (marks.empty()) return;
  ui::properties_heading(ctx, look, theme, colors, area, "Your changes to measured numbers");
  for (std::size_t i = 0; i < marks.size(); ++i) {
    // i travels through the row into the command, so marks has to be the room's whole list in its
    // own order; a filtered or sorted span would revert the wrong number.
    changed_number_row(ctx, look, theme, colors, area, marks[i],
                       marks[i].axis == job::Axis::x ? "X" : "Y", slot, i);
  }
}

}  // namespace rows
}  // namespace plyfold::app::props
