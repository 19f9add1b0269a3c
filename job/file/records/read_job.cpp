#include "job/file/records/read_job.hpp"

#include <utility>

namespace plyfold::job {
inline namespace records {

ValueRead<Job> job_from_object(const base::JsonObject& members) {
  return record_from_object<Job>(members);
}

ValueRead<Job> job_from_array(const base::JsonArray& items) {
  return record_from_array<Job>(items);
}

ValueRead<Job> job_from_value(const base::JsonValue& value) {
  return record_from_value<Job>(value);
}

TextRead<Job> job_from_text_object(JobTextReader& reader) {
  Job job;
  if (auto body = read_detail::object_body(reader, job); !body)
    return std::unexpected(std::move(body.error()));
  return job;
}

namespace {

// The job at the reader in either form; the object's members go through
// job_from_text_object so that the job's own reading stays in one place.
TextRead<Job> job_at(JobTextReader& reader) {
  const std::optional<char> c = reader.skip_blanks();
  if (!c || *c != '{') return record_from_text<Job>(reader);
  Job job;
  auto done = in_brackets(reader, Closing::object, [&]() -> TextRead<void> {
    auto read = job_from_text_object(reader);
    if (!read) return std::unexpected(std::move(read.error()));
    job = std::move(*read);
    return {};
  });
  if (!done) return std::unexpected(std::move(done.error()));
  return job;
}

}  // namespace

TextRead<Job> job_from_text(std::string_view text) { return read_whole_text(text, job_at); }

}  // namespace records
}  // namespace plyfold::job
