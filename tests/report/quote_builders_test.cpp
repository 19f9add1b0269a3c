// The quote's row builders: a product's description rows with their pad
// or underlayment, the counted rows' words and the rooms notes of their
// hints.
#include "report/quote_builders.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "job/derived/details_words.hpp"
#include "report/fixtures.hpp"
#include "report/quote_row_print.hpp"

namespace plyfold::report {
namespace {

using namespace quote_fixtures;

// The typed text is what the rows print, so a stored value of 0 does no harm here. Without a
// thickness the field stays unset, which is what leads to the NOT MEASURED wording.
job::Pad pad(std::optional<std::string> name, std::optional<std::string> thickness) {
  job::Pad p;
  p.name = std::move(name);
  if (thickness) p.thickness = units::TypedThickness{*thickness, 0};
  return p;
}

// A row that shows and copies the same text.
QuoteRow shown(std::string key, std::string label, std::string text, QuoteSection section) {
  // The text fills two fields, so it is copied into both; moving it into the first would leave the
  // second without its content.
  return QuoteRow{no_fix, std::move(key), std::move(label), text, text, none, none, false, section};
}
// The text can be read on the quote, but the field to copy is empty, so a placeholder such as NOT
// MEASURED is never copied as if it were a value.
QuoteRow unmeasured(std::string key, std::string label, std::string text, QuoteSection section) {
  return QuoteRow{no_fix, std::move(key), std::move(label), std::move(text), none, none,
                  none,   false,          section};
}

TEST(QuoteProductRows, Table) {
  // Takes the product by value, so each case edits its own copy and the shared rug and oak stay
  // plain for the next one.
  const auto with = [](job::Product p, auto edit) {
    edit(p);
    return p;
  };
  const job::Product rug = fixtures::carpet("Rug");
  const job::Product oak = fixtures::hard("Oak");
  const auto separate = [](job::Pad p) { return job::Underlayment::separate(std::move(p)); };
  struct Case {
    std::string_view name;
    job::Product product;
    std::vector<QuoteRow> want;
  };
  const Case cases[] = {
      {"description rows trimmed, a blank style number left out",
       with(rug,
            [](job::Product& p) {
              p.manufacturer = "  Loomcraft ";
              // Blank after trimming, so it gives no row at all. Description rows that are missing
              // are left out, not marked NOT MEASURED.
              p.style_number = "   ";
              p.color_name = "Dune";
            }),
       {shown("carpet maker", "Manufacturer", "Loomcraft", carpet_section),
        shown("carpet color name", "Color name", "Dune", carpet_section)}},
      {"neither thickness nor pad choice: description rows only",
       with(rug, [](job::Product& p) { p.style_number = "S-12"; }),
       {shown("carpet style", "Style number", "S-12", carpet_section)}},
      {"a thickness, no pad choice",
       with(rug,
            [](job::Product& p) {
              // Thickness and pad go together: once either is given both rows appear, and the
              // missing one says NOT MEASURED. With neither, as in the case before, both rows are
              // left out.
              p.thickness = units::TypedThickness{"3/8\"", 6};
            }),
       {shown("carpet thickness", "Thickness", "3/8\"", carpet_section),
        unmeasured("carpet pad", "Pad", "NOT MEASURED", carpet_section)}},
      {"no pad",
       with(rug,
            [](job::Product& p) {
              // "No pad" is a choice that was made, so it can be copied, unlike a pad that nobody
              // has chosen.
              p.underlayment = job::Underlayment::of(job::UnderlaymentKind::none);
            }),
       {unmeasured("carpet thickness", "Thickness", "NOT MEASURED", carpet_section),
        shown("carpet pad", "Pad", "No pad", carpet_section)}},
      {"a separate pad with a name and a thickness",
       with(rug, [&](job::Product& p) { p.underlayment = separate(pad(" Rebond ", "7/16\"")); }),
       {unmeasured("carpet thickness", "Thickness", "NOT MEASURED", carpet_section),
        shown("carpet pad", "Pad", "Rebond, 7/16\"", carpet_section)}},
      {"a separate pad with a name only",
       with(rug, [&](job::Product& p) { p.underlayment = separate(pad("Rebond", std::nullopt)); }),
       {unmeasured("carpet thickness", "Thickness", "NOT MEASURED", carpet_section),
        QuoteRow{no_fix, "carpet pad", "Pad", "Rebond, thickness NOT MEASURED", "Rebond", none,
                 none, false, carpet_section}}},
      {"a separate pad with neither",
       with(rug, [&](job::Product& p) { p.underlayment = separate(pad("  ", std::nullopt)); }),
       {unmeasured("carpet thickness", "Thickness", "NOT MEASURED", carpet_section),
        unmeasured("carpet pad", "Pad", "Separate, thickness NOT MEASURED", carpet_section)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<QuoteRow> rows;
    // The key function is passed in, so the same builder can serve carpet, roll and hard surface
    // rows. Comparing whole rows also checks their keys and order.
    product_rows(rows, &c.product, carpet_row_key, carpet_section);
    EXPECT_EQ(rows, c.want);
  }

  std::vector<QuoteRow> rows;
  const job::Product attached = with(oak, [](job::Product& p) {
    p.underlayment = job::Underlayment::of(job::UnderlaymentKind::attached);
  });
  // The builder gives the key function only a word, so the lambda supplies the product's index, 2.
  // For hard surface the label changes to "Underlayment", but the key still ends in "pad".
  product_rows(
      rows, &attached, [](std::string_view word) { return hard_row_key(2, word); }, hard_section);
  EXPECT_EQ(rows, (std::vector<QuoteRow>{
                      unmeasured("hard 2 thickness", "Thickness", "NOT MEASURED", hard_section),
                      shown("hard 2 pad", "Underlayment", "Attached", hard_section)}));

  // Emptied first, so that the check below shows a null product adds no rows.
  rows.clear();
  product_rows(rows, nullptr, carpet_row_key, carpet_section);
  EXPECT_TRUE(rows.empty());
}

TEST(QuoteRowKeys, Forms) {
  EXPECT_EQ(carpet_row_key("maker"), "carpet maker");
  // The roll's number comes before the word "carpet", so these keys can't clash with those of a
  // job's single carpet.
  EXPECT_EQ(roll_row_key(3, "color name"), "roll 3 carpet color name");
  EXPECT_EQ(hard_row_key(0, "pad"), "hard 0 pad");
}

TEST(QuoteBuilders, CountedAndNotSetRows) {
  // The shown text has the unit, singular for 1, while the copied text is the bare number. The
  // note is optional.
  EXPECT_EQ(counted_row("vents", "Heat vents", 1, "vent", "vents", "Den: 1 vent."),
            (QuoteRow{no_fix, "vents", "Heat vents", "1 vent", "1", "Den: 1 vent.", none, true,
                      QuoteSection::counted}));
  EXPECT_EQ(counted_row("vents", "Heat vents", 3, "vent", "vents", std::nullopt),
            (QuoteRow{no_fix, "vents", "Heat vents", "3 vents", "3", none, none, true,
                      QuoteSection::counted}));
  // An unset value shows NOT SET, has nothing to copy and gives its reason in the note. The index
  // 4 goes into both the fix and the row's key, so the two point to the same product.
  EXPECT_EQ(not_set_row(4, "cartons", "Cartons", "Carton size not set."),
            (QuoteRow{set_waste(4), "hard 4 cartons", "Cartons", "NOT SET", none,
                      "Carton size not set.", none, true, hard_section}));
}

TEST(QuoteRoomsNote, RoomsWithoutWordsAreLeftOut) {
  // Each room is given different details, so each word function finds something in one room at
  // most. Rooms with no words add neither their name nor a separator.
  std::vector<RoomDetailsRow> rooms(3);
  rooms[0].room = "Den";
  rooms[0].details.built_ins = {job::BuiltIn{}};
  rooms[1].room = "Hall";
  rooms[2].room = "Bath";
  rooms[2].details.subfloor_problems = {job::SubfloorProblem{}};
  // Fixtures that are present but hold only defaults give no words, so the fixtures note below
  // stays empty.
  rooms[2].details.fixtures = job::Fixtures{};
  EXPECT_EQ(rooms_extras_note(rooms, room_built_ins_words),
            "Den: " + job::built_in_text(job::BuiltIn{}) + ".");
  EXPECT_EQ(rooms_extras_note(rooms, room_fixtures_words), "");
  EXPECT_EQ(rooms_extras_note(rooms, room_vents_words), "");
  // For Bath the subfloor itself reads "Not known" ahead of the problem. Den and Hall list no
  // problem and are left out, so an unknown subfloor alone doesn't bring a room into the note.
  EXPECT_EQ(rooms_extras_note(rooms, room_subfloor_words),
            "Bath: Not known; " + job::subfloor_problem_text(job::SubfloorProblem{}) + ".");
}

}  // namespace
}  // namespace plyfold::report
