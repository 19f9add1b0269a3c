#pragma once
// The door section's "Other side" row: what lies past the door, as one
// chip per floor code of the measure sheet (Ceramic, Hardwood, Vinyl
// plank, Sheet vinyl, Clear subfloor, Carpet down), plain Carpet (a
// different carpet) and Not set. The door's stored code is matched without
// regard to ASCII case; a code of none of them chooses no chip at all.
// Clicking a chip that is not chosen leaves SetDoorCode in the section's
// slot (the code as the table writes it, none for Not set); the panel
// stores it as one undo step.
//
// Interface thread only, inside a window; other_side_choices is pure.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/props/rows/panel_requests.hpp"
#include "app/ui/widgets/choice_rows.hpp"

namespace plyfold::app::props {
inline namespace sections {

// The chips in order, each with its code (none for Not set), chosen flag
// and hover help.
std::vector<ui::ChoiceOption<std::optional<std::string>>> other_side_choices(
    std::optional<std::string_view> code);

void other_side_chips(ui::FrameContext& ctx, const ui::UiLook& look, const ui::ThemeColors& colors,
                      ui::UiId panel, std::optional<std::string_view> code,
                      std::optional<DoorSectionAction>& slot);

void other_side_row(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                    const ui::ThemeColors& colors, ui::UiId panel,
                    std::optional<std::string_view> code, std::optional<DoorSectionAction>& slot);

}  // namespace sections
}  // namespace plyfold::app::props
