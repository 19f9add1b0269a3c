// A job file written to hurt: whatever a key, word or number in it holds,
// the one sentence the user is shown stays short and holds no control
// character, and ordinary files keep their sentences word for word.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

#include "job/details.hpp"
#include "job/file/records/file.hpp"
#include "job/file/values/read_checked.hpp"

namespace plyfold::job {
namespace {

// One file and the sentence it must give. The name also becomes the end of the test's name, so it
// has to be unique and made of letters, digits and underscores.
struct SentenceCase {
  const char* name;
  // The whole file, not just the odd member: the cases about the format and the turn write it out
  // themselves instead of going through job_with.
  std::string text;
  std::string sentence;
};

// gtest finds this by the type of its argument and prints the parameter with it. Without it a
// failure would show the struct's raw bytes instead of the case's name.
void PrintTo(const SentenceCase& c, std::ostream* os) { *os << c.name; }

// Empty, as it is there to carry the parameter. The plain TESTs further down share its name but
// not the class: the cases run under Cases/FileSentence and those tests under FileSentence, so
// gtest doesn't meet two fixtures in one suite.
class FileSentence : public testing::TestWithParam<SentenceCase> {};

TEST_P(FileSentence, IsShortAndClean) {
  const auto read = read_job_text(GetParam().text);
  // error() may only be asked of a read that failed, so a text that reads after all has to end the
  // test here.
  ASSERT_FALSE(read.has_value());
  // The comparison is exact, which pins the cut, the escapes and the wording together.
  EXPECT_EQ(load_error_text(read.error()), GetParam().sentence);
}

// The start of a job of format 6 with nothing in it yet.
std::string job_with(std::string_view members) {
  return R"({"format": 6, "case": "x", "turn": 0, "sections": [])" + std::string(members) + "}";
}

// Exactly as many characters as a quoted piece may keep: with one more, the rest gives way to an
// ellipsis. The round brackets matter, since braces would make a string of two characters, number
// 60 and 'a'.
const std::string sixty_a(60, 'a');

INSTANTIATE_TEST_SUITE_P(
    Cases, FileSentence,
    testing::Values(
        SentenceCase{
            "control_characters_in_a_key_written_twice",
            job_with(R"(, "header": {"a\u0007\u001b[31mb": 1, "a\u0007\u001b[31mb": 2})"),
            R"(This job has a\u0007\u001b[31mb written twice (line 1). Nothing was changed.)"},
        SentenceCase{"c1_controls_in_an_unknown_key", job_with(R"(, "a\u0085b\u009bc": 1)"),
                     R"(This job has something Plyfold Pro doesn't know: a\u0085b\u009bc. )"
                     "Nothing was changed."},
        SentenceCase{
            "separators_and_direction_marks_in_a_key_written_twice",
            job_with(R"(, "header": {"a\u2028\u202eb\u2066": 1, "a\u2028\u202eb\u2066": 2})"),
            R"(This job has a\u2028\u202eb\u2066 written twice (line 1). Nothing was )"
            "changed."},
        SentenceCase{"direction_mark_in_a_word", job_with(R"(, "numbers": "w\u202ex\u0085")"),
                     "It isn't a Plyfold Pro job, or part of it doesn't read: numbers, unknown "
                     R"(variant `w\u202ex\u0085`, expected `running` or `walls`.)"},
        SentenceCase{"separator_in_a_text_of_the_wrong_kind",
                     job_with(R"(, "day_number": "a\u2029b\u2069\u009b")"),
                     "It isn't a Plyfold Pro job, or part of it doesn't read: day_number, invalid "
                     R"(type: string "a\u{2029}b\u{2069}\u{9b}", expected i64.)"},
        SentenceCase{"empty_key_written_twice", job_with(R"(, "header": {"": 1, "": 2})"),
                     R"(This job has "" written twice (line 1). Nothing was changed.)"},
        SentenceCase{"tab_and_line_feed_in_a_key",
                     job_with(R"(, "header": {"a\tb\n": 1, "a\tb\n": 2})"),
                     R"(This job has a\tb\n written twice (line 1). Nothing was changed.)"},
        SentenceCase{
            "long_key_written_twice",
            job_with(R"(, "header": {")" + sixty_a + R"(bc": 1, ")" + sixty_a + R"(bc": 2})"),
            "This job has " + sixty_a + "\u2026 written twice (line 1). Nothing was changed."},
        SentenceCase{"unknown_key_holding_a_backquote", job_with(R"(, "a`b": 1)"),
                     "This job has something Plyfold Pro doesn't know: a`b. Nothing was changed."},
        SentenceCase{"unknown_key_holding_the_list_words", job_with(R"(, "a`, expected b": 1)"),
                     "This job has something Plyfold Pro doesn't know: a`, expected b. Nothing was "
                     "changed."},
        SentenceCase{
            "empty_unknown_key", job_with(R"(, "": 1)"),
            R"(This job has something Plyfold Pro doesn't know: "". Nothing was changed.)"},
        SentenceCase{
            "unknown_key_deeper_down", job_with(R"(, "customer": {"x\u0000y": 1})"),
            R"(This job has something Plyfold Pro doesn't know: customer.x\u0000y. Nothing )"
            "was changed."},
        SentenceCase{"long_unknown_key", job_with(R"(, "customer": {")" + sixty_a + R"(z": 1})"),
                     "This job has something Plyfold Pro doesn't know: customer." + sixty_a +
                         "\u2026. Nothing was changed."},
        SentenceCase{"word_with_control_characters", job_with(R"(, "numbers": "w\u001b[0m")"),
                     "It isn't a Plyfold Pro job, or part of it doesn't read: numbers, unknown "
                     R"(variant `w\u001b[0m`, expected `running` or `walls`.)"},
        SentenceCase{
            "long_text_of_the_wrong_kind", job_with(R"(, "day_number": ")" + sixty_a + R"(b")"),
            "It isn't a Plyfold Pro job, or part of it doesn't read: day_number, invalid type: "
            "string \"" +
                sixty_a + "\u2026\", expected i64."},
        SentenceCase{
            "smallest_number_of_the_wrong_kind", job_with(R"(, "day_number": 5e-324)"),
            "It isn't a Plyfold Pro job, or part of it doesn't read: day_number, invalid type: "
            "floating point `5e-324`, expected i64."},
        SentenceCase{
            "two_to_the_64_of_the_wrong_kind", job_with(R"(, "day_number": 18446744073709551616)"),
            "It isn't a Plyfold Pro job, or part of it doesn't read: day_number, invalid type: "
            "floating point `1.8446744073709552e19`, expected i64."},
        SentenceCase{"two_to_the_64_as_the_turn",
                     R"({"format": 6, "case": "x", "turn": 18446744073709551616, "sections": []})",
                     "It isn't a Plyfold Pro job, or part of it doesn't read: turn, invalid type: "
                     "floating point `1.8446744073709552e19`, expected u16."},
        SentenceCase{"two_to_the_64_as_the_format", R"({"format": 18446744073709551616})",
                     "It isn't a Plyfold Pro job, or part of it doesn't read: format, it should be "
                     "a whole number from 1, not 1.8446744073709552e19."},
        SentenceCase{"smallest_number_as_the_format", R"({"format": 5e-324})",
                     "It isn't a Plyfold Pro job, or part of it doesn't read: format, it should be "
                     "a whole number from 1, not 5e-324."},
        SentenceCase{"long_text_as_the_format", R"({"format": ")" + sixty_a + R"("})",
                     "It isn't a Plyfold Pro job, or part of it doesn't read: format, it should be "
                     "a whole number from 1, not \"" +
                         std::string(59, 'a') + "\u2026."},
        // Ordinary files keep their sentences.
        SentenceCase{"ordinary_key_written_twice", job_with(R"(, "notes": [], "notes": [])"),
                     "This job has notes written twice (line 1). Nothing was changed."},
        SentenceCase{
            "ordinary_unknown_key", job_with(R"(, "colour": 1)"),
            "This job has something Plyfold Pro doesn't know: colour. Nothing was changed."},
        SentenceCase{"ordinary_format", R"({"format": 6.0})",
                     "It isn't a Plyfold Pro job, or part of it doesn't read: format, it should be "
                     "a whole number from 1, not 6.0."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FileSentence, TenMegabyteKeyGivesAShortSentence) {
  // 10 << 20 is 10,485,760 characters, all of them one key.
  const std::string key(10 << 20, 'k');
  const auto read = read_job_text(job_with(R"(, ")" + key + R"(": 1)"));
  ASSERT_FALSE(read.has_value());
  const std::string sentence = load_error_text(read.error());
  // size() counts bytes: 49 before the key, 60 of the key, 3 for the ellipsis in UTF-8 and 22
  // after it make 134.
  EXPECT_LT(sentence.size(), 200u);
  EXPECT_EQ(sentence, "This job has something Plyfold Pro doesn't know: " + std::string(60, 'k') +
                          "\u2026. Nothing was changed.");
}

TEST(FileSentence, SpotsAndSizesAreQuotedCutAndClean) {
  // With the x behind it the text has 81 characters; 60 nines and the ellipsis come back, so the x
  // that ends it isn't shown.
  const std::string long_text(80, '9');
  EXPECT_EQ(parse_spot(long_text + "x", "0").error(),
            "Can't read \"" + std::string(60, '9') +
                "\u2026\" as a spot. Write it as a drawn corner is: 3'4, -12'0.");
  // The first part reads, so the message has to quote the second. The input holds a real line
  // feed, the sentence a backslash and an n.
  EXPECT_EQ(parse_spot("0'0", "1\n2").error(),
            "Can't read \"1\\n2\" as a spot. Write it as a drawn corner is: 3'4, -12'0.");
  // The hex escape ends before the x, which is no hex digit, so the input is 4, the escape
  // character and x10. Only the start is compared; the advice that follows isn't pinned here.
  EXPECT_TRUE(parse_vent_size("4\x1bx10").error().starts_with("Can't read \"4\\u001bx10\". "));
}

}  // namespace
}  // namespace plyfold::job
