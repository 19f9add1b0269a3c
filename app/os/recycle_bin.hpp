#pragma once
// The one service through which the program's files go to the desktop's
// Trash, and through which the Trash is looked into: move files there, find
// (and delete for good) a test file there, and tell which moved files are
// not among the Trash's newest items. The real one is FreedesktopTrash
// (trash.hpp); tests give fakes that keep some files, lose some, or fail to
// list. The program restores nothing: the user does that with the file
// manager.
//
// Failures are errnos with the system's words for them; words for the user
// are the callers'. One service lives as long as the application object,
// on the interface thread.
#include <cstdint>
#include <expected>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace plyfold::app::os {

struct BinError {
  int number = 0;           // errno, when the system gave one
  std::string description;  // the system's words for it
  friend bool operator==(const BinError&, const BinError&) = default;
};

// The error of an errno, with the system's words.
BinError bin_error_of(int number);

template <class T>
using BinResult = std::expected<T, BinError>;

class RecycleBin {
 public:
  virtual ~RecycleBin() = default;

  // Moves the files, one after another; the first failure ends the move and
  // is given back (files moved before it stay moved).
  virtual BinResult<void> move_to_bin(std::span<const std::filesystem::path> paths) = 0;

  // Whether this service can find items: without it no test file is made.
  virtual bool can_find_and_purge() const { return true; }
  // Whether any item named like the path's file name (or that name without
  // its extension) is in the Trash; those items are deleted for good.
  virtual BinResult<bool> find_and_purge(const std::filesystem::path& path) = 0;

  // Whether this service can list items by time: without it no moved file
  // is checked.
  virtual bool can_list_since() const { return true; }
  // Of the paths, those whose file name is not among the items the Trash
  // got at or after `since` minus 2 seconds (whole seconds since 1970).
  virtual BinResult<std::vector<std::filesystem::path>> missing_since(
      std::span<const std::filesystem::path> paths, std::int64_t since) = 0;
};

}  // namespace plyfold::app::os
