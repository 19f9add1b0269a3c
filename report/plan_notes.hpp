#pragma once
// The short wordings the pages and the job summary put around the plan and
// the job: who measured it, the job's name as documents print it, the
// notes under a plan, the rows of the doorway-levels table and the test of
// whether one of the job's notes is printed for the installer. Pure: each
// gives a new value from the job and its plan. Any thread.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "job/job.hpp"
#include "plan/model/plan.hpp"
#include "units/thick.hpp"

namespace plyfold::report {

struct DoorwayLevelRow {
  std::string doorway;
  std::string this_side;   // finished height on the room's side
  std::string other_side;  // finished height on the other side
  std::string difference;
  std::string molding;
  std::optional<std::string> there_now;  // what is on the floor there now

  bool operator==(const DoorwayLevelRow&) const = default;
};

// "Measured by Ann, Bo and Cy"; else "Measured 10-25-2026" from the case
// text's date for a job with rooms; else nothing.
std::optional<std::string> measured_by_text(const job::Job& job);

// "Vantorp, kitchen remodel": the job's name on the pages and in the
// document title.
std::string document_job_name(const job::Job& job);

// "No carpet (grey): Den, Hall." for the carpet-off rooms without hard
// surface; nothing when the carpet is off everywhere or none is listed.
std::optional<std::string> plan_notes(const plan::Plan& plan);

// The notes under a plan page, in order, those that apply: doors not
// placed, the estimates to check, the no-carpet rooms.
std::vector<std::string> plan_page_notes(const plan::Plan& plan);

// One row per doorway of each room that is not stairs, in plan order;
// `missing` stands for a height that is not measured.
std::vector<DoorwayLevelRow> doorway_level_rows(const job::Job& job, const plan::Plan& plan,
                                                units::ThicknessUnit unit,
                                                std::string_view missing);

// False for notes that carry working marks or repeat a ruling the pages
// already print; an empty note is printable.
bool note_is_printable(std::string_view note);

}  // namespace plyfold::report
