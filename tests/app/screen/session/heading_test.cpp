/*
 * Checks the heading, measured line and window title that job_heading_text makes from a job's case
 * text and the measurers of its drawn rooms. The jobs come from one helper, and the expected texts
 * are partly built with the plan's own date and title functions, so they follow the wording of
 * those.
 */
#include "app/screen/session/heading.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "plan/model/date.hpp"
#include "plan/model/titles.hpp"

namespace plyfold::app::screen {
namespace {

job::Job job_measured_by(std::string case_text, std::vector<std::string> measurers) {
  job::Job job;
  job.case_text = std::move(case_text);
  std::vector<job::DrawnRoom> rooms;
  for (std::string& name : measurers) {
    job::DrawnRoom room;
    // The id is taken before the room is added, so the rooms are d0, d1 and so on.
    room.id = "d" + std::to_string(rooms.size());
    room.measured_by = std::move(name);
    rooms.push_back(std::move(room));
  }
  // With no measurers the job's drawn rooms stay unset rather than becoming an empty list.
  if (!rooms.empty()) job.drawn = std::move(rooms);
  return job;
}

TEST(JobHeading, MeasurersAreNamedOnceInTheOrderTheyCome) {
  struct Case {
    std::vector<std::string> measurers;
    std::optional<std::string> line;
  };
  const std::string date = plan::display_date("2026-10-02");
  // In the first case " Bob " is trimmed, the second Ann is dropped and the empty name is skipped,
  // leaving two names joined by "and". Names that are blank after trimming give the same line as
  // no rooms.
  for (const Case& c : {Case{{"Ann", " Bob ", "Ann", ""}, "Measured " + date + " by Ann and Bob"},
                        Case{{"Ann", "Bob", "Cy"}, "Measured " + date + " by Ann, Bob and Cy"},
                        Case{{"Ann"}, "Measured " + date + " by Ann"},
                        Case{{"", "  "}, "Measured " + date}, Case{{}, "Measured " + date}}) {
    const HeadingTexts texts =
        job_heading_text(job_measured_by("2026-10-02_main-floor", c.measurers));
    EXPECT_EQ(texts.measured_line, c.line) << c.measurers.size();
  }
}

TEST(JobHeading, WithoutADateOrMeasurerThereIsNoLine) {
  EXPECT_EQ(job_heading_text(job_measured_by("mainfloor", {})).measured_line, std::nullopt);
  EXPECT_EQ(job_heading_text(job_measured_by("mainfloor", {"Ann", "Bob"})).measured_line,
            "Measured by Ann and Bob");
}

TEST(JobHeading, TheWindowTitleNamesTheProduct) {
  // The title is checked with and without a date in the case text, and the subtitle goes between
  // heading and product name when the job has one.
  for (const char* case_text : {"mainfloor", "2026-10-02_main-floor"}) {
    const job::Job job = job_measured_by(case_text, {});
    const plan::JobTitle title = plan::job_title(job);
    const HeadingTexts texts = job_heading_text(job);
    EXPECT_EQ(texts.heading.find(" \u00b7 "), std::string::npos);
    const std::string expected = title.subtitle
                                     ? texts.heading + ", " + *title.subtitle + " — Plyfold Pro"
                                     : texts.heading + " — Plyfold Pro";
    EXPECT_EQ(texts.window_title, expected) << case_text;
  }
  const job::Job plain = job_measured_by("mainfloor", {});
  // Makes sure the last check really covers a title without a subtitle.
  ASSERT_FALSE(plan::job_title(plain).subtitle);
  EXPECT_EQ(job_heading_text(plain).window_title,
            job_heading_text(plain).heading + " — Plyfold Pro");
}

}  // namespace
}  // namespace plyfold::app::screen
