#pragma once
// Both engines on one kind of value: the message it gives over the value
// tree and over the text as written, "" when it reads. The readers' own
// words are the same in both, so one expected message serves both.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "job/file/records/read_record.hpp"
#include "job/file/values/read_print.hpp"
#include "job/file/values/read_text.hpp"

namespace plyfold::job {

template <typename Kind>
TextRead<typename Kind::type> text_read(std::string_view json) {
  return read_whole_text(json, Kind::from_text);
}

template <typename Kind>
std::string tree_message(std::string_view json) {
  const auto r = Kind::from_value(parsed(json));
  return r ? "" : r.error().message;
}

template <typename Kind>
std::string text_message(std::string_view json) {
  const auto r = text_read<Kind>(json);
  return r ? "" : r.error().message;
}

template <typename Kind>
void expect_both(std::string_view json, std::string_view message) {
  EXPECT_EQ(tree_message<Kind>(json), message) << json;
  EXPECT_EQ(text_message<Kind>(json), message) << json;
}

// A record's message over the value tree.
template <typename R>
std::string record_tree_message(std::string_view json) {
  return tree_message<kind::Record<R>>(json);
}

}  // namespace plyfold::job
