/*
 * Checks a cache that groups stored layouts under a request's room_id and tells requests in a
 * group apart by full equality. The tests use small request and layout types, since the cache is a
 * template over both. Its entries live per thread and outlast a test, so each test starts by
 * clearing them. The key limit and the separation between threads are checked last.
 */
#include "plan/draw/basics/joist_cache.hpp"

#include <gtest/gtest.h>

#include <latch>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace plyfold::plan::draw {
namespace {

// Small stand-ins for the joist code's request and layout.
struct Item {
  int a = 0;
  int b = 0;
  friend bool operator==(const Item&, const Item&) = default;
};
// The cache takes room_id as the key and operator== to pick the entry, so a field that changes the
// layout has to take part in the comparison.
struct StandInRequest {
  std::string room_id;
  int spacing = 16;
  std::vector<Item> items;
  friend bool operator==(const StandInRequest&, const StandInRequest&) = default;
};
struct StandInLayout {
  int lines = 0;
  friend bool operator==(const StandInLayout&, const StandInLayout&) = default;
};

StandInRequest request_of(std::string key, int spacing, std::vector<Item> items = {{1, 2}}) {
  return {std::move(key), spacing, std::move(items)};
}

std::optional<StandInLayout> lookup(const StandInRequest& request) {
  // The layout type is named because it can't be deduced from the request.
  return joist_cache_lookup<StandInLayout>(request);
}

void store(const StandInRequest& request, int lines) {
  joist_cache_store<StandInRequest, StandInLayout>(request, StandInLayout{lines});
}

// Counts distinct keys, not stored layouts: two spacings for one room count once.
std::size_t keys() { return joist_cache_size<StandInRequest, StandInLayout>(); }

class JoistCache : public ::testing::Test {
 protected:
  // Without this, entries left by an earlier test on the same thread would be found here and would
  // count toward the limit.
  void SetUp() override { clear_joist_cache<StandInRequest, StandInLayout>(); }
};

TEST_F(JoistCache, RequestsUnderOneKeyAreAllKeptAndFoundByTheirInputs) {
  store(request_of("Den", 16), 3);
  store(request_of("Den", 24), 5);
  EXPECT_EQ(keys(), 1u);
  EXPECT_EQ((joist_cache_entries<StandInRequest, StandInLayout>("Den")), 2u);
  EXPECT_EQ(lookup(request_of("Den", 16)), StandInLayout{3});
  EXPECT_EQ(lookup(request_of("Den", 24)), StandInLayout{5});
  EXPECT_FALSE(lookup(request_of("Hall", 16)));
  // Of two equal requests the first stored answers.
  store(request_of("Den", 16), 9);
  EXPECT_EQ(lookup(request_of("Den", 16)), StandInLayout{3});
}

TEST_F(JoistCache, ARequestDifferingInOneListItemIsNotFound) {
  store(request_of("Den", 16, {{1, 2}, {3, 4}}), 3);
  struct Case {
    std::vector<Item> items;
    bool found;
  };
  // The last case holds the same items in swapped order and must miss, so lists are compared
  // position by position.
  for (const Case& c : std::vector<Case>{{{{1, 2}, {3, 4}}, true},
                                         {{{1, 2}, {3, 5}}, false},
                                         {{{1, 2}}, false},
                                         {{{3, 4}, {1, 2}}, false}}) {
    EXPECT_EQ(lookup(request_of("Den", 16, c.items)).has_value(), c.found) << c.items.size();
  }
}

TEST_F(JoistCache, ANewKeyPastTheLastEmptiesTheMapAKnownKeyNever) {
  // Each layout carries its own key's number, so a lookup that returned another key's entry would
  // show.
  for (int i = 0; i < 1024; ++i) store(request_of(std::to_string(i), 16), i);
  ASSERT_EQ(keys(), 1024u);
  // One of the stored keys adds to its list and keeps the rest.
  store(request_of("5", 24), 77);
  EXPECT_EQ(keys(), 1024u);
  EXPECT_EQ((joist_cache_entries<StandInRequest, StandInLayout>("5")), 2u);
  EXPECT_EQ(lookup(request_of("5", 16)), StandInLayout{5});
  EXPECT_EQ(lookup(request_of("1023", 16)), StandInLayout{1023});
  // The 1025th key empties the map first.
  store(request_of("new", 16), 1);
  EXPECT_EQ(keys(), 1u);
  EXPECT_EQ(lookup(request_of("new", 16)), StandInLayout{1});
  EXPECT_FALSE(lookup(request_of("0", 16)));
}

// Run on its own under the `threads` label.
TEST(JoistCacheThreads, EachThreadSeesOnlyItsOwnEntries) {
  clear_joist_cache<StandInRequest, StandInLayout>();
  // Neither thread looks before both have stored. Otherwise a miss might just mean that the other
  // thread had not stored yet.
  std::latch stored(2);
  // Each thread writes its own row and the rows are read after both joins, so no lock is needed.
  std::optional<StandInLayout> seen[2][2];
  const auto run = [&](int me) {
    store(request_of("Den", 16 + me), me + 1);
    stored.arrive_and_wait();
    seen[me][0] = lookup(request_of("Den", 16));
    seen[me][1] = lookup(request_of("Den", 17));
  };
  std::thread first(run, 0);
  std::thread second(run, 1);
  first.join();
  second.join();
  // Thread 0 stored spacing 16 and thread 1 spacing 17, so each finds its own and misses the
  // other's, though both used the key "Den".
  EXPECT_EQ(seen[0][0], StandInLayout{1});
  EXPECT_FALSE(seen[0][1]);
  EXPECT_FALSE(seen[1][0]);
  EXPECT_EQ(seen[1][1], StandInLayout{2});
  // This thread stored nothing.
  EXPECT_FALSE(lookup(request_of("Den", 16)));
}

}  // namespace
}  // namespace plyfold::plan::draw
