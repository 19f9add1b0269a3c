// Whole carpet layouts of fixed and seeded jobs through lay_out_carpets,
// each laid out cold (the known-layout table and the thread's memos
// emptied) at thread settings 1 and 0, and once more warm from the table.
// The counters carry the layout's quality (length against the area lower
// bound, seams, cuts, waste, square yards) and what explains the time: CPU
// against wall time, threads started, nesting calls, memo hit rates and
// the peak resident memory of the process (run one job per process, with
// --benchmark_filter, for a figure of that job alone).
//
// A job whose layout at thread setting 0 or 4 differs from setting 1 fails
// the run with its name, and so does one whose replay from the table (of
// the same plan, or with its rooms moved) differs from a cold search.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "../tests/layout/drafts/layout_fixtures.hpp"
#include "geom/shape.hpp"
#include "layout/drafts/draft.hpp"
#include "layout/drafts/queries.hpp"
#include "layout/nesting/counters.hpp"
#include "layout/nesting/length_memo.hpp"
#include "layout/nesting/nest.hpp"
#include "layout/nesting/parallel.hpp"
#include "layout/trials/known.hpp"
#include "layout/trials/rolls.hpp"
#include "layout/trials/search.hpp"

namespace {

using namespace plyfold;
using namespace plyfold::layout;
using namespace plyfold::layout::fixtures;

std::vector<LayoutJob> all_jobs() {
  std::vector<LayoutJob> jobs = {j5(), j20(false), j20(true), j60()};
  for (const std::size_t rooms : {std::size_t{5}, std::size_t{20}, std::size_t{60}}) {
    for (std::uint64_t seed = 1; seed <= 10; ++seed) {
      jobs.push_back(seeded_job(rooms, seed * 1000 + rooms, true));
    }
  }
  return jobs;
}

const std::vector<LayoutJob>& jobs() {
  static const std::vector<LayoutJob> list = all_jobs();
  return list;
}

void cold() {
  clear_known_layouts();
  clear_layout_memo();
  clear_nest_memo();
}

double cpu_seconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

double peak_resident_kib() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss);
}

// The carpet floors (doorway strips included) and each flight's width
// times length, in square sixteenths.
double floor_area(const LayoutJob& job) {
  double area = 0;
  for (const plan::PlanGroup& group : job.plan.groups) {
    for (const plan::PlanRoom& room : group.rooms) {
      if (room.stairs || !job::room_carpeted(job.layout, room.id)) continue;
      for (const Shape& shape : carpet_floor(room)) {
        area += static_cast<double>(geom::shape_area(shape)) / 2;
      }
    }
  }
  for (const solve::SolvedFlight& flight : job.flights) {
    area += static_cast<double>(flight.width) * static_cast<double>(flight.run);
  }
  for (const plan::PlanGroup& group : job.plan.groups) {
    for (const plan::PlanRoom& room : group.rooms) {
      if (room.stairs && room.measured_by) {
        area += static_cast<double>(room.stairs->flight.width) *
                static_cast<double>(room.stairs->flight.run);
      }
    }
  }
  return area;
}

// Pieces no cut takes: the slivers the nesting never cuts.
double sliver_area(const CarpetLayout& layout) {
  std::vector<std::vector<bool>> cut(layout.rooms.size());
  for (std::size_t r = 0; r < layout.rooms.size(); ++r) {
    cut[r].assign(layout.rooms[r].pieces.size(), false);
  }
  for (const RollCut& c : layout.cuts) {
    for (const auto& [room, piece] : c.pieces) {
      if (room < cut.size() && piece < cut[room].size()) cut[room][piece] = true;
    }
  }
  double area = 0;
  for (std::size_t r = 0; r < layout.rooms.size(); ++r) {
    for (std::size_t p = 0; p < layout.rooms[r].pieces.size(); ++p) {
      const LaidPiece& piece = layout.rooms[r].pieces[p];
      if (cut[r][p] || !piece.shape) continue;
      area += static_cast<double>(geom::shape_area(*piece.shape)) / 2;
    }
  }
  return area;
}

JobCarpetLayout lay_out(const LayoutJob& job) {
  return lay_out_carpets(job.plan, job.flights, job.layout, job.settings);
}

// The layout at a thread setting below the job-wide entry, which always
// asks for the automatic setting.
CarpetLayout lay_out_at(const LayoutJob& job, std::uint64_t threads) {
  cold();
  return search_layout(job.plan, job.flights, job.layout, job.settings, threads, false).layout;
}

