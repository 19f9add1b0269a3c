/*
 * Checks UTC offsets counted in minutes at three levels: the parsing of offset text, a cache that
 * keeps the first good value, and what a real child process prints. The parser and cache tests
 * stay in this process and need no clock or zone. The last test spawns the test child once for
 * each zone, with TZ set in that child's environment, and compares its output as text.
 */
#include "app/os/utc_offset.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "app/os/process.hpp"

namespace plyfold::app::os {
namespace {

using namespace std::chrono_literals;

TEST(UtcOffset, ParseOffsetText) {
  struct Case {
    const char* text;
    std::optional<std::int64_t> want;
  };
  // Both ends of the range count as valid: 840 minutes is 14 hours and passes, 841 does not. Space
  // around the number is dropped, but a space inside it fails the whole text.
  const Case cases[] = {
      {"60", 60},
      {"+60", 60},
      {"-300", -300},
      {" 330\n", 330},
      {"840", 840},
      {"-840", -840},
      {"0", 0},
      {"-0", 0},
      {"841", std::nullopt},
      {"-841", std::nullopt},
      {"+", std::nullopt},
      {"-", std::nullopt},
      {"", std::nullopt},
      {"12a", std::nullopt},
      {"1 2", std::nullopt},
      {"+-5", std::nullopt},
      {"99999999999999999999999", std::nullopt},
      {"\xd9\xa3", std::nullopt},  // an Arabic-Indic digit is no digit here
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(parse_offset_text(c.text), c.want);
  }
}

TEST(UtcOffset, FirstStoreWinsAndFailuresAreNotKept) {
  UtcOffsetCache cache;
  int asked = 0;
  const auto fails = [&]() -> std::optional<std::int64_t> {
    ++asked;
    return std::nullopt;
  };
  const auto too_far = [&]() -> std::optional<std::int64_t> {
    ++asked;
    return 900;
  };
  const auto east = [&]() -> std::optional<std::int64_t> {
    ++asked;
    return 330;
  };
  const auto west = [&]() -> std::optional<std::int64_t> {
    ++asked;
    return -300;
  };
  EXPECT_EQ(utc_offset_through(cache, fails), std::nullopt);
  EXPECT_EQ(utc_offset_through(cache, too_far), std::nullopt);
  EXPECT_EQ(utc_offset_through(cache, east), 330);
  EXPECT_EQ(utc_offset_through(cache, west), 330);  // not asked again
  // The calls to fails, too_far and east make three. A call to west would make four, so the count
  // shows that the kept 330 was returned without asking.
  EXPECT_EQ(asked, 3);
  // Two threads that both asked: the first value stored is the one kept.
  UtcOffsetCache raced;
  EXPECT_EQ(raced.store_first(60), 60);
  EXPECT_EQ(raced.store_first(-60), 60);
  EXPECT_EQ(raced.get(), 60);
}

std::string offset_in_zone(const char* zone) {
  SpawnRequest r;
  r.program = PLYFOLD_TEST_CHILD;
  r.args = {"utc-offset"};
  r.env_set = {{"TZ", zone}};
  auto p = Process::spawn(r);
  // The error comes back as the result, so a failed spawn shows its reason in the caller's
  // comparison.
  if (!p) return "spawn failed: " + p.error().text;
  p->join_output(10s);
  p->wait();
  return p->output();
}

TEST(UtcOffset, OneChildPerTimeZone) {
  EXPECT_EQ(offset_in_zone("UTC"), "0");
  const std::string new_york = offset_in_zone("America/New_York");
  // New York is five hours behind UTC in winter and four in summer, so the day of the run decides
  // which one is right.
  EXPECT_TRUE(new_york == "-300" || new_york == "-240") << new_york;
  EXPECT_EQ(offset_in_zone("Asia/Kolkata"), "330");
  EXPECT_EQ(offset_in_zone("Pacific/Kiritimati"), "840");
}

}  // namespace
}  // namespace plyfold::app::os
