#pragma once
// The getting-started guide: a modal window of nine short steps, from a
// blank page to the printed work order, each with its picture area, a
// progress row, a title, a text and the buttons to skip, go back or go on.
// Escape skips; Enter and the Right arrow act as the primary button; the
// Left arrow goes back. A click on the dimmed backdrop does nothing. On the
// last step it offers a sample job when the jobs folder holds one.
//
// The window keeps nothing but the two bytes it is handed (the step, and
// opening / showing / closed); the caller records the guide as seen and
// opens the sample. Interface thread only, inside the frame, after every
// other window.
#include <array>
#include <cstdint>
#include <string_view>

#include "app/ui/core/fonts.hpp"
#include "app/ui/core/frame_context.hpp"
#include "app/ui/core/theme.hpp"

namespace plyfold::app::settings {

enum class GuideState : std::uint8_t { opening = 0, showing = 1, closed = 2 };

enum class GuideOutcome : std::uint8_t { stay = 0, skipped = 1, done = 2, open_sample = 3 };

struct GuideStep {
  std::string_view title;
  std::string_view text;
};

inline constexpr std::size_t guide_step_count = 9;
const std::array<GuideStep, guide_step_count>& guide_steps();

// "Step <n> of 9", n counted from 1.
std::string guide_progress_text(std::uint8_t step);

// One frame of the guide while its state is not closed. `step` and `state`
// are the App's; any outcome but stay leaves the closing to the caller.
GuideOutcome getting_started_window(std::uint8_t& step, std::uint8_t& state, ui::FrameContext& ctx,
                                    const ui::UiLook& look, const ui::Theme& theme,
                                    bool sample_found);

}  // namespace plyfold::app::settings
