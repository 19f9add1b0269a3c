#pragma once
// The harness the record readers' tests share: each case is read by both
// engines, which must agree on the record or on the message; the text
// engine also gives the line of the failure in the pretty-printed text,
// which is what names the failing field to the user.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <ostream>
#include <string>
#include <string_view>

#include "base/json_parse.hpp"
#include "base/json_value.hpp"
#include "base/json_write.hpp"
#include "job/file/records/read_record.hpp"
#include "job/file/values/read_print.hpp"
#include "job/file/values/read_text.hpp"

namespace plyfold::job {

// The object and array readers by name, any other node as a nested field
// unless the record has a reader of its own for it.
template <typename R>
struct Readers {
  ValueRead<R> (*object)(const base::JsonObject&);
  ValueRead<R> (*array)(const base::JsonArray&);
  TextRead<R> (*text)(JobTextReader&);
  ValueRead<R> (*value)(const base::JsonValue&) = kind::Record<R>::from_value;
};

template <typename R>
ValueRead<R> read_tree(const Readers<R>& readers, std::string_view json) {
  const base::JsonValue v = parsed(json);
  if (const auto* o = v.if_object()) return readers.object(*o);
  if (const auto* a = v.if_array()) return readers.array(*a);
  return readers.value(v);
}

// Over the pretty text, so that a failure's line is the line of its field.
template <typename R>
TextRead<R> read_pretty(const Readers<R>& readers, std::string_view json) {
  const std::string text = base::json_to_pretty(parsed(json));
  return read_whole_text(text, readers.text);
}

template <typename R>
struct Reads {
  std::string_view json;
  R want;
};

template <typename R>
void expect_reads(const Readers<R>& readers, std::initializer_list<Reads<R>> cases) {
  for (const Reads<R>& c : cases) {
    const auto tree = read_tree(readers, c.json);
    const auto text = read_pretty(readers, c.json);
    ASSERT_TRUE(tree) << c.json << ": " << tree.error().message;
    ASSERT_TRUE(text) << c.json << ": " << text.error().message;
    EXPECT_EQ(*tree, c.want) << c.json;
    EXPECT_EQ(*text, c.want) << c.json;
  }
}

struct Refusal {
  std::string_view json;
  std::string_view message;
  std::uint64_t line;                  // of the failure over the pretty text
  std::string_view text_message = {};  // where the text engine words it otherwise
};

template <typename R>
void expect_refusals(const Readers<R>& readers, std::initializer_list<Refusal> cases) {
  for (const Refusal& c : cases) {
    const auto tree = read_tree(readers, c.json);
    const auto text = read_pretty(readers, c.json);
    ASSERT_FALSE(tree) << c.json;
    ASSERT_FALSE(text) << c.json;
    EXPECT_EQ(tree.error().message, c.message) << c.json;
    EXPECT_EQ(text.error().message, c.text_message.empty() ? c.message : c.text_message) << c.json;
    EXPECT_EQ(text.error().line, c.line) << c.json << "\n" << base::json_to_pretty(parsed(c.json));
  }
}

// Over the text as written, so that a failure's line is a line of the case's own text.
template <typename R>
TextRead<R> read_as_written(const Readers<R>& readers, std::string_view json) {
  return read_whole_text(json, readers.text);
}

template <typename R, std::size_t N>
void expect_reads_as_written(const Readers<R>& readers, const Reads<R> (&cases)[N]) {
  for (const Reads<R>& c : cases) {
    const auto tree = read_tree(readers, c.json);
    ASSERT_TRUE(tree) << c.json << ": " << tree.error().message;
    EXPECT_EQ(*tree, c.want) << c.json;
    const auto text = read_as_written(readers, c.json);
    ASSERT_TRUE(text) << c.json << ": " << text.error().message;
    EXPECT_EQ(*text, c.want) << c.json;
  }
}

template <typename R, std::size_t N>
void expect_refusals_as_written(const Readers<R>& readers, const Refusal (&cases)[N]) {
  for (const Refusal& c : cases) {
    const auto tree = read_tree(readers, c.json);
    ASSERT_FALSE(tree) << c.json;
    EXPECT_EQ(tree.error().message, c.message) << c.json;
    const auto text = read_as_written(readers, c.json);
    ASSERT_FALSE(text) << c.json;
    EXPECT_EQ(text.error().message, c.message) << c.json;
    EXPECT_EQ(text.error().line, c.line) << c.json;
  }
}

}  // namespace plyfold::job
