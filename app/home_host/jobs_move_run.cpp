#include "app/home_host/jobs_move_run.hpp"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <string>
#include <thread>
#include <utility>

#include "app/home_host/app_colours.hpp"
#include "app/home_host/folder_dialogs.hpp"
#include "app/os/canonical_path.hpp"
#include "app/os/env.hpp"
#include "app/shop/move_record.hpp"
#include "app/ui/widgets/dialogs.hpp"
#include "app/ui/widgets/job_dialogs.hpp"

namespace plyfold::app {
inline namespace home_host {

namespace fs = std::filesystem;

namespace {

std::optional<shop::MoveReport> take_report(JobsMoveShared& shared) {
  const std::lock_guard lock(shared.mutex);
  return std::exchange(shared.report, std::nullopt);
}

void progress_window(App& app, ui::FrameContext& ctx, const JobsMoveShared& shared) {
  const ui::ThemeColors& colors = colours(app, ctx);
  const ui::ModalDialog modal =
      ui::modal_window(ctx, colors, "jobs moving",
                       ui::dialog_width(ui::DialogName::jobs_folder, ctx.screen.width()));
  const shop::MoveProgress::Seen seen = shared.progress.seen();
  ui::jobs_moving_body(ctx,
                       ui::DialogLook{app.look, app.theme, colors, modal.id, modal.inner_width},
                       seen.done, seen.total, seen.file);
  ui::end_modal_dialog();
}

// A move recorded in folders.json that didn't end: carried on from the
// jobs folder the start found, which is the move's old folder.
void carry_on_unfinished_move(App& app, ui::FrameContext& ctx) {
  if (!app.folders_file || app.jobs_move) return;
  const auto folders = store::read_folders_file(*app.folders_file);
  if (!folders) return;
  const std::optional<fs::path> to = shop::recorded_move_to(*folders);
  if (!to || !folders->jobs_folder ||
      !os::same_components(*folders->jobs_folder, app.jobs_folder)) {
    return;
  }
  app.unfinished_move_to = *to;
  JobsMoveRun run;
  run.from = app.jobs_folder;
  run.to = *to;
  run.resumed = true;
  // Cut off after its last file, before the record was cleared.
  if (shop::recorded_move_ended(run.from, run.to)) {
    shop::MoveReport report;
    report.from = run.from;
    report.to = run.to;
    report.old_folder_removed = true;
    finish_jobs_move(app, ctx, run, report);
    return;
  }
  read_jobs_list_again(app);
  start_jobs_move(app, ctx, std::move(run), shop_folder_in_use(app));
}

// The road across disks, each copy taking its time.
class SlowMove final : public shop::FolderOps {
 public:
  explicit SlowMove(std::chrono::milliseconds each) : each_(each) {}
  os::SysResult<void> rename_over(const fs::path&, const fs::path&) override {
    return std::unexpected(os::SysError{EXDEV});
  }
  os::SysResult<std::uint64_t> copy_file(const fs::path& from, const fs::path& to) override {
    std::this_thread::sleep_for(each_);
    return FolderOps::copy_file(from, to);
  }

 private:
  std::chrono::milliseconds each_;
};

}  // namespace

shop::MoveReport move_jobs_on_disk(const fs::path& from, const fs::path& to,
                                   const std::optional<fs::path>& store_folder,
                                   shop::MoveProgress& progress) {
  const std::optional<std::string> slow = os::process_env().non_empty("PLYFOLD_TEST_SLOW_MOVE");
  if (slow) {
    int ms = 0;
    std::from_chars(slow->data(), slow->data() + slow->size(), ms);
    SlowMove ops(std::chrono::milliseconds(std::clamp(ms, 0, 10'000)));
    return shop::move_jobs_folder(from, to, store_folder, ops, &progress);
  }
  shop::FolderOps ops;
  return shop::move_jobs_folder(from, to, store_folder, ops, &progress);
}

void start_jobs_move(App& app, ui::FrameContext& ctx, JobsMoveRun run,
                     const std::optional<fs::path>& store_folder) {
  run.shared = std::make_shared<JobsMoveShared>();
  auto body = [shared = run.shared, move = app.move_jobs, from = run.from, to = run.to,
               store_folder, repaint = ctx.repaint_handle] {
    shop::MoveReport report = move(from, to, store_folder, shared->progress);
    {
      const std::lock_guard lock(shared->mutex);
      shared->report = std::move(report);
    }
    repaint.request();
  };
  app.jobs_move = std::move(run);
  // Without a thread the move runs here, as it would have to anyway.
  if (!app.start_move_thread || !app.start_move_thread("jobs move", body)) body();
  jobs_move_frame(app, ctx);
}

void jobs_move_frame(App& app, ui::FrameContext& ctx) {
  if (!app.unfinished_move_looked_for) {
    app.unfinished_move_looked_for = true;
    carry_on_unfinished_move(app, ctx);
  }
  if (!app.jobs_move) return;
  std::optional<shop::MoveReport> report = take_report(*app.jobs_move->shared);
  if (!report) {
    progress_window(app, ctx, *app.jobs_move->shared);
    // The count and the file go on changing while nothing else happens.
    ctx.request_repaint_after(0.1);
    return;
  }
  JobsMoveRun run = std::move(*app.jobs_move);
  app.jobs_move.reset();
  finish_jobs_move(app, ctx, run, *report);
}

void add_jobs_of_unfinished_move(App& app) {
  if (!app.unfinished_move_to) return;
  const fs::path& other = *app.unfinished_move_to;
  std::error_code ec;
  if (!fs::is_directory(other, ec) || os::same_components(other, app.jobs_folder)) return;
  std::vector<store::JobListEntry> others =
      store::scan_jobs(other, app.shop_settings, app.scan_cache);
  app.jobs_list = shop::jobs_of_both_folders(app.jobs_folder, std::move(app.jobs_list), other,
                                             std::move(others));
}

std::size_t jobs_listed_in(const App& app, const fs::path& folder) {
  return static_cast<std::size_t>(
      std::count_if(app.jobs_list.begin(), app.jobs_list.end(), [&](const store::JobListEntry& e) {
        return os::lies_within(e.path, folder) && !os::same_components(e.path, folder);
      }));
}

}  // namespace home_host
}  // namespace plyfold::app
