/*
 * Draws the work order side as framed cards and turns clicks into requests.
 * work_order_side_sections stacks the cards, side_section_card frames one and runs its body, and
 * the body functions read WorkOrderSideIn and write WorkOrderSideOut. Nothing here clears the
 * out-values: they are written only when a control is used, so one carried over from an earlier
 * frame would read as a new request. The widgets work on ImGui's style, ID and disabled stacks
 * directly, so pushes and pops must pair up on each path.
 */
#include "app/views/side_cards.hpp"

#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "app/ui/core/imgui_color.hpp"
#include "app/ui/core/keys.hpp"
#include "app/ui/fields/properties_rows.hpp"
#include "app/ui/widgets/button.hpp"
#include "app/ui/widgets/cards.hpp"
#include "app/ui/widgets/controls.hpp"
#include "app/ui/widgets/hover_help.hpp"
#include "app/views/page_preview.hpp"

namespace plyfold::app::views {

namespace {

// Wrapped at the card's width, drawn as given.
void card_text(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
               ui::StyleName style, ui::Color colour, std::string_view text, ui::UiId id) {
  (void)ui::wrapped_text(ctx, look, theme, style, colour, text, id);
}

ui::ButtonStyle body_button_style(const ui::UiLook& look, const ui::Theme& theme, bool dark) {
  ui::ButtonStyle style =
      ui::plain_button_style(look, dark ? ui::ThemeKind::dark : ui::ThemeKind::light);
  style.font = theme.style(ui::StyleName::body).font;
  return style;
}

// A button in `body`, at least `control-h` high; while disabled its hover
// says why.
bool card_button(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme, ui::UiId id,
                 std::string_view label, bool enabled, std::string_view help,
                 std::string_view disabled_help) {
  const ui::Response r =
      ui::styled_button(ctx, look, id, label, body_button_style(look, theme, ctx.dark), enabled, 0,
                        theme.length(ui::LengthName::control_h));
  (void)ui::with_hover_help(ctx, r, enabled ? help : disabled_help);
  // The click counts only while enabled, so callers needn't test again before they write to `out`.
  return enabled && r.clicked;
}

// The "print-pages" drop-down: as wide as the card less 8, the choice's
// words in `body`, our own arrow; greyed and deaf while the job's file
// didn't open.
void page_choice_box(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                     const ui::ThemeColors& colors, const WorkOrderSideIn& in,
                     WorkOrderSideOut& out) {
  // The flag picks the entry by position, so this depends on "Room plan only" staying second in
  // page_choice_entries: false gives entry 0, true gives entry 1.
  const std::string_view shown = page_choice_entries[in.room_plan_only ? 1 : 0].text;
  // ImGui reads a width of 0 as its default and a negative one as measured from the right edge, so
  // a card narrower than 8 must still give a positive width: 5 available would be −3 and is held
  // to 1.
  const float width = std::max(ImGui::GetContentRegionAvail().x - 8, 1.0f);
  ImFont* body = ui::style_font(look, theme, ui::StyleName::body);
  // With a null font the push is skipped, and the pop at the end tests the same pointer to stay in
  // step.
  if (body != nullptr) ImGui::PushFont(body);
  ImGui::PushID("print-pages");
  ImGui::BeginDisabled(!in.job_opened);
  ImGui::SetNextItemWidth(width);
  const std::string preview(shown);
  // The list's window takes its padding from here: the card's zero would
  // put the last choice on the list's bottom border.
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {8, 8});
  const bool open =
      ImGui::BeginCombo("##print-pages", preview.c_str(), ImGuiComboFlags_NoArrowButton);
  ImGui::PopStyleVar();
  // The choices' highlights reach half the item spacing past their words.
  if (open) ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, {8, 4});
  const ImVec2 min = ImGui::GetItemRectMin();
  const ImVec2 max = ImGui::GetItemRectMax();
  ui::Response r = ui::last_item_response(ui::id("print-pages"));
  const float h = max.y - min.y;
  // The arrow's cell is a square at the right end, as wide as the box is high: with min (10, 0)
  // and max (210, 24) it runs from x 186 to 210.
  paint_page_choice_arrow(*ImGui::GetWindowDrawList(), {max.x - h, min.y, max.x, max.y},
                          ui::im_color(in.job_opened ? colors.ink : colors.muted));
  ui::AccessState state;
  state.disabled = !in.job_opened;
  state.value = std::string(shown);
  ctx.log_node(ui::id("print-pages"), ui::AccessRole::button, "print-pages",
               {min.x, min.y, max.x, max.y}, state);
  if (open) {
    for (const PageChoiceEntry& e : page_choice_entries) {
      const bool chosen = e.room_plan_only == in.room_plan_only;
      ImGui::PushStyleColor(ImGuiCol_Header, ui::im_vec4(colors.accent));
      // The chosen entry lies on the accent fill and needs the ink that goes with it; both colours
      // are pushed for each entry, chosen or not, so the pop of 2 below holds.
      ImGui::PushStyleColor(ImGuiCol_Text, ui::im_vec4(chosen ? colors.on_accent : colors.ink));
      ImGui::PushStyleVar(ImGuiStyleVar_FrameBorderSize, static_cast<float>(colors.stroke_control));
      const std::string text(e.text);
      // Picking the entry already in force writes `out` too, so the host may be handed the value
      // it has.
      if (ImGui::Selectable(text.c_str(), chosen)) out.room_plan_only = e.room_plan_only;
      const ImVec2 a = ImGui::GetItemRectMin();
      const ImVec2 b = ImGui::GetItemRectMax();
      ctx.log_node(ui::id("print-pages entry", e.text), ui::AccessRole::button, text,
                   {a.x, a.y, b.x, b.y});
      ImGui::PopStyleVar();
      ImGui::PopStyleColor(2);
    }
    ImGui::PopStyleVar();
    ImGui::EndCombo();
  }
  // After the list: its window opened inside the disabled scope.
  ImGui::EndDisabled();
  ImGui::PopID();
  if (body != nullptr) ImGui::PopFont();
  r.rect = {min.x, min.y, max.x, max.y};
  (void)ui::with_hover_help(ctx, r, "Choose which pages Print and Save as PDF make");
}

