#pragma once
// An open job for the editing tests: a measured section of three rooms
// with a flight, and two rooms drawn on the plan, solved by the real
// solver, with the shop's settings left at their defaults.
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "job/job.hpp"
#include "job/settings.hpp"
#include "plan/model/job_state.hpp"
#include "plan/rebuild/editor.hpp"
#include "recompute_fixtures.hpp"

namespace plyfold::plan::editor_fixtures {

inline job::Job open_job() {
  job::Section section = recompute_fixtures::row_section();
  section.flights = std::vector<job::Flight>{recompute_fixtures::hall_flight()};
  job::Job job = recompute_fixtures::job_of({section}, recompute_fixtures::two_drawn_rooms());
  job.notes = std::vector<std::string>{"Gate code 4411"};
  return job;
}

inline PlanEditor open_editor(job::Job job = open_job()) {
  solve::SolveSuccess solved = recompute_fixtures::solved_of(job);
  return new_editor(std::move(job), std::move(solved), job::Settings{});
}

// What an edit test checks of the editor after the edit, besides the job.
struct After {
  std::size_t undo_steps;
  std::optional<std::string> last_label;
  std::size_t redo_steps;
  std::uint64_t change_count;
};

inline After after_of(const PlanEditor& editor) {
  return After{
      editor.undo_steps.size(),
      editor.undo_steps.empty() ? std::nullopt : std::optional(editor.undo_steps.back().label),
      editor.redo_steps.size(), editor.change_count};
}

inline bool operator==(const After& a, const After& b) {
  return a.undo_steps == b.undo_steps && a.last_label == b.last_label &&
         a.redo_steps == b.redo_steps && a.change_count == b.change_count;
}

inline std::ostream& operator<<(std::ostream& out, const After& a) {
  return out << "{undo " << a.undo_steps << " '" << a.last_label.value_or("-") << "', redo "
             << a.redo_steps << ", count " << a.change_count << "}";
}

// The corners of a box as typed: (x0, y0), (x1, y0), (x1, y1), (x0, y1).
inline std::vector<job::TextPoint> box_texts(const char* x0, const char* y0, const char* x1,
                                             const char* y1) {
  return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

}  // namespace plyfold::plan::editor_fixtures
