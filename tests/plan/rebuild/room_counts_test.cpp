// Rooms and flights counted over a measured section of three rooms with a
// flight, two drawn rooms and a drawn flight, solved by the real solver.
#include "plan/rebuild/room_counts.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "plan/rebuild/editor_fixtures.hpp"
#include "plan/rebuild/recompute_fixtures.hpp"

namespace plyfold::plan {
namespace {

using recompute_fixtures::product;
using recompute_fixtures::room_layout;

// Adds the drawn flight S9, which brings the job to five rooms and two flights, the totals the
// tests below start from. The drawn list must already be set in the opened job, as it is used here
// without a check.
job::Job counted_job() {
  job::Job job = editor_fixtures::open_job();
  job.drawn->push_back(recompute_fixtures::drawn_stairs());
  return job;
}

// An argument left as nullopt leaves that field unset, which is not the same as false: an unset
// product means the default one, unless the layout has no default.
job::RoomLayout entry(std::string room, std::optional<std::string> on,
                      std::optional<bool> carpet = std::nullopt,
                      std::optional<bool> no_product = std::nullopt) {
  job::RoomLayout e = room_layout(std::move(room));
  e.product = std::move(on);
  e.carpet = carpet;
  e.no_product = no_product;
  return e;
}

TEST(RoomCounts, TheListHoldsEveryRoomThenTheFlightsOnce) {
  const PlanEditor editor = editor_fixtures::open_editor(counted_job());
  const std::vector<PlanItem> items = plan_room_list(editor);
  std::vector<std::string> ids;
  // The flight flag is written into the text, so one comparison covers order, ids and kind.
  for (const PlanItem& item : items) ids.push_back(item.id + (item.flight ? " flight" : ""));
  // The measured flight is a plan room too, so its measured entry adds
  // nothing.
  EXPECT_EQ(ids,
            (std::vector<std::string>{"LS1", "DS1", "KS1", "ST1 flight", "D1", "D2", "S9 flight"}));
  EXPECT_TRUE(is_flight_id(editor, "ST1"));
  EXPECT_TRUE(is_flight_id(editor, "S9"));
  EXPECT_FALSE(is_flight_id(editor, "D1"));
  EXPECT_FALSE(is_flight_id(editor, "nowhere"));
  // Rooms, flights and carpet-off rooms. The five are LS1, DS1, KS1, D1 and D2.
  EXPECT_EQ(count_rooms_and_flights(editor, false), (RoomFlightCount{5, 2, 0}));
  // With no products listed there is still one row, which holds everything.
  EXPECT_EQ(room_and_flight_counts_per_product(editor), (std::vector<RoomsAndFlights>{{5, 2}}));
  EXPECT_EQ(counted_rooms_per_product(editor), (std::vector<RoomsAndFlights>{{5, 2}}));

  // Picked out of plan order, with the flight between two rooms, to show that the names and flags
  // keep the order of picking and stay in step.
  const std::vector<std::string> picked = {"D1", "ST1", "D2"};
  const PickedRoomsSummary summary = picked_rooms_summary(editor, picked);
  EXPECT_EQ(summary.names, (std::vector<std::string>{"Den", "ST1 \u00b7 13 steps", "Study"}));
  EXPECT_EQ(summary.flight_flags, (std::vector<bool>{false, true, false}));
  EXPECT_EQ(summary.rooms, 2u);
  EXPECT_EQ(summary.flights, 1u);
}

TEST(RoomCounts, AMeasuredFlightWithARoomsIdIsListedAsTheRoom) {
  PlanEditor editor = editor_fixtures::open_editor(counted_job());
  // The plan is changed by hand, without a recompute, to set up a clash of ids: D1 is already the
  // den. The room must win, so the id is listed once and is no flight.
  editor.plan.flight_areas.emplace_back("D1", "30 SF");
  const std::vector<PlanItem> items = plan_room_list(editor);
  EXPECT_EQ(std::ranges::count(items, std::string("D1"), &PlanItem::id), 1);
  EXPECT_FALSE(is_flight_id(editor, "D1"));
  // One the rooms don't stand for is listed at the end.
  editor.plan.flight_areas.emplace_back("X7", "12 SF");
  EXPECT_EQ(plan_room_list(editor).back(), (PlanItem{"X7", true}));
  EXPECT_TRUE(is_flight_id(editor, "X7"));
}

TEST(RoomCounts, PerProductTable) {
  struct Row {
    std::string_view name;
    std::vector<job::Product> products;
    std::vector<job::RoomLayout> rooms;
    // The first leaves out what is on no product; the second also drops carpet-off rooms on a
    // carpet. In the first row D2 has no product, which leaves 4 of 5 rooms, and D1 has its carpet
    // off, which leaves 3.
    std::vector<RoomsAndFlights> per_product, counted;
    // The count without and with carpet-off rooms. Rooms on no product stay in both, unlike in the
    // per-product lists.
    RoomFlightCount plain, with_off;
    std::uint64_t off_on_first;
  };
  const job::Product wool = product("Wool", job::ProductKind::roll);
  const job::Product oak = product("Oak", job::ProductKind::boxed);
  // In the second row " Oak " must match Oak despite its blanks, so Oak has two rooms and Wool the
  // other three with ST1. In the third, D1 is carpet-off on Oak and still counts there, while D2
  // on Wool does not, so Wool goes from 4 to 3.
  const Row rows[] = {
      {"short form, a carpet-off room and a room with no product",
       {},
       {entry("D1", std::nullopt, false), entry("D2", std::nullopt, std::nullopt, true)},
       {{4, 2}},
       {{3, 2}},
       {4, 2, 0},
       {5, 2, 1},
       1},
      {"products: rooms on each, one left with no product",
       {wool, oak},
       {entry("D1", "Oak"), entry("LS1", " Oak "), entry("S9", std::nullopt, std::nullopt, true)},
       {{3, 1}, {2, 0}},
       {{3, 1}, {2, 0}},
       {5, 2, 0},
       {5, 2, 0},
       0},
      {"carpet off stays only on a hard surface",
       {wool, oak},
       {entry("D1", "Oak", false), entry("D2", std::nullopt, false)},
       {{4, 2}, {1, 0}},
       {{3, 2}, {1, 0}},
       {3, 2, 0},
       {5, 2, 2},
       1},
      {"no default: rooms naming nothing are on none",
       {wool, oak},
       {entry("D1", "Oak"), entry("D2", "Wool")},
       {{1, 0}, {1, 0}},
       {{1, 0}, {1, 0}},
       {5, 2, 0},
       {5, 2, 0},
       0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    job::Job job = counted_job();
    job.layout = job::Layout{};
    job.layout->products = row.products;
    job.layout->rooms = row.rooms;
    // The flag hangs on the row's name, so a row renamed without this beginning would run with the
    // default product on.
    if (row.name.starts_with("no default")) job.layout->no_default = true;
    const PlanEditor editor = editor_fixtures::open_editor(std::move(job));
    EXPECT_EQ(room_and_flight_counts_per_product(editor), row.per_product);
    EXPECT_EQ(counted_rooms_per_product(editor), row.counted);
    EXPECT_EQ(count_rooms_and_flights(editor, false), row.plain);
    EXPECT_EQ(count_rooms_and_flights(editor, true), row.with_off);
    EXPECT_EQ(carpet_off_rooms_of_product(editor, 0), row.off_on_first);
    // A product index past the end of the list gives zero.
    EXPECT_EQ(carpet_off_rooms_of_product(editor, 9), 0u);
  }
}

// A part that is zero is left out, but with both at zero the rooms are still named, so the text is
// never empty. The two wordings differ only when both parts are there.
TEST(RoomCounts, WordsTable) {
  struct Row {
    std::uint64_t rooms, flights;
    std::string_view joined, listed;
  };
  const Row rows[] = {
      {1, 0, "1 room", "1 room"},
      {3, 0, "3 rooms", "3 rooms"},
      {0, 1, "1 flight", "1 flight"},
      {0, 2, "2 flights", "2 flights"},
      {2, 1, "2 rooms and 1 flight", "2 rooms, 1 flight"},
      {0, 0, "0 rooms", "0 rooms"},
      {1, 3, "1 room and 3 flights", "1 room, 3 flights"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.joined);
    EXPECT_EQ(rooms_and_flights_text(row.rooms, row.flights), row.joined);
    EXPECT_EQ(rooms_flights_list_text(row.rooms, row.flights), row.listed);
  }
}

}  // namespace
}  // namespace plyfold::plan
