#pragma once
// The part of a job that edits change and undo puts back. Every undoable
// edit takes one before and one after and records a step only when they
// differ; undo and redo put one back; the editor's saved state is one too.
// The case text, whether the job goes by the customer's last name and the
// header stay behind: no edit changes them, so undo and redo leave them
// alone.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "job/job.hpp"

namespace plyfold::plan {
inline namespace model {

// One measured flight's riser switches. They are carried beside the
// sections so that the step that changed only a top riser can be named for
// it, even though the sections differ too.
struct FlightRiser {
  std::optional<bool> add_riser;
  std::optional<std::string> top_riser;

  bool operator==(const FlightRiser&) const = default;
};

// Fields in the order they are compared: the cheap, often-edited parts
// first, the measure sheet and the bulky lists last. An absent optional is
// never equal to a present empty one.
struct JobState {
  std::optional<job::Placement> placement;
  std::optional<std::vector<job::DrawnRoom>> drawn;
  std::optional<std::vector<job::Merge>> merges;
  std::optional<std::vector<job::Start>> starts;
  std::optional<std::vector<std::string>> locked;
  std::optional<std::vector<std::string>> baked;
  job::QuarterTurn turn = job::QuarterTurn::deg0;
  std::optional<job::Layout> layout;
  std::optional<std::vector<job::Override>> overrides;
  std::optional<job::Numbers> numbers;
  std::optional<bool> sheet;
  // Each section's flights in order, the sections in order.
  std::vector<FlightRiser> flight_risers;
  std::optional<std::vector<std::string>> notes;
  std::optional<job::Customer> customer;
  std::optional<std::uint32_t> day_number;
  std::optional<job::Settings> settings;
  std::optional<std::string> quoted;
  std::optional<std::string> handed_off;
  std::optional<std::vector<std::string>> looked;
  std::vector<job::Section> sections;
  std::optional<job::ReaderNotes> reader;
  std::optional<std::int16_t> north;
  std::optional<std::vector<job::PlacedWindow>> windows;
  std::optional<std::vector<job::PlacedDetails>> details;
  std::optional<std::vector<job::PlacedFurniture>> furniture;

  bool operator==(const JobState&) const = default;
};

// The riser switches of every measured flight: sections in order, each
// section's flights in order. A section without flights adds nothing.
std::vector<FlightRiser> flight_risers_of(const std::vector<job::Section>& sections);

// Whether the job's flights carry exactly the saved switches: as many
// flights, and pair by pair the same choice and the same top riser text.
bool flight_riser_settings_equal(const std::vector<FlightRiser>& saved, const job::Job& job);

// A deep copy of the job's state; the job is left as it is.
JobState job_state_of(const job::Job& job);

// Puts `state` into `job` in place of the job's own parts, then writes the
// riser switches back onto the flights pair by pair. Pairs beyond the
// job's flights are dropped; flights beyond the pairs keep what came with
// their sections.
void restore_job_state(JobState state, job::Job& job);

// True when the two states are equal part by part, in field order: texts
// byte for byte, lists element by element in order, absent only equal to
// absent; the reader's notes as reader_notes_equal compares them.
bool jobs_equal(const JobState& a, const JobState& b);

// The words for the first part in which the two states differ, looked at in
// the order a user would recognise the change by; "measured rooms" when the
// difference lies elsewhere or there is none. The same whichever state is
// given first.
std::string name_job_change(const JobState& a, const JobState& b);

}  // namespace model
}  // namespace plyfold::plan
