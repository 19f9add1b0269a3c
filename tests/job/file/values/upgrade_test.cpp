/*
 * Checks that upgrading an old job adds a day_number member when named_by_last_name is true and
 * the case text ends in a usable number, and leaves the other members as they were. Each job is
 * parsed from text, changed in place and compared as compact JSON, so the order of members counts
 * as well as their values. The later tests reach the same rewrite through upgrade_job, which picks
 * steps by format, and through the step table itself.
 */
#include "job/file/values/upgrade.hpp"

#include <gtest/gtest.h>

#include <string>

#include "base/json_parse.hpp"
#include "base/json_write.hpp"

namespace plyfold::job {
namespace {

// The text must parse to a JSON object, since the result is dereferenced straight away.
base::JsonObject object_of(std::string_view text) {
  return std::move(*base::parse_json(text)->if_object());
}

// Both arguments are spliced in as raw JSON. A customer piece is either empty or a whole member
// ending in a comma, and a case text may hold JSON escapes such as the one for the full-width
// digit.
std::string named_job(std::string_view case_text, std::string_view customer) {
  return "{\"case\": \"" + std::string(case_text) + "\", " + std::string(customer) +
         "\"named_by_last_name\": true}";
}

// The blanks and the capital matter: "abc_smith-x-2" stays unchanged only if this name is trimmed
// and matched to "smith" without regard to case. Unmatched, the number after the last "-" would
// give day 2.
constexpr std::string_view smith = "\"customer\": {\"last_name\": \" Smith \\t\"}, ";

// With a last name that matches after the first "_", the rest must be "-" and a number. Without a
// match the number after the last "-" counts, so "abc_jones-4" gives 4. Day 1 is no day number,
// and 4294967295, the largest 32-bit value, is the last one taken.
TEST(Upgrade, NamingRewrite) {
  struct Case {
    std::string text;
    std::optional<std::uint64_t> day;  // added at the end, or nothing changes
  };
  const Case cases[] = {
      {named_job("abc_smith-3", smith), 3},
      {named_job("abc_smith", smith), std::nullopt},
      {named_job("abc_smith-1", smith), std::nullopt},
      {named_job("abc_smith-x2", smith), std::nullopt},
      {named_job("abc_smith-x-2", smith), std::nullopt},  // the last "-" is not tried
      {named_job("abc_jones-4", smith), 4},
      {named_job("abc_smith-04", smith), 4},
      {named_job("abc_smith-4294967295", smith), 4294967295u},
      {named_job("abc_smith-4294967296", smith), std::nullopt},
      {named_job("abc_smith-99999999999999999999999", smith), std::nullopt},
      {named_job("abc_smith-", smith), std::nullopt},
      {named_job("abc_smith-+5", smith), std::nullopt},
      {named_job("abc_smith-\\uff15", smith), std::nullopt},  // a full-width digit
      {named_job("2026_a_smith-7", smith), 7},                // the tail follows the first "_"
      {named_job("a_b-c-12", ""), 12},
      {named_job("a_b-c-12", "\"customer\": {}, "), 12},
      {named_job("a_b-c-12", "\"customer\": {\"last_name\": \"   \"}, "), 12},
      {named_job("a_b-c-12", "\"customer\": {\"last_name\": 5}, "), 12},
      {named_job("a_b-c-12", "\"customer\": [\"Smith\"], "), 12},
      {named_job("a_bc12", ""), std::nullopt},
      {named_job("abc-12", ""), std::nullopt},
      {named_job("a_o-brien-5", "\"customer\": {\"last_name\": \"O'Brien\"}, "), 5},
      {named_job("a_o-brien", "\"customer\": {\"last_name\": \"O'Brien\"}, "), std::nullopt},
      {R"({"case": "abc_smith-3", "named_by_last_name": true, "day_number": 9})", std::nullopt},
      {R"({"case": "abc_smith-3", "named_by_last_name": false})", std::nullopt},
      {R"({"case": "abc_smith-3", "named_by_last_name": 1})", std::nullopt},
      {R"({"case": "abc_smith-3"})", std::nullopt},
      {R"({"named_by_last_name": true})", std::nullopt},
      {R"({"case": ["abc_smith-3"], "named_by_last_name": true})", std::nullopt},
  };
  for (const Case& c : cases) {
    base::JsonObject job = object_of(c.text);
    // Copied before the rewrite, which works in place. With no day expected, this copy is also the
    // wanted result.
    const base::JsonObject before = job;
    rewrite_old_naming(job);
    base::JsonObject want = before;
    if (c.day) want.push_back({"day_number", base::JsonValue(*c.day)});
    EXPECT_EQ(base::json_to_compact(job), base::json_to_compact(want)) << c.text;
  }
}

TEST(Upgrade, NamingRewriteChangesNothingElse) {
  base::JsonObject job = object_of(R"({"named_by_last_name": true, "case": "x_smith-3",)"
                                   R"( "customer": {"last_name": "Smith"}, "notes": []})");
  rewrite_old_naming(job);
  EXPECT_EQ(base::json_to_compact(job),
            R"({"named_by_last_name":true,"case":"x_smith-3","customer":{"last_name":"Smith"},)"
            R"("notes":[],"day_number":3})");
  // The day number is a JSON whole number, not a text.
  EXPECT_TRUE(job.back().value.is_unsigned());
}

TEST(Upgrade, StepsByFormat) {
  const std::string text = named_job("a_smith-3", smith);
  const std::pair<std::uint32_t, bool> cases[] = {{1, true},  {2, true},  {3, true}, {4, true},
                                                  {5, false}, {6, false}, {7, false}};
  for (const auto& [format, rewritten] : cases) {
    // A fresh object for each format, or the day number added for format 1 would still be there
    // for format 5.
    base::JsonObject job = object_of(text);
    EXPECT_EQ(upgrade_job(job, format), std::nullopt);
    EXPECT_EQ(base::json_find(job, "day_number") != nullptr, rewritten) << format;
  }
}

TEST(Upgrade, StepTable) {
  ASSERT_EQ(job_upgrade_steps.size(), 5u);
  base::JsonObject job = object_of(named_job("a_smith-3", smith));
  // Index 3 is left out here and run last on the same object, which shows that this step alone
  // adds the day number. It fits the formats above: 1 to 4 still pass through it, 5 and later do
  // not.
  for (const std::size_t k : {0u, 1u, 2u, 4u}) {
    EXPECT_EQ(job_upgrade_steps[k](job), std::nullopt);
    EXPECT_EQ(base::json_find(job, "day_number"), nullptr) << k;
  }
  EXPECT_EQ(job_upgrade_steps[3](job), std::nullopt);
  EXPECT_NE(base::json_find(job, "day_number"), nullptr);
}

}  // namespace
}  // namespace plyfold::job
