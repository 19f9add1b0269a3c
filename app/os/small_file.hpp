#pragma once
// Whole-file reads of the program's own small files (graphics.txt,
// folders.json and the like), which outside programs or people may have
// replaced by anything: the file is opened without blocking and checked
// after opening, so a FIFO, a device or a folder is refused instead of
// hanging, and a file over the caller's cap is refused instead of read.
// The appending write of the start log is here too.
//
// No state; safe on any thread.
#include <cstddef>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <string>
#include <string_view>

namespace plyfold::app::os {

enum class SmallFileFault : std::uint8_t {
  missing,      // no file of that name (or a folder on its way is missing)
  not_regular,  // a folder, a FIFO, a device
  too_big,      // over the cap
  failed,       // any other error; `error` holds its errno
};

struct SmallFileError {
  SmallFileFault fault = SmallFileFault::failed;
  int error = 0;  // errno, when there was one
};

std::expected<std::string, SmallFileError> read_small_file(const std::filesystem::path& path,
                                                           std::size_t cap);

// Opens the file for appending (made 0666 less the umask when missing) and
// writes the bytes with one write call, so that entries of two threads
// never interleave; with `truncate` the file is emptied first. The errno
// of a failure.
std::expected<void, int> append_to_file(const std::filesystem::path& path, std::string_view bytes,
                                        bool truncate);
// The size of a file, or the errno.
std::expected<std::uint64_t, int> size_of_file(const std::filesystem::path& path);

}  // namespace plyfold::app::os
