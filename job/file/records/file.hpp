#pragma once
// The front of the job file reader: the text becomes a value tree that
// refuses a key written twice, the format number is taken out and checked,
// older formats are brought up to date, and the record readers convert the
// tree into a Job. When they refuse it, the tree is written out again one
// member a line and read by the readers over the text, whose stopping line
// names the field in the one sentence the user sees.
//
// The record readers plug in through JobReaders, so the front stands and is
// tested on its own.
#include <cstdint>
#include <expected>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/json_value.hpp"
#include "job/file/values/file_error.hpp"   // IWYU pragma: export
#include "job/file/values/file_format.hpp"  // IWYU pragma: export
#include "job/file/values/file_path.hpp"    // IWYU pragma: export
#include "job/job.hpp"

namespace plyfold::job {
inline namespace records {

struct ParsedJob {
  Job job;
  std::uint32_t format = 0;  // as the file had it, before any upgrade
};

struct JobReaders {
  // The upgraded job object, "format" taken out, as a Job; or the reader's
  // message.
  std::function<std::expected<Job, std::string>(const base::JsonValue& job)> from_value;
  // Reads a job's text; the line (from 1) at which the reading stops, or
  // nothing when it reads. It must stop at the field that `from_value`
  // refused.
  std::function<std::optional<std::uint64_t>(std::string_view text)> failing_line;
};

// The load error for a reader's message about the value at `path`: an
// unknown key gives Unknown with that key as the path's last step, any
// other message Unreadable. The path is for a sentence: its keys are shown
// as base::sentence_name shows them (cut short, control characters spelled
// out, the empty key as "").
JobLoadError load_error_at(FieldPath path, std::string_view message);

// Names the field that the value-tree reader refused with `message`, by the
// line at which the readers over the text stop on the job written out again.
JobLoadError find_failing_field(const base::JsonValue& job, std::string_view message,
                                const JobReaders& readers);

std::expected<ParsedJob, JobLoadError> parse_job_text_with(std::string_view text,
                                                           const JobReaders& readers);
std::expected<Job, JobLoadError> read_job_text_with(std::string_view text,
                                                    const JobReaders& readers);

// The whole road with the job's own record readers; defined beside them.
std::expected<ParsedJob, JobLoadError> parse_job_text(std::string_view text);
std::expected<Job, JobLoadError> read_job_text(std::string_view text);

}  // namespace records
}  // namespace plyfold::job
