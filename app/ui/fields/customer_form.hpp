#pragma once
// The customer form: the five texts it edits, what they were filled from
// and its typing flags; filling it from a customer, drawing its fields and
// building the customer it stands for. The job panel's customer section
// and the Jobs home draw the same form; neither changes a job here, they
// commit what customer_from_form builds.
//
// Interface thread only for the drawing; the rest is pure.
#include <optional>
#include <string>

#include "app/ui/core/fonts.hpp"
#include "app/ui/core/frame_context.hpp"
#include "app/ui/core/theme.hpp"
#include "app/ui/core/ui_id.hpp"
#include "job/job.hpp"

namespace plyfold::app::ui {
inline namespace fields {

struct CustomerForm {
  std::string last_name;
  std::string first_name;
  std::string address;
  std::string city;
  std::string entry_code;
  // The customer the texts were filled from (the empty one for none);
  // none: fill them again.
  std::optional<job::Customer> filled_from;
  bool touched = false;            // a field has had the keyboard since the last fill
  bool edited = false;             // a field's text changed since the last fill
  bool focus_first_field = false;  // put the keyboard in Last name the next time it draws
  friend bool operator==(const CustomerForm&, const CustomerForm&) = default;
};

// What the fields did this frame.
struct GridReply {
  bool has_focus = false;   // a field has the keyboard
  bool lost_focus = false;  // a field gave it up
  bool changed = false;     // a field's text changed
  friend bool operator==(const GridReply&, const GridReply&) = default;
};

// Each text the customer's (empty when unset); `filled_from` a copy, and
// `edited` cleared. Compare `filled_from` with customer_or_empty of the
// job's customer.
void fill_customer_form(CustomerForm& form, const std::optional<job::Customer>& customer);

inline job::Customer customer_or_empty(const std::optional<job::Customer>& customer) {
  return customer.value_or(job::Customer{});
}

// The five fields in a grid of two columns under `id` (8 points between
// the columns, 6 between the rows): Last name, First name, Address, City,
// Entry code, each a label and a box of at least 190 by 32 with its hint
// and hover help. Takes `focus_first_field` (Last name asks for the
// keyboard once).
GridReply customer_form_grid(FrameContext& ctx, const UiLook& look, const Theme& theme,
                             const ThemeColors& colors, CustomerForm& form, UiId id);

// The customer the form stands for: each text trimmed, an empty one unset;
// the job file's one name box kept from the current customer.
job::Customer customer_from_form(const CustomerForm& form,
                                 const std::optional<job::Customer>& current);

}  // namespace fields
}  // namespace plyfold::app::ui
