/*
 * Writes the sample job that holds every record kind and compares the text byte for byte with a
 * stored golden file, then checks that a cloned job writes the same result.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "data/job_all.hpp"
#include "job/write.hpp"

namespace plyfold::job {
namespace {

std::string golden_text() {
  // Binary mode stops line ending translation, which could hide or invent a difference.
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
    const bool more_a = static_cast<bool>(std::getline(a, la));
    const bool more_b = static_cast<bool>(std::getline(b, lb));
    if (!more_a && !more_b) return "none";
    // The flags matter when one text ends early, even if the missing line would be blank.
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
  // Splitting into lines drops a final newline, so only this comparison notices one missing.
  EXPECT_EQ(*text, want);
}

TEST(WriteFixtureTest, WritingTwiceGivesTheSameBytes) {
  const Job job = test_data::job_all();
  EXPECT_EQ(write_job_text(job), write_job_text(clone_job(job)));
}

}  // namespace
}  // namespace plyfold::job
