/*
 * Turns the new-job window's entries into a case name, the paths that follow from it, and a fresh
 * record. Planning validates the entries before it touches the disk, so a refused entry leaves no
 * folder behind. The records are built apart from the paths, from texts the caller passes.
 */
#include "app/store/work/new_job.hpp"

#include "app/store/files/sheet_path.hpp"
#include "app/store/work/create_job.hpp"
#include "app/store/work/free_job_name.hpp"
#include "base/text.hpp"
#include "job/derived/lookup_words.hpp"
#include "plan/model/date.hpp"

namespace plyfold::app::store {
inline namespace work {

std::expected<std::string, NewJobRefusal> new_job_name(const NewJobEntries& entries) {
  const std::string_view last = base::trim(entries.last_name);
  if (last.empty()) {
    return std::unexpected(NewJobRefusal{std::string(no_last_name_text), NewJobEntry::last_name});
  }
  const std::string key = job::case_key(last);
  // A last name can be non-blank and still give an empty key, which would leave the case name
  // ending in "_".
  if (key.empty()) {
    return std::unexpected(
        NewJobRefusal{std::string(last_name_without_key_text), NewJobEntry::last_name});
  }
  const std::optional<std::string> date = plan::parse_date_text(entries.date);
  if (!date) {
    return std::unexpected(NewJobRefusal{std::string(date_unread_text), NewJobEntry::date});
  }
  return *date + "_" + key;
}

std::expected<NewJobFiles, std::string> plan_new_job_files(
    os::FileOps& ops, const std::filesystem::path& jobs_folder, const NewJobEntries& entries,
    const std::optional<std::filesystem::path>& photo) {
  auto name = new_job_name(entries);
  if (!name) return std::unexpected(std::move(name.error().text));
  if (auto failed = make_folder(jobs_folder)) return std::unexpected(std::move(*failed));
  NewJobFiles files;
  files.case_name = free_job_name(ops, jobs_folder, *name);
  // Both paths build on the free name, not the one first asked for, so the photo's sheet stays
  // matched to its own job.
  files.job_path = jobs_folder / (files.case_name + ".json");
  if (photo) files.sheet_path = measure_sheet_path_for(files.job_path, *photo);
  return files;
}

job::Job new_job_record(std::string_view case_text, std::string_view last_name) {
  return job::new_job(case_text, last_name);
}

job::Job new_job_record_walls(std::string_view case_text, std::string_view last_name) {
  job::Job job = job::new_job(case_text, last_name);
  job.numbers = job::Numbers::walls;
  return job;
}

}  // namespace work
}  // namespace plyfold::app::store
