#pragma once
// The picked stairs' top riser section, shown among the room's carpet
// rows: whether the riser above the top step goes in the stairs' carpet
// and how tall it is, and how the stairs' carpet is cut into lengths of
// whole steps (how many, where the splits fall, the cuts they give, and
// putting the first cut back). Steps count from the top; a split after
// step n falls between step n and step n + 1.
//
// The section changes nothing: it answers at most one StairsPanelAction a
// frame (the control laid out last wins) for its host to carry out. Names
// of rooms and typed text are drawn as they are, never as format strings.
//
// Interface thread only, inside a window; the texts and
// tread_thickness_field_info are pure.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/ui/core/fonts.hpp"
#include "app/ui/core/frame_context.hpp"
#include "app/ui/core/theme.hpp"
#include "app/ui/widgets/hover_help.hpp"
#include "layout/nesting/records.hpp"
#include "units/length.hpp"

namespace plyfold::app::props {
inline namespace sections {

// What the section reads of the picked stairs, built by its host.
struct StairsPiecesView {
  std::vector<layout::LaidPiece> cuts;  // the stairs' cuts in the current layout
  // The step after which each split falls, top to bottom; none when the
  // stairs have no pieces to show.
  std::optional<std::vector<std::uint32_t>> splits;
  std::uint32_t step_count = 0;
  std::uint32_t piece_limit = 0;  // the largest piece count offered
  bool top_riser_on = false;
  bool pieces_are_yours = false;  // set by the user, not as first cut
  friend bool operator==(const StairsPiecesView&, const StairsPiecesView&) = default;
};

struct RiserFacts {
  std::optional<units::Length> typed_height;  // typed by the user
  std::optional<std::string> measured_text;   // as the measure sheet gives it
  friend bool operator==(const RiserFacts&, const RiserFacts&) = default;
};

namespace stairs_action {
struct Nothing {
  friend bool operator==(const Nothing&, const Nothing&) = default;
};
struct SetTopRiser {
  bool on = false;
  friend bool operator==(const SetTopRiser&, const SetTopRiser&) = default;
};
struct StartRiserTyping {
  friend bool operator==(const StartRiserTyping&, const StartRiserTyping&) = default;
};
struct CancelRiserTyping {
  friend bool operator==(const CancelRiserTyping&, const CancelRiserTyping&) = default;
};
struct SetPieceCount {
  std::uint32_t count = 0;
  friend bool operator==(const SetPieceCount&, const SetPieceCount&) = default;
};
struct MoveSplit {
  std::size_t split = 0;  // from 0
  std::int8_t step = 0;   // -1 up the stairs, +1 down
  friend bool operator==(const MoveSplit&, const MoveSplit&) = default;
};
struct ResetPieces {
  friend bool operator==(const ResetPieces&, const ResetPieces&) = default;
};
}  // namespace stairs_action

using StairsPanelAction =
    std::variant<stairs_action::Nothing, stairs_action::SetTopRiser,
                 stairs_action::StartRiserTyping, stairs_action::CancelRiserTyping,
                 stairs_action::SetPieceCount, stairs_action::MoveSplit,
                 stairs_action::ResetPieces>;

inline constexpr std::string_view no_riser_text = "No riser height: nothing is added to the cut.";
inline constexpr std::string_view nothing_to_put_back_text =
    "Nothing to put back: the pieces are as they were first cut.";

// The hover of a count chip: how many lengths of whole steps it cuts.
std::string piece_count_help(std::uint32_t pieces);
// The "Cut in" value: the count, and whether the splits are the user's
// or the program's.
std::string cut_in_text(std::size_t splits, bool yours);

// The note in `small` and `muted` as one label; its response.
ui::Response small_muted_note(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                              const ui::ThemeColors& colors, std::string_view text);

// "Pieces", then chips 1 to `most_pieces`, the current count (splits + 1)
// chosen. A click gives SetPieceCount, except on the current count when the
// splits are the user's.
void stair_pieces_choice(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                         const ui::ThemeColors& colors, ui::UiId id,
                         std::span<const std::uint32_t> splits, std::uint32_t most_pieces,
                         bool chosen_by_user, StairsPanelAction& pending);

// "Split <k + 1>, after step <step>" with its Up and Down buttons, always
// enabled: MoveSplit(k, -1) and MoveSplit(k, +1).
void stair_split_row(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                     const ui::ThemeColors& colors, ui::UiId id, std::size_t k, std::uint32_t step,
                     StairsPanelAction& pending);

// The stairs' tread thickness field as assistive technology reads it: an
// enabled text field "Tread thickness" holding the text.
ui::AccessNode tread_thickness_field_info(std::string_view text);

// The whole section; nothing drawn and nothing answered without `splits`.
// `riser_typing` is the text of the riser height being typed for these
// same stairs, when it is.
StairsPanelAction stairs_top_riser_panel(ui::FrameContext& ctx, const ui::UiLook& look,
                                         const ui::Theme& theme, const ui::ThemeColors& colors,
                                         ui::UiId id, const StairsPiecesView& view,
                                         const RiserFacts& riser,
                                         std::optional<std::string_view> riser_typing);

}  // namespace sections
}  // namespace plyfold::app::props
