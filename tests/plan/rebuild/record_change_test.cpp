#include <gtest/gtest.h>

#include <vector>

#include "editor_fixtures.hpp"
#include "job/job.hpp"
#include "plan/rebuild/history.hpp"
#include "plan/rebuild/undo.hpp"

namespace plyfold::plan {
namespace {

using namespace editor_fixtures;

// The same number typed another way is still a change to the job: nothing
// is parsed before records are compared.
TEST(PlanRecordChange, AMarkRetypedWithABlankIsAnUndoStep) {
  PlanEditor editor = open_editor();
  ASSERT_FALSE(has_unsaved_changes(editor));
  std::vector<job::Section> sections = editor.job.sections;
  ASSERT_EQ(sections[0].marks[1].value, "10'4");
  sections[0].marks[1].value = "10' 4";
  EXPECT_TRUE(edit_sections_with_undo(editor, "retype", sections, editor.job.placement));
  EXPECT_EQ(editor.undo_steps.size(), 1u);
  EXPECT_TRUE(has_unsaved_changes(editor));

  // Storing the very same texts again is no step.
  EXPECT_FALSE(edit_sections_with_undo(editor, "again", sections, editor.job.placement));
  EXPECT_EQ(editor.undo_steps.size(), 1u);
}

}  // namespace
}  // namespace plyfold::plan
