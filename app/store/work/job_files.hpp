#pragma once
// Which files beside a job file are that job's, and of what kind: the job
// file itself, its measure sheets, the copies kept when an older format was
// saved, its spare, its files of unsaved work (set aside ones too) and the
// temporary files of interrupted writes. Deleting a job takes all of them.
//
// One job per exact name: on a disk where letter case matters, A.json and
// a.json are two jobs. A file is the job file only under the exact name;
// the other kinds match the stem without regard to case, except that when a
// job file of another case lies beside it, a file belongs to the job whose
// stem it begins with exactly, so deleting one never takes the other's
// files.
//
// Name tests are pure; the listing reads the folder on the caller's thread.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plyfold::app::store {
inline namespace work {

enum class JobFileKind : std::uint8_t {
  JobFile = 0,     // <stem>.json
  Sheet = 1,       // <stem>_sheet.<jpg|jpeg|png>
  FormatCopy = 2,  // <stem>.format<digits>.json
  BakCopy = 3,     // <stem>.json.bak
  Recovery = 4,    // a file of unsaved work, or one set aside
  TempFile = 5,    // a temporary file of an interrupted write
};

struct JobFileEntry {
  std::filesystem::path path;
  JobFileKind kind = JobFileKind::JobFile;
  friend bool operator==(const JobFileEntry&, const JobFileEntry&) = default;
};

// "jpeg", "jpg" or "png", in any ASCII case.
bool is_picture_ext(std::string_view text);

// The kind of a file named `name` beside a job of stem `stem`, both
// lower-cased first; nothing when it is no file of that job.
std::optional<JobFileKind> classify_job_file(std::string_view stem, std::string_view name);

// The job's files in its folder: the job file first, the rest in path
// order. Only plain files are listed.
std::vector<JobFileEntry> job_files(const std::filesystem::path& job_path);

}  // namespace work
}  // namespace plyfold::app::store
