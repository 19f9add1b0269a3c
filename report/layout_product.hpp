#pragma once
// The job layout's product at an index a roll or cut holds: null with no
// index, no layout or an index past the products. Only reads the job.
// Pure; any thread.
#include <cstdint>
#include <optional>

#include "job/job.hpp"

namespace plyfold::report {

inline const job::Product* product_at(const job::Job& job, std::optional<std::uint64_t> index) {
  if (!index || !job.layout || *index >= job.layout->products.size()) return nullptr;
  return &job.layout->products[*index];
}

}  // namespace plyfold::report
