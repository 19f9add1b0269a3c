/*
 * Numbers the jobs that share a date and a last name, so that their shown names differ. The
 * folder's jobs are listed first, and the counting then works on that list alone, matching the
 * date text and the folded name key. An empty result from the clash test means that the job can
 * keep its number.
 */
#include "app/store/files/day_number.hpp"

#include <limits>

#include "base/sentence.hpp"
#include "base/text.hpp"
#include "job/derived/lookup_words.hpp"
#include "plan/model/titles.hpp"

namespace plyfold::app::store {
inline namespace files {
namespace {

// The job's shown name with that day number (1 and none not shown).
std::string shown_name(job::Job job, std::optional<std::uint32_t> day) {
  // The job is a copy, so the number set for display doesn't reach the caller's job.
  job.day_number = day && *day > 1 ? day : std::nullopt;
  const auto shown = plan::job_display_name(job);
  if (!shown) return job.case_text;
  return shown->first;
}

}  // namespace

std::optional<std::uint32_t> next_day_number(const std::vector<FolderJob>& jobs,
                                             std::string_view case_text,
                                             std::string_view last_name) {
  // The first ten characters are taken as the date, so a shorter text has none to compare.
  if (case_text.size() < 10) return std::nullopt;
  const std::string_view date = case_text.substr(0, 10);
  const std::string key = name_key(last_name);
  std::optional<std::uint32_t> highest;
  for (const FolderJob& j : jobs) {
    if (j.date != date || j.name_key != key) continue;
    // Goes on from the highest number and leaves gaps unfilled: with days 1 and 3 taken, the next
    // is 4.
    if (!highest || j.day > *highest) highest = j.day;
  }
  if (!highest) return std::nullopt;
  // The largest number is returned again, since adding one would wrap to 0.
  if (*highest == std::numeric_limits<std::uint32_t>::max()) return highest;
  return *highest + 1;
}

std::optional<std::uint32_t> day_number_clash(const std::vector<FolderJob>& jobs,
                                              const job::Job& job, std::string_view new_last_name) {
  if (!job.named_by_last_name) return std::nullopt;
  const auto date = leading_date(job.case_text);
  if (!date) return std::nullopt;
  const std::string key = name_key(new_last_name);
  if (key.empty()) return std::nullopt;
  // A job without a number stands as day 1. If days 1 and 2 are taken, it clashes and is offered
  // 3.
  const std::uint32_t day = job.day_number.value_or(1);
  for (const FolderJob& j : jobs) {
    if (j.date == *date && j.name_key == key && j.day == day) {
      return next_day_number(jobs, job.case_text, new_last_name);
    }
  }
  return std::nullopt;
}

std::optional<std::uint32_t> day_number_for_folder(os::FileOps& ops,
                                                   const std::filesystem::path& folder,
                                                   std::string_view last_name,
                                                   const job::Job& job) {
  // A job not named by a last name keeps its number, and the folder isn't read.
  const bool has_last_name = job.customer && job::nonblank_text(job.customer->last_name);
  if (!has_last_name || !job.named_by_last_name) return job.day_number;
  return next_day_number(folder_jobs(ops, folder), job.case_text, last_name);
}

std::string day_moved_text(const job::Job& job, std::optional<std::uint32_t> old_day) {
  // Expects the job to carry its new number already; the old one is passed separately to rebuild
  // the name that was taken.
  return "Renamed to " + base::sentence_path(shown_name(job, job.day_number)) +
         ": there's already a " + base::sentence_path(shown_name(job, old_day)) + " that day.";
}

std::vector<FolderJob> list_folder_jobs(os::FileOps& ops, const std::filesystem::path& folder,
                                        const std::filesystem::path& except) {
  // Lowered for a comparison without regard to case, so the job's own file can be left out and
  // doesn't clash with itself.
  const std::string skip = base::to_lower(except.filename().native());
  return folder_jobs_except(ops, folder.empty() ? std::filesystem::path(".") : folder, skip);
}

}  // namespace files
}  // namespace plyfold::app::store
