#pragma once
// The open job's heading texts: the heading the title bar shows, the
// window's title and the line that says who measured the job and when.
//
// Pure; any thread.
#include <optional>
#include <string>

#include "job/job.hpp"

namespace plyfold::app::screen {
inline namespace session {

struct HeadingTexts {
  std::string heading;  // the job's title, its middle dots as commas
  std::string window_title;
  std::optional<std::string> measured_line;
  friend bool operator==(const HeadingTexts&, const HeadingTexts&) = default;
};

// "<heading>, <second part> — Plyfold Pro", or "<heading> — Plyfold Pro"
// without a second part; "Measured <date> by <names>" from the case text's
// part before its first "_" and the drawn rooms' measurers (trimmed, blanks
// and repeats left out, "Ann, Bob and Cy").
HeadingTexts job_heading_text(const job::Job& job);

}  // namespace session
}  // namespace plyfold::app::screen
