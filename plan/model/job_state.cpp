#include "plan/model/job_state.hpp"

#include <array>
#include <string_view>
#include <utility>

#include "plan/model/copies.hpp"

namespace plyfold::plan {
inline namespace model {

// Every field of a job either travels in JobState or stays behind on
// purpose (the case text, named_by_last_name and the header). The job's
// field list and its size are pinned here so that a new field can't slip
// past undo unnoticed: when either figure changes, go over JobState,
// job_state_of, restore_job_state, jobs_equal and name_job_change, then
// set the figures anew.
static_assert(job::RecordSpec<job::Job>::fields.size() == 27);
static_assert(sizeof(job::Job) == 1480, "a field of job::Job changed: see the note above");

std::vector<FlightRiser> flight_risers_of(const std::vector<job::Section>& sections) {
  std::vector<FlightRiser> risers;
  for (const job::Section& section : sections) {
    if (!section.flights) continue;
    for (const job::Flight& flight : *section.flights) {
      risers.push_back({flight.add_riser, flight.top_riser});
    }
  }
  return risers;
}

bool flight_riser_settings_equal(const std::vector<FlightRiser>& saved, const job::Job& job) {
  // Walked pair by pair rather than built and compared: the saved-changes
  // check runs on every frame.
  auto pair = saved.begin();
  for (const job::Section& section : job.sections) {
    if (!section.flights) continue;
    for (const job::Flight& flight : *section.flights) {
      if (pair == saved.end()) return false;
      if (pair->add_riser != flight.add_riser || pair->top_riser != flight.top_riser) return false;
      ++pair;
    }
  }
  return pair == saved.end();
}

JobState job_state_of(const job::Job& job) {
  JobState state;
  state.placement = job.placement;
  state.drawn = job.drawn;
  state.merges = job.merges;
  state.starts = job.starts;
  state.locked = job.locked;
  state.baked = job.baked;
  state.turn = job.turn;
  state.layout = job.layout;
  state.overrides = job.overrides;
  state.numbers = job.numbers;
  state.sheet = job.sheet;
  state.flight_risers = flight_risers_of(job.sections);
  state.notes = job.notes;
  state.customer = job.customer;
  state.day_number = job.day_number;
  state.settings = job.settings;
  state.quoted = job.quoted;
  state.handed_off = job.handed_off;
  state.looked = job.looked;
  state.sections = job.sections;
  state.reader = job.reader;
  state.north = job.north;
  state.windows = job.windows;
  state.details = job.details;
  state.furniture = job.furniture;
  return state;
}

void restore_job_state(JobState state, job::Job& job) {
  job.placement = std::move(state.placement);
  job.drawn = std::move(state.drawn);
  job.merges = std::move(state.merges);
  job.starts = std::move(state.starts);
  job.locked = std::move(state.locked);
  job.baked = std::move(state.baked);
  job.turn = state.turn;
  job.layout = std::move(state.layout);
  job.overrides = std::move(state.overrides);
  job.numbers = state.numbers;
  job.sheet = state.sheet;
  job.notes = std::move(state.notes);
  job.customer = std::move(state.customer);
  job.day_number = state.day_number;
  job.settings = std::move(state.settings);
  job.quoted = std::move(state.quoted);
  job.handed_off = std::move(state.handed_off);
  job.looked = std::move(state.looked);
  job.sections = std::move(state.sections);
  job.reader = std::move(state.reader);
  job.north = state.north;
  job.windows = std::move(state.windows);
  job.details = std::move(state.details);
  job.furniture = std::move(state.furniture);

  // A state taken from a job agrees with its own sections here; the pairs
  // go in last so that they win wherever the two were set apart.
  auto pair = state.flight_risers.begin();
  const auto pairs_end = state.flight_risers.end();
  for (job::Section& section : job.sections) {
    if (pair == pairs_end) return;
    if (!section.flights) continue;
    for (job::Flight& flight : *section.flights) {
      if (pair == pairs_end) return;
      flight.add_riser = std::move(pair->add_riser);
      flight.top_riser = std::move(pair->top_riser);
      ++pair;
    }
  }
}

bool jobs_equal(const JobState& a, const JobState& b) {
  // Field by field in the state's order, so the cheap parts that edits
  // change most often answer first.
  const auto same_reader = [](const std::optional<job::ReaderNotes>& x,
                              const std::optional<job::ReaderNotes>& y) {
    if (!x || !y) return x.has_value() == y.has_value();
    return reader_notes_equal(*x, *y);
  };
  return a.placement == b.placement && a.drawn == b.drawn && a.merges == b.merges &&
         a.starts == b.starts && a.locked == b.locked && a.baked == b.baked && a.turn == b.turn &&
         a.layout == b.layout && a.overrides == b.overrides && a.numbers == b.numbers &&
         a.sheet == b.sheet && a.flight_risers == b.flight_risers && a.notes == b.notes &&
         a.customer == b.customer && a.day_number == b.day_number && a.settings == b.settings &&
         a.quoted == b.quoted && a.handed_off == b.handed_off && a.looked == b.looked &&
         a.sections == b.sections && same_reader(a.reader, b.reader) && a.north == b.north &&
         a.windows == b.windows && a.details == b.details && a.furniture == b.furniture;
}

namespace {

struct ChangeWords {
  bool (*differs)(const JobState&, const JobState&);
  std::string_view words;
};

// Each part is named only when every part above it is equal, so a step that
// also moved things as a side effect is named for what the user set out to
// change.
constexpr std::array<ChangeWords, 17> change_words{{
    {[](const JobState& a, const JobState& b) { return a.notes != b.notes; }, "notes"},
    {[](const JobState& a, const JobState& b) {
       return a.customer != b.customer || a.day_number != b.day_number;
     },
     "customer"},
    {[](const JobState& a, const JobState& b) { return a.quoted != b.quoted; }, "quoted mark"},
    {[](const JobState& a, const JobState& b) { return a.handed_off != b.handed_off; },
     "handed off mark"},
    {[](const JobState& a, const JobState& b) { return a.looked != b.looked; }, "looked at"},
    {[](const JobState& a, const JobState& b) { return a.settings != b.settings; }, "job settings"},
    {[](const JobState& a, const JobState& b) { return a.numbers != b.numbers; },
     "numbers on the plan"},
    {[](const JobState& a, const JobState& b) { return a.turn != b.turn; }, "turn the photo"},
    {[](const JobState& a, const JobState& b) { return a.overrides != b.overrides; },
     "a measured number"},
    {[](const JobState& a, const JobState& b) { return a.layout != b.layout; }, "carpet layout"},
    {[](const JobState& a, const JobState& b) { return a.starts != b.starts; }, "start corner"},
    {[](const JobState& a, const JobState& b) { return a.locked != b.locked; }, "lock"},
    {[](const JobState& a, const JobState& b) { return a.merges != b.merges; }, "merge"},
    {[](const JobState& a, const JobState& b) { return a.drawn != b.drawn; }, "drawn room"},
    {[](const JobState& a, const JobState& b) { return a.placement != b.placement; }, "move"},
    {[](const JobState& a, const JobState& b) { return a.flight_risers != b.flight_risers; },
     "top riser"},
    {[](const JobState& a, const JobState& b) { return a.furniture != b.furniture; }, "furniture"},
}};

}  // namespace

std::string name_job_change(const JobState& a, const JobState& b) {
  for (const ChangeWords& part : change_words) {
    if (part.differs(a, b)) return std::string(part.words);
  }
  return "measured rooms";
}

}  // namespace model
}  // namespace plyfold::plan
