#pragma once
// Carpet to order: what the estimator buys for the open job. The full form
// (in the job summary, above the needs-a-look items) gives the square
// yards of carpet, each roll's length off its roll width, and each hard
// surface's cartons, every figure a click away from the clipboard. The
// compact form (in the job panel) says when the job's carpet is off and
// offers "Turn on".
//
// It reads the layout the job screen holds and judges it current by the
// run's own inputs, so a notes or customer change neither greys the
// figures nor starts a layout. Its only change to the job is Turn on,
// through the host's carpet switch (one undo step).
//
// Interface thread only, once per frame; it never waits for the layout.
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/commands/command_host.hpp"
#include "app/screen/session/job_screen.hpp"
#include "app/ui/core/fonts.hpp"
#include "app/ui/core/frame_context.hpp"
#include "app/ui/core/theme.hpp"
#include "app/ui/panel/waste_rows.hpp"
#include "layout/nesting/records.hpp"
#include "report/order_line.hpp"

namespace plyfold::app::jobpanel {

// With `compact` the job panel's form; `host` carries out Turn on there
// and may be null in the full form. The compact form's Seams view draws
// its cuts through `cuts_table` (given whether the layout is stale), which
// lives above this library.
using CutsTableEntry = std::function<void(bool stale)>;
void carpet_to_order(screen::JobScreen& js, ui::FrameContext& ctx, const ui::UiLook& look,
                     const ui::ThemeColors& colors, bool compact, commands::CommandHost* host,
                     const CutsTableEntry& cuts_table = {});

// Whether the compact form draws anything: the cuts in a Seams view with
// rooms laid, or the job's carpet off.
bool compact_carpet_to_order_shows(const screen::JobScreen& js);

// The texts of a carpet's order line: "40'0" and " off a 12'0 roll" with
// its share ("waste 8.1%"), or in the long form ", 1 cut, 2 seams" and no
// share.
ui::panel::OrderLine carpet_order_line(const layout::CarpetLayout& layout, bool short_form,
                                       std::uint64_t cuts, ui::Color color);

// `accent-soft` with each channel scaled by the strength (0 to 1).
ui::Color total_highlight_color(ui::Color accent_soft, float strength);

// The big total: the number (a click copies the whole text), its unit, and
// "Updating" while a layout is pending, lit beneath by the strength.
bool carpet_total_row(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                      const ui::ThemeColors& colors, std::string_view total, ui::Color color,
                      float strength, bool updating);

// One carpet's order line; the text copied, when the amount was clicked.
std::optional<std::string> carpet_order_row(ui::FrameContext& ctx, const ui::UiLook& look,
                                            const ui::Theme& theme,
                                            const layout::CarpetLayout& layout, bool short_form,
                                            std::uint64_t cuts, ui::Color color);

// A hard surface's heading, cartons and notes; the text copied, if any.
std::optional<std::string> hard_surface_order_block(ui::FrameContext& ctx, const ui::UiLook& look,
                                                    const ui::Theme& theme,
                                                    const ui::ThemeColors& colors,
                                                    const report::HardOrderLine& line);

// The text in `strong` and `muted`, then `space-1`.
void order_heading(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                   const ui::ThemeColors& colors, std::string_view text);

// The text in `body` and the colour, wrapping at the area's width.
void body_note(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
               ui::Color color, std::string_view text);

// The label with its text buttons; the index of the one clicked.
std::optional<std::size_t> text_buttons_row(ui::FrameContext& ctx, const ui::UiLook& look,
                                            const ui::Theme& theme, const ui::ThemeColors& colors,
                                            std::string_view label,
                                            std::span<const ui::panel::TextButtonEntry> buttons);

}  // namespace plyfold::app::jobpanel
