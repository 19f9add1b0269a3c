#include "job/file/values/upgrade.hpp"

#include <limits>
#include <string>
#include <string_view>

#include "base/text.hpp"
#include "job/derived/lookup_words.hpp"

namespace plyfold::job {
inline namespace values {

namespace {

// An unsigned whole number from 2 that fits 32 bits, written in ASCII digits.
std::optional<std::uint32_t> day_number_text(std::string_view text) {
  if (!base::is_ascii_digits(text)) return std::nullopt;
  constexpr std::uint64_t most = std::numeric_limits<std::uint32_t>::max();
  std::uint64_t n = 0;
  for (const char c : text) {
    n = n * 10 + static_cast<std::uint64_t>(c - '0');
    if (n > most) return std::nullopt;
  }
  if (n < 2) return std::nullopt;
  return static_cast<std::uint32_t>(n);
}

// The customer's last name trimmed, when there is one that is not blank.
std::optional<std::string_view> last_name_of(const base::JsonObject& job) {
  const base::JsonValue* customer = base::json_find(job, "customer");
  if (customer == nullptr || !customer->is_object()) return std::nullopt;
  const base::JsonValue* last = base::json_find(*customer->if_object(), "last_name");
  if (last == nullptr || !last->is_string()) return std::nullopt;
  const std::string_view trimmed = base::trim(*last->if_string());
  if (trimmed.empty()) return std::nullopt;
  return trimmed;
}

// The text after the last "-" of the tail; nothing without one.
std::optional<std::string_view> after_last_dash(std::string_view tail) {
  const std::size_t dash = tail.rfind('-');
  if (dash == std::string_view::npos) return std::nullopt;
  return tail.substr(dash + 1);
}

// Where the day number is written in the case text's tail, if anywhere.
std::optional<std::string_view> day_number_place(std::string_view tail,
                                                 const base::JsonObject& job) {
  if (const std::optional<std::string_view> last = last_name_of(job)) {
    const std::string key = case_key(*last);
    if (tail == key) return std::nullopt;
    // Once the name is found the number is what follows it, even when that
    // does not read: the last "-" is not tried then.
    if (tail.starts_with(key + "-")) return tail.substr(key.size() + 1);
  }
  return after_last_dash(tail);
}

}  // namespace

std::optional<JobLoadError> upgrade_job_unchanged(base::JsonObject&) { return std::nullopt; }

std::optional<JobLoadError> upgrade_job_naming(base::JsonObject& job) {
  rewrite_old_naming(job);
  return std::nullopt;
}

std::optional<JobLoadError> upgrade_job(base::JsonObject& job, std::uint32_t format) {
  for (std::size_t k = format; k >= 1 && k <= job_upgrade_steps.size(); ++k) {
    if (std::optional<JobLoadError> e = job_upgrade_steps[k - 1](job)) return e;
  }
  return std::nullopt;
}

void rewrite_old_naming(base::JsonObject& job) {
  const base::JsonValue* by_last_name = base::json_find(job, "named_by_last_name");
  if (by_last_name == nullptr || by_last_name->if_bool() == nullptr || !*by_last_name->if_bool()) {
    return;
  }
  if (base::json_find(job, "day_number") != nullptr) return;
  const base::JsonValue* case_value = base::json_find(job, "case");
  if (case_value == nullptr || !case_value->is_string()) return;
  const std::string_view case_text = *case_value->if_string();
  const std::size_t underscore = case_text.find('_');
  if (underscore == std::string_view::npos) return;

  const std::optional<std::string_view> number =
      day_number_place(case_text.substr(underscore + 1), job);
  if (!number) return;
  if (const std::optional<std::uint32_t> day = day_number_text(*number)) {
    job.push_back(base::JsonMember{"day_number", base::JsonValue(*day)});
  }
}

}  // namespace values
}  // namespace plyfold::job
