// The Contents panel as the program runs it, through the job screen's frame
// with the App's parts, on the editing fixture (three measured rooms and a
// flight, two drawn rooms) with the drawn rooms' carpet off: the layers in
// their list order and their clicks, hiding Rooms over a typed name, the
// rooms table's picks, the totals and how they line up with the SF column,
// and the two empty states.
#include "app/job_host/contents_panel.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/frame_parts.hpp"
#include "app/screen/actions/job_frame.hpp"
#include "app/ui/core/ui_harness.hpp"
#include "app/ui/core/ui_memory.hpp"
#include "plan/rebuild/editor_fixtures.hpp"

namespace plyfold::app {
namespace {

using ui::AccessRole;

job::Job fixture_job() {
  job::Job job = plan::editor_fixtures::open_job();
  job::Layout layout;
  for (const char* id : {"D1", "D2"}) {
    job::RoomLayout room;
    room.room = id;
    room.carpet = false;
    layout.rooms.push_back(room);
  }
  // Replaces the job's layout as a whole, so the two rooms above are the only entries in it.
  job.layout = layout;
  return job;
}

// Holds one job screen and its parts over all the frames of a test. Tests change js directly,
// draw, and then read the nodes of the drawn frame; a change made between frames is not in the
// nodes until the next one.
class ContentsPanel : public ::testing::Test {
 protected:
  ContentsPanel() {
    js.theme = ui::test::built_in_theme();
    js.editor = plan::editor_fixtures::open_editor(fixture_job());
    js.ribbon_folded = screen::RibbonFold::shown;
    ui.own_window = false;
  }
  void frame() {
    ui.frame([&](ui::FrameContext& ctx) { screen::job_screen_frame(js, ctx, ui.look, parts); });
  }
  const ui::AccessNode* find(AccessRole role, std::string_view label) const {
    return ui.ctx.find_node(role, label);
  }
  // Gives the labels in the order the nodes were logged, which is how the tests see the order of
  // the rows.
  std::vector<std::string> labels(AccessRole role) const {
    std::vector<std::string> out;
    for (const ui::AccessNode& n : ui.ctx.log) {
      if (n.role == role) out.push_back(n.label);
    }
    return out;
  }
  // Needs a frame drawn before it, since it looks the node up in the last one. The modifier keys
  // are set only for the click and cleared after it, so they can't leak into later frames. A
  // missing node ends this helper but not the test that called it.
  void click(AccessRole role, std::string_view label, ui::Mods mods = {}) {
    const ui::AccessNode* n = find(role, label);
    ASSERT_NE(n, nullptr) << "no node " << label;
    const ui::Rect r = n->rect;
    ui.mods = mods;
    ui.click(r, [&](ui::FrameContext& ctx) { screen::job_screen_frame(js, ctx, ui.look, parts); });
    ui.mods = {};
  }
  // The right end of the first label node with that text.
  float right_of(std::string_view label) const {
    const ui::AccessNode* n = find(AccessRole::label, label);
    EXPECT_NE(n, nullptr) << label;
    return n ? n->rect.right : 0;
  }

