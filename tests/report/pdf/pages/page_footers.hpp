#pragma once
// The page footers ("Page 2 of 5") a job's document drew, page by page, for
// the tests that check the pages are counted.
#include <string>
#include <vector>

#include "report/pdf/pages/job_pdf.hpp"

namespace plyfold::report::pdf::test {

inline std::vector<std::string> footers(const JobPdf& pdf) {
  std::vector<std::string> out;
  for (const PageRecord& p : pdf.pages) {
    for (const std::string& t : p.drawn_texts) {
      if (t.starts_with("Page ")) out.push_back(t);
    }
  }
  return out;
}

}  // namespace plyfold::report::pdf::test
