/*
 * Turns the text of a job file into a job by way of a JSON tree: parse, check the format number,
 * upgrade the tree in place, then hand it to the reader the caller supplies. The first step that
 * fails ends the load with its own error. When the reader fails, the tree is written out as lines
 * and read again to find which field to name.
 */
#include "job/file/file.hpp"

#include <utility>

#include "job/file/file_lines.hpp"
#include "job/file/upgrade.hpp"
#include "job/file/write.hpp"

namespace plyfold::job {

namespace {

constexpr std::string_view unknown_field_prefix = "unknown field `";

}  // namespace

JobLoadError load_error_at(FieldPath path, std::string_view message) {
  if (message.starts_with(unknown_field_prefix)) {
    std::string_view key = message.substr(unknown_field_prefix.size());
    // The key ends at the next backtick, or at the end of the message when there is none.
    key = key.substr(0, key.find('`'));
    const std::string* last = path.empty() ? nullptr : std::get_if<std::string>(&path.back());
    // The path may already end at the unknown key; adding it again would name it twice.
    if (last == nullptr || *last != key) path.emplace_back(std::string(key));
    return {JobLoadError::Unknown{field_path_text(path)}};
  }
  return {JobLoadError::Unreadable{field_path_text(path), std::string(message)}};
}

JobLoadError find_failing_field(const base::JsonValue& job, std::string_view message,
                                const JobReaders& readers) {
  // The line number refers to this text, written from the upgraded tree, so the path must be
  // looked up in it and not in the text the caller loaded.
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
  // `object` points into `tree`, so the reader below sees the upgraded fields.
  if (std::optional<JobLoadError> e = upgrade_job(*object, *format)) return std::unexpected(*e);

  auto job = readers.from_value(*tree);
  if (!job) return std::unexpected(find_failing_field(*tree, job.error(), readers));
  // The format returned is the one found before upgrading.
  return ParsedJob{std::move(*job), *format};
}

std::expected<Job, JobLoadError> read_job_text_with(std::string_view text,
                                                    const JobReaders& readers) {
  auto parsed = parse_job_text_with(text, readers);
  if (!parsed) return std::unexpected(std::move(parsed.error()));
  return std::move(parsed->job);
}

}  // namespace plyfold::job
