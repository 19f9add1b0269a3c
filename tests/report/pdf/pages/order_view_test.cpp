/*
 * Builds a job summary whose values differ from field to field, passes it through
 * order_view_from_summary and compares the view with the summary it came from. The comparison is
 * made three times: without carpet, with carpet but no separate rolls, and with carpet and two
 * rolls. Job-wide texts must land on the view itself, and each roll's texts on the carpet entry at
 * the same index. A second test takes away the one optional pair of areas and checks what is left
 * in its place.
 */
#include "report/pdf/pages/order_view.hpp"

#include <gtest/gtest.h>

namespace plyfold::report::pdf {
namespace {

// Every field with a text of its own, so a field read from the wrong
// owner shows.
JobSummary fixture(std::size_t rolls, bool carpet) {
  JobSummary s;
  s.has_carpet = carpet;
  s.customer_name = "Okafor";
  s.customer_address = "12 Elm St.";
  s.entry_code = "4411";
  s.asbestos_warning = "Old tiles.";
  s.product_name = "Plush";
  s.area_sy = "28.67 SY";
  s.length_to_order = "21'6";
  s.cuts = "3 cuts";
  s.waste = "Waste 12%";
  s.product_details = "Nylon";
  s.pattern_words = "12' roll. No pattern.";
  // Without carpet the job's strip rows stay unset, so the comparison of roll_strip_rows covers
  // both the empty and the filled case.
  if (carpet) s.roll_rows = RollRows{{}, 192, 400};
  s.total_area = "300.00";
  s.length_and_area = "21'6 long, 28.67 SY";
  s.room_rows = {SummaryRoomRow{"Den", "120.00 SF", "Carpet"}};
  s.carpet_off_areas = TextPair{"200.00 SF", "100.00 SF"};
  s.wall = {"44'0", "44 LF"};
  s.wall_after_doors = {"41'0", "41 LF"};
  HardOrderLine line;
  line.name = "Oak";
  s.hard_lines = {line};
  s.rooms_without_product = {"Hall"};
  s.roll_lines = {RollLine{"12'6", "Den", 1}};
  s.notes = {"Den: seam"};
  s.job_notes = {"Call first"};
  s.thresholds = {ThresholdRow{"Front", "Oak", "1/2\"", "3/4\"", std::nullopt}};
  s.level_rows = {DoorwayLevelRow{}};
  s.room_details = {RoomDetailsRow{"Den", {}}};
  s.stairs = {StairsRow{"Stairs", "Oak", "Tread 10\"", "1\"", 12, true}};
  for (std::size_t i = 0; i < rolls; ++i) {
    SummaryRoll r;
    // The index goes into the name, area, lengths, waste, details, pattern words and row length,
    // so reading roll 1 in place of roll 0 shows, as "1 SY" against "0 SY".
    r.name = "Roll " + std::to_string(i);
    r.area_sy = std::to_string(i) + " SY";
    r.length_to_order = std::to_string(i) + "'0";
    r.cuts = "1 cut";
    r.length_and_area = "foot " + std::to_string(i);
    r.waste = "Waste " + std::to_string(i);
    r.details = "Details " + std::to_string(i);
    r.pattern_words = "Pattern " + std::to_string(i);
    r.lines = {RollLine{"6'0", "Room " + std::to_string(i), 1}};
    r.rows = RollRows{{}, 144, static_cast<units::Length>(100 + i)};
    s.rolls.push_back(r);
  }
  return s;
}

TEST(OrderView, EveryFieldFromItsOwner) {
  // The middle case has carpet but an empty roll list, so the job-wide carpet texts must be filled
  // without help from any roll.
  const JobSummary cases[] = {fixture(0, false), fixture(0, true), fixture(2, true)};
  for (const JobSummary& s : cases) {
    const OrderSummaryView v = order_view_from_summary(s);
    EXPECT_EQ(v.customer_name, s.customer_name);
    EXPECT_EQ(v.address_line, s.customer_address);
    EXPECT_EQ(v.entry_code, s.entry_code);
    EXPECT_EQ(v.asbestos_warning, s.asbestos_warning);
    EXPECT_EQ(v.has_carpet, s.has_carpet);
    EXPECT_EQ(v.box_title, s.product_name);
    EXPECT_EQ(v.sy_text, s.area_sy);
    EXPECT_EQ(v.roll_length_text, s.length_to_order);
    EXPECT_EQ(v.cut_count_text, s.cuts);
    EXPECT_EQ(v.waste_text, s.waste);
    EXPECT_EQ(v.product_details, s.product_details);
    EXPECT_EQ(v.roll_pattern_text, s.pattern_words);
    EXPECT_EQ(v.roll_strip_rows, s.roll_rows);
    EXPECT_EQ(v.floor_total_text, s.total_area);
    EXPECT_EQ(v.roll_foot_text, s.length_and_area);
    EXPECT_EQ(v.room_rows, s.room_rows);
    // Reading through the optional needs the pair to be set, which the fixture does whether or not
    // there is carpet.
    EXPECT_EQ(v.carpet_area_text, s.carpet_off_areas->first);
    EXPECT_EQ(v.no_carpet_area_text, s.carpet_off_areas->second);
    // The wall lengths come as two texts each, and the view takes the second: "44 LF", not "44'0".
    EXPECT_EQ(v.perimeter_text, "44 LF");
    EXPECT_EQ(v.after_doors_text, "41 LF");
    EXPECT_EQ(v.hard_lines, s.hard_lines);
    EXPECT_EQ(v.no_product_rooms, s.rooms_without_product);
    EXPECT_EQ(v.cuts, s.roll_lines);
    EXPECT_EQ(v.look_texts, s.notes);
    EXPECT_EQ(v.note_lines, s.job_notes);
    EXPECT_EQ(v.thresholds, s.thresholds);
    EXPECT_EQ(v.transitions, s.level_rows);
    EXPECT_EQ(v.room_details, s.room_details);
    EXPECT_EQ(v.stairs, s.stairs);
    // This has to stop the test on a mismatch, because the loop below indexes both lists by the
    // same number.
    ASSERT_EQ(v.carpets.size(), s.rolls.size());
    for (std::size_t i = 0; i < s.rolls.size(); ++i) {
      const OrderCarpetView& c = v.carpets[i];
      const SummaryRoll& r = s.rolls[i];
      EXPECT_EQ(c.title, r.name);
      EXPECT_EQ(c.secondary, r.area_sy);
      EXPECT_EQ(c.figure, r.length_to_order);
      EXPECT_EQ(c.cut_count_text, r.cuts);
      EXPECT_EQ(c.foot_text, r.length_and_area);
      EXPECT_EQ(c.waste_text, r.waste);
      EXPECT_EQ(c.product_details, r.details);
      EXPECT_EQ(c.roll_pattern_text, r.pattern_words);
      EXPECT_EQ(c.cuts, r.lines);
      EXPECT_EQ(c.roll_strip, r.rows);
    }
  }
}

TEST(OrderView, NoAreaSplitLeavesTheCarpetAreaOut) {
  JobSummary s = fixture(0, false);
  s.carpet_off_areas.reset();
  const OrderSummaryView v = order_view_from_summary(s);
  // The two halves of a missing pair end differently: the carpet area is an unset optional, while
  // the area without carpet is an empty string.
  EXPECT_FALSE(v.carpet_area_text.has_value());
  EXPECT_EQ(v.no_carpet_area_text, "");
}

}  // namespace
}  // namespace plyfold::report::pdf
