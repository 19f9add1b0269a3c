#pragma once
// The freedesktop.org Trash, the desktop's own wastebasket that file
// managers list and restore from. A file on the disk of the home trash
// ($XDG_DATA_HOME/Trash, else ~/.local/share/Trash) goes there; a file on
// another disk goes to that disk's top folder: .Trash/<uid> when .Trash is
// a real folder with the sticky bit, else .Trash-<uid>, made for us alone.
// Each move writes info/<name>.trashinfo first (created new, a suffix added
// until the name is free; the original path percent-encoded, the deletion
// time in local time) and gets it to the disk, then renames the file into
// files/<name>; a rename that fails takes the info file away again. A trash
// that can't be made is an error: nothing is ever deleted instead.
//
// Listing reads every info file of the trash that the paths' folders
// belong to: an item's name is the last component of its original path,
// its time the deletion date read as local time (either reading of the
// hour that repeats when the clocks go back counts).
//
// Blocking file work on the caller's thread (the interface thread, when a
// user deletes a job). Holds only the environment it was made with.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "app/os/env.hpp"
#include "app/os/recycle_bin.hpp"

namespace plyfold::app::os {

class FreedesktopTrash final : public RecycleBin {
 public:
  explicit FreedesktopTrash(Env env = process_env());

  BinResult<void> move_to_bin(std::span<const std::filesystem::path> paths) override;
  BinResult<bool> find_and_purge(const std::filesystem::path& path) override;
  BinResult<std::vector<std::filesystem::path>> missing_since(
      std::span<const std::filesystem::path> paths, std::int64_t since) override;

  // The trash folder a file in this folder goes to, made when missing.
  BinResult<std::filesystem::path> trash_for_folder(const std::filesystem::path& folder) const;

 private:
  Env env_;
};

// The path as a trash info file holds it: bytes other than letters, digits,
// "-", "_", ".", "~" and "/" as %XX; and back.
std::string percent_encode_path(std::string_view path);
std::string percent_decode(std::string_view text);

// A DeletionDate value (YYYY-MM-DDThh:mm:ss, local time) as seconds since
// 1970: the later reading when the hour repeats; nothing when it can't be
// read.
std::optional<std::int64_t> read_deletion_date(std::string_view text);

}  // namespace plyfold::app::os
