/*
 * Offers a room's wall base and built-ins for noting, and turns each click or committed text into
 * an edit instead of changing the details it reads. Small list builders mark the current value as
 * chosen, the two section functions draw those lists, and what comes back is queued for the
 * caller. Follow-up rows depend on the noted details, not on the click, so they appear once the
 * edit has been applied. Built-ins are addressed by position, which makes the order of queued
 * edits and the ids of half-typed names matter when one is added or removed.
 */
#include "app/props/sections/base_and_built_ins.hpp"

#include <imgui.h>

#include <string>

#include "app/props/sections/note_space.hpp"
#include "app/props/sections/subfloor_panel.hpp"
#include "app/ui/core/ui_memory.hpp"
#include "app/ui/fields/entry_fields.hpp"
#include "app/ui/fields/field_rows.hpp"
#include "app/ui/fields/properties_rows.hpp"
#include "app/ui/fields/typed_field.hpp"
#include "base/text.hpp"
#include "job/derived/details_words.hpp"

namespace plyfold::app::props {
inline namespace sections {
namespace {

namespace ne = job::note_edit;

}  // namespace

// Exactly one entry is chosen: with cove noted only Cove is marked, and with nothing noted only
// "Not noted" is.
std::vector<ui::ChoiceItem<std::optional<job::WallBase>>> wall_base_choices(
    const job::RoomDetails& d) {
  using K = job::WallBaseKind;
  // Tests the optional first, since nothing noted has no kind to read.
  const auto is = [&](K k) { return d.wall_base && d.wall_base->kind() == k; };
  std::vector<ui::ChoiceItem<std::optional<job::WallBase>>> out;
  out.push_back({"Not noted", std::nullopt, !d.wall_base, "Nobody has noted the wall base yet"});
  for (const K k : {K::wood, K::cove, K::ceramic_tile}) {
    const job::WallBase value = job::WallBase::of(k);
    // The fold's summary takes its words from the same function, so the button and the closed
    // section read alike.
    const std::string label = job::wall_base_label(value);
    out.push_back({label, value, is(k), "The base there now: " + base::to_lower(label)});
  }
  out.push_back({"None", job::WallBase::of(K::none), is(K::none), "There's no base on the walls"});
  // Other carries empty words here; they are committed separately, from the row shown once Other
  // is noted.
  out.push_back({"Other", job::WallBase::other(""), is(K::other),
                 "Something else: say what under the choices"});
  return out;
}

// Nothing is marked as chosen, because these entries add a new built-in and don't show the state
// of an existing one.
std::vector<ui::ChoiceItem<job::BuiltInKind>> built_in_kind_choices() {
  using W = job::BuiltInWhat;
  std::vector<ui::ChoiceItem<job::BuiltInKind>> out;
  for (const W w : {W::vanity, W::kitchen_island, W::cabinets}) {
    const job::BuiltInKind kind = job::BuiltInKind::of(w);
    const std::string label = job::built_in_label(kind);
    out.push_back({label, kind, false, "Add a " + base::to_lower(label)});
  }
  out.push_back({"Other", job::BuiltInKind::other(""), false, "Something else: name it after"});
  return out;
}

std::vector<ui::ChoiceItem<std::optional<job::BuiltInBase>>> built_in_base_choices(
    const job::BuiltIn& b) {
  // An empty base equals neither enum value, so "Not noted" is the only one marked until a base is
  // picked.
  return {{"Not noted", std::nullopt, !b.base, "Nobody has noted its base yet"},
          {"Cabinet base", job::BuiltInBase::cabinet, b.base == job::BuiltInBase::cabinet,
           "A cabinet base to the floor: it takes shoe molding"},
          {"Furniture style", job::BuiltInBase::furniture, b.base == job::BuiltInBase::furniture,
           "Legs or detailed trim at the floor: no shoe molding"}};
}

BaseNote built_in_base_note(const job::BuiltIn& b) {
  // The empty case has to leave first, because the tests below dereference the base. It is also
  // the only one that warns.
  if (!b.base)
    return {
        "A cabinet base takes shoe molding; furniture style (legs or detailed trim) "
        "doesn't.",
        true};
  if (*b.base == job::BuiltInBase::cabinet) return {"Takes shoe molding.", false};
  return {"Legs or detailed trim: no shoe molding.", false};
}

// Both edits name the same index, so the count has to come while that index still means this
// built-in. With three built-ins and index 1, removing first would leave the count aimed at the
// former third one.
NoteEdits built_in_row_edits(const RowReport& report, std::size_t index) {
  NoteEdits out;
  if (report.count) out.push_back(ne::SetBuiltInCount{index, *report.count});
  if (report.removed) out.push_back(ne::RemoveBuiltIn{index});
  return out;
}

void wall_base_section(ui::FrameContext& ctx, const NoteLook& nl, ui::UiId area,
                       std::string_view room, const job::RoomDetails& d, NoteEdits& typed,
                       NoteEdits& choices) {
  const std::string value = d.wall_base ? job::wall_base_label(*d.wall_base) : "Not noted";
  if (!room_notes_fold(ctx, nl, area, room, "Wall base", value, false)) return;
  // The outer optional says whether anything was clicked in this frame, the inner one what was
  // picked. A click on "Not noted" is therefore a set outer with an empty inner, and still queues
  // an edit that clears the base.
  std::optional<std::optional<job::WallBase>> pick;
  ui::choice_grid<std::optional<job::WallBase>>(ctx, nl.look, nl.colors,
                                                ui::id("room-noted-wall-base", room),
                                                wall_base_choices(d), "Wall base", pick);
  const ui::UiId words_field = room_noted_field_id(room, "wall-base-words", 0);
  if (pick) {
    // Other is said in words: they go into the field that shows for it.
    if (*pick && (*pick)->is_other()) focus_noted_field(ctx, words_field);
    choices.push_back(ne::SetWallBase{std::move(*pick)});
  }
  // Looks at the noted base, not at the pick, so after a first click on Other the row waits for
  // the edit to be applied. The focus asked for above is collected when the row is finally drawn.
  if (d.wall_base && d.wall_base->is_other()) {
    const ui::FieldRowTexts texts{"Wall base is", "", "Not noted", d.wall_base->text(),
                                  "What the base is, in words: stone, marble"};
    // ImGui gives the focus to the next widget submitted, so this has to stay directly before the
    // field row.
    if (noted_field_takes_focus(ctx, words_field)) ImGui::SetKeyboardFocusHere();
    if (auto words = ui::labelled_field_row<std::string>(
            ctx, nl.look, nl.theme, nl.colors, words_field, texts, &ui::plain_text_entry_field))
      typed.push_back(ne::SetWallBaseWords{std::move(*words)});
  }
  if (d.wall_base && d.wall_base->kind() == job::WallBaseKind::ceramic_tile) {
    ImGui::Dummy({0, space(nl, ui::LengthName::space_1)});
    small_note(ctx, nl, nl.colors.warn_ink,
               "Plan how the new floor meets the tile base. It's in Needs a look and the work "
               "order's Check box.");
  }
}

void built_ins_section(ui::FrameContext& ctx, const NoteLook& nl, ui::UiId area,
                       std::string_view room, const job::RoomDetails& d, NoteEdits& typed,
                       NoteEdits& choices) {
  const std::optional<std::string> count = job::built_ins_count_text(d);
  // The count is passed as a view into the local string above, which therefore has to outlive this
  // call.
  if (!room_notes_fold(ctx, nl, area, room, "Built-ins", noted_count_text(job::total_built_ins(d)),
                       false, count ? std::optional<std::string_view>(*count) : std::nullopt))
    return;
  if (d.built_ins.empty()) small_note(ctx, nl, nl.colors.muted, "No built-ins noted.");
  // Acted on only after the loop, so that every row is still drawn from the unchanged list in this
  // frame.
  std::optional<std::size_t> removed;
  for (std::size_t i = 0; i < d.built_ins.size(); ++i) {
    const job::BuiltIn& b = d.built_ins[i];
    // People count from one and edits from zero: index 0 is shown as "Built-in 1".
    const std::string n = std::to_string(i + 1);
    if (i > 0) ImGui::Dummy({0, space(nl, ui::LengthName::space_2)});
    const std::string title = "Built-in " + n;
    const std::string remove = "Remove built-in " + n + ": " + job::built_in_label(b.what);
    const RowReport report = built_in_row(ctx, nl, room, i, b, title, remove, typed);
    for (auto& e : built_in_row_edits(report, i)) choices.push_back(std::move(e));
    if (report.removed) removed = i;
    std::optional<std::optional<job::BuiltInBase>> base;
    ui::choice_grid<std::optional<job::BuiltInBase>>(
        ctx, nl.look, nl.colors, ui::id("room-noted-built-in-base", room, i),
        built_in_base_choices(b), title + " base", base);
    if (base) choices.push_back(ne::SetBuiltInBase{i, *base});
    const BaseNote note = built_in_base_note(b);
    small_note(ctx, nl, note.warn ? nl.colors.warn_ink : nl.colors.muted, note.text);
  }
  // Half-typed names are kept under the row's index, and a removal moves the later rows down by
  // one. Removing index 1 of three forgets the text of 1 and 2 and leaves 0 alone; otherwise a
  // name begun for one built-in would turn up in another's row.
  if (removed)
    for (std::size_t i = *removed; i < d.built_ins.size(); ++i)
      ui::forget_typing(ctx, room_noted_field_id(room, "built-in-name", i));
  const ui::UiId adding = ui::adding_built_in_id(room, "");
  // The form's open state lives in the UI memory under the room's id, and a flag not stored yet
  // counts as closed.
  if (ui::stored_flag(ctx.memory, adding).value_or(false)) {
    ImGui::Dummy({0, space(nl, ui::LengthName::space_1)});
    small_note(ctx, nl, nl.colors.muted, "What is it?");
    std::optional<job::BuiltInKind> pick;
    ui::choice_grid<job::BuiltInKind>(ctx, nl.look, nl.colors,
                                      ui::id("room-noted-add-built-in", room),
                                      built_in_kind_choices(), "Built-in", pick);
    ImGui::Dummy({0, space(nl, ui::LengthName::space_1)});
    const bool cancel =
        cancel_adding_button(ctx, nl, ui::id("room-noted-cancel-built-in", room), "add built-in");
    // A new built-in goes to the end, so its row index is the present size: with two noted, the
    // name field to focus is index 2. The kind is tested before it is moved into the edit.
    if (pick) {
      // An Other built-in is named in its row: the name typed next goes there.
      if (pick->is_other())
        focus_noted_field(ctx, room_noted_field_id(room, "built-in-name", d.built_ins.size()));
      choices.push_back(ne::AddBuiltIn{std::move(*pick)});
    }
    // Moving the kind out leaves the optional itself set, so this still sees the pick and closes
    // the form.
    if (pick || cancel) ui::store_flag(ctx.memory, adding, false);
  } else if (add_row_button(
                 ctx, nl, ui::id("room-noted-add-built-in-button", room), "Add built-in",
                 "Add built-in",
                 "Note a vanity, an island or cabinets, and whether shoe molding goes round it")) {
    ui::store_flag(ctx.memory, adding, true);
  }
}

}  // namespace sections
}  // namespace plyfold::app::props
