/*
 * Checks the form and holds the photo's bytes in memory, then makes up to three passes, each
 * planning names, claiming the job file and, with a photo, claiming the sheet name. The job file
 * is claimed first, so a photo only ever lands beside a job file made in the same pass. A pass
 * that fails at the sheet takes its job file away again before it goes on or returns the error.
 */
#include "app/store/work/create_job.hpp"

#include <system_error>

#include "app/store/files/day_number.hpp"
#include "app/store/files/folder_job.hpp"
#include "app/store/files/safe_write.hpp"
#include "app/store/files/write_words.hpp"
#include "base/sentence.hpp"
#include "job/file/write.hpp"

namespace plyfold::app::store {
inline namespace work {
namespace {

constexpr int max_attempts = 3;

std::string photo_failed(std::string_view error) {
  return "The photo didn't copy: " + std::string(error);
}

}  // namespace

std::expected<NewJobMade, std::string> create_job_file(
    os::FileOps& ops, const std::filesystem::path& jobs_folder, const NewJobEntries& entries,
    const job::Job& job, const std::optional<std::filesystem::path>& photo) {
  // The form first, as the window shows it; then the photo is read before
  // anything is made, so that a photo that can't be read leaves nothing.
  if (auto name = new_job_name(entries); !name)
    return std::unexpected(std::move(name.error().text));
  std::optional<std::string> photo_bytes;
  if (photo) {
    auto read = ops.read_all(*photo, photo_copy_limit);
    if (!read)
      return std::unexpected(photo_failed(std::generic_category().message(read.error().number)));
    photo_bytes = std::move(*read);
  }
  // Names and day number are worked out anew in each pass, because the file that beat the last
  // pass is now in the folder and changes both.
  for (int attempt = 0; attempt < max_attempts; ++attempt) {
    auto files = plan_new_job_files(ops, jobs_folder, entries, photo);
    if (!files) return std::unexpected(std::move(files.error()));
    job::Job made = job;
    made.case_text = files->case_name;
    made.named_by_last_name = true;
    made.day_number =
        next_day_number(folder_jobs(ops, jobs_folder), files->case_name, entries.last_name);
    const auto text = job::write_job_text(made);
    if (!text) return std::unexpected(text.error().message);

    const auto claimed = create_file_once(ops, files->job_path, *text);
    if (!claimed) {
      return std::unexpected(
          "The job wasn't made: " + std::string(write_outcome_text(claimed.error())) + ". " +
          std::string(write_outcome_hint(claimed.error())));
    }
    // Nothing of this pass is on disk yet, so the next one can start without any removal.
    if (*claimed == CreatedOnce::AlreadyThere) continue;
    if (!photo_bytes) return NewJobMade{files->job_path, std::nullopt};

    const auto sheet = create_file_once(ops, *files->sheet_path, *photo_bytes);
    if (sheet && *sheet == CreatedOnce::Created)
      return NewJobMade{files->job_path, files->sheet_path};
    // Another desk's sheet, or none: only our own new job file goes.
    (void)ops.remove_file(files->job_path);
    (void)ops.fsync_folder(jobs_folder);
    // A write error ends the passes here. A sheet name that was merely taken falls through to the
    // next pass, which plans another pair of names.
    if (!sheet) return std::unexpected(photo_failed(write_outcome_text(sheet.error())));
  }
  return std::unexpected(std::string(job_names_raced_text));
}

std::expected<NewJobMade, std::string> create_job_file(
    const std::filesystem::path& jobs_folder, const NewJobEntries& entries, const job::Job& job,
    const std::optional<std::filesystem::path>& photo) {
  return create_job_file(os::real_file_ops(), jobs_folder, entries, job, photo);
}

std::optional<std::string> make_folder(const std::filesystem::path& path) {
  if (path.empty()) return std::nullopt;
  std::error_code ec;
  std::filesystem::create_directories(path, ec);
  if (!ec && std::filesystem::is_directory(path, ec)) return std::nullopt;
  // Neither call need report an error when the path names something other than a folder, so the
  // code is set here to give the sentence its words.
  if (!ec) ec = std::make_error_code(std::errc::not_a_directory);
  return base::sentence_path(path.native()) + ": " + ec.message();
}

}  // namespace work
}  // namespace plyfold::app::store
