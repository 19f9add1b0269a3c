#pragma once
// The job check: every number text that does not read and every name that
// points nowhere, as one list of problems in a fixed order. The check never
// stops at the first problem and never changes the job; an empty list
// means the job's numbers can be solved as written.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "job/checks/placement_read.hpp"
#include "job/checks/problems.hpp"
#include "job/job.hpp"

namespace plyfold::job {
inline namespace checks {

// The measure sheet, the saved positions, the drawn rooms, the products
// and layout and the changed numbers, in that order.
std::vector<JobProblem> check_job(const Job& job);

std::vector<JobProblem> check_sections(const Job& job);
std::vector<JobProblem> check_drawn_rooms(const Job& job);
std::vector<JobProblem> check_products_and_layout(const Job& job);
std::vector<JobProblem> check_changed_numbers(const Job& job);

// A drawn room's own numbers: corners, holes and stairs.
std::vector<JobProblem> read_drawn_room(const DrawnRoom& room);
std::vector<JobProblem> check_drawn_doors(const DrawnRoom& room);

// The corner count of the drawn room with that id, else of the first
// measured room of that name.
std::optional<std::uint64_t> room_corner_count(const Job& job, std::string_view name);

// A roll width from 2'3 to 30'0.
std::optional<JobProblem> check_roll_width_text(std::string path, std::string_view text);

// What a name of a section's name table stands for.
struct SectionName {
  bool start_point = false;  // else a mark
  Axis axis = Axis::x;       // a mark's axis
  bool transition = false;   // a mark's transition flag
};

// Every start point id and then every mark id of one section; the first
// entry of a name stays.
using SectionNames = std::unordered_map<std::string_view, SectionName>;

// One section's check: its id, its name table and the list problems go to.
struct CheckContext {
  std::string_view section;
  const SectionNames& names;
  std::vector<JobProblem>& problems;
};

void check_measured_length(CheckContext& ctx, std::string path, std::string_view text);
void check_measured_corners(CheckContext& ctx, const std::string& path,
                            const std::vector<Corner>& corners);
// `wanted` is the axis the number must run along, or nothing for either;
// `wall` is on where the number makes a room's wall.
void check_measured_ref(CheckContext& ctx, const std::string& path, const Ref& ref,
                        std::optional<Axis> wanted, bool wall);

// The note shown when a job opens with problems: the first three sentences
// and how many more there are; nothing for an empty list.
std::optional<std::string> job_check_note(const std::vector<JobProblem>& problems);

// The heading over the problems that stop a plan.
inline constexpr std::string_view no_plan_heading =
    "The measured numbers don't add up here, so there's no plan yet. Fix these in the job file:";

}  // namespace checks
}  // namespace plyfold::job
