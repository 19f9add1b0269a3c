// The picked room's carpet section: the rules behind its texts, and the
// section drawn headless over a job with no layout and with two rooms.
#include "app/views/room_carpet_panel.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/commands/recording_host.hpp"
#include "app/ui/core/ui_harness.hpp"
#include "job/derived/room_product.hpp"
#include "layout/drafts/queries.hpp"
#include "plan/rebuild/editor_fixtures.hpp"

namespace plyfold::app::views {
namespace {

// For reason_user the room's saved entry picks between two texts. A moved seam or a set piece
// count gives "Held as laid", even when the entry also has a turned direction; with neither, or
// with no entry at all, the text is that of a flip.
TEST(CarpetDirectionReason, ByTheLayReason) {
  job::RoomLayout turned;
  turned.lay = job::Axis::y;
  job::RoomLayout shifted = turned;
  shifted.shift = "0'4";
  job::RoomLayout filled = turned;
  filled.fills.push_back(job::FillEdit{1, 2, {}});
  EXPECT_EQ(carpet_direction_reason(layout::reason_user, &turned), "You flipped it.");
  EXPECT_EQ(carpet_direction_reason(layout::reason_user, nullptr), "You flipped it.");
  EXPECT_EQ(carpet_direction_reason(layout::reason_user, &shifted),
            "Held as laid when you changed its seams.");
  EXPECT_EQ(carpet_direction_reason(layout::reason_user, &filled),
            "Held as laid when you changed its seams.");
  EXPECT_EQ(carpet_direction_reason(layout::reason_marked, nullptr),
            "Over the nose, as marked on.");
  EXPECT_EQ(carpet_direction_reason(layout::reason_pick, nullptr),
            "Plyfold Pro's pick: it uses the least carpet.");
  EXPECT_EQ(carpet_direction_reason(layout::reason_flight, nullptr), "Down the steps.");
  EXPECT_EQ(carpet_runs_text(layout::lay_along_x), "left to right \u2194");
  EXPECT_EQ(carpet_runs_text(layout::lay_along_y), "up and down \u2195");
}

// The value is the shift less the layout's offset, brought into the range from just above minus
// half a usable width up to half of it. With w at 2272, half is 1136: 1136 stays, 1152 becomes
// 1152 - 2272 = -1120, and 2304 comes round to 32. Without an offset the shift itself is taken.
TEST(SeamsMoved, WithinHalfAUsableWidthEitherWay) {
  const units::Length w = 2272;  // a 12'0 roll with 2" trim
  struct Row {
    units::Length shift;
    std::optional<units::Length> offset;
    units::Length value;
  };
  for (const Row row :
       {Row{64, 80, -16}, Row{w / 2 + 16, 0, w / 2 + 16 - w}, Row{w / 2, 0, w / 2}, Row{0, 16, -16},
        Row{48, std::nullopt, 48}, Row{-32, std::nullopt, -32}, Row{w + 32, 0, 32}}) {
    EXPECT_EQ(seams_moved_value(w, row.shift, row.offset), row.value)
        << row.shift << " against " << row.offset.value_or(-1);
  }
  // Bringing a value into range divides by the width, so 0 can't be used as it is. Counted as 1,
  // it turns any whole shift into 0.
  EXPECT_EQ(seams_moved_value(0, 5, 0), 0) << "a width of 0 counts as 1";
  EXPECT_EQ(seams_moved_text(-16), units::length_text(-16));
  // A positive move needs its plus sign added, while a negative one is shown just as length_text
  // writes it.
  EXPECT_EQ(seams_moved_text(64), "+" + units::length_text(64));
  EXPECT_EQ(seams_moved_text(0), "Not moved");
}

layout::LaidRoom room_with_strip(std::uint64_t max_pieces, std::uint64_t pieces) {
  layout::LaidRoom room;
  room.number = 3;
  layout::NarrowStrip strip;
  strip.strip = 2;
  strip.width = 15 * 16;
  strip.length = 16 * 192;
  strip.pieces = pieces;
  strip.max_pieces = max_pieces;
  room.narrow_strips.push_back(strip);
  return room;
}

// A row is marked as yours when the room's entry holds a fill for that strip. narrow_strip_click
// answers with the edit to make, or with nothing when the click would change nothing.
TEST(NarrowStrips, TheUsersCountAndTheLayoutsOwn) {
  layout::LaidRoom room = room_with_strip(3, 2);
  job::RoomLayout entry;
  entry.fills.push_back(job::FillEdit{2, 2, {}});
  const NarrowStripRow yours = narrow_strip_rows(room, &entry).at(0);
  EXPECT_EQ(yours.label, "Strip 3.2, " + units::length_text_whole_inches(15 * 16) + " x " +
                             units::length_text_whole_inches(16 * 192));
  EXPECT_EQ(yours.choices, 3u);
  EXPECT_EQ(yours.current, 2u);
  EXPECT_EQ(yours.note, "2 pieces (yours)");
  EXPECT_FALSE(yours.drop_down);
  EXPECT_EQ(narrow_strip_click(yours, 2, 2), std::nullopt) << "the same count, no positions";
  EXPECT_EQ(narrow_strip_click(yours, 2, 3), (screen::CarpetFill{2, 3}));

  // The same laid room without an entry. The count is then the layout's own choice, so clicking
  // the count it already shows is still an edit: it turns that choice into the user's.
  const NarrowStripRow own = narrow_strip_rows(room, nullptr).at(0);
  EXPECT_EQ(own.note, "2 pieces (Plyfold Pro's)");
  EXPECT_EQ(narrow_strip_click(own, 2, 2), (screen::CarpetFill{2, 2})) << "a click pins it";

  entry.fills[0].at = {"4'0"};
  EXPECT_EQ(narrow_strip_click(narrow_strip_rows(room, &entry).at(0), 2, 2),
            (screen::CarpetFill{2, 2}))
      << "positions set: the count clears them";

  // Five possible counts call for a drop-down where three did not. The largest count decides this,
  // not the present one, which is 1 here.
  const NarrowStripRow five = narrow_strip_rows(room_with_strip(5, 1), nullptr).at(0);
  EXPECT_TRUE(five.drop_down);
  EXPECT_EQ(five.note, "1 piece (Plyfold Pro's)");
}

// The argument is the number of rolls. With a single one, its waste is that of the whole job.
TEST(WasteHover, SpeaksOfTheRollOrTheJob) {
  EXPECT_NE(waste_hover_text(2).find("this roll's carpet"), std::string_view::npos);
  EXPECT_NE(waste_hover_text(1).find("the job's carpet"), std::string_view::npos);
}

// Opens a fixture job in the Seams view and draws the panel alone in a column 320 wide. No carpet
// layout is applied at the start, so each test puts what the panel is to find into
// js.applied_layout.
class CarpetPanel : public ::testing::Test {
 protected:
  CarpetPanel() {
    js.editor = plan::editor_fixtures::open_editor();
    js.seams_view = true;
  }
  void frame() {
    ui.frame([&](ui::FrameContext& ctx) {
      const screen::PanelArgs args{ui.look, ui.theme(), ui::ThemeKind::light,
                                   ui::Rect{0, 0, 320, 900}};
      room_carpet_panel(js, ctx, args, host);
    });
  }
  ui::test::UiHarness ui;
  screen::JobScreen js;
  commands::RecordingHost host;
};

TEST_F(CarpetPanel, NoLayoutShowsNothing) {
  // A room is picked, so it is the missing layout that keeps the section empty.
  js.picked_rooms.ids = {js.editor->plan.groups[0].rooms[0].id};
  frame();
  for (const ui::AccessNode& n : ui.ctx.log) {
    EXPECT_EQ(n.role == ui::AccessRole::heading || n.role == ui::AccessRole::label, false)
        << n.label;
  }
}

TEST_F(CarpetPanel, TwoRoomsPickedAskForOne) {
  // An empty layout is still a layout, so the panel gets past the check for one and on to the
  // number of picked rooms.
  js.applied_layout.layout = layout::CarpetLayout{};
  std::vector<std::string> ids;
  for (const plan::PlanGroup& g : js.editor->plan.groups) {
    for (const plan::PlanRoom& r : g.rooms) ids.push_back(r.id);
  }
  ASSERT_GE(ids.size(), 2u);
  js.picked_rooms.ids = {ids[0], ids[1]};
  frame();
  std::vector<std::string> labels;
  for (const ui::AccessNode& n : ui.ctx.log) labels.push_back(n.label);
  EXPECT_EQ(labels, (std::vector<std::string>{std::string(pick_one_room_text)}));
}

TEST_F(CarpetPanel, ARoomTheLayoutDoesntHoldShowsItsHeadingAndFloorOnly) {
  // The layout holds no rooms, so the picked room is found in the plan alone. That is enough for
  // its heading, while the direction and the pieces need a laid room.
  js.applied_layout.layout = layout::CarpetLayout{};
  const plan::PlanRoom& room = js.editor->plan.groups[0].rooms[0];
  js.picked_rooms.ids = {room.id};
  frame();
  EXPECT_NE(ui.ctx.find_node(ui::AccessRole::heading, room.name), nullptr);
  EXPECT_EQ(ui.ctx.find_node(ui::AccessRole::heading, "Carpet direction"), nullptr);
  EXPECT_EQ(ui.ctx.find_node(ui::AccessRole::heading, "Pieces"), nullptr);
}

// Looks for a label that starts with the given text, in any role, so a test needn't spell out the
// figures or words that follow. An empty start matches the first node there is.
bool shows(const ui::FrameContext& ctx, std::string_view start) {
  for (const ui::AccessNode& n : ctx.log) {
    if (n.label.rfind(start, 0) == 0) return true;
  }
  return false;
}

TEST_F(CarpetPanel, AFlightRunsDownTheStepsWithNoWasteSeamsOrPieces) {
  const plan::PlanRoom* flight = nullptr;
  for (const plan::PlanGroup& g : js.editor->plan.groups) {
    for (const plan::PlanRoom& r : g.rooms) {
      if (r.stairs && !flight) flight = &r;
    }
  }
  ASSERT_NE(flight, nullptr);
  layout::LaidRoom laid;
  // The panel pairs a laid room with the picked one by id, so this has to be the plan room's own.
  laid.id = flight->id;
  laid.name = flight->name;
  laid.lay_reason = layout::reason_flight;
  laid.lay = layout::lay_along_y;
  laid.notes.push_back(layout::RoomNote{std::nullopt, "Nose 1\" over", layout::note_doorway_seam});
  laid.stairs = layout::StairLayout{};
  laid.stairs->step_count = 13;
  layout::LaidPiece piece;
  piece.name = "4.1";
  laid.pieces.push_back(piece);
  layout::CarpetLayout whole;
  whole.rooms.push_back(laid);
  js.applied_layout.layout = whole;
  js.picked_rooms.ids = {flight->id};
  frame();
  EXPECT_TRUE(shows(ui.ctx, "The carpet runs"));
  EXPECT_TRUE(shows(ui.ctx, "Down the steps."));
  EXPECT_TRUE(shows(ui.ctx, stairs_cut_text));
  EXPECT_TRUE(shows(ui.ctx, "Nose 1\" over")) << "its notes, with no heading";
  EXPECT_FALSE(shows(ui.ctx, "Needs a look"));
  EXPECT_FALSE(shows(ui.ctx, "Seams moved"));
  EXPECT_FALSE(shows(ui.ctx, "Waste"));
  EXPECT_TRUE(shows(ui.ctx, "Cut in")) << "the stairs section, which lists the cuts itself";
}

TEST_F(CarpetPanel, ARoomTurnedThenWithSeamsMovedIsHeldAsLaid) {
  const plan::PlanRoom& room = js.editor->plan.groups[0].rooms[0];
  job::RoomLayout entry;
  entry.room = room.id;
  entry.lay = job::Axis::y;
  // The entry has a turned direction as well; this shift is what changes the reason from a flip to
  // held as laid.
  entry.shift = "0'4";
  js.editor->job.layout.emplace();
  js.editor->job.layout->rooms.push_back(entry);
  layout::LaidRoom laid;
  laid.id = room.id;
  laid.name = room.name;
  laid.lay = layout::lay_along_y;
  laid.lay_reason = layout::reason_user;
  layout::LaidPiece piece;
  piece.name = "1.1";
  piece.width = 12 * 192;
  piece.cut_length = 10 * 192;
  laid.pieces.push_back(piece);
  layout::CarpetLayout whole;
  whole.rooms.push_back(laid);
  js.applied_layout.layout = whole;
  js.picked_rooms.ids = {room.id};
  frame();
  EXPECT_TRUE(shows(ui.ctx, room.name));
  EXPECT_TRUE(shows(ui.ctx, "Carpet direction"));
  EXPECT_TRUE(shows(ui.ctx, "The carpet runs: up and down \u2195"));
  EXPECT_TRUE(shows(ui.ctx, "Held as laid when you changed its seams."));
  // 0'4 is 4 x 16 = 64 units, a positive move, hence the plus sign.
  EXPECT_TRUE(shows(ui.ctx, "Seams moved: +" + units::length_text(64)));
  EXPECT_TRUE(shows(ui.ctx, "1.1: " + layout::cut_size_text(piece)));
}

TEST_F(CarpetPanel, FivePiecesOrMoreAreChosenFromADropDown) {
  // A copy: the edit below makes the plan anew.
  const plan::PlanRoom room = js.editor->plan.groups[0].rooms[0];
  // At most 5 pieces and now 2: enough choices for the drop-down, and a present count that differs
  // from the 4 picked below, so the click is a real change.
  layout::LaidRoom laid = room_with_strip(5, 2);
  laid.id = room.id;
  laid.name = room.name;
  layout::CarpetLayout whole;
  whole.rooms.push_back(laid);
  js.applied_layout.layout = whole;
  js.picked_rooms.ids = {room.id};
  frame();
  const std::string label = "Strip 3.2, " + units::length_text_whole_inches(15 * 16) + " x " +
                            units::length_text_whole_inches(16 * 192);
  const ui::AccessNode* field = nullptr;
  for (const ui::AccessNode& n : ui.ctx.log) {
    if (n.label.rfind(label, 0) == 0) field = &n;
  }
  ASSERT_NE(field, nullptr);
  const ui::Rect at = field->rect;
  EXPECT_TRUE(shows(ui.ctx, "2 pieces (Plyfold Pro's)"));
  // No segment of the five counts: they wait behind the field.
  EXPECT_EQ(ui.ctx.find_node(ui::AccessRole::button, "5"), nullptr);

  ui.move_to((at.left + at.right) / 2, (at.top + at.bottom) / 2);
  for (int i = 0; i < 45; ++i) frame();
  EXPECT_NE(ui.ctx.find_node(ui::AccessRole::tooltip,
                             "How many pieces this strip is cut in. Click for the choices"),
            nullptr);

  ui.click(at, [&](ui::FrameContext& ctx) {
    room_carpet_panel(js, ctx, {ui.look, ui.theme(), ui::ThemeKind::light, {0, 0, 320, 900}}, host);
  });
  // The click opens the list, and one more frame is drawn so that its buttons are in the log.
  frame();
  for (const std::string k : {"1", "2", "3", "4", "5"}) {
    EXPECT_NE(ui.ctx.find_node(ui::AccessRole::button, k), nullptr) << k;
  }
  const ui::AccessNode* four = ui.ctx.find_node(ui::AccessRole::button, "4");
  ASSERT_NE(four, nullptr);
  const ui::Rect choice = four->rect;
  ui.click(choice, [&](ui::FrameContext& ctx) {
    room_carpet_panel(js, ctx, {ui.look, ui.theme(), ui::ThemeKind::light, {0, 0, 320, 900}}, host);
  });
  ASSERT_TRUE(js.editor->job.layout);
  const job::RoomLayout* entry = job::find_room_layout(js.editor->job.layout->rooms, room.id);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->fills, (std::vector<job::FillEdit>{{2, 4, {}}}));
  // Two clicks but one step: opening the list is no edit, choosing from it is.
  ASSERT_EQ(js.editor->undo_steps.size(), 1u);
  EXPECT_EQ(js.editor->undo_steps.back().label, "fill pieces in " + room.name);
}

}  // namespace
}  // namespace plyfold::app::views
