/*
 * Reads job files into jobs and writes jobs back, turning each failure into a typed error that the
 * text functions put into words. A write first forms the new text, then compares the file's
 * present content with what the mode allows, keeps a copy of an older format, and only then
 * replaces the file through safe_write_file. The text that a read or write returns is what the
 * caller passes as SameAsRead at the next save. The last functions work out file names and the
 * jobs folder.
 */
#include "app/store/files/job_file.hpp"

#include "app/os/errno_kind.hpp"
#include "app/store/files/bin_checks.hpp"
#include "app/store/files/write_words.hpp"
#include "base/text.hpp"
#include "job/file/records/file.hpp"
#include "job/file/values/file_format.hpp"
#include "job/file/write.hpp"

namespace plyfold::app::store {
inline namespace files {
namespace {

// Joins several lambdas into one visitor, each adding its call operator. std::visit must find a
// match for every alternative, so a new error type without its own lambda here doesn't compile.
template <class... F>
struct Overloaded : F... {
  using F::operator()...;
};

std::unexpected<JobReadError> read_message(std::string_view text) {
  return std::unexpected(JobReadError{JobReadError::Message{std::string(text)}});
}

std::unexpected<WriteJobError> write_error(WriteJobError::Message m) {
  return std::unexpected(WriteJobError{std::move(m)});
}

}  // namespace

std::expected<JobFileRead, JobReadError> read_job_file(os::FileOps& ops,
                                                       const std::filesystem::path& path) {
  auto bytes = ops.read_all(path, job_file_limit);
  if (!bytes) {
    switch (os::errno_kind(bytes.error().number)) {
      case os::ErrnoKind::not_found:
        return read_message(job_file_gone_text);
      case os::ErrnoKind::access_denied:
        return read_message(job_file_not_allowed_text);
      default:
        return read_message(job_file_unreadable_text);
    }
  }
  if (!base::is_valid_utf8(*bytes)) return read_message(job_file_not_text_text);
  auto job = job::read_job_text(*bytes);
  if (!job) return std::unexpected(JobReadError{std::move(job.error())});
  // The bytes are handed on unchanged beside the job, because a later SameAsRead save compares
  // them exactly; text written anew from the job might differ.
  return JobFileRead{std::move(*job), std::move(*bytes)};
}

std::expected<JobFileRead, JobReadError> read_job_file(const std::filesystem::path& path) {
  return read_job_file(os::real_file_ops(), path);
}

std::expected<job::Job, JobReadError> read_job(const std::filesystem::path& path) {
  auto read = read_job_file(path);
  if (!read) return std::unexpected(std::move(read.error()));
  return std::move(read->job);
}

std::string fmt_job_open_error(const JobReadError& error) {
  return std::visit(Overloaded{[](const JobReadError::Message& m) { return m.text; },
                               [](const job::JobLoadError& e) { return job::load_error_text(e); }},
                    error.error);
}

std::expected<JobWritten, WriteJobError> write_job_file(os::FileOps& ops,
                                                        const std::filesystem::path& path,
                                                        const job::Job& job,
                                                        const WriteJobMode& mode) {
  // Done before the disk is touched, so a job that can't be turned into text leaves the file and
  // its copies as they were.
  const auto text = job::write_job_text(job);
  if (!text) return write_error({text.error().message});

  const bool unchecked = std::holds_alternative<WriteJobMode::Unchecked>(mode.mode);
  const bool keep_spare = std::holds_alternative<WriteJobMode::KeepSpare>(mode.mode);
  const auto* same_as_read = std::get_if<WriteJobMode::SameAsRead>(&mode.mode);

  JobWritten written;
  const auto current = ops.read_all(path, job_file_limit);
  std::optional<std::string_view> expected;
  if (!current) {
    const bool gone = os::errno_kind(current.error().number) == os::ErrnoKind::not_found;
    // Unchecked goes on after any read failure, with expected left empty and was_missing false
    // even if the file is gone. The other two modes go on only when the file is gone.
    if (!unchecked) {
      if (!gone && same_as_read)
        return std::unexpected(WriteJobError{WriteJobError::CantReadNow{}});
      // Content that can't be read can't be kept as the spare either, so this is reported as a
      // failure of that step.
      if (!gone && keep_spare) {
        return std::unexpected(WriteJobError{WriteJobError::SafeWrite{
            WriteOutcome::failed(WriteStep::KeepSpare, WriteReason::NotWritten)}});
      }
      written.was_missing = true;
    }
  } else {
    expected = *current;
    std::optional<std::uint32_t> format;
    // Content that isn't UTF-8 gets no format, so it is neither refused as newer nor copied as
    // older; the mode alone decides about it.
    if (base::is_valid_utf8(*current)) format = job::peek_job_format(*current);
    // This holds in every mode, Unchecked included. It also comes before the comparison of texts,
    // so a file that is both newer and changed is reported as newer.
    if (format && *format > job::job_format) {
      return std::unexpected(WriteJobError{WriteJobError::NewerFormat{*format}});
    }
    // The comparison is byte for byte: a change in white space alone counts as a change.
    if (same_as_read && *current != same_as_read->text) {
      return std::unexpected(WriteJobError{WriteJobError::ChangedSinceRead{}});
    }
    if (format && *format < job::job_format) {
      // Only a complete copy ever holds the copy's name: a save that stopped
      // half way through one must not leave a part that later saves take
      // for the kept file.
      const std::filesystem::path copy = older_format_copy_name(path, *format);
      const auto made = create_file_once(ops, copy, *current);
      if (!made) {
        return write_error({"the file as the older Plyfold Pro saved it couldn't be kept (" +
                            std::string(write_outcome_text(made.error())) + ")"});
      }
      // older_copy is set only when this call created the copy. If create_file_once succeeds in
      // another way the save still goes on, but the caller isn't told of a new copy.
      if (*made == CreatedOnce::Created) written.older_copy = copy;
    }
  }

  // expected is a view into current, which therefore has to stay alive and unchanged until this
  // call returns.
  const WriteOutcome outcome = safe_write_file(ops, path, *text, expected, keep_spare, !unchecked);
  // The checks above saw the file at an earlier moment. This step means the writer found it
  // different when its turn came, and detail tells a file it couldn't read from one with other
  // content, so the caller gets the same errors as from the checks above.
  if (outcome.step == WriteStep::Changed) {
    if (outcome.detail == changed_unreadable) {
      return std::unexpected(WriteJobError{WriteJobError::CantReadNow{}});
    }
    return std::unexpected(WriteJobError{WriteJobError::ChangedSinceRead{}});
  }
  if (!outcome.is_done()) return std::unexpected(WriteJobError{WriteJobError::SafeWrite{outcome}});
  written.text = *text;
  // In a finished outcome a detail of 1 stands for a kept spare.
  written.spare_kept = outcome.detail == 1;
  return written;
}

std::expected<JobWritten, WriteJobError> write_job_file(const std::filesystem::path& path,
                                                        const job::Job& job,
                                                        const WriteJobMode& mode) {
  return write_job_file(os::real_file_ops(), path, job, mode);
}

std::string write_job_error_text(const WriteJobError& error) {
  return std::visit(
      Overloaded{
          [](const WriteJobError::Message& m) { return m.text; },
          [](const WriteJobError::NewerFormat& n) {
            return "a newer Plyfold Pro saved this job since you opened it (format " +
                   std::to_string(n.format) + ")";
          },
          [](const WriteJobError::ChangedSinceRead&) {
            return std::string("the job was saved somewhere else since it was read here");
          },
          [](const WriteJobError::CantReadNow&) {
            return std::string("the file can't be read just now");
          },
          [](const WriteJobError::SafeWrite& s) {
            return std::string(write_outcome_text(s.outcome));
          },
      },
      error.error);
}

std::filesystem::path older_format_copy_name(const std::filesystem::path& path,
                                             std::uint32_t format) {
  // Only the last extension goes: "lee.v2.json" in format 3 gives "lee.v2.format3.json", a name
  // that is_older_format_copy recognises, so the copy isn't listed as a job.
  std::string name = path.stem().native();
  name += ".format" + std::to_string(format) + ".json";
  return path.parent_path() / name;
}

std::string older_copy_saved_text(const std::filesystem::path& older_copy) {
  return "Saved. The file as the older Plyfold Pro saved it is kept beside it: " +
         shown_file_name(older_copy) + ".";
}

std::filesystem::path jobs_folder_path(const os::Env& env) {
  // A folder named in the environment is used as it stands, with nothing appended to it.
  if (auto folder = os::env_either(env, os::kJobsVar, os::kJobsVarOld))
    return std::filesystem::path(*folder);
  return default_jobs_folder(env);
}

std::filesystem::path default_jobs_folder(const os::Env& env) {
  std::filesystem::path home;
  if (auto profile = env.non_empty("USERPROFILE")) {
    home = *profile;
  } else if (auto h = env.non_empty("HOME")) {
    home = *h;
  }
  // With neither variable set home is empty, and the result is the relative path "Plyfold
  // Pro/jobs", which depends on the working directory.
  return home / "Plyfold Pro" / "jobs";
}

}  // namespace files
}  // namespace plyfold::app::store
