#include "app/screen/actions/job_frame.hpp"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <utility>

#include "app/screen/actions/autosave_step.hpp"
#include "app/screen/actions/job_commands.hpp"
#include "app/screen/actions/message_strip.hpp"
#include "app/screen/actions/panel_layout.hpp"
#include "app/screen/actions/pick_upkeep.hpp"
#include "app/screen/actions/questions.hpp"
#include "app/screen/actions/screen_state.hpp"
#include "app/screen/actions/title_bar.hpp"
#include "app/screen/session/heading.hpp"
#include "app/screen/session/toast.hpp"
#include "app/ui/core/backdrops.hpp"
#include "app/ui/core/contrast.hpp"
#include "app/ui/core/imgui_color.hpp"
#include "app/ui/core/input_readers.hpp"
#include "app/ui/core/ui_memory.hpp"
#include "app/ui/core/window_queries.hpp"
#include "app/ui/widgets/menu_escape.hpp"
#include "app/ui/widgets/splitter.hpp"
#include "job/derived/palette.hpp"

namespace plyfold::app::screen {
inline namespace actions {

namespace {

constexpr ImGuiWindowFlags panel_flags =
    ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoResize |
    ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBringToFrontOnFocus |
    ImGuiWindowFlags_NoScrollWithMouse;

// One borderless, unmovable window exactly over the rectangle; the node
// log names it, in the order the panels are handed over.
template <typename Body>
void panel(ui::FrameContext& ctx, std::string_view id, const ui::Rect& rect, ui::Color fill,
           Body&& body) {
  ImGui::SetNextWindowPos({rect.left, rect.top});
  ImGui::SetNextWindowSize({std::max(rect.width(), 1.0f), std::max(rect.height(), 1.0f)});
  ImGui::PushStyleColor(ImGuiCol_WindowBg, ui::im_vec4(fill));
  ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0);
  ImGui::PushStyleVar(ImGuiStyleVar_WindowRounding, 0);
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {0, 0});
  const std::string name(id);
  // An opaque fill the host can paint as a clear leaves the window itself
  // without a background.
  const bool backdrop = ui::hand_over_backdrop(ctx, rect, fill);
  ImGui::Begin(name.c_str(), nullptr,
               panel_flags | (backdrop ? ImGuiWindowFlags_NoBackground : ImGuiWindowFlags_None));
  ctx.log_node(ui::id("panel", name), ui::AccessRole::group, name, rect);
  body();
  ImGui::End();
  ImGui::PopStyleVar(3);
  ImGui::PopStyleColor();
}

// The view shown: 0 Plan, 1 Seams, 2 Cuts, 3 Quote, 4 Work order.
std::uint8_t view_of(const JobScreen& js) {
  if (js.quote_view) return 3;
  if (js.work_order_view) return 4;
  if (js.seams_view && js.cuts_view) return 2;
  if (js.seams_view) return 1;
  return 0;
}

std::uint8_t tab_of(std::uint8_t view) { return view == 0 ? 0 : view <= 2 ? 1 : 3; }

// The inspector's left edge, dragged to resize it; its width is kept in the
// frame's memory.
void inspector_splitter(ui::FrameContext& ctx, const ui::Rect& right, float min, float max) {
  const float dx =
      ui::vertical_splitter(ctx, "inspector splitter", right.left, right.top, right.height());
  if (dx != 0)
    ctx.memory.store<float>(inspector_width_id(), std::clamp(right.width() - dx, min, max));
}

}  // namespace

ui::ThemeColors job_room_colors(const ui::ThemeColors& colors, const job::Job& job) {
  const auto colour = [](std::optional<job::Rgb> rgb) -> std::optional<ui::Color> {
    if (!rgb) return std::nullopt;
    return ui::color_from_rgb(*rgb);
  };
  const std::optional<ui::Color> hard = colour(job::first_hard_color(job));
  ui::ThemeColors set = ui::theme_with_product_palette(colors, colour(job::first_roll_color(job)));
  set = ui::theme_with_room_fill(set, hard);
  return ui::job_product_palette(set, job.layout ? &*job.layout : nullptr,
                                 hard.value_or(set.room_fill_hard));
}

ui::Theme frame_theme(const JobScreen& js, ui::ThemeKind kind) {
  ui::Theme theme = js.theme;
  if (!js.editor) return theme;
  ui::ThemeColors& set = kind == ui::ThemeKind::dark ? theme.dark : theme.light;
  set = job_room_colors(set, js.editor->job);
  return theme;
}

ui::UiId strip_collapsed_seams_id() { return ui::id("strip collapsed seams"); }
ui::UiId inspector_width_id() { return ui::id("inspector width"); }

std::int8_t panel_margin(const ui::Theme& theme) {
  const float spacing = std::round(theme.length(ui::LengthName::space_3));
  if (!std::isfinite(spacing)) return 0;
  return static_cast<std::int8_t>(std::clamp(spacing, -128.0f, 127.0f));
}

