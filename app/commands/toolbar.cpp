/*
 * Draws the toolbar row and carries out its clicks. Each frame toolbar_next_step gathers the job's
 * progress and a few facts from the screen, has next_step_for and tab_marks turn them into a
 * button and tab marks, and hands these to view_bar. The clicks that come back are run by the
 * step's action number or as commands through run_command. The action number is thus the link
 * between the table that makes a step and the switch that runs it, and the two must change
 * together.
 */
#include "app/commands/toolbar.hpp"

#include <imgui.h>

#include <cmath>
#include <string>
#include <variant>

#include "app/commands/menu_bar.hpp"
#include "app/commands/menu_entry.hpp"
#include "app/commands/run_command.hpp"
#include "app/ui/core/backdrops.hpp"
#include "app/ui/core/imgui_color.hpp"
#include "app/ui/core/keys.hpp"
#include "app/ui/widgets/button.hpp"
#include "app/ui/widgets/hover_help.hpp"
#include "plan/rebuild/editor.hpp"

namespace plyfold::app::commands {

namespace {

std::string with_key(std::string_view hint, std::string_view key) {
  return std::string(hint) + " (" + std::string(key) + ")";
}

std::string print_hint() {
  return with_key("Print the work order for the installer",
                  ui::shortcut_text(ui::ctrl_mod, ui::Key::p));
}

// Print looks the same wherever it is offered; only the action tells the cases apart. The row
// handles 6 itself and passes 4 and 5 to job_summary_action.
NextStep print_step(std::uint8_t action) { return {"Print", print_hint(), action, false, true}; }

NextStep look_step(const store::JobProgress& progress) {
  return {"Show what needs a look", needs_a_look_hint(progress.open_items), 1, false, true};
}

bool drawing_a_room(const screen::JobScreen& js) {
  if (js.by_wall && js.by_wall->drawing) return true;
  // Other kinds of canvas drag don't count as drawing.
  return js.canvas_drag && std::holds_alternative<screen::DrawBoxDrag>(*js.canvas_drag);
}

}  // namespace

NextStep next_step_for(const store::JobProgress& progress, const NextStepFacts& facts) {
  NextStep step;
  // The first row that matches wins, so the order is the priority. A job marked quoted but with
  // nothing drawn gets Print with action 4, not Draw a box. On the Quote view, an opened job
  // already quoted falls through to the later rows.
  if (facts.view == JobView::quote && (!progress.quoted || !facts.job_opened)) {
    step = {"Mark quoted", "Mark the job as quoted today, once the customer has the quote", 7,
            false, true};
  } else if (facts.view == JobView::work_order) {
    step = print_step(6);
  } else if (!facts.job_opened || progress.wont_open || progress.numbers_off > 0) {
    // Ranks above the quoted and handed-off marks: a plan with problems asks for a look even after
    // the job was handed off.
    step = look_step(progress);
  } else if (progress.handed_off) {
    step = print_step(5);
  } else if (progress.quoted) {
    step = print_step(4);
  } else if (!progress.drawn) {
    step = {"Draw a box",
            with_key("Draw a room as a box: drag out its rectangle on the plan",
                     ui::shortcut_text(ui::no_mods, ui::Key::n)),
            0, false, true};
  } else if (progress.open_items > 0) {
    step = look_step(progress);
  } else {
    step = {"Quote it",
            with_key("See the numbers to type into your quote",
                     ui::shortcut_text(ui::ctrl_mod, ui::Key::num2)),
            static_cast<std::uint8_t>(progress.layout_started ? 3 : 2), false, true};
  }
  // With no job open the button is still shown, but it can't be clicked.
  step.enabled = facts.job_opened;
  const bool plan_on_show = facts.view != JobView::quote && facts.view != JobView::work_order;
  // Mark quoted stays quiet until the quote's values are ticked off: 3 of 5 is quiet, 5 of 5 is
  // not, and neither is a job without quote rows.
  if (step.action == 7 && facts.quote_rows &&
      facts.quote_rows->ticked < facts.quote_rows->with_value) {
    step.quiet = true;
  }
  // On an empty plan the button is quiet until a room is being drawn or the plan has a group.
  if (plan_on_show && facts.job_opened && !facts.plan_has_groups && !facts.drawing_room) {
    step.quiet = true;
  }
  return step;
}

std::array<TabMark, 5> tab_marks(const store::JobProgress& progress) {
  // Indexed by the JobView value and starting out unmarked; Seams and Cuts stay that way.
  std::array<TabMark, 5> marks{};
  TabMark& plan = marks[static_cast<std::size_t>(JobView::plan)];
  if (progress.numbers_off > 0) {
    plan = {TabMarkKind::count, progress.numbers_off};
  } else if (progress.open_items > 0) {
    plan = {TabMarkKind::count, progress.open_items};
  } else if (progress.drawn && progress.layout_started) {
    plan = {TabMarkKind::done, 0};
  }
  if (progress.quoted) marks[static_cast<std::size_t>(JobView::quote)] = {TabMarkKind::done, 0};
  if (progress.handed_off) {
    marks[static_cast<std::size_t>(JobView::work_order)] = {TabMarkKind::done, 0};
  }
  return marks;
}

float toolbar_tab_row_width(const ui::UiLook& look, const ui::Theme& theme,
                            const store::JobProgress& progress) {
  const std::array<TabMark, 5> marks = tab_marks(progress);
  // Measured with "Quote it" whichever step the progress calls for, so the width doesn't shift as
  // the next step changes.
  float total = ui::text_button_width(look, theme, "Quote it") + 20 + 8;
  for (std::size_t i = 0; i < marks.size(); ++i) {
    total += view_tab_width(look, theme, JobView{static_cast<std::uint8_t>(i)}, marks[i], 18);
  }
  return std::ceil(total);
}

void toolbar_next_step(screen::JobScreen& js, ui::FrameContext& ctx, const ui::UiLook& look,
                       const ui::Theme& theme, const ui::ThemeColors& colors, const ui::Rect& area,
                       CommandHost& host) {
  ImDrawList& painter = *ImGui::GetWindowDrawList();
  ui::fill_or_hand_over(ctx, painter, area, colors.panel);
  const float rule = static_cast<float>(colors.stroke_rule);
  if (rule > 0) {
    // The line is centred on y, so half its thickness is taken off to keep it inside the row: a
    // rule of 2 with the bottom at 100 is drawn at 99 and covers 98 to 100.
    const float y = area.bottom - rule / 2;
    painter.AddLine({area.left, y}, {area.right, y}, ui::im_color(colors.border), rule);
  }

  const store::JobProgress progress = host.job_progress_now(js);
  NextStepFacts facts;
  facts.view = current_job_view(js);
  facts.job_opened = js.editor.has_value();
  facts.plan_has_groups = js.editor && !js.editor->plan.groups.empty();
  facts.drawing_room = drawing_a_room(js);
  // Counted only on the Quote view, the one place where the table can give Mark quoted.
  if (facts.view == JobView::quote) facts.quote_rows = host.quote_ticks_count(js, ctx.memory);

  ViewBarInputs inputs;
  inputs.rect = area;
  inputs.next_step = next_step_for(progress, facts);
  inputs.marks = tab_marks(progress);
  inputs.progress = progress;
  inputs.plan_shown = js.editor.has_value();
  inputs.view = facts.view;
  // A job that didn't open counts as having carpet, in line with show_view, which doesn't refuse
  // it Seams or Cuts.
  inputs.has_carpet = !js.editor || js.editor->plan.carpet_on;
  inputs.numbers_mode = js.numbers_mode;
  inputs.fit_hint = fit_plan_hint();
  const ViewBarClicks clicks = view_bar(ctx, look, theme, colors, inputs, js.numbers_crowded);

  if (clicks.next_step) {
    switch (inputs.next_step->action) {
      case 6:
        host.print_work_order(js, ctx.repaint_handle);
        break;
      case 7:
        host.set_quoted_mark(js, true);
        break;
      default:
        // The remaining actions, 0 to 5, are passed on with the number the table gave.
        host.job_summary_action(js, inputs.next_step->action);
        break;
    }
  }
  if (clicks.view) {
    // Going through run_command gives these clicks the same commit of panel edits and the same
    // payload checks as a menu row.
    run_command(js, ctx, host,
                Command{CommandCode::ShowView, static_cast<std::uint8_t>(*clicks.view), 0});
  }
  if (clicks.numbers)
    run_command(js, ctx, host, Command{CommandCode::SetPlanNumbers, *clicks.numbers, 0});
  if (clicks.fit_plan) run_command(js, ctx, host, Command{CommandCode::FitPlan, 0, 0});
}

}  // namespace plyfold::app::commands
