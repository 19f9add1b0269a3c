#pragma once
// The product editor: one of the open job's products seen and changed in
// the Properties area. Chips switch between the job's products; the
// library button opens the picker over the product; the Kind chips switch
// carpet and hard surface (a product rooms use is left for the kind
// question); then the rows of a carpet (name, roll width chips with
// Other, repeat, match and its pattern note) or of a hard surface (name,
// plank, carton, waste with its hint, laid, their notes, install), the
// maker rows, the thickness and pad section, "Save to library" and
// "Remove this product".
//
// Typed texts are kept in the screen's ProductEditor until a field loses
// the focus or a chip is clicked, then committed (product_commit.hpp) as
// one undo step; Esc in a field puts every stored value back. Each chip is
// its own undo step. The entry operations bring a product into the editor
// from the commands and the other panels; each commits pending typing
// first.
//
// Interface thread only.
#include <cstddef>
#include <span>

#include "app/commands/command_host.hpp"
#include "app/library/thickness_pad.hpp"
#include "app/screen/session/job_screen.hpp"
#include "app/ui/core/fonts.hpp"
#include "app/ui/core/frame_context.hpp"

namespace plyfold::app::library {

// The roll widths offered as chips: 12'0, 13'2, 13'6 and 15'0.
inline constexpr units::Length offered_roll_widths[] = {2'304, 2'528, 2'592, 2'880};

// "Use a 12'0 wide roll (11'9 of it usable after the edges)".
std::string roll_chip_help(units::Length width, units::Length trim);
// The text the empty Waste field shows: "5", "by floor", "10 shop" or "%".
std::string waste_hint_text(const job::Product& product,
                            std::optional<std::uint16_t> shop_waste_tenths);
// The pattern note's help: what a patterned carpet's cuts do.
std::string pattern_help_text(std::string_view repeat, bool half_drop);

// Draws the editor for the open job at the cursor; nothing without a job.
void product_editor_panel(ui::FrameContext& ctx, const ui::UiLook& look, screen::JobScreen& js);

// The thickness and pad section's edits applied to the product shown, as
// one undo step "product thickness" when they change it.
void apply_thickness_changes(screen::JobScreen& js, std::span<const FloorEdit> edits);

// Shows the job product at the index, its texts loaded afresh, and opens
// the job panel's Product section.
void show_job_product(screen::JobScreen& js, std::size_t index);
// The same from the plan: a pending room rename applied, the pick and its
// typing dropped, an empty Draw by wall put back to Select.
void go_to_job_product(screen::JobScreen& js, commands::CommandHost& host, std::size_t index);
// A carpet or a hard surface added as one undo step, said on the strip,
// then shown.
void add_job_product(screen::JobScreen& js, bool hard_surface);
// The library picker opened on the product's kind over the product at the
// index (a new carpet past the end of the list).
void open_product_window(screen::JobScreen& js, std::size_t index);
// The library picker opened on carpets, over no product.
void close_product_window(screen::JobScreen& js);

}  // namespace plyfold::app::library
