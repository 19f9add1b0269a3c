/*
 * Checks the line that names the customer, tells when and by whom the rooms were measured and when
 * the page was printed, and then the header that shows it. DateLines builds a job from each
 * DateCase and compares the text alone. DatedHeader passes a job through draw_dated_page_header
 * and reads the same kind of line back from the drawn page. The customer and measured parts drop
 * out when there is nothing to say, while the printed part stays.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "pdf_fixtures.hpp"
#include "report/pdf/doc/page_frame.hpp"

namespace plyfold::report::pdf {
namespace {

job::DrawnRoom measured(std::string id, std::string by) {
  job::DrawnRoom room;
  room.id = std::move(id);
  room.measured_by = std::move(by);
  return room;
}

struct DateCase {
  // Becomes part of the test's name, so it must be unique and made of letters and digits.
  const char* name;
  // The part before the underscore is shown as the measuring date. Without an underscore no date
  // is shown, and a part that is not a date appears as it stands, as in "Measured Smith by Ann."
  std::string case_text;
  std::vector<std::string> measurers;  // one drawn room each; none: no rooms
  std::optional<job::Customer> customer;
  // False leaves the customer out even when the job has one.
  bool name_customer;
  // A date is turned from 2025-06-03 into 06-03-2025, while other text such as "soon" passes
  // unchanged.
  std::string printed;
  std::string want;
};

// The spaces around the last name have to be trimmed, since the wanted text is "Ann Lee, 12 Elm
// St, Troy."
job::Customer lee() {
  job::Customer c;
  c.first_name = "Ann";
  c.last_name = " Lee ";
  c.address = "12 Elm St";
  c.city = "Troy";
  return c;
}

// The blank last name must count as missing, so the text starts at the address with no stray
// comma.
job::Customer address_only() {
  job::Customer c;
  c.address = "12 Elm St";
  c.last_name = "  ";
  return c;
}

class DateLines : public ::testing::TestWithParam<DateCase> {};

TEST_P(DateLines, Text) {
  const DateCase& c = GetParam();
  job::Job job;
  job.case_text = c.case_text;
  job.customer = c.customer;
  // With no measurers, job.drawn stays unset. That differs from a room whose measurer is blank,
  // which still gives "Measured 06-01-2025." without a name.
  if (!c.measurers.empty()) {
    job.drawn.emplace();
    for (std::size_t i = 0; i < c.measurers.size(); ++i) {
      job.drawn->push_back(measured("r" + std::to_string(i), c.measurers[i]));
    }
  }
  EXPECT_EQ(measured_printed_text(job, c.printed, c.name_customer), c.want);
}

// A repeated measurer is named once, in room order: Bo, Cy and Bo give "Bo and Cy".
INSTANTIATE_TEST_SUITE_P(
    Header, DateLines,
    ::testing::Values(
        DateCase{"Bare", "", {}, std::nullopt, true, "2025-06-03", "Printed 06-03-2025."},
        DateCase{"DatedCase",
                 "2025-06-01_Smith kitchen",
                 {"Ann"},
                 std::nullopt,
                 true,
                 "2025-06-03",
                 "Measured 06-01-2025 by Ann. Printed 06-03-2025."},
        DateCase{"CaseWithoutUnderscore",
                 "Smith kitchen",
                 {"Ann"},
                 std::nullopt,
                 true,
                 "2025-06-03",
                 "Measured by Ann. Printed 06-03-2025."},
        DateCase{"RoomsWithoutMeasurers",
                 "2025-06-01_Smith",
                 {"  "},
                 std::nullopt,
                 true,
                 "2025-06-03",
                 "Measured 06-01-2025. Printed 06-03-2025."},
        DateCase{"CustomerNamed",
                 "2025-06-01_Smith",
                 {"Bo", "Cy", "Bo"},
                 lee(),
                 true,
                 "2025-06-03",
                 "Ann Lee, 12 Elm St, Troy. Measured 06-01-2025 by Bo and Cy. Printed 06-03-2025."},
        DateCase{"CustomerNotNamed",
                 "2025-06-01_Smith",
                 {"Bo"},
                 lee(),
                 false,
                 "2025-06-03",
                 "Measured 06-01-2025 by Bo. Printed 06-03-2025."},
        DateCase{"AddressOnly",
                 "",
                 {},
                 address_only(),
                 true,
                 "2025-06-03",
                 "12 Elm St. Printed 06-03-2025."},
        DateCase{
            "BlankCustomer", "", {}, job::Customer{}, true, "2025-06-03", "Printed 06-03-2025."},
        DateCase{"UndatedCaseBeforeUnderscore",
                 "Smith_kitchen",
                 {"Ann"},
                 std::nullopt,
                 true,
                 "2025-06-03",
                 "Measured Smith by Ann. Printed 06-03-2025."},
        DateCase{"PrintedNotADate", "", {}, std::nullopt, true, "soon", "Printed soon."}),
    [](const ::testing::TestParamInfo<DateCase>& info) { return std::string(info.param.name); });

class DatedHeader : public test::OnePage {};

TEST_F(DatedHeader, DrawsTheFactsAndTheFigure) {
  job::Job job;
  job.case_text = "2025-06-01_Smith kitchen";
  job.drawn = std::vector<job::DrawnRoom>{measured("a", "Ann")};
  job.customer = lee();
  // The facts carry the job and the unformatted date; the header turns them into its third text,
  // with the customer named.
  const PageHeadingFacts facts{job, "Lee, Smith kitchen", "2025-06-03"};
  const HeaderFigure figure{"Roll to cut", "36'4\"", "12' roll.\nUp the stairs."};
  draw_dated_page_header(test::page_context(), *doc, 816, "Work order (continued)", facts, figure);
  const PageRecord r = finish();
  const std::string dates =
      "Ann Lee, 12 Elm St, Troy. Measured 06-01-2025 by Ann. Printed 06-03-2025.";
  EXPECT_EQ(r.drawn_texts,
            (std::vector<std::string>{"Work order (continued)", "Lee, Smith kitchen", dates,
                                      "Roll to cut", "36'4\"", "12' roll.", "Up the stairs."}));
  // The note lines are in ink 2 (#555555), right-aligned at 766.
  std::vector<item::Text> notes;
  // Of the two note lines just the first contains "roll.", so one item is expected.
  for (const PageItem& i : r.items) {
    if (const auto* t = std::get_if<item::Text>(&i); t && t->text.find("roll.") != t->text.npos) {
      notes.push_back(*t);
    }
  }
  ASSERT_EQ(notes.size(), 1u);
  EXPECT_EQ(notes[0].colour, (job::Rgb{0x55, 0x55, 0x55}));
  EXPECT_NEAR(notes[0].x + notes[0].width, 766, 0.01);
}

}  // namespace
}  // namespace plyfold::report::pdf
