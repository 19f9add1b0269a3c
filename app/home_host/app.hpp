#pragma once
// The application object: the one record the window's frame loop owns for
// the life of the window. It holds what the screens share (the shop's
// settings, details and products as last read, the jobs folder and its
// list, which screen shows, the open job's screen and the one parked behind
// the product library, the dialogs that live across frames) and the small
// operations on the Jobs screen's state that live with it.
//
// Headless: no window and no SDL here (the App is made by
// app/build_app.hpp, from the toolkit context the caller made).
//
// Interface thread only: no other thread touches the App. The jobs scan's
// threads (jobs_reload.hpp) hand their rows over through the run it holds.
#include <imgui.h>

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "app/gfx/window_place.hpp"
#include "app/home_host/beside_folders.hpp"
#include "app/home_host/folder_look.hpp"
#include "app/home_host/jobs_move_state.hpp"
#include "app/job_host/pickers.hpp"
#include "app/jobs/new_job_form.hpp"
#include "app/library/library_page.hpp"
#include "app/os/background_thread.hpp"
#include "app/os/env.hpp"
#include "app/os/fetch_text.hpp"
#include "app/os/file_ops.hpp"
#include "app/os/graphics_record.hpp"
#include "app/os/panic_hook.hpp"
#include "app/os/recycle_bin.hpp"
#include "app/os/shell_open.hpp"
#include "app/os/show_in_folder.hpp"
#include "app/os/trash.hpp"
#include "app/screen/actions/job_frame.hpp"
#include "app/screen/session/job_screen.hpp"
#include "app/shop/jobs_folder_move.hpp"
#include "app/shop/move_claim.hpp"
#include "app/shop/move_record.hpp"
#include "app/shop/settings_file.hpp"
#include "app/shop/shop_store.hpp"
#include "app/store/work/autosave.hpp"
#include "app/store/work/create_job.hpp"
#include "app/store/work/delete_job.hpp"
#include "app/store/work/jobs_scan.hpp"
#include "app/store/work/jobs_scan_run.hpp"
#include "app/store/work/recovery_files.hpp"
#include "app/ui/core/fonts.hpp"
#include "app/ui/core/frame_context.hpp"
#include "app/ui/core/input_readers.hpp"
#include "app/ui/core/textures.hpp"
#include "app/ui/core/theme.hpp"
#include "app/ui/fields/customer_form.hpp"
#include "app/ui/widgets/file_picker.hpp"
#include "job/product.hpp"
#include "job/settings.hpp"

