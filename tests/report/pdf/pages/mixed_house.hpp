#pragma once
// A house of twenty carpeted rooms of mixed sizes, from a linen closet to a
// family room, read from its job file as the print step gets it, solved and
// planned with its own settings: its plan is large, so its seam plan is
// drawn at a small scale, where few piece labels fit where they are first
// tried. The benchmark of its work order and the test that holds its bytes
// both read it here.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <optional>
#include <span>
#include <sstream>
#include <utility>
#include <vector>

#include "job/file/records/file.hpp"
#include "job/job.hpp"
#include "job/settings.hpp"
#include "plan/model/plan.hpp"
#include "plan/rebuild/recompute.hpp"
#include "solve/solve_job.hpp"

namespace plyfold::report::pdf::test {

struct MixedHouse {
  job::Job job;
  plan::Plan plan;
  std::vector<solve::SolvedFlight> flights;
  job::ResolvedSettings settings;
  bool read = false;  // the file read and solved

  MixedHouse() {
    std::ifstream in(PLYFOLD_TEST_DATA "/pdf/house_twenty_rooms.json", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    auto made = job::read_job_text(text.str());
    if (!made) return;
    job = std::move(*made);
    settings = job::effective_settings(job.settings, job::Settings{});
    const solve::SolvedJob solved = solve::solve_job(job, settings);
    if (!solved.success()) return;
    flights = solved.success()->flights;
    plan = plan::recompute_plan(job, *solved.success(), std::nullopt, settings);
    read = true;
  }
};

// A document's bytes hashed (FNV-1a, its top 50 bits, which a benchmark
// counter's double holds whole): equal before and after a change that
// leaves every byte alone.
inline std::uint64_t pdf_bytes_hash(std::span<const std::byte> bytes) {
  std::uint64_t h = 1469598103934665603ULL;
  for (const std::byte byte : bytes) {
    h ^= static_cast<std::uint8_t>(byte);
    h *= 1099511628211ULL;
  }
  return h >> 14;
}

}  // namespace plyfold::report::pdf::test
