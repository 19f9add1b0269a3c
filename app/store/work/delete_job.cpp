/*
 * Gathers a job's files, runs the checks that can refuse the delete, moves all the files in one
 * call and turns what came back into a `JobDelete`. `job_deleted_text` words the kind JobDeleted
 * and `job_not_deleted_text` the kind Partly; both choose by the bin check, since a file that left
 * the folder may still not have been kept. A refusal before the move carries no moved files and an
 * unchecked bin, which leads to the words that nothing was deleted. Help lines go from the refusal
 * to `recycle_bin_warning`, where they decide the warning.
 */
#include "app/store/work/delete_job.hpp"

#include "app/os/platform_words.hpp"
#include "app/store/files/reason_text.hpp"
#include "base/sentence.hpp"

namespace plyfold::app::store {
inline namespace work {

namespace {

using std::filesystem::path;

std::string count_of(std::size_t n, std::string_view one, std::string_view many) {
  return std::to_string(n) + " " + std::string(n == 1 ? one : many);
}

std::string bin() { return std::string(os::platform_words.bin); }

}  // namespace

std::string delete_confirm_text(std::span<const JobFileEntry> entries) {
  std::size_t sheets = 0, older = 0, unsaved = 0, temps = 0;
  for (const JobFileEntry& e : entries) {
    switch (e.kind) {
      case JobFileKind::Sheet:
        ++sheets;
        break;
      case JobFileKind::FormatCopy:
      case JobFileKind::BakCopy:
        ++older;
        break;
      case JobFileKind::Recovery:
        ++unsaved;
        break;
      case JobFileKind::TempFile:
        ++temps;
        break;
      // Not counted, because the "It" that opens the sentence already stands for the job file.
      case JobFileKind::JobFile:
        break;
    }
  }
  std::vector<std::string> parts;
  if (sheets > 0) parts.push_back("its measure sheet");
  if (older > 0) parts.push_back(count_of(older, "older copy", "older copies"));
  if (unsaved > 0) parts.push_back("its unsaved work");
  // Sheets after the first count as other files.
  const std::size_t other = temps + (sheets > 0 ? sheets - 1 : 0);
  // Three sheets and one temporary file give "its measure sheet" and "3 other files": one
  // temporary file plus the two sheets after the first.
  if (other > 0) parts.push_back(count_of(other, "other file", "other files"));
  if (parts.empty()) return "It goes to " + bin() + ". You can put it back from there.";
  return "It goes to " + bin() + ", with " + join_names(parts) +
         ". You can put it back from there.";
}

// The checks run in order and the first refusal ends the delete with every file still in place.
// The list of files has to be made before the open-file check, which needs it, and an empty list
// stops here so that a job already gone isn't reported as deleted.
JobDelete delete_job_to_bin(const path& job_path, RecycleBin& bin, os::FileOps& ops) {
  const auto refused = [](std::string reason, std::vector<std::string> help = {}) {
    return JobDelete{
        JobDelete::Kind::Partly, BinCheck::unchecked(), std::move(reason), {}, std::move(help)};
  };
  if (auto refusal = check_job_not_network(job_path)) return refused(std::move(*refusal));
  std::vector<path> paths;
  for (const JobFileEntry& e : job_files(job_path)) paths.push_back(e.path);
  if (paths.empty()) return refused("its file isn't there any more");
  if (auto refusal = check_files_not_open(paths)) return refused(std::move(*refusal));
  const path parent = job_path.parent_path();
  // A job path without a folder part has an empty parent, so the current folder is checked
  // instead.
  if (auto refusal = check_bin_takes_files(parent.empty() ? path(".") : parent, bin, ops)) {
    std::vector<std::string> help;
    // Help is given for this one refusal only. `recycle_bin_warning` takes any help lines to mean
    // that the bin is off, so lines added for another refusal would bring up the wrong title.
    if (*refusal == os::platform_words.bin_off_refusal) help = bin_help_lines();
    return refused(std::move(*refusal), std::move(help));
  }
  MovedAndChecked done = move_and_look(paths, bin, ops);
  // An error can come after some files have moved, so the moved list and the check go into the
  // result with it; the sentence needs both to say where those files are now.
  if (done.error) {
    return JobDelete{JobDelete::Kind::Partly,
                     std::move(done.check),
                     bin_error_text(*done.error),
                     std::move(done.moved),
                     {}};
  }
  // Success is judged by count: with four files listed and three moved, the job is only partly
  // deleted even though no error was reported.
  if (done.moved.size() == paths.size()) {
    return JobDelete{
        JobDelete::Kind::JobDeleted, std::move(done.check), {}, std::move(done.moved), {}};
  }
  return JobDelete{JobDelete::Kind::Partly,
                   std::move(done.check),
                   "some of its files stayed where they were",
                   std::move(done.moved),
                   {}};
}

std::string job_deleted_text(std::string_view name, const BinCheck& check) {
  const std::string who(name);
  switch (check.kind) {
    case BinCheck::Kind::NotKept:
      return who + " was deleted, but " + not_kept_sentence(check.not_kept, true);
    case BinCheck::Kind::NotRead:
      return who + " is gone from the jobs folder, but " + bin() +
             " couldn't be read after the move (" + in_sentence(check.text) +
             "), so it wasn't checked that " + std::string(os::platform_words.bin_keeper) +
             " kept its files there.";
    case BinCheck::Kind::Kept:
    case BinCheck::Kind::Unchecked:
      break;
  }
  return who + " moved to " + bin() + ".";
}

// `n` is how many of the moved files are in the bin. With 3 moved and 2 there it reads "2 of its
// files are there: put them back from there."; "already" is added only when the two numbers are
// equal.
std::string files_there_phrase(std::size_t moved_count, std::size_t n) {
  const std::string count = n == 1 ? "1 of its files is" : std::to_string(n) + " of its files are";
  return count + " there" + (n == moved_count ? " already" : "") + ": put " +
         (n == 1 ? "it" : "them") + " back from there.";
}

std::string job_not_deleted_text(std::string_view name, const JobDelete& partly) {
  const std::size_t d = partly.moved.size();
  const std::string head = "Couldn't move " + std::string(name) + " to " + bin() + ": " +
                           in_sentence(partly.reason) + ".";
  if (d == 0) return head + " Nothing was deleted.";
  switch (partly.check.kind) {
    case BinCheck::Kind::NotKept: {
      const std::size_t e = partly.check.not_kept.size();
      std::string out = head + " " + not_kept_sentence(partly.check.not_kept);
      // With 3 files moved and 1 not kept, the phrase speaks of the other 2. When none was kept
      // there is nothing to put back and it is left out.
      if (e < d) out += " " + files_there_phrase(d, d - e);
      return out;
    }
    case BinCheck::Kind::NotRead:
      return head + " " + (d == 1 ? "1 of its files is" : std::to_string(d) + " of its files are") +
             " gone from the folder, but " + bin() + " couldn't be read after (" +
             in_sentence(partly.check.text) + "), so it wasn't checked that " +
             (d == 1 ? "it is" : "they are") + " there.";
    case BinCheck::Kind::Kept:
    case BinCheck::Kind::Unchecked:
      break;
  }
  return head + " " + files_there_phrase(d, d) + " Nothing was deleted for good.";
}

std::optional<BinWarning> recycle_bin_warning(std::string_view sentence, const BinCheck& check,
                                              std::span<const std::string> help) {
  // Help is looked at first, because it comes with a refusal before the move, where the check is
  // still unchecked and would give no warning.
  if (!help.empty()) {
    return BinWarning{std::string(os::platform_words.bin_off_title),
                      std::vector<std::string>(help.begin(), help.end())};
  }
  if (check.kind == BinCheck::Kind::NotKept) {
    return BinWarning{std::string(os::platform_words.bin_not_all_title), {std::string(sentence)}};
  }
  if (check.kind == BinCheck::Kind::NotRead) {
    return BinWarning{std::string(os::platform_words.bin_unchecked_title), {std::string(sentence)}};
  }
  return std::nullopt;
}

std::vector<std::string> bin_help_lines() {
  return {std::string(os::platform_words.bin_help_first),
          "On a drive that has none (a USB stick), move the jobs folder to this computer's own "
          "drive."};
}

}  // namespace work
}  // namespace plyfold::app::store
