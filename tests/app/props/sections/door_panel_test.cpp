// The door panel and the doorway heights panel, headless with the real
// fonts: which rows show, what a click or a typed row reports, a locked
// drawn room, and the floor levels across the doorway.
#include "app/props/sections/door_panel.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/ui/core/ui_harness.hpp"
#include "app/ui/fields/field_rows.hpp"
#include "plan/model/notes_fixtures.hpp"

namespace plyfold::app::props {
namespace {

using namespace plan::notes_fixtures;
using ui::AccessRole;

// One inch in the stored unit, so that expected values can be written as fractions: 3 * thick_inch
// / 4 is three quarters.
constexpr units::Thickness thick_inch = units::thickness_per_inch;

// A door with a record in room R1. Without a threshold it is an inside door; passing one makes it
// exterior.
plan::PlanDoor drawn_door(std::optional<job::Threshold> threshold = std::nullopt) {
  plan::PlanDoor door;
  door.source = plan::DoorSource{"R1", 0, 0, true, false};
  door.exterior = std::move(threshold);
  return door;
}

// The rise and the door bottom are left unset, so their rows start as NOT MEASURED.
job::Threshold wood_sill() {
  job::Threshold t;
  t.sill = job::Sill::of(job::SillKind::wood);
  t.leads_to = "garage";
  t.transition = "tucked";
  return t;
}

// Draws a body every frame in a panel at (100, 40); a click or typing goes
// through the harness.
class Panels : public ::testing::Test {
 protected:
  using Body = std::function<void(ui::FrameContext&)>;
  void frame() {
    ui.frame([&](ui::FrameContext& ctx) {
      ImGui::SetCursorScreenPos({100, 40});
      ImGui::BeginChild("side", {340, 860}, false, ImGuiWindowFlags_NoScrollbar);
      body(ctx);
      ImGui::EndChild();
    });
  }
  const ui::AccessNode* node(AccessRole role, std::string_view label) const {
    return ui.ctx.find_node(role, label);
  }
  // Matches the start of a label, for lines whose tail is a caption that the test does not want to
  // fix.
  bool labelled(std::string_view start) const {
    for (const ui::AccessNode& n : ui.ctx.log)
      if (n.role == AccessRole::label && n.label.starts_with(start)) return true;
    return false;
  }
  // The rectangle usually lies in the log, so its centre is read before the first frame fills that
  // log anew.
  void click_at(const ui::Rect& r) {
    ui.move_to((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    frame();
    ui.mouse_down[0] = true;
    frame();
    ui.mouse_down[0] = false;
    frame();
  }
  // Draws once first, so a change the test just made to the door or job is in the log. Returns
  // false without clicking when the node is absent, and callers assert on that.
  bool click(AccessRole role, std::string_view label) {
    frame();
    const ui::AccessNode* n = node(role, label);
    if (!n) return false;
    click_at(n->rect);
    return true;
  }
  // The modifier is set both on the harness and on the key event, and is dropped before the second
  // frame so it does not reach the next key.
  void key(ui::Key k, ui::Mods m = ui::no_mods) {
    ui.mods = m;
    ui.held.insert(k);
    ui.presses.push_back(ui::KeyEvent{k, ui::scancode_of(k), m, false, {}});
    frame();
    ui.held.erase(k);
    ui.mods = ui::no_mods;
    frame();
  }
  // Focuses the row's field, puts the text in place of its own, and
  // presses Enter.
  void type_into(std::string_view label, const std::string& text) {
    // A missing field ends this helper but not the calling test, which then goes on to its own
    // checks.
    ASSERT_TRUE(click(AccessRole::text_field, label)) << label;
    key(ui::Key::a, ui::ctrl_mod);
    key(ui::Key::backspace);
    if (!text.empty()) {
      ui.typed = text;
      ui.presses.push_back(ui::KeyEvent{ui::Key::none, 0, ui::no_mods, false, text});
      frame();
    }
    key(ui::Key::enter);
  }

  ui::test::UiHarness ui;
  // Must be set before the first frame, as calling an empty std::function throws. The derived
  // fixtures do it in their constructors.
  Body body;
};

// Collects what the panel reports but never applies it to the door. A test that wants the next
// state sets it on door itself.
class DoorPanel : public Panels {
 protected:
  DoorPanel() {
    body = [this](ui::FrameContext& ctx) {
      const auto got =
          door_panel(ctx, ui.look, ui.theme(), ui.colors(), ui::id("area"), door, locked);
      // Appended rather than assigned, because a click runs several frames and the report may come
      // in any of them.
      changes.insert(changes.end(), got.begin(), got.end());
    };
  }
  plan::PlanDoor door = drawn_door();
  std::optional<std::string_view> locked;
  std::vector<DoorPanelChange> changes;
};

TEST_F(DoorPanel, ADoorWithoutARecordShowsNothing) {
  // The source is the door's record. Without it the panel draws no rows and reports nothing.
  door.source.reset();
  frame();
  EXPECT_EQ(node(AccessRole::label, "Kind"), nullptr);
  EXPECT_EQ(node(AccessRole::check_box, "Exterior"), nullptr);
  EXPECT_TRUE(changes.empty());
}

TEST_F(DoorPanel, AnInsideDoorShowsKindAndExteriorOnly) {
  frame();
  EXPECT_NE(node(AccessRole::label, "Kind"), nullptr);
  EXPECT_EQ(node(AccessRole::heading, "Threshold"), nullptr);
  EXPECT_EQ(node(AccessRole::text_field, "Leads to"), nullptr);
  ASSERT_TRUE(click(AccessRole::check_box, "Exterior"));
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_TRUE(std::get<ExteriorChange>(changes[0]).exterior);

  changes.clear();
  // The choice that is already set reports no change, so a click on it makes no needless edit.
  ASSERT_TRUE(click(AccessRole::button, "Door"));
  EXPECT_TRUE(changes.empty()) << "the kind it has";
  ASSERT_TRUE(click(AccessRole::button, "Doorwall"));
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_TRUE(std::get<DoorKindChange>(changes[0]).doorwall);
}

TEST_F(DoorPanel, TheSillPickedAndOtherWordsFromTheNextFrame) {
  door = drawn_door(wood_sill());
  frame();
  EXPECT_NE(node(AccessRole::heading, "Threshold"), nullptr);
  ASSERT_TRUE(click(AccessRole::button, "Wood"));
  EXPECT_TRUE(changes.empty());
  ASSERT_TRUE(click(AccessRole::button, "Other"));
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_EQ(std::get<SillChange>(changes[0]).value, job::Sill::other(""));
  // The reported sill is not yet applied and the door still has wood, so the field for the words
  // stays hidden.
  EXPECT_EQ(node(AccessRole::text_field, "Sill is"), nullptr);
  changes.clear();
  ASSERT_TRUE(click(AccessRole::button, "NOT MEASURED"));
  ASSERT_EQ(changes.size(), 1u);
  // NOT MEASURED is itself a choice here, and it reports an empty value.
  EXPECT_EQ(std::get<SillChange>(changes[0]).value, std::nullopt);

  // Applied, "Sill is" shows; emptied, it keeps an empty text.
  door.exterior->sill = job::Sill::other("stone");
  changes.clear();
  type_into("Sill is", "");
  ASSERT_EQ(changes.size(), 1u);
  // Emptied words are an empty text, not a missing value: the sill stays Other. Leads to and
  // Transition, by contrast, are cleared when emptied.
  EXPECT_EQ(std::get<SillWordsChange>(changes[0]).words, "");
}

TEST_F(DoorPanel, EmptiedTextsClearAndThicknessesAreRead) {
  door = drawn_door(wood_sill());
  type_into("Leads to", "");
  type_into("Transition", "");
  type_into("Rise off subfloor", "abc");
  EXPECT_NE(node(AccessRole::label, units::thickness_unreadable_text("abc")), nullptr)
      << "the reader's message under the row";
  // Clicks outside the panel, whose right edge is at 440, to leave the refused text before the row
  // is typed into again.
  click_at({1400, 880, 1401, 881});
  type_into("Rise off subfloor", "3/4");
  // Three changes from four entries, since the unreadable "abc" reported none.
  ASSERT_EQ(changes.size(), 3u);
  EXPECT_EQ(std::get<LeadsToChange>(changes[0]).value, std::nullopt);
  EXPECT_EQ(std::get<TransitionChange>(changes[1]).value, std::nullopt);
  EXPECT_EQ(std::get<RiseChange>(changes[2]).value,
            (units::TypedThickness{"3/4", 3 * thick_inch / 4}));

  changes.clear();
  type_into("Door bottom off subfloor", " 5/8 ");
  ASSERT_EQ(changes.size(), 1u);
  // The blanks around 5/8 do not change the reading. Only the value is compared, not the text kept
  // with it.
  EXPECT_EQ(std::get<DoorBottomChange>(changes[0]).value->value, 5 * thick_inch / 8);
}

TEST_F(DoorPanel, ALockedRoomsRowsAreReadOnlyButItsChoicesAnswer) {
  door = drawn_door(wood_sill());
  locked = "Den";
  frame();
  EXPECT_EQ(node(AccessRole::text_field, "Leads to"), nullptr);
  EXPECT_NE(node(AccessRole::label, "Leads to: garage"), nullptr);
  EXPECT_NE(node(AccessRole::label, "Rise off subfloor: NOT MEASURED"), nullptr);
  EXPECT_NE(node(AccessRole::label, "Door bottom off subfloor: NOT MEASURED"), nullptr);
  // The lock turns the typed rows into labels, yet the choices still report, so whoever receives
  // the changes has to deal with the lock.
  ASSERT_TRUE(click(AccessRole::button, "Metal"));
  ASSERT_TRUE(click(AccessRole::button, "Doorwall"));
  ASSERT_TRUE(click(AccessRole::check_box, "Exterior"));
  ASSERT_EQ(changes.size(), 3u);
  EXPECT_EQ(std::get<SillChange>(changes[0]).value, job::Sill::of(job::SillKind::metal));
  EXPECT_TRUE(std::holds_alternative<DoorKindChange>(changes[1]));
  // The door has a threshold and so starts as exterior, which is why the click asks for false.
  EXPECT_FALSE(std::get<ExteriorChange>(changes[2]).exterior);
}

// Typed text is remembered by field id, so the id must differ both between rows of one door and
// between doors that differ only in their opening.
TEST_F(DoorPanel, TypedRowsKeepTheirTextPerDoor) {
  EXPECT_NE(door_field_id(*drawn_door().source, "rise"),
            door_field_id(*drawn_door().source, "bottom"));
  plan::DoorSource other = *drawn_door().source;
  other.opening = 1;
  EXPECT_NE(door_field_id(*drawn_door().source, "rise"), door_field_id(other, "rise"));
}

TEST(FloorLevelText, NotWorkedOutOneLayerAndSeveral) {
  using units::ThicknessUnit;
  // When a level can't be worked out, the reason travels as the error and is shown in brackets
  // after NOT MEASURED.
  const std::expected<job::FloorStack, std::string> none =
      std::unexpected(std::string("Den has no product picked"));
  EXPECT_EQ(ui::floor_level_text(none, ThicknessUnit::inches),
            "NOT MEASURED (Den has no product picked)");
  const job::FloorStack one{"hard surface", {{"hard surface", "5/8"}}, 5 * thick_inch / 8};
  EXPECT_EQ(ui::floor_level_text(one, ThicknessUnit::inches), "5/8\" (hard surface)");
  // 1/2 is 8/16, and with 7/16 it makes 15/16. Several layers are listed one by one, while a
  // single layer shows just its caption.
  const job::FloorStack two{
      "carpet + pad", {{"carpet", "1/2"}, {"pad", "7/16"}}, 15 * thick_inch / 16};
  EXPECT_EQ(ui::floor_level_text(two, ThicknessUnit::inches), "15/16\" (1/2 carpet + 7/16 pad)");
  // A hundredth of an inch is 0.64 of a sixty-fourth, so it is rounded to 1/64 and marked with
  // "about".
  const job::FloorStack odd{"x", {}, thick_inch / 100};
  EXPECT_EQ(ui::floor_level_text(odd, ThicknessUnit::inches), "about 1/64\" (x)");
}

// Living (R1) has Oak at 3/4 inch and Hall (H) has Tile at 1/2 inch. The job and plan are read
// again on each frame, so a test can change them between frames.
class Heights : public Panels {
 protected:
  Heights() {
    job.layout = job::Layout{};
    job.layout->products = {hard_floor("Oak", 3 * thick_inch / 4),
                            hard_floor("Tile", thick_inch / 2),
                            hard_floor("Vinyl", 5 * thick_inch / 8)};
    job.layout->rooms = {room_entry("R1", "Oak"), room_entry("H", "Tile")};
    plan = plan_of({room_of("R1", "Living"), room_of("H", "Hall")});
    body = [this](ui::FrameContext& ctx) {
      const plan::PlanRoom& room = plan.groups[0].rooms[0];
      if (auto got = doorway_heights_panel(ctx, ui.look, ui.theme(), ui.colors(), ui::id("area"),
                                           plan, job, room, door, units::ThicknessUnit::inches))
        changes.push_back(*got);
    };
  }
  job::Job job;
  plan::Plan plan;
  plan::PlanDoor door = drawn_door();
  std::vector<plan::edit::HeightsChange> changes;
};

TEST_F(Heights, ADoorwayIntoAnotherRoomShowsItsLevel) {
  door.across_room = "H";
  frame();
  EXPECT_NE(node(AccessRole::heading, "Heights"), nullptr);
  EXPECT_TRUE(labelled("This side: Living: 3/4\" (")) << "the stack's own caption";
  EXPECT_TRUE(labelled("Other side: Hall: 1/2\" ("));
  // The level across comes from the other room's product, so there is nothing to type for it.
  EXPECT_EQ(node(AccessRole::text_field, "Other side"), nullptr);
  EXPECT_EQ(node(AccessRole::text_field, "Other side is"), nullptr);
  // 3/4 less 1/2 leaves 1/4, and the words are told from this side. Swapping the two products
  // below turns the same 1/4 into lower.
  EXPECT_NE(node(AccessRole::label, "Difference: 1/4\" higher than Hall"), nullptr);

  std::swap(job.layout->rooms[0].product, job.layout->rooms[1].product);
  frame();
  EXPECT_NE(node(AccessRole::label, "Difference: 1/4\" lower than Hall"), nullptr);
}

TEST_F(Heights, AnExteriorDoorTypesTheOtherSide) {
  door.exterior = job::Threshold{};
  // The tile outside is 3/4 inch, the same as the Oak inside, so the difference reads as level.
  // The empty middle entry is the floor there now, whose thickness is typed further down.
  door.heights = job::Heights{
      job::Noted{"tile", units::TypedThickness{"3/4", 3 * thick_inch / 4}}, {}, "reducer"};
  frame();
  EXPECT_NE(node(AccessRole::text_field, "Other side"), nullptr);
  EXPECT_NE(node(AccessRole::text_field, "Other side is"), nullptr);
  EXPECT_NE(node(AccessRole::label, "Difference: Level with tile"), nullptr);
  type_into("Molding", "");
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_EQ(std::get<plan::edit::Molding>(changes[0]).value, std::nullopt);
  type_into("Its thickness", "1/8");
  // The earlier molding change is still in the list, so the new one is the second.
  ASSERT_EQ(changes.size(), 2u);
  EXPECT_EQ(std::get<plan::edit::ThereNowThickness>(changes[1]).value->value, thick_inch / 8);
}

TEST_F(Heights, ASideNotWorkedOutSaysWhyThisSideFirst) {
  // Only Living loses its product; Hall still has a level. The difference needs both sides, so it
  // gives Living's reason instead of a number.
  job.layout->rooms[0].product.reset();
  job.layout->rooms[0].no_product = true;
  door.across_room = "H";
  frame();
  EXPECT_TRUE(labelled("Difference: NOT MEASURED (Living"));
  EXPECT_TRUE(labelled("This side: Living: NOT MEASURED (Living"));
}

TEST_F(Heights, ALockedDrawnRoomsRowsAreReadOnly) {
  // The lock names the room the door is drawn in by its id, R1, not by its title.
  job.locked = std::vector<std::string>{"R1"};
  frame();
  EXPECT_EQ(node(AccessRole::text_field, "Molding"), nullptr);
  EXPECT_NE(node(AccessRole::label, "Molding: Not picked"), nullptr);
  EXPECT_NE(node(AccessRole::label, "Other side: NOT MEASURED"), nullptr);
  EXPECT_NE(node(AccessRole::label, "There now: Not noted"), nullptr);
  // The door's record is needed here as well: without it even the heading is gone.
  door.source.reset();
  frame();
  EXPECT_EQ(node(AccessRole::heading, "Heights"), nullptr);
}

}  // namespace
}  // namespace plyfold::app::props
