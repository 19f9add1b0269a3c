/*
 * Builds one entry of the start log as a single string and appends it to the file in one go.
 * log_start_entry reads the clock, has the whole entry formatted, then passes it on to be written.
 * The formatting takes its seconds as an argument and touches neither clock nor file, so equal
 * input gives equal text. The folder is made before the file's size is asked, and that size
 * decides whether the text is added or replaces what is there.
 */
#include "app/os/start_log.hpp"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <system_error>

#include "app/os/append_file.hpp"
#include "app/os/path_text.hpp"
#include "app/os/product_name.hpp"
#include "base/text.hpp"

#ifndef PLYFOLD_BUILD_ID
#define PLYFOLD_BUILD_ID "unknown"
#endif

namespace plyfold::app::os {

namespace {

// The width is a minimum: 7 at width 2 gives "07", while 12345 at width 4 keeps all its digits.
void append_padded(std::string& out, std::uint64_t n, int width) {
  const std::string digits = std::to_string(n);
  for (int i = static_cast<int>(digits.size()); i < width; ++i) out += '0';
  out += digits;
}

}  // namespace

std::string_view version_text() { return "1.0.0 (" PLYFOLD_BUILD_ID ")"; }

std::uint64_t unix_seconds_now() {
  const auto since = std::chrono::system_clock::now().time_since_epoch();
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(since).count();
  // A clock set before 1970 gives a negative count, which the cast would turn into a huge one.
  return seconds < 0 ? 0 : static_cast<std::uint64_t>(seconds);
}

std::string utc_time_text(std::uint64_t seconds) {
  const std::uint64_t days = seconds / 86'400;
  const std::uint64_t in_day = seconds % 86'400;
  // Civil date from a day count (days since 1970-01-01), in unsigned
  // arithmetic over eras of 400 years starting on 0000-03-01.
  const std::uint64_t z = days + 719'468;
  // Worked for day 0: z is 719468, era 4, doe 135080, yoe 369, doy 306 and mp 10, which gives day
  // 1, month 1 and year 369 + 1600 + 1 = 1970.
  const std::uint64_t era = z / 146'097;
  const std::uint64_t doe = z - era * 146'097;
  const std::uint64_t yoe = (doe - doe / 1'460 + doe / 36'524 - doe / 146'096) / 365;
  // Years are counted from 1 March here, so a leap day is the last day of its year and shifts no
  // other month.
  const std::uint64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const std::uint64_t mp = (5 * doy + 2) / 153;
  const std::uint64_t day = doy - (153 * mp + 2) / 5 + 1;
  const std::uint64_t month = mp < 10 ? mp + 3 : mp - 9;
  // January and February close the March-based year, so they belong to the next calendar year.
  const std::uint64_t year = yoe + era * 400 + (month <= 2 ? 1 : 0);
  std::string out;
  append_padded(out, year, 4);
  out += '-';
  append_padded(out, month, 2);
  out += '-';
  append_padded(out, day, 2);
  out += ' ';
  append_padded(out, in_day / 3'600, 2);
  out += ':';
  append_padded(out, in_day / 60 % 60, 2);
  out += ':';
  append_padded(out, in_day % 60, 2);
  out += " UTC";
  return out;
}

std::string write_start_log_line(std::uint64_t seconds, std::string_view title,
                                 std::span<const std::string> lines) {
  std::string out = "== ";
  out += utc_time_text(seconds);
  out += ", ";
  out += kProductName;
  out += ' ';
  out += version_text();
  out += ": ";
  out += title;
  out += '\n';
  for (const std::string& line : lines) {
    out += "   ";
    for (const char c : base::trim_end(line)) {
      out += c;
      // A line break inside a line is followed by the indent too, so "a\nb" stays visibly part of
      // its entry.
      if (c == '\n') out += "   ";
    }
    out += '\n';
  }
  out += '\n';
  return out;
}

std::expected<void, std::string> append_start_log(const std::filesystem::path& path,
                                                  std::string_view text) {
  const std::filesystem::path folder = parent_or_empty(path);
  // A bare file name has no folder part, and there is then nothing to make.
  if (!folder.empty()) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) return std::unexpected(ec.message());
  }
  bool start_over = false;
  // A sum of exactly the limit still fits: 262000 bytes take 144 more, but 145 start the file
  // over. Without a size the text is appended.
  if (const auto size = size_of_file(path)) start_over = *size + text.size() > kStartLogLimit;
  if (auto written = append_to_file(path, text, start_over); !written) {
    return std::unexpected(std::system_category().message(written.error()));
  }
  return {};
}

std::expected<void, std::string> log_start_entry(const std::filesystem::path& path,
                                                 std::string_view title,
                                                 std::span<const std::string> lines) {
  return append_start_log(path, write_start_log_line(unix_seconds_now(), title, lines));
}

}  // namespace plyfold::app::os
