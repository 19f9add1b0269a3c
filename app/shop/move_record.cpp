#include "app/shop/move_record.hpp"

#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "app/store/work/jobs_scan.hpp"
#include "base/text.hpp"

namespace plyfold::app::shop {

namespace {

constexpr std::string_view kMovingKey = "moving_jobs_to";

}  // namespace

std::optional<std::filesystem::path> recorded_move_to(const store::FoldersFile& folders) {
  for (const base::JsonMember& m : folders.rest) {
    if (m.key != kMovingKey) continue;
    const std::string* text = m.value.if_string();
    if (text && !text->empty()) return std::filesystem::path(*text);
  }
  return std::nullopt;
}

void set_recorded_move(store::FoldersFile& folders,
                       const std::optional<std::filesystem::path>& to) {
  std::erase_if(folders.rest, [](const base::JsonMember& m) { return m.key == kMovingKey; });
  if (to) {
    folders.rest.push_back(
        {std::string(kMovingKey), base::JsonValue(base::lossy_utf8(to->native()))});
  }
}

bool recorded_move_ended(const std::filesystem::path& from, const std::filesystem::path& to) {
  std::error_code ec;
  const bool from_gone = !std::filesystem::exists(std::filesystem::symlink_status(from, ec)) &&
                         (!ec || ec == std::errc::no_such_file_or_directory);
  std::error_code ec_to;
  return from_gone && std::filesystem::is_directory(to, ec_to);
}

std::vector<store::JobListEntry> jobs_of_both_folders(const std::filesystem::path& folder,
                                                      std::vector<store::JobListEntry> jobs,
                                                      const std::filesystem::path& other,
                                                      std::vector<store::JobListEntry> others) {
  std::set<std::filesystem::path> names;
  for (const store::JobListEntry& e : jobs) names.insert(e.path.lexically_relative(folder));
  bool added = false;
  for (store::JobListEntry& e : others) {
    if (names.contains(e.path.lexically_relative(other))) continue;
    jobs.push_back(std::move(e));
    added = true;
  }
  if (added) std::stable_sort(jobs.begin(), jobs.end(), store::jobs_list_order);
  return jobs;
}

}  // namespace plyfold::app::shop
