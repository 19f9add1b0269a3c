#pragma once
// start.log: the append-only diary of how the program started, written for
// whoever sets up the shop's computers. An entry is a header line
// "== <UTC time>, Plyfold Pro <version>: <title>", its lines indented by
// three spaces, and an empty line. Writes are best effort: a failure is
// given back and callers ignore it unless they say otherwise.
//
// Each entry is one write on a freshly opened file, so entries of several
// threads never interleave; nothing else serialises them. The file starts
// over with the entry that would take it past 256 KiB.
#include <cstddef>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace plyfold::app::os {

inline constexpr std::uint64_t kStartLogLimit = 262'144;

// "1.0.0 (<short commit id>)", the id taken when the build was configured.
std::string_view version_text();

// Whole seconds since 1970-01-01 00:00:00 UTC, 0 when the clock reads
// earlier.
std::uint64_t unix_seconds_now();
// "YYYY-MM-DD hh:mm:ss UTC", proleptic Gregorian; years past 9999 take
// more digits.
std::string utc_time_text(std::uint64_t seconds);

std::string write_start_log_line(std::uint64_t seconds, std::string_view title,
                                 std::span<const std::string> lines);
// Makes the folders above the file when missing, then appends the text (or
// makes it the file's only content, past the limit). The system's words
// for a failure.
std::expected<void, std::string> append_start_log(const std::filesystem::path& path,
                                                  std::string_view text);
// Both, with the time now.
std::expected<void, std::string> log_start_entry(const std::filesystem::path& path,
                                                 std::string_view title,
                                                 std::span<const std::string> lines);

}  // namespace plyfold::app::os
