#include "job/file/records/file.hpp"

#include <utility>

#include "base/sentence.hpp"
#include "job/file/values/file_lines.hpp"
#include "job/file/values/upgrade.hpp"
#include "job/file/write.hpp"

namespace plyfold::job {
inline namespace records {

namespace {

constexpr std::string_view unknown_field_prefix = "unknown field `";
constexpr std::string_view expected_infix = "`, expected ";
constexpr std::string_view no_fields_suffix = "`, there are no fields";

// The key of an unknown-field message, as the message quotes it. The key
// may hold backquotes of its own; the list of keys after it holds only the
// record's names, so the key ends at the last "`, expected ".
std::string_view unknown_key_of(std::string_view message) {
  std::string_view rest = message.substr(unknown_field_prefix.size());
  if (rest.ends_with(no_fields_suffix))
    return rest.substr(0, rest.size() - no_fields_suffix.size());
  const std::size_t end = rest.rfind(expected_infix);
  return end == std::string_view::npos ? rest.substr(0, rest.find('`')) : rest.substr(0, end);
}

// The path as a sentence names it: each key as base::sentence_name shows
// it, cut short and with control characters spelled out.
FieldPath sentence_path(FieldPath path) {
  for (PathStep& step : path) {
    if (std::string* key = std::get_if<std::string>(&step)) *key = base::sentence_name(*key);
  }
  return path;
}

}  // namespace

JobLoadError load_error_at(FieldPath path, std::string_view message) {
  path = sentence_path(std::move(path));
  if (message.starts_with(unknown_field_prefix)) {
    // Quoted in the message as the path's keys now are.
    const std::string key = base::sentence_name(unknown_key_of(message));
    const std::string* last = path.empty() ? nullptr : std::get_if<std::string>(&path.back());
    if (last == nullptr || *last != key) path.emplace_back(key);
    return {JobLoadError::Unknown{field_path_text(path)}};
  }
  return {JobLoadError::Unreadable{field_path_text(path), std::string(message)}};
}

JobLoadError find_failing_field(const base::JsonValue& job, std::string_view message,
                                const JobReaders& readers) {
  const std::string text = job_lines_text(job);
  const std::optional<std::uint64_t> line = readers.failing_line(text);
  return load_error_at(field_path_at_line(text, line), message);
}

std::expected<ParsedJob, JobLoadError> parse_job_text_with(std::string_view text,
                                                           const JobReaders& readers) {
  auto tree = job_value_without_repeats(text);
  if (!tree) return std::unexpected(load_error_from_json(tree.error()));
  base::JsonObject* object = tree->if_object();
  if (object == nullptr) {
    return std::unexpected(
        JobLoadError{JobLoadError::Unreadable{"", "it isn't a set of named fields"}});
  }

  const std::optional<base::JsonValue> format_value = base::json_take(*object, "format");
  const auto format = check_job_format(format_value ? &*format_value : nullptr);
  if (!format) return std::unexpected(format.error());
  if (*format > job_format)
    return std::unexpected(JobLoadError{JobLoadError::NewerFormat{*format}});
  if (std::optional<JobLoadError> e = upgrade_job(*object, *format)) return std::unexpected(*e);

  auto job = readers.from_value(*tree);
  if (!job) return std::unexpected(find_failing_field(*tree, job.error(), readers));
  return ParsedJob{std::move(*job), *format};
}

std::expected<Job, JobLoadError> read_job_text_with(std::string_view text,
                                                    const JobReaders& readers) {
  auto parsed = parse_job_text_with(text, readers);
  if (!parsed) return std::unexpected(std::move(parsed.error()));
  return std::move(parsed->job);
}

}  // namespace records
}  // namespace plyfold::job
