#pragma once
// Labelled rows of choice chips: a muted label column at the left and one
// chip per choice to its right, wrapping onto more lines when the panel is
// narrow. One generic row, whatever the value a choice carries: the door's
// sill and kind, the product editor's choices. A click (or the keyboard's
// activation) on a choice that is not the chosen one puts its value in the
// caller's slot, replacing whatever an earlier click of the frame left
// there; a click on the chosen one leaves nothing.
//
// Beside it, the door panel's Kind row with its Exterior tick box.
//
// Interface thread only, inside a window.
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
#include "app/ui/core/wrap_line.hpp"
#include "app/ui/widgets/choice_chips.hpp"
#include "app/ui/widgets/hover_help.hpp"

namespace plyfold::app::ui {
inline namespace widgets {

template <typename T>
struct ChoiceOption {
  std::string label;
  T value{};
  bool chosen = false;
  std::string help;  // hover text; empty: none
};

inline constexpr float choice_row_chip_padding = 6;
inline constexpr float choice_row_height = 24;

// The label column: max(label width + 8, 56) wide and 24 high, hover only,
// the label in `small` and `muted` at its left, centred top to bottom.
// Then the cursor stands to its right on the same line.
void choice_row_label(FrameContext& ctx, const UiLook& look, const Theme& theme,
                      const ThemeColors& colors, UiId id, std::string_view label);
// One chip of a row, as the row sizes it; its response.
Response choice_row_chip(FrameContext& ctx, const UiLook& look, const ThemeColors& colors, UiId id,
                         bool chosen, std::string_view label, std::string_view help);
float choice_row_chip_width(const UiLook& look, std::string_view label);

// The chips in a wrapping line from the cursor.
template <typename T>
void choice_chip_list(FrameContext& ctx, const UiLook& look, const ThemeColors& colors, UiId id,
                      std::span<const ChoiceOption<T>> options, std::optional<T>& slot) {
  WrapLine line;
  for (std::size_t i = 0; i < options.size(); ++i) {
    const ChoiceOption<T>& o = options[i];
    line.next(choice_row_chip_width(look, o.label));
    const Response r = choice_row_chip(ctx, look, colors, id.with("chip").with(o.label), o.chosen,
                                       o.label, o.help);
    if (r.clicked && !o.chosen) slot = o.value;
  }
}

// Pushes the row's chip padding and interactive height for its lifetime.
class ChoiceRowStyle {
 public:
  ChoiceRowStyle();
  ~ChoiceRowStyle();
  ChoiceRowStyle(const ChoiceRowStyle&) = delete;
  ChoiceRowStyle& operator=(const ChoiceRowStyle&) = delete;
};

template <typename T>
void labelled_choice_row(FrameContext& ctx, const UiLook& look, const Theme& theme,
                         const ThemeColors& colors, UiId id, std::string_view label,
                         std::span<const ChoiceOption<T>> options, std::optional<T>& slot) {
  const ChoiceRowStyle style;
  choice_row_label(ctx, look, theme, colors, id, label);
  ImGui::BeginGroup();
  choice_chip_list(ctx, look, colors, id, options, slot);
  ImGui::EndGroup();
}

// The product editor's row: the value of the choice clicked this frame.
template <typename T>
std::optional<T> product_choice_row(FrameContext& ctx, const UiLook& look, const Theme& theme,
                                    const ThemeColors& colors, UiId id, std::string_view label,
                                    std::span<const ChoiceOption<T>> options) {
  std::optional<T> slot;
  labelled_choice_row(ctx, look, theme, colors, id, label, options, slot);
  return slot;
}

// The door panel's kind and Exterior edits, as the Kind row and the tick
// box leave them: 0 a door, 1 a doorwall.
struct SetDoorKind {
  std::uint8_t kind = 0;
  friend bool operator==(const SetDoorKind&, const SetDoorKind&) = default;
};
struct SetExterior {
  bool exterior = false;
  friend bool operator==(const SetExterior&, const SetExterior&) = default;
};
using DoorKindEdit = std::variant<SetDoorKind, SetExterior>;

// "Door" and "Doorwall", the one the door is chosen.
std::vector<ChoiceOption<std::uint8_t>> door_kind_options(bool doorwall);

// The "Kind" row, then the "Exterior" tick box (ticked for an exterior
// door); a kind clicked or the box changed leaves its edit in the slot,
// replacing any earlier one.
void door_kind_rows(FrameContext& ctx, const UiLook& look, const Theme& theme,
                    const ThemeColors& colors, UiId panel,
                    std::span<const ChoiceOption<std::uint8_t>> kinds, bool exterior,
                    std::optional<DoorKindEdit>& slot);

}  // namespace widgets
}  // namespace plyfold::app::ui
