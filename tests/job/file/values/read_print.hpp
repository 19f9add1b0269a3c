#pragma once
// What the readers' tests share to print and parse their cases.
#include <gtest/gtest.h>

#include <ostream>
#include <string_view>

#include "base/json_parse.hpp"
#include "base/json_value.hpp"
#include "job/file/values/read_text.hpp"

namespace plyfold::job {

// Failures print as their text in test output; found by argument-dependent
// lookup, so it has to stand beside TextReadError.
inline void PrintTo(const TextReadError& e, std::ostream* os) {
  *os << '"' << text_read_error_text(e) << "\" (line " << e.line << ')';
}

// A case's text that does not parse fails the test rather than reading as
// null, which some readers would take.
inline base::JsonValue parsed(std::string_view text) {
  auto v = base::parse_json(text);
  EXPECT_TRUE(v.has_value()) << text;
  return v ? *v : base::JsonValue{};
}

}  // namespace plyfold::job
