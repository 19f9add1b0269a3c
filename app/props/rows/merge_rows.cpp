/*
 * Lays out the merge buttons and hints in lines that can wrap: the width of a button or text goes
 * to a ui::WrapLine before the thing itself is drawn, and an ImGui group makes the whole line one
 * item. Clicks come back through references the caller passes in, namely the action slots, the
 * done flag and the merge's id. edit_parts_card draws two labels inside a card and then hands its
 * two references on to edit_parts_buttons.
 */
#include "app/props/rows/merge_rows.hpp"

#include <imgui.h>

#include <cfloat>

#include "app/commands/command_notes.hpp"
#include "app/props/rows/item_texts.hpp"
#include "app/props/rows/typing_rows.hpp"
#include "app/ui/core/fonts.hpp"
#include "app/ui/core/wrap_line.hpp"
#include "app/ui/widgets/button.hpp"
#include "app/ui/widgets/cards.hpp"
#include "app/ui/widgets/hover_help.hpp"

namespace plyfold::app::props {
inline namespace rows {
namespace {

constexpr std::string_view drag_hint = "Hold Alt as you drag to place a room over another";

}  // namespace

std::string cut_out_help(bool allowed, bool bigger_measured) {
  // Tested first, so bigger_measured has no effect while the cut isn't allowed.
  if (!allowed) {
    return "Pick just two rooms, one over the other, first. " + std::string(drag_hint) + ".";
  }
  if (bigger_measured) {
    return "Cut the smaller room out of the bigger one; the smaller stays. The bigger one then "
           "keeps its shape as you drew it, not from its measured numbers. " +
           std::string(drag_hint) + ".";
  }
  return commands::cut_out_tip();
}

void merge_and_cut_out_row(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                           ui::UiId area, std::optional<PickAction>& action, bool cut_out_allowed,
                           bool bigger_measured) {
  ImFont* small = ui::style_font(look, theme, ui::StyleName::small);
  ImGui::BeginGroup();
  ui::WrapLine line;
  // The width is measured from the label, so this text and the one on the button must change
  // together.
  line.next(ui::button_width(look, "Merge"));
  const ui::Response merge = ui::text_button(ctx, look, area.with("merge"), "Merge");
  ui::with_hover_help_and_key(ctx, merge,
                              "Join the picked rooms into one: touching, or through a door",
                              ui::shortcut_text(ui::ctrl_mod, ui::Key::m), small);
  if (merge.clicked) action = PickAction::merge;
  line.next(ui::button_width(look, "Cut out"));
  const ui::Response cut =
      ui::text_button(ctx, look, area.with("cut out"), "Cut out", cut_out_allowed);
  ui::with_hover_help(ctx, cut, cut_out_help(cut_out_allowed, bigger_measured), small);
  // The slot is filled only when the cut is allowed, whatever the response of the disabled button
  // says. With no click, an answer already in the slot stays.
  if (cut.clicked && cut_out_allowed) action = PickAction::cut_out;
  ImGui::EndGroup();
}

void move_together_hint_row(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                            const ui::ThemeColors& colors, ui::UiId area) {
  constexpr std::string_view text = "Drag any of them to move them all.";
  ImFont* font = ui::style_font(look, theme, ui::StyleName::small);
  // The font is dereferenced just below, so a missing style font is replaced by ImGui's current
  // one.
  if (!font) font = ImGui::GetFont();
  // No width limit and no wrapping, so this is the length of the text on a single line.
  const float width =
      font->CalcTextSizeA(font->FontSize, FLT_MAX, 0, text.data(), text.data() + text.size()).x;
  ImGui::BeginGroup();
  ui::WrapLine line;
  line.next(width);
  muted_hint(ctx, look, theme, colors, area.with("move together"), text);
  // The mark gets its own place in the line, so it can wrap apart from the text.
  line.next(ui::help_mark_size);
  ui::help_mark(ctx, look, colors, area.with("move together help"),
                "Arrows nudge 1\" (Shift: 1'). Delete deletes the rooms you drew. Split works on "
                "one room: select just it.");
  ImGui::EndGroup();
}

void merged_room_actions_row(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                             ui::UiId area, std::optional<PickedRoomAction>& slot) {
  ImGui::BeginGroup();
  ui::WrapLine line;
  line.next(ui::button_width(look, "Edit parts"));
  // The click isn't tested here: command_button is given the command's number and the slot. The
  // response is kept only for the hover help.
  const ui::Response edit =
      command_button(ctx, look, area.with("edit parts"), "Edit parts", 2, slot);
  ui::with_hover_help(ctx, edit, "Show the rooms it's made of, to pick one and change it",
                      ui::style_font(look, theme, ui::StyleName::small));
  line.next(ui::button_width(look, "Unmerge"));
  command_button(ctx, look, area.with("unmerge"), "Unmerge", 3, slot);
  ImGui::EndGroup();
}

void edit_parts_buttons(ui::FrameContext& ctx, const ui::UiLook& look, ui::UiId area,
                        std::string_view merge_id, bool& done,
                        std::optional<std::string>& unmerge) {
  ImGui::BeginGroup();
  ui::WrapLine line;
  line.next(ui::button_width(look, "Done"));
  // Assigned even without a click, so a true left from an earlier frame is cleared. The unmerge
  // slot below works differently: it is written on a click only, and the caller has to empty it.
  done = ui::text_button(ctx, look, area.with("parts done"), "Done").clicked;
  line.next(ui::button_width(look, "Unmerge"));
  if (ui::text_button(ctx, look, area.with("parts unmerge"), "Unmerge").clicked) {
    // Copied into a string of its own, so the answer doesn't depend on the text behind merge_id
    // once the panel is drawn.
    unmerge = std::string(merge_id);
  }
  ImGui::EndGroup();
}

void edit_parts_card(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                     const ui::ThemeColors& colors, ui::UiId area, const plan::FocusMerge& focus,
                     bool& done, std::optional<std::string>& unmerge) {
  // The body holds everything by reference, including done and unmerge, so it has to run before
  // this function returns.
  typing_card(theme, colors, [&] {
    item_label(ctx, look, theme, colors.ink, ui::StyleName::strong, area.with("parts title"),
               "Editing the parts of " + focus.name);
    item_label(ctx, look, theme, colors.ink, ui::StyleName::small, area.with("parts note"),
               "Pick a part and resize it as before. The dashed line is the merged outline.");
    edit_parts_buttons(ctx, look, area, focus.merge_id, done, unmerge);
  });
}

}  // namespace rows
}  // namespace plyfold::app::props
