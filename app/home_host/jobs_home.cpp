#include "app/home_host/jobs_home.hpp"

#include <imgui.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/commands/menu_rows.hpp"
#include "app/commands/run_command.hpp"
#include "app/home_host/about_window.hpp"
#include "app/home_host/beside_folders.hpp"
#include "app/home_host/drops.hpp"
#include "app/home_host/file_picks.hpp"
#include "app/home_host/folder_look.hpp"
#include "app/home_host/jobs_reload.hpp"
#include "app/home_host/open_job.hpp"
#include "app/job_host/job_host.hpp"
#include "app/jobs/job_preview.hpp"
#include "app/jobs/jobs_list_panel.hpp"
#include "app/jobs/jobs_menus.hpp"
#include "app/jobs/jobs_rows.hpp"
#include "app/screen/session/text_size_save.hpp"
#include "app/settings/setting_controls.hpp"
#include "app/store/files/title_text.hpp"
#include "app/store/work/delete_job.hpp"
#include "app/store/work/job_entry.hpp"
#include "app/store/work/job_files.hpp"
#include "app/ui/core/imgui_color.hpp"
#include "app/ui/core/input_readers.hpp"
#include "app/ui/core/keys.hpp"
#include "app/ui/core/text_wrap.hpp"
#include "app/ui/core/window_queries.hpp"
#include "app/ui/widgets/button.hpp"
#include "app/ui/widgets/dialogs.hpp"
#include "app/ui/widgets/hover_help.hpp"
#include "app/ui/widgets/job_dialogs.hpp"
#include "app/ui/widgets/menu_escape.hpp"
#include "base/sentence.hpp"
#include "base/text.hpp"
#include "job/file/values/file_error.hpp"

