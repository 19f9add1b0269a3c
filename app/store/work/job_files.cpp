/*
 * Decides which files in a folder belong to a job by taking each name apart after the job's stem.
 * The public name test and the folder listing share one classifier, which expects both names in
 * lower case. The listing goes over the names twice, because only after the whole folder is read
 * is it known whether a job of another letter case lies there. A folder that can't be opened gives
 * an empty list, and an error on the way ends the reading with what was found so far.
 */
#include "app/store/work/job_files.hpp"

#include <algorithm>
#include <system_error>

#include "app/store/work/recovery_files.hpp"
#include "base/text.hpp"
#include "job/names_message.hpp"

namespace plyfold::app::store {
inline namespace work {

namespace {

std::string ascii_lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

bool is_digits(std::string_view s) { return base::is_ascii_digits(s); }

// The kind of a lower-cased name after the lower-cased stem.
std::optional<JobFileKind> classify_lower(std::string_view stem, std::string_view name) {
  if (!name.starts_with(stem)) return std::nullopt;
  const std::string_view rest = name.substr(stem.size());
  if (rest == ".json") return JobFileKind::JobFile;
  constexpr std::string_view sheet = "_sheet.";
  if (rest.starts_with(sheet)) {
    const std::string_view after = rest.substr(sheet.size());
    if (is_picture_ext(after)) return JobFileKind::Sheet;
    constexpr std::string_view saving = ".saving";
    // A temporary sheet has one more part between the picture extension and ".saving".
    // "_sheet.jpg.12.saving" leaves "jpg.12", and "jpg" passes; "_sheet.jpg.saving" leaves no dot
    // and is refused.
    if (!after.ends_with(saving)) return std::nullopt;
    const std::string_view middle = after.substr(0, after.size() - saving.size());
    const std::size_t dot = middle.rfind('.');
    if (dot == std::string_view::npos || dot + 1 == middle.size()) return std::nullopt;
    if (is_picture_ext(middle.substr(0, dot))) return JobFileKind::TempFile;
    return std::nullopt;
  }
  constexpr std::string_view format = ".format";
  // ".format" and ".json" take 12 characters together, so a longer rest has at least one character
  // between them: ".format3.json" has 13.
  if (rest.size() > 12 && rest.starts_with(format) && rest.ends_with(".json") &&
      is_digits(rest.substr(format.size(), rest.size() - format.size() - 5))) {
    return JobFileKind::FormatCopy;
  }
  if (!rest.starts_with(".json.")) return std::nullopt;
  if (rest == ".json.bak") return JobFileKind::BakCopy;
  constexpr std::string_view saving = ".saving";
  if (name.ends_with(saving)) {
    const std::string_view head = name.substr(0, name.size() - saving.size());
    const std::size_t dot = head.rfind('.');
    if (dot == std::string_view::npos || dot + 1 == head.size()) return std::nullopt;
    // With the ending and the part before it removed, what remains must itself be a file of the
    // job. "smith.json.12.saving" comes down to "smith.json" and counts as temporary. A temporary
    // file of a temporary file is refused.
    const auto inner = classify_lower(stem, head.substr(0, dot));
    if (inner && *inner != JobFileKind::TempFile) return JobFileKind::TempFile;
    return std::nullopt;
  }
  constexpr std::string_view aside = ".aside";
  if (name.ends_with(aside)) {
    const std::string_view head = name.substr(0, name.size() - aside.size());
    const std::size_t dot = head.rfind('.');
    if (dot == std::string_view::npos || !is_digits(head.substr(dot + 1))) return std::nullopt;
    // The number and ".aside" are taken off and the rest is classified again, so a set-aside file
    // that was set aside once more is still recognised. Each call gets a shorter name, which ends
    // the recursion.
    if (classify_lower(stem, head.substr(0, dot)) == JobFileKind::Recovery) {
      return JobFileKind::Recovery;
    }
    return std::nullopt;
  }
  constexpr std::string_view recover = ".recover";
  // ".json." and ".recover" need 6 + 8 = 14 characters. ".json.recover" has only 13, the two
  // sharing a dot, and would make the length below wrap around.
  if (rest.ends_with(recover) && rest.size() >= 14) {
    std::string_view middle = rest.substr(6, rest.size() - 6 - recover.size());
    const std::size_t last = middle.rfind('.');
    if (last != std::string_view::npos) {
      const std::string_view counter = middle.substr(last + 1);
      // A last part of one to three digits is taken for a counter and dropped. "desk.4711.2"
      // becomes "desk.4711", while "desk.4711" stays whole. Exactly two parts must then remain,
      // the first not empty, before is_recovery_name has the last word.
      if (!counter.empty() && counter.size() <= 3 && is_digits(counter)) {
        middle = middle.substr(0, last);
      }
    }
    const std::size_t first = middle.find('.');
    if (first == std::string_view::npos || first == 0) return std::nullopt;
    if (middle.substr(first + 1).find('.') != std::string_view::npos) return std::nullopt;
    if (is_recovery_name(std::filesystem::path(std::string(name)))) return JobFileKind::Recovery;
  }
  return std::nullopt;
}

}  // namespace

bool is_picture_ext(std::string_view text) {
  const std::string ext = ascii_lower(text);
  return ext == "jpeg" || ext == "jpg" || ext == "png";
}

std::optional<JobFileKind> classify_job_file(std::string_view stem, std::string_view name) {
  return classify_lower(base::to_lower(stem), base::to_lower(name));
}

std::vector<JobFileEntry> job_files(const std::filesystem::path& job_path) {
  std::vector<JobFileEntry> out;
  const std::filesystem::path stem_path = job_path.stem();
  // Each name begins with an empty stem, so going on would match files of no particular job.
  if (stem_path.empty()) return out;
  const std::string& stem = stem_path.native();
  const std::string job_name = job_path.filename().native();
  std::filesystem::path folder = job_path.parent_path();
  // A bare file name has no parent path; its folder is the current one.
  if (folder.empty()) folder = ".";
  std::error_code ec;
  std::filesystem::directory_iterator it(folder, ec);
  if (ec) return out;
  struct Found {
    std::filesystem::path path;
    std::string name;
    JobFileKind kind;
  };
  std::vector<Found> found;
  // Set when, say, "smith.json" lies beside the job "Smith.json". Then "Smith.json.bak" is listed
  // and "smith.json.bak" is left out; without such a neighbour both are listed.
  bool other_case_job = false;
  const std::string lower_stem = base::to_lower(job::lossy_utf8(stem));
  for (; it != std::filesystem::directory_iterator(); it.increment(ec)) {
    if (ec) break;
    std::error_code kind_ec;
    // is_regular_file follows links, so a link to a plain file passes it and has to be turned away
    // by the second test.
    if (!it->is_regular_file(kind_ec) || it->is_symlink(kind_ec)) continue;
    const std::string name = it->path().filename().native();
    const auto kind = classify_lower(lower_stem, base::to_lower(job::lossy_utf8(name)));
    if (!kind) continue;
    if (*kind == JobFileKind::JobFile && name != job_name) {
      // Another job whose name differs only in letter case.
      other_case_job = true;
      continue;
    }
    found.push_back(Found{it->path(), name, *kind});
  }
  for (Found& f : found) {
    // Beside a job of another case, a file is this job's only when it
    // begins with this job's exact stem.
    if (other_case_job && f.kind != JobFileKind::JobFile && !f.name.starts_with(stem)) continue;
    out.push_back(JobFileEntry{std::move(f.path), f.kind});
  }
  // A directory is read in no set order, so the sort is what gives the list a fixed one. At most
  // one entry is the job file, since only the exact name was kept as one.
  std::stable_sort(out.begin(), out.end(), [](const JobFileEntry& a, const JobFileEntry& b) {
    const bool a_job = a.kind == JobFileKind::JobFile;
    const bool b_job = b.kind == JobFileKind::JobFile;
    if (a_job != b_job) return a_job;
    return a.path.compare(b.path) < 0;
  });
  return out;
}

}  // namespace work
}  // namespace plyfold::app::store
