/*
 * Turns jobs into the records that day numbers are worked out from, one job at a time or for a
 * whole folder. folder_jobs_except lists the folder, sorts entries out by kind and name, reads the
 * remaining files and passes each job to folder_job_of, which uses leading_date and name_key to
 * build the record. Whatever fails on the way is left out without an error.
 */
#include "app/store/files/folder_job.hpp"

#include "app/store/files/format_copy.hpp"
#include "app/store/files/job_file.hpp"
#include "app/store/files/title_text.hpp"
#include "base/text.hpp"
#include "job/checks/lookup.hpp"
#include "job/derived/lookup_words.hpp"
#include "plan/model/titles.hpp"

namespace plyfold::app::store {
inline namespace files {

std::string name_key(std::string_view text) {
  std::string joined;
  // Blanks at the ends and repeated ones vanish here: "  Van   Dyke " becomes "van dyke".
  for (const std::string_view word : base::split_white_space(text)) {
    if (!joined.empty()) joined += ' ';
    joined.append(word);
  }
  return base::to_lower(joined);
}

std::optional<std::string> leading_date(std::string_view text) {
  if (text.size() < 10) return std::nullopt;
  for (std::size_t i = 0; i < 10; ++i) {
    const bool dash = i == 4 || i == 7;
    const char c = text[i];
    // Only the form is tested, not the calendar: "2024-13-45" passes, "2024-1-05 x" fails at index
    // 6, where a digit is due.
    if (dash ? c != '-' : !(c >= '0' && c <= '9')) return std::nullopt;
  }
  // A byte that continues a UTF-8 sequence is no character boundary.
  if (text.size() > 10 && (static_cast<unsigned char>(text[10]) & 0xC0) == 0x80) {
    return std::nullopt;
  }
  return std::string(text.substr(0, 10));
}

std::optional<FolderJob> folder_job_of(const job::Job& job) {
  const auto display = plan::job_display_name(job);
  if (!display || display->second) return std::nullopt;
  if (!job.customer) return std::nullopt;
  const auto last = job::nonblank_text(job.customer->last_name);
  if (!last) return std::nullopt;
  auto date = leading_date(job.case_text);
  if (!date) return std::nullopt;
  return FolderJob{std::move(*date), name_key(*last), std::string(*last),
                   job::job_day_number(job).value_or(1)};
}

std::vector<FolderJob> folder_jobs(os::FileOps& ops, const std::filesystem::path& folder) {
  return folder_jobs_except(ops, folder, std::nullopt);
}

std::vector<FolderJob> folder_jobs_except(os::FileOps& ops, const std::filesystem::path& folder,
                                          std::optional<std::string_view> skip) {
  std::vector<FolderJob> out;
  const auto entries = ops.list_folder(folder);
  if (!entries) return out;
  for (const os::FolderEntry& e : *entries) {
    if (!e.info || e.info->kind != os::EntryKind::file) continue;
    const std::filesystem::path path = folder / e.name;
    // These tests need only the name, so they come before the costly reading and parsing of the
    // file.
    if (lower_extension(path) != "json" || is_older_format_copy(path)) continue;
    // Only the entry's name is lower-cased here, so the caller must pass skip in lower case
    // already or nothing matches it.
    if (skip && base::to_lower(e.name) == *skip) continue;
    const auto read = read_job_file(ops, path);
    if (!read) continue;
    if (auto found = folder_job_of(read->job)) out.push_back(std::move(*found));
  }
  return out;
}

}  // namespace files
}  // namespace plyfold::app::store
