#pragma once
// The job's measure sheet, a picture file beside the job file named after
// it (sheet_path.hpp): the check a picture must pass to become one, putting
// a picture in (the sheets the job had go to the Trash), taking the sheet
// off (to the Trash), and the sentence for every outcome. The job file
// itself never changes: which picture is the sheet follows from the names.
//
// Putting a picture in never leaves the job without a sheet because a step
// failed: the picture is first copied to `<sheet>.new.saving` and that copy
// and its folder reach the disk; only then do the old sheets go to the
// Trash, and the copy is renamed onto the sheet's name. A crash in between
// leaves the old sheet, the new one, or the new one under its temporary
// name (a temporary file of the job, which goes with it when it is
// deleted).
//
// On the interface thread; the file steps and the Trash block the frame.
#include <expected>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/os/file_ops.hpp"
#include "app/store/files/bin_checks.hpp"

namespace plyfold::app::store {
inline namespace work {

struct SheetPut {
  BinCheck check;                                 // of moving the old sheets; Unchecked for none
  std::vector<std::filesystem::path> old_sheets;  // in listing order
  std::filesystem::path sheet;
  friend bool operator==(const SheetPut&, const SheetPut&) = default;
};

struct SheetOff {
  BinCheck check;
  std::vector<std::filesystem::path> sheets;
  friend bool operator==(const SheetOff&, const SheetOff&) = default;
};

// Nothing when the picture can be a measure sheet: a .jpg, .jpeg or .png
// whose content is that kind and decodes within the decoding limit; else
// the sentence.
std::optional<std::string> check_sheet_picture(const std::filesystem::path& picture);

std::expected<SheetPut, std::string> put_measure_sheet_beside_job(
    const std::filesystem::path& job_path, const std::filesystem::path& picture, RecycleBin& bin,
    os::FileOps& ops = os::real_file_ops());
std::string sheet_put_text(std::string_view name, const SheetPut& put);

std::expected<SheetOff, std::string> take_measure_sheet_off_job(
    const std::filesystem::path& job_path, RecycleBin& bin, os::FileOps& ops = os::real_file_ops());
std::string measure_sheet_off_note(const BinCheck& check);

}  // namespace work
}  // namespace plyfold::app::store
