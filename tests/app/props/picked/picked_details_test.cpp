// The Properties panel of a pick, headless with the real fonts: the
// problems line, the one kind of pick it shows, the picked room's rows,
// renaming through the name field and picking a door from its row.
#include "app/props/picked/picked_details.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "app/commands/recording_host.hpp"
#include "app/props/picked/picked_room.hpp"
#include "app/props/rows/furniture_section.hpp"
#include "app/props/rows/panel_pick.hpp"
#include "app/ui/core/ui_harness.hpp"
#include "app/ui/core/ui_memory.hpp"
#include "app/ui/fields/properties_rows.hpp"
#include "plan/rebuild/editor_fixtures.hpp"

namespace plyfold::app::props {
namespace {

using ui::AccessRole;

// The seams view's entry, recorded.
class PanelHost : public commands::RecordingHost {
 public:
  // Records the call and draws nothing, so in the seams view any room row left in the node log
  // would come from the panel itself.
  void room_carpet_panel(screen::JobScreen&, ui::FrameContext&, const screen::PanelArgs&) override {
    calls.push_back("room_carpet_panel");
  }
};

// Puts the sofa in the first drawn room, which the tests pick as D1. Lengths are in sixteenths of
// an inch: 6'0 is 72 * 16 = 1152 and 3'0 is 36 * 16 = 576. The text and the value of a size are
// set separately here, so they have to be kept in step by hand.
job::Job job_with_furniture() {
  job::Job job = plan::editor_fixtures::open_job();
  job::Furniture sofa;
  sofa.name = "Sofa";
  sofa.width = {"6'0", 1152};
  sofa.depth = {"3'0", 576};
  sofa.at = {1152, -720 * 12};
  (*job.drawn)[0].furniture = std::vector<job::Furniture>{sofa};
  return job;
}

screen::JobScreen open_screen(job::Job job = plan::editor_fixtures::open_job()) {
  screen::JobScreen js;
  js.theme = ui::test::built_in_theme();
  js.editor = plan::editor_fixtures::open_editor(std::move(job));
  return js;
}

// Gives the first match as a pair of positions in the plan, or nothing when the id is gone.
// Positions belong to the plan they were found in, so look the id up again after an edit.
std::optional<plan::RoomRef> room_with_id(const plan::Plan& plan, std::string_view id) {
  for (std::size_t g = 0; g < plan.groups.size(); ++g)
    for (std::size_t r = 0; r < plan.groups[g].rooms.size(); ++r)
      if (plan.groups[g].rooms[r].id == id) return plan::RoomRef{g, r};
  return std::nullopt;
}

// Finds the flight by its stairs instead of a fixed id; the result is empty when the plan has
// none.
std::string flight_room_id(const plan::Plan& plan) {
  for (const plan::PlanGroup& group : plan.groups)
    for (const plan::PlanRoom& room : group.rooms)
      if (room.stairs) return room.id;
  return {};
}

// Each test gets a fresh screen, host and UI. Nodes are read from the log of the last frame drawn,
// so a change to js has to be followed by a frame before it can be checked.
class Panel : public ::testing::Test {
 protected:
  void draw(ui::FrameContext& ctx) {
    ImGui::SetCursorScreenPos({1000, 100});
    ImGui::BeginChild("side", {320, 700}, false);
    picked_details_area(js, ctx, {ui.look, js.theme, ui::ThemeKind::light, rect, 12, 500}, host);
    ImGui::EndChild();
  }
  void frame() {
    ui.frame([&](ui::FrameContext& ctx) { draw(ctx); });
  }
  // The text goes in through frames that draw the panel, so the focused field is there to take it.
  // key() works the same way.
  void type(std::string text) {
    ui.type(std::move(text), [&](ui::FrameContext& ctx) { draw(ctx); });
  }
  void key(ui::Key k) {
    ui.key(k, [&](ui::FrameContext& ctx) { draw(ctx); });
  }
  // Draws first, so the field found belongs to the room picked now. A failed assertion leaves only
  // this helper, not the test that called it.
  void focus_name() {
    frame();
    const ui::AccessNode* field = node(AccessRole::text_field, "Room name");
    ASSERT_NE(field, nullptr);
    click(field->rect);
  }
  // The rect often belongs to a node in the log, and drawing a frame renews the log. Its middle is
  // therefore worked out before the first frame, and r isn't read after that. Move, press and
  // release each get a frame of their own, as the panel would see them from a real pointer.
  void click(const ui::Rect& r) {
    ui.move_to((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    frame();
    ui.mouse_down[0] = true;
    frame();
    ui.mouse_down[0] = false;
    frame();
  }
  const ui::AccessNode* node(AccessRole role, std::string_view label) const {
    return ui.ctx.find_node(role, label);
  }
  // Replaces the picked rooms only; a picked door, window or piece of furniture stays as it was.
  void pick(std::string id) { js.picked_rooms.ids = {std::move(id)}; }
  // Looks the room up by id on each call, so it gives the present name after an edit, or an empty
  // text when the room is gone.
  std::string room_name(std::string_view id) const {
    const auto at = room_with_id(js.editor->plan, id);
    return at ? js.editor->plan.groups[at->group].rooms[at->room].name : "";
  }

  ui::test::UiHarness ui;
  screen::JobScreen js = open_screen();
  PanelHost host;
  // Has to match the child window set up in draw(): 1000 + 320 = 1320 and 100 + 700 = 800.
  ui::Rect rect{1000, 100, 1320, 800};
};

TEST(ProblemsLine, OneAndSeveral) {
  EXPECT_EQ(problems_line(1), "1 problem stops the plan. It's shown in the plan pane.");
  EXPECT_EQ(problems_line(3), "3 problems stop the plan. They're listed in the plan pane.");
}

TEST_F(Panel, WithoutAPlanOnlyTheProblemsShow) {
  for (const std::size_t count : {std::size_t{1}, std::size_t{3}}) {
    // With no editor there is no plan to read, so the count on the screen is all the panel has to
    // go by. D1 is picked to show that a pick brings no room rows here.
    js.editor.reset();
    js.solver_problem_count = count;
    pick("D1");
    frame();
    EXPECT_NE(node(AccessRole::heading, "Problems"), nullptr);
    EXPECT_NE(node(AccessRole::label, problems_line(count)), nullptr);
    EXPECT_EQ(node(AccessRole::text_field, "Room name"), nullptr);
    // Counts the texts and controls of four roles, so an extra row fails the test whatever its
    // label. The two expected are the heading and the problems line.
    std::size_t drawn = 0;
    for (const ui::AccessNode& n : ui.ctx.log)
      if (n.role == AccessRole::label || n.role == AccessRole::heading ||
          n.role == AccessRole::button || n.role == AccessRole::text_field)
        ++drawn;
    EXPECT_EQ(drawn, 2u) << count;
  }
}

TEST(PanelPick, OneKindOfPick) {
  // Kept for the whole test because plan refers into it. The door found here is also used on the
  // screens opened below, which works because they open the same job.
  screen::JobScreen base = open_screen(job_with_furniture());
  const plan::Plan& plan = base.editor->plan;
  const auto living = room_with_id(plan, "LS1");
  ASSERT_TRUE(living);
  const auto door = canvas::measured_opening_ref(plan.groups, living->group, living->room, 0);
  ASSERT_TRUE(door);
  // Differs from the real door in its room id alone, so the missing room is the reason it counts
  // as no pick.
  screen::OpeningRef lost_door = *door;
  lost_door.room_id = "GONE";

  struct Case {
    const char* what;
    std::function<void(screen::JobScreen&)> set;
    PickKind kind;
  };
  // An id that is gone is left out before the rooms are counted, so D2 with GONE is one room.
  // Furniture comes before a door when both are set, and a flight is its own kind although it is
  // picked through the room ids.
  const std::vector<Case> cases = {
      {"one of two ids deleted",
       [](auto& js) {
         js.picked_rooms.ids = {"D2", "GONE"};
       },
       PickKind::one_room},
      {"two rooms",
       [](auto& js) {
         js.picked_rooms.ids = {"D2", "D1"};
       },
       PickKind::several_rooms},
      {"furniture and a door",
       [&](auto& js) {
         js.picked_furniture = plan::FurnitureRef{"D1", 0, true};
         js.picked_door = door;
       },
       PickKind::furniture},
      {"a door", [&](auto& js) { js.picked_door = door; }, PickKind::door},
      {"a door whose room went", [&](auto& js) { js.picked_door = lost_door; }, PickKind::nothing},
      {"the flight as the room",
       [&](auto& js) { js.picked_rooms.ids = {flight_room_id(js.editor->plan)}; },
       PickKind::one_flight},
      {"nothing", [](auto&) {}, PickKind::nothing},
  };
  for (const Case& c : cases) {
    // A new screen for each case, so that no pick carries over from the one before.
    screen::JobScreen js = open_screen(job_with_furniture());
    c.set(js);
    EXPECT_EQ(decide_panel_pick(js).kind, c.kind) << c.what;
  }
}

TEST_F(Panel, APickThatIsGoneDrawsNothingAndStays) {
  screen::OpeningRef gone{"GONE", "1", 1, 0, 0};
  js.picked_door = gone;
  frame();
  // Drawing leaves the pick alone even when its room can't be found; only the rows are left out.
  EXPECT_EQ(js.picked_door, gone);
  EXPECT_EQ(node(AccessRole::heading, "Doors"), nullptr);
}

TEST_F(Panel, TheSeamsViewShowsTheRoomsCarpetPanel) {
  pick("D1");
  js.seams_view = true;
  frame();
  // One frame gives exactly one call, so a second frame() before this line would break the
  // comparison.
  EXPECT_EQ(host.calls, std::vector<std::string>{"room_carpet_panel"});
  EXPECT_EQ(node(AccessRole::text_field, "Room name"), nullptr);
}

TEST_F(Panel, ARoomShowsItsNameNumbersAndDoors) {
  pick("LS1");
  frame();
  // Refers into the open plan, which holds here because nothing in this test edits the job.
  const plan::PlanRoom& room = js.editor->plan.groups[room_with_id(js.editor->plan, "LS1")->group]
                                   .rooms[room_with_id(js.editor->plan, "LS1")->room];
  const ui::AccessNode* name = node(AccessRole::text_field, "Room name");
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->state.value, room.name);
  EXPECT_NE(node(AccessRole::label, "SF: " + room.area_text), nullptr);
  EXPECT_NE(node(AccessRole::label, "Perimeter: " + room.perimeter_text), nullptr);
  EXPECT_NE(node(AccessRole::label, "Less doors: " + room.wall_base_text), nullptr);
  EXPECT_NE(node(AccessRole::heading, "Doors"), nullptr);
  // Rows count from one and the plan's doors from zero, so Door 1 is doors[0].
  EXPECT_NE(node(AccessRole::button, "Door 1: " + room.doors[0].width_words), nullptr);
}

TEST_F(Panel, ARoomWithoutDoorsSaysHowToAddOne) {
  pick("D1");
  frame();
  EXPECT_NE(node(AccessRole::label, "No doors. The Door tool (D): click a wall to add one."),
            nullptr);
}

TEST(DoorRows, TextsAndClosets) {
  plan::PlanDoor door;
  EXPECT_EQ(door_row_text(1, door), "Door 1");
  door.leads_to = "CER";
  EXPECT_EQ(door_row_text(1, door), "Door 1, to ceramic (CER)");
  // A floor text of spaces alone counts as none, so the row doesn't end in an empty "to".
  door.leads_to = "  ";
  EXPECT_EQ(door_row_text(2, door), "Door 2");
}

TEST_F(Panel, ClosetRowsAreNumberedFromOne) {
  std::vector<std::string> labels;
  plan::PlanRoom room;
  room.id = "R";
  room.name = "Hall";
  // Hides the fixture's draw() and draws the number rows alone, for a room made by hand that isn't
  // in any plan. The labels are cut at the colon, so "Closet 1: 6.00 SF" is compared as "Closet
  // 1".
  const auto draw = [&] {
    ui.frame([&](ui::FrameContext& ctx) {
      const screen::PanelArgs args{ui.look, js.theme, ui::ThemeKind::light, rect, 12, 500};
      room_number_rows(ctx, {args, ui::id("area")}, room);
    });
    // The second call would otherwise add its labels to those of the first.
    labels.clear();
    for (const ui::AccessNode& n : ui.ctx.log)
      if (n.role == AccessRole::label) labels.push_back(n.label.substr(0, n.label.find(':')));
  };
  draw();
  EXPECT_EQ(labels, (std::vector<std::string>{"SF", "Perimeter", "Less doors"}));
  room.closet_area_texts = {"6.00 SF", "4.50 SF"};
  draw();
  EXPECT_EQ(labels,
            (std::vector<std::string>{"SF", "Perimeter", "Less doors", "Closet 1", "Closet 2"}));
}

TEST_F(Panel, ADoorRowOfThreeLinesStacksTwelvePointsTallerThanItsTexts) {
  DoorRowShape shape;
  // The shapes are measured inside a frame, with the body font of the theme in use; the long one
  // is copied out to be checked afterwards.
  ui.frame([&](ui::FrameContext&) {
    ImFont* body = ui.look.font(js.theme.style(ui::StyleName::body).font);
    const std::string left = door_row_text(1, [] {
      plan::PlanDoor d;
      d.leads_to = "a floor of many words past this door, more than three lines of them";
      return d;
    }());
    // At 160 wide the long text can't stand beside the width, so the two are stacked and the row's
    // height is both text heights plus 12. The short text fits beside it and keeps the plain
    // height of 34.
    shape = door_row_shape(body, left, "3'0", 160);
    const DoorRowShape plain = door_row_shape(body, "Door 1", "3'0", 160);
    EXPECT_FALSE(plain.stacked);
    EXPECT_FLOAT_EQ(plain.height, 34);
  });
  EXPECT_TRUE(shape.stacked);
  EXPECT_FLOAT_EQ(shape.height, shape.left_height + shape.right_height + 12);
}

TEST_F(Panel, ANameTypedAndLeftRenamesTheRoomAsOneStep) {
  pick("D2");
  focus_name();
  type("  Den  ");
  frame();
  ASSERT_TRUE(js.pending_rename.has_value());
  // The pending name is already trimmed and carries its room's id, so it can be carried out later
  // without asking what is picked.
  EXPECT_EQ(*js.pending_rename, (screen::PendingRename{"D2", "Den"}));
  EXPECT_EQ(room_name("D2"), "Study") << "not renamed while typed";
  click({1100, 700, 1110, 710});  // elsewhere in the panel
  // D1 is called Den in this job as well, so a name that another room has is accepted.
  EXPECT_EQ(room_name("D2"), "Den");
  ASSERT_EQ(js.editor->undo_steps.size(), 1u);
  // The step is named after the old name, the one an undo brings back.
  EXPECT_EQ(js.editor->undo_steps.back().label, "rename Study");
  EXPECT_FALSE(js.pending_rename.has_value());
  EXPECT_EQ(ui::room_name_draft(ui.ctx.memory, "D2"), std::nullopt);
}

TEST_F(Panel, EscapeABlankOrTheSameNameRecordNothing) {
  pick("D2");
  focus_name();
  type("Office");
  // Escape drops both the pending rename and the draft in the UI memory. A draft left behind would
  // fill the field at the next focus.
  key(ui::Key::escape);
  frame();
  EXPECT_EQ(room_name("D2"), "Study");
  EXPECT_FALSE(js.pending_rename.has_value());
  EXPECT_EQ(ui::room_name_draft(ui.ctx.memory, "D2"), std::nullopt);
  // The next focus starts from the room's name, not from the abandoned text.
  focus_name();
  EXPECT_EQ(node(AccessRole::text_field, "Room name")->state.value, "Study");
  key(ui::Key::escape);

  // Both texts come to nothing once trimmed: the first is blank and the second is the name the
  // room has. Leaving the field therefore changes nothing and adds no undo step.
  for (const std::string& typed : {std::string("   "), std::string(" Study ")}) {
    focus_name();
    // Typing replaces the whole name, selected when the field took the focus.
    type(typed);
    click({1100, 700, 1110, 710});
    EXPECT_EQ(room_name("D2"), "Study") << "'" << typed << "'";
  }
  EXPECT_TRUE(js.editor->undo_steps.empty());
}

TEST_F(Panel, ANameTypedForOneRoomRenamesItWhenThePickMoves) {
  pick("D2");
  focus_name();
  type("Office");
  frame();
  ASSERT_TRUE(js.pending_rename.has_value());
  // The pick moves while the field still has the focus, with no click elsewhere to end the typing.
  // The next frame has to hand the rename over for D2, the room it was typed for.
  pick("D1");
  frame();
  EXPECT_EQ(host.calls, std::vector<std::string>{"commit_room_rename"});
  EXPECT_EQ(room_name("D1"), "Den") << "never the room picked now";
}

TEST_F(Panel, ARefusedRenameGoesToTheMessageStrip) {
  PanelRequests requests;
  // The request is made by hand because the name field drops a blank name itself, as the test
  // above shows, and so wouldn't send one.
  requests.rename_now = RenameNow{"D2", ""};
  ui.frame([&](ui::FrameContext& ctx) { carry_out_panel_requests(js, ctx, host, requests); });
  EXPECT_TRUE(js.editor->undo_steps.empty());
  EXPECT_EQ(js.message_text, "A room needs a name: the old one is back.");
  requests.rename_now = RenameNow{"D2", "Office"};
  // An old message is put in place to show that a rename that works clears the strip as well as
  // changing the name.
  js.message_text = "old words";
  ui.frame([&](ui::FrameContext& ctx) { carry_out_panel_requests(js, ctx, host, requests); });
  EXPECT_EQ(room_name("D2"), "Office");
  EXPECT_EQ(js.message_text, std::nullopt);
}

TEST_F(Panel, ADoorRowPicksItsDoor) {
  pick("LS1");
  // Set so that the test can show the door's pick clearing it; without this line the last check
  // would pass whatever the row did.
  js.picked_window = screen::WindowPick{};
  frame();
  const ui::AccessNode* row = nullptr;
  // Matched by its start because the label goes on with the door's width.
  for (const ui::AccessNode& n : ui.ctx.log)
    if (n.role == AccessRole::button && n.label.starts_with("Door 1")) row = &n;
  ASSERT_NE(row, nullptr);
  click(row->rect);
  EXPECT_TRUE(js.picked_rooms.ids.empty());
  ASSERT_TRUE(js.picked_door.has_value());
  EXPECT_EQ(js.picked_door->room_id, "LS1");
  EXPECT_FALSE(js.picked_window.has_value());
}

// The Den on a carpet named with format marks, beside a hard surface.
job::Job job_with_two_products() {
  // Both names hold marks that ImGui can treat specially: "%" starts a format in printf-style
  // text, and "##" hides what follows it in a label. A row that passed them on unchanged would
  // show the wrong words.
  job::Job job = plan::editor_fixtures::open_job();
  job.layout.emplace();
  job::Product carpet;
  carpet.name = "50% off";
  job::Product oak;
  oak.name = "A##2";
  oak.kind = job::ProductKind::boxed;
  job.layout->products = {carpet, oak};
  job::RoomLayout den;
  den.room = "D1";
  // The room names its product by text, so this has to equal the carpet's name exactly.
  den.product = "50% off";
  job.layout->rooms = {den};
  return job;
}

TEST_F(Panel, TheProductRowsChoicesReachTheHost) {
  js = open_screen(job_with_two_products());
  pick("D1");
  frame();
  const ui::AccessNode* row = node(AccessRole::button, "Product: 50% off");
  ASSERT_NE(row, nullptr);
  click(row->rect);
  // The click opens the list, and one more frame draws its choices before they are looked up.
  frame();
  const ui::AccessNode* oak = node(AccessRole::button, "A##2");
  ASSERT_NE(oak, nullptr);
  EXPECT_NE(node(AccessRole::button, "A different product for this room..."), nullptr);
  click(oak->rect);
  EXPECT_EQ(host.calls, (std::vector<std::string>{"apply_floor_action 0"}));

  // Cleared so that the second choice is compared alone. The host only records the first, so the
  // row still reads 50% off when it is clicked again.
  host.calls.clear();
  frame();
  click(node(AccessRole::button, "Product: 50% off")->rect);
  frame();
  const ui::AccessNode* off = node(AccessRole::button, "No carpet in this room");
  ASSERT_NE(off, nullptr);
  click(off->rect);
  EXPECT_EQ(host.calls, (std::vector<std::string>{"apply_carpet_switch off D1"}));
}

TEST_F(Panel, SeveralPickedRoomsShareOneProductRow) {
  js = open_screen(job_with_two_products());
  // Only D1 has a layout entry, and the shared row still gives 50% off for the two rooms.
  js.picked_rooms.ids = {"D1", "D2"};
  frame();
  const ui::AccessNode* row = node(AccessRole::button, "Product: 2 rooms: 50% off");
  ASSERT_NE(row, nullptr);
  click(row->rect);
  frame();
  EXPECT_EQ(node(AccessRole::button, "No carpet in this room"), nullptr);
  const ui::AccessNode* oak = node(AccessRole::button, "A##2");
  ASSERT_NE(oak, nullptr);
  click(oak->rect);
  // One choice makes one call for both rooms, not one for each.
  EXPECT_EQ(host.calls, (std::vector<std::string>{"apply_floor_action 0"}));
}

TEST_F(Panel, OutsideTextInANameShowsAsTyped) {
  for (const std::string& name : {std::string("50% off"), std::string("A##2")}) {
    pick("D2");
    focus_name();
    type(name);
    click({1100, 700, 1110, 710});
    EXPECT_EQ(room_name("D2"), name);
    // Draws the field again after the rename, so the value checked comes from the stored name and
    // not from the text being typed.
    frame();
    EXPECT_EQ(node(AccessRole::text_field, "Room name")->state.value, name);
  }
}

}  // namespace
}  // namespace plyfold::app::props

namespace plyfold::app::props {
namespace {

// The picked door's section, its choices carried out as one undo step
// each on the open job.
TEST_F(Panel, APickedDoorsKindExteriorAndThresholdAreEdited) {
  const plan::Plan& plan = js.editor->plan;
  const auto living = room_with_id(plan, "LS1");
  ASSERT_TRUE(living);
  js.picked_door = canvas::measured_opening_ref(plan.groups, living->group, living->room, 0);
  ASSERT_TRUE(js.picked_door);
  // Copied before the edits, since the undo labels are compared with it after all three. The
  // reference to the plan isn't used once the clicks begin.
  const std::string name = plan::room_name_for_id(*js.editor, "LS1");
  frame();
  // A door between two rooms is headed by both.
  ASSERT_NE(node(AccessRole::label, "Door, Front room to DS1"), nullptr);
  ASSERT_NE(node(AccessRole::heading, "Heights"), nullptr);

  const auto labels = [&] {
    std::vector<std::string> out;
    for (const plan::UndoStep& step : js.editor->undo_steps) out.push_back(step.label);
    return out;
  };
  click(node(AccessRole::check_box, "Exterior")->rect);
  // The Threshold section depends on the door being exterior, so it can be looked up only once a
  // frame has been drawn with that choice in place.
  frame();
  ASSERT_NE(node(AccessRole::heading, "Threshold"), nullptr) << "from the next frame";
  click(node(AccessRole::button, "Doorwall")->rect);
  click(node(AccessRole::button, "Metal")->rect);
  // Three clicks give three steps in the order they were made, each naming the room the door was
  // picked from, so each can be undone by itself.
  EXPECT_EQ(labels(), (std::vector<std::string>{"exterior on " + name, "door kind on " + name,
                                                "threshold on " + name}));
  frame();
  // An exterior door leads outside: no longer headed by the two rooms.
  EXPECT_NE(node(AccessRole::label, "Doorwall"), nullptr);
}

}  // namespace
}  // namespace plyfold::app::props

namespace plyfold::app::props {
namespace {

TEST(FurnitureOffsets, FromTheRoomsLeastCornerAndNegativeWithTheirSize) {
  EXPECT_EQ(furniture_offset_text(36 * 16), "3'0");
  EXPECT_EQ(furniture_offset_text(-36 * 16), "-3'0");
  // The least Length has no positive counterpart, so turning its sign would overflow. Its size is
  // taken as the largest value, with the minus put in front.
  EXPECT_EQ(furniture_offset_text(std::numeric_limits<units::Length>::min()),
            "-" + units::length_text(std::numeric_limits<units::Length>::max()));
  plan::PlanRoom room;
  plan::PlanFurniture piece;
  piece.box = {-16, 32, 100, 200};
  EXPECT_EQ(furniture_offsets(room, piece), (FurnitureOffsets{-16, 32})) << "no corners: from 0";
  room.outline = {{100, -50}, {400, 20}, {-20, 300}};
  // The least X and the least Y are taken separately, here from two different corners: -20 and
  // -50. The offsets are -16 + 20 = 4 and 32 + 50 = 82.
  EXPECT_EQ(furniture_offsets(room, piece), (FurnitureOffsets{4, 82}));
  piece.box.min_x = std::numeric_limits<units::Length>::min();
  room.outline = {{100, 0}};
  // Taking 100 from the least Length would overflow, so the offset stays at the least value.
  EXPECT_EQ(furniture_offsets(room, piece).left, std::numeric_limits<units::Length>::min());
}

class Furniture : public Panel {
 protected:
  // Replaces the screen made by Panel with one that has the sofa, then picks it. The 0 is its
  // place in D1's furniture, the same piece that sofa() reads.
  Furniture() {
    js = open_screen(job_with_furniture());
    js.picked_furniture = plan::FurnitureRef{"D1", 0, true};
  }
  // Reads the job and not the plan, so the tests see what an edit stored.
  const job::Furniture& sofa() const { return (*js.editor->job.drawn)[0].furniture->at(0); }
  // Selects and deletes the old text before typing, so the new text doesn't depend on what focus
  // selects. An empty text leaves the field blank, and Enter then commits what is there.
  void type_into(std::string_view label, const std::string& text) {
    frame();
    const ui::AccessNode* field = node(AccessRole::text_field, label);
    ASSERT_NE(field, nullptr) << label;
    click(field->rect);
    ui.key(ui::Key::a, ui::ctrl_mod, [&](ui::FrameContext& ctx) { draw(ctx); });
    key(ui::Key::backspace);
    if (!text.empty()) type(text);
    key(ui::Key::enter);
  }
};

TEST_F(Furniture, ItsRowsAndButtonsShow) {
  frame();
  EXPECT_NE(node(AccessRole::label, "Furniture"), nullptr);
  for (const char* label : {"Name", "Width", "Depth", "From left wall", "From top wall"})
    EXPECT_NE(node(AccessRole::text_field, label), nullptr) << label;
  EXPECT_NE(node(AccessRole::button, "Turn"), nullptr);
  EXPECT_NE(node(AccessRole::button, "Delete furniture"), nullptr);
  EXPECT_NE(node(AccessRole::button, "Room: " + room_name("D1")), nullptr);
}

TEST_F(Furniture, SizesUpToOneHundredFeetAndANameAreTyped) {
  type_into("Width", "100'0");
  EXPECT_EQ(sofa().width.value, 19'200);
  EXPECT_EQ(sofa().depth.text, "3'0") << "the depth kept";
  // The limit itself is allowed: 100'0 is 1200 * 16 = 19,200. A sixteenth more is 19,201, one unit
  // over, so it is refused with a message and the stored depth stays.
  type_into("Depth", "100'0 1/16");
  EXPECT_NE(node(AccessRole::label, "A piece of furniture is at most 100'0 wide or deep."),
            nullptr);
  EXPECT_EQ(sofa().depth.text, "3'0");
  type_into("Depth", "2'6");
  EXPECT_EQ(sofa().depth.text, "2'6");
  EXPECT_EQ(sofa().width.text, "100'0") << "the stored width text kept";
  // A blank name is refused with a message here, while a blank room name is dropped without one.
  type_into("Name", "   ");
  EXPECT_NE(node(AccessRole::label, "Type what it is: Sofa, Piano."), nullptr);
  EXPECT_EQ(sofa().name, "Sofa");
}

TEST_F(Furniture, TwoTurnsComeBackInTwoStepsAndTheRoomButtonPicksTheRoom) {
  frame();
  click(node(AccessRole::button, "Turn")->rect);
  EXPECT_TRUE(sofa().turned);
  click(node(AccessRole::button, "Turn")->rect);
  EXPECT_FALSE(sofa().turned);
  // The second turn brings the sofa back to where it began but is still a step of its own; the two
  // aren't joined or cancelled out.
  EXPECT_EQ(js.editor->undo_steps.size(), 2u);
  click(node(AccessRole::button, "Room: " + room_name("D1"))->rect);
  // The room takes over the pick, so the furniture's has to be cleared; left set, it would still
  // decide what the panel shows.
  EXPECT_FALSE(js.picked_furniture);
  EXPECT_EQ(js.picked_rooms.ids, std::vector<std::string>{"D1"});
}

}  // namespace
}  // namespace plyfold::app::props

namespace plyfold::app::props {
namespace {

// The fixture's two rooms can't be joined through their door: the choice
// is shown disabled with the merge's reason under it, and a click on it
// does nothing.
TEST_F(Panel, ADoorBetweenTwoRoomsThatCantJoinKeepsTheDoor) {
  const plan::Plan& plan = js.editor->plan;
  const auto living = room_with_id(plan, "LS1");
  ASSERT_TRUE(living);
  js.picked_door = canvas::measured_opening_ref(plan.groups, living->group, living->room, 0);
  frame();
  ASSERT_NE(node(AccessRole::label, "Between Front room and DS1"), nullptr);
  const ui::AccessNode* opening = node(AccessRole::button, "Opening: one room");
  ASSERT_NE(opening, nullptr);
  ASSERT_TRUE(opening->state.disabled);
  const ui::AccessNode* why =
      node(AccessRole::label,
           "There is a door on the wall between Front room and DS1, and a door only becomes an "
           "opening when every room in the merge is a room you drew. Draw a box across the "
           "doorway instead, then merge.");
  ASSERT_NE(why, nullptr);
  // The reason's rect lies within the button's own, so the disabled choice covers its explanation
  // too.
  EXPECT_GE(why->rect.top, opening->rect.top);
  EXPECT_LE(why->rect.bottom, opening->rect.bottom);
  // The click is sent although the button is disabled, to show that the press itself does nothing:
  // no undo step, and the door stays picked.
  click(opening->rect);
  EXPECT_TRUE(js.editor->undo_steps.empty());
  EXPECT_TRUE(js.picked_door);
}

}  // namespace
}  // namespace plyfold::app::props