void sheet_last_tick(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                     const ui::ThemeColors& colors, const WorkOrderSideIn& in,
                     WorkOrderSideOut& out) {
  bool ticked = in.sheet_last;
  // Only the reason decides: without one the box works, and the dereference of sheet_reason in the
  // help below is reached only when there is one.
  const bool enabled = !in.sheet_reason;
  constexpr std::string_view label = "Measure sheet as the last page";
  // The box draws itself, so greying is its colours, not the toolkit's.
  ui::ThemeColors shown = colors;
  if (!enabled) {
    shown.ink = colors.muted;
    shown.field_border = colors.row_border;
  }
  ImGui::BeginDisabled(!enabled);
  const ui::Response r = ui::checkbox(ctx, look, theme, shown, ui::id("sheet-last"), ticked, label,
                                      label, theme.length(ui::LengthName::control_h));
  ImGui::EndDisabled();
  (void)ui::with_hover_help(
      ctx, r,
      enabled ? std::string_view("Print the job's measure sheet after the other pages, turned as "
                                 "its panel shows it")
              : std::string_view(*in.sheet_reason));
  if (enabled && r.changed) out.sheet_last = ticked;
}

void what_prints_section(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                         const ui::ThemeColors& colors, const WorkOrderSideIn& in,
                         WorkOrderSideOut& out) {
  page_choice_box(ctx, look, theme, colors, in, out);
  // The note follows `in`, not a choice made just above in this frame, so it changes once the host
  // feeds the pick back.
  card_text(ctx, look, theme, ui::StyleName::small, colors.muted,
            in.room_plan_only ? "The room plan as shown"
                              : "All pages: the work order, room plan, seam plan and cut plan "
                                "(with carpet off, the work order and the room plan)",
            ui::id("what-prints-note"));
  sheet_last_tick(ctx, look, theme, colors, in, out);
  if (card_button(ctx, look, theme, ui::id("work-order-save"), "Save as PDF", in.job_opened,
                  "Save the pages as a PDF file, next to the job's file", didnt_open_reason)) {
    out.save = true;
  }
  card_text(ctx, look, theme, ui::StyleName::small, colors.muted,
            "Print is the button at the top right (" +
                ui::shortcut_text(ui::Mods{.ctrl = true}, ui::Key::p) + ").",
            ui::id("what-prints-print"));
}

