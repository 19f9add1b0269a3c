// A button that opens a field to type in gives that field the keyboard:
// the keys typed right after it, with the pointer still on the button,
// fill the field and nothing else (no tool, no numbers mode, no change to
// the job but what the field commits). Each key reaches the frame as the
// window host hands it over.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/app_frame.hpp"
#include "app/frame_parts.hpp"
#include "app/home_host/app.hpp"
#include "app/home_host/open_job.hpp"
#include "app/screen/actions/job_frame.hpp"
#include "app/screen/session/heading.hpp"
#include "app/screen/session/job_screen.hpp"
#include "app/ui/core/ui_harness.hpp"
#include "app_harness.hpp"
#include "door_and_flight_job.hpp"
#include "host_keys.hpp"
#include "job/job.hpp"
#include "plan/rebuild/editor_fixtures.hpp"
#include "plan/walls/picking.hpp"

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
    job::Job job = plan::editor_fixtures::open_job();
    if (!o.notes) job.notes.reset();
    if (o.customer) {
      job.customer = job::Customer{};
      job.customer->last_name = "Okoro";
    }
    open_job(std::move(job));
  }
  void open_job(job::Job job) {
    js = screen::JobScreen{};
    js.theme = ui::test::built_in_theme();
    js.editor = plan::editor_fixtures::open_editor(std::move(job));
    js.heading_texts = screen::job_heading_text(js.editor->job);
    frame();
    frame();
  }
  void frame() {
    ui.frame([&](ui::FrameContext& ctx) { screen::job_screen_frame(js, ctx, ui.look, parts); });
  }
  void click(std::string_view label) {
    const AccessNode* b = ui.ctx.find_node(AccessRole::button, label);
    ASSERT_NE(b, nullptr) << label;
    ui.click(b->rect,
             [&](ui::FrameContext& ctx) { screen::job_screen_frame(js, ctx, ui.look, parts); });
    frame();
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

// The click-to-type values of a picked door's and a drawn flight's panel
// aren't text boxes: the job screen's typing takes the keys while the card
// shows. Digits and letters typed right after the click are the value's,
// not the numbers modes' nor the tools'.
struct TypedRow {
  const char* name;
  const char* picked;  // the room picked first
  const char* opens;   // the row clicked (or two: the door's row, then its value)
  const char* value;   // the value row clicked, when the first click opens a panel
  const char* typed;
};

TEST_F(FirstKey, TheTypedDoorAndFlightValuesTakeTheFirstKey) {
  const TypedRow rows[] = {
      {"Door: Width", "D1", "Door 1: 3'0", "Width: 3'0", "28"},
      {"Door: From corner", "D1", "Door 1: 3'0", "From corner: 2'0", "14"},
      {"Flight: Steps", "S9", nullptr, "Steps: 12", "13"},
      {"Flight: Name", "S9", nullptr, "Name: Back stairs", "Front hall"},
  };
  for (const TypedRow& r : rows) {
    SCOPED_TRACE(r.name);
    open_job(test::door_and_flight_job());
    plan::walls::set_picked_rooms(js.picked_rooms, std::vector<std::string>{r.picked});
    frame();
    if (r.opens) click(r.opens);
    click(r.value);
    ASSERT_TRUE(js.door_typing || js.stairs_typing) << "the typing card shows";
    const plan::PlanEditor before = *js.editor;
    test::type_as_host(ui, r.typed, [&] { frame(); });
    const std::string got = js.door_typing     ? js.door_typing->text
                            : js.stairs_typing ? js.stairs_typing->text
                                               : std::string("(closed)");
    EXPECT_EQ(got, r.typed);
    EXPECT_EQ(js.plan_tool, 0) << "the tool stays Select";
    EXPECT_EQ(js.numbers_mode, 0) << "the numbers stay Wall lengths";
    EXPECT_EQ(js.current_step, 0);
    EXPECT_EQ(js.editor->job, before.job) << "nothing is committed while the value is typed";
  }
}

// A room's "Add other", and a choice of "Other", put a row on the job
// whose name is to be typed: the new row's name field takes the keys typed
// next.
struct AddOtherRow {
  const char* section;  // the fold it is under
  const char* button;   // a button, or else the choice segment, clicked
  const char* choice;   // the choice segment clicked after the button, if any
  const char* field;
};

TEST_F(FirstKey, AddOtherAndOtherGiveTheNewRowsNameTheKeyboard) {
  const AddOtherRow rows[] = {
      {"Appliances", "Add other appliance", nullptr, "Other appliance, row 1"},
      {"Plumbing fixtures", "Add other fixture", nullptr, "Other fixture, row 1"},
      {"Built-ins", "Add built-in", "Built-in: Other", "Built-in 1, its name"},
      {"Wall base", nullptr, "Wall base: Other", "Wall base is"},
      {"Subfloor", nullptr, "Subfloor: Other", "Subfloor is"},
      {"Subfloor", "Add problem", "Problem: Other", "Problem 1, where"},
  };
  ui.screen = {0, 0, 1500, 2400};  // the whole panel in view, unscrolled
  for (const AddOtherRow& r : rows) {
    SCOPED_TRACE(r.field);
    open_job(test::door_and_flight_job());
    plan::walls::set_picked_rooms(js.picked_rooms, std::vector<std::string>{"D1"});
    frame();
    const AccessRole first_role = r.button ? AccessRole::button : AccessRole::segment;
    const char* first = r.button ? r.button : r.choice;
    if (!ui.ctx.find_node(first_role, first)) {
      const AccessNode* fold = ui.ctx.find_node(AccessRole::heading, r.section);
      ASSERT_NE(fold, nullptr) << r.section;
      ui.click(fold->rect,
               [&](ui::FrameContext& ctx) { screen::job_screen_frame(js, ctx, ui.look, parts); });
      frame();
    }
    if (r.button) click(r.button);
    if (r.choice) {
      const AccessNode* chip = ui.ctx.find_node(AccessRole::segment, r.choice);
      ASSERT_NE(chip, nullptr) << r.choice;
      ui.click(chip->rect,
               [&](ui::FrameContext& ctx) { screen::job_screen_frame(js, ctx, ui.look, parts); });
      frame();  // the field shows and asks for the keyboard
    }
    frame();
    ASSERT_EQ(js.editor->undo_steps.size(), 1u) << "the row is on the job";
    const job::Job added = js.editor->job;
    test::type_as_host(ui, "Freezer", [&] { frame(); });
    const AccessNode* field = ui.ctx.find_node(AccessRole::text_field, r.field);
    ASSERT_NE(field, nullptr) << r.field;
    EXPECT_TRUE(field->state.focused) << "the new row's name has the keyboard";
    EXPECT_EQ(field->state.value, "Freezer");
    EXPECT_EQ(js.plan_tool, 0) << "the tool stays Select";
    EXPECT_EQ(js.numbers_mode, 0);
    EXPECT_EQ(js.editor->job, added) << "nothing is committed while the name is typed";
  }
}

// The App's own buttons and shortcuts that open a field: New job (its
// button and Ctrl+N), the library's Add, and Ctrl+F on Jobs and in a job.
struct AppOpener {
  const char* name;
  enum class Start : std::uint8_t { jobs, library, job } start;
  const char* button;  // clicked; else Ctrl + `key`
  ui::Key key;
  const char* field;  // the field that takes the keys
  const char* typed;
  Screen ends_on;
};

class FirstKeyApp : public test::AppTest {
 protected:
  auto body() {
    return [this](ui::FrameContext& ctx) {
      ctx.screen = {0, 0, 1500, 920};
      app_frame(app, ctx);
    };
  }
  void frame() { ui.frame(body()); }
};

TEST_F(FirstKeyApp, TheAppsButtonsAndShortcutsGiveTheirFieldTheKeyboard) {
  using Start = AppOpener::Start;
  const AppOpener openers[] = {
      {"New job: the button", Start::jobs, "New job", ui::Key::none, "Last name", "Okoro",
       Screen::Jobs},
      {"New job: Ctrl+N", Start::jobs, nullptr, ui::Key::n, "Last name", "Okoro", Screen::Jobs},
      {"Jobs: Ctrl+F", Start::jobs, nullptr, ui::Key::f, "home-search", "okoro", Screen::Jobs},
      {"A job: Ctrl+F", Start::job, nullptr, ui::Key::f, "home-search", "okoro", Screen::Jobs},
      {"Library: Add carpet", Start::library, "Add carpet", ui::Key::none, "Name", "Berber",
       Screen::Library},
  };
  for (const AppOpener& o : openers) {
    SCOPED_TRACE(o.name);
    app.getting_started.guide_state = 2;  // seen before
    app.products_path = temp.path() / "products.json";
    app.new_job_dialog.reset();
    app.screen = Screen::Jobs;
    app.job_screen.reset();
    app.jobs_search.clear();
    if (o.start == Start::library) open_product_library(app);
    if (o.start == Start::job) {
      const std::filesystem::path path = put_job("2026-10-02_okoro");
      ui.frame([&](ui::FrameContext& ctx) {
        ASSERT_TRUE(open_job_screen(app, ctx, path, std::nullopt, false));
      });
    }
    for (int i = 0; i < 3; ++i) frame();
    if (o.button) {
      const AccessNode* b = ui.ctx.find_node(AccessRole::button, o.button);
      ASSERT_NE(b, nullptr) << o.button;
      ui.click(b->rect, body());
    } else {
      ui.key(o.key, ui::ctrl_mod, body());
    }
    for (int i = 0; i < 3; ++i) frame();  // what it opened, drawn, asks for the keyboard
    const AccessNode* field = ui.ctx.find_node(AccessRole::text_field, o.field);
    ASSERT_NE(field, nullptr) << o.field;
    const std::string had = field->state.value;
    test::type_as_host(ui, o.typed, [&] { frame(); });
    field = ui.ctx.find_node(AccessRole::text_field, o.field);
    ASSERT_NE(field, nullptr) << o.field;
    EXPECT_TRUE(field->state.focused) << "the field has the keyboard";
    EXPECT_EQ(field->state.value, had + o.typed);
    EXPECT_EQ(app.screen, o.ends_on);
  }
}

}  // namespace
}  // namespace plyfold::app