void LayoutJobs(benchmark::State& state) {
  const LayoutJob& job = jobs()[static_cast<std::size_t>(state.range(0))];
  const std::uint64_t threads = static_cast<std::uint64_t>(state.range(1));
  state.SetLabel(job.name);

  const CarpetLayout at_one = lay_out_at(job, 1);
  for (const std::uint64_t other : {std::uint64_t{0}, std::uint64_t{4}}) {
    if (lay_out_at(job, other) != at_one) {
      state.SkipWithError((job.name + ": the layout at thread setting " + std::to_string(other) +
                           " differs from thread setting 1")
                              .c_str());
      return;
    }
  }

  const LayoutCounters before = layout_counters();
  const std::uint64_t threads_before =
      threads_started(FanOut::search) + threads_started(FanOut::trial_options) +
      threads_started(FanOut::threshold_jobs) + threads_started(FanOut::room_lists);
  double cpu = 0;
  double wall = 0;
  CarpetLayout result;
  for (auto _ : state) {
    cold();
    const double cpu0 = cpu_seconds();
    const auto t0 = std::chrono::steady_clock::now();
    result = threads == 1 ? lay_out_at(job, 1) : lay_out(job).whole;
    wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    cpu += cpu_seconds() - cpu0;
    benchmark::DoNotOptimize(result.length);
  }
  const LayoutCounters after = layout_counters();
  const std::uint64_t threads_after =
      threads_started(FanOut::search) + threads_started(FanOut::trial_options) +
      threads_started(FanOut::threshold_jobs) + threads_started(FanOut::room_lists);
  const double runs = static_cast<double>(state.iterations());

  // Warm: the same inputs replayed from the table. A thread-setting-1 row
  // searched without the table, so the table learns the job first.
  if (threads == 1) benchmark::DoNotOptimize(lay_out(job).whole.length);
  const auto w0 = std::chrono::steady_clock::now();
  const JobCarpetLayout warm = lay_out(job);
  const double warm_seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - w0).count();
  benchmark::DoNotOptimize(warm.whole.length);
  if (threads != 1) {
    // A hit gives what a cold search gives, also after the square-cornered
    // rooms moved.
    LayoutJob moved = job;
    move_rooms(moved.plan, 10 * foot, 3 * foot);
    const JobCarpetLayout hit = lay_out(moved);
    cold();
    if (warm.whole != result || hit != lay_out(moved)) {
      state.SkipWithError((job.name + ": a replay differs from a cold search").c_str());
      return;
    }
  }

  const double usable = static_cast<double>(usable_roll_width(result.rules));
  const double area = floor_area(job);
  const double bound = std::ceil(area / usable);
  const auto rate = [](std::uint64_t hits, std::uint64_t misses) {
    const double total = static_cast<double>(hits + misses);
    return total > 0 ? static_cast<double>(hits) / total : 0.0;
  };
  std::uint64_t seam_lines = 0;
  std::uint64_t butt_seams = 0;
  for (const LaidRoom& room : result.rooms) {
    if (room.stairs) continue;
    seam_lines += room.seams.size();
    butt_seams += room.butt_seams.size();
  }
  const double roll_area =
      static_cast<double>(result.rules.roll) * static_cast<double>(result.length);
  const double laid = static_cast<double>(laid_area(result));
  state.counters["length_in"] = static_cast<double>(result.length) / 16;
  state.counters["bound_in"] = bound / 16;
  state.counters["gap"] = bound > 0 ? (static_cast<double>(result.length) - bound) / bound : 0;
  state.counters["sliver_sqft"] = sliver_area(result) / (192.0 * 192.0);
  state.counters["seam_lines"] = static_cast<double>(seam_lines);
  state.counters["butt_seams"] = static_cast<double>(butt_seams);
  state.counters["cuts"] = static_cast<double>(result.cuts.size());
  state.counters["waste_pct"] = roll_area > 0 ? 100 * (roll_area - laid) / roll_area : 0;
  state.counters["sy"] = static_cast<double>(area_sy_hundredths(result)) / 100;
  state.counters["wall_s"] = wall / runs;
  state.counters["cpu_s"] = cpu / runs;
  state.counters["cpu_per_wall"] = wall > 0 ? cpu / wall : 0;
  state.counters["threads"] = static_cast<double>(threads_after - threads_before) / runs;
  state.counters["nest_pieces"] =
      static_cast<double>(after.nest_pieces_calls - before.nest_pieces_calls) / runs;
  state.counters["nest_at_positions"] =
      static_cast<double>(after.nest_at_positions_calls - before.nest_at_positions_calls) / runs;
  state.counters["nest_memo_hits"] = rate(after.nest_memo_hits - before.nest_memo_hits,
                                          after.nest_memo_misses - before.nest_memo_misses);
  state.counters["length_memo_hits"] =
      rate(after.nested_length_hits - before.nested_length_hits,
           after.nested_length_misses - before.nested_length_misses);
  state.counters["warm_ms"] = warm_seconds * 1000;
  state.counters["peak_rss_kib"] = peak_resident_kib();
}

void AllJobs(benchmark::internal::Benchmark* b) {
  for (std::size_t i = 0; i < jobs().size(); ++i) {
    for (const int threads : {1, 0}) b->Args({static_cast<std::int64_t>(i), threads});
  }
  b->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
}

BENCHMARK(LayoutJobs)->Apply(AllJobs);

}  // namespace
