#pragma once
// One job file as the jobs list shows it, read completely without opening
// the job: its title and names, customer, date, where it stands, what stops
// it (won't open, won't solve) and its room outlines for the preview. A file
// that fails in any way still gets an entry that says so in one sentence.
// An entry is a plain value; nothing in it points back into the job.
//
// Threads: `scan_job_file` reads one file and its own copy of the settings
// and touches nothing shared, so several run at once on the scan's workers.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/store/files/folder_job.hpp"
#include "app/store/work/job_progress.hpp"
#include "geom/point.hpp"
#include "job/job.hpp"
#include "job/settings.hpp"
#include "plan/draw/composed/plan_drawing.hpp"

namespace plyfold::app::store {
inline namespace work {

struct JobListEntry {
  bool problem = false;  // won't open or won't solve
  std::string summary;
  std::filesystem::path path;
  std::string title;
  std::string status;
  std::string name;
  std::vector<std::vector<geom::PlanPoint>> outlines;
  std::vector<bool> outline_holes;  // one per outline: true for a hole in its room's floor
  // One per outline: how the plan fills its room's floor; with `layout`
  // (the job's products and their colours) the preview paints each room as
  // the plan does.
  std::vector<plan::draw::FillClass> outline_fills;
  std::optional<job::Layout> layout;
  std::optional<std::string> title_note;
  std::optional<std::string> last_name;
  std::optional<std::string> customer_line;
  std::optional<std::string> date;  // YYYY-MM-DD
  JobProgress progress;
  std::optional<std::string> name_more;
  std::optional<std::string> carpet_area;
  std::optional<std::string> carpet_line;
  std::optional<std::string> numbers_line;
  std::optional<std::string> product_line;
  std::optional<std::string> detail;
  std::optional<FolderJob> key;
  std::optional<std::string> product_color;
  std::optional<job::Customer> customer;
  std::uint64_t rooms = 0;
  std::uint64_t flights = 0;
  // The last-write time as a Windows file time: 100-nanosecond counts since
  // 1601-01-01.
  std::optional<std::uint64_t> modified;
  bool no_product_item = false;
  bool read_panicked = false;
  // A row made from the folder's listing alone while its reading is still
  // to come: only the path, the stem as title and name, the date and time.
  bool being_read = false;
  std::uint8_t stage = 0;  // 0 no rooms yet ... 5 handed off
  friend bool operator==(const JobListEntry&, const JobListEntry&) = default;
};

// The file's last-write time as a Windows file time; nothing when its
// metadata can't be read.
std::optional<std::uint64_t> windows_file_time(std::int64_t seconds, std::uint32_t nanoseconds);

JobListEntry scan_job_file(const std::filesystem::path& path, const job::Settings& shop);

// The entry of a file whose reading stopped with a program fault.
JobListEntry open_error_words(const std::filesystem::path& path);

// One line for the preview: "1 room, 2 flights of stairs, 123.45 SF."
std::string job_entry_summary(const JobListEntry& entry);

// Whether the entry passes the search box: the query, trimmed and in lower
// case, found in the last name, the title, the date or the date as shown.
bool entry_matches_search(const JobListEntry& entry, std::string_view query);
// The query as the search compares it (trimmed, lower case), so that a
// list asks it once; and the match with a query already in that form.
std::string search_query(std::string_view query);
bool entry_matches_query(const JobListEntry& entry, std::string_view lowered);

}  // namespace work
}  // namespace plyfold::app::store
