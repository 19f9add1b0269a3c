/*
 * Builds the heading and window title from the job's title, then the measured line from a date cut
 * out of the case text and a list of distinct measurers. Date and names are gathered
 * independently, so the line may hold both or one; with neither it stays unset.
 */
#include "app/screen/session/heading.hpp"

#include <algorithm>
#include <string_view>
#include <vector>

#include "app/store/files/title_text.hpp"
#include "base/sentence.hpp"
#include "base/text.hpp"
#include "plan/model/date.hpp"
#include "plan/model/titles.hpp"

namespace plyfold::app::screen {
inline namespace session {

namespace {

// Needs at least one name, because back() on an empty list is undefined; the caller checks first.
// The loop stops before the last name: Ann, Bob, Cy gives "Ann, Bob", then " and Cy".
std::string names_text(const std::vector<std::string>& names) {
  if (names.size() == 1) return names.front();
  std::string out;
  for (std::size_t i = 0; i + 1 < names.size(); ++i) {
    if (i > 0) out += ", ";
    out += names[i];
  }
  return out + " and " + names.back();
}

}  // namespace

HeadingTexts job_heading_text(const job::Job& job) {
  const plan::JobTitle title = plan::job_title(job);
  HeadingTexts texts;
  texts.heading = store::middle_dots_to_commas(title.title);
  texts.window_title = texts.heading;
  if (title.subtitle) texts.window_title += ", " + *title.subtitle;
  // The names come from the job file: the window's title spells out their
  // control characters, as every sentence does.
  texts.window_title =
      base::sentence_path(texts.window_title) + " — " + store::product_title_text();

  std::optional<std::string> date;
  const std::string_view case_text = job.case_text;
  if (const std::size_t cut = case_text.find('_'); cut != std::string_view::npos) {
    date = plan::display_date(case_text.substr(0, cut));
  }
  std::vector<std::string> names;
  if (job.drawn) {
    for (const job::DrawnRoom& room : *job.drawn) {
      std::string name(base::trim(room.measured_by));
      // Names keep the order in which the rooms first give them; the match is exact, so "Ann" and
      // "ann" would both be listed.
      if (name.empty() || std::find(names.begin(), names.end(), name) != names.end()) continue;
      names.push_back(std::move(name));
    }
  }
  if (date && !names.empty()) {
    texts.measured_line = "Measured " + *date + " by " + names_text(names);
  } else if (!names.empty()) {
    texts.measured_line = "Measured by " + names_text(names);
  } else if (date) {
    texts.measured_line = "Measured " + *date;
  }
  return texts;
}

}  // namespace session
}  // namespace plyfold::app::screen
