/*
 * Holds the wording of a material order to exact strings: amounts, carpet names, waste, cartons,
 * plank sizes, stair counts and the rooms still without a product. Most tests fill a HardOrderLine
 * by hand, through line_of or field by field, and pass it to the text functions, which leave out
 * or replace the parts whose values are not set. Areas, waste and carton sizes each use their own
 * integer scale, so the expected strings pin the conversions as well.
 */
#include "report/order_words.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "job/derived/number_words.hpp"
#include "job/derived/room_product.hpp"
#include "report/fixtures.hpp"

namespace plyfold::report {
namespace {

using namespace fixtures;

TEST(HundredthsText, Table) {
  struct Case {
    std::int64_t value;
    std::string_view want;
  };
  // The least int64 has no positive counterpart, so plain negation cannot be used to print it. The
  // value -5 shows that the sign must survive a whole part of zero.
  const Case cases[] = {
      {7, "0.07"},
      {100, "1.00"},
      {123456, "1234.56"},
      {5, "0.05"},
      {0, "0.00"},
      {1234, "12.34"},
      {-5, "-0.05"},
      {-1234, "-12.34"},
      {std::numeric_limits<std::int64_t>::min(), "-92233720368547758.08"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(hundredths_text(c.value), c.want);
  }
}

TEST(TenthsAsPercent, TheOrderWordingsCases) {
  // Whole percents drop the decimal: 150 tenths print as 15%, 75 as 7.5%.
  const std::pair<std::uint32_t, std::string_view> cases[] = {
      {5, "0.5%"}, {150, "15%"}, {1000, "100%"}, {75, "7.5%"}, {0, "0%"}, {100000, "10000%"},
  };
  for (const auto& [t, want] : cases) EXPECT_EQ(job::tenths_as_percent(t), want) << t;
}

TEST(CarpetName, CountsTheCarpetsBefore) {
  // The hard surface at index 0 is not counted but the named Berber is, so the blank name at index
  // 4 becomes Carpet 4. A missing index, or one past the products, reads as plain Carpet.
  const job::Job job = job_with({hard(), carpet(), carpet(), carpet("  Berber  "), carpet("  ")});
  EXPECT_EQ(carpet_name(job, 1), "Carpet");
  EXPECT_EQ(carpet_name(job, 2), "Carpet 2");
  EXPECT_EQ(carpet_name(job, 3), "Berber");
  EXPECT_EQ(carpet_name(job, 4), "Carpet 4");  // blank: the counting rule
  EXPECT_EQ(carpet_name(job, std::nullopt), "Carpet");
  EXPECT_EQ(carpet_name(job, 9), "Carpet");
  EXPECT_EQ(carpet_name(job::Job{}, 0), "Carpet");
}

TEST(MentionsStair, Table) {
  const std::pair<std::string_view, bool> cases[] = {
      {"Stairs", true}, {"BACK STAIR", true}, {"Upstairs hall", true},
      {"Sta", false},   {"star", false},      {"STAİR", false},
      {"", false},
  };
  for (const auto& [text, want] : cases) EXPECT_EQ(mentions_stair(text), want) << text;
}

// A line whose numbers are set by hand, as hard_order_line would leave them.
HardOrderLine line_of(std::int64_t floor_hundredths, std::optional<std::uint32_t> waste,
                      std::uint8_t source) {
  HardOrderLine line;
  // A square foot is 192 x 192 = 36864 area units. 12345 hundredths give 4550860.8, cut to
  // 4550860, and the texts must still print that as 123.45.
  line.floor_area = floor_hundredths * 36'864 / 100;
  line.waste_source = source;
  line.waste_groups.push_back(
      WasteGroup{.rooms = {"Kitchen"}, .waste = waste, .area = line.floor_area});
  // Waste is in tenths of a percent, so 100 (10%) makes the factor 1100 and the sum is a thousand
  // times the area with waste. The cast comes before the multiplication so that the product is
  // formed in 128 bits.
  if (waste) line.waste_sum = static_cast<base::u128>(line.floor_area) * (1000 + *waste);
  return line;
}

TEST(HardSurfaceLines, Sentences) {
  // 123.45 raised by 10% is 135.795, printed as 135.80. carton_sf is in hundredths of a square
  // foot, so 6 cartons of 2350 cover 141.00, and 6 x 8 gives 48 pieces.
  HardOrderLine full = line_of(12345, 100, waste_from_product);
  full.carton_sf = 2350;
  full.cartons = 6;
  full.pieces = 8;
  EXPECT_EQ(hard_surface_lines(full),
            "123.45 + 10% waste (yours) = 135.80. 6 cartons of 23.5 SF = 141.00, 48 pieces.");

  EXPECT_EQ(hard_surface_lines(line_of(12345, std::nullopt, waste_from_nothing)),
            "123.45 of floor.");

  HardOrderLine one = line_of(1800, 50, waste_from_narrow_plank);
  one.carton_sf = 2000;
  one.cartons = 1;
  one.pieces = 1;
  EXPECT_EQ(hard_surface_lines(one),
            "18.00 + 5% waste = 18.90. 1 carton of 20 SF = 20.00, 1 piece.");

  // With pieces left unset the sentence ends at the carton area, 3 x 22.50 = 67.50.
  HardOrderLine three = line_of(6000, 50, waste_from_narrow_plank);
  three.carton_sf = 2250;
  three.cartons = 3;
  EXPECT_EQ(hard_surface_lines(three), "60.00 + 5% waste = 63.00. 3 cartons of 22.5 SF = 67.50.");

  // Both the carton area and the piece count would overflow, so each stops at the greatest int64.
  // Read as hundredths, that limit is 92233720368547758.07.
  HardOrderLine huge = line_of(100, 50, waste_from_narrow_plank);
  huge.carton_sf = 2000;
  huge.cartons = std::numeric_limits<std::int64_t>::max();
  huge.pieces = 999;
  EXPECT_EQ(hard_surface_lines(huge),
            "1.00 + 5% waste = 1.05. 9223372036854775807 cartons of 20 SF = 92233720368547758.07, "
            "9223372036854775807 pieces.");
}

TEST(HardSurfaceLines, CartonWords) {
  // With no carton numbers the count reads NOT SET, while the pieces and size texts are absent
  // altogether. Missing inputs are listed waste first.
  HardOrderLine line = line_of(100, std::nullopt, waste_from_nothing);
  EXPECT_EQ(cartons_text(line), "NOT SET");
  EXPECT_EQ(pieces_text(line), std::nullopt);
  EXPECT_EQ(carton_size_text(line), std::nullopt);
  EXPECT_EQ(missing_carton_inputs(line),
            (std::vector<std::string>{"Waste not set", "Carton size not set"}));
  line.carton_sf = 2250;
  line.cartons = 1;
  line.pieces = 9;
  EXPECT_EQ(cartons_text(line), "1 carton");
  EXPECT_EQ(pieces_text(line), "9 pieces");
  EXPECT_EQ(carton_size_text(line), "22.5 SF a carton, 9 pieces");
  EXPECT_EQ(missing_carton_inputs(line), std::vector<std::string>{"Waste not set"});
  EXPECT_EQ(cartons_count_text(2), "2 cartons");
  EXPECT_EQ(total_area_text(line), "1.00");
}

TEST(WasteWording, BySource) {
  struct Case {
    std::uint8_t source;
    bool plank_long;
    std::string_view want;
  };
  // plank_long changes the words for the two plank sources: one limit passed gives "or", both give
  // "and". The diagonal source ignores it, and waste_from_nothing reads as not set even though the
  // group holds 70.
  const Case cases[] = {
      {waste_from_narrow_plank, false, "7% waste"},
      {waste_from_narrow_plank, true, "7% waste (plank over 7.5\" or 48\")"},
      {waste_from_wide_plank, false, "7% waste (plank over 7.5\" or 48\")"},
      {waste_from_wide_plank, true, "7% waste (plank over 7.5\" and 48\")"},
      {waste_from_product, false, "7% waste (yours)"},
      {waste_from_diagonal, true, "7% waste (diagonal)"},
      {waste_from_shop, false, "7% waste (the shop's)"},
      {waste_from_nothing, false, "Waste not set"},
  };
  for (const Case& c : cases) {
    HardOrderLine line = line_of(100, 70, c.source);
    line.plank_long = c.plank_long;
    EXPECT_EQ(waste_wording(line), c.want) << int(c.source);
  }
  // Two groups with floor and unequal wastes, 70 and 50, have no shared figure to print.
  HardOrderLine differ = line_of(100, 70, waste_from_product);
  differ.waste_groups.push_back(WasteGroup{.rooms = {"Hall"}, .waste = 50, .area = 10});
  EXPECT_EQ(waste_wording(differ), "Waste not set");
  EXPECT_EQ(shared_waste_tenths(differ), std::nullopt);
  differ.waste_groups.back().area = 0;  // a group without floor does not count
  EXPECT_EQ(shared_waste_tenths(differ), 70u);
  EXPECT_EQ(shared_waste_tenths(HardOrderLine{}), std::nullopt);
}

TEST(WasteWording, Herringbone) {
  HardOrderLine line;
  line.waste_source = waste_from_herringbone;
  EXPECT_EQ(waste_wording(line), "Waste not set");
  // An edge of 1000 units is 1000 / 192 = 5.2 feet, and 3686400 / 36864 gives the 100.00 square
  // feet.
  line.waste_groups = {WasteGroup{.rooms = {"Den"}, .waste = 400, .area = 3'686'400, .edge = 1000}};
  EXPECT_EQ(waste_wording(line), "40% waste (herringbone: 5.2 LF of edge, 100.00)");
  line.waste_groups.front().waste.reset();
  EXPECT_EQ(waste_wording(line), "Waste not set");
  // Several groups are listed by their rooms. The Nook has no floor and drops out, and a missing
  // waste is marked for its own group without hiding the others.
  line.waste_groups = {
      WasteGroup{.rooms = {"Den", "Hall"}, .waste = 125, .area = 10},
      WasteGroup{.rooms = {"Bath"}, .waste = std::nullopt, .area = 10},
      WasteGroup{.rooms = {"Nook"}, .waste = 50, .area = 0},
  };
  EXPECT_EQ(waste_wording(line), "Herringbone, waste by floor: 12.5% (Den, Hall), NOT SET (Bath)");
}

TEST(PlankAndRooms, Texts) {
  HardOrderLine line;
  line.lay = lay_diagonal;
  line.rooms = {{"Kitchen", 100}, {"Hall", 50}};
  EXPECT_EQ(product_rooms_text(line), "Diagonal, in Kitchen, Hall.");
  line.lay = lay_straight;
  EXPECT_EQ(product_rooms_text(line), "In Kitchen, Hall.");
  // Lengths are in sixteenths of an inch: 120 / 16 is 7 1/2 and 768 / 16 is 48.
  line.plank = std::pair<units::Length, units::Length>{120, 768};
  EXPECT_EQ(plank_size_text(line), "7 1/2\" x 48\" plank, straight");
  line.rooms.clear();
  EXPECT_EQ(product_rooms_text(line), "7 1/2\" x 48\" plank, straight.");
  line.plank.reset();
  EXPECT_EQ(product_rooms_text(line), std::nullopt);
  line.lay = lay_herringbone;
  EXPECT_EQ(plank_size_text(line), "Herringbone");
}

TEST(StairsStepsText, Table) {
  HardOrderLine line;
  EXPECT_EQ(stairs_steps_text(line), std::nullopt);
  line.flights = {{"Front stairs", 13}};
  EXPECT_EQ(stairs_steps_text(line), "Front stairs has 13 steps");
  line.flights = {{"Back", 1}};
  EXPECT_EQ(stairs_steps_text(line), "Back has 1 step");
  // A flight without steps still counts as a flight.
  line.flights = {{"A", 1}, {"B", 0}};
  EXPECT_EQ(stairs_steps_text(line), "1 step on 2 flights");
  line.flights = {{"A", 13}, {"B", 1}};
  EXPECT_EQ(stairs_steps_text(line), "14 steps on 2 flights");
  // In 32 bits 4294967295 + 2 would wrap round to 1.
  line.flights = {{"A", 4294967295u}, {"B", 2}, {"C", 0}};
  EXPECT_EQ(stairs_steps_text(line), "4294967295 steps on 3 flights") << "the sum saturates";
}

TEST(NoProductNote, Table) {
  EXPECT_EQ(no_product_note({}), "");
  const std::vector<std::string> one{"Den"};
  EXPECT_EQ(no_product_note(one), "No product yet: Den. Click the room, then its Product line.");
  const std::vector<std::string> two{"Den", "Hall"};
  EXPECT_EQ(no_product_note(two),
            "No product yet: Den, Hall. Click a room, then its Product line.");
}

TEST(RoomsWithoutProduct, EachNameOnceInPlanOrder) {
  job::Job job = job_with({carpet()});
  job.layout->no_default = true;
  plan::Plan plan =
      plan_of({rect_room("a", "Den", 0, 0, ft, ft), rect_room("b", "Den", 0, 0, ft, ft),
               rect_room("c", "Hall", 0, 0, ft, ft)});
  // The flight has no room in the plan and is listed after the rooms, by its key.
  plan.flight_areas = {{"s1", "3.00 SF"}};
  EXPECT_EQ(rooms_without_product(job, plan), (std::vector<std::string>{"Den", "Hall", "s1"}));
  job.layout->no_default = false;
  EXPECT_TRUE(rooms_without_product(job, plan).empty());
  // The entry is found by room id, and its no_product wins over the default that covers both Dens.
  job.layout->rooms.push_back(room_entry("c"));
  job.layout->rooms.back().no_product = true;
  EXPECT_EQ(rooms_without_product(job, plan), std::vector<std::string>{"Hall"});
  job.layout.reset();
  EXPECT_TRUE(rooms_without_product(job, plan).empty());
}

TEST(FindRoomLayout, FirstExactMatch) {
  // Two equal names let the pointer comparison show that the first entry is returned, in the
  // caller's own vector rather than as a copy.
  std::vector<job::RoomLayout> rooms{room_entry("Den"), room_entry("Den")};
  rooms[0].carpet = false;
  EXPECT_EQ(job::find_room_layout({}, "Den"), nullptr);
  EXPECT_EQ(job::find_room_layout(rooms, "den"), nullptr);
  EXPECT_EQ(job::find_room_layout(rooms, "Den"), &rooms[0]);
}

}  // namespace
}  // namespace plyfold::report
