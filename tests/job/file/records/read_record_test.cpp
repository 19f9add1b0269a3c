// The two record engines on small test records: the object and array
// forms, their order of failures, and where each failure over the text is
// placed in the pretty text the job file reader prints.
#include "job/file/records/read_record.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "base/json_parse.hpp"
#include "base/json_write.hpp"
#include "job/file/records/read_merge.hpp"
#include "job/file/values/names_value.hpp"
#include "job/file/values/read_print.hpp"
#include "job/names_words.hpp"
#include "kind_both.hpp"

namespace plyfold::job {

// A record with each rule of absence: `case` and `count` required, `flag`
// and `tags` defaulted in both forms, `note` optional in objects but
// required in arrays, `corner` a word read over the tree only.
namespace {
struct Probe {
  std::string case_text;
  bool flag = false;
  std::optional<std::string> note;
  std::uint64_t count = 0;
  std::vector<std::string> tags;
  std::optional<std::uint8_t> corner;
  bool operator==(const Probe&) const = default;
};
}  // namespace

template <>
struct RecordSpec<Probe> {
  static constexpr std::string_view name = "Probe";
  static constexpr std::array fields{
      Field{"case", Written::always},    Field{"flag", Written::when_true},
      Field{"note", Written::present},   Field{"count", Written::always},
      Field{"tags", Written::not_empty}, Field{"corner", Written::present},
  };
};

namespace {
// A plain enumeration word over the value tree; its text twin belongs to
// the enumeration readers and is not exercised here.
struct BoxWord {
  using type = std::uint8_t;
  static ValueRead<type> from_value(const base::JsonValue& v) {
    auto n = plain_word_from_value(v, box_corner_words);
    if (!n) return read_failure(n.error());
    return *n;
  }
  static TextRead<type> from_text(JobTextReader&) {
    return unplaced_failure("not read over the text here");
  }
};

// An even u16: a test of the program's own, made unplaced over the text.
struct Even {
  using type = std::uint16_t;
  static std::optional<std::string> odd(std::uint16_t n) {
    if (n % 2 == 0) return std::nullopt;
    return "must be even, not " + std::to_string(n);
  }
  static ValueRead<type> from_value(const base::JsonValue& v) {
    auto n = short_number_from_value(v);
    if (!n) return n;
    if (auto bad = odd(*n)) return read_failure(*bad);
    return n;
  }
  static TextRead<type> from_text(JobTextReader& r) {
    auto n = short_number_from_text(r);
    if (!n) return n;
    if (auto bad = odd(*n)) return unplaced_failure(*bad);
    return n;
  }
};
}  // namespace

template <>
struct RecordRead<Probe> {
  static constexpr std::tuple fields{
      FieldRead<&Probe::case_text, kind::Text>{"case"},
      FieldRead<&Probe::flag, kind::Flag>{"flag", Absent::keep, Absent::keep},
      FieldRead<&Probe::note, kind::Optional<kind::Text>>{"note", Absent::keep},
      FieldRead<&Probe::count, kind::Usize>{"count"},
      FieldRead<&Probe::tags, kind::List<kind::Text>>{"tags", Absent::keep, Absent::keep},
      FieldRead<&Probe::corner, kind::Optional<BoxWord>>{"corner", Absent::keep, Absent::keep},
  };
};

// Records within records, for places deep in a text, and a check of the
// program's own.
namespace {
struct Shelf {
  std::string name;
  std::vector<Shelf> shelves;
  std::uint16_t even = 0;
  bool operator==(const Shelf&) const = default;
};
}  // namespace

template <>
struct RecordSpec<Shelf> {
  static constexpr std::string_view name = "Shelf";
  static constexpr std::array fields{Field{"name", Written::always},
                                     Field{"shelves", Written::not_empty},
                                     Field{"even", Written::not_zero}};
};

template <>
struct RecordRead<Shelf> {
  static constexpr std::tuple fields{
      FieldRead<&Shelf::name, kind::Text>{"name"},
      FieldRead<&Shelf::shelves, kind::List<kind::Record<Shelf>>>{"shelves", Absent::keep,
                                                                  Absent::keep},
      FieldRead<&Shelf::even, Even>{"even", Absent::keep, Absent::keep},
  };
};

// A field whose absence gives a value other than the record's own default.
namespace {
struct Styled {
  std::uint16_t steps = 0;
  std::uint16_t style = 0;
  bool operator==(const Styled&) const = default;
};
}  // namespace

template <>
struct RecordSpec<Styled> {
  static constexpr std::string_view name = "Styled";
  static constexpr std::array fields{Field{"steps", Written::always},
                                     Field{"style", Written::always}};
};

template <>
struct RecordRead<Styled> {
  static constexpr std::tuple fields{
      FieldRead<&Styled::steps, kind::U16>{"steps"},
      FieldRead<&Styled::style, kind::U16>{"style", Absent::keep, Absent::keep,
                                           [] { return std::uint16_t{7}; }},
  };
};

// A record holding a free JSON value, for the nesting limit.
namespace {
struct Holder {
  base::JsonValue value;
  bool operator==(const Holder&) const = default;
};
}  // namespace

template <>
struct RecordSpec<Holder> {
  static constexpr std::string_view name = "Holder";
  static constexpr std::array fields{Field{"value", Written::always}};
};

template <>
struct RecordRead<Holder> {
  static constexpr std::tuple fields{FieldRead<&Holder::value, kind::Json>{"value"}};
};

namespace {

template <typename R>
TextRead<R> record_text_read(std::string_view text) {
  return read_whole_text(text, record_from_text<R>);
}

// The pretty text the job file reader prints for a value.
std::string pretty(std::string_view json) { return base::json_to_pretty(parsed(json)); }

template <typename R>
TextRead<R> pretty_read(std::string_view json) {
  return record_text_read<R>(pretty(json));
}

// Both engines, the text one over the pretty text.
template <typename R>
void expect_both_placed(std::string_view json, std::string_view message) {
  EXPECT_EQ(record_tree_message<R>(json), message) << json;
  const auto r = pretty_read<R>(json);
  EXPECT_EQ(r ? "" : r.error().message, message) << json;
  if (!r) {
    EXPECT_TRUE(r.error().placed());
  }
}

constexpr std::string_view probe_keys_text =
    "one of `case`, `flag`, `note`, `count`, `tags`, `corner`";

TEST(ReadRecordTest, ObjectFormReadsEveryKeyInAnyOrder) {
  const Probe want{" a ", true, "n", 3, {"x"}, std::nullopt};
  const std::string_view json =
      R"({"tags": ["x"], "count": 3, "case": " a ", "note": "n", "flag": true})";
  EXPECT_EQ(*record_from_value<Probe>(parsed(json)), want);
  EXPECT_EQ(*pretty_read<Probe>(json), want);
  EXPECT_EQ(*record_text_read<Probe>(json), want);
}

TEST(ReadRecordTest, AbsentFieldsTakeTheirDefaults) {
  const Probe want{"a", false, std::nullopt, 0, {}, std::nullopt};
  EXPECT_EQ(*record_from_value<Probe>(parsed(R"({"case": "a", "count": 0})")), want);
  EXPECT_EQ(*record_from_value<Probe>(parsed(R"({"case": "a", "count": 0, "note": null})")), want);
  EXPECT_EQ(*pretty_read<Probe>(R"({"count": 0, "note": null, "case": "a"})"), want);
}

TEST(ReadRecordTest, MissingFieldsComeAfterEveryEntryInDeclarationOrder) {
  expect_both_placed<Probe>(R"({"flag": true})", "missing field `case`");
  expect_both_placed<Probe>(R"({"case": "a"})", "missing field `count`");
  expect_both_placed<Probe>("{}", "missing field `case`");
  // An entry that fails before a missing `case` is the error reported.
  expect_both_placed<Probe>(R"({"count": "3"})", "invalid type: string \"3\", expected usize");
  expect_both_placed<Probe>(R"({"tags": [], "flag": null})",
                            "invalid type: null, expected a boolean");
}

TEST(ReadRecordTest, UnknownKeysEndTheReadAtOnce) {
  const std::string case_message = "unknown field `Case`, expected " + std::string(probe_keys_text);
  expect_both_placed<Probe>(R"({"Case": "a", "count": 1})", case_message);
  expect_both_placed<Probe>(R"({"case": "a", "count": 1, "size": 2})",
                            "unknown field `size`, expected " + std::string(probe_keys_text));
  // Its value is not looked at, and entries after it do not matter.
  expect_both_placed<Probe>(R"({"count": 1, "Case": [1, 2], "case": 5})", case_message);
}

TEST(ReadRecordTest, ValuesFailByTheirKind) {
  expect_both_placed<Probe>(R"({"case": "a", "count": -1})",
                            "invalid value: integer `-1`, expected usize");
  expect_both_placed<Probe>(R"({"case": "a", "count": 1.5})",
                            "invalid type: floating point `1.5`, expected usize");
  expect_both_placed<Probe>(R"({"case": "a", "count": 1, "tags": null})",
                            "invalid type: null, expected a sequence");
  expect_both_placed<Probe>(R"({"case": "a", "count": 1, "tags": ["x", 2]})",
                            "invalid type: integer `2`, expected a string");
  expect_both_placed<Probe>(R"({"case": "a", "count": 1, "note": false})",
                            "invalid type: boolean `false`, expected a string");
}

TEST(ReadRecordTest, ADuplicateFieldIsRefused) {
  // The tree reader never builds such an object from a file; a record that
  // meets one still refuses it.
  base::JsonObject twice{{"case", "a"}, {"count", 1}, {"case", "b"}};
  EXPECT_EQ(record_from_object<Probe>(twice).error().message, "duplicate field `case`");
  // Over the text it fails before its colon, whatever the first value was.
  const auto r = record_text_read<Probe>("{\"note\": null,\n \"note\": \"b\"}");
  EXPECT_EQ(r.error(), (TextReadError{"duplicate field `note`", 2, 7}));
}

TEST(ReadRecordTest, WordsOverTheTree) {
  const auto corner = [](std::string_view word) {
    return record_tree_message<Probe>(R"({"case": "a", "count": 1, "corner": )" +
                                      std::string(word) + "}");
  };
  EXPECT_EQ(*record_from_value<Probe>(
                 parsed(R"({"case": "a", "count": 1, "corner": {"upper_left": null}})"))
                 ->corner,
            3);
  EXPECT_EQ(corner(R"({"upper_left": 1})"), "invalid type: integer `1`, expected unit");
  EXPECT_EQ(corner("{}"), "invalid value: map, expected map with a single key");
  EXPECT_EQ(corner(R"({"upper_left": null, "lower_left": null})"),
            "invalid value: map, expected map with a single key");
  EXPECT_EQ(corner("5"), "invalid type: integer `5`, expected string or map");
  EXPECT_EQ(corner(R"("Upper_left")"),
            "unknown variant `Upper_left`, expected one of `lower_left`, `lower_right`, "
            "`upper_right`, `upper_left`");
}

TEST(ReadRecordTest, ArrayFormReadsLikeTheObject) {
  const Probe want{"a", true, std::nullopt, 7, {"t"}, std::uint8_t{1}};
  EXPECT_EQ(*record_from_value<Probe>(parsed(R"(["a", true, null, 7, ["t"], "lower_right"])")),
            want);
  // Defaults fill from the end.
  const Probe short_want{"a", true, "n", 7, {}, std::nullopt};
  EXPECT_EQ(*record_from_value<Probe>(parsed(R"(["a", true, "n", 7])")), short_want);
  EXPECT_EQ(*pretty_read<Probe>(R"(["a", true, "n", 7])"), short_want);
}

TEST(ReadRecordTest, AnAbsentFieldMayHaveADefaultOfItsOwn) {
  for (const std::string_view json : {R"({"steps": 3})", R"([3])"}) {
    EXPECT_EQ(*record_from_value<Styled>(parsed(json)), (Styled{3, 7})) << json;
    EXPECT_EQ(*pretty_read<Styled>(json), (Styled{3, 7})) << json;
  }
  EXPECT_EQ(*record_from_value<Styled>(parsed(R"({"style": 0, "steps": 3})")), (Styled{3, 0}));
  EXPECT_EQ(*pretty_read<Styled>(R"([3, 0])"), (Styled{3, 0}));
}

TEST(ReadRecordTest, ArrayFormLengths) {
  // The position of the first field without a default, passing over `flag`.
  expect_both_placed<Probe>(R"(["a"])", "invalid length 2, expected struct Probe with 6 elements");
  expect_both_placed<Probe>(R"([])", "invalid length 0, expected struct Probe with 6 elements");
  expect_both_placed<Probe>(R"(["a", false, null])",
                            "invalid length 3, expected struct Probe with 6 elements");
  EXPECT_EQ(record_tree_message<Probe>(R"(["a", false, null, 1, [], null, 9])"),
            "invalid length 7, expected fewer elements in array");
  // An element fails before the length is looked at.
  EXPECT_EQ(record_tree_message<Probe>(R"([1, false, null, 1, [], null, 9])"),
            "invalid type: integer `1`, expected a string");
}

TEST(ReadRecordTest, OtherNodesAreNotRecords) {
  expect_both_placed<Probe>("null", "invalid type: null, expected struct Probe");
  expect_both_placed<Probe>("\"a\"", "invalid type: string \"a\", expected struct Probe");
  expect_both_placed<Probe>("12", "invalid type: integer `12`, expected struct Probe");
}

// Places over the text.

TEST(ReadRecordTest, EmptyTextFailsAtTheEnd) {
  EXPECT_EQ(record_text_read<Probe>("").error(),
            (TextReadError{"EOF while parsing a value", 1, 0}));
  EXPECT_EQ(record_text_read<Probe>(" \n\t ").error(),
            (TextReadError{"EOF while parsing a value", 2, 2}));
}

TEST(ReadRecordTest, OnlyBlanksMayFollowTheRecord) {
  const std::string text = R"({"name": "a"})";
  EXPECT_TRUE(record_text_read<Shelf>(text + "  \n\n \r\n"));
  EXPECT_EQ(record_text_read<Shelf>(text + "\n x").error(),
            (TextReadError{"trailing characters", 2, 2}));
}

TEST(ReadRecordTest, AWrongCaseKeyFailsOnItsOwnLine) {
  const auto r = pretty_read<Shelf>(R"({"name": "a", "Shelves": [], "even": 2})");
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().message,
            "unknown field `Shelves`, expected one of `name`, `shelves`, `even`");
  EXPECT_EQ(r.error().line, 3);
  EXPECT_EQ(r.error().column, 11);  // just past the key's closing quote
}

TEST(ReadRecordTest, AMissingKeyDeepDownLandsOnItsRecordsClosingBrace) {
  const std::string_view json =
      R"({"name": "top", "shelves": [{"name": "mid", "shelves": [{"even": 2}]}]})";
  // {                        1
  //   "name": "top",         2
  //   "shelves": [           3
  //     {                    4
  //       "name": "mid",     5
  //       "shelves": [       6
  //         {                7
  //           "even": 2      8
  //         }                9
  const auto r = pretty_read<Shelf>(json);
  EXPECT_EQ(r.error(), (TextReadError{"missing field `name`", 9, 9}));
  EXPECT_EQ(record_tree_message<Shelf>(json), "missing field `name`");
}

TEST(ReadRecordTest, ValueChecksStandOnTheMembersLineOrTheClosingBrace) {
  // Not the last member: the member's own line.
  const auto inner = pretty_read<Shelf>(R"({"even": 3, "name": "a"})");
  EXPECT_EQ(inner.error(), (TextReadError{"must be even, not 3", 2, 11}));
  // The last member: the line of the record's closing brace.
  const auto last = pretty_read<Shelf>(R"({"name": "a", "even": 3})");
  EXPECT_EQ(last.error(), (TextReadError{"must be even, not 3", 4, 1}));
  // In the array form: the next element's line, or just past the `]`.
  const auto element = pretty_read<Shelf>(R"(["a", [], 3])");
  EXPECT_EQ(element.error(), (TextReadError{"must be even, not 3", 5, 1}));
  const auto middle = record_text_read<Shelf>("[\n  \"a\",\n  [],\n  3\n]");
  EXPECT_EQ(middle.error().line, 5);
  EXPECT_EQ(record_tree_message<Shelf>(R"({"even": 3, "name": "a"})"), "must be even, not 3");
}

TEST(ReadRecordTest, ANullListFailsOnItsKeysLine) {
  const auto r = pretty_read<Shelf>(R"({"name": "a", "shelves": null, "even": 2})");
  EXPECT_EQ(r.error(), (TextReadError{"invalid type: null, expected a sequence", 3, 17}));
  const auto negative = pretty_read<Shelf>(R"({"even": -90, "name": "a"})");
  EXPECT_EQ(negative.error(), (TextReadError{"invalid value: integer `-90`, expected u16", 2, 13}));
  const auto fraction = pretty_read<Shelf>(R"({"even": 90.0, "name": "a"})");
  EXPECT_EQ(fraction.error(),
            (TextReadError{"invalid type: floating point `90.0`, expected u16", 2, 14}));
}

TEST(ReadRecordTest, ArrayRecordsTooLongOrTooShort) {
  // One element too many: "trailing characters" at it.
  const auto more = pretty_read<MergeStart>(R"(["a", 1, 2])");
  EXPECT_EQ(more.error(), (TextReadError{"trailing characters", 4, 3}));
  EXPECT_EQ(record_tree_message<MergeStart>(R"(["a", 1, 2])"),
            "invalid length 3, expected fewer elements in array");
  // One too few: invalid length, placed just past the `]`.
  const auto fewer = pretty_read<MergeStart>(R"(["a"])");
  EXPECT_EQ(fewer.error(),
            (TextReadError{"invalid length 1, expected struct MergeStart with 2 elements", 3, 1}));
  // Unless the missing fields have defaults in the array form.
  EXPECT_EQ(*pretty_read<Shelf>(R"(["a"])"), (Shelf{"a", {}, 0}));
  // A comma before the `]`.
  EXPECT_EQ(record_text_read<MergeStart>(R"(["a", 1,])").error(),
            (TextReadError{"trailing comma", 1, 9}));
}

TEST(ReadRecordTest, PunctuationFailures) {
  const auto message = [](std::string_view text) {
    const auto r = record_text_read<MergeStart>(text);
    return r ? "" : r.error().message;
  };
  EXPECT_EQ(message(R"({"part": "a" "corner": 1})"), "expected `,` or `}`");
  EXPECT_EQ(message(R"({"part": "a",})"), "trailing comma");
  EXPECT_EQ(message(R"({"part" "a"})"), "expected `:`");
  EXPECT_EQ(message(R"({part: "a"})"), "key must be a string");
  EXPECT_EQ(message(R"({"part": "a", 1})"), "key must be a string");
  EXPECT_EQ(message(R"({"part": "a")"), "EOF while parsing an object");
  EXPECT_EQ(message(R"({"part": "a",)"), "EOF while parsing a value");
  EXPECT_EQ(message(R"({"part")"), "EOF while parsing an object");
  EXPECT_EQ(message(R"(["a" 1])"), "expected `,` or `]`");
  EXPECT_EQ(message(R"(["a", 1)"), "EOF while parsing a list");
  EXPECT_EQ(message(R"(["a",)"), "EOF while parsing a value");
  EXPECT_EQ(message(R"({"part": "a", "corner": 1} x)"), "trailing characters");
}

std::string nested_arrays(std::size_t count) {
  return R"({"value": )" + std::string(count, '[') + std::string(count, ']') + "}";
}

std::string nested_shelves(std::size_t wrappers) {
  std::string text;
  for (std::size_t i = 0; i < wrappers; ++i) text += R"({"name": "w", "shelves": [)";
  text += R"({"name": "z"})";
  for (std::size_t i = 0; i < wrappers; ++i) text += "]}";
  return text;
}

TEST(ReadRecordTest, TheRecordsOwnBracketIsTheFirstLevel) {
  EXPECT_TRUE(record_text_read<Holder>(nested_arrays(126)));
  const auto deep = record_text_read<Holder>(nested_arrays(127));
  EXPECT_EQ(deep.error(), (TextReadError{"recursion limit exceeded", 1, 137}));
  // Records and lists count alike: 63 wrappers make 127 levels.
  EXPECT_TRUE(record_text_read<Shelf>(nested_shelves(63)));
  EXPECT_EQ(record_text_read<Shelf>(nested_shelves(64)).error().message,
            "recursion limit exceeded");
}

}  // namespace
}  // namespace plyfold::job
