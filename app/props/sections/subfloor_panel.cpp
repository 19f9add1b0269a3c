/*
 * Draws the subfloor notes of a room, with their list of problems, and then the wall base and
 * built-ins sections. It follows the same pattern as the rest of the room's notes: the details are
 * only read, committed text goes into `typed` and clicks into `choices`, and the caller applies
 * both later. Because of that, a field for something just chosen or added appears only in a later
 * frame, and focus is asked for ahead of time by the field's id. Whether a problem is being added
 * is kept between frames as a flag in the context's memory.
 */
#include "app/props/sections/subfloor_panel.hpp"

#include <imgui.h>

#include <algorithm>
#include <array>
#include <cfloat>

#include "app/props/sections/base_and_built_ins.hpp"
#include "app/props/sections/note_space.hpp"
#include "app/ui/core/imgui_color.hpp"
#include "app/ui/core/text_wrap.hpp"
#include "app/ui/core/ui_memory.hpp"
#include "app/ui/fields/entry_fields.hpp"
#include "app/ui/fields/field_rows.hpp"
#include "app/ui/fields/field_widgets.hpp"
#include "app/ui/fields/properties_rows.hpp"
#include "app/ui/fields/typed_field.hpp"
#include "app/ui/widgets/button.hpp"
#include "base/text.hpp"
#include "job/derived/details_words.hpp"

