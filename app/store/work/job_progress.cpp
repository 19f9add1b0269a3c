/*
 * Works out how far a job has come and puts that into the sentences the user sees. The record
 * starts from the job's own marks and layout; callers then add what the solve and the plan show,
 * such as wrong numbers, open items and whether anything is drawn, before asking for a step or a
 * status. The step and the status line ask their questions in the same order, trouble first, then
 * handed off, quoted and drawn, so a change to one needs the same change in the other.
 */
#include "app/store/work/job_progress.hpp"

#include "base/text.hpp"
#include "job/derived/number_words.hpp"
#include "job/derived/product_numbers.hpp"
#include "job/derived/room_product.hpp"
#include "job/file/values/file_error.hpp"
#include "plan/model/date.hpp"
#include "plan/rebuild/totals.hpp"

namespace plyfold::app::store {
inline namespace work {
namespace {

// A mark of nothing but spaces counts as no mark; otherwise it would move the job on to quoted or
// handed off.
std::optional<std::string> trimmed_mark(const std::optional<std::string>& mark) {
  if (!mark) return std::nullopt;
  const std::string_view t = base::trim(*mark);
  if (t.empty()) return std::nullopt;
  return std::string(t);
}

bool layout_says_something(const job::Layout& layout) {
  // Switching the carpet off is a choice too and is enough by itself. A layout that is there but
  // holds none of these doesn't count, which keeps a drawn job at step 2 instead of 3.
  return layout.carpet == false || !layout.products.empty() || layout.roll.has_value() ||
         !layout.rooms.empty();
}

std::string counted(std::uint64_t n, std::string_view one, std::string_view many) {
  return std::to_string(n) + " " + std::string(n == 1 ? one : many);
}

}  // namespace

JobProgress job_progress(const job::Job& job) {
  JobProgress p;
  p.quoted = trimmed_mark(job.quoted);
  p.handed_off = trimmed_mark(job.handed_off);
  if (job.layout) {
    p.layout_started = layout_says_something(*job.layout);
    p.no_carpet = job.layout->carpet == false;
  }
  return p;
}

// True only when each plan room and each solved flight has its own layout entry with the carpet
// off. A single one without an entry makes it false.
bool all_rooms_uncarpeted(const plan::PlanEditor& editor) {
  const std::optional<job::Layout>& layout = editor.job.layout;
  if (!layout) return false;
  const auto carpet_off = [&](const std::string& id) {
    const job::RoomLayout* entry = job::find_room_layout(layout->rooms, id);
    return entry != nullptr && entry->carpet == false;
  };
  // Stays false for a plan with no rooms or flights, so an empty job isn't taken for one without
  // carpet.
  bool any = false;
  for (const plan::PlanGroup& group : editor.plan.groups) {
    for (const plan::PlanRoom& room : group.rooms) {
      if (!carpet_off(room.id)) return false;
      any = true;
    }
  }
  for (const solve::SolvedFlight& flight : editor.solved.flights) {
    if (!carpet_off(flight.id)) return false;
    any = true;
  }
  return any;
}

JobProgress job_progress_of_editor(const plan::PlanEditor& editor) {
  JobProgress p = job_progress(editor.job);
  // This only ever sets the flag: a job whose layout turns the carpet off as a whole keeps it,
  // whatever its rooms say.
  if (all_rooms_uncarpeted(editor)) p.no_carpet = true;
  return p;
}

// The first match wins. A handed-off job with 2 wrong numbers is at step 1, and so is a drawn one
// with 3 open items; a quoted job with 3 open items stays at 4, because the quote is asked about
// first.
std::uint8_t job_current_step(const JobProgress& p) {
  if (p.wont_open || p.numbers_off > 0) return 1;
  if (p.handed_off) return 5;
  if (p.quoted) return 4;
  if (p.drawn) {
    if (p.open_items > 0) return 1;
    return p.layout_started ? 3 : 2;
  }
  return 0;
}

std::string job_status_line(const JobProgress& p) {
  if (p.numbers_off > 0 || p.wont_open) {
    // Asked before the general sentence, because a file of a newer format is also marked as one
    // that won't open, and its own explanation would be lost.
    if (p.newer_format) return job::newer_format_text(*p.newer_format);
    if (p.wont_open) return "The job file won't open. Ask for a new copy of it.";
    if (p.numbers_off == 1) return "1 measurement doesn't add up. Check it and fix it.";
    return std::to_string(p.numbers_off) + " measurements don't add up. Check them and fix them.";
  }
  if (p.handed_off) return "Handed off " + plan::display_date(*p.handed_off) + ".";
  if (p.quoted) return "Quote marked. Print the work order.";
  if (p.drawn) {
    if (p.open_items > 0) {
      if (p.newer_format) return job::newer_format_text(*p.newer_format);
      const bool one = p.open_items == 1;
      return std::to_string(p.open_items) + (one ? " thing needs a look" : " things need a look") +
             (p.no_carpet ? "." : " before you lay it out.");
    }
    if (p.layout_started) return "Ready to quote.";
    return "Rooms check out. Pick the product and look over the seams.";
  }
  return p.sheet_in ? "The sheet is in. Trace its rooms." : "No rooms yet. Draw its rooms.";
}

std::uint8_t next_job_step(std::uint8_t step) {
  // Step 4 leads to 5, and 5 or more stays at 5.
  return step < 4 ? static_cast<std::uint8_t>(step + 1) : std::uint8_t{5};
}

std::string job_step_tip(std::uint8_t step) {
  // Steps count from 0 but are shown from 1, so step 2 reads "Step 3 of 5". Testing for 5 first
  // keeps the index into the names at 4 or below.
  const std::string head = step >= 5 ? std::string("All 5 steps done: handed off to the installer.")
                                     : "Step " + std::to_string(step + 1) +
                                           " of 5: " + std::string(job_step_names[step]);
  std::string names;
  for (const std::string_view name : job_step_names) {
    if (!names.empty()) names += ", ";
    names += name;
  }
  return head + "\nThe steps: " + names + ".";
}

// Gives one reason, the gravest first. Unlike the status line it doesn't look at the quoted and
// handed-off marks, so open items still give a tip on a job that has them.
std::optional<std::string> job_red_dot_tip(const JobProgress& p) {
  if (p.newer_format) return std::nullopt;
  if (p.wont_open) return "Red dot: the job file won't open.";
  if (p.numbers_off > 0) {
    const bool one = p.numbers_off == 1;
    return "Red dot: " + std::to_string(p.numbers_off) +
           (one ? " measurement doesn't add up. Open the job to fix it."
                : " measurements don't add up. Open the job to fix them.");
  }
  if (p.open_items > 0) {
    const bool one = p.open_items == 1;
    return "Red dot: " + std::to_string(p.open_items) +
           (one ? " thing needs a look. Open the job: Needs a look lists it."
                : " things need a look. Open the job: Needs a look lists them.");
  }
  return std::nullopt;
}

bool job_still_open(const JobProgress& p) {
  // A job handed off counts as open again when its file won't open or its numbers don't add up;
  // open items alone don't reopen it.
  return p.wont_open || p.numbers_off > 0 || !p.handed_off;
}

std::string roll_pattern_text(const job::Product& product, units::Length roll_width) {
  const std::string head = units::length_text(roll_width) + " wide.";
  if (!job::has_pattern_repeat(product)) return head + " Plain, no pattern match.";
  // The length repeat is read without a test of its own, relying on the has_pattern_repeat check
  // above. A repeat across the width, when there is one, is put in front of it.
  std::string repeat = job::inches_text(*job::length_repeat(product)) + " repeat";
  if (const auto across = job::width_repeat(product)) {
    repeat = job::inches_text(*across) + " x " + repeat;
  }
  const std::string match =
      product.match == job::Match::half_drop ? "half-drop match" : "straight match";
  return head + " " + repeat + ", " + match + ".";
}

std::string reader_leftover_text(std::uint64_t rooms, std::uint64_t flights,
                                 std::uint64_t numbers) {
  const std::string room_words = counted(rooms, "room", "rooms");
  const std::string flight_words = counted(flights, "flight of stairs", "flights of stairs");
  std::string where = room_words;
  // Three rooms and 1 flight read "3 rooms and 1 flight of stairs"; no rooms and 2 flights read "2
  // flights of stairs". With neither, it says "0 rooms".
  if (flights > 0) where = rooms > 0 ? room_words + " and " + flight_words : flight_words;
  const bool one = numbers == 1;
  return "From " + where + " so far: " + std::to_string(numbers) +
         (one ? " number on the photo isn't in a room yet."
              : " numbers on the photo aren't in a "
                "room yet.");
}

std::optional<std::string> reader_leftover_note(const plan::PlanEditor& editor) {
  const std::optional<job::ReaderNotes>& reader = editor.job.reader;
  if (!reader || reader->unplaced.empty()) return std::nullopt;
  std::uint64_t rooms = 0;
  std::uint64_t flights = editor.solved.flights.size();
  for (const plan::PlanGroup& group : editor.plan.groups) {
    for (const plan::PlanRoom& room : group.rooms) {
      if (!room.stairs) {
        ++rooms;
      } else if (plan::room_count_in_totals(room)) {
        ++flights;
      }
    }
  }
  return reader_leftover_text(rooms, flights, reader->unplaced.size());
}

std::optional<std::filesystem::path> json_file_in_folder(const std::filesystem::path& folder,
                                                         std::string_view name) {
  std::filesystem::path path = folder / (std::string(name) + ".json");
  std::error_code ec;
  // The error code keeps this from throwing: a path that can't be looked at is treated as no file,
  // and so is a folder of that name.
  if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
  return path;
}

}  // namespace work
}  // namespace plyfold::app::store
