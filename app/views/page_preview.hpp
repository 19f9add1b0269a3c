#pragma once
// The left column of the Work order view: a header with the title "The
// work order as it prints", the zoom buttons (−, Fit width, +) and "Back
// to the plan", a line saying what the user looks at, then the pages
// exactly as they print in the "work-order-pages" scroll area (which
// scrolls both ways), with the measure-sheet notice above them when the
// sheet was left out. Without pages it says "Nothing to print yet:
// <reason>." or, while the first pages are being made, "Making the work
// order…".
//
// The preview keeps nothing of its own: the zoom step, the ask to bring a
// page into view and the pages' tops live on the job screen, the scroll
// position in the toolkit's memory. An ask is served at most once.
//
// Interface thread only, inside a frame.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/ui/core/fonts.hpp"
#include "app/ui/core/frame_context.hpp"
#include "app/ui/core/theme.hpp"
#include "app/ui/widgets/hover_help.hpp"
#include "report/pdf/doc/page_record.hpp"

namespace plyfold::app::views {

inline constexpr std::int32_t smallest_zoom_step = -3;
inline constexpr std::int32_t largest_zoom_step = 5;

// 1.25 to the power of the step.
float zoom_factor(std::int32_t step);

// What the pages area shows: the pages, or the reason there are none;
// neither while the first pages are being made.
struct PreviewPages {
  std::shared_ptr<const std::vector<report::pdf::PageRecord>> pages;
  std::optional<std::string> reason;
};

struct PagePreviewIn {
  ui::Rect area;
  PreviewPages shown;
  std::optional<std::string> notice;
  std::optional<std::size_t> page_request;  // taken this frame
};

// The header's buttons, at the cursor, right-aligned in `width`; the zoom
// step each sees is the one the buttons before it left. Sets `back` when
// "Back to the plan" was pressed.
void preview_header(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                    const ui::ThemeColors& colors, float width, std::int32_t& zoom_step,
                    bool& back);

// The whole column in `in.area`; `page_tops` holds last frame's tops and
// gets this frame's when pages were drawn.
void page_preview(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                  const ui::ThemeColors& colors, const PagePreviewIn& in, std::int32_t& zoom_step,
                  std::vector<float>& page_tops, bool& back_to_plan);

// The drop-down arrow of the page choice: a closed three-point outline
// around the rectangle's centre, 10 points wide and 5 high, pointing down,
// stroked 1.75 points wide in the colour (nothing when it is clear).
void paint_page_choice_arrow(ImDrawList& draw, const ui::Rect& rect, ImU32 colour);

}  // namespace plyfold::app::views
