#pragma once
// Door records with one field set, for the door tests.
#include <string>
#include <utility>

#include "job/sheet.hpp"

namespace plyfold::plan::test {

inline job::Threshold threshold_to(std::string leads_to) {
  job::Threshold t;
  t.leads_to = std::move(leads_to);
  return t;
}

inline job::Heights heights_with(std::string molding) {
  job::Heights h;
  h.molding = std::move(molding);
  return h;
}

}  // namespace plyfold::plan::test
