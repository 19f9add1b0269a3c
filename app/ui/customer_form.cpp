/*
 * Moves a customer's details between the job record and five editable strings, and draws a
 * labelled row for each string. fill_customer_form loads the strings, customer_form_fields edits
 * them in place and reports focus and changes, and customer_from_form builds a record from them
 * again. A missing value becomes an empty string on the way in, and a blank string becomes a
 * missing value on the way out. The entries of fields and the pointers from texts_of are paired by
 * index, so both must keep the same order.
 */
#include "app/ui/customer_form.hpp"

#include <imgui.h>

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "app/ui/form_row.hpp"
#include "base/text.hpp"

namespace plyfold::app::ui {

namespace {

struct FieldWords {
  std::string_view key;
  std::string_view label;
  std::string_view hint;
  std::string_view help;
};

constexpr std::array<FieldWords, 5> fields = {{
    {"last name", "Last name", "Jobs are listed by this name",
     "Type the customer's last name: Jobs lists the job by it"},
    {"first name", "First name", "", "Type the customer's first name"},
    {"address", "Address", "Street", "Type the street address where the floor goes"},
    {"city", "City", "", "Type the city"},
    {"entry code", "Entry code", "Lockbox or garage door",
     "Type the lockbox or garage door code for the installer"},
}};

std::array<std::string*, 5> texts_of(CustomerForm& form) {
  return {&form.last_name, &form.first_name, &form.address, &form.city, &form.entry_code};
}

// Surrounding space is dropped, so " Elm St " is kept as "Elm St" and a text of spaces alone
// becomes nothing.
std::optional<std::string> stored_text(std::string_view typed) {
  const std::string_view t = base::trim(typed);
  if (t.empty()) return std::nullopt;
  return std::string(t);
}

}  // namespace

void fill_customer_form(CustomerForm& form, const std::optional<job::Customer>& customer) {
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
}

CustomerFormReport customer_form_fields(FrameContext& ctx, const UiLook& look, const Theme& theme,
                                        const ThemeColors& colors, CustomerForm& form, UiId id) {
  CustomerFormReport report;
  // Reads and clears the request in one step. Left set, it would pull the focus back to the first
  // row every frame.
  const bool focus_first = std::exchange(form.focus_first, false);
  const FormRowLook fl{look, theme, colors};
  const std::array<std::string*, 5> texts = texts_of(form);
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, {8, 6});
  for (std::size_t i = 0; i < fields.size(); ++i) {
    // The field stops shrinking at 40 px, so a very narrow panel never yields a zero or negative
    // width.
    const float width = std::max(
        ImGui::GetContentRegionAvail().x - form_label_width - theme.length(LengthName::space_3),
        40.0f);
    const FormField field{fields[i].label,  fields[i].hint, fields[i].help,
                          form_label_width, width,          focus_first && i == 0};
    // The id comes from the key, not the label, so a label can be reworded without changing the
    // field's identity.
    const FormFieldResponse r =
        labelled_field_row(ctx, fl, id.with(fields[i].key), field, *texts[i]);
    // Gathered over all the rows, so lost_focus says that some row lost the focus, not that the
    // whole form did; focused may be true in the same frame.
    report.focused = report.focused || r.focused;
    report.lost_focus = report.lost_focus || r.lost_focus;
    report.changed = report.changed || r.response.changed;
  }
  ImGui::PopStyleVar();
  return report;
}

job::Customer customer_from_form(const CustomerForm& form,
                                 const std::optional<job::Customer>& current) {
  job::Customer c;
  c.last_name = stored_text(form.last_name);
  c.first_name = stored_text(form.first_name);
  // The form has no row for this field, so it is carried over; without this line, applying the
  // form would erase it.
  c.name = current ? current->name : std::nullopt;
  c.address = stored_text(form.address);
  c.city = stored_text(form.city);
  c.entry_code = stored_text(form.entry_code);
  return c;
}

}  // namespace plyfold::app::ui
