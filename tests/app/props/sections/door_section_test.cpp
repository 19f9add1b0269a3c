// The picked door's section, headless with the real fonts: a measured
// door, a door the user added and a drawn room's door; the heading, the
// offers of a carpet edge, From corner without a place, and the one action
// a frame hands back.
#include "app/props/sections/door_section.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/props/inch_length.hpp"
#include "app/ui/core/hover_walk.hpp"
#include "app/ui/core/ui_harness.hpp"
#include "plan/model/notes_fixtures.hpp"

namespace plyfold::app::props {
namespace {

using namespace plan::notes_fixtures;
using ui::AccessRole;

using test_lengths::inch;

// A door 2'8 wide, 30" along a 10'0 wall.
plan::PlanDoor door_on_wall(bool drawn, bool yours) {
  plan::PlanDoor door;
  door.source = plan::DoorSource{"R1", 0, 0, drawn, yours};
  door.width_words = "2'8";
  door.edge_words = "At the wall line";
  // The wall lies along x from the origin, so the distances below are x offsets from its start
  // corner; 120 inches gives the "10'0" expected in the Wall row.
  door.wall_start = {0, 0};
  door.wall_end = {120 * inch, 0};
  door.wall_length = 120 * inch;
  // The middle of the span, (30 + 62) / 2 = 46 inches; the two have to move together if the door
  // is shifted.
  door.centre = geom::PlanPoint{46 * inch, 0};
  // 62 - 30 = 32 inches, which agrees with the 2'8 in width_words. The near end, 30 inches, is
  // what the From corner row shows as 2'6.
  door.span = plan::PointPair{{30 * inch, 0}, {62 * inch, 0}};
  // Measured here means neither drawn nor put there by the user, so of the flag pairs only (false,
  // false) sets it.
  door.at_measured = !drawn && !yours;
  return door;
}

// Keeps the section's inputs and outputs as members: a test changes the inputs, draws a frame,
// then checks the logged nodes and the action that frame handed back.
class Section : public ::testing::Test {
 protected:
  // Replaces the whole plan with one room holding this one door, so the default place {0, 0, 0}
  // finds it. The other inputs (at, typing, offers, job) keep what a test gave them.
  void set_door(plan::PlanDoor door) {
    plan::PlanRoom room = room_of("R1", "Living");
    room.doors = {std::move(door)};
    plan = plan_of({std::move(room)});
  }
  void draw(ui::FrameContext& ctx) {
    if (inspector) {
      // A panel of its own at the window's right edge, as on the job
      // screen, the plan to its left.
      ImGui::SetNextWindowPos({inspector->left, inspector->top});
      ImGui::SetNextWindowSize({inspector->width(), inspector->height()});
      ImGui::Begin("inspector", nullptr,
                   ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                       ImGuiWindowFlags_NoSavedSettings);
    } else {
      ImGui::SetCursorScreenPos({100, 40});
    }
    ImGui::BeginChild("side", {320, 860}, false, ImGuiWindowFlags_NoScrollbar);
    // Both outputs start empty on each draw, so after a frame they hold nothing left over from an
    // earlier one.
    edits.clear();
    heights.reset();
    const DoorSectionInputs in{
        plan, at, typing, between, offers, job, units::ThicknessUnit::inches};
    // Assigned on every draw, with or without a click, so a quiet frame wipes the previous action.
    // Read it before drawing again.
    action = door_properties(ctx, ui.look, ui.theme(), ui.colors(), ui::id("door area"), in,
                             {edits, heights});
    ImGui::EndChild();
    // Pairs with the Begin above, which ran only with inspector set. The child was opened inside
    // that window, so it is closed first.
    if (inspector) ImGui::End();
  }
  void frame() {
    ui.frame([&](ui::FrameContext& ctx) { draw(ctx); });
  }
  // Clicks a node; the action of the frame the press is let go in.
  std::optional<DoorSectionAction> click(AccessRole role, std::string_view label) {
    // Draws once before the lookup, so the node and its place reflect inputs the test has just
    // changed.
    frame();
    const ui::AccessNode* n = node(role, label);
    EXPECT_NE(n, nullptr) << label;
    if (!n) return std::nullopt;
    // Copied by value because several frames are drawn before the click is done, and n points into
    // the log of this one.
    const ui::Rect r = n->rect;
    ui.move_to((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    // The pointer rests on the node for a frame before the button goes down; the press and the
    // release then get a frame each.
    frame();
    ui.mouse_down[0] = true;
    frame();
    ui.mouse_down[0] = false;
    frame();
    // Taken right after the release frame, since the next frame() overwrites action.
    const auto got = action;
    frame();
    return got;
  }
  const ui::AccessNode* node(AccessRole role, std::string_view label) const {
    return ui.ctx.find_node(role, label);
  }
  // Where the node with this label stands in the frame's log.
  std::ptrdiff_t place_of(std::string_view label) const {
    // The first match wins, whatever its role; -1 means no node in the log carries the label.
    for (std::size_t i = 0; i < ui.ctx.log.size(); ++i)
      if (ui.ctx.log[i].label == label) return static_cast<std::ptrdiff_t>(i);
    return -1;
  }

  ui::test::UiHarness ui;
  std::optional<ui::Rect> inspector;  // the section in a panel of its own
  plan::Plan plan;
  // Matches the single door set_door puts in the plan; a test that changes it points the section
  // at a place the plan doesn't have.
  canvas::DoorAt at{0, 0, 0};
  std::optional<screen::TypedDoorValue> typing;
  std::optional<plan::walls::OpeningBetweenRooms> between;
  std::vector<plan::walls::TransitionAcross> offers;
  job::Job job;
  std::vector<DoorPanelChange> edits;
  std::optional<plan::edit::HeightsChange> heights;
  std::optional<DoorSectionAction> action;
};

constexpr std::string_view measured_note =
    "Measured door: from the job's measured numbers, so it isn't deleted or resized.";
constexpr std::string_view yours_line = "Put here by you: its width and spot are not measured.";

// A row that can be typed is logged as a button and a read-only one as a label, so the checks look
// for the same words under both roles.
TEST_F(Section, AMeasuredDoorIsShownButNotDeletedOrResized) {
  set_door(door_on_wall(false, false));
  frame();
  ASSERT_NE(node(AccessRole::label, "Door"), nullptr);
  EXPECT_NE(node(AccessRole::label, "Width: 2'8"), nullptr) << "a plain row";
  EXPECT_EQ(node(AccessRole::button, "Width: 2'8"), nullptr);
  EXPECT_NE(node(AccessRole::label, "From corner: 2'6"), nullptr) << "measured: not typeable";
  EXPECT_NE(node(AccessRole::label, "Wall: 10'0"), nullptr);
  EXPECT_NE(node(AccessRole::label, "Spot on wall: Measured (drawing it isn't built yet)"),
            nullptr);
  EXPECT_NE(node(AccessRole::label, "Carpet into doorway: At the wall line"), nullptr);
  EXPECT_NE(node(AccessRole::button, "Room: Living"), nullptr);
  EXPECT_EQ(node(AccessRole::button, "Delete door"), nullptr);
  EXPECT_EQ(node(AccessRole::label, yours_line), nullptr);
  ASSERT_NE(node(AccessRole::label, measured_note), nullptr);
  // Position in the log stands for the order down the panel: the note comes after the Room button
  // and before Heights.
  EXPECT_GT(place_of(measured_note), place_of("Room: Living"));
  EXPECT_LT(place_of(measured_note), place_of("Heights")) << "the heights panel closes it";

  // The room can still be picked from a measured door, although its sizes can't be typed.
  const auto picked = click(AccessRole::button, "Room: Living");
  ASSERT_TRUE(picked);
  EXPECT_EQ(std::get<PickDoorRoom>(*picked).room_id, "R1");
}

TEST_F(Section, AnAddedDoorIsTypedAndDeleted) {
  set_door(door_on_wall(false, true));
  frame();
  EXPECT_NE(node(AccessRole::label, yours_line), nullptr);
  EXPECT_EQ(node(AccessRole::label, measured_note), nullptr);
  EXPECT_NE(node(AccessRole::button, "Delete door"), nullptr);
  const auto width = click(AccessRole::button, "Width: 2'8");
  ASSERT_TRUE(width);
  // The field number tells the two typed rows apart: 0 is the width, 1 is the distance from the
  // corner.
  EXPECT_EQ(std::get<OpenDoorField>(*width).what, 0);
  const auto corner = click(AccessRole::button, "From corner: 2'6");
  ASSERT_TRUE(corner);
  EXPECT_EQ(std::get<OpenDoorField>(*corner).what, 1);
  const auto gone = click(AccessRole::button, "Delete door");
  ASSERT_TRUE(gone);
  EXPECT_TRUE(std::holds_alternative<DeleteDoor>(*gone));

  // The open field is the typing card, and its Cancel closes it.
  typing = screen::TypedDoorValue{"3", 0};
  frame();
  // With field 0 open the width button is gone and the typing hint is drawn, so one value isn't
  // offered in two places.
  EXPECT_EQ(node(AccessRole::button, "Width: 2'8"), nullptr);
  EXPECT_NE(node(AccessRole::label, "Type a length (3'0, 3-0, 2'8 1/2), Enter. Esc cancels."),
            nullptr);
  const auto cancel = click(AccessRole::button, "Cancel");
  ASSERT_TRUE(cancel);
  EXPECT_TRUE(std::holds_alternative<CloseDoorField>(*cancel));
}

TEST_F(Section, ALockedDrawnRoomsDoorCannotBeTyped) {
  set_door(door_on_wall(true, false));
  // The lock is matched by room id, and R1 is the room set_door builds. The door is a drawn one,
  // so the read-only width here comes from the lock and not from being measured.
  job.locked = std::vector<std::string>{"R1"};
  frame();
  EXPECT_NE(node(AccessRole::label, "Width: 2'8"), nullptr);
  EXPECT_EQ(node(AccessRole::button, "Width: 2'8"), nullptr);
  EXPECT_NE(node(AccessRole::label, "Kind"), nullptr) << "the kind stays to pick";
}

TEST_F(Section, ADoorWithNoPlaceOnItsWallHasNoFromCorner) {
  plan::PlanDoor door = door_on_wall(true, false);
  door.centre.reset();
  door.span.reset();
  // Both the centre and the span are gone by now, so there is no distance to show: the row reads
  // "?" and is no button, although this is a drawn room's door.
  set_door(door);
  frame();
  EXPECT_NE(node(AccessRole::label, "From corner: ?"), nullptr);
  EXPECT_EQ(node(AccessRole::button, "From corner: ?"), nullptr);
  EXPECT_NE(node(AccessRole::label, "Spot on wall: Not measured: no room on its wall"), nullptr);
}

// Every hover help of the door's section, a measured door's and one put
// there by you, stays inside its panel (never over the plan beside it)
// and off the other rows' words: This side's keeps Other side's in view,
// Spot on wall's the Room and Delete door buttons.
TEST_F(Section, EveryHoverHelpStaysInThePanelOffTheOtherRowsWords) {
  // draw() opens the inspector window itself in this test, so the harness is told not to supply
  // one.
  ui.own_window = false;
  ui.screen = {0, 0, 1500, 920};
  // A panel 328 wide and 872 high against the right edge of the 1500 by 920 screen, which leaves
  // room for the 320 by 860 child.
  inspector = ui::Rect{1500 - 328, 40, 1500, 912};
  for (const bool yours : {false, true}) {
    SCOPED_TRACE(yours ? "yours" : "measured");
    set_door(door_on_wall(false, yours));
    const ui::test::HoverWalk walk = ui::test::walk_hover_helps(
        ui, [&](ui::FrameContext& ctx) { draw(ctx); },
        [&](const ui::AccessNode&) { return *inspector; },
        [](const ui::AccessNode&) { return true; });
    // Without a minimum count, a walk that met no helps at all would report no faults and pass.
    EXPECT_GE(walk.helps, 8);
    EXPECT_TRUE(walk.faults.empty()) << ui::test::fault_lines(walk);
  }
}

TEST(DoorSectionHeading, LeadsToWordsThenTheFloorCode) {
  struct Case {
    const char* what;
    std::optional<std::string> leads_to;  // the threshold's words
    std::optional<std::string> code;
    job::DoorKind kind;
    std::string heading;
  };
  // The threshold's words win over the floor code once trimmed: " garage " with CER gives "to
  // garage". Blank words count as none, so "   " with "cer" falls back to the code, which is found
  // whatever its case. A code not in the table is shown as written.
  const Case cases[] = {
      {"nothing", std::nullopt, std::nullopt, job::DoorKind::door, "Door"},
      {"blank words", "   ", std::nullopt, job::DoorKind::door, "Door"},
      {"blank words and a code", "   ", "cer", job::DoorKind::door, "Door, to ceramic (CER)"},
      {"words trimmed", " garage ", "CER", job::DoorKind::doorwall, "Doorwall, to garage"},
      {"a code of no table", std::nullopt, "Tile", job::DoorKind::door, "Door, to Tile"},
  };
  for (const Case& c : cases) {
    plan::PlanDoor door;
    door.kind = c.kind;
    door.leads_to = c.code;
    // The exterior is left unset when a case has no words, so "no threshold" and "a threshold with
    // blank words" are tested separately.
    if (c.leads_to) door.exterior = job::Threshold{c.leads_to, {}, {}, {}, {}};
    EXPECT_EQ(door_section_heading(door), c.heading) << c.what;
  }
}

TEST_F(Section, TheHeadingIsDrawnAsTyped) {
  plan::PlanDoor door = door_on_wall(false, false);
  // Typed words can hold percent signs. They have to reach the text drawing as plain data; used as
  // a format string, "%s" would ask for an argument that isn't there.
  door.exterior = job::Threshold{"50% %s garage", {}, {}, {}, {}};
  set_door(door);
  frame();
  EXPECT_NE(node(AccessRole::label, "Door, to 50% %s garage"), nullptr);
}

TEST_F(Section, AnOfferedCarpetEdgeIsWordedAndUsedByName) {
  // The edge is worded from its text and its optional floor code; without a code the gap closes
  // up, with no double space before "(measured)".
  EXPECT_EQ(carpet_edge_choice_text({"e1", "0'2", "CER", 32}), "Carpet edge at 0'2 CER (measured)");
  EXPECT_EQ(carpet_edge_choice_text({"e1", "0'2", std::nullopt, 32}),
            "Carpet edge at 0'2 (measured)");
  set_door(door_on_wall(false, false));
  offers = {{"mark-a", "0'2", "CER", 32}, {"mark-b", "0'3", std::nullopt, 48}};
  frame();
  EXPECT_NE(node(AccessRole::label, "Carpet edge at 0'2 CER (measured)"), nullptr);
  EXPECT_NE(node(AccessRole::label, "Carpet edge at 0'3 (measured)"), nullptr);
  // The second card's Use it.
  std::vector<ui::Rect> uses;
  for (const ui::AccessNode& n : ui.ctx.log)
    if (n.role == AccessRole::button && n.label == "Use it") uses.push_back(n.rect);
  // Both cards label their button "Use it", so a lookup by label can't tell them apart. The
  // rectangles are gathered in log order and the second one is clicked by hand.
  ASSERT_EQ(uses.size(), 2u);
  ui.move_to((uses[1].left + uses[1].right) / 2, (uses[1].top + uses[1].bottom) / 2);
  frame();
  ui.mouse_down[0] = true;
  frame();
  ui.mouse_down[0] = false;
  frame();
  // The last frame drawn was the release, so action still holds its result. The name that comes
  // back has to be mark-b, which ties the button to its own offer.
  ASSERT_TRUE(action);
  EXPECT_EQ(std::get<UseCarpetEdge>(*action).name, "mark-b");
}

TEST_F(Section, AChipLeavesTheCodeToSet) {
  set_door(door_on_wall(false, false));
  const auto code = click(AccessRole::button, "Vinyl plank (VP)");
  ASSERT_TRUE(code);
  // The action carries the bare code, not the chip's label.
  EXPECT_EQ(std::get<SetDoorCode>(*code).code, "VP");
}

// A frame hands back one action, so candidates are ranked: an open field beats a chip, a chip
// beats the opening flag, and with none of them the result is empty.
TEST(FirstDoorSectionAction, FieldsThenChipsThenTheOpening) {
  const std::optional<DoorSectionAction> field = OpenDoorField{1};
  const std::optional<DoorSectionAction> chip = SetDoorCode{"CER"};
  const auto got = first_door_section_action(field, chip, true);
  ASSERT_TRUE(got);
  EXPECT_EQ(std::get<OpenDoorField>(*got).what, 1);
  EXPECT_TRUE(std::holds_alternative<SetDoorCode>(*first_door_section_action({}, chip, true)));
  EXPECT_TRUE(std::holds_alternative<OpeningOneRoom>(*first_door_section_action({}, {}, true)));
  EXPECT_FALSE(first_door_section_action({}, {}, false));
}

TEST_F(Section, AStaleOrEmptyPickDrawsNothing) {
  set_door(door_on_wall(false, true));
  // Each place is one past the end in a single index of a plan that has one door, so the three
  // bounds are tried separately.
  const std::vector<canvas::DoorAt> stale = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  for (const canvas::DoorAt& place : stale) {
    at = place;
    frame();
    EXPECT_FALSE(action);
    EXPECT_EQ(node(AccessRole::label, "Door"), nullptr);
  }
  // Back to a valid place, so what keeps the next door from being drawn is its marker and not a
  // stale index.
  at = {0, 0, 0};
  plan::PlanDoor marked = door_on_wall(false, true);
  marked.marker = 1;
  set_door(marked);
  frame();
  EXPECT_EQ(node(AccessRole::label, "Door"), nullptr);
  EXPECT_EQ(node(AccessRole::label, "Kind"), nullptr);
  EXPECT_EQ(node(AccessRole::heading, "Heights"), nullptr);
}

}  // namespace
}  // namespace plyfold::app::props
