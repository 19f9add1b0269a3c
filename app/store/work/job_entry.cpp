/*
 * Turns one job file into a self-contained row for the list. A file that can't be read gives a row
 * made from its path, metadata and error alone. Otherwise the solve decides: a failure gives a
 * problem count and the job's own rooms, a success takes its figures from the plan. The progress
 * record is filled along the way, and the stage and status are worked out from it at the end. The
 * search and the preview sentence need only the finished row.
 */
#include "app/store/work/job_entry.hpp"

#include "app/os/file_ops.hpp"
#include "app/store/files/job_file.hpp"
#include "app/store/files/title_text.hpp"
#include "app/store/work/entry_plan.hpp"
#include "base/int128.hpp"
#include "base/text.hpp"
#include "job/derived/lookup_words.hpp"
#include "job/derived/numbers.hpp"
#include "job/derived/room_product.hpp"
#include "plan/model/date.hpp"
#include "plan/model/plan_queries.hpp"
#include "plan/model/titles.hpp"
#include "solve/solve_job.hpp"
#include "solve/solve_words.hpp"

namespace plyfold::app::store {
inline namespace work {
namespace {

std::optional<std::uint64_t> modified_of(const std::filesystem::path& path) {
  const auto info = os::real_file_ops().file_info(path);
  if (!info) return std::nullopt;
  return windows_file_time(info->modified.seconds, info->modified.nanoseconds);
}

JobListEntry wont_open_entry(const std::filesystem::path& path, const JobReadError& error) {
  JobListEntry e;
  e.path = path;
  e.modified = modified_of(path);
  const std::string stem = base::lossy_utf8(path.stem().native());
  const std::string words = fmt_job_open_error(error);
  e.problem = true;
  e.summary = "won't open: " + words;
  e.title = stem;
  e.name = stem;
  e.progress.wont_open = true;
  const auto* load = std::get_if<job::JobLoadError>(&error.error);
  const auto* newer = load ? std::get_if<job::JobLoadError::NewerFormat>(&load->kind) : nullptr;
  // The status line words a newer format from this number, so the detail stays empty. Other errors
  // go into the detail, because the status line says only that the file won't open.
  if (newer) {
    e.progress.newer_format = newer->format;
  } else {
    e.detail = words;
  }
  e.date = leading_date(stem);
  // The same step job_current_step gives for a file that won't open.
  e.stage = 1;
  e.status = job_status_line(e.progress);
  return e;
}

}  // namespace

std::optional<std::uint64_t> windows_file_time(std::int64_t seconds, std::uint32_t nanoseconds) {
  constexpr base::i128 since_1601 = 11'644'473'600;
  // Worked in 128 bits, since seconds near the 64-bit limit would overflow when multiplied by ten
  // million. Zero seconds and 250 nanoseconds give 116,444,736,000,000,002: the part below 100
  // nanoseconds is dropped. Results outside the unsigned 64-bit range are held at its ends.
  const base::i128 ticks =
      (static_cast<base::i128>(seconds) + since_1601) * 10'000'000 + nanoseconds / 100;
  if (ticks < 0) return 0;
  if (ticks > static_cast<base::i128>(UINT64_MAX)) return UINT64_MAX;
  return static_cast<std::uint64_t>(ticks);
}

JobListEntry scan_job_file(const std::filesystem::path& path, const job::Settings& shop) {
  auto read = read_job_file(path);
  if (!read) return wont_open_entry(path, read.error());
  const job::Job job = std::move(read->job);

  JobListEntry e;
  e.path = path;
  e.modified = modified_of(path);
  e.progress = job_progress(job);

  // The job's own rooms and flights, for a job whose numbers don't solve.
  std::uint64_t rooms = 0;
  std::uint64_t flights = 0;
  for (const job::Section& s : job.sections) {
    rooms += s.rooms.size();
    if (s.flights) flights += s.flights->size();
  }
  // Rooms drawn on the plan are counted on top of those in sections, each once, as a flight or as
  // a room. Sections with 2 and 3 rooms plus one drawn flight give 5 rooms and 1 flight.
  if (job.drawn) {
    for (const job::DrawnRoom& d : *job.drawn) (d.flight ? flights : rooms) += 1;
  }

  const job::ResolvedSettings in_force = job::effective_settings(job.settings, shop);
  const solve::SolvedJob solved = solve::solve_job(job, in_force);
  if (const solve::SolveFailure* failure = solved.failure()) {
    const std::uint64_t n = failure->problems.size();
    e.problem = true;
    e.summary =
        n == 1 ? "won't solve: 1 problem" : "won't solve: " + std::to_string(n) + " problems";
    // Only the first problem is put into words; the summary gives the number of them.
    if (!failure->problems.empty()) e.detail = solve::solve_problem_text(failure->problems.front());
    // A count above zero sends the job back to step 1 and changes the status sentence, so it has
    // to be set before the stage and status are worked out below.
    e.progress.numbers_off = n;
    e.rooms = rooms;
    e.flights = flights;
  } else {
    EntryPlan plan = entry_plan(job, *solved.success(), shop);
    e.summary = plan.area_text;
    e.progress.drawn = plan.drawn;
    e.rooms = plan.rooms;
    e.flights = plan.flights;
    e.outlines = std::move(plan.outlines);
    e.outline_holes = std::move(plan.outline_holes);
    e.outline_fills = std::move(plan.outline_fills);
    e.carpet_area = std::move(plan.carpet_area);
    e.carpet_line = std::move(plan.carpet_line);
    e.numbers_line = std::move(plan.numbers_line);
    e.progress.open_items = plan.open_items;
    e.no_product_item = plan.no_product_item;
  }

  e.layout = job.layout;
  if (job.layout) {
    if (const job::Product* carpet = job::first_roll_product(*job.layout)) {
      e.product_color = carpet->color;
      if (const auto name = job::nonblank_text(carpet->name)) {
        // The product's own roll width counts when its text can be parsed; otherwise the width
        // comes from the settings in force for this job, not straight from the shop's.
        const units::Length width =
            (carpet->roll ? job::parse_roll_width(*carpet->roll) : std::nullopt)
                .value_or(in_force.roll);
        e.product_line = std::string(*name) + ". " + roll_pattern_text(*carpet, width);
      }
    }
  }

  const plan::JobTitle title = plan::job_title(job);
  e.title = middle_dots_to_commas(title.title);
  e.title_note = title.subtitle;
  if (job.customer) {
    if (const auto last = job::nonblank_text(job.customer->last_name)) e.last_name = *last;
  }
  if (auto display = plan::job_display_name(job)) {
    e.name = std::move(display->first);
    e.name_more = std::move(display->second);
  } else {
    // Relies on the title having its dots turned into commas already. "Smith, Den, Hall" gives the
    // name "Den, Hall"; a title without a comma is used whole.
    const std::size_t comma = e.title.find(", ");
    e.name = comma == std::string::npos ? e.title : e.title.substr(comma + 2);
  }
  if (auto line = plan::customer_line(job)) e.customer_line = middle_dots_to_commas(*line);
  e.customer = job.customer;

  e.date = leading_date(job.case_text);
  // The name is only a second choice for the date, and must be settled before this line.
  if (!e.date) e.date = leading_date(e.name);
  e.key = folder_job_of(job);
  // Both calls read the progress as the solve and the plan left it, so they can't move above that
  // branch.
  e.stage = job_current_step(e.progress);
  e.status = job_status_line(e.progress);
  return e;
}

// Built from the path and the file's metadata alone. The job isn't read again, so what stopped the
// reading isn't met a second time here.
JobListEntry open_error_words(const std::filesystem::path& path) {
  const std::string file = base::lossy_utf8(path.filename().native());
  const std::string product = product_title_text();
  JobListEntry e;
  e.problem = true;
  e.summary = "won't open: something in " + file + " stops " + product;
  e.path = path;
  e.title = file;
  e.name = "Can't open this job";
  e.name_more = file;
  e.detail = "Something in " + file + " stops " + product +
             ", so it can't open it. Your other jobs are fine. Ask for a new copy of this one.";
  e.progress.wont_open = true;
  e.status = job_status_line(e.progress);
  e.date = leading_date(base::lossy_utf8(path.stem().native()));
  e.modified = modified_of(path);
  e.read_panicked = true;
  e.stage = 1;
  return e;
}

std::string job_entry_summary(const JobListEntry& e) {
  // Such a row has zero rooms and flights, so without this early answer it would claim "No rooms
  // yet".
  if (e.progress.wont_open) return "Its file won't open, so what it holds isn't known.";
  std::vector<std::string> parts;
  if (e.rooms > 0) parts.push_back(std::to_string(e.rooms) + (e.rooms == 1 ? " room" : " rooms"));
  if (e.flights > 0) {
    parts.push_back(std::to_string(e.flights) +
                    (e.flights == 1 ? " flight of stairs" : " flights of stairs"));
  }
  // The summary is an area only for a job that solved. A row with a problem leaves it out, because
  // there it holds the words of the failure, and a job with nothing counted says so in its place.
  if (e.rooms == 0 && e.flights == 0) {
    parts.emplace_back("No rooms yet");
  } else if (!e.problem) {
    parts.push_back(e.summary);
  }
  if (e.progress.quoted) parts.push_back("quoted " + plan::display_date(*e.progress.quoted));
  if (e.progress.handed_off) {
    parts.push_back("handed off " + plan::display_date(*e.progress.handed_off));
  }
  std::string out;
  for (const std::string& p : parts) {
    if (!out.empty()) out += ", ";
    out += p;
  }
  return out + ".";
}

std::string search_query(std::string_view query) { return base::to_lower(base::trim(query)); }

bool entry_matches_search(const JobListEntry& e, std::string_view query) {
  return entry_matches_query(e, search_query(query));
}

// The query must already be in lower case: the entry's texts are lowered here, so a capital letter
// in it would never match. An empty query lets each entry through.
bool entry_matches_query(const JobListEntry& e, std::string_view q) {
  if (q.empty()) return true;
  const auto holds = [&](std::string_view text) {
    return base::to_lower(text).find(q) != std::string::npos;
  };
  if (e.last_name && holds(*e.last_name)) return true;
  if (holds(e.title)) return true;
  // The date is tried both as stored and as shown, so either way of typing it finds the job.
  if (e.date && (holds(*e.date) || holds(plan::display_date(*e.date)))) return true;
  return false;
}

}  // namespace work
}  // namespace plyfold::app::store
