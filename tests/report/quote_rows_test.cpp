// The Quote step's rows over small jobs with hand-made summaries: whole
// rows compared, one table per group of rows.
#include "report/quote_rows.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "report/fixtures.hpp"
#include "report/quote_builders.hpp"
#include "report/quote_row_print.hpp"

namespace plyfold::report {
namespace {

using namespace quote_fixtures;
using fixtures::carpet;
using fixtures::hard;
using fixtures::job_with;

constexpr QuoteSection customer = QuoteSection::customer;
constexpr QuoteSection counted = QuoteSection::counted;
constexpr QuoteSection rooms = QuoteSection::rooms;

// One square foot in square sixteenths of an inch.
constexpr units::Area sf = 36'864;

// A summary of one room, no carpet: only the base and floor figures.
JobSummary plain_summary() {
  JobSummary s;
  // Each pair holds feet and inches first, then the linear feet text. The Base row shows the
  // second part of wall_after_doors, 41 LF, and its hint quotes the first part of both pairs.
  s.wall = {"44'0", "44 LF"};
  s.wall_after_doors = {"41'0", "41 LF"};
  s.total_area = "120.00";
  s.room_rows = {SummaryRoomRow{"Den", "120.00 SF", "no carpet"}};
  return s;
}

// Leaves rolls empty, which gives one set of carpet rows with plain keys such as "sy". Tests that
// add rolls get a set for each roll instead, with the roll's own figures.
JobSummary carpet_summary() {
  JobSummary s = plain_summary();
  s.has_carpet = true;
  s.area_sy = "45.67 SY";
  s.length_to_order = "34'3";
  s.roll_width = "12'";
  s.waste = "Waste 12.5%";
  return s;
}

// Copies the rows of one section in their built order, so the comparisons below also check order
// inside a section. Order between sections is checked by SameInputsSameRows.
std::vector<QuoteRow> in_section(const std::vector<QuoteRow>& rows, QuoteSection section) {
  std::vector<QuoteRow> out;
  for (const QuoteRow& row : rows) {
    if (row.section == section) out.push_back(row);
  }
  return out;
}

TEST(QuoteCustomerRows, Table) {
  // Wraps an edited default Customer in an optional, so a record with blank fields stays a
  // different input from nullopt, no record at all.
  const auto with = [](auto edit) {
    job::Customer c;
    edit(c);
    return std::optional<job::Customer>(c);
  };
  struct Case {
    std::string_view name;
    std::optional<job::Customer> customer;
    std::vector<QuoteRow> want;
  };
  // After the text come copy, hint and note, then the figure flag and the section. A row that
  // shows placeholder words has no copy text.
  const QuoteRow no_first{add_customer, "first", "First name", "No first name yet", none, none,
                          none,         false,   customer};
  const QuoteRow no_address{add_customer, "address", "Address", "No address yet", none,
                            none,         none,      false,     customer};
  const Case cases[] = {
      {"no customer record",
       std::nullopt,
       {{add_customer, "last", "Last name", "No last name yet", none, none, none, false, customer},
        no_first,
        no_address}},
      {"only the one name box",
       with([](job::Customer& c) { c.name = "  Lee Ortiz "; }),
       {{add_customer, "last", "Last name", "No last name yet", none,
         "The file has one name box: Lee Ortiz. Edit the customer to split it.", none, false,
         customer},
        no_first,
        no_address}},
      {"a first name beside the box takes the hint away",
       with([](job::Customer& c) {
         // With a first name present the one-box hint goes, even though the last name is still
         // missing and name still holds the full text.
         c.name = "Lee Ortiz";
         c.first_name = " Lee ";
       }),
       {{add_customer, "last", "Last name", "No last name yet", none, none, none, false, customer},
        {no_fix, "first", "First name", "Lee", "Lee", none, none, true, customer},
        no_address}},
      {"a blank box gives no hint",
       with([](job::Customer& c) { c.name = "   "; }),
       {{add_customer, "last", "Last name", "No last name yet", none, none, none, false, customer},
        no_first,
        no_address}},
      {"every text there, trimmed",
       with([](job::Customer& c) {
         c.last_name = " Vantorp ";
         c.first_name = "Ann";
         c.address = " 1 Main St ";
         c.city = "Eden";
       }),
       {{no_fix, "last", "Last name", "Vantorp", "Vantorp", none, none, true, customer},
        {no_fix, "first", "First name", "Ann", "Ann", none, none, true, customer},
        {no_fix, "address", "Address", "1 Main St, Eden", "1 Main St, Eden", none, none, false,
         customer}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    job::Job job;
    job.customer = c.customer;
    const std::vector<QuoteRow> rows = build_quote_rows(job, plain_summary(), std::nullopt);
    EXPECT_EQ(in_section(rows, customer), c.want);
  }
}

TEST(QuoteCarpetRows, NoCarpetGivesNoCarpetRowsAndTheBaseRow) {
  // The job has a carpet product but the summary has has_carpet off, and the summary decides: no
  // carpet rows and the plain Base label.
  const std::vector<QuoteRow> rows =
      build_quote_rows(job_with({carpet("Berber")}), plain_summary(), std::nullopt);
  EXPECT_TRUE(in_section(rows, carpet_section).empty());
  EXPECT_EQ(row_keyed(rows, "lf"),
            (QuoteRow{no_fix, "lf", "Base", "41 LF", "41", "44'0 of wall, 41'0 after the doors.",
                      none, true, counted}));
  EXPECT_EQ(row_keyed(build_quote_rows(job_with({}), carpet_summary(), std::nullopt), "lf")->label,
            "Tack strip and base");
}

TEST(QuoteCarpetRows, OneGroup) {
  // Blanks around the name are trimmed in both text and copy. The carpet sits at index 1 behind a
  // hard product, so the lookup has to skip the other kind.
  job::Product berber = carpet("  Berber Twist ");
  berber.manufacturer = "Loomcraft";
  JobSummary s = carpet_summary();
  // These words already end in a period and go in unchanged after "12' wide."; the pattern words
  // in TwoGroups have none and gain one.
  s.pattern_words = "12' roll. Plain: no pattern to match.";
  const std::vector<QuoteRow> rows =
      build_quote_rows(job_with({hard("Oak"), berber}), s, "From 2 rooms so far.");
  EXPECT_EQ(in_section(rows, carpet_section),
            (std::vector<QuoteRow>{
                {no_fix, "product", "Style and color", "Berber Twist", "Berber Twist",
                 "12' wide. 12' roll. Plain: no pattern to match.", none, false, carpet_section},
                {no_fix, "carpet maker", "Manufacturer", "Loomcraft", "Loomcraft", none, none,
                 false, carpet_section},
                {no_fix, "sy", "Carpet to order", "45.67 SY", "45.67",
                 "34'3 off a 12' roll. Waste 12.5%.", "From 2 rooms so far.", true, carpet_section},
            }));
}

TEST(QuoteCarpetRows, OneGroupOnAnotherCarpetNamesThatCarpet) {
  JobSummary s = carpet_summary();
  // A zero-based index into the job's products: 0 is Berber, 1 Oak, 2 Sisal. Taking the first
  // carpet product would give Berber.
  s.carpet_product = 2;
  const std::vector<QuoteRow> rows = build_quote_rows(
      job_with({carpet("Berber"), hard("Oak"), carpet(" Sisal ")}), s, std::nullopt);
  EXPECT_EQ(row_keyed(rows, "product")->text, "Sisal");
}

TEST(QuoteCarpetRows, OneGroupWithoutAProductName) {
  struct Case {
    std::string_view name;
    job::Job job;
  };
  // Three ways to have no usable name, with one expected result: the product row becomes a
  // pick_product prompt without copy text, and the order row keeps its figures because they come
  // from the summary.
  const Case cases[] = {
      {"a blank name", job_with({carpet("  ")})},
      {"no carpet product", job_with({hard("Oak")})},
      {"no layout", job::Job{}},
  };
  JobSummary s = carpet_summary();
  s.waste.reset();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<QuoteRow> rows = build_quote_rows(c.job, s, std::nullopt);
    EXPECT_EQ(in_section(rows, carpet_section),
              (std::vector<QuoteRow>{
                  {pick_product, "product", "Style and color", "No product picked yet", none,
                   "12' wide.", none, false, carpet_section},
                  {no_fix, "sy", "Carpet to order", "45.67 SY", "45.67", "34'3 off a 12' roll.",
                   none, true, carpet_section},
              }));
  }
}

// group is the zero-based product index and also the number in the row keys, as in "roll 1 sy";
// without a group the keys use 0. name is the roll's own label, which the prompts fall back on.
SummaryRoll roll(std::optional<std::uint64_t> group, std::string name) {
  SummaryRoll r;
  r.group = group;
  r.name = std::move(name);
  r.area_sy = "20.00 SY";
  r.length_to_order = "15'0";
  r.roll_width = "12'";
  r.cuts = "2 cuts";
  return r;
}

TEST(QuoteCarpetRows, TwoGroups) {
  job::Product sisal = carpet("Sisal");
  // Typed text with its value in sixteenths of an inch: 8 is 1/2". The Thickness row repeats the
  // typed text.
  sisal.thickness = units::TypedThickness{"1/2\"", 8};
  JobSummary s = carpet_summary();
  SummaryRoll first = roll(1, "Sisal");
  first.pattern_words = "Plain, no pattern match";
  first.waste = "Waste 8.0%";
  // With no group there is no product to read, so the roll gets a pick_product row worded from its
  // own name and no thickness or pad rows.
  SummaryRoll second = roll(std::nullopt, "Carpet 2");
  second.cuts = "1 cut";
  s.rolls = {first, second};
  // The note is repeated on the order row of each roll. Those rows show the roll's 20.00 SY, not
  // the summary's 45.67 SY.
  const std::vector<QuoteRow> rows =
      build_quote_rows(job_with({hard("Oak"), sisal}), s, "Numbers left.");
  EXPECT_EQ(in_section(rows, carpet_section),
            (std::vector<QuoteRow>{
                {no_fix, "roll 1 product", "Style and color", "Sisal", "Sisal",
                 "12' wide. Plain, no pattern match.", none, false, carpet_section},
                {no_fix, "roll 1 carpet thickness", "Thickness", "1/2\"", "1/2\"", none, none,
                 false, carpet_section},
                {no_fix, "roll 1 carpet pad", "Pad", "NOT MEASURED", none, none, none, false,
                 carpet_section},
                {no_fix, "roll 1 sy", "Carpet to order", "20.00 SY", "20.00",
                 "Sisal: 15'0 off a 12' roll, 2 cuts. Waste 8.0%.", "Numbers left.", true,
                 carpet_section},
                {pick_product, "roll 0 product", "Style and color", "Carpet 2: no name yet", none,
                 "12' wide.", none, false, carpet_section},
                {no_fix, "roll 0 sy", "Carpet to order", "20.00 SY", "20.00",
                 "Carpet 2: 15'0 off a 12' roll, 1 cut.", "Numbers left.", true, carpet_section},
            }));
}

TEST(QuoteCarpetRows, ARollWhoseProductNameIsBlank) {
  JobSummary s = carpet_summary();
  // Both groups point at products that give no name, so the text falls back on the roll's label
  // and the fix is pick_product.
  s.rolls = {roll(0, "Carpet"), roll(1, "Carpet 2")};
  const std::vector<QuoteRow> rows =
      build_quote_rows(job_with({carpet(" "), carpet()}), s, std::nullopt);
  EXPECT_EQ(row_keyed(rows, "roll 0 product")->text, "Carpet: no name yet");
  EXPECT_EQ(row_keyed(rows, "roll 1 product")->fix, pick_product);
  EXPECT_FALSE(row_keyed(rows, "roll 1 product")->copy);
}

// 100 SF of floor in one room laid with product 1.
HardOrderLine hard_line() {
  HardOrderLine line;
  // The index gives the key prefix "hard 1" and the number inside set_waste(1). It is zero-based,
  // so a test that wants a named product puts it second in the job.
  line.product_index = 1;
  line.floor_area = 100 * sf;
  // Room areas are in hundredths of a square foot, so 10'000 is the same 100 SF that floor_area
  // holds in square sixteenths.
  line.rooms = {{"Kitchen", 10'000}};
  line.waste_groups = {WasteGroup{{"Kitchen"}, std::nullopt, 100 * sf, 0}};
  return line;
}

// The same with 10% waste from the shop, 20 SF and 8 pieces a carton.
HardOrderLine counted_hard_line() {
  HardOrderLine line = hard_line();
  line.waste_groups.front().waste = 100;
  // Area times (1000 + waste), with waste in tenths of a percent: 100 is 10%, and dividing by 1000
  // gives 110 SF. The cast comes first, so the product is formed in 128 bits.
  line.waste_sum = static_cast<base::u128>(100 * sf) * 1'100;
  line.waste_source = waste_from_shop;
  // Hundredths of a square foot: 2'000 is 20 SF. 110 over 20 is 5.5, so cartons has to be 6 to
  // agree with the hint about rounding up. The values are set by hand and must change together.
  line.carton_sf = 2'000;
  line.cartons = 6;
  line.pieces = 8;
  // 80 and 768 sixteenths are 5" and 48".
  line.plank = std::pair<units::Length, units::Length>{80, 768};
  return line;
}

TEST(QuoteHardRows, NeitherWasteNorCartonSize) {
  job::Product oak = hard("Oak");
  // A blank style number gives no row at all, while the color name gets one, trimmed.
  oak.style_number = "  ";
  oak.color_name = " Natural ";
  JobSummary s = plain_summary();
  s.hard_lines = {hard_line()};
  // Oak goes second to match product_index 1. SF with waste carries the figure flag here, where no
  // SF ordered row is built; in EverythingKnown the SF ordered row has it instead.
  const std::vector<QuoteRow> rows = build_quote_rows(job_with({carpet(), oak}), s, std::nullopt);
  EXPECT_EQ(in_section(rows, hard_section),
            (std::vector<QuoteRow>{
                {no_fix, "hard 1 name", "Style and color", "Oak", "Oak", "Hard surface, Straight.",
                 none, false, hard_section},
                {no_fix, "hard 1 color name", "Color name", "Natural", "Natural", none, none, false,
                 hard_section},
                {set_waste(1), "hard 1 cartons", "Cartons", "NOT SET", none,
                 "Waste not set. Carton size not set.", none, true, hard_section},
                {set_waste(1), "hard 1 with", "SF with waste", "NOT SET", none, "Waste not set.",
                 none, true, hard_section},
                {set_waste(1), "hard 1 waste", "Waste", "NOT SET", none, "Waste not set.", none,
                 false, hard_section},
                {no_fix, "hard 1 sf", "Floor, no waste", "100.00 SF", "100.00", "Kitchen.", none,
                 true, hard_section},
            }));
}

TEST(QuoteHardRows, EverythingKnown) {
  JobSummary s = plain_summary();
  HardOrderLine line = counted_hard_line();
  line.flights = {{"Back stairs", 3}};
  s.hard_lines = {line};
  // The job has no products, so index 1 finds none: the name row asks for one, with set_waste(1)
  // as its fix, and the counted rows still fill in. 6 cartons of 20 SF make 120.00 SF and 6 x 8
  // make 48 pieces.
  const std::vector<QuoteRow> rows = build_quote_rows(job_with({}), s, std::nullopt);
  EXPECT_EQ(
      in_section(rows, hard_section),
      (std::vector<QuoteRow>{
          {set_waste(1), "hard 1 name", "Style and color", "No product picked yet", none,
           "5\" x 48\" plank, straight. 20 SF a carton, 8 pieces.", none, false, hard_section},
          {no_fix, "hard 1 cartons", "Cartons", "6 cartons", "6",
           "110.00 SF over 20 SF a carton, rounded up to a whole carton.", none, true,
           hard_section},
          {no_fix, "hard 1 ordered", "SF ordered", "120.00 SF", "120.00",
           "6 cartons x 20 SF a carton.", none, true, hard_section},
          {no_fix, "hard 1 pieces", "Pieces", "48 pieces", "48", "6 cartons x 8 pieces a carton.",
           none, false, hard_section},
          {no_fix, "hard 1 with", "SF with waste", "110.00 SF", "110.00",
           "100.00 SF + 10% waste (the shop's).", none, false, hard_section},
          {no_fix, "hard 1 waste", "Waste", "10%", "10", "10% waste (the shop's).", none, false,
           hard_section},
          {no_fix, "hard 1 sf", "Floor, no waste", "100.00 SF", "100.00",
           "Kitchen. Back stairs has 3 steps, ordered by the step.", none, true, hard_section},
      }));
}

TEST(QuoteHardRows, WasteRowCases) {
  const auto two_wastes = [](std::uint8_t source, bool summed) {
    HardOrderLine line = counted_hard_line();
    line.waste_source = source;
    // waste_sum keeps the value for 10% over the whole floor and is not worked out again for the
    // split; the waste row depends on its presence, not its amount.
    line.waste_groups = {WasteGroup{{"Kitchen"}, 100, 50 * sf, 300},
                         WasteGroup{{"Hall"}, 155, 50 * sf, 200}};
    if (!summed) line.waste_sum.reset();
    return line;
  };
  HardOrderLine tenths = counted_hard_line();
  tenths.waste_groups.front().waste = 105;
  struct Case {
    std::string_view name;
    HardOrderLine line;
    std::string text;
    std::optional<std::string> copy;
    QuoteFix fix;
  };
  // Differing wastes read NOT SET even with a sum, unless the source is herringbone and the sum is
  // there; then the row reads By floor and needs no fix.
  const Case cases[] = {
      {"one waste with tenths", tenths, "10.5%", "10.5", no_fix},
      {"one whole waste", counted_hard_line(), "10%", "10", no_fix},
      {"rooms with different waste", two_wastes(waste_from_shop, true), "NOT SET", none,
       set_waste(1)},
      {"herringbone by floor with a waste sum", two_wastes(waste_from_herringbone, true),
       "By floor", none, no_fix},
      {"herringbone by floor without one", two_wastes(waste_from_herringbone, false), "NOT SET",
       none, set_waste(1)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    JobSummary s = plain_summary();
    s.hard_lines = {c.line};
    const std::optional<QuoteRow> row =
        row_keyed(build_quote_rows(job_with({}), s, std::nullopt), "hard 1 waste");
    ASSERT_TRUE(row);
    EXPECT_EQ(row->text, c.text);
    EXPECT_EQ(row->copy, c.copy);
    EXPECT_EQ(row->fix, c.fix);
    EXPECT_FALSE(row->figure);
  }
}

TEST(QuoteHardRows, OrderedSquareFeetHoldAtTheTop) {
  HardOrderLine line = counted_hard_line();
  // 922337203685477580 cartons times 2'000 hundredths passes the 64-bit range, so the ordered area
  // stops at 9223372036854775807 hundredths, printed as 92233720368547758.07 SF. Pieces, at 999 a
  // carton, stop at the same limit.
  line.cartons = std::numeric_limits<std::int64_t>::max() / 10;
  line.pieces = 999;
  JobSummary s = plain_summary();
  s.hard_lines = {line};
  const std::vector<QuoteRow> rows = build_quote_rows(job_with({}), s, std::nullopt);
  EXPECT_EQ(row_keyed(rows, "hard 1 ordered")->text, "92233720368547758.07 SF");
  EXPECT_EQ(row_keyed(rows, "hard 1 pieces")->copy, "9223372036854775807");
}

RoomDetailsRow details_row(std::string room, auto edit) {
  RoomDetailsRow row;
  row.room = std::move(room);
  edit(row.details);
  return row;
}

TEST(QuoteCountedRows, Table) {
  const auto dishwasher = [](job::RoomDetails& d) {
    d.appliances = job::Appliances{};
    d.appliances->dishwasher = true;
  };
  struct Case {
    std::string_view name;
    std::vector<RoomDetailsRow> details;
    std::vector<QuoteRow> want;  // the counted rows before Base and Floor
  };
  // A dishwasher is named in the hint but not counted, so copy is "0". Rooms with nothing noted
  // add nothing: Hall is absent from the vents hint and Wall base counts 1 room.
  const Case cases[] = {
      {"only a dishwasher",
       {details_row("Kitchen", dishwasher), details_row("Bar", dishwasher)},
       {{no_fix, "appliances", "Appliances", "None to move", "0",
         "Dishwasher noted in Kitchen, Bar. Built in: the floor goes just under the kick plate. "
         "The installer doesn't move it.",
         none, true, counted}}},
      {"a subfloor and no problems",
       {details_row(
           "Den",
           [](job::RoomDetails& d) { d.subfloor = job::Subfloor::of(job::SubfloorKind::osb); })},
       {{no_fix, "subfloor", "Subfloor", "No problems", none, "Den: OSB.", none, true, counted}}},
      {"three vents and one wall base",
       {details_row("Den",
                    [](job::RoomDetails& d) {
                      d.vents = {job::Vent{3, job::VentSize{"4x10", 64, 160}}};
                      d.wall_base = job::WallBase::of(job::WallBaseKind::wood);
                    }),
        details_row("Hall", [](job::RoomDetails&) {})},
       {{no_fix, "vents", "Heat vents", "3 vents", "3", "Den: 3 vents at 4x10.", none, true,
         counted},
        {no_fix, "wall-base", "Wall base", "1 room", "1", "Den: Wood.", none, true, counted}}},
      {"nothing noted", {details_row("Den", [](job::RoomDetails&) {})}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    JobSummary s = plain_summary();
    s.room_details = c.details;
    std::vector<QuoteRow> rows = in_section(build_quote_rows(job::Job{}, s, std::nullopt), counted);
    // The section ends with Base and Floor, which the table leaves out. This check comes first
    // because size() - 2 is unsigned and would wrap to a huge count with fewer than two rows.
    ASSERT_GE(rows.size(), 2u);
    rows.resize(rows.size() - 2);
    EXPECT_EQ(rows, c.want);
  }
}

TEST(QuoteCountedRows, ProductlessRoomsAndStairs) {
  JobSummary s = plain_summary();
  s.rooms_without_product = {"Den", "Hall"};
  // With stairs empty the hint is built from this list, and a total of one gives the singular "1
  // step".
  s.stairs_steps = {{"Front stairs", 1}};
  std::vector<QuoteRow> rows = in_section(build_quote_rows(job::Job{}, s, std::nullopt), counted);
  EXPECT_EQ(rows[0],
            (QuoteRow{no_fix, "no product", "No product yet", "Den, Hall", none, none,
                      "In no total. Click a room, then its Product line.", false, counted}));
  EXPECT_EQ(rows[1], (QuoteRow{no_fix, "steps", "Stairs", "1 step", "1", "Front stairs has 1.",
                               none, true, counted}));

  s.rooms_without_product = {"St. Mary's Room"};
  // The total is 12 + 4 = 16. Once stairs holds a line, the hint is that line's sentence, so Back,
  // which has no line, counts in the total but is not in the hint.
  s.stairs_steps = {{"Front stairs", 12}, {"Back", 4}};
  StairsRow line{"Front stairs", "Oak tread", "Tread 11\", riser 7\"", "1\"", 12, true};
  s.stairs = {line};
  rows = in_section(build_quote_rows(job::Job{}, s, std::nullopt), counted);
  EXPECT_EQ(rows[0].note, "In no total. Click the room, then its Product line.");
  EXPECT_EQ(rows[1], (QuoteRow{no_fix, "steps", "Stairs", "16 steps", "16",
                               "Front stairs (Oak tread): 12 steps, tread 11\", riser 7\", tread "
                               "thickness 1\".",
                               none, true, counted}));

  // s.stairs is still filled here, so it is an empty stairs_steps that removes the row.
  s.stairs_steps.clear();
  EXPECT_FALSE(row_keyed(build_quote_rows(job::Job{}, s, std::nullopt), "steps"));
}

TEST(QuoteCountedRows, FloorAndRoomRows) {
  JobSummary s = carpet_summary();
  // Three room rows, one of them the flight in stairs_steps, read as 2 rooms and 1 flight. The
  // areas add up to plain_summary's 120.00, as do the two parts of carpet_off_areas.
  s.room_rows = {{"Den", "80.00 SF", ""}, {"Hall", "30.00 SF", ""}, {"Stairs", "10.00 SF", ""}};
  s.stairs_steps = {{"Stairs", 12}};
  s.carpet_off_areas = TextPair{"80.00", "40.00"};
  const std::vector<QuoteRow> rows = build_quote_rows(job_with({}), s, std::nullopt);
  EXPECT_EQ(row_keyed(rows, "sf"),
            (QuoteRow{no_fix, "sf", "Floor", "120.00 SF", "120.00",
                      "2 rooms and 1 flight. Carpet 80.00 SF, no carpet 40.00 SF.", none, true,
                      counted}));
  EXPECT_EQ(in_section(rows, rooms),
            (std::vector<QuoteRow>{
                {no_fix, "room 0", "Den", "80.00 SF", "80.00", none, none, false, rooms},
                {no_fix, "room 1", "Hall", "30.00 SF", "30.00", none, none, false, rooms},
                {no_fix, "room 2", "Stairs", "10.00 SF", "10.00", none, none, false, rooms},
            }));

  JobSummary empty = plain_summary();
  empty.room_rows.clear();
  const std::vector<QuoteRow> bare = build_quote_rows(job::Job{}, empty, std::nullopt);
  EXPECT_TRUE(in_section(bare, rooms).empty());
  EXPECT_EQ(row_keyed(bare, "sf")->hint, "0 rooms.");
  EXPECT_EQ(bare.back().key, "sf");
}

TEST(QuoteCountedRows, SumsHoldAtTheLargest32BitCount) {
  const std::vector<RoomDetailsRow> rooms_seen{details_row("A", [](job::RoomDetails&) {}),
                                               details_row("B", [](job::RoomDetails&) {})};
  // Two rooms of 4'000'000'000 make 8'000'000'000, past the 32-bit limit, so the sum stops at
  // 4'294'967'295. Wrapping would give 3'705'032'704, which looks like a real count.
  const std::uint32_t k =
      rooms_count_sum(rooms_seen, [](const job::RoomDetails&) { return 4'000'000'000u; });
  EXPECT_EQ(k, 4'294'967'295u);
  EXPECT_EQ(counted_row("vents", "Heat vents", k, "vent", "vents", std::nullopt).text,
            "4294967295 vents");
}

TEST(QuoteRowsOrder, SameInputsSameRows) {
  JobSummary s = carpet_summary();
  s.hard_lines = {counted_hard_line()};
  s.rooms_without_product = {"Den"};
  const job::Job job = job_with({carpet("Berber"), hard("Oak")});
  const std::vector<QuoteRow> rows = build_quote_rows(job, s, std::nullopt);
  EXPECT_EQ(rows, build_quote_rows(job, s, std::nullopt));
  std::vector<QuoteSection> sections;
  for (const QuoteRow& row : rows) {
    // Records a section when it differs from the one before, so a section split into two runs
    // would appear twice and fail the comparison.
    if (sections.empty() || sections.back() != row.section) sections.push_back(row.section);
  }
  EXPECT_EQ(sections,
            (std::vector<QuoteSection>{customer, carpet_section, hard_section, counted, rooms}));
}

TEST(QuoteFigureValue, Table) {
  struct Case {
    std::string_view text, unit, want;
  };
  // The unit comes off when the text ends with it. " 37 LF " ends in a blank, so it is trimmed but
  // keeps its unit; "12 SY" asked for SF stays whole. A bare "%" is kept, while a bare "SY" gives
  // an empty text.
  const Case cases[] = {
      {"45.67 SY", "SY", "45.67"}, {"235.00 SF", "SF", "235.00"},
      {"10.5%", "%", "10.5"},      {"12%", "%", "12"},
      {" 37 LF ", "LF", "37 LF"},  {"%", "%", "%"},
      {"12 SY", "SF", "12 SY"},    {"SY", "SY", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(figure_value(c.text, c.unit), c.want);
  }
}

TEST(QuoteTitle, Table) {
  // The name is trimmed before use, and a blank name gets the same wording as no name.
  EXPECT_EQ(quote_title_text(std::string("  Shop Quotes ")), "Type these into Shop Quotes");
  EXPECT_EQ(quote_title_text(std::string("   ")), "Type these into your quote");
  EXPECT_EQ(quote_title_text(std::nullopt), "Type these into your quote");
}

}  // namespace
}  // namespace plyfold::report
