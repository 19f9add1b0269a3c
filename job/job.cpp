/*
 * Builds a job from two texts or copies one by value; a blank last name leaves the customer absent
 * instead of storing an empty record.
 */
#include "job/job.hpp"

#include "base/text.hpp"

namespace plyfold::job {

Job new_job(std::string_view case_text, std::string_view last_name) {
  Job job;
  job.case_text = std::string(case_text);
  const std::string_view trimmed = base::trim(last_name);
  if (!trimmed.empty()) {
    Customer customer;
    customer.last_name = std::string(trimmed);
    job.customer = std::move(customer);
  }
  return job;
}

Job clone_job(const Job& job) { return job; }

}  // namespace plyfold::job
