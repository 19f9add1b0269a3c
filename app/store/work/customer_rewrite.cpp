/*
 * Reads a job file, puts the new customer in and writes it back, with the text it read serving as
 * proof that the file is still the same one. The folder is listed only when the last name really
 * changes to a non-blank one, since only then can the day number clash with another job's. Each
 * failure comes back as one sentence, built from the error kind of the step that failed.
 */
#include "app/store/work/customer_rewrite.hpp"

#include "app/os/path_text.hpp"
#include "app/store/files/day_number.hpp"
#include "app/store/files/job_file.hpp"
#include "app/store/files/write_words.hpp"
#include "app/store/work/name_match.hpp"
#include "job/derived/lookup_words.hpp"

namespace plyfold::app::store {
inline namespace work {
namespace {

// The error's own full stop would otherwise stand before the closing bracket: "in use." goes in as
// "(in use)".
std::string without_final_stops(std::string text) {
  while (!text.empty() && text.back() == '.') text.pop_back();
  return text;
}

std::optional<std::string_view> trimmed_last_name(const std::optional<job::Customer>& customer) {
  if (!customer) return std::nullopt;
  return job::nonblank_text(customer->last_name);
}

}  // namespace

bool is_test_case_path(const std::filesystem::path& path) {
  for (const std::filesystem::path& part : path) {
    // The whole component must match: "jobs/TestData/a.json" is a test case,
    // "jobs/testdata2/a.json" is not.
    if (ascii_equal_ignoring_case(part.native(), "testdata")) return true;
  }
  return false;
}

std::expected<CustomerRewrite, std::string> rewrite_job_with_customer(
    os::FileOps& ops, const std::filesystem::path& path,
    const std::optional<job::Customer>& customer) {
  if (is_test_case_path(path)) return std::unexpected(std::string(test_case_text));
  auto read = read_job_file(ops, path);
  if (!read) {
    return std::unexpected("the job file won't open (" +
                           without_final_stops(fmt_job_open_error(read.error())) + ")");
  }
  job::Job job = std::move(read->job);
  if (job.customer == customer) return CustomerUnchanged{};

  std::optional<std::string> day_moved;
  const auto old_last = trimmed_last_name(job.customer);
  const auto new_last = trimmed_last_name(customer);
  // Compared after trimming, so a change of spaces around the name moves no number. A blank new
  // name skips the check and keeps the number as it is.
  if (new_last && old_last != new_last) {
    std::filesystem::path folder = os::parent_or_empty(path);
    // A bare file name has no parent part; its folder is the current one.
    if (folder.empty()) folder = ".";
    const auto jobs = list_folder_jobs(ops, folder, path);
    if (const auto moved = day_number_clash(jobs, job, *new_last)) {
      // Kept before the number is replaced, because the sentence is made from the changed job
      // together with the number it had.
      const std::optional<std::uint32_t> old_day = job.day_number;
      job.customer = customer;
      job.day_number = *moved;
      day_moved = day_moved_text(job, old_day);
    }
  }
  job.customer = customer;

  auto written = write_job_file(ops, path, job, WriteJobMode{WriteJobMode::SameAsRead{read->text}});
  if (!written) {
    const WriteJobError& e = written.error();
    // In both cases the file on disk is no longer known to match the text read above, so a new
    // try, which reads it again, can succeed.
    if (std::holds_alternative<WriteJobError::ChangedSinceRead>(e.error) ||
        std::holds_alternative<WriteJobError::CantReadNow>(e.error)) {
      return std::unexpected(write_job_error_text(e) + ": try again");
    }
    if (const auto* s = std::get_if<WriteJobError::SafeWrite>(&e.error)) {
      return std::unexpected("the job file couldn't be written (" +
                             std::string(write_outcome_text(s->outcome)) + "). " +
                             std::string(write_outcome_hint(s->outcome)));
    }
    return std::unexpected("the job file couldn't be written (" + write_job_error_text(e) + ")");
  }
  return CustomerWritten{std::move(day_moved), std::move(job), std::move(written->text)};
}

std::expected<CustomerRewrite, std::string> rewrite_job_with_customer(
    const std::filesystem::path& path, const std::optional<job::Customer>& customer) {
  return rewrite_job_with_customer(os::real_file_ops(), path, customer);
}

}  // namespace work
}  // namespace plyfold::app::store
