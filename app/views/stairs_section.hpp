#pragma once
// The carpet of a picked flight of stairs as the layout cut it: its top
// riser and its pieces between steps, shown by the stairs' riser panel
// and carried out here. Ticking or unticking the riser, cutting the
// stairs in n pieces, moving a split a step and putting the pieces back
// are each one undo step ("pieces on <room>", "reset pieces on <room>");
// ticking the riser on for a flight with no riser on the sheet and no
// height yet opens the typing of its height. Only one typed entry exists
// at a time on the screen.
//
// Interface thread only, inside the frame; stairs_riser_info and
// carry_out_stairs_action work on the screen alone.
#include <optional>
#include <string>
#include <string_view>

#include "app/props/sections/stairs_top_riser.hpp"
#include "app/screen/session/job_screen.hpp"
#include "app/ui/core/fonts.hpp"
#include "app/ui/core/frame_context.hpp"
#include "app/ui/core/theme.hpp"
#include "layout/nesting/records.hpp"
#include "units/length.hpp"

namespace plyfold::app::views {

// What a flight says of its top riser: the riser height (a measured
// flight's top riser text as read, or a drawn flight's), and a measured
// flight's riser as written on the sheet. Kind none: no such flight.
struct StairsRiser {
  enum class Kind : std::uint8_t { none = 0, measured = 1, drawn = 2 };
  Kind kind = Kind::none;
  std::optional<units::Length> top_riser;
  std::optional<std::string> riser_as_measured;
  friend bool operator==(const StairsRiser&, const StairsRiser&) = default;
};

// Nothing is found when the job's file didn't open.
StairsRiser stairs_riser_info(const screen::JobScreen& screen, std::string_view stairs_id);

// The typed entry's kind for a stairs' top riser.
inline constexpr std::uint8_t top_riser_typing = 5;

// One request of the riser panel carried out for the stairs as laid.
void carry_out_stairs_action(screen::JobScreen& screen, std::string_view stairs_id,
                             const layout::StairLayout& laid,
                             const props::StairsPanelAction& action);

// The section for the stairs: nothing without a laid room of that id
// with stairs, or without a flight.
void stairs_pieces_section(screen::JobScreen& screen, ui::FrameContext& ctx, const ui::UiLook& look,
                           const ui::Theme& theme, const ui::ThemeColors& colors,
                           std::string_view stairs_id);

}  // namespace plyfold::app::views
