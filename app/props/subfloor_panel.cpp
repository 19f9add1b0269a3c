/*
 * Draws the foldable subfloor part of a room's notes and builds the texts and choices it shows.
 * Each frame starts from the details passed in: they decide the fold's summary, the picked choice
 * and whether a words row appears. Clicks and typed words go into two separate lists for the
 * caller to apply, so the details stay the same throughout the frame. A closed fold draws and
 * reports nothing beyond its own line.
 */
#include "app/props/subfloor_panel.hpp"

#include <imgui.h>

#include <array>

#include "app/ui/entry_fields.hpp"
#include "app/ui/field_rows.hpp"
#include "app/ui/imgui_color.hpp"
#include "app/ui/properties_rows.hpp"
#include "base/text.hpp"
#include "job/details_words.hpp"

namespace plyfold::app::props {
namespace {

namespace ne = job::note_edit;

float space(const NoteLook& nl, ui::LengthName n) { return ui::take_back_step(nl.theme.length(n)); }

// Text is passed with an explicit end because a string_view need not be null-terminated. The font
// may be null, and then the current one is used; push and pop sit under the same test so that
// ImGui's font stack stays balanced.
void strong_label(ui::FrameContext& ctx, const NoteLook& nl, ui::UiId id, std::string_view text) {
  ImFont* font = nl.look.font(nl.theme.style(ui::StyleName::strong).font);
  if (font) ImGui::PushFont(font);
  ImGui::PushStyleColor(ImGuiCol_Text, ui::im_vec4(nl.colors.ink));
  ImGui::TextUnformatted(text.data(), text.data() + text.size());
  ImGui::PopStyleColor();
  if (font) ImGui::PopFont();
  // Reads the item ImGui drew last, so nothing may be drawn between the text and this call, or the
  // logged rectangle would belong to something else.
  const ui::Response r = ui::last_item_response(id);
  ctx.log_node(id, ui::AccessRole::label, std::string(text), r.rect);
}

void subfloor_section(ui::FrameContext& ctx, const NoteLook& nl, ui::UiId area,
                      std::string_view room, const job::RoomDetails& d, bool nine_by_nine,
                      NoteEdits& typed, NoteEdits& choices) {
  // Kept in a named local because the fold receives a string_view into it; a temporary would be
  // gone before the call.
  const std::optional<std::string> count = problem_count_text(d);
  if (!room_notes_fold(ctx, nl, area, room, "Subfloor", job::subfloor_text(d), false,
                       count ? std::optional<std::string_view>(*count) : std::nullopt))
    return;
  // Two levels of optional, because "no click" and "Not known" are different answers. The outer
  // one is empty when nothing was clicked; an outer value holding an empty inner one means "Not
  // known" was clicked and is passed on as an edit.
  std::optional<std::optional<job::Subfloor>> pick;
  ui::choice_grid<std::optional<job::Subfloor>>(ctx, nl.look, nl.colors,
                                                ui::id("room-noted-subfloor", room),
                                                subfloor_choices(d), "Subfloor", pick);
  if (pick) choices.push_back(ne::SetSubfloor{std::move(*pick)});
  if (d.subfloor && d.subfloor->is_other()) {
    const ui::FieldRowTexts texts{"Subfloor is", "", "Not noted", d.subfloor->text(),
                                  "What the subfloor is, in words: sleepers, tongue and groove"};
    // Gives a value only in a frame where the field hands words back; it goes to the typed list,
    // apart from the clicks.
    if (auto words = ui::labelled_field_row<std::string>(
            ctx, nl.look, nl.theme, nl.colors, room_noted_field_id(room, "subfloor-words", 0),
            texts, &ui::plain_text_entry_field))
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
}

}  // namespace

// Shared by other note rows. A wrap position of 0 wraps at the right edge of the window or column.
// The id comes from the text alone, so two notes with the same words get the same id wherever they
// are drawn.
void small_note(ui::FrameContext& ctx, const NoteLook& nl, ui::Color color, std::string_view text) {
  ImFont* font = nl.look.font(nl.theme.style(ui::StyleName::small).font);
  if (font) ImGui::PushFont(font);
  ImGui::PushStyleColor(ImGuiCol_Text, ui::im_vec4(color));
  ImGui::PushTextWrapPos(0);
  ImGui::TextUnformatted(text.data(), text.data() + text.size());
  ImGui::PopTextWrapPos();
  ImGui::PopStyleColor();
  if (font) ImGui::PopFont();
  const ui::Response r = ui::last_item_response(ui::id("small note", text));
  ctx.log_node(r.id, ui::AccessRole::label, std::string(text), r.rect);
}

std::optional<std::string> problem_count_text(const job::RoomDetails& d) {
  const std::size_t n = d.subfloor_problems.size();
  if (n == 0) return std::nullopt;
  // Starts with a comma because it is meant to follow other words: three problems give ", 3
  // problems".
  return n == 1 ? std::string(", 1 problem") : ", " + std::to_string(n) + " problems";
}

// Each item pairs a label with the value a click sends, and the picked flag is worked out afresh
// from the details.
std::vector<ui::ChoiceItem<std::optional<job::Subfloor>>> subfloor_choices(
    const job::RoomDetails& d) {
  using K = job::SubfloorKind;
  std::vector<ui::ChoiceItem<std::optional<job::Subfloor>>> out;
  out.push_back({"Not known", std::nullopt, !d.subfloor, "Nobody has looked at the subfloor yet"});
  for (const K kind : {K::concrete, K::plywood, K::osb, K::plank_boards, K::particleboard}) {
    const job::Subfloor value = job::Subfloor::of(kind);
    const std::string label = job::subfloor_label(value);
    // The hover reuses the label in lower case: a label "Plywood" gives "The floor goes down on
    // plywood". The two choices after the loop need wording of their own.
    out.push_back({label, value, d.subfloor && d.subfloor->kind() == kind,
                   "The floor goes down on " + base::to_lower(label)});
  }
  out.push_back({"Existing floor stays", job::Subfloor::of(K::existing_floor),
                 d.subfloor && d.subfloor->kind() == K::existing_floor,
                 "The floor there now stays: the new floor goes over it"});
  // Picked by kind and not by words, so it stays picked whatever the words row holds. The words
  // themselves travel in a separate edit.
  out.push_back({"Other", job::Subfloor::other(""), d.subfloor && d.subfloor->is_other(),
                 "Something else: say what under the choices"});
  return out;
}

void subfloor_panel(ui::FrameContext& ctx, const NoteLook& nl, ui::UiId area, std::string_view room,
                    const job::RoomDetails& details, bool nine_by_nine, NoteEdits& typed,
                    NoteEdits& choices) {
  subfloor_section(ctx, nl, area, room, details, nine_by_nine, typed, choices);
}

}  // namespace plyfold::app::props
