// Numbers the measure-sheet reader could not place, over the value tree and
// the text.
#include "job/read_sheet_unplaced.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "base/json_parse.hpp"
#include "base/json_write.hpp"

namespace plyfold::job {

// read_settings_test.cpp defines this same inline function in the same namespace. If both files
// are linked into one program the two definitions must stay identical, so change them together.
inline void PrintTo(const TextReadError& e, std::ostream* os) {
  *os << '"' << text_read_error_text(e) << "\" (line " << e.line << ')';
}
namespace {

base::JsonValue parsed(std::string_view text) {
  auto v = base::parse_json(text);
  EXPECT_TRUE(v.has_value()) << text;
  return v ? *v : base::JsonValue{};
}

// The three ways into one record type, as plain function pointers, so that the helpers below work
// for any record that has them.
template <typename R>
struct Readers {
  ValueRead<R> (*object)(const base::JsonObject&);
  ValueRead<R> (*array)(const base::JsonArray&);
  TextRead<R> (*text)(JobTextReader&);
};

// Objects and arrays go to the record's own readers. Any other value goes to the generic record
// kind, which words the type error, as for a bare 1.
template <typename R>
ValueRead<R> read_tree(const Readers<R>& readers, std::string_view json) {
  const base::JsonValue v = parsed(json);
  if (const auto* o = v.if_object()) return readers.object(*o);
  if (const auto* a = v.if_array()) return readers.array(*a);
  return kind::Record<R>::from_value(v);
}

template <typename R>
TextRead<R> read_pretty(const Readers<R>& readers, std::string_view json) {
  // Line numbers in the refusals refer to this printed text, in which each array element has a
  // line of its own.
  const std::string text = base::json_to_pretty(parsed(json));
  return read_whole_text(text, readers.text);
}

template <typename R>
struct Reads {
  std::string_view json;
  R want;
};

// R is deduced from readers alone, since a nested braced case has no type to deduce from. That is
// why the readers are passed even though the cases name no record.
template <typename R>
void expect_reads(const Readers<R>& readers, std::initializer_list<Reads<R>> cases) {
  for (const Reads<R>& c : cases) {
    const auto tree = read_tree(readers, c.json);
    const auto text = read_pretty(readers, c.json);
    // Both must hold before the results are dereferenced. A failure ends this helper and skips the
    // remaining cases.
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
  // Left empty where both engines use the same words.
  std::string_view text_message = {};  // where the text engine words it otherwise
};

// Each case must fail in both engines. The tree engine has no line to compare, so only the text
// engine's line is checked.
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

constexpr Readers<Unplaced> unplaced{unplaced_from_object, unplaced_from_array,
                                     unplaced_from_text};

// Keys may come in any order, while the array form is positional: id, value, axis, photo, unsure.
// A null value or axis reads the same as an absent one, and unsure may be left out of either form,
// which gives false.
TEST(ReadSheetUnplacedTest, InBothForms) {
  const Unplaced bare{"u1", std::nullopt, std::nullopt, PhotoBox{1, 2, 3, 4}, false};
  const Unplaced full{"u2", "3'4", Axis::y, PhotoBox{5, 6, 7, 8}, true};
  expect_reads(unplaced,
               {
                   {R"({"id": "u1", "photo": [1, 2, 3, 4]})", bare},
                   {R"({"photo": [1, 2, 3, 4], "id": "u1", "value": null, "axis": null})", bare},
                   {R"(["u1", null, null, [1, 2, 3, 4]])", bare},
                   {R"(["u1", null, null, [1, 2, 3, 4], false])", bare},
                   {R"({"id": "u2", "value": "3'4", "axis": "y", "photo": [5, 6, 7, 8],
                        "unsure": true})",
                    full},
                   {R"(["u2", "3'4", "y", [5, 6, 7, 8], true])", full},
               });
}

TEST(ReadSheetUnplacedTest, Refusals) {
  expect_refusals(
      unplaced,
      {
          {"{}", "missing field `id`", 1},
          {R"({"value": "1"})", "missing field `id`", 3},
          {R"({"id": "u1"})", "missing field `photo`", 3},
          {R"({"id": "u1", "photo": null})", "invalid type: null, expected an array of length 4",
           3},
          {R"({"id": "u1", "photo": [1, 2, 3]})",
           "invalid length 3, expected an array of length 4", 7},
          {R"({"id": "u1", "photo": [1, 2, 3, 4294967296]})",
           "invalid value: integer `4294967296`, expected u32", 7},
          {R"({"id": "u1", "photo": [1, 2, 3, 4], "unsure": null})",
           "invalid type: null, expected a boolean", 9},
          {R"({"id": "u1", "axis": "z", "photo": [1, 2, 3, 4]})",
           "unknown variant `z`, expected `x` or `y`", 3},
          {R"({"id": "u1", "note": 1})",
           "unknown field `note`, expected one of `id`, `value`, `axis`, `photo`, `unsure`", 3},
          {"[]", "invalid length 0, expected struct Unplaced with 5 elements", 1},
          {R"(["u1"])", "invalid length 3, expected struct Unplaced with 5 elements", 3},
          {R"(["u1", "1"])", "invalid length 3, expected struct Unplaced with 5 elements", 4},
          {R"(["u1", "1", "x"])", "invalid length 3, expected struct Unplaced with 5 elements", 5},
          {R"(["u1", null, null, [1, 2, 3, 4], false, 1])",
           "invalid length 6, expected fewer elements in array", 12, "trailing characters"},
          {"1", "invalid type: integer `1`, expected struct Unplaced", 1},
      });
}

}  // namespace
}  // namespace plyfold::job