  ui::test::UiHarness ui;
  screen::JobScreen js;
  screen::JobFrameParts parts = job_frame_parts();
};

TEST_F(ContentsPanel, TheLayersReadInTheirOrderAndAClickFlipsOneBit) {
  frame();
  const std::vector<std::string> rows = labels(AccessRole::check_box);
  const std::vector<std::string> expected = {
      "Rooms",     "Walls",  "Seams",    "Doors",  "Dimensions", "Grid", "Windows and doorwalls",
      "Furniture", "Joists", "Subfloor", "Heights"};
  EXPECT_EQ(rows, expected);
  // 128 is bit 7, the Heights layer, which starts hidden while the others show. A set bit means
  // hidden, so the check box is the opposite of the bit.
  EXPECT_EQ(js.hidden_layers, 128);
  EXPECT_FALSE(find(AccessRole::check_box, "Heights")->state.checked);
  EXPECT_TRUE(find(AccessRole::check_box, "Grid")->state.checked);

  // A pick that has nothing to do with Heights, put there to prove that the clicks leave it alone.
  js.picked_rooms.ids = {"D1"};
  click(AccessRole::check_box, "Heights");
  EXPECT_EQ(js.hidden_layers, 0);
  frame();
  EXPECT_TRUE(find(AccessRole::check_box, "Heights")->state.checked);
  click(AccessRole::check_box, "Heights");
  EXPECT_EQ(js.hidden_layers, 128);
  EXPECT_EQ(js.picked_rooms.ids, std::vector<std::string>{"D1"}) << "nothing else changed";
}

TEST_F(ContentsPanel, HidingRoomsCommitsTheTypedNameThenEmptiesThePick) {
  // The room's name field, typed into: it leaves the name each frame.
  PropertiesParts properties;
  // Takes the place of the real details part and leaves the same pending name whenever it is
  // drawn, as a field still being typed into would.
  properties.picked_item_details = [](screen::JobScreen& screen, ui::FrameContext&,
                                      const screen::PanelArgs&) {
    screen.pending_rename = screen::PendingRename{"D1", "Office"};
  };
  parts = job_frame_parts(properties);
  js.picked_rooms.ids = {"D1"};
  frame();
  ASSERT_TRUE(js.pending_rename.has_value());
  click(AccessRole::check_box, "Rooms");
  // 128 for Heights plus bit 0 for Rooms.
  EXPECT_EQ(js.hidden_layers, 129);
  // The order matters: the name belongs to the picked room, so it has to be committed before the
  // pick is emptied. The other way round, the typed text would have no room to go to.
  EXPECT_EQ(js.editor->undo_steps.size(), 1u) << "one undo step for the name";
  EXPECT_EQ(plan::room_name_for_id(*js.editor, "D1"), "Office");
  EXPECT_FALSE(js.pending_rename.has_value());
  EXPECT_TRUE(js.picked_rooms.ids.empty());
}

TEST(ContentsLayers, HidingALayerDropsWhatOfItIsPicked) {
  struct Case {
    std::uint8_t bit;
    bool door, window, furniture, pending_furniture;  // what is left picked
  };
  // Bit 3 drops the door, bit 6 the window, and bit 9 both the picked furniture and the piece
  // waiting to be placed. Bit 4 is a layer with nothing to pick, so all four stay.
  const Case cases[] = {
      {3, false, true, true, true},
      {6, true, false, true, true},
      {9, true, true, false, false},
      {4, true, true, true, true},
  };
  for (const Case& c : cases) {
    screen::JobScreen js;
    // Clears the default of 128, so the expected value below is the single bit of the case.
    js.hidden_layers = 0;
    js.picked_door = screen::OpeningRef{};
    js.picked_window = screen::WindowPick{};
    js.picked_furniture = plan::FurnitureRef{"D1", 0, true};
    js.pending_furniture = screen::PendingFurniture{};
    commands::CommandHost host;
    flip_layer(js, host, c.bit);
    EXPECT_EQ(js.hidden_layers, 1u << c.bit) << int(c.bit);
    EXPECT_EQ(js.picked_door.has_value(), c.door) << int(c.bit);
    EXPECT_EQ(js.picked_window.has_value(), c.window) << int(c.bit);
    EXPECT_EQ(js.picked_furniture.has_value(), c.furniture) << int(c.bit);
    EXPECT_EQ(js.pending_furniture.has_value(), c.pending_furniture) << int(c.bit);
    // Showing it again changes nothing else.
    js.picked_door = screen::OpeningRef{};
    flip_layer(js, host, c.bit);
    EXPECT_EQ(js.hidden_layers, 0) << int(c.bit);
    EXPECT_TRUE(js.picked_door.has_value()) << int(c.bit);
  }
}

TEST(ContentsLayers, HidingRoomsDropsTheShapeBeingDrawnButKeepsTheTool) {
  screen::JobScreen js;
  js.picked_rooms.ids = {"D1"};
  js.by_wall = screen::ByWallSession{};
  js.by_wall->drawing = plan::walls::ByWallDrawing{};
  js.by_wall->typed_length = "12";
  js.pending_furniture = screen::PendingFurniture{};
  commands::CommandHost host;
  flip_layer(js, host, 0);
  // This screen keeps its default 128, so hiding Rooms gives 128 + 1.
  EXPECT_EQ(js.hidden_layers, 129);
  EXPECT_TRUE(js.picked_rooms.ids.empty());
  ASSERT_TRUE(js.by_wall.has_value()) << "the tool stays on";
  // The session outlives its contents: the shape and the typed length are cleared, as they belong
  // to rooms no longer shown, while the tool itself can start again.
  EXPECT_FALSE(js.by_wall->drawing.has_value());
  EXPECT_EQ(js.by_wall->typed_length, "");
  EXPECT_FALSE(js.pending_furniture.has_value());
}

TEST_F(ContentsPanel, ARoomRowPicksAloneOrWithTheOthers) {
  parts.plan_centre = nullptr;  // the plan would take the room to show at once
  frame();
  // A door is picked first to show that picking a room's row replaces it.
  js.picked_door = screen::OpeningRef{};
  click(AccessRole::button, "Room D1");
  EXPECT_EQ(js.picked_rooms.ids, std::vector<std::string>{"D1"});
  EXPECT_EQ(js.reveal_room, "D1");
  EXPECT_FALSE(js.picked_door.has_value());
  frame();
  EXPECT_TRUE(find(AccessRole::button, "Room D1")->state.selected);

  click(AccessRole::button, "Room D1", ui::Mods{.shift = true});
  EXPECT_TRUE(js.picked_rooms.ids.empty()) << "Shift on the only picked room empties the pick";

  // D1 is not in this pick, so Ctrl adds it at the end and keeps the order of the others. Picking
  // without a key would have left D1 alone.
  js.picked_rooms.ids = {"LS1", "D2"};
  click(AccessRole::button, "Room D1", ui::Mods{.ctrl = true});
  EXPECT_EQ(js.picked_rooms.ids, (std::vector<std::string>{"LS1", "D2", "D1"}));
  // Adding to a pick also asks the plan to show the room just added, not the first one picked.
  EXPECT_EQ(js.reveal_room, "D1");
}

TEST_F(ContentsPanel, TheTotalsLineUpWithTheSFColumnWithAndWithoutTheScrollBar) {
  // Drawn twice because whether the table scrolls is stored by one frame and used by the next, so
  // one frame alone could show the totals in a place they don't keep.
  frame();
  frame();
  ASSERT_NE(find(AccessRole::label, "Total"), nullptr);
  ASSERT_NE(find(AccessRole::label, "Carpet"), nullptr);
  ASSERT_NE(find(AccessRole::label, "No carpet"), nullptr);
  // A value in the table's SF column; its right end stands for the column's in the checks that
  // follow.
  const ui::AccessNode* sf = find(AccessRole::label, "120.00");
  ASSERT_NE(sf, nullptr);
  const float column = sf->rect.right;
  const ui::AccessNode* total = find(AccessRole::label, js.editor->plan.total_sf_text);
  ASSERT_NE(total, nullptr);
  EXPECT_NEAR(total->rect.right, column, 0.5f) << "no scroll bar: values end where SF does";

  // A short window: the table scrolls, and from the next frame on the
  // values keep clear of its bar.
  ui.screen.bottom = 640;
  frame();
  frame();
  frame();
  // The flag the totals go by, kept in the UI memory under an id made from the panel's own.
  // Checking it first shows that the window really was short enough to scroll.
  EXPECT_EQ(ui.ctx.memory.stored<bool>(ui::rooms_table_scrolls_id(ui::id("contents"))), true);
  const float scrolled_column = find(AccessRole::label, "120.00")->rect.right;
  EXPECT_LT(scrolled_column, column - 1) << "the bar takes its width from the rows";
  EXPECT_NEAR(find(AccessRole::label, js.editor->plan.total_sf_text)->rect.right, scrolled_column,
              0.5f);

  // Tall again: the bar goes, and the values follow it back.
  ui.screen.bottom = 920;
  frame();
  frame();
  EXPECT_EQ(ui.ctx.memory.stored<bool>(ui::rooms_table_scrolls_id(ui::id("contents"))), false);
  EXPECT_NEAR(find(AccessRole::label, "120.00")->rect.right, column, 0.5f);
  EXPECT_NEAR(find(AccessRole::label, js.editor->plan.total_sf_text)->rect.right, column, 0.5f);
}

TEST_F(ContentsPanel, NoPlanAndNoRooms) {
  // No editor means no plan at all, which is a different state from the plan without rooms below:
  // that one has the table's header and its own note.
  js.editor.reset();
  frame();
  EXPECT_NE(find(AccessRole::label, "No plan yet."), nullptr);
  EXPECT_EQ(find(AccessRole::heading, "Room"), nullptr) << "no header without a plan";
  EXPECT_EQ(find(AccessRole::label, "Total"), nullptr);
  EXPECT_NE(find(AccessRole::check_box, "Rooms"), nullptr) << "the layers still show";

  job::Job empty;
  empty.case_text = "2026-10-02_lee";
  js.editor = plan::editor_fixtures::open_editor(empty);
  frame();
  const ui::AccessNode* header = find(AccessRole::heading, "Room");
  const ui::AccessNode* note = find(AccessRole::label, "No rooms yet.");
  ASSERT_NE(header, nullptr);
  ASSERT_NE(note, nullptr);
  // The note stands under the header, where the first row would be.
  EXPECT_GT(note->rect.top, header->rect.bottom);
  EXPECT_EQ(find(AccessRole::label, "Total"), nullptr);
}

TEST(ContentsTotals, TotalAlwaysCarpetAndNoCarpetOnlyWithSomeOfEach) {
  plan::Plan plan;
  EXPECT_TRUE(contents_totals(plan).empty()) << "no rooms, no totals";
  // One group is enough for the plan to count as having rooms, even with nothing in it.
  plan.groups.resize(1);
  // The unit is taken off the end as often as it occurs, so the doubled " SF" still leaves
  // "583.00".
  plan.total_sf_text = "583.00 SF SF";
  plan.carpeted_sf = 41900;
  plan.carpet_off_sf = 18400;
  EXPECT_EQ(contents_totals(plan), (std::vector<ui::TotalRow>{{"Total", "583.00"}}))
      << "no room has its carpet off";
  plan.carpet_off = {"D1"};
  // Total is read from the text, while the other two are made from areas in hundredths: 41900
  // shows as 419.00. They are not checked against each other, and here they don't add up to 583.
  EXPECT_EQ(contents_totals(plan),
            (std::vector<ui::TotalRow>{
                {"Total", "583.00"}, {"Carpet", "419.00"}, {"No carpet", "184.00"}}));
  plan.carpet_on = false;
  EXPECT_EQ(contents_totals(plan).size(), 1u) << "the job's carpet off";
  plan.carpet_on = true;
  // Some carpet has to be left as well; otherwise the two rows would only repeat the total.
  plan.carpeted_sf = 0;
  EXPECT_EQ(contents_totals(plan).size(), 1u) << "nothing carpeted is left";
  plan.total_sf_text = " SF";
  EXPECT_EQ(contents_totals(plan).front().value, "") << "nothing but \" SF\" shows empty";
}

TEST(ContentsLayers, TheListKeepsRoomForTheTableAndTheTotals) {
  // 66 is kept for the table and 78 for three totals. 400 leaves 256, which is used as it is; 900
  // leaves 756 and is held to eleven rows of 28, or 308; 150 leaves 6 and is raised to one row.
  // With no totals only the 66 comes off.
  EXPECT_EQ(contents_layers_height(400, 3), 400 - 66 - 78);
  EXPECT_EQ(contents_layers_height(900, 3), 11 * 28) << "never taller than its rows";
  EXPECT_EQ(contents_layers_height(150, 3), 28) << "never under one row";
  EXPECT_EQ(contents_layers_height(300, 0), 300 - 66);
}

}  // namespace
}  // namespace plyfold::app
