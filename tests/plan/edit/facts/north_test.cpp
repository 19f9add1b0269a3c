/*
 * Exercises set_north on an open editor, together with the undo history behind it. A changed value
 * returns true and adds one step, a repeated one returns false and leaves the history alone, and
 * an outer with_undo_label gives its own label to the step made inside it.
 */
#include "plan/edit/facts/north.hpp"

#include <gtest/gtest.h>

#include "plan/rebuild/editor_fixtures.hpp"
#include "plan/rebuild/history.hpp"
#include "plan/rebuild/undo.hpp"

namespace plyfold::plan::edit {
namespace {

using editor_fixtures::After;
using editor_fixtures::after_of;
using editor_fixtures::open_editor;
using editor_fixtures::open_job;

TEST(SetNorth, OneStepForAChangeAndNoneForTheSameValue) {
  PlanEditor editor = open_editor();
  EXPECT_TRUE(set_north(editor, -179));
  EXPECT_EQ(editor.job.north, -179);
  EXPECT_EQ(after_of(editor), (After{1, "set north", 0, 1}));
  EXPECT_FALSE(set_north(editor, -179));
  EXPECT_EQ(after_of(editor), (After{1, "set north", 0, 1}));
  EXPECT_TRUE(set_north(editor, std::nullopt));
  EXPECT_FALSE(editor.job.north.has_value());
  EXPECT_EQ(after_of(editor), (After{2, "no compass", 0, 2}));
  EXPECT_FALSE(set_north(editor, std::nullopt));
  with_undo_label(editor, "turn the plan", [&] { return set_north(editor, 90); });
  EXPECT_EQ(editor.undo_steps.back().label, "turn the plan");
  // Three changes took effect (-179, cleared, 90), so three undos restore the opened job.
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(undo_edit(editor));
  EXPECT_EQ(editor.job, open_job());
}

}  // namespace
}  // namespace plyfold::plan::edit
