/*
 * Puts the Handed off day on the job or clears it through one plan edit, then words the status
 * line from the same day. The shorter overload only supplies today's date.
 */
#include "app/views/step_marks.hpp"

#include <optional>

#include "app/store/files/date_text.hpp"
#include "app/views/work_order_print.hpp"
#include "plan/edit/facts/job_marks.hpp"
#include "plan/model/date.hpp"

namespace plyfold::app::views {

std::string marked_handed_off_text(std::string_view mark) {
  return "Marked handed off " + plan::display_date(mark) +
         ". Jobs lists it under With someone else.";
}

void set_step_mark(screen::JobScreen& js, std::uint8_t mark, bool on, std::string_view today) {
  if (mark != 1 || !js.editor) return;
  std::optional<std::string> day;
  if (on) day = std::string(today.substr(0, 10));
  // The edit's false return ends the call here, so an unchanged job leaves the status line alone.
  if (!plan::edit::handed_off_mark_edit(*js.editor, day)) return;
  plain_status(js, day ? marked_handed_off_text(*day) : std::string(handed_off_taken_off_text));
}

void set_step_mark(screen::JobScreen& js, std::uint8_t mark, bool on) {
  set_step_mark(js, mark, on, store::today_date_text());
}

}  // namespace plyfold::app::views
