// The job file reader's road with the job's own record readers.
#include <utility>

#include "job/file/records/file.hpp"
#include "job/file/records/read_job.hpp"

namespace plyfold::job {
inline namespace records {

namespace {

JobReaders job_readers() {
  return {
      .from_value = [](const base::JsonValue& job) -> std::expected<Job, std::string> {
        auto read = job_from_value(job);
        // Only the message crosses over, and it must arrive unchanged: load_error_at tells an
        // unknown key from any other refusal by the words it opens with.
        if (!read) return std::unexpected(std::move(read.error().message));
        return std::move(*read);
      },
      .failing_line = [](std::string_view text) -> std::optional<std::uint64_t> {
        // Reached only after from_value has refused the job. The Job read here is dropped, since
        // the caller wants just the stopping line.
        const TextRead<Job> read = job_from_text(text);
        if (read) return std::nullopt;
        return read.error().line;
      },
  };
}

}  // namespace

std::expected<ParsedJob, JobLoadError> parse_job_text(std::string_view text) {
  return parse_job_text_with(text, job_readers());
}

std::expected<Job, JobLoadError> read_job_text(std::string_view text) {
  return read_job_text_with(text, job_readers());
}

}  // namespace records
}  // namespace plyfold::job
