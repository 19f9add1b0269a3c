#include "app/app_frame.hpp"

#include <algorithm>
#include <cfloat>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <optional>
#include <utility>

#include "app/canvas/panes/status_bar.hpp"
#include "app/home_host/about_window.hpp"
#include "app/home_host/drops.hpp"
#include "app/home_host/file_picks.hpp"
#include "app/home_host/folder_dialogs.hpp"
#include "app/home_host/folders_follow.hpp"
#include "app/home_host/jobs_home.hpp"
#include "app/home_host/jobs_move_run.hpp"
#include "app/home_host/jobs_reload.hpp"
#include "app/home_host/library_actions.hpp"
#include "app/home_host/new_job_window.hpp"
#include "app/home_host/open_job.hpp"
#include "app/home_host/update_start.hpp"
#include "app/job_host/job_host.hpp"
#include "app/library/library_saving.hpp"
#include "app/os/bounded_check.hpp"
#include "app/screen/actions/autosave_step.hpp"
#include "app/screen/actions/job_commands.hpp"
#include "app/screen/actions/job_frame.hpp"
#include "app/screen/session/text_size_save.hpp"
#include "app/settings/getting_started.hpp"
#include "app/shop/settings_file.hpp"
#include "app/store/files/bin_checks.hpp"
#include "app/store/files/shop_file_path.hpp"
#include "app/store/work/drop_files.hpp"
#include "app/store/work/jobs_scan.hpp"
#include "app/ui/core/imgui_color.hpp"
#include "app/ui/core/input_readers.hpp"
#include "app/ui/core/text_wrap.hpp"
#include "app/ui/core/window_queries.hpp"
#include "app/ui/fields/text_size.hpp"
#include "app/ui/widgets/dashed_outline.hpp"
#include "base/sentence.hpp"

