/*
 * Lays out the New job dialog from top to bottom in one pass per frame: title, entries, measure
 * sheet, note, buttons. new_job_body drives the pass and the other functions each draw one piece
 * at the ImGui cursor, so the order of calls is the layout. Text typed goes straight into the
 * form, while clicks and Enter are left in the NewJobDialog record for the host to act on.
 * Vertical distances come from the item spacing in force together with gap(), so a change to one
 * shifts the other.
 */
#include "app/jobs/new_job_dialog.hpp"

#include <imgui.h>

#include <algorithm>
#include <string>
#include <utility>

#include "app/jobs/group_table.hpp"
#include "app/ui/core/imgui_color.hpp"
#include "app/ui/core/one_line.hpp"
#include "app/ui/core/text_wrap.hpp"
#include "app/ui/fields/record_fields.hpp"
#include "app/ui/widgets/button.hpp"
#include "job/names_message.hpp"

namespace plyfold::app::jobs {

namespace {

using ui::LengthName;
using ui::StyleName;

float length(const ui::DialogLook& dl, LengthName name) { return dl.theme.length(name); }

ImFont* help_font(const ui::DialogLook& dl) {
  return ui::style_font(dl.look, dl.theme, StyleName::small);
}

// A gap of `height` between two items, the item spacing in force counted
// in.
void gap(float height) {
  // Takes one item spacing off the dummy: 12 asked for with 4 in force makes it 8 high. It reads
  // the current style, so spacing_y must be called first. A height below the spacing gives a dummy
  // of zero.
  ImGui::Dummy({0, std::max(0.0f, height - ImGui::GetStyle().ItemSpacing.y)});
}

// Leaves one style variable pushed, which the caller must pop. The horizontal spacing is kept as
// it was.
void spacing_y(float y) {
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, {ImGui::GetStyle().ItemSpacing.x, y});
}

void title(ui::FrameContext& ctx, const ui::DialogLook& dl) {
  ImFont* font = ui::style_font(dl.look, dl.theme, StyleName::title);
  // A null font means the text is drawn in the current one. The pop below makes the same test,
  // which keeps ImGui's font stack balanced.
  if (font) ImGui::PushFont(font);
  ImGui::PushStyleColor(ImGuiCol_Text, ui::im_vec4(dl.colors.ink));
  const ImVec2 at = ImGui::GetCursorScreenPos();
  ui::text_unformatted("New job");
  const ImVec2 end = ImGui::GetItemRectMax();
  ImGui::PopStyleColor();
  if (font) ImGui::PopFont();
  ctx.log_node(dl.id.with("title"), ui::AccessRole::heading, "New job", {at.x, at.y, end.x, end.y});
}

// The entry's refusal under its row, when the note is about that entry.
void entry_note(ui::FrameContext& ctx, const ui::DialogLook& dl, const NewJobDialog& dialog,
                const NewJobForm& form, std::uint8_t entry) {
  // A note about no_entry matches neither row and is drawn lower down by new_job_body.
  if (form.note && form.note_entry == entry) {
    field_error_note(ctx, dl, dialog, *form.note, dl.colors.warn_ink);
  }
}

}  // namespace

// With a label column of 120 and a space_3 of 12, a width of 460 gives fields of 328. A width of
// 280 would leave 148, so the fields stay at 160 and label and field together pass the width. The
// flags and the answer start cleared in the new record.
NewJobDialog new_job_dialog_record(const ui::Theme& theme, float width) {
  NewJobDialog dialog;
  dialog.width = width;
  dialog.field_width =
      std::max(160.0f, width - dialog.label_width - theme.length(LengthName::space_3));
  return dialog;
}

