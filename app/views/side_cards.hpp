#pragma once
// The cards beside the Work order step's pages: "What prints" (the
// "print-pages" drop-down with All pages or Room plan only and what that
// prints, the tick box "Measure sheet as the last page", Save as PDF, and
// where Print is), "Pages" (one button per page, only while there are
// pages) and "With the installer" (the Handed off mark and its button).
// `side_section_card` frames every card of both step columns.
//
// A card never changes the job: it hands its request back in the frame's
// out-values, and its host carries it out after drawing. A control that
// can't be used is greyed and says why on hover; while the job's file
// didn't open that is "This job's file didn't open. Go back to Jobs.".
//
// Interface thread only, inside a frame.
#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/ui/core/fonts.hpp"
#include "app/ui/core/frame_context.hpp"
#include "app/ui/core/theme.hpp"
#include "report/pdf/doc/page_record.hpp"

namespace plyfold::app::views {

inline constexpr std::string_view didnt_open_reason =
    "This job's file didn't open. Go back to Jobs.";

// The card's inner margin: 20 across and 18 down, each less the border
// width − 1 (held to 0 … 8 and rounded), so a thick border never pushes
// the content in.
struct CardInset {
  float across = 0;
  float down = 0;
};
CardInset side_card_inset(float border_width);

// One card at the cursor, as wide as the room: its title in `strong`,
// `ink`, then the body, items 8 apart.
void side_section_card(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                       const ui::ThemeColors& colors, std::string_view title,
                       const std::function<void()>& body);

// The page choice's two entries, in their order.
struct PageChoiceEntry {
  std::string_view text;
  bool room_plan_only = false;
};
inline constexpr std::array<PageChoiceEntry, 2> page_choice_entries = {
    PageChoiceEntry{"All pages", false}, PageChoiceEntry{"Room plan only", true}};

// What the work order side shows, for one frame.
struct WorkOrderSideIn {
  bool job_opened = false;
  bool room_plan_only = false;
  std::optional<std::string> sheet_reason;  // why the sheet can't be the last page
  bool sheet_last = false;                  // the option in force
  const std::vector<report::pdf::PageRecord>* pages = nullptr;  // none: no pages to list
  std::optional<std::string> handed_off;  // the mark as shown (month-day-year)
};

// What it hands back.
struct WorkOrderSideOut {
  std::optional<bool> room_plan_only;  // an entry was picked
  std::optional<bool> sheet_last;      // the tick was flipped to this
  bool save = false;
  std::optional<std::size_t> scroll_to_page;
  std::optional<bool> handed_off;  // put the mark on, or take it off
};

// "What prints", "Pages" (with pages only) and "With the installer",
// `space-3` apart.
void work_order_side_sections(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                              const ui::ThemeColors& colors, const WorkOrderSideIn& in,
                              WorkOrderSideOut& out);

}  // namespace plyfold::app::views
