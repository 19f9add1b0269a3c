#pragma once
// What lies under and around a picked room's new floor, drawn last in its
// notes: the "Subfloor" section (its choices, the "Subfloor is" words row
// for Other, the 9x9 tile note and the "Problems" heading), with the
// sections that follow it. It only reads: every click adds its
// RoomNoteEdit to the choice list and every committed typed text to the
// typed list, each in the order the rows are drawn. The words row
// follows the details as the frame began, so the frame in which Other is
// clicked does not show it yet.
//
// Interface thread only, inside the Properties panel; the choice lists
// and texts are pure.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/props/rows/note_rows.hpp"
#include "app/props/sections/room_notes_panel.hpp"
#include "app/ui/widgets/choice_grid.hpp"

namespace plyfold::app::props {
inline namespace sections {

// None without problems, ", 1 problem", ", 2 problems".
std::optional<std::string> problem_count_text(const job::RoomDetails& details);

// The eight subfloor choices, the room's kind picked ("Not known" with
// none noted, "Other" for any other words).
std::vector<ui::ChoiceItem<std::optional<job::Subfloor>>> subfloor_choices(
    const job::RoomDetails& details);

// The seven problem kinds, none picked, each "Add a problem: <kind>".
std::vector<ui::ChoiceItem<job::ProblemKind>> problem_kind_choices();

// Under "Problems": each problem's head line with Remove, its "Where" and
// "Note" (or "What it is") rows, rules between problems, then "Add
// problem" or the form that adds one (kept open per room).
void subfloor_problem_rows(ui::FrameContext& ctx, const NoteLook& nl, std::string_view room,
                           const job::RoomDetails& details, NoteEdits& typed, NoteEdits& choices);

// A plain "Cancel" of an adding form, named "Cancel: <what>".
bool cancel_adding_button(ui::FrameContext& ctx, const NoteLook& nl, ui::UiId id,
                          std::string_view what);

void subfloor_panel(ui::FrameContext& ctx, const NoteLook& nl, ui::UiId area, std::string_view room,
                    const job::RoomDetails& details, bool nine_by_nine, NoteEdits& typed,
                    NoteEdits& choices);

}  // namespace sections
}  // namespace plyfold::app::props
