#pragma once
// Where a job stands on its way through the five steps (Rooms, Check, Lay
// out, Quote, Work order, then handed off), and the lines the jobs list
// shows for it: its status, its carpet's roll, and the reader's numbers not
// yet in a room. Plain records and pure functions: safe on any thread.
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "job/job.hpp"
#include "job/product.hpp"
#include "plan/rebuild/editor.hpp"
#include "units/length.hpp"

namespace plyfold::app::store {
inline namespace work {

struct JobProgress {
  std::optional<std::string> quoted;      // trimmed; absent when blank
  std::optional<std::string> handed_off;  // trimmed; absent when blank
  std::optional<std::uint32_t> newer_format;
  std::uint64_t numbers_off = 0;  // measurements that don't add up
  std::uint64_t open_items = 0;   // review items not looked at
  bool wont_open = false;
  bool drawn = false;
  bool layout_started = false;
  bool sheet_in = false;
  bool no_carpet = false;
  friend bool operator==(const JobProgress&, const JobProgress&) = default;
};

// The five steps' names, in their order.
inline constexpr std::array<std::string_view, 5> job_step_names = {"Rooms", "Check", "Lay out",
                                                                   "Quote", "Work order"};

// The marks, layout_started and no_carpet (from the job's own layout);
// everything else empty.
JobProgress job_progress(const job::Job& job);

// The open job's progress as far as its editor says: job_progress of its
// job, with no_carpet also set when every room's carpet is turned off.
JobProgress job_progress_of_editor(const plan::PlanEditor& editor);

// The job has a layout, at least one room or flight, and every plan room
// and measured flight has a layout entry turning its carpet off.
bool all_rooms_uncarpeted(const plan::PlanEditor& editor);

// The step a job is at, 0 to 5 (5: handed off).
std::uint8_t job_current_step(const JobProgress& progress);

// The one-line status in the jobs list.
std::string job_status_line(const JobProgress& progress);

// The step after s: 0 to 3 give 1 to 4; 4 and above give 5.
std::uint8_t next_job_step(std::uint8_t step);

// The hover help of a step in the jobs list's step column: "Step 1 of 5:
// Rooms" (or the handed-off line for 5), then the line of the five steps.
std::string job_step_tip(std::uint8_t step);

// The hover help of the jobs list's red dot; nothing when the job has none
// (a newer version's file never has one).
std::optional<std::string> job_red_dot_tip(const JobProgress& progress);

// Whether the job still needs the shop: it won't open, its numbers don't
// add up, or it is not handed off yet.
bool job_still_open(const JobProgress& progress);

// "12'0 wide. 18" x 24" repeat, half-drop match." or "12'0 wide. Plain, no
// pattern match."
std::string roll_pattern_text(const job::Product& product, units::Length roll_width);

// "From 3 rooms and 1 flight of stairs so far: 2 numbers on the photo
// aren't in a room yet."
std::string reader_leftover_text(std::uint64_t rooms, std::uint64_t flights, std::uint64_t numbers);

// The reader's line for the sheet photo's numbers not yet in a room,
// counting the plan's rooms that aren't stairs, and its flights (stairs
// rooms that count in the totals, and the measured flights); nothing
// without such numbers.
std::optional<std::string> reader_leftover_note(const plan::PlanEditor& editor);

// "<name>.json" in the folder when a file (not a folder) stands there.
std::optional<std::filesystem::path> json_file_in_folder(const std::filesystem::path& folder,
                                                         std::string_view name);

}  // namespace work
}  // namespace plyfold::app::store
