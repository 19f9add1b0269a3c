/*
 * Draws the customer block and tells the caller what the user asked for, through the returned
 * CustomerAction; nothing is saved or closed here. Without a form it shows the summary and an Edit
 * link, and with one it shows the fields with Done and Cancel. The form belongs to the caller and
 * carries the typing and changed marks from frame to frame.
 */
#include "app/jobs/home_customer.hpp"

#include <imgui.h>

#include <string>
#include <vector>

#include "app/ui/button.hpp"
#include "app/ui/dialogs.hpp"
#include "app/ui/hover_help.hpp"
#include "app/ui/imgui_color.hpp"
#include "app/ui/panel/panel_helpers.hpp"
#include "job/customer_words.hpp"

namespace plyfold::app::jobs {

namespace {

void label(ui::FrameContext& ctx, const std::string& text, const ui::Color& colour, ui::UiId id) {
  ImGui::PushStyleColor(ImGuiCol_Text, ui::im_vec4(colour));
  const ImVec2 at = ImGui::GetCursorScreenPos();
  // The "%s" keeps a percent sign in a customer's text from being read as a format.
  ImGui::TextWrapped("%s", text.c_str());
  ImGui::PopStyleColor();
  // Must follow the text directly, as it gives the size of the last item.
  const ImVec2 size = ImGui::GetItemRectSize();
  ctx.log_node(id, ui::AccessRole::label, text, {at.x, at.y, at.x + size.x, at.y + size.y});
}

}  // namespace

CustomerAction home_customer_block(ui::FrameContext& ctx, const ui::UiLook& look,
                                   const ui::Theme& theme, const ui::ThemeColors& colors,
                                   const std::optional<job::Customer>& customer,
                                   ui::CustomerForm* form) {
  const ui::ScopedId scope(ui::id("home customer"));
  CustomerAction action = CustomerAction::none;

  // The heading, with the Edit link at its right while the form is closed.
  const ImVec2 top = ImGui::GetCursorScreenPos();
  ImGui::PushFont(look.font(theme.style(ui::StyleName::strong).font));
  ImGui::TextUnformatted("Customer");
  ImGui::PopFont();
  ctx.log_node(
      ui::id("home customer heading"), ui::AccessRole::heading, "Customer",
      {top.x, top.y, top.x + ImGui::GetItemRectSize().x, top.y + ImGui::GetItemRectSize().y});
  if (!form) {
    const float edit_w = ImGui::CalcTextSize("Edit").x;
    // Available width plus cursor position is the right edge, less the link's width. In a very
    // narrow panel the cursor's own position is the lower limit.
    ImGui::SameLine(std::max(ImGui::GetContentRegionAvail().x + ImGui::GetCursorPosX() - edit_w,
                             ImGui::GetCursorPosX()));
    if (ui::panel::text_link_button(ctx, look, theme, colors, "Edit", "customer edit",
                                    "Change the customer's name, address or entry code")) {
      action = CustomerAction::edit;
    }
    const std::vector<std::string> lines = job::customer_summary_text(customer);
    if (lines.empty()) label(ctx, "No customer yet.", colors.muted, ui::id("customer none"));
    for (std::size_t i = 0; i < lines.size(); ++i) {
      label(ctx, lines[i], colors.ink, ui::id("customer line").with(std::to_string(i)));
    }
    return action;
  }

  // Escape comes from this frame's own key list (the toolkit's flag for a
  // field that let go after an edit is set by Escape too): a field that
  // lets go of the keyboard on Escape closes the form unsaved.
  const bool escape =
      ctx.input.look([](const ui::KeyEvent& e) { return e.key == ui::Key::escape; });
  const ui::CustomerFormReport report =
      ui::customer_form_fields(ctx, look, theme, colors, *form, ui::id("home-customer"));
  // Both marks are only ever set here, never cleared, so clearing them is left to the form's
  // owner.
  if (report.focused) form->typing = true;
  if (report.changed) form->changed = true;
  // Escape counts only in the frame where a field also loses the keyboard. The buttons come later
  // and overwrite this, so a click on Done in the same frame wins.
  if (report.lost_focus && escape) action = CustomerAction::cancel;

  const ui::ButtonRowSize size = ui::outside_row(theme, true);
  const ui::Response done = ui::with_hover_help(
      ctx, ui::primary_button(ctx, look, colors, ui::id("customer done"), "Done", size),
      "Save the customer to the job file");
  if (done.clicked) action = CustomerAction::done;
  ui::next_in_row(size);
  const ui::Response cancel = ui::with_hover_help_and_key(
      ctx, ui::row_button(ctx, look, colors, ui::id("customer cancel"), "Cancel", size),
      "Close the form without saving", "Esc");
  if (cancel.clicked) action = CustomerAction::cancel;
  ImGui::PushFont(look.font(theme.style(ui::StyleName::small).font));
  label(ctx, "Saved to the job file when you press Done.", colors.muted,
        ui::id("customer saved note"));
  ImGui::PopFont();
  return action;
}

}  // namespace plyfold::app::jobs
