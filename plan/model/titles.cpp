/*
 * Builds a job's name and title from the customer's last name and the case text, which is cut at
 * its first underscore into a date part and a words part. job_title starts from job_display_name
 * and falls back to the case text when there is no usable name; jobs named by last name take their
 * own branch, which leaves the subtitle unset.
 */
#include "plan/model/titles.hpp"

#include <string_view>

#include "job/checks/lookup.hpp"
#include "job/derived/lookup_words.hpp"
#include "plan/model/date.hpp"
#include "plan/model/job_words.hpp"

namespace plyfold::plan {
inline namespace model {

namespace {

constexpr std::string_view middle_dot = " \u00B7 ";

// The case text's date part shown month first; nothing without a "_".
std::optional<std::string> case_date(std::string_view case_text) {
  const std::size_t cut = case_text.find('_');
  if (cut == std::string_view::npos) return std::nullopt;
  return display_date(case_text.substr(0, cut));
}

std::string with_day_number(std::string text, std::optional<std::uint32_t> day) {
  if (day) text += " (" + std::to_string(*day) + ")";
  return text;
}

}  // namespace

std::optional<JobDisplayName> job_display_name(const job::Job& job) {
  if (!job.customer) return std::nullopt;
  const std::optional<std::string_view> name = job::nonblank_text(job.customer->last_name);
  if (!name) return std::nullopt;
  if (job.named_by_last_name)
    return JobDisplayName{with_day_number(std::string(*name), job::job_day_number(job)),
                          std::nullopt};
  const std::string_view case_text = job.case_text;
  const std::size_t cut = case_text.find('_');
  if (cut == std::string_view::npos)
    return JobDisplayName{std::string(*name), words_not_in(*name, case_text)};
  // With the name "Lee" and "Lee Kitchen" after the underscore, "Kitchen" is left. A text ending
  // in the underscore passes an empty view, since substr accepts a start equal to the size.
  std::optional<std::string> left = words_not_in(*name, case_text.substr(cut + 1));
  if (left) left = job_case_words(*left);
  return JobDisplayName{std::string(*name), std::move(left)};
}

JobTitle job_title(const job::Job& job) {
  const std::optional<std::string> date = case_date(job.case_text);
  const std::optional<JobDisplayName> shown = job_display_name(job);
  if (job.named_by_last_name) {
    // The date goes into the title here, as in "Lee (2) · 03-05-2024".
    if (shown) return {date ? shown->first + std::string(middle_dot) + *date : shown->first, {}};
    // Without a name nothing carries the day number yet, so it is added to the date.
    if (date) return {with_day_number(*date, job::job_day_number(job)), {}};
    return {job.case_text, {}};
  }
  if (!shown) return {job_case_title(job.case_text), {}};
  if (!shown->second) return {shown->first, date};
  return {shown->first + std::string(middle_dot) + *shown->second, date};
}

}  // namespace model
}  // namespace plyfold::plan
