/*
 * Compares the text written for one large test job with a golden file, byte for byte. The other
 * tests check that a clone is written the same and that the golden file holds the words of the
 * listed word lists, so that matching the file also proves those words are written.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "data/job_all.hpp"
#include "job/file/write.hpp"
#include "job/names_words.hpp"

namespace plyfold::job {
namespace {

std::string golden_text() {
  // Binary mode keeps the line ends as they stand in the file, which a comparison of bytes needs.
  std::ifstream in(std::string(PLYFOLD_TEST_DATA) + "/job_all.json", std::ios::binary);
  EXPECT_TRUE(in.good());
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Names the first line that differs, which says more than two long texts.
std::string first_difference(const std::string& got, const std::string& want) {
  std::istringstream a(got);
  std::istringstream b(want);
  std::string la;
  std::string lb;
  for (int line = 1;; ++line) {
    // Both texts advance before either result is looked at, so the two line numbers stay in step.
    const bool more_a = static_cast<bool>(std::getline(a, la));
    const bool more_b = static_cast<bool>(std::getline(b, lb));
    if (!more_a && !more_b) return "none";
    // The flags matter when one text has an extra empty line: for "x\n" against "x\n\n" the second
    // line is empty on both sides and only the reads differ.
    if (la != lb || more_a != more_b) {
      return "line " + std::to_string(line) + ": got [" + la + "], want [" + lb + "]";
    }
  }
}

TEST(WriteFixtureTest, EveryRecordKindIsWrittenAsItsGoldenFile) {
  const auto text = write_job_text(test_data::job_all());
  ASSERT_TRUE(text.has_value()) << text.error().message;
  const std::string want = golden_text();
  EXPECT_EQ(first_difference(*text, want), "none");
  // Needed beside the line comparison, which does not see a missing last newline: "x" and "x\n"
  // give it the same lines.
  EXPECT_EQ(*text, want);
}

TEST(WriteFixtureTest, WritingTwiceGivesTheSameBytes) {
  const Job job = test_data::job_all();
  EXPECT_EQ(write_job_text(job), write_job_text(clone_job(job)));
}

// One job holds one `numbers` and one thickness unit, so "running" and
// "inches" are left to the record tests.
TEST(WriteFixtureTest, GoldenTextHoldsEveryWordOneJobCan) {
  // The words are looked for in the file, not in freshly written text.
  const std::string text = golden_text();
  const std::vector<WordList> lists{
      grows_x_words,       grows_y_words,      axis_words,      toward_words,
      numbers_words,       sill_words,         door_kind_words, stair_style_words,
      box_corner_words,    product_kind_words, match_words,     install_words,
      laid_words,          underlayment_words, grid_from_words, thickness_unit_words,
      subfloor_words,      problem_kind_words, wall_base_words, built_in_kind_words,
      built_in_base_words, joists_words,       planks_words};
  for (const WordList& words : lists) {
    for (const std::string_view word : words) {
      if (word == "running" || word == "inches") continue;
      const std::string quoted = "\"" + std::string(word) + "\"";
      // Words that carry data stand as the key of their one-member object.
      const bool carries_data = word == "other" || word == "separate";
      // A plain word has to be a member's whole value, followed by a line end or a comma. A key of
      // the same name or a longer word that contains it does not count.
      EXPECT_TRUE(text.find(": " + quoted + "\n") != std::string::npos ||
                  text.find(": " + quoted + ",\n") != std::string::npos ||
                  (carries_data && text.find(quoted + ": ") != std::string::npos))
          << word;
    }
  }
}

}  // namespace
}  // namespace plyfold::job
