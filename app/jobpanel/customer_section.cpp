/*
 * Keeps what is typed in js.customer_form apart from the job until commit_customer_edit writes it
 * through the plan editor. customer_section draws either the open form or the one-line summary,
 * and opens or closes the form only after drawing. In the form, filled_from remembers which
 * customer the fields were filled from, touched marks typing that a commit has to look at, and
 * edited follows reported changes. With touched false and filled_from empty, the next drawing of
 * the open form fills it from the job again. The folder list fetched on opening serves the day
 * number look-up at commit.
 */
#include "app/jobpanel/customer_section.hpp"

#include <imgui.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/jobpanel/panel_spacing.hpp"
#include "app/os/bounded_check.hpp"
#include "app/store/files/day_number.hpp"
#include "app/ui/core/imgui_color.hpp"
#include "app/ui/fields/customer_form.hpp"
#include "app/ui/fields/properties_rows.hpp"
#include "app/ui/panel/panel_helpers.hpp"
#include "app/ui/panel/waste_rows.hpp"
#include "app/ui/widgets/button.hpp"
#include "app/ui/widgets/hover_help.hpp"
#include "base/join.hpp"
#include "base/text.hpp"
#include "job/checks/lookup.hpp"
#include "job/derived/customer_words.hpp"
#include "plan/edit/facts/job_marks.hpp"

