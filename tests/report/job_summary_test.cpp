/*
 * Checks the summary that job_summary gathers from a job, its plan and its carpet layout. Three
 * golden cases, with no carpet, one roll and two rolls, spell out the whole expected summary and
 * compare it field by field; the later tests start from the same builders, change a few inputs and
 * look at the fields these should move. The builders fill job, plan and layout by hand, so the
 * three must agree on room ids, product indexes and piece positions, as nothing recomputes one
 * from another. The last test covers the carpet wording functions alone.
 */
#include "report/job_summary.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report/carpet_words.hpp"
#include "report/fixtures.hpp"
#include "report/hard_lines.hpp"
#include "report/order_words.hpp"

namespace plyfold::report {
namespace {

using namespace fixtures;

// Compares two summaries field by field, so a failure names the field.
void expect_same(const JobSummary& got, const JobSummary& want) {
// The stream at the end puts the field's name into the failure text. A field added to the summary
// is compared only once it has a line here, so the golden tests would pass over it until then. The
// checks do not stop at the first difference, which lets one run show them all.
#define SAME(field) EXPECT_EQ(got.field, want.field) << #field
  SAME(title);
  SAME(case_date);
  SAME(case_words);
  SAME(printed);
  SAME(product_line);
  SAME(roll_text);
  SAME(product_name);
  SAME(pattern_words);
  SAME(area_sy);
  SAME(roll_size);
  SAME(length_to_order);
  SAME(roll_width);
  SAME(cuts);
  SAME(room_rows);
  SAME(stairs_steps);
  SAME(total_area);
  SAME(wall);
  SAME(wall_after_doors);
  SAME(notes);
  SAME(job_notes);
  SAME(roll_lines);
  SAME(length_and_area);
  SAME(hard_lines);
  SAME(rooms_without_product);
  SAME(rolls);
  SAME(thresholds);
  SAME(level_rows);
  SAME(room_details);
  SAME(stairs);
  SAME(customer_sort_name);
  SAME(customer_address);
  SAME(entry_code);
  SAME(customer_name);
  SAME(measured_by);
  SAME(pattern);
  SAME(product_details);
  SAME(asbestos_warning);
  SAME(waste);
  SAME(carpet_off_areas);
  SAME(roll_rows);
  SAME(carpet_product);
  SAME(has_carpet);
#undef SAME
}

// (a) No carpet: one oak floor, nailed down, in a 10' kitchen.
struct NoCarpet {
  job::Job job;
  plan::Plan plan;
  layout::JobCarpetLayout layout;
};
NoCarpet no_carpet_job() {
  NoCarpet f;
  job::Product oak = planks("5", "48");
  oak.box_sf = "20";
  // With 20 SF and 10 pieces in a box, 100.00 plus 5% is 105.00, or 5.25 boxes, so 6 cartons,
  // 120.00 and 60 pieces.
  oak.pieces = 10;
  f.job = job_with({oak});
  f.job.customer = customer_named("Vantorp");
  // The golden summary expects the first note in job_notes and not the second.
  f.job.notes = std::vector<std::string>{"Move the piano first.", "Turn 90 before cutting"};
  f.plan = plan_of({rect_room("k", "Kitchen", 0, 0, 10 * ft, 10 * ft)});
  // The switch and the total text are set by hand because no solver or recompute step runs here;
  // total_area shows the text as it stands.
  f.plan.carpet_on = false;
  f.plan.total_sf_text = "100.00";
  // The last argument is the install method, 1 for nail-down. It brings in the question about the
  // joists, as the entry does not say which way they run.
  f.plan.hard_surface = {hard_entry(f.plan.groups[0].rooms[0], 0, 1)};
  // The roll width is needed even without carpet: 2304 is 12', and the summary still prints it as
  // roll_text and roll_width.
  f.layout.whole.rules.roll = 2304;
  return f;
}

TEST(JobSummary, GoldenNoCarpetOneHardSurfaceLine) {
  const NoCarpet f = no_carpet_job();
  JobSummary want;
  // The title opens with the customer's name. The golden cases below have no customer, and there
  // the date takes its place.
  want.title = "Vantorp \u00b7 Kitchen";
  want.case_date = "10-25-2026";
  want.case_words = "Kitchen";
  want.printed = "10-26-2026";
  want.product_line = "No carpet";
  want.roll_text = "12' broadloom";
  want.product_name = "No carpet";
  want.area_sy = "0.00 SY";
  want.roll_size = "0'0 long x 12'0 wide";
  want.length_to_order = "0'0";
  want.roll_width = "12'0";
  want.cuts = "0 cuts";
  want.room_rows = {{"Kitchen (Oak)", "100.00 SF", "Oak"}};
  want.total_area = "100.00";
  want.wall = {"40'0", "40 LF"};
  want.wall_after_doors = {"40'0", "40 LF"};
  want.notes = {"Kitchen: which way do the joists run? Nail-down hardwood goes across them."};
  want.job_notes = {"Move the piano first."};
  want.length_and_area = "0'0 \u00b7 0.00 SY";
  // These lines come from the same function the summary uses, so comparing them proves only that
  // they are passed on unchanged. The wording check further down pins what they say.
  want.hard_lines = hard_order_lines(f.job, f.plan, std::nullopt);
  want.customer_sort_name = "Vantorp";
  want.customer_name = "Vantorp";
  const JobSummary got = job_summary(f.job, f.plan, f.layout, "10-26-2026");
  expect_same(got, want);
  ASSERT_EQ(got.hard_lines.size(), 1u);
  EXPECT_EQ(hard_surface_lines(got.hard_lines[0]),
            "100.00 + 5% waste = 105.00. 6 cartons of 20 SF = 120.00, 60 pieces.");
  EXPECT_EQ(got.hard_lines[0].room_lines.size(), 1u);
}

// (b) One patterned carpet on one 12' roll over a den and a hall.
struct OneRoll {
  job::Job job;
  plan::Plan plan;
  layout::JobCarpetLayout layout;
};
OneRoll one_roll_job() {
  OneRoll f;
  job::Product berber = carpet("Berber");
  berber.width_repeat = "13 1/2";
  berber.length_repeat = "18";
  berber.match = job::Match::half_drop;
  berber.manufacturer = "Ridge";
  f.job = job_with({berber});
  job::DrawnRoom den;
  den.id = "d";
  den.name = "Den";
  den.measured_by = "Ann";
  f.job.drawn = std::vector<job::DrawnRoom>{den};
  plan::PlanRoom hall = rect_room("h", "Hall", 12 * ft, 0, 6 * ft, 10 * ft);
  // Taking 3' off wall_base stands for a doorway without adding a door. The walls come to 44' +
  // 32' = 76' in full and 73' after doors.
  hall.wall_base -= 3 * ft;
  f.plan = plan_of({rect_room("d", "Den", 0, 0, 12 * ft, 10 * ft), hall});
  f.plan.total_sf_text = "180.00";
  plan::PlanMark ish;
  ish.label = "12'6 ISH";
  ish.value = "12'6 ISH";
  // The mark sits on the first group, and its note names that group's start room, the drawn d.
  // Such estimates are listed after the notes of the laid rooms.
  f.plan.groups[0].marks = {ish};

  layout::CarpetLayout whole;
  layout::LaidRoom den_laid = laid_room("d", "Den", {piece("1.1", 1152, 1920)});
  layout::RoomNote note;
  note.text = "seam in the doorway";
  den_laid.notes = {note};
  whole.rooms = {den_laid, laid_room("h", "Hall", {piece("2.1", 1152, 1920)})};
  // A cut's pieces open with the room's index and the piece's index within that room; 1152 puts
  // the second piece 6' across the roll. Two 6' pieces fill the 12' width, so one 10' cut serves
  // both rooms.
  whole.cuts = {roll_cut(0, 1920, {{0, 0, 0, 0}, {1, 0, 1152, 0}})};
  whole.rules.roll = 2304;
  whole.length = 1920;
  // With a single roll, the roll's layout and the whole are the same. A test that changes the cuts
  // has to update both copies.
  f.layout.rolls = {layout::RollLayout{.product = 0, .layout = whole}};
  f.layout.whole = whole;
  return f;
}

TEST(JobSummary, GoldenOneCarpetOnOneRollWithAPattern) {
  const OneRoll f = one_roll_job();
  JobSummary want;
  want.title = "10-25-2026 \u00b7 Kitchen";
  want.case_date = "10-25-2026";
  want.case_words = "Kitchen";
  want.printed = "10-26-2026";
  want.product_line = "Berber \u00b7 13 1/2\" x 18\" half-drop";
  want.roll_text = "12' \u00b7 13 1/2\" x 18\" half-drop";
  want.product_name = "Berber";
  want.pattern_words =
      "12'0 roll. 13 1/2\" x 18\" repeat, half-drop match. Every cut starts on the pattern. Every "
      "other strip in a room starts 9\" over.";
  // The roll is 10' x 12' = 120 SF, and 120 / 9 = 13.33 SY.
  want.area_sy = "13.33 SY";
  want.roll_size = "10'0 long x 12'0 wide";
  want.length_to_order = "10'0";
  want.roll_width = "12'0";
  want.cuts = "1 cut";
  want.room_rows = {{"Den", "120.00 SF", "1.1"}, {"Hall", "60.00 SF", "2.1"}};
  want.total_area = "180.00";
  want.wall = {"76'0", "76 LF"};
  want.wall_after_doors = {"73'0", "73 LF"};
  want.notes = {"Den: seam in the doorway",
                "Estimates (ISH); check on site: 12'6 (start drawn d)."};
  // The cut serves two rooms and is still one line with a count of 1.
  want.roll_lines = {{"10'0", "Den, Hall", 1}};
  want.length_and_area = "10'0 \u00b7 13.33 SY";
  want.measured_by = "Ann";
  want.pattern = "13 1/2\" x 18\" half-drop";
  want.product_details = "Ridge.";
  // Waste compares the cut pieces with the roll, not the rooms: the two pieces cover all 120 SF
  // and give 0.0%, although the rooms add up to 180.
  want.waste = "Waste 0.0%";
  want.roll_rows = RollRows{
      .rows = {{"10'0", {0, 1}, {"Den", "Hall"}, {"Den", "Hall"}, 1, 0, 1920}},
      .roll_width = 2304,
      .length = 1920,
  };
  // With one roll, its pattern, waste and rows stand on the summary itself and the list of rolls
  // stays empty. The two-roll case turns this round.
  want.carpet_product = 0;
  want.has_carpet = true;
  expect_same(job_summary(f.job, f.plan, f.layout, "10-26-2026"), want);

  // The Quote step passes no date; nothing else changes.
  want.printed = "";
  expect_same(job_summary(f.job, f.plan, f.layout, ""), want);
}

// (c) Two carpet groups: 12' ordered 40'0 and 13'6 ordered 12'6.
struct TwoRolls {
  job::Job job;
  plan::Plan plan;
  layout::JobCarpetLayout layout;
};
TwoRolls two_roll_job() {
  TwoRolls f;
  f.job = job_with({carpet("Berber"), carpet()});
  f.job.layout->rooms = {room_entry("h")};
  // A product text of spaces only does not make the Hall a room without product; that list stays
  // empty in the expected summary.
  f.job.layout->rooms[0].product = "  ";
  f.plan = plan_of({rect_room("d", "Den", 0, 0, 12 * ft, 40 * ft),
                    rect_room("h", "Hall", 12 * ft, 0, 13 * ft, 12 * ft)});
  f.plan.total_sf_text = "636.00";
  layout::CarpetLayout first;
  first.rooms = {laid_room("d", "Den", {piece("1.1", 2304, 7680)})};
  first.cuts = {roll_cut(0, 7680, {{0, 0}})};
  first.rules.roll = 2304;
  first.length = 7680;
  layout::CarpetLayout second;
  second.rooms = {laid_room("h", "Hall", {piece("2.1", 1152, 2400)})};
  second.cuts = {roll_cut(0, 2400, {{0, 0}})};
  second.rules.roll = 2592;
  second.length = 2400;
  f.layout.rolls = {layout::RollLayout{.product = 0, .layout = first},
                    layout::RollLayout{.product = 1, .layout = second}};
  layout::CarpetLayout whole = first;
  whole.rooms.push_back(second.rooms[0]);
  layout::RollCut moved = second.cuts[0];
  // Piece positions are relative to the layout that holds them. The Hall is room 0 on its own roll
  // but room 1 in the whole, so the copied cut must be renumbered or it would point at the Den.
  moved.pieces[0].first = 1;
  whole.cuts.push_back(moved);
  whole.length = 7680 + 2400;
  f.layout.whole = whole;
  return f;
}

TEST(JobSummary, GoldenTwoCarpetGroups) {
  const TwoRolls f = two_roll_job();
  SummaryRoll second;
  second.group = 1;
  // The second carpet has no name and gets one from its place among the products.
  second.name = "Carpet 2";
  second.pattern_words = "13'6 roll. Plain: no pattern to match.";
  second.area_sy = "18.75 SY";
  second.length_to_order = "12'6";
  second.roll_width = "13'6";
  second.cuts = "1 cut";
  second.lines = {{"12'6", "Hall", 1}};
  second.length_and_area = "12'6 \u00b7 18.75 SY";
  second.rows = RollRows{
      .rows = {{"12'6", {0}, {"Hall"}, {"Hall"}, 1, 0, 2400}}, .roll_width = 2592, .length = 2400};
  // The roll is 12'6 x 13'6 = 168.75 SF and the piece 6' x 12'6 = 75 SF, so 93.75 / 168.75 = 55.6%
  // is left over.
  second.waste = "Waste 55.6%";
  SummaryRoll first_roll;
  first_roll.group = 0;
  first_roll.name = "Berber";
  first_roll.pattern_words = "12'0 roll. Plain: no pattern to match.";
  first_roll.area_sy = "53.33 SY";
  first_roll.length_to_order = "40'0";
  first_roll.roll_width = "12'0";
  first_roll.cuts = "1 cut";
  first_roll.lines = {{"40'0", "Den", 1}};
  first_roll.length_and_area = "40'0 \u00b7 53.33 SY";
  first_roll.rows = RollRows{
      .rows = {{"40'0", {0}, {"Den"}, {"Den"}, 1, 0, 7680}}, .roll_width = 2304, .length = 7680};
  first_roll.waste = "Waste 0.0%";

  JobSummary want;
  want.title = "10-25-2026 \u00b7 Kitchen";
  want.case_date = "10-25-2026";
  want.case_words = "Kitchen";
  want.printed = "10-26-2026";
  // Fields that can hold both rolls join them, each with its own separator. Those that describe
  // one carpet, such as pattern words, waste, roll rows and carpet_product, stay at their defaults
  // here and are filled per roll instead.
  want.product_line = "Berber \u00b7 Carpet 2";
  want.roll_text = "12' broadloom";
  want.product_name = "Berber, Carpet 2";
  // The total is 53.33 + 18.75 = 72.08 SY, each roll taken at its own width. One width for the
  // summed length would give a different area.
  want.area_sy = "72.08 SY";
  want.roll_size = "2 rolls: 40'0 + 12'6";
  want.length_to_order = "40'0 + 12'6";
  want.roll_width = "12'0, 13'6";
  want.cuts = "2 cuts";
  want.room_rows = {{"Den", "480.00 SF", "1.1"}, {"Hall", "156.00 SF", "2.1"}};
  want.total_area = "636.00";
  want.wall = {"154'0", "154 LF"};
  want.wall_after_doors = {"154'0", "154 LF"};
  want.roll_lines = {{"40'0", "Den", 1}, {"12'6", "Hall", 1}};
  want.length_and_area = "2 rolls \u00b7 72.08 SY";
  want.rolls = {first_roll, second};
  want.has_carpet = true;
  expect_same(job_summary(f.job, f.plan, f.layout, "10-26-2026"), want);
}

TEST(JobSummary, ProductTextsWithoutCarpet) {
  NoCarpet f = no_carpet_job();
  f.plan.hard_surface.clear();
  // With the hard floor gone and no default product, the text changes from "No carpet" to "No
  // product yet": the first is a choice made, the second a choice still open.
  f.job.layout->no_default = true;
  const JobSummary none = job_summary(f.job, f.plan, f.layout, "");
  EXPECT_EQ(none.product_line, "No product yet");
  EXPECT_EQ(none.product_name, "No product yet");
  EXPECT_EQ(
      none.room_rows,
      (std::vector<SummaryRoomRow>{{"Kitchen (No product yet)", "100.00 SF", "No product yet"}}));
  EXPECT_FALSE(none.roll_rows);
  EXPECT_EQ(none.pattern_words, "");
}

TEST(JobSummary, RoomRowsForHardSurfaceAndCarpetOff) {
  OneRoll f = one_roll_job();
  job::Product oak = hard("Oak");
  f.job.layout->products.push_back(oak);
  // The Hall is the only room of the second group, and the oak just added is product 1, after the
  // Berber.
  f.plan.hard_surface = {hard_entry(f.plan.groups[1].rooms[0], 1)};
  f.plan.carpet_off = {"d"};
  JobSummary s = job_summary(f.job, f.plan, f.layout, "");
  // The Den still shows its piece number although its carpet is off, while the Hall shows the
  // product in place of its piece 2.1.
  EXPECT_EQ(s.room_rows, (std::vector<SummaryRoomRow>{{"Den (no carpet)", "120.00 SF", "1.1"},
                                                      {"Hall (Oak)", "60.00 SF", "Oak"}}));
  // Carpet is counted only in rooms whose carpet is on.
  EXPECT_EQ(s.wall, (TextPair{"32'0", "32 LF"}));
  // Both areas are in hundredths of a square foot, the carpeted one first.
  f.plan.carpeted_sf = 6000;
  f.plan.carpet_off_sf = 12000;
  s = job_summary(f.job, f.plan, f.layout, "");
  EXPECT_EQ(s.carpet_off_areas, (TextPair{"60.00", "120.00"}));
  // A room left without product reads so even when it is hard surface.
  f.job.layout->rooms = {room_entry("h")};
  f.job.layout->rooms[0].no_product = true;
  s = job_summary(f.job, f.plan, f.layout, "");
  EXPECT_EQ(s.room_rows[1],
            (SummaryRoomRow{"Hall (No product yet)", "60.00 SF", "No product yet"}));
}

TEST(JobSummary, WallTexts) {
  NoCarpet f = no_carpet_job();
  // The first text rounds to the nearest inch, halves away from zero: 1928 is 120 1/2", so 10'1,
  // and -200 is -12 1/2", so -1'1. The second rounds up to whole feet, 10.04 to 11, and stops at 0
  // for a negative length.
  const std::pair<units::Length, TextPair> cases[] = {
      {1928, {"10'1", "11 LF"}},
      {0, {"0'0", "0 LF"}},
      {-200, {"-1'1", "0 LF"}},
  };
  for (const auto& [perimeter, want] : cases) {
    f.plan.groups[0].rooms[0].perimeter = perimeter;
    EXPECT_EQ(job_summary(f.job, f.plan, f.layout, "").wall, want) << perimeter;
  }
}

TEST(JobSummary, CutsCountAndMeasuredByDate) {
  OneRoll f = one_roll_job();
  layout::CarpetLayout& whole = f.layout.whole;
  // A cut that holds no pieces still counts.
  whole.cuts.push_back(roll_cut(1920, 10, {}));
  f.layout.rolls[0].layout = whole;
  EXPECT_EQ(job_summary(f.job, f.plan, f.layout, "").cuts, "2 cuts");
  // A name of spaces only counts as no name, so measured_by is unset and not blank.
  f.job.drawn->at(0).measured_by = " ";
  EXPECT_EQ(job_summary(f.job, f.plan, f.layout, "").measured_by,
            std::nullopt);  // "Measured 10-25-2026"
}

TEST(JobSummary, StairsRows) {
  OneRoll f = one_roll_job();
  // One id is the start of the other, so a lookup that matched by prefix would hand the piece of
  // "Main" to "Main stairs". Only "Main" is laid, and "Main stairs" must read "no carpet".
  f.plan.flight_areas = {{"Main stairs", "12.00 SF"}, {"Main", "8.00 SF"}};
  job::Section section;
  section.id = "A";
  job::Flight main_stairs;
  main_stairs.id = "Main stairs";
  main_stairs.step = "10 1/2";
  main_stairs.steps = 13;
  job::Flight main = main_stairs;
  main.id = "Main";
  main.step = "11";
  main.steps = 3;
  section.flights = std::vector<job::Flight>{main_stairs, main};
  f.job.sections = {section};
  f.layout.whole.rooms.push_back(laid_stairs("Main", "Main", {piece("3.1", 576, 960)}, 3));
  JobSummary s = job_summary(f.job, f.plan, f.layout, "");
  EXPECT_TRUE(s.stairs.empty());  // no tread thickness and no hard surface
  EXPECT_EQ(s.stairs_steps, (std::vector<std::pair<std::string, std::uint32_t>>{{"Main", 3}}));
  EXPECT_EQ(s.room_rows[2], (SummaryRoomRow{"Main stairs", "12.00 SF", "no carpet"}));
  // "Stairs" is put in front of an id that does not already say it. The flights follow the two
  // rooms, in the order of flight_areas.
  EXPECT_EQ(s.room_rows[3], (SummaryRoomRow{"Stairs Main", "8.00 SF", "3.1"}));

  // One measured tread is enough to bring out the table, and then both flights are listed, the
  // other one as NOT MEASURED.
  job::PlacedDetails tread = job::new_room_details("Main");
  tread.tread_thickness = units::TypedThickness{"1", 203'200};
  f.job.details = std::vector<job::PlacedDetails>{tread};
  s = job_summary(f.job, f.plan, f.layout, "");
  EXPECT_EQ(s.stairs, (std::vector<StairsRow>{
                          {"Main stairs", "Berber", "10 1/2 each step", "NOT MEASURED", 13, false},
                          {"Stairs Main", "Berber", "11 each step", "1\"", 3, false},
                      }));
  // The estimate note is still last: a carpeted flight without a tread thickness raises no note,
  // unlike the hard-surface flight in the notes test below.
  EXPECT_EQ(s.notes.back(), "Estimates (ISH); check on site: 12'6 (start drawn d).");
}

TEST(JobSummary, ThresholdRows) {
  plan::PlanRoom den = rect_room("d", "Den", 0, 0, ft, ft);
  // A thickness holds the typed text and its value, 203,200 to the inch, so 1/2 goes with 101,600.
  // Keep the two in step when changing one.
  plan::PlanDoor porch;
  porch.exterior = threshold_to(" Porch ");
  porch.exterior->sill = job::Sill::of(job::SillKind::wood);
  porch.exterior->rise = units::TypedThickness{"1/2", 101'600};
  porch.exterior->transition = "  ";
  plan::PlanDoor bare;
  bare.kind = job::DoorKind::doorwall;
  bare.exterior = threshold_to(std::nullopt);
  bare.exterior->door_bottom = units::TypedThickness{"3/4", 152'400};
  bare.exterior->transition = " T-bar ";
  plan::PlanDoor inner;
  inner.exterior = job::Threshold{};
  // Four doors give three rows. An empty threshold still makes a row, with each measurement marked
  // as open, while a door with no threshold at all makes none. Names and transitions are trimmed,
  // and a blank transition counts as unset.
  den.doors = {porch, bare, inner, plan::PlanDoor{}};
  EXPECT_EQ(
      threshold_rows(plan_of({den})),
      (std::vector<ThresholdRow>{
          {"Den to Porch", "Wood", "1/2", "NOT MEASURED", std::nullopt},
          {"Den doorwall, leads to NOT MEASURED", "NOT MEASURED", "NOT MEASURED", "3/4", "T-bar"},
          {"Den door, leads to NOT MEASURED", "NOT MEASURED", "NOT MEASURED", "NOT MEASURED",
           std::nullopt},
      }));
}

TEST(JobSummary, NotesInTheirOrderAndLevelRowsOnlyWhenHeightsMatter) {
  OneRoll f = one_roll_job();
  f.job.layout->products.push_back(hard("Oak"));
  // A hard-surface flight without a tread thickness, a nailed room whose
  // joists are not noted, a door that the new floor outgrows and a seam
  // under a sofa.
  f.plan.hard_surface = {flight_entry("Back stairs", 12, 1),
                         hard_entry(f.plan.groups[1].rooms[0], 1, 1)};
  f.job.layout->products[0].thickness = units::TypedThickness{"1/2", 101'600};
  // Stating that there is no underlayment makes the carpet's 1/2" the full height. That is more
  // than the 1/4" the porch door clears, which raises the trimming note.
  f.job.layout->products[0].underlayment = job::Underlayment::of(job::UnderlaymentKind::none);
  plan::PlanDoor porch;
  porch.exterior = threshold_to("Porch");
  porch.exterior->door_bottom = units::TypedThickness{"1/4", 50'800};
  f.plan.groups[0].rooms[0].doors = {porch};
  plan::PlanFurniture sofa;
  sofa.piece.name = "Sofa";
  // The seam runs straight across at 1152, between the sofa's 500 and 1500, and so passes under
  // it.
  sofa.box = geom::PlanBox{100, 500, 900, 1500};
  f.plan.groups[0].rooms[0].furniture = {sofa};
  layout::LaidRoom& den = f.layout.whole.rooms[0];
  // The laid Den has to point at the plan room that holds the sofa, or the seam and the furniture
  // could not be brought together. Only the whole layout is changed here, not the roll's copy, and
  // the note still appears, so it is drawn from the whole.
  den.room_ref = plan::RoomRef{0, 0};
  den.seams = {layout::SeamLine{0, 1152, 2304, 1152}};

  const JobSummary s = job_summary(f.job, f.plan, f.layout, "");
  EXPECT_EQ(
      s.notes,
      (std::vector<std::string>{
          "Den: seam in the doorway",
          "Estimates (ISH); check on site: 12'6 (start drawn d).",
          "Porch door: carpet (1/2\") is taller than the door bottom clears (1/4\"). The door "
          "may need trimming.",
          "Back stairs: tread thickness not measured. Hardwood and vinyl stairs need it.",
          "Hall: which way do the joists run? Nail-down hardwood goes across them.",
          "Den: seam S1 runs under the sofa. Confirm the sofa stays there.",
      }));
  ASSERT_EQ(s.level_rows.size(), 1u);  // a product has a thickness
  EXPECT_EQ(s.level_rows[0].doorway, "Den to Porch");
  EXPECT_EQ(s.level_rows[0].this_side, "1/2\"");
  EXPECT_EQ(s.level_rows[0].other_side, "NOT MEASURED");

  // Both height facts are cleared, and the table goes with them, although the porch door is still
  // there.
  f.job.layout->products[0].thickness.reset();
  f.job.layout->products[0].underlayment.reset();
  EXPECT_TRUE(job_summary(f.job, f.plan, f.layout, "").level_rows.empty());
  // An empty heights record on the door is enough to bring the row back with no product thickness.
  f.plan.groups[0].rooms[0].doors[0].heights = job::Heights{};
  EXPECT_EQ(job_summary(f.job, f.plan, f.layout, "").level_rows.size(), 1u);
}

TEST(CarpetWords, Table) {
  // The broadloom text drops zero inches, 12', while the roll text in the pattern words keeps
  // them, 12'0.
  EXPECT_EQ(broadloom_text(2304), "12' broadloom");
  EXPECT_EQ(broadloom_text(2592), "13'6 broadloom");
  job::Product plain = carpet("  Berber ");
  job::Product patterned = carpet();
  patterned.length_repeat = "24";
  job::Product both = plain;
  both.length_repeat = "24";
  // A missing product is accepted and reads like a plain one with no name.
  EXPECT_EQ(summary_product_line(nullptr, 2304), "12' broadloom");
  EXPECT_EQ(summary_product_line(&both, 2304), "Berber \u00b7 24\" repeat, straight");
  EXPECT_EQ(summary_product_line(&plain, 2304), "Berber \u00b7 12' broadloom");
  // Without a name the broadloom text stands in for it, and the pattern follows. A plain unnamed
  // carpet gives that text once, not twice.
  EXPECT_EQ(summary_product_line(&patterned, 2304), "12' broadloom \u00b7 24\" repeat, straight");
  const job::Product unnamed = carpet();
  EXPECT_EQ(summary_product_line(&unnamed, 2304), "12' broadloom");
  EXPECT_EQ(pattern_match_text(&plain, 2592), "13'6 roll. Plain: no pattern to match.");
  EXPECT_EQ(pattern_match_text(nullptr, 2304), "12'0 roll. Plain: no pattern to match.");
  job::Product half = patterned;
  half.match = job::Match::half_drop;
  EXPECT_EQ(pattern_match_text(&half, 2304),
            "12'0 roll. 24\" repeat, half-drop match. Every cut starts on the pattern. Every other "
            "strip in a room starts 12\" over.");
  // Half of 13 1/16" is 104.5 sixteenths, which rounds up to 105, or 6 9/16".
  half.length_repeat = "13 1/16";
  EXPECT_EQ(pattern_match_text(&half, 2304),
            "12'0 roll. 13 1/16\" repeat, half-drop match. Every cut starts on the pattern. Every "
            "other strip in a room starts 6 9/16\" over.");
}

}  // namespace
}  // namespace plyfold::report