void field_error_text(ui::FrameContext& ctx, const ui::DialogLook& dl, float width,
                      std::string_view text, ui::Color colour) {
  ImFont* font = ui::style_font(dl.look, dl.theme, StyleName::small);
  if (font) ImGui::PushFont(font);
  ImGui::PushStyleColor(ImGuiCol_Text, ui::im_vec4(colour));
  const ImVec2 at = ImGui::GetCursorScreenPos();
  // The wrap position is an x in the window, not a width, so the cursor's own x is added. The note
  // then wraps in a column that starts where the caller put the cursor.
  ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + width);
  // Both ends are passed because a string_view need not end in a zero byte.
  ui::text_unformatted(text.data(), text.data() + text.size());
  ImGui::PopTextWrapPos();
  const ImVec2 end = ImGui::GetItemRectMax();
  ImGui::PopStyleColor();
  if (font) ImGui::PopFont();
  // The words are part of the id, so two different notes in one frame are logged under different
  // ids.
  ctx.log_node(dl.id.with("note").with(std::string(text)), ui::AccessRole::label, std::string(text),
               {at.x, at.y, end.x, end.y});
}

void field_error_note(ui::FrameContext& ctx, const ui::DialogLook& dl, const NewJobDialog& dialog,
                      std::string_view text, ui::Color colour) {
  // Must move the cursor before the text is drawn, since field_error_text measures its wrap from
  // there.
  ImGui::SetCursorPosX(ImGui::GetCursorPosX() + dialog.label_width +
                       length(dl, LengthName::space_3));
  field_error_text(ctx, dl, dialog.field_width, text, colour);
}

void sheet_photo_name(ui::FrameContext& ctx, const ui::DialogLook& dl, std::string_view file_name,
                      float width) {
  ImFont* font = ui::style_font(dl.look, dl.theme, StyleName::body);
  // Cut with the same font it is drawn in below, or the cut would come at the wrong place. The
  // width is held at zero or more because the caller's subtraction can go negative in a narrow
  // row.
  const ui::TextLine line = ui::one_line_text(file_name, std::max(width, 0.0f), font);
  if (font) ImGui::PushFont(font);
  ImGui::PushStyleColor(ImGuiCol_Text, ui::im_vec4(dl.colors.ink));
  // Lowers the text by the frame padding, to sit level with framed widgets on its row.
  ImGui::AlignTextToFramePadding();
  ui::text_unformatted(line.text.c_str());
  ImGui::PopStyleColor();
  if (font) ImGui::PopFont();
  const ui::UiId id = dl.id.with("photo name");
  const ui::Response r = ui::last_item_response(id);
  ui::with_hover_help(ctx, r, photo_name_help, help_font(dl));
  // The log gets the line as drawn, so a name cut short is logged cut short.
  ctx.log_node(id, ui::AccessRole::label, line.text, r.rect);
}

void sheet_photo_chosen_row(ui::FrameContext& ctx, const ui::DialogLook& dl,
                            std::string_view file_name, bool& removed) {
  const float row_left = ImGui::GetCursorPosX();
  const float row_width = ImGui::GetContentRegionAvail().x;
  const float gap_x = length(dl, LengthName::space_2);
  const ui::Response remove = ui::text_button(ctx, dl.look, dl.id.with("remove photo"), "Remove",
                                              true, 0, length(dl, LengthName::control_h));
  // Set to true on a click and otherwise left alone, so the caller must start it at false.
  if (ui::with_hover_help(ctx, remove, remove_photo_help, help_font(dl)).clicked) removed = true;
  ImGui::SameLine(0, gap_x);
  // Remove is drawn first and the name gets what remains: in a row 400 wide with the cursor 90
  // past its left end, 310.
  const float left = row_width - (ImGui::GetCursorPosX() - row_left);
  sheet_photo_name(ctx, dl, file_name, left);
}

