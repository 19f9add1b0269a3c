/*
 * Marks a step of a job as done or not, and checks the message, whether it stays, and the undo
 * steps. A mark that changes nothing must leave no message and no undo step, so the message is
 * cleared before a call is repeated. A screen without an editor and a mark on step 0 are turned
 * away just as silently.
 */
#include "app/views/step_marks.hpp"

#include <gtest/gtest.h>

#include "app/screen/session/editor_result.hpp"

namespace plyfold::app::views {
namespace {

screen::JobScreen open_job() {
  screen::JobScreen js;
  js.editor = screen::editor_from_job(job::Job{}, job::Settings{}).editor;
  return js;
}

TEST(StepMarks, HandedOffOnOnceADayAndOffAgain) {
  screen::JobScreen js = open_job();
  set_step_mark(js, 1, true, "2026-10-02T09:30:00");
  EXPECT_EQ(js.message_text,
            "Marked handed off 10-02-2026. Jobs lists it under With someone else.");
  EXPECT_FALSE(js.message_stays);
  const std::size_t steps = js.editor->undo_steps.size();
  // The same day again changes nothing and says nothing.
  js.message_text.reset();
  // Given without a time this still counts as the same day, so days are compared, not whole
  // stamps.
  set_step_mark(js, 1, true, "2026-10-02");
  EXPECT_FALSE(js.message_text);
  EXPECT_EQ(js.editor->undo_steps.size(), steps);
  set_step_mark(js, 1, false, "2026-10-03");
  EXPECT_EQ(js.message_text, "Handed off mark taken off.");
  EXPECT_EQ(js.editor->undo_steps.size(), steps + 1);
  // Off when already off: nothing.
  js.message_text.reset();
  set_step_mark(js, 1, false, "2026-10-03");
  EXPECT_FALSE(js.message_text);
}

TEST(StepMarks, NothingForAJobThatDidntOpenOrForQuoted) {
  screen::JobScreen closed;
  set_step_mark(closed, 1, true, "2026-10-02");
  EXPECT_FALSE(closed.message_text);
  screen::JobScreen js = open_job();
  set_step_mark(js, 0, true, "2026-10-02");
  EXPECT_FALSE(js.message_text);
  EXPECT_TRUE(js.editor->undo_steps.empty());
}

}  // namespace
}  // namespace plyfold::app::views