namespace plyfold::app {
inline namespace home_host {

enum class Screen : std::uint8_t { Jobs = 0, Job = 1, Library = 2 };

// The jobs folder's Recycle Bin check, made once per folder.
struct RecycleBinCheck {
  std::filesystem::path folder;
  std::optional<std::string> warning;
};

// The product library page's own state, reset each time it opens.
using LibraryPage = library::LibraryPage;

// The New job dialog's state (app/jobs/new_job_form.hpp).
using NewJobForm = jobs::NewJobForm;

// The customer form opened for a listed job: the job it belongs to and the
// form as typed so far.
struct CustomerEdit {
  std::filesystem::path path;
  ui::CustomerForm form;
};

// The getting-started guide: open at a step, or closed (state 2). Only its
// last step offers the sample job, so the jobs folder is asked for one
// when that step first shows, once per opening.
struct GettingStarted {
  std::uint8_t guide_step = 0;
  std::uint8_t guide_state = 2;
  bool sample_looked_for = false;  // this opening
  std::optional<std::filesystem::path> sample;
};

// A fixed time and UTC offset standing for the clock.
struct FixedClock {
  std::uint64_t seconds = 0;
  std::int64_t offset_minutes = 0;
};

// How the App looks for unsaved work this desk left for a job, words when
// it was written, tells whether the job file moved on since, and hands a
// restored recovery file to the autosave. The tests put fakes in.
struct UnsavedWorkLookup {
  std::function<std::optional<store::UnsavedWork>(
      const std::filesystem::path& job, const std::string& file_text, const std::string& desk)>
      find = [](const std::filesystem::path& job, const std::string& text,
                const std::string& desk) { return store::unsaved_work_for(job, text, desk, true); };
  std::function<std::string(std::optional<std::int64_t> written, std::int64_t now,
                            std::optional<std::int32_t> offset_minutes)>
      when = store::when_text;
  // Whether the work began from another text than the file holds now.
  std::function<bool(const std::string& file_text, const std::filesystem::path& recovery)>
      base_differs = [](const std::string& text, const std::filesystem::path& recovery) {
        return store::recovery_base_differs(text, recovery);
      };
  // The autosave writer of the restored job, which writes over the file
  // and removes it once the job is saved.
  std::function<std::shared_ptr<store::AutosaveWriter>(const std::filesystem::path& recovery)>
      adopt = [](const std::filesystem::path& recovery) {
        auto writer = std::make_shared<store::AutosaveWriter>(store::new_autosave_writer());
        store::adopt_recovery_file(*writer, recovery);
        return writer;
      };
};

// How the Jobs screen names a job of the list: its file's path, the same
// job when the path texts are equal byte for byte.
using JobKey = std::filesystem::path;

// The subject of the delete question.
struct DeleteRequest {
  JobKey job;
  std::string name;
  std::string contents;                      // what the job holds, in words
  std::vector<std::filesystem::path> files;  // its own files that go with it
  friend bool operator==(const DeleteRequest&, const DeleteRequest&) = default;
};

// The note shown after a delete that did not go cleanly.
struct BinNote {
  std::string text;
  std::vector<std::string> lines;
  friend bool operator==(const BinNote&, const BinNote&) = default;
};

// The about window's two icon textures, made once and kept for the run,
// and the back end's maker that made them (it outlives the App).
struct AboutIcons {
  ImTextureID small = nullptr;  // "icon-small", 64 × 64
  ImTextureID full = nullptr;   // "icon-full", 256 × 256
  ui::TextureMaker* maker = nullptr;
};

class UpdateChannel;

struct App {
  // Look and toolkit.
  ui::Theme theme;
  ui::UiLook look;

  // The shop's files in use; the store exists only while a shared folder
  // is in use.
  std::optional<shop::ShopStore> store;
  job::Settings shop_settings;
  std::optional<std::filesystem::path> settings_path;
  shop::ShopDetails shop_details;
  std::optional<std::string> quoting_program;
  std::vector<job::Product> products;
  std::optional<std::filesystem::path> products_path;
  bool products_unreadable = false;
  screen::SharedLogo logo;
  bool check_for_updates = true;
  ui::TextSize text_size = ui::TextSize::normal;
  screen::RibbonFold ribbon = screen::RibbonFold::not_set;
  // The folder whose view.json holds the text size and the ribbon.
  std::optional<std::filesystem::path> view_folder;

  // The jobs folder and the Jobs screen.
  std::filesystem::path jobs_folder;
  std::vector<store::JobListEntry> jobs_list;
  // The folder has been read into the list (reload_jobs_list) at least once;
  // until then nothing read from it can be stale.
  bool jobs_list_read = false;
  store::JobScanCache scan_cache;
  // In the window: the jobs are read on the scan's threads while the list
  // shows, and this wakes the window as their rows come in. Absent (the
  // tests' default), a reload reads every job before it returns.
  std::optional<ui::RepaintHandle> jobs_scan_wake;
  // The scan still reading rows of the list; none once every row is read.
  // How one is made for a plan (not started yet), the wake given with it;
  // the tests put gated readers in.
  std::unique_ptr<store::JobsScanRun> jobs_scan;
  // Where each job's row was in jobs_list when last looked for, by path,
  // so that a frame taking rows in doesn't index the whole list again.
  std::unordered_map<std::string, std::size_t> jobs_list_rows;
  std::function<std::unique_ptr<store::JobsScanRun>(store::JobsScanPlan, std::function<void()>)>
      start_jobs_scan = [](store::JobsScanPlan plan, std::function<void()> wake) {
        return store::start_jobs_scan(std::move(plan), std::move(wake));
      };
  std::optional<std::vector<store::JobsFolderFile>> folder_listing;
  std::optional<std::string> jobs_message;
  std::optional<std::string> jobs_folder_problem;
  bool jobs_folder_unreachable = false;
  std::optional<std::filesystem::path> selected_job;
  std::optional<RecycleBinCheck> recycle_bin_check;
  std::vector<store::UnsavedWorkNote> unsaved_work_notes;
  std::string jobs_search;  // the search box's text
  // One-shots the jobs list sets and the Jobs screen takes in the same
  // frame: New job in the empty folder, Change folder... in its notice.
  bool new_job_asked = false;
  bool jobs_folder_pick_asked = false;
  bool focus_search = false;                    // one-shot: the search box takes the focus
  bool open_into_quote = false;                 // the job being opened opens at its Quote step
  double last_folder_check = 0;                 // the frame time the folder was last looked at
  std::optional<DeleteRequest> pending_delete;  // while the delete question shows
  std::optional<BinNote> bin_note;
  // The Jobs screen's look at its folder (on a thread of its own), and the
  // reading again that follows a changed listing; the tests count them and
  // run the look in place.
  std::function<FolderListing(const std::filesystem::path&)> list_folder =
      store::list_jobs_folder_files;
  std::function<bool(FolderLookJob)> start_folder_look = start_folder_watch;
  FolderLook folder_look;
  std::function<void()> reload_list;  // none: reload_jobs_list
  // What lists this desk's unsaved work in the jobs folder and the folders
  // whose jobs the list shows beside it (beside_folders.hpp): the look's
  // thread in the window, the reload itself without a wake. The tests
  // watch which thread lists through it.
  os::FileOps* look_ops = &os::real_file_ops();
  // In the window: the folders beside as the look last read them (each
  // only while it stays one of them), and the rows cache the looks share.
  std::vector<BesideRead> beside_reads;
  std::shared_ptr<BesideCache> beside_cache = std::make_shared<BesideCache>();
  // This desk's unsaved work as last noted, so that a look that finds the
  // same wakes nothing.
  std::vector<store::JobWithUnsavedWork> unsaved_work_seen;
  // Making a new job's files in the jobs folder (the tests put fakes in).
  std::function<std::expected<store::NewJobMade, std::string>(
      const std::filesystem::path& folder, const store::NewJobEntries& entries, const job::Job& job,
      const std::optional<std::filesystem::path>& photo)>
      create_job = [](const std::filesystem::path& folder, const store::NewJobEntries& entries,
                      const job::Job& job, const std::optional<std::filesystem::path>& photo) {
        return store::create_job_file(folder, entries, job, photo);
      };
  // Sending a job and its files to the desktop's Trash.
  std::function<store::JobDelete(const std::filesystem::path&)> delete_to_bin =
      [](const std::filesystem::path& job) {
        os::FreedesktopTrash trash;
        return store::delete_job_to_bin(job, trash);
      };

  // Screens and dialogs.
  Screen screen = Screen::Jobs;
  std::unique_ptr<screen::JobScreen> job_screen;  // present exactly when screen is Job
  std::unique_ptr<screen::JobScreen> parked_job_screen;
  LibraryPage library_page;
  std::optional<NewJobForm> new_job_dialog;
  std::optional<CustomerEdit> customer_edit;
  bool open_from_drop = false;  // one-shot, for the one open a drop makes
  GettingStarted getting_started;
  // How the guide's last step finds a sample job in the jobs folder, on a
  // thread of its own (the tests count and stall it).
  std::function<std::optional<std::filesystem::path>(const std::filesystem::path&)>
      look_for_sample = store::find_sample_job;
  bool about_open = false;
  bool about_notices_shown = false;  // the notices unfolded in the about window
  std::optional<AboutIcons> about_icon_textures;
  // The file picker while a pick is open, and the job pick it answers;
  // the tests put their own starter in.
  std::optional<ui::FilePickerState> file_picker;
  std::optional<ui::PendingPick> pending_job_pick;
  std::function<std::optional<ui::PendingPick>(App&)> start_job_pick = [](App& app) {
    return ui::pick_job_file(app.file_picker,
                             ui::picker_places(os::process_env(), app.jobs_folder));
  };
  // The picture pick and what its picture is for, and the folder pick; the
  // tests put their own starters in. A logo pick asks for "Logo" pictures,
  // every other for a measure sheet.
  std::optional<ui::PendingPick> picture_pick;
  PicturePurpose picture_purpose;
  std::function<std::optional<ui::PendingPick>(App&, bool logo)> start_picture_pick =
      [](App& app, bool logo) {
        return ui::pick_picture_file(
            app.file_picker, ui::picker_places(os::process_env(), app.jobs_folder),
            logo ? ui::logo_picture_request() : ui::sheet_picture_request());
      };
  FolderPick folder_pick;
  std::function<std::optional<ui::PendingPick>(App&)> start_folder_pick = [](App& app) {
    return ui::pick_folder(app.file_picker, ui::picker_places(os::process_env(), app.jobs_folder),
                           "Pick a folder");
  };
  // The folder picked for the jobs folder while "Use this jobs folder?"
  // waits for its answer, and the question about a shared folder that lacks
  // the shop's files.
  std::optional<std::filesystem::path> jobs_folder_choice;
  std::optional<SeedQuestion> seed_question;
  // Whether a folder, or the nearest folder above one not made yet, is
  // there; asked on a thread of its own and waited for `folder_wait` at
  // most (the tests put a stuck one in).
  std::function<bool(const std::filesystem::path&)> folder_answers;
  std::chrono::milliseconds folder_wait{1000};
  // Moving the jobs into another folder, and opening the shop's store on a
  // shared folder (the tests put fakes in). The move runs on a thread of
  // its own below the interface thread, so that the window keeps drawing
  // (`start_move_thread`; the tests run it in place or hold it); one that
  // can't start runs in the frame.
  std::function<shop::MoveReport(const std::filesystem::path& from, const std::filesystem::path& to,
                                 const std::optional<std::filesystem::path>& store_folder,
                                 shop::MoveProgress& progress)>
      move_jobs = move_jobs_on_disk;
  std::function<bool(std::string name, std::function<void()> body)> start_move_thread =
      os::start_background_thread;
  // The move under way, and the new folder of a move that hasn't finished
  // (recorded in folders.json), whose jobs the list shows too.
  std::optional<JobsMoveRun> jobs_move;
  std::optional<std::filesystem::path> unfinished_move_to;
  // What the system knows that new folder as: its jobs are listed only
  // while the folder of that name is that folder.
  std::optional<os::FolderId> unfinished_move_id;
  // Whether the process that recorded a move still runs (the tests put a
  // stand-in in). While another one moves, this window lists both folders
  // and looks again every second (`next_mover_look`, on the frame clock).
  std::function<bool(const shop::MoverProcess&)> mover_runs = shop::mover_runs;
  bool waiting_for_mover = false;
  // The old folders of moves that left jobs in them, each listed beside the
  // jobs folder until it is there, listed and holds no job (kept in
  // folders.json); those said to be out of reach in this run.
  std::vector<std::filesystem::path> jobs_left_in;
  std::vector<std::filesystem::path> jobs_left_away_said;
  double next_mover_look = 0;
  bool unfinished_move_looked_for = false;  // once, in the first frame
  // The mover's lock, held while this window moves the jobs (the claim of
  // shop/move_claim.hpp).
  shop::MoverLock move_lock;
  // For tests: runs inside a new move's claim, between its look at
  // folders.json and its record.
  std::function<void()> move_claim_between;
  // folders.json as this window last looked at it: another window's move,
  // or its choice of another jobs folder, is followed when it changes.
  std::optional<os::FileInfo> folders_file_seen;
  // The new folder of the recorded move found out of reach, and the one the
  // person asked to give the move up for (the question is pending).
  std::optional<std::filesystem::path> move_out_of_reach;
  // How many jobs that folder holds, when this window's own move stopped
  // there and so knows.
  std::optional<std::size_t> jobs_on_out_of_reach;
  std::optional<std::filesystem::path> give_up_move_question;
  std::function<shop::ShopStore(const std::filesystem::path&, const shop::OptionalFolder&)>
      open_store = [](const std::filesystem::path& folder, const shop::OptionalFolder& copies) {
        return shop::open_shop_store(folder, copies);
      };
  // Where a job's old measure sheets go: the desktop's Trash.
  std::shared_ptr<os::RecycleBin> recycle_bin = std::make_shared<os::FreedesktopTrash>();
  // The open job's settings page shows the shop's logo setting, and making a
  // picture the shop's logo there; none until that page offers it.
  std::function<bool(const screen::JobScreen&)> logo_setting_shows;
  std::function<void(screen::JobScreen&, const std::filesystem::path&)> set_shop_logo;
  bool back_to_jobs_flag = false;
  std::uint8_t reopen_flag = 0;
  std::string window_title;  // last sent; empty sends the next screen's again

  // The update check.
  std::optional<std::string> update_notice;
  std::uint8_t update_platform = 0;                // 0 Windows, 1 Mac, 2 none
  std::shared_ptr<UpdateChannel> update_receiver;  // while the check runs
  // The text fetch the check runs on its own thread.
  std::function<std::optional<std::string>(std::string_view address)> fetch_text = os::fetch_text;
  // Opening the download page: none when the browser started, else why not.
  std::function<std::optional<std::string>(std::string_view address)> open_address =
      os::open_address_in_browser;
  std::optional<std::string> update_browser_note;
  // The jobs folder in the desktop's file manager: none when a launcher
  // started, else why none could.
  std::function<std::optional<std::string>(const std::filesystem::path&)> show_folder =
      os::show_folder_in_file_manager;

  // Where the start found the folders: folders.json (none when the jobs
  // folder came from the environment) and this computer's folder.
  std::optional<std::filesystem::path> folders_file;
  std::optional<std::filesystem::path> own_folder;

  // This desk and the clock.
  std::optional<std::string> desk_id;
  std::optional<store::WriteOutcome> desk_message;  // why there is no desk identity
  std::optional<std::filesystem::path> app_data_folder;
  std::optional<std::int64_t> utc_offset_minutes;
  std::optional<FixedClock> fixed_clock;
  bool crash_copy = true;
  UnsavedWorkLookup unsaved_work;

  // What the open job's frame draws in its panels and runs in its steps.
  screen::JobFrameParts frame_parts;

  // The window's placement, kept for the next start.
  gfx::PlacementSaver placement;

  // The start's graphics story, until its first frame is reported.
  std::optional<os::StartReport> start_report;
};

// The window is cleared with (8, 8, 8, 180) of 255.
inline constexpr std::array<float, 4> clear_colour = {8.0f / 255, 8.0f / 255, 8.0f / 255,
                                                      180.0f / 255};

// The shop's settings, details, quoting program, logo and update switch of
// the settings file's folder, and the text size and ribbon of its
// view.json. The jobs list is read again only when the settings changed
// and it has been read before.
void apply_settings_file(App& app, const std::filesystem::path& settings_path);
// The product library of that file; an unreadable one leaves the list empty
// with products_unreadable on and its note as the Jobs message.
void apply_products_file(App& app, const std::filesystem::path& products_path);

// The Jobs screen's shown jobs in their order ("Needs you" first, then the
// others, each in list order), as paths.
std::vector<std::filesystem::path> visible_job_paths(const App& app);
// The same as the entries of the list, for the frame: nothing copied.
std::vector<const store::JobListEntry*> visible_jobs(const App& app);
// Whether the job at `path` is among them, and its entry there (null when
// it isn't).
bool job_shown(std::span<const store::JobListEntry* const> shown,
               const std::filesystem::path& path);
const store::JobListEntry* shown_job(std::span<const store::JobListEntry* const> shown,
                                     const std::filesystem::path& path);
// Moves the selection by step places, held to the list; a selection no
// longer listed, or none, goes to the first job; an empty list leaves it.
void move_job_selection(App& app, std::ptrdiff_t step);
// The same over the shown jobs as the frame has them already.
void move_job_selection(App& app, std::ptrdiff_t step,
                        std::span<const store::JobListEntry* const> shown);
// Whether a job is picked and listed (its preview shows).
bool picked_job_listed(const App& app);
// The product library page, in its reset state; an open job screen is
// dropped (the frame parks it first when it is to come back).
void open_product_library(App& app);
// Back to the Jobs screen, with the list read again.
void close_job_screen(App& app);

}  // namespace home_host
}  // namespace plyfold::app
