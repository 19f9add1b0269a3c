#pragma once
// Layouts written in the tests as the job file holds them, and written back
// so that a failure shows the whole record. A fixture that does not read
// fails the test that uses it.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "base/json_parse.hpp"
#include "job/file/job_writer.hpp"
#include "job/file/records/read_layout.hpp"
#include "job/file/write_records.hpp"
#include "job/product.hpp"

namespace plyfold::job::layout_json {

inline Layout layout_of(std::string_view json) {
  const auto value = base::parse_json(json);
  if (!value) {
    ADD_FAILURE() << "the fixture is not JSON: " << json;
    return {};
  }
  auto layout = layout_from_value(*value);
  if (!layout) {
    ADD_FAILURE() << "the fixture is no layout: " << json;
    return {};
  }
  return *layout;
}

inline std::string json_of(const Layout& layout) {
  std::string out;
  JobWriter writer(out);
  serialize_layout(layout, writer);
  return out;
}

inline std::string json_of(const std::optional<Layout>& layout) {
  return layout ? json_of(*layout) : std::string("no layout");
}

// The same record however the fixture spaced it.
inline std::string normal_json(std::string_view json) { return json_of(layout_of(json)); }

}  // namespace plyfold::job::layout_json
