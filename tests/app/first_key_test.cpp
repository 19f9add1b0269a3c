// A button that opens a field to type in gives that field the keyboard:
// the keys typed right after it, with the pointer still on the button,
// fill the field and nothing else (no tool, no numbers mode, no change to
// the job but what the field commits). Each key reaches the frame as the
// window host hands it over.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/frame_parts.hpp"
#include "app/screen/actions/job_frame.hpp"
#include "app/screen/session/heading.hpp"
#include "app/screen/session/job_screen.hpp"
#include "app/ui/core/ui_harness.hpp"
#include "host_keys.hpp"
#include "job/job.hpp"
#include "plan/rebuild/editor_fixtures.hpp"

namespace plyfold::app {
namespace {

using ui::AccessNode;
using ui::AccessRole;

struct Opener {
  const char* name;
  bool notes;       // the job has notes
  bool customer;    // the job has a customer
  ui::UiId button;  // the button clicked
};

class FirstKey : public ::testing::Test {
 protected:
  FirstKey() { ui.own_window = false; }
  void open(const Opener& o) {
    js = screen::JobScreen{};
    js.theme = ui::test::built_in_theme();
    job::Job job = plan::editor_fixtures::open_job();
    if (!o.notes) job.notes.reset();
    if (o.customer) {
      job.customer = job::Customer{};
      job.customer->last_name = "Okoro";
    }
    js.editor = plan::editor_fixtures::open_editor(std::move(job));
    js.heading_texts = screen::job_heading_text(js.editor->job);
    frame();
    frame();
  }
  void frame() {
    ui.frame([&](ui::FrameContext& ctx) { screen::job_screen_frame(js, ctx, ui.look, parts); });
  }
  const AccessNode* node_of(ui::UiId id) const {
    for (const AccessNode& n : ui.ctx.log) {
      if (n.id == id) return &n;
    }
    return nullptr;
  }
  const AccessNode* focused_field() const {
    for (const AccessNode& n : ui.ctx.log) {
      if (n.role == AccessRole::text_field && n.state.focused) return &n;
    }
    return nullptr;
  }

  ui::test::UiHarness ui;
  screen::JobScreen js;
  screen::JobFrameParts parts = job_frame_parts();
};

TEST_F(FirstKey, TheButtonsOfTheJobPanelsFormsGiveTheirFieldTheKeyboard) {
  const Opener openers[] = {
      {"Notes: Add", false, false, ui::id("form button", "Add notes")},
      {"Notes: Edit", true, false, ui::id("form button", "Edit notes")},
      {"Customer: Add", true, false, ui::id("form button", "Add the customer")},
      {"Customer: Edit", true, true, ui::id("form button", "Edit customer")},
      {"Product: Edit", true, false, ui::id("product card edit", 0)},
  };
  const std::string typed = "Gate code 4417";
  for (const Opener& o : openers) {
    SCOPED_TRACE(o.name);
    open(o);
    const plan::PlanEditor before = *js.editor;
    const AccessNode* button = node_of(o.button);
    ASSERT_NE(button, nullptr);
    ui.click(button->rect,
             [&](ui::FrameContext& ctx) { screen::job_screen_frame(js, ctx, ui.look, parts); });
    frame();  // the field asks for the keyboard
    frame();  // and has it
    const AccessNode* field = focused_field();
    EXPECT_NE(field, nullptr) << "a field has the keyboard";
    const std::string had = field ? field->state.value : std::string();
    test::type_as_host(ui, typed, [&] { frame(); });
    field = focused_field();
    EXPECT_NE(field, nullptr);
    if (field) {
      EXPECT_EQ(field->state.value, had.empty() ? typed : had + typed);
    }
    EXPECT_EQ(js.plan_tool, 0) << "the tool stays Select";
    EXPECT_EQ(js.numbers_mode, 0) << "the numbers stay Wall lengths";
    EXPECT_EQ(js.current_step, 0);
    EXPECT_TRUE(js.editor->undo_steps.empty());
    EXPECT_EQ(js.editor->job, before.job) << "nothing is committed while the field is typed in";
  }
}

}  // namespace
}  // namespace plyfold::app
