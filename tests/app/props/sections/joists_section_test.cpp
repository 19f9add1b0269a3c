/*
 * Checks how a room's joist direction is asked for, worded and answered, from plain functions up
 * to the drawn section and the command that walks the rooms. The choice functions turn a
 * hard-surface entry and an optional north angle into labels, values and a picked flag. The
 * section draws them for one room and returns the answer of the frame in which a choice is
 * clicked. The command works on the job screen instead: it picks the next room still to answer and
 * sets the message, so its tests answer rooms through the plan's edit and ask again.
 */
#include "app/props/sections/joists_section.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/commands/recording_host.hpp"
#include "app/ui/core/ui_harness.hpp"
#include "plan/draw/composed/joist_painting.hpp"
#include "plan/edit/facts/joist_edits.hpp"
#include "plan/rebuild/editor_fixtures.hpp"
#include "plan/rebuild/recompute_fixtures.hpp"
#include "plan/rooms/hard_surface.hpp"

namespace plyfold::app::props {
namespace {

using ui::AccessNode;
using ui::AccessRole;

// Builds the entry by hand, without a job or an editor, so the wording can be tested from the
// joists and the plank flag alone.
plan::HardSurfaceEntry entry(plan::EntryJoists joists, bool along = false) {
  plan::HardSurfaceEntry e;
  e.room_id = "D1";
  e.joists = joists;
  e.planks_along = along;
  e.install = 1;
  return e;
}

std::vector<std::string> labels(const std::vector<ui::ChoiceItem<job::Joists>>& items) {
  std::vector<std::string> out;
  for (const auto& i : items) out.push_back(i.label);
  return out;
}

TEST(JoistDirectionChoice, NorthSouthByTheAngle) {
  // The axis nearer to north wins and 45 degrees, the tie, stays with y, while 46 goes to x.
  // Opposite directions are the same line: 180 acts as 0, and -135 as 45.
  const std::vector<std::pair<std::int16_t, job::Joists>> cases = {
      {0, job::Joists::y},  {90, job::Joists::x},   {45, job::Joists::y},
      {46, job::Joists::x}, {-135, job::Joists::y}, {180, job::Joists::y},
  };
  for (const auto& [north, want] : cases) {
    const auto two = joist_direction_choice(north);
    EXPECT_EQ(two[0].first, "North-south");
    EXPECT_EQ(two[0].second, want) << north;
    EXPECT_EQ(two[1].first, "East-west");
    // The two choices must never share a value, or both labels would store the same answer.
    EXPECT_NE(two[1].second, want) << north;
  }
}

TEST(JoistsChoices, WordsSelectionAndThePlankLine) {
  // An empty optional of Joists is a question not answered yet. The bare std::nullopt at the end
  // of this test is the case without details; the two aren't interchangeable.
  const auto not_answered = entry(std::optional<job::Joists>{});
  EXPECT_EQ(labels(joists_choices(not_answered, std::nullopt)),
            (std::vector<std::string>{"Up-down on the plan", "Across the plan", "Don't know yet"}));
  // With a north angle the words turn from plan directions to compass ones; the order and the
  // third choice stay as they were.
  EXPECT_EQ(labels(joists_choices(not_answered, 0)),
            (std::vector<std::string>{"North-south", "East-west", "Don't know yet"}));
  EXPECT_EQ(joists_choices(not_answered, 0)[0].value, job::Joists::y);
  // Nothing is picked before an answer, not even "Don't know yet", which is an answer of its own
  // and is picked for Joists::unknown.
  for (const auto& c : joists_choices(not_answered, std::nullopt)) EXPECT_FALSE(c.picked);
  EXPECT_EQ(plank_line(not_answered, std::nullopt), "The planks' way waits for the joists.");
  EXPECT_TRUE(joists_choices(entry(job::Joists::unknown), std::nullopt)[2].picked);
  EXPECT_EQ(plank_line(entry(job::Joists::unknown), std::nullopt),
            "The planks' way waits for the joists.");
  // Planks go across the joists unless planks_along is set: joists along x give planks up and
  // down, and with the flag the planks run across, the same way as the joists.
  EXPECT_EQ(plank_line(entry(job::Joists::x), std::nullopt), "Planks run up and down on the plan.");
  EXPECT_EQ(plank_line(entry(job::Joists::x, true), std::nullopt),
            "Planks run across on the plan.");
  EXPECT_EQ(plank_line(entry(job::Joists::x), 0), "Planks run north-south on the plan.");
  EXPECT_TRUE(joists_choices(entry(job::Joists::x), std::nullopt)[1].picked);
  EXPECT_TRUE(planks_choices(entry(std::nullopt))[0].picked) << "no details: across";
}

// Gives room D1 a product with the wanted install method. The room refers to the product by name,
// so den.product has to equal the name "Oak" is created with.
job::Job den_on(job::Install install) {
  job::Job job = plan::editor_fixtures::open_job();
  job::Product oak = plan::recompute_fixtures::product("Oak", job::ProductKind::boxed);
  oak.install = install;
  job.layout = job::Layout{};
  job.layout->products = {oak};
  job::RoomLayout den = plan::recompute_fixtures::room_layout("D1");
  den.product = "Oak";
  job.layout->rooms.push_back(den);
  return job;
}

class JoistsSection : public ::testing::Test {
 protected:
  // Draws the section for D1 and returns that frame's answer, which is empty unless a choice was
  // clicked in it. The width is a parameter so that a narrow panel can be tried.
  std::optional<JoistsAnswer> frame(const plan::PlanEditor& editor, float width = 300) {
    return ui.frame([&](ui::FrameContext& ctx) {
      ImGui::SetCursorScreenPos({100, 40});
      ImGui::BeginChild("props", {width, 860}, false, ImGuiWindowFlags_NoScrollbar);
      const NoteLook nl{ui.look, ui.theme(), ui.colors()};
      auto out = joists_and_install(ctx, nl, editor.plan, editor.job, "D1");
      ImGui::EndChild();
      return out;
    });
  }
  const AccessNode* node(AccessRole role, std::string_view label) const {
    return ui.ctx.find_node(role, label);
  }
  ui::test::UiHarness ui;
};

TEST_F(JoistsSection, ANailedRoomAsksAndAFloatingOneDoesNot) {
  const plan::PlanEditor nailed =
      plan::editor_fixtures::open_editor(den_on(job::Install::nail_down));
  frame(nailed);
  EXPECT_NE(node(AccessRole::label, "Which way do the joists run?"), nullptr);
  EXPECT_NE(node(AccessRole::label, "Oak is Nail-down: planks usually go across the joists."),
            nullptr);
  EXPECT_NE(node(AccessRole::label,
                 "Not known yet: it's in Needs a look and the work order's "
                 "Check box until it's answered."),
            nullptr);
  const AccessNode* across = node(AccessRole::segment, "Joists: Across the plan");
  ASSERT_NE(across, nullptr);
  // No joist choice is selected yet, while the planks already have a default, across the joists.
  EXPECT_FALSE(across->state.selected);
  EXPECT_TRUE(node(AccessRole::segment, "Planks: Across the joists")->state.selected);
  // Copied before the next frames are drawn, since across points into the log of this one.
  const ui::Rect r = across->rect;
  ui.move_to((r.left + r.right) / 2, (r.top + r.bottom) / 2);
  frame(nailed);
  ui.mouse_down[0] = true;
  frame(nailed);
  ui.mouse_down[0] = false;
  // The answer belongs to the frame of the release, so the return value of that frame is the one
  // to keep.
  const auto answer = frame(nailed);
  ASSERT_TRUE(answer);
  ASSERT_TRUE(std::holds_alternative<JoistsPick>(*answer));
  EXPECT_EQ(std::get<JoistsPick>(*answer).joists, job::Joists::x);

  // The other two install methods don't ask, so the section gives no answer and the question isn't
  // drawn at all.
  for (const job::Install other : {job::Install::floating, job::Install::glue_down}) {
    const plan::PlanEditor editor = plan::editor_fixtures::open_editor(den_on(other));
    EXPECT_FALSE(frame(editor));
    EXPECT_EQ(node(AccessRole::label, "Which way do the joists run?"), nullptr);
  }
}

TEST_F(JoistsSection, ANarrowPanelPutsEveryChoiceOnItsOwnRow) {
  const plan::PlanEditor nailed =
      plan::editor_fixtures::open_editor(den_on(job::Install::nail_down));
  frame(nailed, 160);
  const ui::Rect up = node(AccessRole::segment, "Joists: Up-down on the plan")->rect;
  const ui::Rect across = node(AccessRole::segment, "Joists: Across the plan")->rect;
  // At 160 wide the choices are stacked: the second starts lower, and at the same left edge, so it
  // has not merely slipped down beside the first.
  EXPECT_GT(across.top, up.top);
  EXPECT_FLOAT_EQ(across.left, up.left);
}

}  // namespace
}  // namespace plyfold::app::props

