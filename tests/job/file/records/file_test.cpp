/*
 * Checks the steps that turn a job's text into a job or a load error, with the record readers
 * replaced by stubs. A text has to parse, be an object, repeat no key and carry a format that is
 * known; its tree is then upgraded, loses its format key and goes to the conversion. When the
 * conversion refuses, the tree is printed as text and read again, and the line where that reading
 * stops is turned into the path of a field. StubReaders plays both readers and keeps what each was
 * given, so a test can also tell that a step was not reached. The last tests check the sentences
 * and the joining of path and message directly.
 */
#include "job/file/records/file.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "base/json_write.hpp"

namespace plyfold::job {
namespace {

using E = JobLoadError;

// The line (from 1) of the first line of `text` holding `needle`.
std::uint64_t line_of(std::string_view text, std::string_view needle) {
  const std::size_t at = text.find(needle);
  EXPECT_NE(at, std::string_view::npos) << needle;
  return 1 + static_cast<std::uint64_t>(std::count(text.begin(), text.begin() + at, '\n'));
}

// Stands in for the record readers: the conversion succeeds or refuses with
// one message, and the text reading stops on a line the test picks.
struct StubReaders {
  // Unset, the conversion succeeds; set, it fails with exactly this message, whatever the tree
  // holds.
  std::optional<std::string> refusal;
  // Gets the printed tree and answers with the line where reading it stops. The default answers
  // that it stopped nowhere, which leaves an error without a place.
  std::function<std::optional<std::uint64_t>(std::string_view)> stop = [](std::string_view) {
    return std::nullopt;
  };
  // What the readers were given.
  std::optional<base::JsonValue> seen_tree;
  // An own copy, as a string_view doesn't keep its characters alive until the test looks at them.
  std::optional<std::string> seen_text;

