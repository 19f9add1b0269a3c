#pragma once
// start.log read back as its entries: each one's title and its lines, the
// three-space indent taken off. The time and version in the header are
// left out, so tests compare whole entries exactly.
#include <filesystem>
#include <string>
#include <vector>

#include "app/os/temp_folder.hpp"

namespace plyfold::app::gfx::testing {

struct LogEntry {
  std::string title;
  std::vector<std::string> lines;
  friend bool operator==(const LogEntry&, const LogEntry&) = default;
};

inline std::vector<LogEntry> log_entries(const std::filesystem::path& start_log) {
  const std::string text = os::testing::file_text(start_log);
  std::vector<LogEntry> out;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(pos, end - pos);
    pos = end + 1;
    if (line.starts_with("== ")) {
      // "== <time>, Plyfold Pro <version>: <title>"
      const std::size_t colon = line.find("): ");
      out.push_back(LogEntry{colon == std::string::npos ? line : line.substr(colon + 3), {}});
    } else if (line.starts_with("   ") && !out.empty()) {
      out.back().lines.push_back(line.substr(3));
    }
  }
  return out;
}

}  // namespace plyfold::app::gfx::testing
