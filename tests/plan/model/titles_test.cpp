/*
 * Checks the words that stand for a job and for a measured room. The job tests build their input
 * with job_of, then compare job_display_name, a last name with optional further words, and
 * job_title, a title with an optional subtitle. Both depend on the case text, whose leading date
 * is split off, and on whether the job is named by last name. The room test walks through the
 * fallbacks of measured_room_name.
 */
#include "plan/model/titles.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

#include "plan/model/job_words.hpp"

namespace plyfold::plan {
namespace {

// How the date at the front of 2024-03-05_lee comes out in a title: month, day, year.
constexpr std::string_view shown_date = "03-05-2024";

// Without a last name the job gets no customer at all, while an empty or blank one still makes a
// customer. The tests need both, since the two must lead to the same result.
job::Job job_of(std::string case_text, std::optional<std::string> last_name,
                bool by_last_name = false, std::optional<std::uint32_t> day = std::nullopt) {
  job::Job job;
  job.case_text = std::move(case_text);
  if (last_name) {
    job::Customer customer;
    customer.last_name = std::move(last_name);
    job.customer = std::move(customer);
  }
  job.named_by_last_name = by_last_name;
  job.day_number = day;
  return job;
}

// A first name or a full name doesn't stand in for the last name, and one made of spaces counts as
// missing.
TEST(PlanTitlesDisplayName, NothingWithoutALastName) {
  job::Job no_customer = job_of("2024-03-05_lee-kitchen", std::nullopt);
  EXPECT_EQ(job_display_name(no_customer), std::nullopt);
  job::Job no_last_name = no_customer;
  no_last_name.customer = job::Customer{};
  no_last_name.customer->first_name = "Ann";
  no_last_name.customer->name = "Ann Lee";
  EXPECT_EQ(job_display_name(no_last_name), std::nullopt);
  EXPECT_EQ(job_display_name(job_of("2024-03-05_lee-kitchen", "   ")), std::nullopt);
  EXPECT_EQ(job_display_name(job_of("2024-03-05_lee-kitchen", "")), std::nullopt);
}

// The date and a leading last name are dropped, the name matched without regard to case, and a
// hyphen in the text matches a space in the name, as in van-dyke. In dated texts the remaining
// hyphens and underscores become spaces and the first letter a capital. A lone den turns into DEN,
// but den_2 gives Den 2. Undated text keeps its case, so kitchen floor stays small.
TEST(PlanTitlesDisplayName, WordsOfTheCaseLessTheName) {
  struct Case {
    std::string case_text;
    std::string last_name;
    std::optional<std::string> second;
  };
  const Case cases[] = {
      {"2024-03-05_lee-kitchen", "Lee", "Kitchen"},
      {"2024-03-05_lee", "Lee", std::nullopt},
      {"2024-03-05_LEE", "lee", std::nullopt},
      {"2024-03-05_lee-den", "Lee", "DEN"},
      {"2024-03-05_kitchen-floor", "Lee", "Kitchen floor"},
      {"2024-03-05_guest_bath", "Lee", "Guest bath"},
      {"2024-03-05_lee_main-floor", "Lee", "Main floor"},
      {"2024-03-05_", "Lee", std::nullopt},
      {"2024-03-05_lee_den_2", "Lee", "Den 2"},
      {"2024-03-05_van-dyke-den", "Van Dyke", "DEN"},
      {"LEE KITCHEN", "Lee", "KITCHEN"},
      {"lee", "Lee", std::nullopt},
      {"kitchen floor", "Lee", "kitchen floor"},
      {"", "Lee", std::nullopt},
  };
  for (const Case& c : cases) {
    const auto shown = job_display_name(job_of(c.case_text, c.last_name));
    ASSERT_TRUE(shown.has_value()) << c.case_text;
    // The last name is shown as the customer record spells it, so lee stays lee even where the
    // case says LEE.
    EXPECT_EQ(shown->first, c.last_name) << c.case_text;
    EXPECT_EQ(shown->second, c.second) << c.case_text;
  }
}

// Trimming also matters for the match: the trimmed name is what lets lee be dropped from the case,
// leaving Kitchen.
TEST(PlanTitlesDisplayName, LastNameIsTrimmed) {
  const auto shown = job_display_name(job_of("2024-03-05_lee-kitchen", "  Lee \t"));
  EXPECT_EQ(shown, (JobDisplayName{"Lee", "Kitchen"}));
}

// A job named by last name shows no further words, so kitchen is left out even though the case has
// it. The day number follows in brackets when there is one.
TEST(PlanTitlesDisplayName, NamedByLastNameTakesTheDayNumber) {
  EXPECT_EQ(job_display_name(job_of("2024-03-05_lee-kitchen", "Lee", true, 2)),
            (JobDisplayName{"Lee (2)", std::nullopt}));
  EXPECT_EQ(job_display_name(job_of("2024-03-05_kitchen", "Lee", true)),
            (JobDisplayName{"Lee", std::nullopt}));
  // A day number counts only for a job named by last name.
  EXPECT_EQ(job_display_name(job_of("2024-03-05_lee", "Lee", false, 2)),
            (JobDisplayName{"Lee", std::nullopt}));
}

// The date joins the name in the title, and the subtitle stays empty. With no usable last name the
// date stands alone and takes the day number. With neither name nor date the case text is shown as
// it is, without the number.
TEST(PlanTitlesTitle, NamedByLastName) {
  const std::string dot = " \u00B7 ";
  struct Case {
    job::Job job;
    std::string title;
  };
  const Case cases[] = {
      {job_of("2024-03-05_lee-kitchen", "Lee", true, 2), "Lee (2)" + dot + std::string(shown_date)},
      {job_of("2024-03-05_lee-kitchen", "Lee", true), "Lee" + dot + std::string(shown_date)},
      {job_of("LEE KITCHEN", "Lee", true, 2), "Lee (2)"},
      {job_of("2024-03-05_lee-kitchen", std::nullopt, true, 2), std::string(shown_date) + " (2)"},
      {job_of("2024-03-05_lee-kitchen", " ", true), std::string(shown_date)},
      {job_of("LEE KITCHEN", std::nullopt, true, 2), "LEE KITCHEN"},
      {job_of("", std::nullopt, true), ""},
  };
  for (const Case& c : cases) {
    const JobTitle title = job_title(c.job);
    EXPECT_EQ(title.title, c.title) << c.job.case_text;
    EXPECT_EQ(title.subtitle, std::nullopt) << c.job.case_text;
  }
}

// With a last name the date moves to the subtitle; without one it leads the title and no subtitle
// is given. In notes_lee the part before the underscore is no date, yet it still becomes the
// subtitle, unchanged.
TEST(PlanTitlesTitle, NotNamedByLastName) {
  const std::string dot = " \u00B7 ";
  const std::string date(shown_date);
  struct Case {
    job::Job job;
    JobTitle title;
  };
  const Case cases[] = {
      {job_of("2024-03-05_lee-kitchen", "Lee"), {"Lee" + dot + "Kitchen", date}},
      {job_of("2024-03-05_lee", "Lee"), {"Lee", date}},
      {job_of("2024-03-05_lee-den", "Lee"), {"Lee" + dot + "DEN", date}},
      {job_of("2024-03-05_kitchen-floor", "Lee"), {"Lee" + dot + "Kitchen floor", date}},
      {job_of("LEE KITCHEN", "Lee"), {"Lee" + dot + "KITCHEN", std::nullopt}},
      {job_of("Lee", "Lee"), {"Lee", std::nullopt}},
      {job_of("notes_lee", "Lee"), {"Lee", "notes"}},
      {job_of("2024-03-05_lee-kitchen", "Lee", false, 2), {"Lee" + dot + "Kitchen", date}},
      {job_of("2024-03-05_lee-kitchen", std::nullopt), {date + dot + "Lee kitchen", std::nullopt}},
      {job_of("2024-03-05_den", "  "), {date + dot + "DEN", std::nullopt}},
      {job_of("LEE KITCHEN", std::nullopt), {"LEE KITCHEN", std::nullopt}},
  };
  for (const Case& c : cases) EXPECT_EQ(job_title(c.job), c.title) << c.job.case_text;
}

// Compares with job_case_title instead of fixed texts, so this holds the two functions together
// and says nothing about the wording itself.
TEST(PlanTitlesTitle, WithoutANameIsTheCaseTitle) {
  for (const char* text : {"2024-03-05_lee-kitchen", "2024-03-05_", "x_y_z", "plain", ""}) {
    const job::Job job = job_of(text, std::nullopt);
    EXPECT_EQ(job_title(job), (JobTitle{job_case_title(text), std::nullopt})) << text;
  }
}

// The given name wins once trimmed, and a blank one counts as none. Next comes the id, but only if
// it starts with a capital: r2 is passed over for bed 2, while B2 is used.
TEST(PlanTitlesRoomName, NamedThenIdWithACapitalThenName) {
  job::Room room;
  room.id = "r2";
  room.name = "bed 2";
  room.named = "  Den  ";
  EXPECT_EQ(measured_room_name(room), "Den");
  room.named = " \t ";
  EXPECT_EQ(measured_room_name(room), "bed 2");
  room.id = "B2";
  EXPECT_EQ(measured_room_name(room), "B2");
  room.named.reset();
  // The capital here lies outside ASCII and takes more than one byte in UTF-8, so a test of the
  // first byte against A to Z would miss it.
  room.id = "Éa";
  EXPECT_EQ(measured_room_name(room), "Éa");
  room.id.reset();
  EXPECT_EQ(measured_room_name(room), "bed 2");
}

}  // namespace
}  // namespace plyfold::plan
