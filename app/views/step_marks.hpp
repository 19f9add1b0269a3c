#pragma once
// The job's Handed off step mark put on or taken off from the menus, the
// ribbon and the message strip's offer: one undo step, and a plain status
// only when the job changed. The Quoted mark belongs to the job panel's
// quote section; until it hands over, mark 0 does nothing here.
//
// Interface thread only, as the job screen.
#include <cstdint>
#include <string>
#include <string_view>

#include "app/screen/session/job_screen.hpp"

namespace plyfold::app::views {

inline constexpr std::string_view handed_off_taken_off_text = "Handed off mark taken off.";
// "Marked handed off <date>. Jobs lists it under With someone else.", the
// date as the lists show it (month-day-year).
std::string marked_handed_off_text(std::string_view mark);

// Mark 0 Quoted, 1 Handed off; `today` is the day as YYYY-MM-DD (only its
// first ten characters are kept).
void set_step_mark(screen::JobScreen& js, std::uint8_t mark, bool on, std::string_view today);
// With today's date.
void set_step_mark(screen::JobScreen& js, std::uint8_t mark, bool on);

}  // namespace plyfold::app::views
