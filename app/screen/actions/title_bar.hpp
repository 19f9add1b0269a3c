#pragma once
// The open job's title bar: the product mark and the menus on the left;
// against the right edge Undo, Redo and the job's title, whose hover text
// tells the save state. Laid out right to left by measuring first. The bar
// keeps nothing of its own and runs what was clicked.
//
// Interface thread only, inside the "title" panel; the rules are pure.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "app/screen/session/job_screen.hpp"
#include "app/ui/core/fonts.hpp"
#include "app/ui/core/frame_context.hpp"
#include "app/ui/core/theme.hpp"
#include "app/ui/widgets/hover_help.hpp"

namespace plyfold::app::screen {
inline namespace actions {

// The title box's width in a bar W wide: what the mark, the menus and the
// buttons leave, never under 60, and no wider than the title + 2.
float title_box_width(float bar_width, float mark_width, float menus_width, float title_width);

// The autosave's failure words without their closing full stops, else
// "Unsaved changes" or "Saved".
std::string title_status_text(bool unsaved, const std::optional<std::string>& failure_words);

// A button that can't be pressed draws its icon in the colour × 0.45.
ui::Color disabled_icon_colour(ui::Color colour);

// The hover text of Undo or Redo, offered or not.
std::string undo_redo_hover(bool is_undo, bool offered, std::string_view key);

// One 36 × 36 button with its icon; it takes clicks only when offered.
// `label` is "Undo (<key>)" or "Redo (Shift+<key>)".
ui::Response undo_redo_button(ui::FrameContext& ctx, const ui::UiLook& look,
                              const ui::ThemeColors& colors, float button_radius, bool is_undo,
                              bool offered, std::string_view label);

// The title on one line in the main style, cut to the width.
ui::Response job_title_label(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                             const ui::ThemeColors& colors, std::string_view title, float width,
                             float height);

// The menus of the bar, made afresh each frame by the layers that know the
// commands: their width is asked before anything is placed, they are drawn
// once at the cursor, and the row picked (if any) runs only after Undo and
// Redo have run.
class TitleMenus {
 public:
  virtual ~TitleMenus() = default;
  // The sum over the menus of their title's width in the main style + 16.
  virtual float width() = 0;
  // Draws the menus left to right from the cursor, centred on the height
  // given; true when a row was picked.
  virtual bool draw(ui::FrameContext& ctx, float middle_y) = 0;
  virtual void run_picked(JobScreen& screen, ui::FrameContext& ctx) = 0;
  // The title's click: back to the plan with the pick dropped and the
  // customer's section of the job panel open. Runs after Undo and Redo,
  // before the picked row.
  virtual void open_customer_form(JobScreen& screen) = 0;
};

// The product's name as a mark, 14 points, then the menus; whether a row
// was picked from them.
bool title_menu_strip(ui::FrameContext& ctx, const ui::UiLook& look, const ui::ThemeColors& colors,
                      TitleMenus* menus, float middle_y);

// What was clicked on the bar this frame.
struct TitleClicks {
  bool undo = false;
  bool redo = false;
  bool title = false;
  bool picked = false;  // a menu row
};
// Runs what was clicked, in this order: Undo, Redo, the title's click,
// the menu row picked.
void title_bar_actions(JobScreen& screen, ui::FrameContext& ctx, const TitleClicks& clicks,
                       TitleMenus* menus);

// The bar over the rectangle; without menus it has the mark alone.
void title_bar(JobScreen& screen, ui::FrameContext& ctx, const ui::UiLook& look,
               const ui::Theme& theme, const ui::ThemeColors& colors, const ui::Rect& rect,
               TitleMenus* menus = nullptr);

}  // namespace actions
}  // namespace plyfold::app::screen
