#pragma once
// One frame of the open job's screen: what is picked shown, the text size
// keys, the window title kept in step with the job (" •" while unsaved),
// the autosave, the close stopped over unsaved work, the questions, the
// keys, the editor's message taken into the strip, the pick kept in step
// with the plan, the view worked out with the ribbon's tab, then the
// panels at their exact places ("title", "ribbon", "status", Contents,
// Properties, the centre), the floating windows and last the message
// strip. What it asks of the App it leaves in the screen's requests; it
// never touches the App.
//
// Interface thread only, inside the frame.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/screen/actions/message_strip.hpp"
#include "app/screen/actions/pick_upkeep.hpp"
#include "app/screen/actions/title_bar.hpp"
#include "app/screen/session/job_screen.hpp"
#include "app/ui/core/fonts.hpp"
#include "app/ui/core/frame_context.hpp"

namespace plyfold::app::screen {
inline namespace actions {

// The memory's ids of the strip's two fold flags and of the inspector's
// width.
ui::UiId strip_collapsed_seams_id();
ui::UiId inspector_width_id();

// The screen's light or dark theme with the job's colours put in: its first
// roll product's colour as the room fill, its first hard surface's as the
// hard-surface fill, and one palette colour per product. A job whose file
// didn't open keeps the theme as it is.
ui::Theme frame_theme(const JobScreen& screen, ui::ThemeKind kind);
// The colours with the job's room fills: its first carpet's and first hard
// surface's colours and each of its products' own, as the plan paints them.
ui::ThemeColors job_room_colors(const ui::ThemeColors& colors, const job::Job& job);

// What a panel's or a floating window's drawing gets besides the screen
// and the frame: the frame's theme, the panel's rectangle (the whole screen
// for a floating window), and for the Quote and Work order centre and the
// inspector the panel margin; the inspector also gets its widest width.
struct PanelArgs {
  const ui::UiLook& look;
  const ui::Theme& theme;
  ui::ThemeKind kind;
  ui::Rect rect;
  std::int8_t margin = 0;
  float max_width = 0;
};

using PanelDraw = std::function<void(JobScreen&, ui::FrameContext&, const PanelArgs&)>;
using FrameStep = std::function<void(JobScreen&, ui::FrameContext&)>;
using KeysStep = std::function<void(JobScreen&, ui::FrameContext&, bool keys_taken)>;

// The frame's steps and drawings that live in the libraries above this one
// (the commands, the canvas, the panels and the views). The App fills them
// in; a slot left empty does nothing, so the frame keeps every step's
// place and order whether or not its part is there.
struct JobFrameParts {
  // Why the measure sheet can't be the work order's last page, or none.
  // Left empty, it never can: the cached sheet picture is not kept.
  std::function<std::optional<std::string>(const JobScreen&)> sheet_page_unavailable_reason;
  // The keys typed for the picked wall; true when it took this frame's.
  std::function<bool(JobScreen&, ui::FrameContext&)> typed_wall_edit;
  // The Seams view's carpet layout brought up to date.
  FrameStep update_carpet_layout;
  // The Seams view's keys, then the screen's shortcuts and their
  // commands; each is told whether the typed wall input took the keys.
  KeysStep seams_keys;
  KeysStep shortcut_keys;
  KeysStep escape;
  PickLookups pick_lookups;
  // The measure sheet's picture loaded again when the job's turn for it
  // changed.
  FrameStep sheet_turn;
  // A rename typed for a room that is no longer the one picked, applied
  // before the pick's upkeep would drop it, so that picking another room
  // on the plan never loses the name typed.
  FrameStep commit_room_rename;
  // Print or Save as PDF under way: finished once its document has come.
  FrameStep work_order;

  // The title bar's menus, made afresh for the frame before the bar is
  // drawn (the rectangle is the bar's).
  std::function<std::unique_ptr<TitleMenus>(JobScreen&, ui::FrameContext&, const PanelArgs&)>
      title_menus;
  // The panels' insides, in the order they are handed over.
  PanelDraw ribbon;
  PanelDraw status;
  PanelDraw settings;
  PanelDraw step_centre;  // the Quote and Work order views' centre
  PanelDraw contents;
  PanelDraw contents_strip;
  PanelDraw properties_strip;
  PanelDraw inspector;
  PanelDraw plan_centre;  // leaves `message_area` for the strip
  // The floating windows, drawn after the panels and before the strip.
  PanelDraw ribbon_drop;
  PanelDraw library_picker;
  PanelDraw shortcuts_sheet;
  PanelDraw set_north;
  PanelDraw product_kind_dialog;
  // The kind question's keys, taken before anything else reads them.
  FrameStep kind_question_keys;
  // The message strip's Mark handed off (or quoted): the mark put on.
  SetStepMark set_step_mark;
};

// A failed save of the ribbon's fold, shown as a message that stays.
void poll_ribbon_fold_save(JobScreen& screen);

// The whole-number margin of the panels, from the theme's spacing.
std::int8_t panel_margin(const ui::Theme& theme);

void job_screen_frame(JobScreen& screen, ui::FrameContext& ctx, const ui::UiLook& look,
                      const JobFrameParts& parts = {});

}  // namespace actions
}  // namespace plyfold::app::screen
