// Writes the five practice jobs that come with the program:
//   make_samples <folder>
// Each is written by the job file writer, through the safe writer, as
// "<folder>/<stem>.json", over the file of that name (the folder is
// assets/samples/ of the source tree, which the build carries into the
// program); the writer's spare copy is removed. Then each file is read
// back the way the jobs list reads it, and its line says where the job
// stands; a job that won't open or solve fails the run.
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "app/store/files/job_file.hpp"
#include "app/store/files/safe_write.hpp"
#include "app/store/work/job_entry.hpp"
#include "job/settings.hpp"
#include "tools/samples/practice_jobs.hpp"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: make_samples <folder>\n", stderr);
    return 2;
  }
  namespace store = plyfold::app::store;
  const std::filesystem::path folder(argv[1]);
  int failed = 0;
  for (const plyfold::tools::PracticeJob& sample : plyfold::tools::practice_jobs()) {
    const std::filesystem::path path = folder / (sample.stem + ".json");
    const auto written = store::write_job_file(
        path, sample.job, store::WriteJobMode{store::WriteJobMode::Unchecked{}});
    if (!written) {
      std::fprintf(stderr, "%s: can't be written: %s\n", path.c_str(),
                   store::write_job_error_text(written.error()).c_str());
      failed = 1;
      continue;
    }
    const store::JobListEntry entry = store::scan_job_file(path, plyfold::job::Settings{});
    // The spare the safe writer kept is not one of the program's files.
    std::error_code ignored;
    std::filesystem::remove(store::spare_name(path), ignored);
    std::printf("%s: %s; %s; %s\n", sample.stem.c_str(), entry.summary.c_str(),
                entry.status.c_str(), entry.carpet_line.value_or("no carpet line").c_str());
    if (entry.detail) std::printf("  %s\n", entry.detail->c_str());
    if (entry.problem) failed = 1;
  }
  return failed;
}
