#pragma once
// The two sections after Subfloor in a room's notes: "Wall base" (six
// choices, the "Wall base is" words row for Other, the tile note) and
// "Built-ins" (each built-in's row, its base choices and the note by its
// base, then "Add built-in" or the form that adds one, kept open per
// room). Like the Subfloor section they only read: clicks go to the
// choice list and committed texts to the typed list, in drawing order.
//
// Interface thread only, inside the Properties panel; the choice lists,
// the note and built_in_row_edits are pure.
#include <optional>
#include <string_view>
#include <vector>

#include "app/props/sections/room_notes_panel.hpp"
#include "app/ui/widgets/choice_grid.hpp"

namespace plyfold::app::props {
inline namespace sections {

std::vector<ui::ChoiceItem<std::optional<job::WallBase>>> wall_base_choices(
    const job::RoomDetails& details);
std::vector<ui::ChoiceItem<job::BuiltInKind>> built_in_kind_choices();
std::vector<ui::ChoiceItem<std::optional<job::BuiltInBase>>> built_in_base_choices(
    const job::BuiltIn& built_in);

// The note under a built-in's base choices and whether it warns.
struct BaseNote {
  std::string_view text;
  bool warn = false;
};
BaseNote built_in_base_note(const job::BuiltIn& built_in);

// A built-in row's report as edits: the new count first, then Remove.
NoteEdits built_in_row_edits(const RowReport& report, std::size_t index);

void wall_base_section(ui::FrameContext& ctx, const NoteLook& nl, ui::UiId area,
                       std::string_view room, const job::RoomDetails& details, NoteEdits& typed,
                       NoteEdits& choices);

void built_ins_section(ui::FrameContext& ctx, const NoteLook& nl, ui::UiId area,
                       std::string_view room, const job::RoomDetails& details, NoteEdits& typed,
                       NoteEdits& choices);

}  // namespace sections
}  // namespace plyfold::app::props
