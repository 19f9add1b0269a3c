#pragma once
// A folder of job files for the jobs-list benchmarks, made in the working
// folder and removed with it: `count` copies of the many-rooms job of the
// tests, `rooms` measured rooms each, named by a date in October 2026 and
// their number.
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "job/file/write.hpp"
#include "tests/data/solve_fixtures.hpp"

namespace plyfold::bench {

struct JobsFolder {
  std::filesystem::path path;
  JobsFolder(int count, int rooms) {
    std::string pattern = (std::filesystem::current_path() / "jobs-bench-XXXXXX").native();
    if (::mkdtemp(pattern.data()) != nullptr) path = pattern;
    const std::string text = job::write_job_text(test_data::many_rooms_job(rooms)).value();
    for (int i = 0; i < count; ++i) {
      std::ofstream(
          path / ("2026-10-" + std::to_string(10 + i % 20) + "_job" + std::to_string(i) + ".json"))
          << text;
    }
  }
  JobsFolder(const JobsFolder&) = delete;
  JobsFolder& operator=(const JobsFolder&) = delete;
  ~JobsFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
};

}  // namespace plyfold::bench