namespace plyfold::app {

namespace {

const ui::ThemeColors& colors_of(const App& app, const ui::FrameContext& ctx) {
  return app.theme.colors(ctx.dark ? ui::ThemeKind::dark : ui::ThemeKind::light);
}

// Step 13: what the job screen may have changed of the shared state.
void take_back_shared_state(App& app, const screen::JobScreen& js) {
  app.shop_settings = js.shop_settings;
  app.quoting_program = js.quoting_program;
  app.shop_details = js.shop_details;
  app.logo = js.logo;
  app.check_for_updates = js.check_for_updates;
  app.text_size = js.text_size;
  app.ribbon = js.ribbon_folded;
  if (app.start_report && js.graphics) {
    app.start_report->graphics.retry_mark = js.graphics->retry_mark;
  }
}

// Steps 11 to 15: the open job's frame and what it asked for.
void job_steps(App& app, ui::FrameContext& ctx, bool covered) {
  screen::JobScreen& js = *app.job_screen;
  js.requests.covered = covered;
  screen::job_screen_frame(js, ctx, app.look, app.frame_parts);
  screen::keep_frames_for_autosave(js, ctx);

  const bool guide_request = std::exchange(js.requests.guide_request, false);
  const bool library_request = js.requests.library_request;

  take_back_shared_state(app, js);

  if (std::exchange(js.requests.library_changed, false)) {
    app.products = js.products;
    app.products_unreadable = js.products_unreadable;
  }
  // The store the job screen saved through is the App's from now on.
  if (std::exchange(js.requests.store_changed, false)) app.store = js.store;
  const std::uint8_t folder_request = std::exchange(js.requests.folder_request, 255);
  if (std::exchange(js.requests.about_request, false)) open_about_window(app);
  std::optional<screen::ReopenRequest> reopen = std::exchange(js.requests.reopen_request, {});
  std::optional<screen::LeaveIntent> leave = std::exchange(js.leave_now, std::nullopt);
  const bool shortcut_back = std::exchange(js.focus_jobs_search, false);

  if (reopen) {
    // Restoring unsaved work opens the job again from its file.
    app.reopen_flag = reopen->flag;
    const std::filesystem::path path = js.file_path;
    auto opened = open_job_screen(app, ctx, path, reopen->sheet_path, true);
    if (!opened) {
      close_job_screen(app);
      app.jobs_message = store::shown_file_name(path) + " won't open. " + opened.error();
    }
  } else if (leave) {
    // What the panels still hold goes into the job before its screen goes.
    JobHost host;
    host.commit_panel_edits(js);
    if (leave->kind == screen::LeaveIntent::Kind::back_to_jobs && shortcut_back) {
      app.back_to_jobs_flag = true;
    }
    open_job_from_path(app, ctx, *leave);
  } else if (library_request) {
    std::unique_ptr<screen::JobScreen> parked = std::move(app.job_screen);
    parked->requests.library_request = false;
    // What is still being typed in the side panels belongs to the job
    // before it is set aside.
    JobHost host;
    host.commit_panel_edits(*parked);
    const std::uint8_t tab = std::exchange(parked->requests.library_tab, 2);
    // The picker that asked for the page closes with the job set aside.
    parked->library_picker = screen::LibraryPicker::closed;
    parked->product_window.reset();
    const bool no_carpet = screen::job_has_no_carpet(*parked);
    app.parked_job_screen = std::move(parked);
    open_product_library(app);
    if (tab == 1 || (tab == 2 && no_carpet)) app.library_page.tab = job::ProductKind::boxed;
  }
  if (guide_request) {
    // The guide opens alone: the about window and the Help list close.
    app.about_open = false;
    if (app.job_screen) app.job_screen->shortcut_sheet_shown = false;
    app.getting_started.guide_step = 0;
    app.getting_started.guide_state = 0;
  }
  // A folder asked for while a folder pick runs is forgotten.
  if (folder_request == 0 || folder_request == 1) {
    start_folder_picker(app, static_cast<FolderPickKind>(folder_request));
  }
  if (folder_request == 2) switch_shop_folder(app, std::nullopt);
  if (folder_request == 3 && app.unfinished_move_to) {
    app.give_up_move_question = app.unfinished_move_to;
  }
}

// Step 3: the window's close over a job parked behind the library with
// unsaved work brings the job back to ask about it first.
void close_over_parked_job(App& app, ui::FrameContext& ctx) {
  if (app.screen != Screen::Library || !app.parked_job_screen) return;
  if (!ui::close_requested(ctx) || !screen::job_screen_has_unsaved(*app.parked_job_screen)) return;
  ctx.out.cancel_close = true;
  library::commit_pending_library_fields(library_shop(app));
  refresh_open_job_from_shop(app);
  if (app.job_screen) app.job_screen->leave_question = screen::LeaveIntent::close_window();
}

// Step 4: this frame's drop.
void dropped_files_step(App& app, ui::FrameContext& ctx) {
  if (ctx.dropped_files.empty()) return;
  const std::vector<std::filesystem::path> paths(ctx.dropped_files.begin(),
                                                 ctx.dropped_files.end());
  ctx.dropped_files.clear();
  handle_dropped_files(app, ctx, paths);
}

// What the frame draws of the App, to tell whether the frame changed it
// after drawing: the screen and its job, the windows over it and the Jobs
// screen's lines. (A title is sent by the frame that makes it.)
struct ShownState {
  Screen screen = Screen::Jobs;
  const screen::JobScreen* job = nullptr;
  const screen::JobScreen* parked = nullptr;
  bool new_job_form = false;
  bool about = false;
  std::uint8_t guide_state = 0;
  job::ProductKind library_tab = job::ProductKind::roll;
  std::optional<std::string> jobs_message;
  std::optional<std::string> jobs_folder_problem;
  std::optional<std::string> update_notice;
  friend bool operator==(const ShownState&, const ShownState&) = default;
};

ShownState shown_state(const App& app) {
  return ShownState{app.screen,
                    app.job_screen.get(),
                    app.parked_job_screen.get(),
                    app.new_job_dialog.has_value(),
                    app.about_open,
                    app.getting_started.guide_state,
                    app.library_page.tab,
                    app.jobs_message,
                    app.jobs_folder_problem,
                    app.update_notice};
}

// The sample job of the guide's last step, asked of the jobs folder on a
// thread of its own: a folder on a network drive that stops answering
// holds the window a second at most, and then there is no sample.
std::optional<std::filesystem::path> sample_job_within_bound(const App& app) {
  using Answer = std::optional<std::filesystem::path>;
  const auto answer = os::run_bounded<Answer>(
      [look = app.look_for_sample, folder = app.jobs_folder] { return look(folder); },
      std::chrono::milliseconds(1000));
  return answer ? *answer : std::nullopt;
}

// The guide over everything else while it is not closed; however it
// closes, it is recorded as seen.
void getting_started_step(App& app, ui::FrameContext& ctx) {
  GettingStarted& guide = app.getting_started;
  if (guide.guide_state == static_cast<std::uint8_t>(settings::GuideState::closed)) return;
  if (guide.guide_state == static_cast<std::uint8_t>(settings::GuideState::opening)) {
    guide.sample_looked_for = false;
    guide.sample.reset();
  }
  if (guide.guide_step + 1u >= settings::guide_step_count && !guide.sample_looked_for) {
    guide.sample = sample_job_within_bound(app);
    guide.sample_looked_for = true;
  }
  const std::optional<std::filesystem::path> sample = guide.sample;
  const settings::GuideOutcome outcome = settings::getting_started_window(
      guide.guide_step, guide.guide_state, ctx, app.look, app.theme, sample.has_value());
  if (outcome == settings::GuideOutcome::stay) return;
  guide.guide_state = static_cast<std::uint8_t>(settings::GuideState::closed);
  if (app.own_folder) {
    const std::optional<std::string> failure = shop::mark_getting_started_seen(
        store::shop_file_in(*app.own_folder, shop::settings_file_name));
    if (failure && !app.jobs_message) {
      app.jobs_message = "The getting-started guide may show again next time: " + *failure;
    }
  }
  if (outcome != settings::GuideOutcome::open_sample || !sample) return;
  const screen::LeaveIntent intent = screen::LeaveIntent::open_job(*sample);
  if (app.screen == Screen::Job && app.job_screen) {
    screen::request_leave(*app.job_screen, ctx, intent);
  } else {
    open_job_from_path(app, ctx, intent);
  }
}

}  // namespace

void app_update(App& app, ui::FrameContext& ctx) {
  if (app.start_report) {
    const bool written_before = app.start_report->done;
    const std::uint64_t completed = ctx.frame > 0 ? ctx.frame - 1 : 0;
    if (app.start_report->on_frame(completed)) ctx.request_repaint();
    if (!written_before && app.start_report->done && !app.start_report->attempts.empty()) {
      ctx.out.focus = true;
    }
  }
  app_frame(app, ctx);
}

void app_frame(App& app, ui::FrameContext& ctx) {
  // 1, 2: the text size, and its keys off the job screen.
  const bool job_open = app.screen == Screen::Job && app.job_screen;
  ui::apply_text_size(ctx, job_open ? app.job_screen->text_size : app.text_size);
  // The guide holds the Jobs screen's keys while it shows.
  const bool guide_shows =
      app.getting_started.guide_state != static_cast<std::uint8_t>(settings::GuideState::closed);
  if (app.screen != Screen::Job && !guide_shows) {
    if (const auto size = ui::text_size_shortcut(ctx, app.text_size);
        size && *size != app.text_size) {
      app.text_size = *size;
      const ui::TextSizeNote note = screen::save_text_size(app.view_folder, *size);
      if (note.warning) app.jobs_message = note.text;
    }
  }
  // 3 to 8: the close over a parked job, dropped files, the pickers and the
  // open job's picture requests; the update check's answer is looked for
  // without waiting.
  close_over_parked_job(app, ctx);
  dropped_files_step(app, ctx);
  poll_job_pick(app, ctx);
  poll_picture_pick(app, ctx);
  poll_folder_pick(app, ctx);
  job_picture_requests(app, ctx);
  poll_update_check(app);
  // Another window's move, or its choice of jobs folder, followed before
  // anything of this frame saves or makes a job.
  follow_folders_file(app, ctx);
  // The rows the jobs scan read since the last frame, into the list.
  take_scanned_jobs(app);

  // Whatever the cause (a click, a deadline, a result from another thread),
  // a frame that changes what shows after it has drawn it asks for the
  // frame that shows it: the window would otherwise sleep on the old
  // picture. What came in before the drawing shows in this frame.
  const ShownState shown = shown_state(app);

  // 9: a window of the App over the job screen.
  const bool covered = app.getting_started.guide_state != 2 || app.about_open;

  // 10 to 15: the screen.
  switch (app.screen) {
    case Screen::Library:
      library_page_frame(app, ctx);
      break;
    case Screen::Jobs:
      jobs_home_screen(app, ctx);
      break;
    case Screen::Job:
      if (app.job_screen) job_steps(app, ctx, covered);
      break;
  }

  // 16, 17: the Jobs screen's delete question goes with it; the about
  // window shows over an open job.
  if (app.screen == Screen::Job) {
    about_window(app, ctx);
  } else {
    ui::forget_work_order_sheet_image(ctx);
  }
  if (app.screen != Screen::Jobs) {
    app.pending_delete.reset();
    app.bin_note.reset();
    app.folder_look = {};
  }
  // 18 to 20: the new-job window, the folder dialogs and the guide.
  new_job_window_frame(app, ctx);
  jobs_folder_dialogs(app, ctx);
  getting_started_step(app, ctx);

  // 21: the drop cover.
  if (ctx.files_hovering) {
    DropCoverFacts facts;
    for (const std::filesystem::path& p : dragged_file_paths(ctx.hovered_files)) {
      facts.paths.push_back(p.string());
    }
    facts.paths_known = !facts.paths.empty();
    facts.new_job_form_open = app.new_job_dialog.has_value();
    facts.job_open = app.screen == Screen::Job && app.job_screen;
    facts.logo_setting_showing =
        facts.job_open && app.logo_setting_shows && app.logo_setting_shows(*app.job_screen);
    paint_drop_cover(ctx, app.look, app.theme, colors_of(app, ctx), drop_cover_words(facts));
  }
  // Over everything: the file picker while a pick is open.
  file_picker_step(app, ctx);
  // 22: the outline; 23: the window placement saver.
  paint_window_outline(ctx, colors_of(app, ctx));
  placement_on_frame(app.placement, ctx);
  if (shown_state(app) != shown) ctx.request_repaint();
}

std::string drop_cover_words(const DropCoverFacts& facts) {
  std::vector<std::filesystem::path> paths(facts.paths.begin(), facts.paths.end());
  if (facts.new_job_form_open || facts.job_open) {
    const bool any_job = std::any_of(paths.begin(), paths.end(), [](const auto& p) {
      return !store::classify_dropped_file(p).is_other;
    });
    const bool any_picture = std::any_of(paths.begin(), paths.end(), store::is_picture_file);
    if (!any_job && any_picture) {
      if (!facts.new_job_form_open && facts.job_open && facts.logo_setting_showing) {
        return "Drop to make it the shop's logo";
      }
      return "Drop to make it this job's measure sheet";
    }
  }
  if (!facts.paths_known || paths.empty()) return "Drop to open";
  const store::DropChoice choice = store::drop_cover_text(paths);
  if (choice.job) return "Drop to open " + base::sentence_path(choice.job->filename().native());
  if (choice.note) return *choice.note;
  return std::string(store::kDropJobFileText);
}

ui::Color drop_cover_fill(const ui::ThemeColors& colors) { return ui::scaled(colors.page, 0.92f); }

void paint_drop_cover(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                      const ui::ThemeColors& colors, const std::string& words) {
  ImDrawList* dl = ImGui::GetForegroundDrawList();
  const ui::Rect& s = ctx.screen;
  dl->AddRectFilled({s.left, s.top}, {s.right, s.bottom}, ui::im_color(drop_cover_fill(colors)));
  const ui::Rect inner{s.left + 24, s.top + 24, s.right - 24, s.bottom - 24};
  for (const auto& [a, b] : ui::dashed_outline(inner, 8, 6)) {
    dl->AddLine(a, b, ui::im_color(colors.accent), 2);
  }
  ImFont* font = ui::style_font(look, theme, ui::StyleName::body);
  if (font == nullptr) return;
  const float wrap = std::max(inner.width() - 96, 120.0f);
  const ImVec2 size = ui::wrapped_text_size(font, font->FontSize, words, wrap);
  const ImVec2 at{(inner.left + inner.right - size.x) / 2, (inner.top + inner.bottom - size.y) / 2};
  dl->AddRectFilled({at.x - 20, at.y - 12}, {at.x + size.x + 20, at.y + size.y + 12},
                    ui::im_color(colors.page), 8);
  ui::add_wrapped_text(*dl, font, font->FontSize, at, ui::im_color(colors.ink), words, wrap);
  ctx.log_node(ui::id("drop cover"), ui::AccessRole::label, words,
               {at.x, at.y, at.x + size.x, at.y + size.y});
}

void paint_window_outline(const ui::FrameContext& ctx, const ui::ThemeColors& colors) {
  if (!canvas::window_is_restored(ctx)) return;
  const float width = static_cast<float>(colors.stroke_window);
  if (width <= 0 || colors.border.a == 0) return;
  const ui::Rect& s = ctx.screen;
  ImGui::GetForegroundDrawList()->AddRect({s.left + width / 2, s.top + width / 2},
                                          {s.right - width / 2, s.bottom - width / 2},
                                          ui::im_color(colors.border), 0, 0, width);
}

}  // namespace plyfold::app
