/*
 * Holds a customer's details as editable strings and shows them in a two-column table.
 * fill_customer_form copies a customer into the strings, customer_form_grid passes them to
 * customer_fields inside the table and returns what happened, and customer_from_form makes a
 * customer from them again. Empty strings stand for missing values in both directions.
 */
#include "app/ui/fields/customer_form.hpp"

#include <imgui.h>

#include <string>
#include <string_view>
#include <utility>

#include "app/ui/fields/record_fields.hpp"
#include "base/text.hpp"

namespace plyfold::app::ui {
inline namespace fields {

namespace {

std::optional<std::string> stored_text(std::string_view typed) {
  const std::string_view t = base::trim(typed);
  if (t.empty()) return std::nullopt;
  return std::string(t);
}

}  // namespace

void fill_customer_form(CustomerForm& form, const std::optional<job::Customer>& customer) {
  // A missing customer and a missing field both give an empty string, so every text is overwritten
  // and nothing of the previous customer stays.
  const auto text = [&](const std::optional<std::string> job::Customer::*field) {
    return customer && (*customer.*field) ? *(*customer.*field) : std::string();
  };
  form.last_name = text(&job::Customer::last_name);
  form.first_name = text(&job::Customer::first_name);
  form.address = text(&job::Customer::address);
  form.city = text(&job::Customer::city);
  form.entry_code = text(&job::Customer::entry_code);
  // No customer is filled from as the empty one: the two read alike.
  form.filled_from = customer.value_or(job::Customer{});
  // customer_form_grid does not set this flag; it reports a change in its reply instead.
  form.edited = false;
}

GridReply customer_form_grid(FrameContext& ctx, const UiLook& look, const Theme& theme,
                             const ThemeColors& colors, CustomerForm& form, UiId id) {
  const bool focus_first = std::exchange(form.focus_first_field, false);
  GridReply reply;
  ImGui::PushStyleVar(ImGuiStyleVar_CellPadding, {4, 3});  // 8 and 6 between cells
  // The id's value in the name keeps the tables of two forms in the same window apart.
  const std::string table = "customer-grid-" + std::to_string(id.value());
  // EndTable may be called only when BeginTable returned true; otherwise the reply keeps its
  // defaults.
  if (ImGui::BeginTable(table.c_str(), 2, ImGuiTableFlags_SizingFixedFit)) {
    const CustomerFieldsResult r = customer_fields(
        ctx, look, theme, colors, id,
        CustomerTexts{form.last_name, form.first_name, form.address, form.city, form.entry_code},
        focus_first);
    reply = GridReply{r.has_focus, r.lost_focus, r.changed};
    ImGui::EndTable();
  }
  ImGui::PopStyleVar();
  return reply;
}

job::Customer customer_from_form(const CustomerForm& form,
                                 const std::optional<job::Customer>& current) {
  job::Customer c;
  c.last_name = stored_text(form.last_name);
  c.first_name = stored_text(form.first_name);
  // Not among the texts the form edits, so it is taken from the current customer to survive the
  // round trip.
  c.name = current ? current->name : std::nullopt;
  c.address = stored_text(form.address);
  c.city = stored_text(form.city);
  c.entry_code = stored_text(form.entry_code);
  return c;
}

}  // namespace fields
}  // namespace plyfold::app::ui
