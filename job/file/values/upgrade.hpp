#pragma once
// Bringing a job object of an older format up to the current one. Each step
// takes the top-level job object, "format" already taken out, and may change
// it in place; a step that refuses the job ends the reading with its error.
#include <array>
#include <cstdint>
#include <optional>

#include "base/json_value.hpp"
#include "job/file/values/file_error.hpp"

namespace plyfold::job {
inline namespace values {

using JobUpgradeStep = std::optional<JobLoadError> (*)(base::JsonObject& job);

// Formats 1, 2, 3 and 5 differ from the next only in what the readers
// accept, so their objects pass unchanged.
std::optional<JobLoadError> upgrade_job_unchanged(base::JsonObject& job);
// Format 4 to 5: the day number that older files kept inside the case text.
std::optional<JobLoadError> upgrade_job_naming(base::JsonObject& job);

// The step at index k - 1 takes format k to k + 1.
inline constexpr std::array<JobUpgradeStep, 5> job_upgrade_steps = {
    upgrade_job_unchanged, upgrade_job_unchanged, upgrade_job_unchanged, upgrade_job_naming,
    upgrade_job_unchanged};

// Runs the steps from `format` (1 to 5) up to the last, in order; the first
// error ends them. A format of the current one or above runs none.
std::optional<JobLoadError> upgrade_job(base::JsonObject& job, std::uint32_t format);

// A job named after its customer's last name that kept its day number only
// in the case text ("2026-10-02_smith-3") gets "day_number" 3 added at the
// end; nothing else changes. A day number reads from 2: the first job of a
// day had none.
void rewrite_old_naming(base::JsonObject& job);

}  // namespace values
}  // namespace plyfold::job
