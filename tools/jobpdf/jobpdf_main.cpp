/*
 * Hands the arguments after the program name to `run_jobpdf` and passes on its result.
 */
#include <iostream>
#include <string>
#include <vector>

#include "tools/jobpdf/jobpdf.hpp"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const plyfold::tools::JobPdfRun run = plyfold::tools::run_jobpdf(args);
  std::cerr << run.error;
  return run.exit_code;
}
