#pragma once
// Where the user goes when leaving the open job: close the window, back to
// the Jobs screen, open another job file, or start a new job. The job
// screen asks its save question first and then hands the intent to the
// App, which carries it out.
//
// A plain value; any thread.
#include <cstdint>
#include <filesystem>

namespace plyfold::app::screen {
inline namespace session {

struct LeaveIntent {
  enum class Kind : std::uint8_t { close_window, back_to_jobs, open_job, new_job };
  Kind kind = Kind::back_to_jobs;
  std::filesystem::path path;  // the job file, for open_job

  static LeaveIntent close_window() { return {Kind::close_window, {}}; }
  static LeaveIntent back_to_jobs() { return {Kind::back_to_jobs, {}}; }
  static LeaveIntent open_job(std::filesystem::path path) {
    return {Kind::open_job, std::move(path)};
  }
  static LeaveIntent new_job() { return {Kind::new_job, {}}; }

  friend bool operator==(const LeaveIntent&, const LeaveIntent&) = default;
};

}  // namespace session
}  // namespace plyfold::app::screen
