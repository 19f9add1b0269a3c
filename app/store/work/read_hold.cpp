/*
 * The reader is chosen once, when asked for: the wrapper keeps its own copy of the hold, and a
 * file of another name goes straight to the scan.
 */
#include "app/store/work/read_hold.hpp"

#include <chrono>
#include <filesystem>
#include <optional>
#include <system_error>
#include <thread>

#include "app/seams/test_switches.hpp"
#include "app/store/work/job_entry.hpp"

namespace plyfold::app::store {
inline namespace work {

EntryReader jobs_list_reader() {
  const std::optional<seams::ReadHold>& hold = seams::test_switches().hold_read;
  if (!hold) return scan_job_file;
  return [hold = *hold](const std::filesystem::path& path, const job::Settings& shop) {
    if (path.filename() == hold.name) {
      // With the error code `exists` doesn't throw; a failed check counts as not there and the
      // wait goes on.
      std::error_code ec;
      while (!std::filesystem::exists(hold.release, ec)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
      }
    }
    return scan_job_file(path, shop);
  };
}

}  // namespace work
}  // namespace plyfold::app::store
