#pragma once
// The measure-sheet photo beside the plan: the view area that sets the
// photo's side panel at its left and runs the current view in the rest,
// the panel's header (Fit, Turn sheet, its title) and picture (fitted,
// dragged, zoomed about the pointer), the Measure sheet rows of the menus
// and the ribbon, and the fold. The panel is never shown without a photo,
// nor when the view area leaves it less than 200 points.
//
// Interface thread only. Loading the photo is app/screen/actions/sheet_photo.hpp.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/commands/menu_entry.hpp"
#include "app/commands/pan_zoom_view.hpp"
#include "app/screen/session/job_screen.hpp"
#include "app/ui/core/fonts.hpp"
#include "app/ui/core/frame_context.hpp"
#include "app/ui/core/theme.hpp"
#include "app/views/roll_strip.hpp"

namespace plyfold::app::views {

inline constexpr float least_sheet_panel_width = 200;

inline constexpr std::string_view sheet_folded_text =
    "The measure sheet is folded: no room for it beside the plan at this window's size. Hide "
    "Properties, or make the window wider or the text smaller.";
inline constexpr std::string_view no_sheet_yet_text =
    "No measure sheet with this job yet. Drop a JPG or PNG of it on this window, or choose one.";
inline constexpr std::string_view sheet_test_case_text =
    "This job is a test case: save it as a copy first, then give the copy its measure sheet.";
inline constexpr std::string_view sheet_typed_in_text =
    "This job has measured numbers typed in, so its measure sheet stays as it is.";

inline constexpr std::string_view no_sheet_page_text =
    "This job has no measure sheet. Add one with Choose, on the View tab.";
inline constexpr std::string_view room_plan_only_page_text = "Room plan only prints one page.";

// Why the measure sheet can't be the printout's last page, the first that
// holds: the job's file didn't open, it has no sheet, its sheet didn't
// read (the panel's reason and "Replace it on the View tab."), or only
// the room plan prints; nothing when it can.
std::optional<std::string> sheet_page_unavailable_reason(const screen::JobScreen& js);

// The room the view area leaves the panel: the smaller of half the width
// and what the tab row leaves (half the width when that is not a number).
float sheet_panel_room(float available_width, float tab_row_width);
// The panel's width in `room`: the width kept under "photo" when there is
// one, else 40% of the area held to 200 … max(half the area, 200); never
// under 200 nor over the room.
float sheet_panel_width(float available_width, float room, std::optional<float> kept);

// One frame of the pointer over the picture area, in screen points.
struct SheetPointer {
  bool over = false;     // the pointer is over the picture area
  bool pressed = false;  // the primary button went down this frame
  bool down = false;     // it is down
  float x = 0, y = 0;
};
// The picture's move this frame: a press over the area starts a drag that
// moves only once the pointer (both points rounded to whole points) is 5
// points or more from the press, by the whole distance, then follows the
// pointer; letting go ends it.
std::optional<commands::ViewPoint> track_sheet_drag(const SheetPointer& pointer, float& press_x,
                                                    float& press_y, screen::SheetDrag& drag);

// The view fitted into `area`: the whole photo, centred across the area and
// at its top; it follows the area from now on.
void fit_sheet_view(screen::PanZoom& view, const ui::Rect& area, std::uint32_t width,
                    std::uint32_t height);

// The three rows of the Measure sheet group: shown, Choose or Replace,
// Remove.
std::vector<commands::MenuEntry> measure_sheet_menu(const screen::JobScreen& js);

// The "Measure sheet" command: folds or unfolds the panel, or says why
// there is no photo.
void toggle_measure_sheet(screen::JobScreen& js, ui::FrameContext& ctx);

// The panel's contents in `rect`.
void sheet_panel_body(screen::JobScreen& js, ui::FrameContext& ctx, const ui::UiLook& look,
                      const ui::Theme& theme, const ui::ThemeColors& colors, const ui::Rect& rect);

// The toolbar row across the top of the view: the width its tabs and
// button want beside the measure sheet, and its drawing in the 34-point
// band.
struct ViewToolbar {
  std::function<float()> tab_row_width;
  MainView draw;
};
inline constexpr float toolbar_height = 34;

// The centre of the job screen: the panel at the left when it is shown,
// then in the rest the toolbar's row across the top (when there is one),
// the roll strip's band and the current view (`main_area_with_strip`).
void view_area(screen::JobScreen& js, ui::FrameContext& ctx, const ui::UiLook& look,
               const ui::Theme& theme, ui::ThemeKind kind, const ui::Rect& area,
               const MainView& view, const MainView& cuts_dock = {},
               const ViewToolbar& toolbar = {});

}  // namespace plyfold::app::views
