#pragma once
// Writing a job again with a new customer, from the job screen's customer
// form. The file keeps the name it was made with; only the shown name
// changes and, when the new last name clashes with another job of that
// customer on that date, the day number, which moves to the next free one.
// A test case (a job under a folder named "testdata", any case) is never
// changed in place, and a file another desk saved meanwhile is not written
// over.
//
// Threads: the interface thread; nothing is kept between calls.
#include <expected>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "app/os/file_ops.hpp"
#include "job/job.hpp"

namespace plyfold::app::store {
inline namespace work {

struct CustomerUnchanged {
  friend bool operator==(const CustomerUnchanged&, const CustomerUnchanged&) = default;
};
struct CustomerWritten {
  std::optional<std::string> day_moved;  // day_moved_text when the number moved
  job::Job job;                          // as written
  std::string text;                      // now on disk
  friend bool operator==(const CustomerWritten&, const CustomerWritten&) = default;
};
using CustomerRewrite = std::variant<CustomerUnchanged, CustomerWritten>;

inline constexpr std::string_view test_case_text =
    "This job is a test case: open it and save it as a copy first.";

// Unchanged when the customer equals the job's in every field (both absent
// counts as equal), with nothing written; else one sentence saying why
// not.
std::expected<CustomerRewrite, std::string> rewrite_job_with_customer(
    os::FileOps& ops, const std::filesystem::path& path,
    const std::optional<job::Customer>& customer);
std::expected<CustomerRewrite, std::string> rewrite_job_with_customer(
    const std::filesystem::path& path, const std::optional<job::Customer>& customer);

// A component of the path is "testdata", without regard to ASCII case.
bool is_test_case_path(const std::filesystem::path& path);

}  // namespace work
}  // namespace plyfold::app::store
