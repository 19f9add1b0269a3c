#pragma once
// The question asked before a job product that rooms or flights use
// switches between carpet (cut from a roll, with seams) and hard surface
// (sold by the carton): "Make Berber a hard surface?", what the switch does
// to the rooms on it, and the two answers, keeping the kind first.
//
// The product editor leaves the request on the job screen; while it
// stands the question takes every Enter and Space press of the frame out
// of our input queue (and out of ImGui's view) before any panel reads
// them, so nothing behind it reacts; an Enter, Esc or a click beside the
// window keeps the kind, except the Enter of the frame that asked (the
// press that activated the chip does not answer its own question). Make
// commits the editor's typing, then switches the kind as one undo step,
// and the editor loads its texts again from the switched product.
//
// Interface thread only; kind_question_title and kind_question_width are
// pure.
#include <cstdint>
#include <string>
#include <string_view>

#include "app/screen/session/job_screen.hpp"
#include "app/ui/core/fonts.hpp"
#include "app/ui/core/frame_context.hpp"
#include "app/ui/core/theme.hpp"

namespace plyfold::app::library {

enum class KindSwitchAnswer : std::uint8_t { none, keep, change };

// "Make <name> a hard surface?" or "Make <name> carpet?".
std::string kind_question_title(std::string_view name, bool to_hard_surface);
// The window: the screen's width less 72, held to 300 … 420.
float kind_question_width(float screen_width);

// The two buttons side by side, space-2 apart, space-4 each side of their
// words and at least 32 high: keep ("Keep it carpet" / "Keep it a hard
// surface"), filled accent, then make ("Make it a hard surface" / "Make it
// carpet") in ink. A click writes the answer.
void kind_switch_buttons(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                         const ui::ThemeColors& colors, bool to_hard_surface,
                         KindSwitchAnswer& answer);
// The title in `title`, space-2, the text in `body`, space-4, the buttons;
// `width` wide.
void kind_switch_body(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                      const ui::ThemeColors& colors, float width, std::string_view title,
                      std::string_view text, bool to_hard_surface, KindSwitchAnswer& answer);

// Takes this frame's Enter and Space presses while a request stands, and
// notes on the screen whether a new (not repeated) Enter was among them.
// Called before the panels read the keys.
void take_kind_question_keys(screen::JobScreen& js, ui::FrameContext& ctx);

// The question for the standing request, and its answer carried out.
void product_kind_dialog(screen::JobScreen& js, ui::FrameContext& ctx, const ui::UiLook& look,
                         const ui::Theme& theme, ui::ThemeKind kind);

}  // namespace plyfold::app::library