namespace plyfold::app::jobpanel {

namespace {

constexpr std::string_view no_customer_help = "Type the customer's name, address and entry code";

// A missing text and a blank one both come out empty, so comparing two last names sees no change
// between them.
std::string trimmed_or_empty(const std::optional<std::string>& text) {
  return text ? std::string(base::trim(*text)) : std::string();
}

// A note in `small` and `muted` under the fields.
void small_note(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                const ui::ThemeColors& colors, std::string_view text, ui::UiId id) {
  ui::wrapped_text(ctx, look, theme, ui::StyleName::small, colors.muted, text, id);
}

// The typed values are thrown away: the form is filled from the job again
// on the next frame.
void drop_typing(ui::CustomerForm& form) {
  // Both filled_from and touched have to be cleared: customer_section refills only an untouched
  // form, and a later commit would otherwise still take the typing up.
  form.filled_from.reset();
  form.touched = false;
  form.edited = false;
}

}  // namespace

ui::Response customer_line(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                           const ui::ThemeColors& colors, std::string_view line,
                           std::string_view help, float room) {
  ImFont* body = ui::style_font(look, theme, ui::StyleName::body);
  const bool none = line.empty();
  const std::string words = none ? std::string("No customer yet.") : std::string(line);
  const std::string shown = ui::panel::text_cut_to_width(body, words, std::max(room, 1.0f));
  const ui::Response r = ui::panel::frameless_text_button(
      ctx, body, none ? colors.muted : colors.ink, shown, ui::id("customer title"));
  ui::with_hover_help(ctx, r, help, ui::style_font(look, theme, ui::StyleName::small));
  return r;
}

bool customer_toggle_row(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                         const ui::ThemeColors& colors, std::string_view line,
                         std::string_view caption, std::string_view key, std::string_view help) {
  const ImVec2 knob =
      ui::panel::text_extent(ui::style_font(look, theme, ui::StyleName::body), caption);
  const ImVec2 at = ImGui::GetCursorScreenPos();
  const float width = std::max(ImGui::GetContentRegionAvail().x, 1.0f);
  // The result can be negative when the caption is wider than the row; customer_line raises it to
  // 1 before cutting the text.
  const float room = width - knob.x - theme.length(ui::LengthName::space_2);
  const ui::Response title = customer_line(ctx, look, theme, colors, line, help, room);
  ImGui::SetCursorScreenPos({at.x + width - knob.x, at.y});
  const bool button = ui::panel::form_toggle_button(ctx, look, colors, caption, key);
  // The title and the button were placed by hand, so the cursor goes back to the start and one
  // Dummy claims the full row. What follows then starts below the taller of the two.
  ImGui::SetCursorScreenPos(at);
  ImGui::Dummy({width, std::max(knob.y, title.rect.height())});
  return button || title.clicked;
}

bool customer_done_toggle(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                          const ui::ThemeColors& colors) {
  constexpr std::string_view caption = "Done";
  const ImVec2 knob =
      ui::panel::text_extent(ui::style_font(look, theme, ui::StyleName::body), caption);
  const ImVec2 at = ImGui::GetCursorScreenPos();
  const float width = std::max(ImGui::GetContentRegionAvail().x, 1.0f);
  ImGui::SetCursorScreenPos({at.x + width - knob.x, at.y});
  const bool clicked =
      ui::panel::form_toggle_button(ctx, look, colors, caption, "Done with the customer");
  ImGui::SetCursorScreenPos(at);
  ImGui::Dummy({width, knob.y});
  return clicked;
}

void list_jobs_for_customer_form(screen::JobScreen& js) {
  const std::filesystem::path file(js.file_path);
  // A bare file name has no parent path, so the current folder is listed instead.
  const std::filesystem::path folder =
      file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
  // The lambda captures both paths by value, so the listing refers to neither this call's locals
  // nor the job screen.
  js.customer_folder_jobs = os::run_bounded<std::vector<store::FolderJob>>(
      [folder, file] { return store::list_folder_jobs(os::real_file_ops(), folder, file); },
      std::chrono::milliseconds(1000));
}

void commit_customer_edit(screen::JobScreen& js) {
  ui::CustomerForm& form = js.customer_form;
  // Clearing the flag while testing it makes a repeated commit harmless: when a field loses the
  // keyboard and "Done" is clicked in one frame, the second call returns here.
  if (!std::exchange(form.touched, false)) return;
  if (!js.editor) return;
  plan::PlanEditor& editor = *js.editor;
  const std::optional<job::Customer> current = editor.job.customer;
  // The job's customer is no longer the one the fields were filled from, as after an undo. Writing
  // the form now would bring the old values back, so the typing is dropped and the form refills.
  if (form.filled_from && *form.filled_from != ui::customer_or_empty(current)) {
    form.filled_from.reset();
    form.edited = false;
    return;
  }
  const job::Customer next = ui::customer_from_form(form, current);
  // Reset ahead of the no-change test, so the form is filled afresh from the job even when nothing
  // is written.
  form.filled_from.reset();
  form.edited = false;
  // Focusing a field and leaving it also sets touched; without this return it would make an edit
  // and a message for an unchanged customer.
  if (ui::customer_or_empty(current) == next) return;

  const std::string last = trimmed_or_empty(next.last_name);
  const std::string old_last = current ? trimmed_or_empty(current->last_name) : std::string();
  std::optional<std::uint32_t> day;
  // Only a new, non-empty last name can lead to another day number. "Smith " over "Smith" trims to
  // the same name and skips the look-up.
  if (!last.empty() && last != old_last) {
    // A list that is missing, as when the folder didn't answer on opening, is asked for once more
    // here. If it is still missing, no clash is looked for and the customer is committed with the
    // number unchanged.
    if (!js.customer_folder_jobs) list_jobs_for_customer_form(js);
    if (js.customer_folder_jobs)
      day = store::day_number_clash(*js.customer_folder_jobs, editor.job, last);
  }
  if (!day) {
    plan::edit::set_customer(editor, next);
    js.message_text = "Customer changed.";
    return;
  }
  // Read before the edit, because the message needs the old number next to the job as it stands
  // afterwards.
  const std::optional<std::uint32_t> old_day = job::job_day_number(editor.job);
  plan::edit::set_customer_and_number(editor, next, day);
  js.message_text = store::day_moved_text(editor.job, old_day);
}

void customer_section(screen::JobScreen& js, ui::FrameContext& ctx, const ui::UiLook& look,
                      const ui::ThemeColors& colors) {
  if (!js.editor) return;
  const ui::Theme& theme = js.theme;
  const ImVec2 top = ImGui::GetCursorScreenPos();
  const float width = std::max(ImGui::GetContentRegionAvail().x, 1.0f);
  // A copy, since a commit further down can change the job's customer while this frame is still
  // being drawn.
  const std::optional<job::Customer> customer = js.editor->job.customer;
  const std::optional<std::string> title = job::customer_title_line(customer);
  ui::CustomerForm& form = js.customer_form;
  bool clicked = false;
  const ui::ScopedId scope(ui::id("customer section"));
  if (js.customer_form_open) {
    // Typing blocks the refill. An untouched form follows the job, so an undo shows in the fields
    // on the next frame.
    if (!form.touched &&
        (!form.filled_from || *form.filled_from != ui::customer_or_empty(customer))) {
      ui::fill_customer_form(form, customer);
    }
    // Escape from our own queue: the toolkit reports an edit ended by it as
    // any other.
    const bool escape =
        ctx.input.look([](const ui::KeyEvent& e) { return e.key == ui::Key::escape; });
    const ui::GridReply report =
        ui::customer_form_grid(ctx, look, theme, colors, form, ui::id("customer"));
    // Focus alone counts as touched, which holds off the refill from the moment a field has the
    // keyboard, before any key is typed.
    if (report.has_focus) form.touched = true;
    if (report.changed) form.edited = true;
    if (customer && customer->name && !base::trim(*customer->name).empty()) {
      small_note(ctx, look, theme, colors,
                 "From the job file's one name box: " + std::string(base::trim(*customer->name)) +
                     ". Type the last name for the job to go by it.",
                 ui::id("customer one name"));
    }
    small_note(ctx, look, theme, colors, "The entry code prints on the installer's page 1 only.",
               ui::id("customer entry note"));
    if (report.lost_focus) {
      if (escape) {
        drop_typing(form);
      } else {
        // The field let go: what it held counts as typed even when the
        // frame it lost the keyboard no longer reports it.
        form.touched = true;
        commit_customer_edit(js);
      }
    }
    clicked = customer_done_toggle(ctx, look, theme, colors);
  } else {
    const std::vector<std::string> summary = job::customer_summary_text(customer);
    const std::string help =
        summary.empty() ? std::string(no_customer_help) : base::joined(summary, "\n");
    clicked = customer_toggle_row(ctx, look, theme, colors, title.value_or(std::string()),
                                  title ? "Edit" : "Add",
                                  title ? "Edit customer" : "Add the customer", help);
  }
  const ImVec2 end = ImGui::GetCursorScreenPos();
  ctx.log_node(ui::id("customer-row"), ui::AccessRole::group, "Customer",
               {top.x, top.y, top.x + width, end.y});
  // Acted on after the row is drawn and logged, so one frame shows one state throughout. Closing
  // commits first; opening lists the folder and clears filled_from so that the fields start from
  // the job.
  if (clicked) {
    if (js.customer_form_open) {
      commit_customer_edit(js);
    } else {
      list_jobs_for_customer_form(js);
      form.filled_from.reset();
      // The keys typed next go into Last name, not to the plan's shortcuts.
      form.focus_first_field = true;
    }
    js.customer_form_open = !js.customer_form_open;
  }
}

}  // namespace plyfold::app::jobpanel
