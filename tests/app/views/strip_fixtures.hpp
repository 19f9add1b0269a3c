#pragma once
// Job screens for the roll strip's tests: the three-room job of two rolls
// (Living and Hall on Plush, Den on Berber), its carpet laid out on the
// spot and applied as the background run would.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "app/screen/actions/carpet_layout.hpp"
#include "app/screen/session/editor_result.hpp"
#include "app/screen/session/job_screen.hpp"
#include "job/file/records/file.hpp"
#include "layout/trials/rolls.hpp"

namespace plyfold::app::views::test {

inline job::Job two_rolls_job() {
  std::ifstream in(std::string(PLYFOLD_TEST_DATA) + "/pdf/three_rooms_two_rolls.json");
  std::stringstream text;
  text << in.rdbuf();
  auto job = job::read_job_text(text.str());
  EXPECT_TRUE(job.has_value());
  return job ? *job : job::Job{};
}

// The job's carpet laid out now, inline, and applied.
inline void lay_out_now(screen::JobScreen& js) {
  const screen::LayoutInputs inputs = screen::layout_inputs_now(*js.editor);
  layout::JobCarpetLayout result =
      layout::lay_out_carpets(inputs.plan, inputs.flights, inputs.layout, inputs.settings, 1);
  screen::apply_layout_result(js, js.editor->change_count, std::move(result), inputs);
}

// A screen of the job; laid out unless asked not to.
inline screen::JobScreen two_rolls_screen(bool laid_out = true, job::Job job = two_rolls_job()) {
  screen::JobScreen js;
  js.editor = screen::editor_from_job(job, job::Settings{}).editor;
  EXPECT_TRUE(js.editor);
  js.file_path = "three_rooms_two_rolls.json";
  if (js.editor && laid_out) lay_out_now(js);
  return js;
}

}  // namespace plyfold::app::views::test