void pages_section(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                   const ui::ThemeColors& colors, const std::vector<report::pdf::PageRecord>& pages,
                   WorkOrderSideOut& out) {
  ui::ButtonStyle plain = body_button_style(look, theme, ctx.dark);
  // A text button without a frame.
  for (ui::StateLook* s : {&plain.rest, &plain.hovered, &plain.pressed}) {
    s->edge_width = 0;
    s->text = colors.ink;
  }
  // Only the resting fill is cleared; hovered and pressed keep the plain style's fills, so the
  // button can still answer the pointer.
  plain.rest.fill = {};
  for (std::size_t i = 0; i < pages.size(); ++i) {
    // Labels count pages from 1 while ids and scroll_to_page count from 0: the button for pages[2]
    // reads "3" before its title and asks for 2. An id made from the index also keeps two pages
    // with one title apart.
    const std::string label = std::to_string(i + 1) + "  " + pages[i].title;
    const ui::Response r =
        ui::styled_button(ctx, look, ui::id("page-button", i), label, plain, true);
    (void)ui::with_hover_help(ctx, r, "Scroll to this page");
    if (r.clicked) out.scroll_to_page = i;
  }
}

void installer_section(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                       const ui::ThemeColors& colors, const WorkOrderSideIn& in,
                       WorkOrderSideOut& out) {
  // Both states use the ids installer-text and installer-mark, which works because the return lets
  // only one pair be drawn in a frame.
  if (in.handed_off) {
    card_text(ctx, look, theme, ui::StyleName::body, colors.ink,
              "Handed off " + *in.handed_off + ". Jobs lists it under With someone else.",
              ui::id("installer-text"));
    if (card_button(ctx, look, theme, ui::id("installer-mark"), "Take off the handed off mark",
                    in.job_opened, "Take the handed-off mark off this job", didnt_open_reason)) {
      out.handed_off = false;
    }
    return;
  }
  card_text(ctx, look, theme, ui::StyleName::body, colors.ink,
            "When the installer has the work order, mark it. Jobs then lists the job under With "
            "someone else.",
            ui::id("installer-text"));
  if (card_button(ctx, look, theme, ui::id("installer-mark"), "Mark handed off", in.job_opened,
                  "Mark that the installer has the work order, today", didnt_open_reason)) {
    out.handed_off = true;
  }
}

}  // namespace

// A border of 1 or less gives d 0 and insets 20 and 18; 3 gives d 2, so 18 and 16; from 9 up d
// stays 8, so 12 and 10.
CardInset side_card_inset(float border_width) {
  float d = std::round(std::clamp(border_width - 1, 0.0f, 8.0f));
  // NaN passes through clamp and round, as its comparisons are false, and would otherwise reach
  // the card's margins.
  if (std::isnan(d)) d = 0;
  return {20 - d, 18 - d};
}

void side_section_card(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                       const ui::ThemeColors& colors, std::string_view title,
                       const std::function<void()>& body) {
  const float border = static_cast<float>(colors.stroke_rule);
  const CardInset inset = side_card_inset(border);
  ui::card_frame_inset(theme, colors.panel, ui::CardEdge{border, colors.border}, inset.across,
                       inset.down, [&] {
                         // Pushed inside the frame's callback, so it covers the title and body but
                         // not the gap to the next card, which work_order_side_sections sets.
                         ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, {8, 8});
                         card_text(ctx, look, theme, ui::StyleName::strong, colors.ink, title,
                                   ui::id("side card", title));
                         // An empty std::function throws when called; without a body the card is
                         // just its title.
                         if (body) body();
                         ImGui::PopStyleVar();
                       });
}

void work_order_side_sections(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                              const ui::ThemeColors& colors, const WorkOrderSideIn& in,
                              WorkOrderSideOut& out) {
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, {8, theme.length(ui::LengthName::space_3)});
  side_section_card(ctx, look, theme, colors, "What prints",
                    [&] { what_prints_section(ctx, look, theme, colors, in, out); });
  // A null `pages` leaves the card out, while an empty list still draws it with the title alone.
  if (in.pages != nullptr) {
    side_section_card(ctx, look, theme, colors, "Pages",
                      [&] { pages_section(ctx, look, theme, colors, *in.pages, out); });
  }
  side_section_card(ctx, look, theme, colors, "With the installer",
                    [&] { installer_section(ctx, look, theme, colors, in, out); });
  ImGui::PopStyleVar();
}

}  // namespace plyfold::app::views
