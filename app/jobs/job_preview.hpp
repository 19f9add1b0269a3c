#pragma once
// The picked job's preview on the Jobs screen: its name and date line,
// Open the job, Quote it and Delete job with their hovers and the reasons
// they are greyed out, the unsaved-work note, the customer with its Edit
// link (or the customer form in its place), a small picture of the plan,
// its square yards with the carpet and product lines, its step bar, its
// status and its notice. A file that won't read shows only what can be
// said about it.
//
// Everything comes from the jobs-list entry and what the caller hands in;
// the preview never reads the job file and keeps nothing between frames.
// It answers what was asked; the Jobs screen carries it out.
//
// Interface thread only, inside a window.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "app/canvas/painters/plan_preview.hpp"
#include "app/store/work/job_entry.hpp"
#include "app/ui/core/fonts.hpp"
#include "app/ui/core/frame_context.hpp"
#include "app/ui/core/theme.hpp"
#include "app/ui/fields/customer_form.hpp"

namespace plyfold::app::jobs {

enum class PreviewAnswer : std::uint8_t { open = 1, open_at_quote = 2, delete_job = 3, none = 255 };
enum class CustomerAction : std::uint8_t { edit = 0, done = 1, cancel = 2, none = 255 };

struct PreviewAnswers {
  PreviewAnswer answer = PreviewAnswer::none;
  CustomerAction customer = CustomerAction::none;
  friend bool operator==(const PreviewAnswers&, const PreviewAnswers&) = default;
};

struct PreviewInputs {
  const store::JobListEntry* entry = nullptr;
  std::optional<std::string> recovery_note;  // the entry's unsaved-work note
  std::optional<std::string> bin_reason;     // why the jobs folder has no usable Trash
  ui::CustomerForm* form = nullptr;          // the customer form, open for this entry
};

// The date line: "<detail>. Measured <date>.", "Measured <date>." or
// "<detail>."; nothing without either.
std::optional<std::string> preview_date_line(const store::JobListEntry& entry);

// The carpet block's one line when there are no square yards: "No carpet
// figured yet." (no plan, or its summary failed), else "<summary>. No
// product yet." or "<summary>. No carpet to cut.".
std::string preview_no_carpet_line(const store::JobListEntry& entry);

// Why Open the job is greyed out: the newer-format sentence, the blocked
// file's sentence; nothing when it opens.
std::optional<std::string> open_disabled_reason(const store::JobListEntry& entry);
// Why Delete job is greyed out: the Trash's reason first, then the open
// customer form's; nothing when it deletes.
std::optional<std::string> delete_disabled_reason(const std::optional<std::string>& bin_reason,
                                                  bool form_open);

// Quote it shows at the Lay out and Quote steps only.
bool offers_quote_it(const store::JobListEntry& entry);

// The entry's outlines for its plan picture, each room's floor in the
// colour the job's plan gives it (its product's own, hard surface or
// carpet), read from `colors` with the job's product colours put in.
std::vector<canvas::PreviewOutline> job_preview_outlines(const store::JobListEntry& entry,
                                                         const ui::ThemeColors& colors);

// The whole preview at the cursor, the window's available width wide.
PreviewAnswers job_preview(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                           const ui::ThemeColors& colors, const PreviewInputs& in);

}  // namespace plyfold::app::jobs
