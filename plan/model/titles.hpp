#pragma once
// The texts that show a job: its display name (the customer's last name
// with the words of the case text it does not already hold) and its title
// with the case date. A measured room's shown name is measured_room_name
// in plan/model/job_words.hpp.
#include <optional>
#include <string>

#include "job/job.hpp"

namespace plyfold::plan {
inline namespace model {

struct JobDisplayName {
  std::string first;                  // "Lee", or "Lee (2)" when named by last name
  std::optional<std::string> second;  // "Kitchen": the case words left beside the name

  bool operator==(const JobDisplayName&) const = default;
};

// Nothing when the job's customer has no last name that is not blank.
std::optional<JobDisplayName> job_display_name(const job::Job& job);

struct JobTitle {
  std::string title;                    // "Lee · Kitchen"
  std::optional<std::string> subtitle;  // the shown case date, "03-05-2024"

  bool operator==(const JobTitle&) const = default;
};

JobTitle job_title(const job::Job& job);

}  // namespace model
}  // namespace plyfold::plan
