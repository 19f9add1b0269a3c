#pragma once
// Two names the same but for the case of their ASCII letters (a folder
// named "TestData" is the test cases' folder too). Other characters match
// only themselves. Pure; any thread.
#include <cstddef>
#include <string_view>

namespace plyfold::app::store {
inline namespace work {

inline bool ascii_equal_ignoring_case(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

}  // namespace work
}  // namespace plyfold::app::store
