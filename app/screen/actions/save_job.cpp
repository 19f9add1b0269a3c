#include "app/screen/actions/save_job.hpp"

#include <expected>
#include <optional>
#include <utility>
#include <variant>

#include "app/os/file_hold.hpp"
#include "app/os/path_text.hpp"
#include "app/screen/actions/job_commands.hpp"
#include "app/store/files/bin_checks.hpp"
#include "app/store/files/day_number.hpp"
#include "app/store/files/job_file.hpp"
#include "app/store/files/sheet_path.hpp"
#include "app/store/files/write_words.hpp"
#include "app/store/work/create_job.hpp"
#include "app/store/work/job_copy.hpp"
#include "app/store/work/jobs_scan.hpp"
#include "base/sentence.hpp"
#include "job/file/write.hpp"
#include "plan/rebuild/history.hpp"

namespace plyfold::app::screen {
inline namespace actions {

namespace {

using store::WriteJobError;
using store::WriteOutcome;
using store::WriteReason;
using store::WriteStep;

constexpr std::string_view gone_written_again_text =
    "Saved. The job's file was gone from its folder, so it was written again.";
constexpr std::string_view testdata_copy_text =
    "Saved a copy in the jobs folder. Files in testdata are the test answer key, so they're "
    "never saved over.";
constexpr std::string_view jobs_folder_unmade_text =
    "Not saved: the jobs folder couldn't be made. Check the disk has room, then save again.";
constexpr std::string_view cant_read_now_text =
    "Not saved: the job's file can't be read just now, so there's no telling whether another "
    "desk saved it. Your changes are still here. Wait a moment, then save again.";
constexpr std::string_view spare_not_kept_text =
    "Not saved: the other one couldn't be kept as a spare, so nothing was written over it. Your "
    "changes are still here. Save again and choose Save mine as a copy, or try Save over it "
    "again.";

// A copy's name is searched again this many times when another file takes
// it between the search and the write.
constexpr int copy_name_tries = 100;

// Writes the job under the first free name in the folder, never over a
// file that is there, even one made since the name was found.
std::expected<std::pair<std::filesystem::path, store::JobWritten>, WriteJobError> write_copy(
    os::FileOps& ops, const std::filesystem::path& folder, const std::filesystem::path& file,
    const job::Job& job) {
  const auto text = job::write_job_text(job);
  if (!text) return std::unexpected(WriteJobError{WriteJobError::Message{text.error().message}});
  for (int i = 0; i < copy_name_tries; ++i) {
    const std::filesystem::path target = store::free_copy_path(ops, folder, file);
    const auto made = store::create_file_once(ops, target, *text);
    if (!made) return std::unexpected(WriteJobError{WriteJobError::SafeWrite{made.error()}});
    if (*made == store::CreatedOnce::Created) {
      store::JobWritten written;
      written.text = *text;
      return std::pair{target, std::move(written)};
    }
  }
  return std::unexpected(WriteJobError{
      WriteJobError::SafeWrite{WriteOutcome::failed(WriteStep::Create, WriteReason::NotWritten)}});
}

// Every failure stays until dismissed; a file that changed since it was
// read asks instead.
void show_failure(JobScreen& js, const WriteJobError& error) {
  std::visit(
      [&](const auto& e) {
        using E = std::decay_t<decltype(e)>;
        if constexpr (std::is_same_v<E, WriteJobError::NewerFormat>) {
          show_toast(js, "Not saved: " + store::write_job_error_text(error) +
                             ". Nothing was written over: open it in the newer Plyfold Pro.");
        } else if constexpr (std::is_same_v<E, WriteJobError::ChangedSinceRead>) {
          js.save_conflict = SaveConflict{};
        } else if constexpr (std::is_same_v<E, WriteJobError::CantReadNow>) {
          show_toast(js, std::string(cant_read_now_text));
        } else if constexpr (std::is_same_v<E, WriteJobError::SafeWrite>) {
          if (e.outcome.step == WriteStep::KeepSpare) {
            show_toast(js, std::string(spare_not_kept_text));
          } else {
            show_toast(js, save_failure_text(e.outcome.step, e.outcome.detail));
          }
        } else {
          show_toast(js, "Not saved (" + std::string(base::without_final_stops(e.text)) +
                             "). Check the disk has room, then save again.");
        }
      },
      error.error);
}

// The job's file held for the save; one that a move took to another
// folder meanwhile is followed there first. Empty when the file isn't
// there, or can't be held.
os::FileHold hold_job_file(JobScreen& js) {
  for (int round = 0; round < 4; ++round) {
    if (os::FileHold hold = os::hold_file(std::filesystem::path(js.file_path))) return hold;
    if (!js.follow_moved_file || !js.follow_moved_file(js)) break;
  }
  return nullptr;
}

}  // namespace

std::string save_failure_text(WriteStep step, std::uint8_t kind) {
  WriteOutcome outcome{step, kind};
  // Kinds past the writer's own are someone else holding the file.
  const bool worded_by_step = step == WriteStep::Changed || step == WriteStep::KeepSpare;
  if (!worded_by_step && kind > static_cast<std::uint8_t>(WriteReason::NotWritten)) {
    outcome.detail = static_cast<std::uint8_t>(WriteReason::InUse);
  }
  if (step == WriteStep::Done) outcome.step = WriteStep::Create;
  return "Not saved: " + std::string(store::write_outcome_text(outcome)) +
         ". The job's file is as it was, and your changes are still here. " +
         std::string(store::write_outcome_hint(outcome));
}

std::string copy_saved_name_text(std::string_view copy_name, std::string_view first_name) {
  return "Saved as a copy, " + std::string(copy_name) + ". This window is on the copy now; " +
         std::string(first_name) + " is as the other desk left it.";
}

std::string file_name_text(const std::filesystem::path& path) {
  return store::shown_file_name(path);
}

std::string copy_sheet_with_job(JobScreen& js, const std::filesystem::path& new_job_path,
                                os::FileOps& ops) {
  if (!js.sheet.path) return "";
  const std::filesystem::path photo(*js.sheet.path);
  if (!ops.file_exists(photo)) return "";
  const std::filesystem::path place = store::measure_sheet_path_for(new_job_path, photo);
  if (ops.file_exists(place)) return "";
  constexpr std::string_view failed = " The measure sheet didn't copy with it.";
  const auto bytes = ops.read_all(photo, store::photo_copy_limit);
  if (!bytes) return std::string(failed);
  const auto made = store::create_file_once(ops, place, *bytes);
  if (!made) return std::string(failed);
  // A file that took the name meanwhile is kept, as one found before is.
  if (*made == store::CreatedOnce::Created) js.sheet.path = place;
  return "";
}

void save_job(JobScreen& js, SaveMode mode, os::FileOps& ops, const os::Env& env) {
  // 1: what the panels and a setting hold half typed is taken in first,
  // so the save holds it, whichever road led here (keys, menus, ribbon,
  // the close question).
  if (js.commit_panel_typing) js.commit_panel_typing(js);
  if (std::optional<PendingSettingText> pending = std::exchange(js.pending_setting_text, {})) {
    if (js.commit_pending_setting) js.commit_pending_setting(js, *pending);
  }

  // 2: nothing to save without the job.
  if (!js.editor) return;
  plan::PlanEditor& editor = *js.editor;
  // The file is held while it is written: a move of the jobs folder by
  // another window takes it before or after this save, never during it.
  const os::FileHold hold = mode == SaveMode::save_as_copy ? nullptr : hold_job_file(js);
  const std::filesystem::path file(js.file_path);

  // 3, 4: where it goes, and what is checked there.
  const bool testdata = store::is_testdata_path(file);
  const bool copy = testdata || mode == SaveMode::save_as_copy;
  // Work restored from a recovery file that began from another text than
  // the file holds now: a plain Save would write over the other version
  // unseen, so it asks first.
  if (!copy && mode == SaveMode::save && js.restored_changed_since) {
    js.save_conflict = SaveConflict{};
    return;
  }
  std::filesystem::path folder;
  if (testdata) {
    folder = js.jobs_folder.empty() ? store::jobs_folder_path(env) : js.jobs_folder;
    if (store::make_folder(folder)) {
      show_toast(js, std::string(jobs_folder_unmade_text));
      return;
    }
  } else if (copy) {
    folder = os::parent_or_empty(file);
    if (folder.empty()) folder = ".";
  }

  // 5: a copy beside the other desk's file takes the next day number free
  // there.
  std::optional<std::uint32_t> day_number;
  job::Job job = editor.job;
  if (mode == SaveMode::save_as_copy && !testdata && job.named_by_last_name && job.customer) {
    day_number =
        store::day_number_for_folder(ops, folder, job.customer->last_name.value_or(""), job);
    if (day_number) job.day_number = day_number;
  }

  // 6: the write.
  std::filesystem::path target = file;
  std::expected<store::JobWritten, WriteJobError> written;
  if (copy) {
    auto made = write_copy(ops, folder, file, job);
    if (made) {
      target = std::move(made->first);
      written = std::move(made->second);
    } else {
      written = std::unexpected(std::move(made.error()));
    }
  } else {
    store::WriteJobMode check;
    if (mode == SaveMode::save_over_it) {
      check.mode = store::WriteJobMode::KeepSpare{};
    } else if (js.last_file_text) {
      check.mode = store::WriteJobMode::SameAsRead{*js.last_file_text};
    }
    written = store::write_job_file(ops, file, job, check);
  }

  // 8: not saved; nothing of the screen changes.
  if (!written) {
    show_failure(js, written.error());
    return;
  }

  // 7: saved.
  if (day_number) plan::set_day_number_everywhere(editor, day_number);
  plan::mark_saved(editor);
  js.last_file_text = written->text;
  forget_autosave(js);
  js.restored_changed_since = false;

  std::string message;
  const std::string first_name = file_name_text(file);
  if (copy && !testdata) {
    const std::string note = copy_sheet_with_job(js, target, ops);
    js.file_path = target.string();
    message = day_number ? store::copy_saved_text(editor.job, first_name)
                         : copy_saved_name_text(file_name_text(target), first_name);
    message += note;
  } else if (testdata) {
    if (written->was_missing) {
      message = gone_written_again_text;
    } else {
      const std::string note = copy_sheet_with_job(js, target, ops);
      js.file_path = target.string();
      message = std::string(testdata_copy_text) + note;
    }
  } else if (mode == SaveMode::save_over_it && written->spare_kept) {
    message = "Saved over it. The other one is kept beside the job as " +
              file_name_text(store::spare_name(file)) + " until the next save.";
  } else if (written->was_missing) {
    message = gone_written_again_text;
  } else if (written->older_copy) {
    message = "Saved. The file as the older Plyfold Pro saved it is kept beside it: " +
              file_name_text(*written->older_copy) + ".";
  } else {
    message = "Saved.";
  }
  // A success passes: a new toast, even for the same words again.
  js.message_text = std::move(message);
  js.message_stays = false;
  js.toast.reset();
}

void save_job(JobScreen& js, SaveMode mode) {
  save_job(js, mode, os::real_file_ops(), os::process_env());
}

}  // namespace actions
}  // namespace plyfold::app::screen
