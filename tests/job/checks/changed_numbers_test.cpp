/*
 * Checks that a job's overrides replace the values of the marks they name, in a copy that leaves
 * the given job alone. Each case runs on the same small job, whose mark values are flattened into
 * one list for comparison. A second comparison of whole jobs then shows that nothing else changed.
 */
#include "job/checks/changed_numbers.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace plyfold::job {
namespace {

Mark mark(std::string id, std::string value) {
  Mark m;
  m.id = std::move(id);
  m.value = std::move(value);
  m.origin = "A";
  return m;
}

// M1 appears twice in S1 and once more in S2, so a change matched by mark name alone, or applied
// to just the first match, would show. Flattened, the values are 12'0, 10'0, 9'0, 3'0.
Job two_marked_sections() {
  Job job;
  Section first;
  first.id = "S1";
  first.marks = {mark("M1", "12'0"), mark("M2", "10'0"), mark("M1", "9'0")};
  Section second;
  second.id = "S2";
  second.marks = {mark("M1", "3'0")};
  job.sections = {first, second};
  return job;
}

std::vector<std::string> values(const Job& job) {
  std::vector<std::string> out;
  for (const Section& s : job.sections) {
    for (const Mark& m : s.marks) out.push_back(m.value);
  }
  return out;
}

// The list in values needs one entry for each of the four marks, in section order and then mark
// order, since the test indexes it without a bounds check.
struct ChangedCase {
  std::string name;
  std::optional<std::vector<Override>> overrides;
  std::vector<std::string> values;
};

class ApplyChangedNumbers : public ::testing::TestWithParam<ChangedCase> {};

TEST_P(ApplyChangedNumbers, PutsReadableChangesInPlace) {
  const ChangedCase& c = GetParam();
  Job job = two_marked_sections();
  job.overrides = c.overrides;
  const Job before = job;
  const Job changed = apply_changed_numbers(job);
  EXPECT_EQ(values(changed), c.values);
  EXPECT_EQ(job, before);
  // Nothing but the mark values changes.
  Job expected = job;
  std::size_t i = 0;
  for (Section& s : expected.sections) {
    for (Mark& m : s.marks) m.value = c.values[i++];
  }
  EXPECT_EQ(changed, expected);
}

// The text 3' has to stay as it is and not be rewritten as 3'0. An override that names a missing
// section or mark is passed over without effect.
INSTANTIATE_TEST_SUITE_P(
    Cases, ApplyChangedNumbers,
    ::testing::Values(
        ChangedCase{"NoOverrides", std::nullopt, {"12'0", "10'0", "9'0", "3'0"}},
        ChangedCase{"EmptyOverrides", std::vector<Override>{}, {"12'0", "10'0", "9'0", "3'0"}},
        // Both marks named M1 in S1 take the change; S2's M1 does not.
        ChangedCase{"ByOwnSectionAndMark",
                    std::vector<Override>{{"S1", "M1", "12'0 3/4"}},
                    {"12'0 3/4", "10'0", "12'0 3/4", "3'0"}},
        ChangedCase{"TextKeptAsWritten",
                    std::vector<Override>{{"S2", "M1", "3'"}},
                    {"12'0", "10'0", "9'0", "3'"}},
        ChangedCase{"UnreadableChangeLeavesTheMark",
                    std::vector<Override>{{"S1", "M2", "ten feet"}},
                    {"12'0", "10'0", "9'0", "3'0"}},
        // Only the first change of a mark counts, even when it does not read.
        ChangedCase{"FirstChangeCounts",
                    std::vector<Override>{{"S1", "M2", "9'6"}, {"S1", "M2", "9'7"}},
                    {"12'0", "9'6", "9'0", "3'0"}},
        ChangedCase{"UnreadableFirstChangeHidesALaterOne",
                    std::vector<Override>{{"S1", "M2", "?"}, {"S1", "M2", "9'7"}},
                    {"12'0", "10'0", "9'0", "3'0"}},
        ChangedCase{"ChangeOfAMissingMark",
                    std::vector<Override>{{"S3", "M1", "1'0"}, {"S1", "M9", "1'0"}},
                    {"12'0", "10'0", "9'0", "3'0"}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace plyfold::job
