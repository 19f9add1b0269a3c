#include "app/store/work/read_hold.hpp"

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <thread>

#include "app/os/env.hpp"
#include "app/store/work/job_entry.hpp"

namespace plyfold::app::store {
inline namespace work {

namespace {

struct ReadHold {
  std::string name;
  std::filesystem::path release;
};

// The name ends at the first colon: the checks' job files have none in
// their names.
std::optional<ReadHold> read_hold_asked() {
  const std::optional<std::string> value = os::process_env().non_empty("PLYFOLD_TEST_HOLD_READ");
  if (!value) return std::nullopt;
  const std::size_t colon = value->find(':');
  if (colon == std::string::npos || colon == 0 || colon + 1 == value->size()) return std::nullopt;
  return ReadHold{value->substr(0, colon), value->substr(colon + 1)};
}

}  // namespace

EntryReader jobs_list_reader() {
  static const std::optional<ReadHold> hold = read_hold_asked();
  if (!hold) return scan_job_file;
  return [](const std::filesystem::path& path, const job::Settings& shop) {
    if (path.filename() == hold->name) {
      std::error_code ec;
      while (!std::filesystem::exists(hold->release, ec)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
      }
    }
    return scan_job_file(path, shop);
  };
}

}  // namespace work
}  // namespace plyfold::app::store
