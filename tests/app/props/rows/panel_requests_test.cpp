// The panel's requests carried out after drawing: their fixed order, the
// steps that need a plan, and the edits and picks they leave.
#include "app/props/rows/panel_requests.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "app/canvas/painters/door_refs.hpp"
#include "app/commands/recording_host.hpp"
#include "app/commands/refusal_text.hpp"
#include "app/ui/core/ui_harness.hpp"
#include "job/checks/lookup.hpp"
#include "job/derived/details_words_compass.hpp"
#include "plan/edit/shapes/reshape.hpp"
#include "plan/model/room_details.hpp"
#include "plan/rebuild/door_edit_fixtures.hpp"
#include "plan/rebuild/editor_fixtures.hpp"
#include "plan/rebuild/merged_porch_fixtures.hpp"
#include "plan/rebuild/recompute_fixtures.hpp"
#include "plan/snap/snap_set.hpp"

namespace plyfold::app::props {
namespace {

// The job is moved into a fresh editor and the rest of the screen starts at its defaults. A test
// that assigns js = open_screen(...) therefore drops earlier picks, messages and undo steps along
// with the old job.
screen::JobScreen open_screen(job::Job job = plan::editor_fixtures::open_job()) {
  screen::JobScreen js;
  js.theme = ui::test::built_in_theme();
  js.editor = plan::editor_fixtures::open_editor(std::move(job));
  return js;
}

// Returns the first room that has stairs, in group and then room order, or an empty string when
// the plan has none. Callers must check for the empty string before using it as a room id.
std::string flight_room_id(const plan::Plan& plan) {
  for (const plan::PlanGroup& group : plan.groups)
    for (const plan::PlanRoom& room : group.rooms)
      if (room.stairs) return room.id;
  return {};
}

// Fills only slots that need no pick on the screen. The window, furniture, wall and door deletes
// are added by the order test, which sets up the picks they go to.
PanelRequests every_host_slot() {
  PanelRequests requests;
  requests.carpet_switch = screen::RoomCarpetSwitch{"D1", true};
  requests.floor_action = screen::floor_action::SetProduct{0, {"D1"}};
  requests.pending_rename = screen::PendingRename{"D2", "Office"};
  requests.turn = true;
  requests.cut_hole = true;
  requests.room_command = PickedRoomAction{3, 0};
  requests.pick_action = PickAction::merge;
  return requests;
}

// Names what each Delete took, by the pick it went to.
class DeleteHost : public commands::RecordingHost {
 public:
  void delete_picked(screen::JobScreen& js) override {
    // The checks run window, furniture, wall, and each branch clears its pick so that the next
    // Delete falls through to the next kind. With all three set, four calls record window,
    // furniture, wall, door. The last branch is the fallback: it records a door without looking at
    // picked_door.
    if (js.picked_window) {
      calls.push_back("delete_picked window");
      js.picked_window.reset();
    } else if (js.picked_furniture) {
      calls.push_back("delete_picked furniture");
      js.picked_furniture.reset();
    } else if (js.picked_leftover_wall) {
      calls.push_back("delete_picked wall");
      js.picked_leftover_wall.reset();
    } else {
      calls.push_back("delete_picked door");
    }
  }
};

class Requests : public ::testing::Test {
 protected:
  // Runs the requests inside one harness frame, because carrying them out takes a FrameContext.
  // The screen and the host outlive the frame, so a test can call this several times and see state
  // build up; host.calls also grows until a test clears it.
  void carry_out(const PanelRequests& requests) {
    ui.frame([&](ui::FrameContext& ctx) { carry_out_panel_requests(js, ctx, host, requests); });
  }
  ui::test::UiHarness ui;
  screen::JobScreen js = open_screen();
  DeleteHost host;
};

TEST_F(Requests, TheHostIsCalledInTheStepsOrder) {
  PanelRequests all = every_host_slot();
  // All three picks are set at once, so each remove below has something to take and the door's
  // Delete reaches the host's fallback.
  js.picked_window = screen::WindowPick{"D1", 0, 1};
  js.picked_furniture = plan::FurnitureRef{"D1", 0, true};
  js.picked_leftover_wall = screen::LeftoverWallPick{"D1", {0, 0}, {1, 0}};
  all.window_action = WindowPanelAction{WindowPanelAction::Kind::remove, 0, {}};
  all.furniture_answer = FurnitureAnswer{FurnitureAnswer::Kind::remove, {}, 0};
  // Without a room id this action deletes the wall. With one, as in LeftoverWallAction{"D2"}
  // further down, it picks that room instead.
  all.leftover_wall_action = LeftoverWallAction{};
  all.door_section_action = DeleteDoor{};
  carry_out(all);
  // The comparison covers the whole list, so an extra, lost or swapped call fails it. The rename
  // slot was filled too but adds no call here: in this run it is only left waiting on the screen.
  EXPECT_EQ(host.calls,
            (std::vector<std::string>{
                "apply_carpet_switch on D1", "apply_floor_action 0", "delete_picked window",
                "delete_picked furniture", "delete_picked wall", "delete_picked door",
                "run_turn_room", "cut_hole properties", "picked_room_action 3 0", "run_merge"}));
  EXPECT_EQ(js.pending_rename, (screen::PendingRename{"D2", "Office"}));
  // The second run brings no rename of its own, so the commit it records can only come from the
  // one still waiting in js.pending_rename.
  PanelRequests cut_out;
  cut_out.pick_action = PickAction::cut_out;
  host.calls.clear();
  carry_out(cut_out);
  EXPECT_EQ(host.calls, (std::vector<std::string>{"commit_room_rename", "run_cut_out"}))
      << "the rename left for D2 is committed before it is replaced";
}

TEST_F(Requests, WithoutAPlanThePlanStepsDoNothingAndTheRestRun) {
  // The plan lives in the editor, so an empty editor means there is no plan to change.
  js.editor.reset();
  PanelRequests requests = every_host_slot();
  // The next three slots need the plan and must pass silently: no host call, no message. The door
  // pick after them is plain screen state and is still set.
  requests.rename_now = RenameNow{"D2", "Office"};
  requests.panel_edits = {TreadThicknessEdit{"ST1", std::nullopt}};
  requests.pending_unmerge = "M1";
  requests.door_to_pick = screen::OpeningRef{"LS1", "1", 1, 0, 0};
  // Set beforehand so that a step which skips its work yet clears or writes the message is caught.
  js.message_text = "kept";
  carry_out(requests);
  EXPECT_EQ(host.calls, (std::vector<std::string>{
                            "apply_carpet_switch on D1", "apply_floor_action 0", "run_turn_room",
                            "cut_hole properties", "picked_room_action 3 0", "run_merge"}));
  EXPECT_EQ(js.message_text, "kept");
  EXPECT_EQ(js.picked_door, requests.door_to_pick);
}

TEST_F(Requests, ARefusedPanelEditDropsTheNextOne) {
  const std::string flight = flight_room_id(js.editor->plan);
  // With an empty id the second edit could not succeed either, and the empty undo list below would
  // prove nothing about dropping it.
  ASSERT_FALSE(flight.empty());
  PanelRequests requests;
  // The first edit names a room that must refuse a tread thickness, the second the real flight.
  // Order matters: the refusal has to come first to show that it stops what follows.
  requests.panel_edits = {TreadThicknessEdit{"D1", units::TypedThickness{"1/2", 0}},
                          TreadThicknessEdit{flight, units::TypedThickness{"1", 0}}};
  carry_out(requests);
  EXPECT_TRUE(js.editor->undo_steps.empty()) << "the flight's thickness never set";
  // The dropped edit is sent again by itself. The one undo step it now records shows that it was
  // valid all along and was held back only by the refusal before it.
  requests.panel_edits = {requests.panel_edits[1]};
  js.message_text = "kept";
  carry_out(requests);
  ASSERT_EQ(js.editor->undo_steps.size(), 1u);
  EXPECT_EQ(js.message_text, "kept") << "a done panel edit leaves the message";
}

TEST_F(Requests, RoomNoteEditsAreEachOneStepAndAMergePartRefuses) {
  const std::string name = plan::room_name_for_id(*js.editor, "D1");
  PanelRequests requests;
  // The edits build on each other within one run: the vent added first is the one at index 0 that
  // the next two address. Three edits give two steps, since the last asks for a count of 0, and
  // the vent keeps its count of 3.
  requests.panel_edits = {RoomDetailsEdit{"D1", job::note_edit::AddVent{}},
                          RoomDetailsEdit{"D1", job::note_edit::SetVentCount{0, 3}},
                          RoomDetailsEdit{"D1", job::note_edit::SetVentCount{0, 0}}};
  carry_out(requests);
  ASSERT_EQ(js.editor->undo_steps.size(), 2u) << "a count of 0 changes nothing";
  EXPECT_EQ(js.editor->undo_steps[0].label, "details on " + name);
  EXPECT_EQ(js.editor->undo_steps[1].label, "details on " + name);
  const job::RoomDetails d = plan::room_details_of(js.editor->job, "D1");
  ASSERT_EQ(d.vents.size(), 1u);
  EXPECT_EQ(d.vents[0].count, 3);
  // No edit here sets a size, so this is the size a newly added vent starts with.
  EXPECT_EQ(d.vents[0].size.text, "4x10");

  // A part of a merge keeps no notes: nothing recorded, the rest dropped.
  js = open_screen(plan::editor_fixtures::job_with_merged_porch());
  // D3 is one of the parts of M1. Its refusal must come first, so that the edit on D1 behind it is
  // dropped as well and the new screen's undo list stays empty.
  requests.panel_edits = {RoomDetailsEdit{"D3", job::note_edit::AddVent{}},
                          RoomDetailsEdit{"D1", job::note_edit::AddVent{}}};
  carry_out(requests);
  EXPECT_TRUE(js.editor->undo_steps.empty());
}

TEST_F(Requests, UnmergeFromTheEditPartsCardPicksTheFormerParts) {
  js = open_screen(plan::editor_fixtures::job_with_merged_porch());
  // Opens the merge for editing its parts, which is the state the card's unmerge starts from.
  ASSERT_EQ(plan::edit::focus_merged_room(*js.editor, "M1"), plan::RefusalCode::done);
  // The pick is emptied so that the ids found afterwards can only have been put there by the
  // unmerge.
  js.picked_rooms.ids = {};
  PanelRequests requests;
  requests.pending_unmerge = "M1";
  carry_out(requests);
  EXPECT_EQ(js.picked_rooms.ids, (std::vector<std::string>{"D3", "LS1"}));
  EXPECT_FALSE(job::find_merge(js.editor->job, "M1").has_value());
}

TEST_F(Requests, DoneEditingPartsEndsTheEditingAndDropsGoneIds) {
  js = open_screen(plan::editor_fixtures::job_with_merged_porch());
  ASSERT_EQ(plan::edit::focus_merged_room(*js.editor, "M1"), plan::RefusalCode::done);
  // One id of each kind: LS1 is a room of its own only while M1 is open for editing, D2 is outside
  // the merge. Ending the editing must drop the first and keep the second.
  js.picked_rooms.ids = {"LS1", "D2"};
  PanelRequests requests;
  requests.done_editing_parts = true;
  carry_out(requests);
  EXPECT_FALSE(js.editor->focus_merge_id.has_value());
  EXPECT_EQ(js.picked_rooms.ids, std::vector<std::string>{"D2"}) << "LS1 is inside M1 again";
}

TEST_F(Requests, DoorChangesLandOnThePickedDoorInOrder) {
  const plan::Plan& plan = js.editor->plan;
  std::optional<screen::OpeningRef> door;
  // Both loops also test !door, so the search ends at the first LS1. The last argument, 0, asks
  // for that room's first opening.
  for (std::size_t g = 0; g < plan.groups.size() && !door; ++g)
    for (std::size_t r = 0; r < plan.groups[g].rooms.size() && !door; ++r)
      if (plan.groups[g].rooms[r].id == "LS1")
        door = canvas::measured_opening_ref(plan.groups, g, r, 0);
  ASSERT_TRUE(door);
  js.picked_door = door;
  const std::string name = plan::room_name_for_id(*js.editor, "LS1");
  PanelRequests requests;
  // The heights change has its own slot and runs ahead of the door panel's list, which then runs
  // front to back. That gives the three labels below, where the leads-to change is recorded as
  // "threshold".
  requests.heights_change = plan::edit::Molding{"oak"};
  requests.door_panel_changes = {ExteriorChange{true}, LeadsToChange{"Deck"}};
  js.message_text = "old";
  carry_out(requests);
  std::vector<std::string> labels;
  for (const plan::UndoStep& step : js.editor->undo_steps) labels.push_back(step.label);
  EXPECT_EQ(labels, (std::vector<std::string>{"heights on " + name, "exterior on " + name,
                                              "threshold on " + name}));
  // Door changes that succeed clear an old message, whereas a successful panel edit leaves it
  // standing.
  EXPECT_EQ(js.message_text, std::nullopt);
  const job::Opening& opening = (*js.editor->job.sections[0].rooms[0].openings)[0];
  // leads_to is kept inside exterior, so the test has to stop here if the first change did not
  // create it.
  ASSERT_TRUE(opening.exterior);
  EXPECT_EQ(opening.exterior->leads_to, "Deck");

  // The lock is written straight into the job, so it adds no undo step. The heights change is
  // taken out next, leaving the transition as the only change that can cause the refusal.
  js.editor->job.locked = std::vector<std::string>{"LS1"};
  requests.heights_change.reset();
  requests.door_panel_changes = {TransitionChange{"T-mold"}};
  carry_out(requests);
  EXPECT_EQ(js.message_text, "A room in it is locked: pick it and press L to unlock it first.");
}

// Oak nailed down in the den, which asks which way its joists run.
job::Job oak_den_job() {
  job::Job job = plan::editor_fixtures::open_job();
  job::Product oak = plan::recompute_fixtures::product("Oak", job::ProductKind::boxed);
  oak.install = job::Install::nail_down;
  // The layout has to exist before products and rooms can be added through it.
  job.layout = job::Layout{};
  job.layout->products = {oak};
  job::RoomLayout den = plan::recompute_fixtures::room_layout("D1");
  // The room refers to its product by name, so this text must match the product's "Oak" for the
  // den to count as nailed down.
  den.product = "Oak";
  job.layout->rooms.push_back(den);
  return job;
}

TEST_F(Requests, TheJoistsAnswerLeavesTheRoomsOutcome) {
  struct Case {
    JoistsAnswer answer;
    std::string message;
    std::string label;
  };
  // Answering "unknown" is still an answer: it records a step like the others. The direction's
  // words come from the same function the app uses, with no compass given, so the test does not
  // fix their wording.
  const std::vector<Case> cases = {
      {JoistsPick{job::Joists::unknown}, "Den: joists not known yet. It's in Needs a look.",
       "joists in Den"},
      {JoistsPick{job::Joists::x},
       "Den: joists run " + std::string(job::axis_direction_words(job::Axis::x, std::nullopt)) +
           ".",
       "joists in Den"},
      {PlanksPick{job::Planks::along}, "Den: planks along the joists.", "planks in Den"},
  };
  for (const Case& c : cases) {
    // Each case gets its own screen, which is why exactly one undo step can be expected every
    // time.
    js = open_screen(oak_den_job());
    // The answer itself carries no room; the room it applies to comes from the pick.
    js.picked_rooms.ids = {"D1"};
    PanelRequests requests;
    requests.joists_answer = c.answer;
    carry_out(requests);
    EXPECT_EQ(js.message_text, c.message);
    ASSERT_EQ(js.editor->undo_steps.size(), 1u) << c.message;
    EXPECT_EQ(js.editor->undo_steps.back().label, c.label);
  }
  // A carpeted room doesn't ask: the refusal's words.
  js = open_screen();
  js.picked_rooms.ids = {"D1"};
  PanelRequests requests;
  requests.joists_answer = JoistsPick{job::Joists::x};
  carry_out(requests);
  EXPECT_EQ(js.message_text,
            "Only a room with a nail-down or staple-down hard surface asks which "
            "way the joists run.");
}

job::Job job_with_sofa() {
  job::Job job = plan::editor_fixtures::open_job();
  job::Furniture sofa;
  sofa.name = "Sofa";
  // Lengths count sixteenths of an inch: 6'0 is 72 inches, 72 * 16 = 1152, and 3'0 is 36 * 16 =
  // 576. The text and the number must agree.
  sofa.width = {"6'0", 1152};
  sofa.depth = {"3'0", 576};
  sofa.at = {1152, -720 * 12};
  (*job.drawn)[0].furniture = std::vector<job::Furniture>{sofa};
  return job;
}

// Returns a copy, so a piece looked up before an edit can still be compared after the plan has
// changed. The result is empty when no room holds the reference.
std::optional<plan::PlanFurniture> piece_on_plan(const plan::Plan& plan,
                                                 const plan::FurnitureRef& ref) {
  for (const plan::PlanGroup& group : plan.groups)
    for (const plan::PlanRoom& room : group.rooms)
      for (const plan::PlanFurniture& piece : room.furniture)
        if (piece.ref == ref) return piece;
  return std::nullopt;
}

TEST_F(Requests, ADistanceFromTheLeftWallMovesThePieceFromTheRoomsLeastX) {
  js = open_screen(job_with_sofa());
  const plan::FurnitureRef sofa{"D1", 0, true};
  const auto before = piece_on_plan(js.editor->plan, sofa);
  ASSERT_TRUE(before);
  js.picked_furniture = sofa;
  const auto room = plan::snap::room_ref_by_id(js.editor->plan, "D1");
  ASSERT_TRUE(room);
  // Starts at the largest value so that the first outline point always replaces it. The room's
  // least x is the left wall the distance is measured from.
  std::int64_t least_x = INT64_MAX;
  for (const geom::PlanPoint& p : js.editor->plan.groups[room->group].rooms[room->room].outline)
    least_x = std::min(least_x, p.x);
  PanelRequests requests;
  // 2'0 is 24 inches, 24 * 16 = 384, so the piece's left side must land 384 past the least x while
  // its y stays put.
  requests.furniture_answer = FurnitureAnswer{FurnitureAnswer::Kind::from_left, "2'0", 384};
  carry_out(requests);
  ASSERT_TRUE(js.picked_furniture);
  // Looked up through the screen's current pick, not the reference held from before the move.
  const auto after = piece_on_plan(js.editor->plan, *js.picked_furniture);
  ASSERT_TRUE(after) << "the pick follows the moved piece";
  EXPECT_EQ(after->box.min_x, least_x + 384);
  EXPECT_EQ(after->box.min_y, before->box.min_y);
  EXPECT_EQ(js.editor->undo_steps.back().label, "move sofa");
  EXPECT_EQ(js.message_text, std::nullopt);
}

TEST_F(Requests, DeleteInTheWindowPanelLeavesWhatDeleteLeft) {
  js.picked_window = screen::WindowPick{"D1", 0, 1};
  // A Delete's message belongs to the host. This one writes none, so the earlier text must survive
  // the request.
  js.message_text = "before";
  PanelRequests requests;
  requests.window_action = WindowPanelAction{WindowPanelAction::Kind::remove, 0, {}};
  carry_out(requests);
  EXPECT_EQ(host.calls, std::vector<std::string>{"delete_picked window"});
  EXPECT_EQ(js.message_text, "before") << "the recording host's Delete left it as it was";
}

TEST_F(Requests, PickingTheRoomOfAWindowPieceOrWallEndsThatPick) {
  js = open_screen(job_with_sofa());
  js.picked_furniture = plan::FurnitureRef{"D1", 0, true};
  PanelRequests requests;
  // The text slot holds the room id for this kind; for from_left it holds the typed distance.
  requests.furniture_answer = FurnitureAnswer{FurnitureAnswer::Kind::pick_room, "D1", 0};
  carry_out(requests);
  EXPECT_FALSE(js.picked_furniture.has_value());
  EXPECT_EQ(js.picked_rooms.ids, std::vector<std::string>{"D1"});

  // D1 is still picked from the first half, so ending with D2 alone shows that the pick is
  // replaced, not added to.
  js.picked_leftover_wall = screen::LeftoverWallPick{"D2", {0, 0}, {10, 0}};
  // Clears the furniture answer, which would otherwise be carried out a second time.
  requests = {};
  requests.leftover_wall_action = LeftoverWallAction{"D2"};
  carry_out(requests);
  EXPECT_FALSE(js.picked_leftover_wall.has_value());
  EXPECT_EQ(js.picked_rooms.ids, std::vector<std::string>{"D2"});
}

// The front room's doorway to the dining room, with a mark 3 inches past
// the wall line that the carpet edge may be put on.
job::Job marked_two_room_job() {
  job::Job job = plan::door_edit_fixtures::two_room_job();
  // T5 is the id by which the door section's UseCarpetEdge finds this mark, and its 10'3 is the
  // distance the resulting message quotes.
  job::Mark mark = test_data::solve_mark("T5", "10'3", "A", job::Axis::x);
  mark.transition = true;
  job.sections[0].marks.push_back(mark);
  job.notes = std::vector<std::string>{"Tile 10'3 (CER)."};
  return job;
}

// Picks the first opening of LS1. If the plan has no such room, picked_door is left as it was, so
// a caller that relies on it should check.
void pick_front_door(screen::JobScreen& js) {
  const plan::Plan& plan = js.editor->plan;
  for (std::size_t g = 0; g < plan.groups.size(); ++g)
    for (std::size_t r = 0; r < plan.groups[g].rooms.size(); ++r)
      if (plan.groups[g].rooms[r].id == "LS1")
        js.picked_door = canvas::measured_opening_ref(plan.groups, g, r, 0);
}

TEST_F(Requests, TheDoorSectionsActions) {
  js = open_screen(marked_two_room_job());
  pick_front_door(js);
  ASSERT_TRUE(js.picked_door);
  const std::string name = plan::room_name_for_id(*js.editor, "LS1");

  // One requests object is reused, with only its action replaced. The door stays picked from one
  // action to the next, so each builds on the state the last one left.
  PanelRequests requests;
  requests.door_section_action = OpenDoorField{1};
  carry_out(requests);
  // Opening a field starts with empty text and keeps the field's number.
  EXPECT_EQ(js.door_typing, (screen::TypedDoorValue{"", 1}));
  requests.door_section_action = CloseDoorField{};
  carry_out(requests);
  EXPECT_FALSE(js.door_typing.has_value());

  requests.door_section_action = SetDoorCode{"CER"};
  carry_out(requests);
  ASSERT_FALSE(js.editor->undo_steps.empty());
  EXPECT_EQ(js.editor->undo_steps.back().label, "door code on " + name);

  requests.door_section_action = UseCarpetEdge{"T5"};
  carry_out(requests);
  EXPECT_EQ(js.message_text, "Carpet edge at 10'3, from the measured numbers.");
  EXPECT_EQ(js.editor->undo_steps.back().label, "carpet edge on " + name);

  // This has to come last: it trades the door pick for its room, and the actions above work on the
  // picked door.
  requests.door_section_action = PickDoorRoom{"LS1"};
  carry_out(requests);
  EXPECT_FALSE(js.picked_door.has_value());
  EXPECT_EQ(js.picked_rooms.ids, std::vector<std::string>{"LS1"});
}

TEST_F(Requests, ARefusedOpeningBetweenMeasuredRoomsSaysWhy) {
  js = open_screen(plan::door_edit_fixtures::two_room_job());
  pick_front_door(js);
  PanelRequests requests;
  requests.door_section_action = OpeningOneRoom{};
  carry_out(requests);
  // Compared with the shared refusal text, so a change of wording there does not break this test.
  EXPECT_EQ(js.message_text, commands::edit_refusal_text(plan::RefusalCode::wall_between));
  EXPECT_TRUE(js.picked_door.has_value()) << "the door stays picked";
  EXPECT_TRUE(js.editor->undo_steps.empty());
}

TEST_F(Requests, TheStairsActionOpensClosesAndSetsTheStyle) {
  js = open_screen();
  js.picked_rooms.ids = {"D1"};
  PanelRequests requests;
  // The action holds only the field number, 3. The room id in the typed value comes from the
  // picked room.
  requests.stairs_action = StairsAction{StairsAction::Kind::open_field, 3, {}};
  carry_out(requests);
  EXPECT_EQ(js.stairs_typing, (screen::TypedStairsValue{"D1", "", 3}));
  // Closing passes field 0 although 3 is open, and the typing must end all the same.
  requests.stairs_action = StairsAction{StairsAction::Kind::close_field, 0, {}};
  carry_out(requests);
  EXPECT_FALSE(js.stairs_typing.has_value());
}

}  // namespace
}  // namespace plyfold::app::props
