// Rebuilding the merged rooms of a plan, as every recompute does: fifty
// drawn rooms in rows of ten touching along their walls, every third an
// L, holding five merges of two to four neighbours in a row, one of them
// four rooms round a filled square so that a room's hearth hole is kept.
#include "plan/rebuild/merged_rooms.hpp"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "job/job.hpp"
#include "job/placement.hpp"
#include "plan/model/plan.hpp"
#include "plan/model/room.hpp"
#include "plan/rooms/place_group.hpp"

namespace {

using namespace plyfold;
using plan::PlanRoom;
using plan::Ring;

constexpr std::int64_t foot = 192;

Ring room_ring(int i) {
  const std::int64_t x = (i % 10) * 12 * foot;
  const std::int64_t y = (i / 10) * 10 * foot;
  const std::int64_t w = 12 * foot;
  const std::int64_t h = 10 * foot;
  if (i % 3 == 0) {
    return {{x, y},    {x + w, y}, {x + w, y + h / 2}, {x + w / 2, y + h / 2}, {x + w / 2, y + h},
            {x, y + h}};
  }
  return {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
}

std::vector<plan::PlanGroup> groups_of_fifty() {
  std::vector<plan::PlanGroup> groups;
  for (int i = 0; i < 50; ++i) {
    PlanRoom room;
    room.id = "R" + std::to_string(i);
    room.name = "Room " + std::to_string(i);
    room.measured_by = "Pat";
    room.outline = room_ring(i);
    room.walls = plan::room_walls(room.outline, room.holes);
    if (i == 41) {
      const std::int64_t x = 12 * foot + 4 * foot;
      const std::int64_t y = 40 * foot + 3 * foot;
      room.holes = {{{x, y}, {x + 2 * foot, y}, {x + 2 * foot, y + 2 * foot}, {x, y + 2 * foot}}};
    }
    groups.push_back(plan::new_plan_group("drawn " + room.id, room.id, plan::PlanGroupKind::drawn,
                                          job::QuarterTurn::deg0, room, std::nullopt));
  }
  return groups;
}

job::Job five_merges() {
  job::Job job;
  const auto merge = [](std::string id, std::vector<std::string> parts) {
    return job::Merge{std::move(id), "Merged", std::move(parts), std::nullopt};
  };
  job.merges = std::vector<job::Merge>{
      merge("M1", {"R1", "R2"}),
      merge("M2", {"R4", "R5", "R6"}),
      merge("M3", {"R11", "R12", "R13", "R14"}),
      merge("M4", {"R22", "R23"}),
      merge("M5", {"R40", "R41", "R42"}),  // R41 keeps its hearth
  };
  return job;
}

void BM_BuildMergedRoomsFiftyRooms(benchmark::State& state) {
  const std::vector<plan::PlanGroup> start = groups_of_fifty();
  const job::Job job = five_merges();
  std::size_t built = 0;
  std::size_t problems = 0;
  for (auto _ : state) {
    std::vector<plan::PlanGroup> groups = start;
    const auto found = plan::build_merged_rooms(groups, job, std::nullopt);
    built = groups.size();
    problems = found.size();
    benchmark::DoNotOptimize(groups);
  }
  state.counters["groups_after"] = static_cast<double>(built);
  state.counters["problems"] = static_cast<double>(problems);
}
BENCHMARK(BM_BuildMergedRoomsFiftyRooms)->Unit(benchmark::kMillisecond);

}  // namespace
