#pragma once
// The body of the Set north dialog ("Which way is north?"): the dial whose
// needle follows a press, drag or click on it, the degrees typed in their
// row, the north in words, and the row of No compass, Cancel and Set
// north. The edited angle lives on the job screen between frames; the
// body changes only it and answers what to do, which the dialog's host
// carries out (and closes the dialog on any answer). The modal's own
// frame, Esc and a click outside it are the host's.
//
// Interface thread only, inside the modal window; dial_angle_at is pure.
#include <cstdint>
#include <optional>

#include "app/ui/core/fonts.hpp"
#include "app/ui/core/frame_context.hpp"
#include "app/ui/core/theme.hpp"
#include "app/ui/core/ui_id.hpp"

namespace plyfold::app::screen {
inline namespace session {

// What the dialog answers this frame: nothing, take the compass off, or
// put the edited angle on the job; `close` is Cancel's.
struct NorthAnswer {
  enum class Kind : std::uint8_t { none = 0, remove_compass = 1, set_north = 2 };
  Kind kind = Kind::none;
  std::int16_t angle = 0;  // set_north only
  bool close = false;
  friend bool operator==(const NorthAnswer&, const NorthAnswer&) = default;
};

inline constexpr float north_dialog_width = 340;
inline constexpr float north_dial_height = 180;
inline constexpr float north_dial_radius = 68;

// The pointer's direction from the centre, clockwise from straight up
// (screen y grows down), rounded to whole degrees and brought into -179 to
// 180; none within 4 points of the centre or for a point that is no number.
std::optional<std::int16_t> dial_angle_at(float centre_x, float centre_y, float x, float y);

// The whole body for one frame. The degrees field's id is the caller's, so
// that a text held for one job never shows on another.
void set_north_dialog(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                      const ui::ThemeColors& colors, std::int16_t& angle, NorthAnswer& answer,
                      ui::UiId degrees_field = ui::id("north-degrees"));
// The bottom row: No compass at the left, then north_dialog_set_cancel.
void north_dialog_buttons(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                          const ui::ThemeColors& colors, std::int16_t angle, NorthAnswer& answer);
// Its right-hand part, from the right: Set north, then Cancel.
void north_dialog_set_cancel(ui::FrameContext& ctx, const ui::UiLook& look,
                             const ui::ThemeColors& colors, std::int16_t angle,
                             NorthAnswer& answer);

}  // namespace session
}  // namespace plyfold::app::screen
