#pragma once
// The picked job's customer on the Jobs screen, changed without opening
// the job: the customer's lines with an "Edit" link, or, while the App's
// form is open for this job, the five fields with Done and Cancel. It only
// answers what the user asked; the App writes the job file (Done) or drops
// the form (Cancel), so nothing here touches a file.
//
// Interface thread only, inside the preview panel.
#include <cstdint>
#include <optional>

#include "app/ui/customer_form.hpp"
#include "app/ui/fonts.hpp"
#include "app/ui/frame_context.hpp"
#include "app/ui/theme.hpp"
#include "job/job.hpp"

namespace plyfold::app::jobs {

// What the customer block asks for in one frame.
enum class CustomerAction : std::uint8_t { edit = 0, done = 1, cancel = 2, none = 255 };

// Draws the block at the cursor. `form` is the App's open form when it
// belongs to this job, else null. Escape in a field answers cancel; when
// more than one answer comes in a frame the last drawn wins (Escape in a
// field, then Done, then Cancel).
CustomerAction home_customer_block(ui::FrameContext& ctx, const ui::UiLook& look,
                                   const ui::Theme& theme, const ui::ThemeColors& colors,
                                   const std::optional<job::Customer>& customer,
                                   ui::CustomerForm* form);

}  // namespace plyfold::app::jobs
