#include "app/os/mount_table.hpp"

#include <algorithm>
#include <cstddef>
#include <fstream>
#include <iterator>
#include <optional>

namespace plyfold::app::os {

namespace {

// "\040" and its kin as the byte they stand for; anything else as it is.
std::string unescaped(std::string_view field) {
  const auto octal = [](char c) { return c >= '0' && c <= '7'; };
  std::string out;
  for (std::size_t i = 0; i < field.size(); ++i) {
    if (field[i] == '\\' && i + 3 < field.size() && octal(field[i + 1]) && octal(field[i + 2]) &&
        octal(field[i + 3])) {
      out += static_cast<char>((field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 +
                               (field[i + 3] - '0'));
      i += 3;
      continue;
    }
    out += field[i];
  }
  return out;
}

// The field after the first run of blanks, or nothing.
std::optional<std::string_view> second_field(std::string_view line) {
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  std::size_t i = 0;
  while (i < line.size() && blank(line[i])) ++i;
  if (i == line.size() || line[i] == '#') return std::nullopt;
  while (i < line.size() && !blank(line[i])) ++i;
  while (i < line.size() && blank(line[i])) ++i;
  std::size_t end = i;
  while (end < line.size() && !blank(line[end])) ++end;
  if (end == i) return std::nullopt;
  return line.substr(i, end - i);
}

// The path without "." and "..", and without a separator at its end.
std::filesystem::path tidy(const std::filesystem::path& path) {
  std::filesystem::path out = path.lexically_normal();
  if (out.has_relative_path() && !out.has_filename()) out = out.parent_path();
  return out;
}

// How many components deep `point` is when the folder is it or lies in it.
std::optional<std::size_t> depth_holding(const std::filesystem::path& point,
                                         const std::filesystem::path& folder) {
  std::size_t depth = 0;
  auto f = folder.begin();
  for (const auto& part : point) {
    if (f == folder.end() || *f != part) return std::nullopt;
    ++f;
    ++depth;
  }
  return depth;
}

}  // namespace

std::vector<std::filesystem::path> mount_points(std::string_view table) {
  std::vector<std::filesystem::path> points;
  while (!table.empty()) {
    const std::size_t end = table.find('\n');
    const std::string_view line = table.substr(0, end);
    table = end == std::string_view::npos ? std::string_view() : table.substr(end + 1);
    const std::optional<std::string_view> field = second_field(line);
    if (!field) continue;
    std::filesystem::path point(unescaped(*field));
    if (point.is_absolute()) points.push_back(tidy(point));
  }
  return points;
}

bool under_unmounted_entry(std::string_view fstab, std::string_view mounts,
                           const std::filesystem::path& folder) {
  if (!folder.is_absolute()) return false;
  const std::vector<std::filesystem::path> mounted = mount_points(mounts);
  if (mounted.empty()) return false;
  const std::filesystem::path at = tidy(folder);
  // The nearest listed point above the folder decides: a mounted one, or
  // one of fstab's alone.
  std::optional<std::size_t> nearest_listed;
  for (const std::filesystem::path& point : mount_points(fstab)) {
    if (const auto depth = depth_holding(point, at)) {
      nearest_listed = std::max(nearest_listed.value_or(0), *depth);
    }
  }
  if (!nearest_listed) return false;
  for (const std::filesystem::path& point : mounted) {
    if (const auto depth = depth_holding(point, at); depth && *depth >= *nearest_listed) {
      return false;
    }
  }
  return true;
}

std::string read_table_text(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace plyfold::app::os