  // Both lambdas hold a pointer to this stub, so it must stay in place and outlive the readers
  // made from it. Tests keep it as a local variable for that reason.
  JobReaders readers() {
    return JobReaders{[this](const base::JsonValue& v) -> std::expected<Job, std::string> {
                        seen_tree = v;
                        // The tree is noted before this line, so a test can look at it after a
                        // refusal too.
                        if (refusal) return std::unexpected(*refusal);
                        // The same job for each tree: a test that gets it back knows the
                        // conversion's result was passed on unchanged.
                        return new_job("2026-10-02_smith", "Smith");
                      },
                      [this](std::string_view text) {
                        seen_text = std::string(text);
                        return stop(text);
                      }};
  }
};

std::expected<ParsedJob, JobLoadError> parse(std::string_view text, StubReaders& stub) {
  return parse_job_text_with(text, stub.readers());
}

JobLoadError error_of(std::string_view text, StubReaders& stub) {
  auto r = parse(text, stub);
  EXPECT_FALSE(r.has_value()) << text;
  // An empty error stands in when the text did read, since error() must not be asked then; the
  // test is already marked as failed and can go on.
  return r ? JobLoadError{} : r.error();
}

std::string text_of(std::string_view text, StubReaders& stub) {
  return load_error_text(error_of(text, stub));
}

TEST(File, DamagedTexts) {
  StubReaders stub;
  EXPECT_EQ(text_of("", stub), "The file is damaged near line 1.");
  EXPECT_EQ(text_of("\n\n  \t", stub), "The file is damaged near line 3.");
  EXPECT_EQ(text_of("{\n  \"case\": \"a\"\n}\n{}\n", stub), "The file is damaged near line 4.");
  // One stub served all three texts, so this shows that none of them got as far as the conversion.
  EXPECT_FALSE(stub.seen_tree.has_value());
}

TEST(File, TopLevelThatIsNoObject) {
  // All of these are valid JSON. The list holding an object with a format is refused like the
  // rest, so only the outermost value counts.
  for (const std::string_view text :
       {"[]", "[{\"format\": 6}]", "\"job\"", "6", "true", "false", "null"}) {
    StubReaders stub;
    EXPECT_EQ(text_of(text, stub), "It isn't a Plyfold Pro job: it isn't a set of named fields.")
        << text;
  }
}

TEST(File, FormatNumbers) {
  // The format as written, then as the message shows it. 6.0 is refused although its value is
  // whole, and a text keeps its quotes, so that "6" can be told from the number 6.
  const std::pair<std::string_view, std::string_view> bad[] = {
      {"6.0", "6.0"}, {"\"6\"", "\"6\""}, {"null", "null"}, {"0", "0"}, {"-2", "-2"}};
  for (const auto& [format, shown] : bad) {
    StubReaders stub;
    const std::string text = "{\"format\": " + std::string(format) + ", \"case\": \"a_b\"}";
    EXPECT_EQ(error_of(text, stub),
              (JobLoadError{E::Unreadable{
                  "format", "it should be a whole number from 1, not " + std::string(shown)}}));
    EXPECT_FALSE(stub.seen_tree.has_value());
  }
  StubReaders stub;
  EXPECT_EQ(text_of("{\"format\": 0}", stub),
            "It isn't a Plyfold Pro job, or part of it doesn't read: format, it should be a whole "
            "number from 1, not 0.");
}

TEST(File, NewerFormatEvenWhenTheRestWouldNotRead) {
  StubReaders stub;
  // Would be the error if the conversion ran. The newer format has to win, because a newer file
  // may well hold fields and values this reader can't judge.
  stub.refusal = "missing field `case`";
  const std::string_view text = "{\"format\": 7, \"bogus\": [1, 2], \"north\": 999}";
  EXPECT_EQ(text_of(text, stub),
            "This job was saved by a newer Plyfold Pro (format 7). Update Plyfold Pro to open it.");
  EXPECT_FALSE(stub.seen_tree.has_value());
  // Peeking gives the bare number and doesn't mind that it is too new to open.
  EXPECT_EQ(peek_job_format(text), 7u);
}

TEST(File, FormatWrittenTwice) {
  StubReaders stub;
  const std::string_view text = "{\n  \"format\": 6,\n  \"format\": 6\n}\n";
  // The line is that of the second writing, not the first.
  EXPECT_EQ(error_of(text, stub), (JobLoadError{E::WrittenTwice{"format", 3}}));
  // Peeking doesn't refuse a key written twice; the later value, 6, wins over the 4.
  EXPECT_EQ(peek_job_format("{\n  \"format\": 4,\n  \"format\": 6\n}\n"), 6u);
}

TEST(File, KeyWrittenTwiceInTheSecondRoomOfAList) {
  std::ifstream in(std::string(PLYFOLD_TEST_DATA) + "/front_written_twice_room.json",
                   std::ios::binary);
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // A file that could not be opened gives an empty text, which would otherwise come out as a
  // misleading damaged-file sentence.
  ASSERT_FALSE(text.empty());
  StubReaders stub;
  EXPECT_EQ(text_of(text, stub), "This job has name written twice (line 15). Nothing was changed.");
}

TEST(File, NestingOf127LevelsReads) {
  const auto nested = [](std::size_t lists) {
    return "{\"header\": " + std::string(lists, '[') + std::string(lists, ']') + "}";
  };
  StubReaders stub;
  // The object around the lists counts as a level: 126 lists make 127 levels and read, 127 lists
  // make 128 and are refused.
  EXPECT_TRUE(parse(nested(126), stub).has_value());
  EXPECT_EQ(text_of(nested(127), stub), "The file is damaged near line 1.");
}

TEST(File, ReadsWithFormatAndWithoutItsKey) {
  StubReaders stub;
  const auto r = parse("{\"format\": 6, \"case\": \"a_b\", \"turn\": 0, \"sections\": []}", stub);
  ASSERT_TRUE(r.has_value());
  EXPECT_EQ(r->format, 6u);
  EXPECT_EQ(r->job, new_job("2026-10-02_smith", "Smith"));
  // The format key is gone and the other members keep their order.
  EXPECT_EQ(base::json_to_compact(*stub.seen_tree), R"({"case":"a_b","turn":0,"sections":[]})");
  EXPECT_FALSE(stub.seen_text.has_value());  // the text is read only after a refusal

  // The same path, but the caller gets the job alone, without the format number.
  const auto job = read_job_text_with("{\"format\": 6, \"case\": \"a_b\"}", stub.readers());
  ASSERT_TRUE(job.has_value());
  EXPECT_EQ(*job, new_job("2026-10-02_smith", "Smith"));
}

TEST(File, OlderFormatsAreUpgradedAndKeepTheirNumber) {
  // Holds no day_number, so one found in the tree afterwards was added by the upgrade.
  const std::string body =
      R"("case": "2026_smith-3", "customer": {"last_name": "Smith"}, "named_by_last_name": true)";
  // Each text with the format to be reported. No format key means 1, and the key is found at the
  // end of the object as well as at its start.
  const std::pair<std::string, std::uint32_t> cases[] = {
      {"{" + body + "}", 1},
      {"{\"format\": 1, " + body + "}", 1},
      {"{\"format\": 4, " + body + "}", 4},
      {"{" + body + ", \"format\": 5}", 5},
      {"{\"format\": 6, " + body + "}", 6},
  };
  for (const auto& [text, format] : cases) {
    StubReaders stub;
    const auto r = parse(text, stub);
    ASSERT_TRUE(r.has_value()) << text;
    EXPECT_EQ(r->format, format);
    const base::JsonObject& tree = *stub.seen_tree->if_object();
    EXPECT_EQ(base::json_find(tree, "format"), nullptr);
    if (format <= 4) {
      // Formats up to 4 gain the member, and back() also pins its place behind the members the
      // file had.
      EXPECT_EQ(tree.back(), (base::JsonMember{"day_number", base::JsonValue(3)})) << text;
    } else {
      EXPECT_EQ(base::json_find(tree, "day_number"), nullptr) << text;
    }
  }
}

TEST(File, RefusalsNamedByTheLineWhereTheTextReadingStops) {
  // Several things in it could be refused, but the stub alone decides the message and the line;
  // the job only supplies the structure for the paths.
  const std::string job =
      R"({"format": 6, "case": "a_b", "notes": ["x", "y", 5, "z"], "north": 200, )"
      R"("drawn": [{"id": "d", "doors": [{"wall": 0, "colour": "red"}, {"wall": 1, "kind": "hatch"}]}],)"
      R"( "turn": 0})";
  const std::string north_last = R"({"format": 6, "case": "a_b", "north": 200})";
  const std::string north_text = "north must be whole degrees from -179 to 180, not 200";
  const std::string unknown_colour = "unknown field `colour`, expected one of `wall`, `kind`";
  const std::string unknown_top = "unknown field `colour`, expected one of `case`, `turn`";
  struct Case {
    std::string text;
    std::string message;
    std::function<std::optional<std::uint64_t>(std::string_view)> stop;
    JobLoadError want;
  };
  // The needle is captured by value because the lambda is called long after at() has returned. It
  // is looked up in the printed tree, not in the case's own text.
  const auto at = [](std::string needle) {
    return [needle](std::string_view text) { return line_of(text, needle); };
  };
  const auto last_line = [](std::string_view text) {
    return static_cast<std::uint64_t>(std::count(text.begin(), text.end(), '\n'));
  };
  // The line gives the path and the message may add to it. Stopping at the 5 gives notes[2], with
  // entries counted from 0. An unknown field is added behind the path, so a stop at "wall" gives
  // doors[0].wall.colour, but a line already at colour isn't given the key twice. A closing brace
  // stands for the object it ends, here doors[1].
  const Case cases[] = {
      {job,
       "invalid type: integer `5`, expected a string",
       at("5,"),
       {E::Unreadable{"notes[2]", "invalid type: integer `5`, expected a string"}}},
      {job, north_text, at("\"north\""), {E::Unreadable{"north", north_text}}},
      {north_last, north_text, last_line, {E::Unreadable{"", north_text}}},
      {job, unknown_colour, at("\"colour\""), {E::Unknown{"drawn[0].doors[0].colour"}}},
      {job, unknown_colour, at("\"wall\": 0"), {E::Unknown{"drawn[0].doors[0].wall.colour"}}},
      {job,
       "unknown variant `hatch`, expected `door` or `doorwall`",
       at("\"hatch\""),
       {E::Unreadable{"drawn[0].doors[1].kind",
                      "unknown variant `hatch`, expected `door` or `doorwall`"}}},
      {job,
       "missing field `wall`",
       at("}\n]"),
       {E::Unreadable{"drawn[0].doors[1]", "missing field `wall`"}}},
      {R"({"case": "a_b", "colour": 1})", unknown_top, at("colour"), {E::Unknown{"colour"}}},
      // Stopped nowhere: the key alone, or the message without a field.
      {R"({"case": "a_b", "colour": 1})",
       unknown_top,
       [](std::string_view) { return std::nullopt; },
       {E::Unknown{"colour"}}},
      {job,
       "missing field `case`",
       [](std::string_view) { return std::nullopt; },
       {E::Unreadable{"", "missing field `case`"}}},
  };
  for (const Case& c : cases) {
    StubReaders stub;
    stub.refusal = c.message;
    stub.stop = c.stop;
    EXPECT_EQ(error_of(c.text, stub), c.want) << c.message;
    // The text read is the job as converted: the tree, not the file.
    ASSERT_TRUE(stub.seen_text.has_value());
    // Holds because the key is taken out before the tree is printed and no case has the word
    // elsewhere.
    EXPECT_EQ(stub.seen_text->find("format"), std::string::npos);
  }
}

TEST(File, RefusalSentences) {
  StubReaders stub;
  stub.refusal = "north must be whole degrees from -179 to 180, not 200";
  stub.stop = [](std::string_view text) { return line_of(text, "north"); };
  // The field comes from the path and the message follows unchanged, so north appears twice when
  // the message starts with its own field.
  EXPECT_EQ(text_of(R"({"format": 6, "north": 200, "case": "a_b"})", stub),
            "It isn't a Plyfold Pro job, or part of it doesn't read: north, north must be whole "
            "degrees from -179 to 180, not 200.");
  // The job has no inner object, so the first brace found closes the job itself. That gives an
  // empty path, and the sentence then leaves out the field and the words about a part.
  stub.stop = [](std::string_view text) { return line_of(text, "}"); };
  EXPECT_EQ(text_of(R"({"format": 6, "case": "a_b", "north": 200})", stub),
            "It isn't a Plyfold Pro job: north must be whole degrees from -179 to 180, not 200.");
  stub.refusal = "unknown field `colour`, expected `x`";
  stub.stop = [](std::string_view text) { return line_of(text, "colour"); };
  EXPECT_EQ(text_of(R"({"drawn": [{"doors": [{"colour": 1}]}]})", stub),
            "This job has something Plyfold Pro doesn't know: drawn[0].doors[0].colour. Nothing "
            "was changed.");
}

TEST(File, LoadErrorAt) {
  using std::string;
  EXPECT_EQ(load_error_at({string("a"), 0u}, "unknown field `k`, expected `x`"),
            (JobLoadError{E::Unknown{"a[0].k"}}));
  // The path already ends in the unknown key, so it is not added again: a.k, not a.k.k.
  EXPECT_EQ(load_error_at({string("a"), string("k")}, "unknown field `k`, expected `x`"),
            (JobLoadError{E::Unknown{"a.k"}}));
  EXPECT_EQ(load_error_at({}, "unknown field `k`, expected `x`"), (JobLoadError{E::Unknown{"k"}}));
  // A message cut short names all it has.
  EXPECT_EQ(load_error_at({}, "unknown field `k"), (JobLoadError{E::Unknown{"k"}}));
  // The words alone don't make it an unknown key; without a backquoted name the message is kept
  // whole.
  EXPECT_EQ(load_error_at({string("a")}, "unknown fields"),
            (JobLoadError{E::Unreadable{"a", "unknown fields"}}));
}

}  // namespace
}  // namespace plyfold::job
