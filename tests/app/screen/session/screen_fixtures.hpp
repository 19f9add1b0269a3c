#pragma once
// Job screens for the screen's tests: one whose job (a plain case with no
// rooms) solved into a plan editor, nothing edited yet.
#include <gtest/gtest.h>

#include "app/screen/session/editor_result.hpp"
#include "app/screen/session/job_screen.hpp"

namespace plyfold::app::screen::test {

inline JobScreen screen_with_a_plan() {
  JobScreen js;
  job::Job job;
  job.case_text = "2026-10-02_lee";
  js.editor = editor_from_job(job, job::Settings{}).editor;
  EXPECT_TRUE(js.editor);
  return js;
}

}  // namespace plyfold::app::screen::test