namespace plyfold::app {
inline namespace home_host {

namespace {

using ui::LengthName;

constexpr double folder_check_every = 1.5;

// The foot's end: the text size in use and, with the check on, a newer
// version's notice and Download; a browser that won't start leaves its
// sentence beside it.
void foot_status(App& app, ui::FrameContext& ctx, const ui::ThemeColors& colors) {
  const settings::JobsFootState state{app.text_size, app.update_notice, app.check_for_updates};
  if (std::optional<std::optional<std::string>> note =
          settings::jobs_foot_status(ctx, app.look, colors, state, app.open_address)) {
    app.update_browser_note = std::move(*note);
  }
  if (app.update_browser_note) {
    ImGui::SameLine();
    ui::text_unformatted(app.update_browser_note->c_str());
  }
}

const store::JobListEntry* entry_of(const App& app, const JobKey& key) {
  const auto found = std::find_if(app.jobs_list.begin(), app.jobs_list.end(),
                                  [&](const store::JobListEntry& e) { return e.path == key; });
  return found == app.jobs_list.end() ? nullptr : &*found;
}

bool can_open(const store::JobListEntry& e) {
  return !e.progress.wont_open && !e.progress.newer_format;
}

// The file name with every byte that is not text shown as U+FFFD.
std::string file_name_text(const std::filesystem::path& path) {
  const std::string raw = path.filename().string();
  std::string out;
  for (std::size_t i = 0; i < raw.size();) {
    const base::Decoded d = base::decode_utf8_at(raw, i);
    base::append_utf8(out, d.cp.value_or(U'\uFFFD'));
    i += d.size;
  }
  return out;
}

// One panel of the screen: a child window at its place with its fill and
// inner margin, logged as a group under its id for the tests to measure.
struct Panel {
  const char* name;
  ui::Rect rect;
  ui::Color fill;
  float side = 0;  // inner margin left and right
  float top = 0;
};

template <class Body>
void draw_panel(ui::FrameContext& ctx, const Panel& p, Body&& body) {
  ImGui::SetCursorScreenPos({p.rect.left, p.rect.top});
  ImGui::PushStyleColor(ImGuiCol_ChildBg, ui::im_vec4(p.fill));
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {p.side, p.top});
  ImGui::BeginChild(p.name, {p.rect.width(), p.rect.height()}, false,
                    ImGuiWindowFlags_AlwaysUseWindowPadding | ImGuiWindowFlags_NoScrollbar |
                        ImGuiWindowFlags_NoScrollWithMouse);
  ImGui::PopStyleVar();
  body();
  ImGui::EndChild();
  ImGui::PopStyleColor();
  ctx.log_node(ui::id(p.name), ui::AccessRole::group, p.name, p.rect);
}

// The rule along a panel's bottom edge, the whole panel wide.
void bottom_rule(const ui::Rect& r, const ui::Theme& theme, const ui::ThemeColors& colors) {
  const float w = theme.length(LengthName::stroke_rule);
  const float y = r.bottom - w / 2;
  ImGui::GetWindowDrawList()->AddLine({r.left, y}, {r.right, y}, ui::im_color(colors.border), w);
}

}  // namespace

float preview_width(float window_width) { return std::clamp(window_width * 0.3f, 320.0f, 440.0f); }

std::optional<std::string> why_not_openable(const App& app) {
  const store::JobListEntry* e = app.selected_job ? entry_of(app, *app.selected_job) : nullptr;
  if (!e) return "Pick a job in the list first.";
  if (!can_open(*e)) return "Can't open this job";
  return std::nullopt;
}

void ask_to_delete_picked_job(App& app) {
  if (!app.selected_job) return;
  const store::JobListEntry* e = entry_of(app, *app.selected_job);
  if (!e) return;
  if (app.customer_edit && app.customer_edit->path == e->path) return;
  if (app.recycle_bin_check && app.recycle_bin_check->folder == app.jobs_folder &&
      app.recycle_bin_check->warning) {
    return;
  }
  DeleteRequest request{e->path, e->name, store::job_entry_summary(*e), {}};
  for (const store::JobFileEntry& f : store::job_files(e->path)) request.files.push_back(f.path);
  app.pending_delete = std::move(request);
}

void delete_question(App& app, ui::FrameContext& ctx, const jobs::ListLook& look) {
  if (!app.pending_delete) return;
  const bool enter = ui::take_delete_question_keys(ctx.input);
  const std::string title = ui::delete_title_text(app.pending_delete->name);
  std::vector<store::JobFileEntry> entries;
  for (const std::filesystem::path& f : app.pending_delete->files) entries.push_back({f});
  const std::string files = store::delete_confirm_text(entries);
  ui::ask_dialog(
      ctx, look.look, look.theme, look.colors, ui::DialogName::delete_job, app.pending_delete,
      ui::DeleteAnswer::none, ui::delete_close_answer,
      [&](const ui::DialogLook& dl, const DeleteRequest& q, ui::DeleteAnswer& answer) {
        ui::delete_job_body(ctx, dl, {title, q.contents, files}, answer);
        if (enter) answer = ui::DeleteAnswer::keep;
      },
      [&](DeleteRequest q, ui::DeleteAnswer answer) {
        if (answer == ui::DeleteAnswer::delete_job) delete_picked(app, q);
      });
}

void delete_picked(App& app, const DeleteRequest& q) {
  const std::vector<std::filesystem::path> shown = visible_job_paths(app);
  const auto at = std::find(shown.begin(), shown.end(), q.job);
  const store::JobDelete outcome = app.delete_to_bin(q.job);
  std::string sentence;
  if (outcome.kind == store::JobDelete::Kind::JobDeleted) {
    app.selected_job.reset();
    if (at != shown.end() && shown.size() > 1) {
      app.selected_job = (at + 1 != shown.end()) ? *(at + 1) : *(at - 1);
    }
    sentence = store::job_deleted_text(q.name, outcome.check);
  } else {
    sentence = store::job_not_deleted_text(q.name, outcome);
  }
  app.jobs_message = sentence;
  app.bin_note.reset();
  if (auto warning = store::recycle_bin_warning(sentence, outcome.check, outcome.help)) {
    app.bin_note = BinNote{std::move(warning->title), std::move(warning->lines)};
  }
  if (outcome.kind == store::JobDelete::Kind::JobDeleted) {
    // A job of a folder beside is gone from the look's last reading too.
    for (BesideRead& read : app.beside_reads) {
      std::erase_if(read.rows, [&](const store::JobListEntry& e) { return e.path == q.job; });
    }
  }
  if (app.reload_list) {
    app.reload_list();
  } else {
    reload_jobs_list(app);
  }
  // The pick after a delete stands for this frame even when none is left.
  if (outcome.kind == store::JobDelete::Kind::JobDeleted &&
      !(at != shown.end() && shown.size() > 1)) {
    app.selected_job.reset();
  }
}

void bin_note_dialog(App& app, ui::FrameContext& ctx, const jobs::ListLook& look) {
  if (!app.bin_note) return;
  const bool enter = ui::take_note_keys(ctx.input);
  ui::ask_dialog(
      ctx, look.look, look.theme, look.colors, ui::DialogName::bin_note, app.bin_note, false,
      ui::note_close_answer,
      [&](const ui::DialogLook& dl, const BinNote& note, bool& closed) {
        ui::message_body(ctx, dl, note.text, note.lines, closed);
        if (enter) closed = true;
      },
      [](BinNote, bool) {});
}

namespace {

void reload_from_folder(App& app) {
  if (app.reload_list) {
    app.reload_list();
  } else {
    reload_jobs_list(app);
  }
}

// A look's findings handed over: another listing has the jobs read again
// from the look's reading of the folder;
// an equal one with other rows of the folders beside has the list made
// again from what is in hand; the unsaved work found is noted.
void take_folder_listing(App& app) {
  std::optional<FolderLookAnswer> answer = app.folder_look.take();
  if (!answer) return;
  const bool beside_changed = app.jobs_scan_wake && answer->beside_new;
  if (beside_changed) app.beside_reads = std::move(answer->beside);
  if (answer->listing != app.folder_listing) {
    // Read whole on the look's thread: taken in as it is, the folder not
    // listed again in the frame.
    if (answer->read && answer->read->folder == app.jobs_folder && !app.reload_list) {
      reload_jobs_list(app, std::move(*answer->read));
    } else {
      reload_from_folder(app);
    }
    return;
  }
  if (beside_changed) relist_beside_jobs(app);
  // Without a desk none was looked for, and no note stands.
  note_unsaved_work(app, answer->unsaved.value_or(std::vector<store::JobWithUnsavedWork>{}));
}

// What a look looks for beside the listing: this desk's unsaved work, and
// in the window the folders whose jobs the list shows too (the tests' App,
// without a wake, has its reload read them).
LookBeside look_beside(const App& app) {
  LookBeside beside;
  beside.desk = app.desk_id;
  if (!app.jobs_scan_wake) return beside;
  beside.folders = beside_folders(app);
  if (!beside.folders.empty()) beside.shop = app.shop_settings;
  return beside;
}

// The reads of those folders the App has, in their order; none while one
// is missing.
std::optional<std::vector<BesideRead>> beside_in_hand(const App& app,
                                                      const std::vector<BesideFolder>& folders) {
  std::vector<BesideRead> reads;
  for (const BesideFolder& folder : folders) {
    const auto read = std::find_if(app.beside_reads.begin(), app.beside_reads.end(),
                                   [&](const BesideRead& r) { return r.of == folder; });
    if (read == app.beside_reads.end()) return std::nullopt;
    reads.push_back(*read);
  }
  return reads;
}

}  // namespace

void recheck_jobs_folder(App& app, double now, const ui::RepaintHandle& repaint) {
  LookBeside beside = look_beside(app);
  // A look for other folders beside, or for another jobs folder, is let go.
  if (app.folder_look.folder() != app.jobs_folder || app.folder_look.beside() != beside) {
    app.folder_look = {};
  }
  take_folder_listing(app);
  // Folders beside not read yet are looked at at once, so that their jobs
  // show without waiting for the next look.
  const bool all_read =
      std::all_of(beside.folders.begin(), beside.folders.end(), [&](const BesideFolder& folder) {
        return std::any_of(app.beside_reads.begin(), app.beside_reads.end(),
                           [&](const BesideRead& r) { return r.of == folder; });
      });
  const bool due =
      !all_read || now < app.last_folder_check || now - app.last_folder_check > folder_check_every;
  // A look still out (looking on by itself, or stuck on a folder that
  // doesn't answer) is never doubled.
  if (!due || app.folder_look.running()) return;
  app.last_folder_check = now;
  auto slot = std::make_shared<FolderLookSlot>();
  FolderLookJob job{slot, app.list_folder, app.jobs_folder, app.folder_listing, repaint};
  job.beside = beside;
  job.ops = app.look_ops;
  job.cache = app.beside_cache;
  if (beside.desk) job.known_unsaved = app.unsaved_work_seen;
  // With reads of those folders missing, whatever the look reads wakes
  // the window.
  job.known_beside = beside_in_hand(app, beside.folders);
  if (!app.start_folder_look(std::move(job))) return;
  app.folder_look = FolderLook(std::move(slot), app.jobs_folder, std::move(beside));
  take_folder_listing(app);
}

void open_requested_job(App& app, ui::FrameContext& ctx, const JobKey& key) {
  if (const store::JobListEntry* e = entry_of(app, key)) {
    if (e->progress.newer_format) {
      app.jobs_message = job::newer_format_text(*e->progress.newer_format);
      return;
    }
    if (e->progress.wont_open) {
      app.jobs_message = "Can't open this job: something in " + file_name_text(key) + " stops " +
                         store::product_title_text() + ". Ask for a new copy of it.";
      return;
    }
  }
  open_job_from_path(app, ctx, screen::LeaveIntent::open_job(key));
}

jobs::JobsMenuInputs home_menu_inputs(const App& app, const ui::FrameContext& ctx,
                                      const store::JobListEntry* picked) {
  jobs::JobsMenuInputs in;
  in.picked = picked != nullptr;
  if (picked && !can_open(*picked)) in.cant_open = "Can't open this job";
  if (app.recycle_bin_check && app.recycle_bin_check->folder == app.jobs_folder) {
    in.bin_reason = app.recycle_bin_check->warning;
  }
  in.customer_form_open = picked && app.customer_edit && app.customer_edit->path == picked->path;
  in.text_size = static_cast<std::uint8_t>(app.text_size);
  in.dark = ctx.dark;
  return in;
}

void run_home_command(App& app, ui::FrameContext& ctx, jobs::HomeCommand command,
                      HomeWants& wants) {
  using jobs::HomeCommand;
  switch (command) {
    case HomeCommand::text_normal:
    case HomeCommand::text_large:
    case HomeCommand::text_larger: {
      const ui::TextSize size = ui::text_size_from_byte(static_cast<std::uint8_t>(command));
      if (size == app.text_size) return;
      app.text_size = size;
      const ui::TextSizeNote note = screen::save_text_size(app.view_folder, size);
      if (note.warning) app.jobs_message = note.text;
      return;
    }
    case HomeCommand::new_job:
      wants.new_job = true;
      return;
    case HomeCommand::open_file:
      ask_for_job_file(app);
      return;
    case HomeCommand::open_picked:
      wants.open_picked = true;
      return;
    case HomeCommand::product_library:
      wants.library = true;
      return;
    case HomeCommand::show_folder: {
      std::error_code ec;
      const std::filesystem::path folder =
          std::filesystem::absolute(app.jobs_folder, ec).lexically_normal();
      const std::filesystem::path shown = ec ? app.jobs_folder : folder;
      if (const std::optional<std::string> error = app.show_folder(shown)) {
        app.jobs_message =
            "The folder didn't open (" + *error + "). It's " + base::sentence_path(shown.native());
      } else {
        app.jobs_message.reset();
      }
      return;
    }
    case HomeCommand::find_job:
      app.focus_search = true;
      return;
    case HomeCommand::customer: {
      const store::JobListEntry* e = app.selected_job ? entry_of(app, *app.selected_job) : nullptr;
      if (e) change_job_customer(app, 0, e->path, e->customer);
      return;
    }
    case HomeCommand::delete_job:
      ask_to_delete_picked_job(app);
      return;
    case HomeCommand::dark_mode:
      commands::toggle_dark_mode(ctx);
      return;
    case HomeCommand::guide:
      app.about_open = false;
      app.getting_started.guide_step = 0;
      app.getting_started.guide_state = 0;
      return;
    case HomeCommand::about:
      app.about_open = true;
      return;
    case HomeCommand::none:
      return;
  }
}

void jobs_home_screen(App& app, ui::FrameContext& ctx) {
  // Escape with a menu's list open closes the list and does nothing else.
  (void)ui::escape_closes_menu(ctx);
  // 1: the window title, sent only when it changes.
  const std::string title = "Jobs — " + store::product_title_text();
  if (app.window_title != title) {
    ctx.out.title = title;
    app.window_title = title;
  }
  if (app.back_to_jobs_flag) {
    app.back_to_jobs_flag = false;
    app.focus_search = true;
  }

  // 2, 3: the folder looked at again. The look's own thread keeps looking
  // while nothing happens and wakes the window only for a change, so an
  // idle screen draws nothing. While the jobs move the folder changes under
  // the move's own hand: it is read once the move has ended.
  if (!app.jobs_move) recheck_jobs_folder(app, ctx.now, ctx.repaint_handle);

  // 4: shortcuts.
  const bool dialog_shows = app.about_open || app.getting_started.guide_state != 2 ||
                            app.pending_delete || app.bin_note || app.file_picker;
  const bool keys_allowed = !dialog_shows && !app.new_job_dialog;
  bool new_job_wanted = false;
  if (keys_allowed && ui::take_shortcut(ctx, ui::Key::n, ui::ctrl_mod)) new_job_wanted = true;
  if (!dialog_shows && ui::take_shortcut(ctx, ui::Key::f, ui::ctrl_mod)) app.focus_search = true;

  // 5: colours.
  const ui::ThemeColors& colors =
      app.theme.colors(ctx.dark ? ui::ThemeKind::dark : ui::ThemeKind::light);
  const jobs::ListLook look{app.look, app.theme, colors};

  // 6, 7: list keys and the Delete key.
  std::int32_t step = 0;
  bool open_picked = false;
  if (keys_allowed && ui::home_search_may_type(ctx)) ui::consume_list_keys(ctx, step, open_picked);
  const bool delete_key = keys_allowed && !ui::anything_focused(ctx) && ui::delete_keys(ctx);

  // 8: keep the pick on a shown job; while none is shown the pick counts as
  // none but keeps its value for when the search clears. The list is split
  // once a frame: the pick, the menus, the count and the rows share it.
  const jobs::StatusGroups groups = jobs::split_jobs_by_status(app.jobs_list, app.jobs_search);
  std::vector<const store::JobListEntry*> shown;
  shown.reserve(groups.needs_you.size() + groups.others.size());
  shown.insert(shown.end(), groups.needs_you.begin(), groups.needs_you.end());
  shown.insert(shown.end(), groups.others.begin(), groups.others.end());
  move_job_selection(app, step, shown);
  const store::JobListEntry* picked =
      app.selected_job ? shown_job(shown, *app.selected_job) : nullptr;
  // The customer form belongs to the picked job: another pick, or none,
  // closes it unsaved.
  if (app.customer_edit && (!picked || app.customer_edit->path != picked->path)) {
    app.customer_edit.reset();
  }
  if (delete_key && picked) ask_to_delete_picked_job(app);

  const ui::Rect& s = ctx.screen;
  ImGui::SetNextWindowPos({s.left, s.top});
  ImGui::SetNextWindowSize({s.width(), s.height()});
  ImGui::PushStyleColor(ImGuiCol_WindowBg, ui::im_vec4(colors.page));
  ImGui::PushStyleColor(ImGuiCol_Text, ui::im_vec4(colors.ink));
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {0, 0});
  ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0.0f);
  ImGui::PushStyleVar(ImGuiStyleVar_ChildBorderSize, 0.0f);
  ImGui::Begin("jobs", nullptr,
               ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                   ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBringToFrontOnFocus);
  const ui::UiId area = ui::id("jobs");
  const float control_h = app.theme.length(LengthName::control_h);
  const float space_3 = app.theme.length(LengthName::space_3);

  // 9, 10, 11: the title bar with the product's name and the four menus.
  std::optional<std::uint8_t> chosen;
  const Panel title_panel{"home title", {s.left, s.top, s.right, s.top + 32}, colors.panel, 12};
  draw_panel(ctx, title_panel, [&] {
    ImGui::SetCursorPosY((32 - ImGui::GetTextLineHeight()) / 2);
    const std::string name = store::product_title_text();
    ImGui::PushFont(look.font(ui::StyleName::strong));
    ui::text_unformatted(name.c_str());
    ImGui::PopFont();
    ImGui::SameLine(0, 16);
    const std::vector<commands::JobsMenu> menus =
        jobs::jobs_menus(home_menu_inputs(app, ctx, picked));
    chosen = commands::menu_bar_menus(ctx, {app.look, app.theme, colors}, menus,
                                      (title_panel.rect.top + title_panel.rect.bottom) / 2);
    bottom_rule(title_panel.rect, app.theme, colors);
  });

  // 12: the top row.
  const float top_h = control_h + 2 * space_3;
  const Panel top_panel{"home top",
                        {s.left, title_panel.rect.bottom, s.right, title_panel.rect.bottom + top_h},
                        colors.panel,
                        16,
                        space_3};
  jobs::TopRowAnswers top;
  draw_panel(ctx, top_panel, [&] {
    jobs::TopRowInput in{!app.jobs_folder_unreachable,
                         !app.jobs_list.empty() && !(picked && can_open(*picked)),
                         std::exchange(app.focus_search, false),
                         app.jobs_search,
                         shown.size(),
                         app.jobs_list.size()};
    top = jobs::jobs_top_row(ctx, look, area.with("top"), in);
    bottom_rule(top_panel.rect, app.theme, colors);
  });

  // 13: the status row, with the text size and the update notice at its end.
  const Panel status_panel{
      "home status", {s.left, s.bottom - 26, s.right, s.bottom}, colors.subtle, 12};
  draw_panel(ctx, status_panel, [&] {
    ImGui::SetCursorPosY(std::max(0.0f, (26 - ImGui::GetFrameHeight()) / 2));
    const auto look_at = static_cast<std::size_t>(std::count_if(
        app.jobs_list.begin(), app.jobs_list.end(),
        [](const auto& e) { return e.progress.open_items != 0 || e.progress.numbers_off != 0; }));
    if (jobs::jobs_status_row(ctx, look, area.with("status"), app.jobs_list.size(), look_at,
                              jobs_being_read(app) != 0) == jobs::StatusCommand::show_in_folder) {
      chosen = static_cast<std::uint8_t>(jobs::HomeCommand::show_folder);
    }
    ImGui::SameLine(0, 24);
    foot_status(app, ctx, colors);
  });

  // 19: the preview of the picked job, only while jobs are listed. Its
  // customer form belongs to the job it was opened for.
  if (app.customer_edit && (!picked || picked->path != app.customer_edit->path)) {
    app.customer_edit.reset();
  }
  PreviewRequests asked;
  float list_right = s.right;
  if (!app.jobs_list.empty()) {
    list_right = s.right - preview_width(s.width());
    const Panel preview{"home preview",
                        {list_right, top_panel.rect.bottom, s.right, status_panel.rect.top},
                        colors.panel,
                        20,
                        20};
    draw_panel(ctx, preview, [&] { asked = home_preview_panel(app, ctx, picked); });
  }

  // 21: the list in the middle.
  std::optional<std::filesystem::path> open;
  const Panel list_panel{
      "home list", {s.left, top_panel.rect.bottom, list_right, status_panel.rect.top}, colors.plan};
  ImGui::SetCursorScreenPos({list_panel.rect.left, list_panel.rect.top});
  ImGui::PushStyleColor(ImGuiCol_ChildBg, ui::im_vec4(colors.plan));
  ImGui::BeginChild("home list area", {list_panel.rect.width(), list_panel.rect.height()}, false);
  jobs::JobsListState state{app.jobs_list,
                            app.jobs_search,
                            app.jobs_folder_unreachable,
                            app.jobs_folder_problem,
                            app.jobs_message,
                            app.selected_job,
                            app.unsaved_work_notes,
                            app.new_job_asked,
                            app.jobs_folder_pick_asked,
                            ctx.files_hovering,
                            &groups};
  jobs::jobs_list_panel(ctx, look, state, step != 0, open);
  ImGui::EndChild();
  ImGui::PopStyleColor();
  ctx.log_node(ui::id(list_panel.name), ui::AccessRole::group, list_panel.name, list_panel.rect);
  ImGui::End();
  ImGui::PopStyleVar(3);
  ImGui::PopStyleColor(2);

  // 16, 17: the delete question and the note after; the about window.
  delete_question(app, ctx, look);
  bin_note_dialog(app, ctx, look);
  about_window(app, ctx);

  // 22: requests, in their order.
  if (asked.delete_asked) ask_to_delete_picked_job(app);
  bool into_quote = false;
  if (asked.open && !open) {
    open = asked.open;
    into_quote = asked.into_quote;
  }
  if (asked.customer) {
    // May read the list again: nothing of the old list is used after it.
    change_job_customer(app, static_cast<std::uint8_t>(asked.customer->action),
                        asked.customer->path, asked.customer->customer);
    picked = nullptr;
  }
  if (open_picked && !open && picked) open = picked->path;
  if (top.open) chosen = static_cast<std::uint8_t>(jobs::HomeCommand::open_file);
  HomeWants wants;
  if (chosen) run_home_command(app, ctx, static_cast<jobs::HomeCommand>(*chosen), wants);
  if (wants.open_picked && !open && picked) open = picked->path;
  if (top.new_job || new_job_wanted || wants.new_job) open_new_job_form(app);
  if (app.new_job_asked) {
    app.new_job_asked = false;
    open_new_job_form(app);
  }
  // The card's Change folder...: a pick for the jobs folder, unless one runs.
  if (std::exchange(app.jobs_folder_pick_asked, false))
    start_folder_picker(app, FolderPickKind::jobs_folder);
  if (top.product_library || wants.library) {
    open_product_library(app);
    return;
  }
  if (open) {
    app.open_into_quote = into_quote;
    open_requested_job(app, ctx, *open);
    if (app.open_into_quote && app.screen == Screen::Job && app.job_screen) {
      JobHost host;
      host.show_quote_step(*app.job_screen);
    }
    app.open_into_quote = false;
  }
}