namespace plyfold::app::props {
inline namespace sections {
namespace {

namespace ne = job::note_edit;

void subfloor_section(ui::FrameContext& ctx, const NoteLook& nl, ui::UiId area,
                      std::string_view room, const job::RoomDetails& d, bool nine_by_nine,
                      NoteEdits& typed, NoteEdits& choices) {
  // The header takes only a view of this text, so the string is held in a local that outlives the
  // call. The `false` passed below keeps the section folded until the user opens it, whatever the
  // room's floor is.
  const std::optional<std::string> count = problem_count_text(d);
  if (!room_notes_fold(ctx, nl, area, room, "Subfloor", job::subfloor_text(d), false,
                       count ? std::optional<std::string_view>(*count) : std::nullopt))
    return;
  // The outer optional says whether something was picked this frame, the inner one what it was.
  // Picking "Not known" gives a full outer with an empty inner, and so an edit that clears the
  // subfloor; no pick gives no edit.
  std::optional<std::optional<job::Subfloor>> pick;
  ui::choice_grid<std::optional<job::Subfloor>>(ctx, nl.look, nl.colors,
                                                ui::id("room-noted-subfloor", room),
                                                subfloor_choices(d), "Subfloor", pick);
  const ui::UiId words_field = room_noted_field_id(room, "subfloor-words", 0);
  if (pick) {
    // Other is said in words: they go into the field that shows for it.
    if (*pick && (*pick)->is_other()) focus_noted_field(ctx, words_field);
    // The pick is moved from here, so the test for Other has to come before it.
    choices.push_back(ne::SetSubfloor{std::move(*pick)});
  }
  // This reads the details and not the pick: after Other is clicked the field shows up once the
  // edit is applied, and the focus asked for above is taken then.
  if (d.subfloor && d.subfloor->is_other()) {
    const ui::FieldRowTexts texts{"Subfloor is", "", "Not noted", d.subfloor->text(),
                                  "What the subfloor is, in words: sleepers, tongue and groove"};
    // ImGui gives the focus to the next widget drawn, so this has to stand directly before the
    // field.
    if (noted_field_takes_focus(ctx, words_field)) ImGui::SetKeyboardFocusHere();
    if (auto words = ui::labelled_field_row<std::string>(
            ctx, nl.look, nl.theme, nl.colors, words_field, texts, &ui::plain_text_entry_field))
      typed.push_back(ne::SetSubfloorWords{std::move(*words)});
  }
  if (nine_by_nine) {
    ImGui::Dummy({0, space(nl, ui::LengthName::space_1)});
    small_note(ctx, nl, nl.colors.warn_ink,
               "9x9 tile (asbestos) is noted in this room. Needs a look and the work order's "
               "page 1 say so.");
  }
  ImGui::Dummy({0, space(nl, ui::LengthName::space_2)});
  strong_label(ctx, nl, ui::id("room-noted-problems", room), "Problems");
  subfloor_problem_rows(ctx, nl, room, d, typed, choices);
}

void paint_rule(const NoteLook& nl) {
  const ImVec2 at = ImGui::GetCursorScreenPos();
  const float w = ImGui::GetContentRegionAvail().x;
  // ImGui strokes a line around its centre, hence the shift by half the thickness: with a
  // thickness of 2 and the cursor at y 100, the line runs at 101 and fills 100 to 102. A thickness
  // of 0 paints nothing.
  const float t = nl.colors.stroke_rule;
  if (t > 0)
    ImGui::GetWindowDrawList()->AddLine({at.x, at.y + t / 2}, {at.x + w, at.y + t / 2},
                                        ui::im_color(nl.colors.row_border), t);
  ImGui::Dummy({w, t});
}

// The head line: the kind at the left, Remove at the right.
bool problem_head(ui::FrameContext& ctx, const NoteLook& nl, ui::UiId id, std::string_view label,
                  const std::string& remove_name) {
  return ui::item_row([&](ui::RowFromRight& row) {
    // The row is filled from the right, so Remove must be placed before the label is measured:
    // `row.place(0, 0)` then tells where the room left over for the label ends.
    ImGui::SetCursorScreenPos(row.place(row_remove_link_width(nl), ui::item_row_height));
    const bool removed =
        row_remove_link(ctx, nl, id.with("remove"), remove_name, "Take this problem off");
    const float left = row.rect().left;
    const float right = row.place(0, 0).x;
    ImFont* font = ui::style_font(nl.look, nl.theme, ui::StyleName::strong);
    // In a very narrow panel the label still wraps at 40 and not at a tiny or negative width: a
    // left of 10 and a right of 35 leave 25, which becomes 40.
    const float wrap = std::max(right - left, 40.0f);
    if (font) {
      const ImVec2 size = ui::wrapped_text_size(font, font->FontSize, label, wrap);
      // The label is centred on the row's height. One that wraps to more than the row's height
      // gets a negative offset and reaches out evenly above and below.
      const float top = row.rect().top + (ui::item_row_height - size.y) / 2;
      ui::add_wrapped_text(*ImGui::GetWindowDrawList(), font, font->FontSize, {left, top},
                           ui::im_color(nl.colors.ink), label, wrap);
      // Text painted through the draw list is not an ImGui item, so its node is logged by hand
      // with the measured size. Without a font both are skipped, but Remove still works.
      ctx.log_node(id.with("kind"), ui::AccessRole::label, std::string(label),
                   {left, top, left + size.x, top + size.y});
    }
    return removed;
  });
}

std::optional<std::optional<std::string>> optional_words_row(
    ui::FrameContext& ctx, const NoteLook& nl, ui::UiId id, std::string_view label,
    const std::string& access, const std::optional<std::string>& value, std::string_view hint) {
  // The texts only view their strings: the value's text must outlive the row.
  const std::string value_text = value.value_or("");
  const ui::FieldRowTexts texts{label, access, "Not noted", value_text, hint};
  if (noted_field_takes_focus(ctx, id)) ImGui::SetKeyboardFocusHere();
  // The outer optional is empty in frames without a commit. The inner one is the new value, which
  // can be none, so a note can be taken away and not just changed.
  return ui::labelled_field_row<std::optional<std::string>>(ctx, nl.look, nl.theme, nl.colors, id,
                                                            texts, &ui::text_entry_field);
}

}  // namespace

std::vector<ui::ChoiceItem<job::ProblemKind>> problem_kind_choices() {
  std::vector<ui::ChoiceItem<job::ProblemKind>> out;
  // The loop counts through the enum's values, so it needs them to run from 0 without holes and
  // `other` to be the last; a kind put after it would not be offered. No choice is marked as
  // chosen, because a pick adds a problem and doesn't change one.
  for (std::uint8_t k = 0; k <= static_cast<std::uint8_t>(job::ProblemKind::other); ++k) {
    const auto kind = static_cast<job::ProblemKind>(k);
    const std::string label(job::problem_kind_label(kind));
    out.push_back({label, kind, false, "Add a problem: " + base::to_lower(label)});
  }
  return out;
}

bool cancel_adding_button(ui::FrameContext& ctx, const NoteLook& nl, ui::UiId id,
                          std::string_view what) {
  const ui::Response r = ui::text_button(ctx, nl.look, id, "Cancel");
  // The button shows only "Cancel"; the logged label adds what is cancelled, as in "Cancel: add
  // problem". It renames the last node, so it has to follow the button directly.
  ctx.log.back().label = "Cancel: " + std::string(what);
  ui::with_hover_help(ctx, r, "Add nothing", nl.look.font(nl.look.text.small));
  return r.clicked;
}

void subfloor_problem_rows(ui::FrameContext& ctx, const NoteLook& nl, std::string_view room,
                           const job::RoomDetails& d, NoteEdits& typed, NoteEdits& choices) {
  const float gap = space(nl, ui::LengthName::space_1);
  if (d.subfloor_problems.empty()) small_note(ctx, nl, nl.colors.muted, "No problems noted.");
  std::optional<std::size_t> removed;
  for (std::size_t i = 0; i < d.subfloor_problems.size(); ++i) {
    const job::SubfloorProblem& p = d.subfloor_problems[i];
    const std::string n = std::to_string(i + 1);
    const std::string label(job::problem_kind_label(p.kind));
    ImGui::Dummy({0, gap});
    // The rule goes between problems and never above the first one.
    if (i > 0) {
      paint_rule(nl);
      ImGui::Dummy({0, gap});
    }
    if (problem_head(ctx, nl, ui::id("room-noted-problem", room, i), label,
                     "Remove problem " + n + ": " + label)) {
      // The removed problem's fields are still drawn this frame, since the details haven't changed
      // yet, and text in them can still commit under the index it was typed for.
      choices.push_back(ne::RemoveProblem{i});
      removed = i;
    }
    if (auto where =
            optional_words_row(ctx, nl, room_noted_field_id(room, "problem-where", i), "Where",
                               "Problem " + n + ", where", p.where,
                               "Where in the room, in words: by the slider, under the window"))
      typed.push_back(ne::SetProblemWhere{std::move(*where), i});
    // For Other the words say what the problem is; for the named kinds they only add to the label.
    // Both use the same field id and the same edit, so only the wording differs.
    const bool other = p.kind == job::ProblemKind::other;
    const std::string_view second = other ? "What it is" : "Note";
    if (auto words =
            optional_words_row(ctx, nl, room_noted_field_id(room, "problem-words", i), second,
                               "Problem " + n + ", " + base::to_lower(second), p.words,
                               other ? "What's wrong, in words: nail pops, a hump"
                                     : "Anything more, in words: about 2 ft across"))
      typed.push_back(ne::SetProblemWords{std::move(*words), i});
  }
  // Each problem has two fields, and both must be cleared from the removed row on, or the next
  // problem would take over text typed for this one. Removing index 1 of three clears 1 and 2.
  if (removed) {
    for (std::size_t i = *removed; i < d.subfloor_problems.size(); ++i) {
      ui::forget_typing(ctx, room_noted_field_id(room, "problem-where", i));
      ui::forget_typing(ctx, room_noted_field_id(room, "problem-words", i));
    }
  }
  // The flag is kept per room and switches between the Add problem button and the list of kinds. A
  // click on the button sets it after this test has been made, so the list appears in the next
  // frame.
  const ui::UiId adding = ui::adding_problem_id(room, "");
  if (ui::stored_flag(ctx.memory, adding).value_or(false)) {
    ImGui::Dummy({0, gap});
    small_note(ctx, nl, nl.colors.muted, "What's wrong with it?");
    std::optional<job::ProblemKind> pick;
    ui::choice_grid<job::ProblemKind>(ctx, nl.look, nl.colors,
                                      ui::id("room-noted-add-problem", room),
                                      problem_kind_choices(), "Problem", pick);
    ImGui::Dummy({0, gap});
    const bool cancel =
        cancel_adding_button(ctx, nl, ui::id("room-noted-cancel-problem", room), "add problem");
    if (pick) {
      // The problem picked, where it is is typed next.
      focus_noted_field(ctx,
                        room_noted_field_id(room, "problem-where", d.subfloor_problems.size()));
      choices.push_back(ne::AddProblem{*pick});
    }
    // A pick and Cancel both close the list, so adding another problem starts from the button
    // again.
    if (pick || cancel) ui::store_flag(ctx.memory, adding, false);
  } else if (add_row_button(ctx, nl, ui::id("room-noted-add-problem-button", room), "Add problem",
                            "Add problem",
                            "Note something wrong with the subfloor: pick what, then say where")) {
    ui::store_flag(ctx.memory, adding, true);
  }
}

std::optional<std::string> problem_count_text(const job::RoomDetails& d) {
  const std::size_t n = d.subfloor_problems.size();
  if (n == 0) return std::nullopt;
  // The text starts with a comma because the header puts it straight after the summary. With no
  // problems the function gives nothing at all, so the header has no count to draw.
  return n == 1 ? std::string(", 1 problem") : ", " + std::to_string(n) + " problems";
}

std::vector<ui::ChoiceItem<std::optional<job::Subfloor>>> subfloor_choices(
    const job::RoomDetails& d) {
  using K = job::SubfloorKind;
  std::vector<ui::ChoiceItem<std::optional<job::Subfloor>>> out;
  // "Not known" is the empty value, marked exactly when the room has no subfloor noted. The other
  // choices test `d.subfloor` first, since reading the kind of an empty one is not allowed.
  out.push_back({"Not known", std::nullopt, !d.subfloor, "Nobody has looked at the subfloor yet"});
  for (const K kind : {K::concrete, K::plywood, K::osb, K::plank_boards, K::particleboard}) {
    const job::Subfloor value = job::Subfloor::of(kind);
    const std::string label = job::subfloor_label(value);
    out.push_back({label, value, d.subfloor && d.subfloor->kind() == kind,
                   "The floor goes down on " + base::to_lower(label)});
  }
  out.push_back({"Existing floor stays", job::Subfloor::of(K::existing_floor),
                 d.subfloor && d.subfloor->kind() == K::existing_floor,
                 "The floor there now stays: the new floor goes over it"});
  // The mark depends on `is_other` alone, so Other stays chosen whatever words have been typed for
  // it.
  out.push_back({"Other", job::Subfloor::other(""), d.subfloor && d.subfloor->is_other(),
                 "Something else: say what under the choices"});
  return out;
}

void subfloor_panel(ui::FrameContext& ctx, const NoteLook& nl, ui::UiId area, std::string_view room,
                    const job::RoomDetails& details, bool nine_by_nine, NoteEdits& typed,
                    NoteEdits& choices) {
  // All three sections append to the caller's two lists, so their text also lands ahead of any
  // click made in the same frame, in whichever section that click was.
  subfloor_section(ctx, nl, area, room, details, nine_by_nine, typed, choices);
  wall_base_section(ctx, nl, area, room, details, typed, choices);
  built_ins_section(ctx, nl, area, room, details, typed, choices);
}

}  // namespace sections
}  // namespace plyfold::app::props