void poll_ribbon_fold_save(JobScreen& js) {
  if (std::optional<std::string> failure = js.ribbon_fold_save.take_failure()) {
    show_toast(js, std::move(*failure));
  }
}

void job_screen_frame(JobScreen& js, ui::FrameContext& ctx, const ui::UiLook& look,
                      const JobFrameParts& parts) {
  // Escape with a menu's list open closes the list, before any of the
  // screen's keys are read.
  (void)ui::escape_closes_menu(ctx);
  // 1: the side panels point at this frame's items afresh; what is picked
  // is shown.
  js.panel_item_outlines.clear();
  js.table_hovered_cut.reset();
  show_picked_layers(js);
  // 2: the text size keys, not in the Work order view.
  if (!js.work_order_view) {
    if (const auto size = ui::text_size_shortcut(ctx, js.text_size)) set_text_size(js, *size);
  }
  // 3: the frame's theme.
  const ui::ThemeKind kind = ctx.dark ? ui::ThemeKind::dark : ui::ThemeKind::light;
  const ui::Theme theme = frame_theme(js, kind);
  const ui::ThemeColors& colors = theme.colors(kind);
  // 4: the work order's sheet picture is kept only while it prints.
  const bool sheet_prints = js.measure_sheet_page && parts.sheet_page_unavailable_reason &&
                            !parts.sheet_page_unavailable_reason(js);
  if (!sheet_prints) ui::forget_work_order_sheet_image(ctx);
  // 5: the heading follows the job.
  if (js.editor) js.heading_texts = job_heading_text(js.editor->job);
  // 6: the autosave, and the ribbon's fold as last saved.
  autosave_step(js, ctx);
  poll_ribbon_fold_save(js);

  // 7: the window title, marked while unsaved.
  const bool unsaved = job_screen_has_unsaved(js);
  const std::string title =
      unsaved ? js.heading_texts.window_title + " \u2022" : js.heading_texts.window_title;
  if (title != js.sent_window_title) {
    ctx.out.title = title;
    js.sent_window_title = title;
  }
  // 8: the close button over unsaved work asks first.
  if (ctx.close_requested && unsaved && !js.closing_confirmed) {
    ctx.out.cancel_close = true;
    js.leave_question = LeaveIntent::close_window();
  }
  // 9: the questions, one at a time.
  job_questions(js, ctx, look, theme, kind);
  if (parts.kind_question_keys) parts.kind_question_keys(js, ctx);
  // 10: typed wall input.
  const bool keys_taken = parts.typed_wall_edit && parts.typed_wall_edit(js, ctx);
  // 11: the Seams view's layout and keys.
  if (js.seams_view) {
    if (parts.update_carpet_layout) parts.update_carpet_layout(js, ctx);
    if (parts.seams_keys) parts.seams_keys(js, ctx, keys_taken);
  }
  // 12: the shortcuts.
  if (parts.shortcut_keys) parts.shortcut_keys(js, ctx, keys_taken);
  // 13: the plan's numbers as the job has them; a layout this frame's
  // commands asked for starts at once.
  if (js.editor) {
    js.numbers_mode =
        static_cast<std::uint8_t>(js.editor->job.numbers.value_or(job::Numbers::running));
  }
  if (js.seams_view && parts.update_carpet_layout) parts.update_carpet_layout(js, ctx);
  // 14: Escape.
  if (parts.escape) parts.escape(js, ctx, keys_taken);
  // A printout made away from the frame is written and said now, so its
  // message shows in this frame's strip.
  if (parts.work_order) parts.work_order(js, ctx);

  // 15: the editor's message, taken out so that it shows once.
  if (js.editor) {
    if (std::optional<std::string> message = std::exchange(js.editor->message, std::nullopt)) {
      if (!js.message_stays) {
        js.message_text = std::move(*message);
        js.pending_undo_offer =
            js.editor->undo_steps.size() > js.last_undo_count ? UndoOffer::undo : UndoOffer::none;
      }
    }
    js.last_undo_count = js.editor->undo_steps.size();
  }
  // 16 to 18: the pick kept in step with the plan, the sheet's turn, and
  // the one picked room.
  keep_picks_in_step(js, parts.pick_lookups);
  if (js.editor && parts.sheet_turn) parts.sheet_turn(js, ctx);
  if (parts.commit_room_rename && stray_rename(js)) parts.commit_room_rename(js, ctx);
  keep_one_picked_room_in_step(js, ctx.memory);

  // 19: the page choice, kept per job file while the program runs.
  js.room_plan_only =
      ui::stored_print_pages(ctx.memory, js.file_path).value_or(ui::PrintPages{}).choice != 0;

  // 20: the view and the ribbon's tab.
  if (js.editor && job_has_no_carpet(js)) {
    js.seams_view = false;
    js.cuts_view = false;
  }
  if (!js.seams_view) js.cuts_view = false;
  const std::uint8_t view = view_of(js);
  if (view != js.current_step) {
    if (!js.keep_ribbon_tab) {
      js.ribbon_tab = tab_of(view);
      js.ribbon_drop = 255;
    }
    js.current_step = view;
  }
  js.keep_ribbon_tab = false;

  // 21: the panels.
  js.strip_collapsed = view == 1 || view == 2
                           ? ctx.memory.stored<bool>(strip_collapsed_seams_id()).value_or(false)
                           : ctx.memory.stored<bool>(strip_collapsed_id()).value_or(true);
  // Properties opens again for a section of the job panel that asks.
  const bool reopen = job_panel_form_open(js);
  if (view < 3 && js.properties_shut && reopen) {
    js.properties_shut = false;
    ctx.memory.store<bool>(properties_shut_id(), false);
  }
  PanelState state;
  state.view = view;
  state.ribbon = js.ribbon_folded;
  state.contents_shut = ctx.memory.stored<bool>(contents_shut_id());
  state.properties_shut = js.properties_shut;
  state.settings_panel_open = js.settings_panel_open;
  state.inspector_width = ctx.memory.stored<float>(inspector_width_id());
  const ui::Rect& s = ctx.screen;
  PanelLayout layout = panel_layout(s.width(), s.height(), state);
  const auto shifted = [&](ui::Rect r) {
    return ui::Rect{r.left + s.left, r.top + s.top, r.right + s.left, r.bottom + s.top};
  };
  js.contents_shut = layout.contents_shut;
  const std::int8_t margin = panel_margin(theme);
  const auto draw = [&](const PanelDraw& part, const ui::Rect& rect, float max_width = 0) {
    if (part) part(js, ctx, PanelArgs{look, theme, kind, rect, margin, max_width});
  };
  // Which drawing fills a side panel, by the id the layout gave it.
  const auto side_part = [&](std::string_view id) -> const PanelDraw& {
    if (id == "settings") return parts.settings;
    if (id == "contents") return parts.contents;
    if (id == "contents strip") return parts.contents_strip;
    if (id == "properties strip") return parts.properties_strip;
    return parts.inspector;
  };

  const ui::Rect title_rect = shifted(layout.title.rect);
  std::unique_ptr<TitleMenus> menus;
  if (parts.title_menus) {
    menus = parts.title_menus(js, ctx, PanelArgs{look, theme, kind, title_rect, margin, 0});
  }
  panel(ctx, layout.title.id, title_rect, colors.panel,
        [&] { title_bar(js, ctx, look, theme, colors, title_rect, menus.get()); });
  js.ribbon_rect = shifted(layout.ribbon.rect);
  panel(ctx, layout.ribbon.id, js.ribbon_rect, colors.panel,
        [&] { draw(parts.ribbon, js.ribbon_rect); });
  const ui::Rect status_rect = shifted(layout.status.rect);
  panel(ctx, layout.status.id, status_rect, colors.panel, [&] { draw(parts.status, status_rect); });
  if (!layout.left.id.empty()) {
    const ui::Rect left = shifted(layout.left.rect);
    panel(ctx, layout.left.id, left, colors.panel, [&] { draw(side_part(layout.left.id), left); });
  }
  if (!layout.right.id.empty()) {
    const ui::Rect right = shifted(layout.right.rect);
    panel(ctx, layout.right.id, right, colors.panel, [&] {
      if (layout.right.id == "inspector") {
        ImGui::PushClipRect({right.left - 3, right.top}, {right.right, right.bottom}, false);
        inspector_splitter(ctx, right, layout.inspector_min, layout.inspector_max);
        ImGui::PopClipRect();
      }
      draw(side_part(layout.right.id), right, layout.inspector_max);
    });
  }
  const ui::Rect centre = shifted(layout.centre);
  // The strip goes over the whole screen in the Quote and Work order
  // views; in the others the plan pane leaves it its place, the centre
  // until the pane says otherwise.
  js.message_area = view >= 3 ? empty_rect : centre;
  panel(ctx, "centre", centre, colors.plan,
        [&] { draw(view >= 3 ? parts.step_centre : parts.plan_centre, centre); });
  if (view >= 3) js.message_area = empty_rect;

  // The floating windows, then the message strip.
  for (const PanelDraw* window : {&parts.ribbon_drop, &parts.library_picker, &parts.shortcuts_sheet,
                                  &parts.set_north, &parts.product_kind_dialog}) {
    draw(*window, s);
  }
  if (std::exchange(js.command_ran, false)) ctx.request_repaint();
  show_message_strip(js, ctx, look, theme, kind, js.message_area, parts.set_step_mark);

  // 22: whether a text field holds the keyboard now.
  js.typing_last_frame = ctx.focused.has_value() || ImGui::GetIO().WantTextInput;
}

}  // namespace actions
}  // namespace plyfold::app::screen
