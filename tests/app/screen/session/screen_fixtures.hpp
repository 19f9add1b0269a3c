#pragma once
// Job screens for the screen's tests: one whose job (a plain case with no
// rooms) solved into a plan editor, nothing edited yet; the editor of a
// practice job.
#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>

#include "app/screen/session/editor_result.hpp"
#include "app/screen/session/job_screen.hpp"
#include "assets/embedded.hpp"
#include "job/file/records/file.hpp"

namespace plyfold::app::screen::test {

inline JobScreen screen_with_a_plan() {
  JobScreen js;
  job::Job job;
  job.case_text = "2026-10-02_lee";
  js.editor = editor_from_job(job, job::Settings{}).editor;
  EXPECT_TRUE(js.editor);
  return js;
}

// A practice job by its file name, opened with the built-in settings; no
// editor when it isn't there or doesn't read.
inline EditorResult opened_sample(std::string_view name) {
  const auto samples = assets::sample_jobs();
  const auto sample = std::ranges::find(samples, name, &assets::EmbeddedFile::name);
  if (sample == samples.end()) return {};
  const auto job = job::read_job_text(
      {reinterpret_cast<const char*>(sample->bytes.data()), sample->bytes.size()});
  if (!job) return {};
  return editor_from_job(*job, job::Settings{});
}

}  // namespace plyfold::app::screen::test
