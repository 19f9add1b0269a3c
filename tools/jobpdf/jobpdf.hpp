#pragma once
// The work-order printer without a window, for developers and tests:
//
//   jobpdf <job.json> <out.pdf> [--room-plan-only] [--sheet photo.jpg]
//          --printed YYYY-MM-DD
//
// reads the job with the real reader, solves its measure sheet, derives its
// plan, lays its carpet out with the shop's default settings and the
// built-in design tokens, and writes the document the print step would
// choose (`make_job_pdf`). The printed date is an argument, so runs are
// repeatable.
//
// Runs on the calling thread; touches only the files named.
#include <span>
#include <string>

namespace plyfold::tools {

struct JobPdfRun {
  int exit_code = 0;  // 0 written, 1 the job or the document failed, 2 usage
  std::string error;  // the lines for standard error
};

JobPdfRun run_jobpdf(std::span<const std::string> args);

}  // namespace plyfold::tools