namespace plyfold::app::props {
namespace {

class JoistsCommand : public ::testing::Test {
 protected:
  // Starts from a fresh screen, then records in order the ids of the rooms that need an answer. It
  // is a snapshot: answering a room later doesn't shorten it, so the tests can go on using its
  // indexes.
  void open(job::Job job) {
    js = screen::JobScreen{};
    js.theme = ui::test::built_in_theme();
    js.editor = plan::editor_fixtures::open_editor(std::move(job));
    const auto rooms = plan::draw::rooms_needing_joists(js.editor->plan, js.editor->job);
    order.clear();
    // The query returns group and room indexes; ids are kept instead because picks and answers are
    // made by id.
    for (const auto& q : rooms) order.push_back(js.editor->plan.groups[q.group].rooms[q.room].id);
  }
  void ask() {
    ui.frame([&](ui::FrameContext& ctx) { ask_next_joists(js, ctx, host); });
  }
  void answer(const std::string& id, job::Joists joists) {
    ASSERT_TRUE(plan::edit::set_joists(*js.editor, id, joists));
  }
  ui::test::UiHarness ui;
  commands::RecordingHost host;
  screen::JobScreen js;
  std::vector<std::string> order;
};

TEST_F(JoistsCommand, WalksTheRoomsStillToAnswer) {
  open(den_on(job::Install::nail_down));
  // With three or more rooms, order[1] is neither the first nor the last, so a step forward can't
  // be mistaken for a wrap.
  ASSERT_GE(order.size(), 3u);
  // Shut on purpose: the message sends the user to Properties, so asking has to open the panel
  // again.
  js.properties_shut = true;
  ask();
  EXPECT_EQ(js.picked_rooms.ids, std::vector<std::string>{order[0]});
  EXPECT_FALSE(js.properties_shut);
  EXPECT_EQ(js.reveal_room, order[0]);
  const std::string name = plan::room_name_for_id(*js.editor, order[0]);
  EXPECT_EQ(js.message_text, name + ": Which way do the joists run? It's in Properties.");
  ask();
  EXPECT_EQ(js.picked_rooms.ids, std::vector<std::string>{order[1]});
  // With the last room picked there is none after it, so the walk starts over at the first.
  js.picked_rooms.ids = {order.back()};
  ask();
  EXPECT_EQ(js.picked_rooms.ids, std::vector<std::string>{order[0]}) << "wrapping";

  // The last one left, picked, is asked again; "unknown" still asks.
  for (std::size_t i = 0; i + 1 < order.size(); ++i) answer(order[i], job::Joists::x);
  // "unknown" doesn't count as answered, so this room is still in the walk, and being the only one
  // left it comes up again although it is already picked.
  answer(order.back(), job::Joists::unknown);
  js.picked_rooms.ids = {order.back()};
  ask();
  EXPECT_EQ(js.picked_rooms.ids, std::vector<std::string>{order.back()});

  // Nothing left to ask: the refusal, the pick untouched.
  answer(order.back(), job::Joists::y);
  // A real direction for the last room empties the walk, so the command changes the message and
  // nothing else.
  ask();
  EXPECT_EQ(js.message_text,
            "Every room's joists are answered. Pick a room to change its answer in Properties.");
  EXPECT_EQ(js.picked_rooms.ids, std::vector<std::string>{order.back()});
}

TEST_F(JoistsCommand, NoNailedRoomIsNeverPicked) {
  open(den_on(job::Install::floating));
  // A pick made beforehand shows that the refusal leaves it alone. The message differs from the
  // one for rooms that are all answered, because here no room has the kind of floor that is asked
  // about.
  js.picked_rooms.ids = {"D2"};
  ask();
  EXPECT_EQ(js.message_text,
            "No room has nail-down or staple-down hardwood. Set a hard surface's Install to "
            "Nail-down or Staple-down first.");
  EXPECT_EQ(js.picked_rooms.ids, std::vector<std::string>{"D2"});
}

}  // namespace
}  // namespace plyfold::app::props
