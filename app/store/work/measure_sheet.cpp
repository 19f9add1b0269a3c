/*
 * Replaces or removes the picture that serves as a job's measure sheet, and words each result for
 * the user. Both operations take a fresh listing of the job's sheets, hand that whole list to the
 * bin, and compare it with what the bin reports as moved, so a refusal can say which files went
 * and which stayed. Putting a picture in runs in a fixed order: check, copy to a temporary name,
 * bin the old sheets, rename. Up to the bin step a failure leaves the job's sheets as they were;
 * after it, the text has to tell what became of them.
 */
#include "app/store/work/measure_sheet.hpp"

#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <system_error>

#include "app/os/bounded_check.hpp"
#include "app/os/platform_words.hpp"
#include "app/store/files/picture_file.hpp"
#include "app/store/files/reason_text.hpp"
#include "app/store/files/safe_write.hpp"
#include "app/store/files/sheet_path.hpp"
#include "app/store/files/title_text.hpp"
#include "app/store/work/job_files.hpp"
#include "base/sentence.hpp"
#include "picture/image_codec.hpp"

namespace plyfold::app::store {
inline namespace work {

namespace {

using std::filesystem::path;

std::string bin_word() { return std::string(os::platform_words.bin); }
// The number is an errno value, which the generic category turns into words: ENOSPC gives "No
// space left on device" on Linux. The words go inside brackets in a longer sentence, hence
// in_sentence.
std::string io_words(int number) { return in_sentence(std::generic_category().message(number)); }

std::string shown_name(const path& p) { return shown_file_name(p); }

// Both paths resolve and name one file; a path that doesn't resolve, or an
// answer that doesn't come in time, is no match.
bool same_file(const path& a, const path& b) {
  // The first argument spells out the question with both paths. A path can't contain a NUL, so two
  // different pairs never give the same text. The lambda holds its own copies of the paths, so it
  // doesn't lean on the caller's references if it outlasts the time limit.
  return os::bounded_check("same file\n" + a.native() + '\0' + b.native(), [a, b] {
    std::error_code ec;
    // canonical follows symbolic links and fails for a file that doesn't exist, so a link to the
    // sheet matches the sheet itself.
    const path ca = std::filesystem::canonical(a, ec);
    if (ec) return false;
    const path cb = std::filesystem::canonical(b, ec);
    if (ec) return false;
    return ca == cb;
  });
}

// A job can have several sheets at once, so callers handle a list; it keeps the order of
// job_files.
std::vector<path> sheets_of(const path& job_path) {
  std::vector<path> out;
  for (const JobFileEntry& e : job_files(job_path)) {
    if (e.kind == JobFileKind::Sheet) out.push_back(e.path);
  }
  return out;
}

// Paths are compared as spelled, not resolved, and the order of `sheets` is kept: sheets {a, b}
// with moved {a} give {b}.
std::vector<path> still_there(const std::vector<path>& sheets, const std::vector<path>& moved) {
  std::vector<path> out;
  for (const path& s : sheets) {
    if (std::find(moved.begin(), moved.end(), s) == moved.end()) out.push_back(s);
  }
  return out;
}

std::string joined_names(const std::vector<path>& paths) {
  std::vector<std::string> names;
  for (const path& p : paths) names.push_back(shown_name(p));
  return join_names(names);
}

path folder_of(const path& p) {
  // A bare name such as "job.json" has an empty parent, which can't be opened as a folder; "."
  // stands for the current one.
  const path parent = p.parent_path();
  return parent.empty() ? path(".") : parent;
}

// Copies the picture to `temp` and gets it, and the folder's entry, to the
// disk; the errno of the step that failed.
std::optional<int> copy_durably(os::FileOps& ops, const path& picture, const path& temp) {
  auto bytes = ops.read_all(picture, picture::decode_limit);
  if (!bytes) return bytes.error().number;
  (void)ops.remove_file(temp);
  auto file = ops.create_new_file(temp, std::nullopt);
  if (!file) return file.error().number;
  // The first failure is the one reported. A failed write skips the flush, but the file is closed
  // either way so that the handle isn't leaked, and an error from closing counts only when nothing
  // failed before it. The partial copy is left for the caller to remove.
  std::optional<int> failed;
  if (auto w = ops.write_all_bytes(*file, *bytes); !w) failed = w.error().number;
  if (!failed) {
    if (auto f = ops.flush_file(*file); !f) failed = f.error().number;
  }
  if (auto c = ops.close_file(*file); !c && !failed) failed = c.error().number;
  if (failed) return failed;
  (void)ops.fsync_folder(folder_of(temp));
  return std::nullopt;
}

}  // namespace

std::optional<std::string> check_sheet_picture(const path& picture) {
  const std::string name = shown_name(picture);
  const std::string ext = lower_extension(picture);
  if (!is_picture_ext(ext)) {
    return name + " isn't a JPG or PNG, so it can't be the measure sheet. Nothing changed.";
  }
  // Only picture extensions get this far, so whatever isn't png is read as JPEG.
  const picture::PictureKind kind =
      ext == "png" ? picture::PictureKind::png : picture::PictureKind::jpeg;
  // The same read as the sheet's loading, so the check passes exactly the
  // pictures that load.
  if (!read_picture_file(picture, kind)) {
    return name + " can't be read as a JPG or PNG: it may be damaged. Nothing changed.";
  }
  return std::nullopt;
}

std::expected<SheetPut, std::string> put_measure_sheet_beside_job(const path& job_path,
                                                                  const path& picture,
                                                                  RecycleBin& bin,
                                                                  os::FileOps& ops) {
  if (auto refused = check_sheet_picture(picture)) return std::unexpected(std::move(*refused));
  const std::vector<path> old_sheets = sheets_of(job_path);
  // Picking the present sheet is refused before anything is written; otherwise the picked file
  // itself would go to the bin with the old sheets.
  for (const path& old : old_sheets) {
    if (same_file(old, picture)) {
      return std::unexpected(
          std::string("That image is this job's measure sheet already. Nothing changed."));
    }
  }
  const path target = measure_sheet_path_for(job_path, picture);
  // The temporary name is the target's with a suffix, so both lie in one folder and the final
  // rename never crosses file systems.
  const path temp = with_name_suffix(target, ".new.saving");
  if (auto failed = copy_durably(ops, picture, temp)) {
    (void)ops.remove_file(temp);
    return std::unexpected("The image didn't copy beside the job (" + io_words(*failed) +
                           "). Nothing changed.");
  }
  const std::string name = shown_name(picture);
  BinCheck check = BinCheck::unchecked();
  if (!old_sheets.empty()) {
    BinMove move = move_files_to_bin(job_path, old_sheets, bin, ops);
    // Anything but Moved gives up the new picture, so its copy goes first. Three cases follow: no
    // sheet moved, some moved, or all moved and the bin still reported a failure. With old sheets
    // {a, b}, moved {a} is the second case and b remains the job's sheet; moved {a, b} is the
    // third and leaves none.
    if (move.kind != BinMove::Kind::Moved) {
      (void)ops.remove_file(temp);
      const std::string reason = in_sentence(move.reason);
      if (move.moved.empty()) {
        return std::unexpected("The measure sheet it has couldn't go to " + bin_word() + " (" +
                               reason + "), so it stays. Nothing changed.");
      }
      const std::string note = moved_files_note(move.moved, move.check);
      const std::vector<path> still = still_there(old_sheets, move.moved);
      if (!still.empty()) {
        return std::unexpected(
            name + " wasn't put in: the measure sheet it has went to " + bin_word() +
            " only part way (" + reason + "). " + note + " " + joined_names(still) +
            " stayed beside the job: " + (still.size() == 1 ? "it's" : "one of them is") +
            " this job's measure sheet now.");
      }
      return std::unexpected(name + " wasn't put in: " + bin_word() +
                             " took the measure sheet it had, then said no (" + reason + "). " +
                             note + " This job has no measure sheet now: choose one again.");
    }
    check = std::move(move.check);
  }
  // The old sheets have left the folder by now, so "Nothing changed" holds here only for a job
  // that had none; otherwise the text passes on what the bin check found about them.
  if (auto moved = ops.rename_over(temp, target); !moved) {
    (void)ops.remove_file(temp);
    std::string out = "The new measure sheet didn't take its place beside the job (" +
                      io_words(moved.error().number) + "). ";
    out += old_sheets.empty() ? "Nothing changed." : bin_check_note(check, "The one it had");
    return std::unexpected(std::move(out));
  }
  (void)ops.fsync_folder(folder_of(target));
  return SheetPut{std::move(check), old_sheets, target};
}

std::string sheet_put_text(std::string_view name, const SheetPut& put) {
  if (put.old_sheets.empty()) {
    return std::string(name) + " is this job's measure sheet now (a copy, beside the job).";
  }
  return std::string(name) + " is this job's measure sheet now. " +
         bin_check_note(put.check, "The one it had");
}

std::expected<SheetOff, std::string> take_measure_sheet_off_job(const path& job_path,
                                                                RecycleBin& bin, os::FileOps& ops) {
  const std::vector<path> sheets = sheets_of(job_path);
  if (sheets.empty())
    return std::unexpected(std::string("This job has no measure sheet to remove."));
  BinMove move = move_files_to_bin(job_path, sheets, bin, ops);
  // The same three cases as when putting a picture in. Even when every sheet went, a kind other
  // than Moved is returned as an error, so the caller gets a sentence and no SheetOff.
  if (move.kind == BinMove::Kind::Moved) return SheetOff{std::move(move.check), sheets};
  const std::string reason = in_sentence(move.reason);
  if (move.moved.empty()) {
    return std::unexpected("The measure sheet couldn't go to " + bin_word() + " (" + reason +
                           "), so it stays. Nothing changed.");
  }
  const std::string note = moved_files_note(move.moved, move.check);
  const std::vector<path> still = still_there(sheets, move.moved);
  if (!still.empty()) {
    return std::unexpected("The measure sheet is only partly off this job: " + joined_names(still) +
                           " couldn't go to " + bin_word() + " (" + reason + "), so " +
                           (still.size() == 1 ? "it stays" : "they stay") +
                           " beside the job as its measure sheet. " + note);
  }
  return std::unexpected("The measure sheet is off this job, though " + bin_word() +
                         " said no after taking it (" + reason + "). " + note);
}

std::string measure_sheet_off_note(const BinCheck& check) {
  // For these two kinds the note comes from the check's own result, since the closing sentence
  // promises that the sheet can be put back from the bin.
  if (check.kind == BinCheck::Kind::NotKept || check.kind == BinCheck::Kind::NotRead) {
    return "The measure sheet is off this job. " + bin_check_note(check, "It");
  }
  return "The measure sheet is off this job. It's in " + bin_word() +
         ": you can put it back from there.";
}

}  // namespace work
}  // namespace plyfold::app::store