PreviewRequests home_preview_panel(App& app, ui::FrameContext& ctx,
                                   const store::JobListEntry* picked) {
  PreviewRequests out;
  if (!picked) return out;
  const ui::ThemeColors& colors =
      app.theme.colors(ctx.dark ? ui::ThemeKind::dark : ui::ThemeKind::light);
  jobs::PreviewInputs in;
  in.entry = picked;
  for (const store::UnsavedWorkNote& note : app.unsaved_work_notes) {
    if (note.job == picked->path) {
      in.recovery_note = note.text;
      break;
    }
  }
  if (app.recycle_bin_check && app.recycle_bin_check->folder == app.jobs_folder) {
    in.bin_reason = app.recycle_bin_check->warning;
  }
  if (app.customer_edit && app.customer_edit->path == picked->path) {
    in.form = &app.customer_edit->form;
  }
  const jobs::PreviewAnswers answers = jobs::job_preview(ctx, app.look, app.theme, colors, in);
  out.delete_asked = answers.answer == jobs::PreviewAnswer::delete_job;
  if (answers.answer == jobs::PreviewAnswer::open ||
      answers.answer == jobs::PreviewAnswer::open_at_quote) {
    out.open = picked->path;
    out.into_quote = answers.answer == jobs::PreviewAnswer::open_at_quote;
  }
  if (answers.customer != jobs::CustomerAction::none) {
    out.customer = CustomerRequest{picked->path, picked->customer, answers.customer};
  }
  return out;
}

}  // namespace home_host
}  // namespace plyfold::app
