#pragma once
// The "From the library" window over the open job's screen, and the two
// operations that put a library product on the job.
//
// While the job screen's picker names a kind, the window works out what
// the picker shows (the subtitle about the rooms the pick is for, the note
// when the pick joins beside the shown product, the rooms-only choice,
// whether "Edit product" is offered), shows the modal "library picker"
// with the picker inside, and after drawing carries out what was asked, in
// order: a new tab, a pick for the picked rooms only, a pick, "Edit
// product", closing, opening the product library. Escape or a click
// outside closes it only when nothing was picked in that frame. Whenever
// the picker ends a frame closed, the product window closes with it.
//
// Each use is one undo step "<name> from the library" and says on the
// message strip which rooms changed; a name that would clash is not used
// and says why. Interface thread only.
#include <string>
#include <vector>

#include "app/commands/command_host.hpp"
#include "app/screen/session/job_screen.hpp"
#include "app/ui/core/fonts.hpp"
#include "app/ui/core/frame_context.hpp"
#include "app/ui/core/theme.hpp"
#include "job/product.hpp"

namespace plyfold::app::library {

// One frame of the window; nothing while the picker is closed.
void library_picker_window(screen::JobScreen& js, ui::FrameContext& ctx, const ui::UiLook& look,
                           const ui::Theme& theme, ui::ThemeKind kind, commands::CommandHost& host);

// The product on the job by the rules: every room, the picked rooms, in
// place of the product it fills, or beside the others. Closes the picker.
void use_library_product(screen::JobScreen& js, job::Product product);

// The product on those rooms only; the others keep theirs. Closes the
// picker.
void use_product_on_picked_rooms(screen::JobScreen& js, job::Product product,
                                 std::vector<std::string> ids);

// The texts the window hands the picker, for the job as it stands.
std::optional<std::string> picker_subtitle(const screen::JobScreen& js, job::ProductKind kind);
std::optional<std::string> picker_joins_note(const screen::JobScreen& js, job::ProductKind kind);

}  // namespace plyfold::app::library