// Writes the answer on a click and otherwise leaves it, so a create set earlier by Enter survives
// the call.
void new_job_buttons(ui::FrameContext& ctx, const ui::DialogLook& dl, ui::NewJobAnswer& answer) {
  const ui::ButtonRowSize row = ui::outside_row(dl.theme, true);
  const ui::Response create =
      ui::primary_button(ctx, dl.look, dl.colors, dl.id.with("create"), "Create", row);
  if (ui::with_hover_help_and_key(ctx, create, create_help, "Enter", help_font(dl)).clicked) {
    answer = ui::NewJobAnswer::create;
  }
  ui::next_in_row(row);
  const ui::Response cancel =
      ui::row_button(ctx, dl.look, dl.colors, dl.id.with("cancel"), "Cancel", row);
  if (ui::with_hover_help_and_key(ctx, cancel, cancel_help, "Esc", help_font(dl)).clicked) {
    answer = ui::NewJobAnswer::cancel;
  }
}

void new_job_body(ui::FrameContext& ctx, const ui::DialogLook& dl, NewJobForm& form,
                  NewJobDialog& dialog) {
  // Enter is the Create button's, unless a window over the dialog has it.
  if (!dialog.covered && ctx.input.take(ui::KeyChord{ui::Key::enter, {}})) {
    // `covered` is tested first, so a covered dialog doesn't take the key at all. The body still
    // draws in full after this, and a click on Cancel in the same frame overwrites the answer.
    dialog.answer = ui::NewJobAnswer::create;
  }
  // Reads the request and resets it in one step, so a field is given the focus for one frame. Left
  // in place, it would pull the focus back each frame while the user tries to go elsewhere.
  const std::uint8_t focus = std::exchange(form.focus_entry, no_entry);
  const ui::FormRowLook fl{dl.look, dl.theme, dl.colors};

  // With no item spacing, the gap under the title is exactly space_4. This push is popped before
  // the next one, which lasts to the end of the body.
  spacing_y(0);
  title(ctx, dl);
  gap(length(dl, LengthName::space_4));
  ImGui::PopStyleVar();
  spacing_y(length(dl, LengthName::space_1));

  ui::FormField last_name{"Last name",
                          "The customer's: the job goes by it",
                          "Type the customer's last name: the job goes by it, on Jobs and on paper",
                          dialog.label_width,
                          dialog.field_width,
                          focus == last_name_entry};
  ui::labelled_field_row(ctx, fl, dl.id.with("last name"), last_name, form.last_name);
  entry_note(ctx, dl, dialog, form, last_name_entry);
  gap(length(dl, LengthName::space_2));

  ui::FormField date{"Date",
                     "Month, day, year",
                     "Type the day it was measured: month, day, year, like 11-13-2026",
                     dialog.label_width,
                     dialog.field_width,
                     focus == date_entry};
  ui::labelled_field_row(ctx, fl, dl.id.with("date"), date, form.date);
  entry_note(ctx, dl, dialog, form, date_entry);

  gap(length(dl, LengthName::space_3));
  const ui::SheetFieldClicks sheet =
      ui::measure_sheet_field(ctx, dl.look, dl.theme, dl.colors, dl.id.with("sheet"), form.photo,
                              dialog.picker_open, [&](std::string_view file_name) {
                                bool removed = false;
                                sheet_photo_chosen_row(ctx, dl, file_name, removed);
                                return removed;
                              });
  // The flags are raised here and form.photo isn't touched, so the chosen photo stays in the form
  // until the host removes it.
  if (sheet.remove) dialog.photo_removed = true;
  if (sheet.choose) dialog.choose_photo = true;

  gap(length(dl, LengthName::space_3));
  // A refusal about neither entry takes the place of the name note. One about an entry is already
  // drawn under its row, and the name note still shows here.
  if (form.note && form.note_entry == no_entry) {
    field_error_note(ctx, dl, dialog, *form.note, dl.colors.warn_ink);
  } else if (form.preview) {
    field_error_note(ctx, dl, dialog, form.preview->line, dl.colors.muted);
  }
  gap(length(dl, LengthName::space_4));
  new_job_buttons(ctx, dl, dialog.answer);
  ImGui::PopStyleVar();
}

}  // namespace plyfold::app::jobs
