#pragma once
// The appending write of the start log and the other small diaries: one
// write call on a freshly opened file, so that entries of two threads never
// interleave. No state; safe on any thread.
#include <cstdint>
#include <expected>
#include <filesystem>
#include <string_view>

namespace plyfold::app::os {

// Opens the file for appending (made 0666 less the umask when missing) and
// writes the bytes; with `truncate` the file is emptied first. The errno of
// a failure.
std::expected<void, int> append_to_file(const std::filesystem::path& path, std::string_view bytes,
                                        bool truncate);
// The size of a file, or the errno.
std::expected<std::uint64_t, int> size_of_file(const std::filesystem::path& path);

}  // namespace plyfold::app::os
