// Rooms and flights in words, each word singular for one.
#include "app/props/rooms_flights_words.hpp"

#include <gtest/gtest.h>

namespace plyfold::app::props {
namespace {

// The first text joins the two counts with "and", the second with a comma. A zero part is dropped,
// except that with both at zero the rooms part stays, so the answer reads "0 rooms" and is not
// blank.
TEST(RoomsFlightsWords, EachCountInWordsAndOnlyTheNonZeroPart) {
  struct Case {
    std::uint64_t rooms, flights;
    const char* text;
    const char* list;
  };
  const Case cases[] = {
      {1, 0, "1 room", "1 room"},
      {3, 0, "3 rooms", "3 rooms"},
      {0, 1, "1 flight", "1 flight"},
      {0, 2, "2 flights", "2 flights"},
      {2, 1, "2 rooms and 1 flight", "2 rooms, 1 flight"},
      {0, 0, "0 rooms", "0 rooms"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(rooms_and_flights_text(c.rooms, c.flights), c.text);
    EXPECT_EQ(rooms_flights_list_text(c.rooms, c.flights), c.list);
  }
}

}  // namespace
}  // namespace plyfold::app::props
