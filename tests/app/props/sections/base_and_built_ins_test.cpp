/*
 * Drives the subfloor, wall base and built-ins sections with clicks and typing, then compares both
 * what is drawn and what the room's details hold. The fixture collects a frame's edits in two
 * lists, typed ones and choices, and applies them to the details after the frame, so a change
 * shows from the next frame on. Tests often set the details directly as a starting point, and need
 * a frame before they look up a node. A section's heading is clicked before its rows are used. The
 * last test checks the order of one row's edits without drawing anything.
 */
#include "app/props/sections/base_and_built_ins.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/props/sections/subfloor_panel.hpp"
#include "app/ui/core/imgui_color.hpp"
#include "app/ui/core/ui_harness.hpp"

namespace plyfold::app::props {
namespace {

using ui::AccessNode;
using ui::AccessRole;
using ui::FrameContext;
using ui::Key;
using ui::Rect;
namespace ne = job::note_edit;

// The part under the room notes, drawn for one room; its edits are
// applied, typed first, once the frame is over.
class UnderTheFloor : public ::testing::Test {
 protected:
  void frame() {
    NoteEdits typed;
    NoteEdits choices;
    ui.frame([&](FrameContext& ctx) {
      ImGui::SetCursorScreenPos({100, 10});
      ImGui::BeginChild("props", {320, 900}, false, ImGuiWindowFlags_NoScrollbar);
      const NoteLook nl{ui.look, ui.theme(), ui.colors()};
      subfloor_panel(ctx, nl, ui::id("properties"), room, details, false, typed, choices);
      ImGui::EndChild();
    });
    last.clear();
    // Typed edits go first because both kinds name a row by its index before the frame. If a text
    // for row 2 and the removal of row 0 arrive together, removing first would leave the text
    // pointing at an index that now belongs to another row or to none.
    for (auto* list : {&typed, &choices})
      for (auto& e : *list) {
        job::apply_room_note_edit(e, details);
        last.push_back(e);
        got.push_back(std::move(e));
      }
  }
  // The centre is worked out before the first frame, since r may lie in the log that the frame
  // fills anew. Any edit from the release is already applied on return, but not yet drawn.
  void click(const Rect& r) {
    ui.move_to((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    frame();
    ui.mouse_down[0] = true;
    frame();
    ui.mouse_down[0] = false;
    frame();
  }
  void click(AccessRole role, std::string_view label) {
    const AccessNode* n = node(role, label);
    ASSERT_NE(n, nullptr) << label;
    click(n->rect);
    // One more frame, so that the nodes show the details as the click left them.
    frame();
  }
  // Replaces the field's text but presses no Enter, so the text stays uncommitted until a later
  // click takes the focus away. Tests rely on this to bring a typed edit and a choice together.
  void retype(ui::UiId field, const std::string& text) {
    const AccessNode* n = by_id(field);
    ASSERT_NE(n, nullptr);
    click(n->rect);
    ui.mods = ui::ctrl_mod;
    ui.held.insert(Key::a);
    ui.presses.push_back(ui::KeyEvent{Key::a, ui::scancode_of(Key::a), ui::ctrl_mod, false, {}});
    frame();
    ui.held.erase(Key::a);
    ui.mods = ui::no_mods;
    frame();
    // There is nothing to type over the selection, so Backspace deletes it.
    if (text.empty()) {
      key(Key::backspace);
      return;
    }
    ui.typed = text;
    ui.presses.push_back(ui::KeyEvent{Key::none, 0, ui::no_mods, false, text});
    frame();
  }
  void key(Key k) {
    ui.held.insert(k);
    ui.presses.push_back(ui::KeyEvent{k, ui::scancode_of(k), ui::no_mods, false, {}});
    frame();
    ui.held.erase(k);
    frame();
  }
  const AccessNode* node(AccessRole role, std::string_view label) const {
    return ui.ctx.find_node(role, label);
  }
  // Null when the field is not drawn, which tests use to show that a row is absent.
  const AccessNode* by_id(ui::UiId id) const {
    for (const AccessNode& n : ui.ctx.log)
      if (n.id == id) return &n;
    return nullptr;
  }
  // Matches the whole label but any role, unlike node(), so it also finds texts whose role doesn't
  // matter to the test.
  bool shows(std::string_view text) const {
    for (const AccessNode& n : ui.ctx.log)
      if (n.label == text) return true;
    return false;
  }
  // The heading's value holds the title and its summary, such as "Subfloor: Not known, 3
  // problems". A missing heading gives an empty text, so the comparison fails without a null being
  // read.
  std::string header(std::string_view title) const {
    const AccessNode* n = node(AccessRole::heading, title);
    return n ? n->state.value : "";
  }
  void open(std::string_view title) { click(AccessRole::heading, title); }
  // The rules between problems: lines of the row-border colour.
  int rules() const {
    // Looks at the first vertex of each group of four, the size of a filled rectangle or a glyph,
    // so that one rule counts once. Anything else in the same colour is counted too, which is why
    // tests compare with a count taken earlier.
    int count = 0;
    const ImU32 colour = ui::im_color(ui.colors().row_border);
    const ImDrawData* data = ImGui::GetDrawData();
    for (int l = 0; l < data->CmdListsCount; ++l) {
      const ImDrawList* list = data->CmdLists[l];
      for (int v = 0; v + 3 < list->VtxBuffer.Size; v += 4)
        if (list->VtxBuffer[v].col == colour) ++count;
    }
    return count;
  }

  ui::test::UiHarness ui;
  std::string room = "r5";
  job::RoomDetails details;
  // Gathers edits over the whole test, so an empty list shows that no step so far reported
  // anything.
  std::vector<job::RoomNoteEdit> got;
  std::vector<job::RoomNoteEdit> last;
};

TEST_F(UnderTheFloor, ProblemsListedWithTheirRows) {
  frame();
  open("Subfloor");
  EXPECT_TRUE(shows("No problems noted."));
  EXPECT_NE(node(AccessRole::button, "Add problem"), nullptr);
  // The count with no problems listed is the base that the later counts are measured from.
  const int bare_rules = rules();

  details.subfloor_problems = {{job::ProblemKind::uneven, std::nullopt, std::nullopt}};
  frame();
  EXPECT_TRUE(shows("Uneven, needs leveling"));
  EXPECT_NE(node(AccessRole::link, "Remove problem 1: Uneven, needs leveling"), nullptr);
  EXPECT_FALSE(shows("No problems noted."));
  EXPECT_EQ(rules(), bare_rules) << "no rule above the first";

  details.subfloor_problems = {{job::ProblemKind::cracks, std::nullopt, std::nullopt},
                               {job::ProblemKind::moisture, std::nullopt, std::nullopt},
                               {job::ProblemKind::other, std::nullopt, std::nullopt}};
  frame();
  // Three problems have two gaps between them, so two rules are added.
  EXPECT_EQ(rules(), bare_rules + 2);
  EXPECT_NE(node(AccessRole::link, "Remove problem 2: Moisture"), nullptr);
  EXPECT_EQ(header("Subfloor"), "Subfloor: Not known, 3 problems");
}

// A text typed into a row below is committed to its own problem as the
// Remove click takes the focus, before the rows move up; no row then
// shows text typed into another.
TEST_F(UnderTheFloor, RemovingAProblemKeepsTypedTextOnItsOwnProblem) {
  details.subfloor_problems = {{job::ProblemKind::cracks, "by the tub", std::nullopt},
                               {job::ProblemKind::moisture, std::nullopt, std::nullopt},
                               {job::ProblemKind::squeaks, std::nullopt, std::nullopt}};
  frame();
  open("Subfloor");
  // The id counts rows from 0 while the Remove label counts from 1: the text goes to the squeaks
  // row, and the link below removes the cracks row.
  retype(room_noted_field_id(room, "problem-where", 2), "hall");
  click(AccessRole::link, "Remove problem 1: Cracks");
  ASSERT_EQ(details.subfloor_problems.size(), 2u);
  // Moisture moved up into row 0 and must not take over "by the tub", which left with the cracks.
  EXPECT_EQ(details.subfloor_problems[0].where, std::nullopt);
  EXPECT_EQ(details.subfloor_problems[1].kind, job::ProblemKind::squeaks);
  EXPECT_EQ(details.subfloor_problems[1].where, "hall");
  frame();
  // The fields are checked as well as the details: ids go by row, so a leftover text under an old
  // id would show on the wrong problem.
  EXPECT_EQ(by_id(room_noted_field_id(room, "problem-where", 0))->state.value, "");
  EXPECT_EQ(by_id(room_noted_field_id(room, "problem-where", 1))->state.value, "hall");

  details.subfloor_problems[0].where = "by the door";
  frame();
  retype(room_noted_field_id(room, "problem-where", 0), "");
  // A spot far to the right of the panel, which ends at 420. It only takes the focus away, and the
  // emptied text is then committed as no place at all rather than as an empty text.
  click({1390, 880, 1410, 900});
  EXPECT_EQ(details.subfloor_problems[0].where, std::nullopt);
}

TEST_F(UnderTheFloor, AddingAProblemOrNot) {
  frame();
  open("Subfloor");
  click(AccessRole::button, "Add problem");
  EXPECT_NE(node(AccessRole::button, "Cancel: add problem"), nullptr);
  click(AccessRole::button, "Cancel: add problem");
  // Opening the choices and cancelling them are matters of display, so neither makes an edit.
  EXPECT_TRUE(got.empty());
  EXPECT_NE(node(AccessRole::button, "Add problem"), nullptr);
  click(AccessRole::button, "Add problem");
  click(AccessRole::segment, "Problem: Moisture");
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0], job::RoomNoteEdit(ne::AddProblem{job::ProblemKind::moisture}));
  // Picking a kind closes the choices by itself.
  EXPECT_EQ(node(AccessRole::button, "Cancel: add problem"), nullptr);
  EXPECT_EQ(header("Subfloor"), "Subfloor: Not known, 1 problem");
  EXPECT_EQ(problem_kind_choices()[4].hover, "Add a problem: soft spots or rot");
}

TEST_F(UnderTheFloor, WallBase) {
  struct Case {
    std::optional<job::WallBase> base;
    std::string header;
  };
  // A base of the other kind is shown in its own words, so "stone" stands in the heading where the
  // others have a fixed name.
  const std::vector<Case> cases = {
      {std::nullopt, "Wall base: Not noted"},
      {job::WallBase::of(job::WallBaseKind::none), "Wall base: None"},
      {job::WallBase::of(job::WallBaseKind::ceramic_tile), "Wall base: Ceramic tile"},
      {job::WallBase::other("stone"), "Wall base: stone"},
  };
  const std::string tile =
      "Plan how the new floor meets the tile base. It's in Needs a look and the work order's "
      "Check box.";
  frame();
  open("Wall base");
  for (const Case& c : cases) {
    details.wall_base = c.base;
    frame();
    EXPECT_EQ(header("Wall base"), c.header);
    // The note belongs to ceramic tile alone; the remaining cases check that it stays away.
    EXPECT_EQ(shows(tile), c.base && c.base->kind() == job::WallBaseKind::ceramic_tile);
    const ui::UiId words = room_noted_field_id(room, "wall-base-words", 0);
    EXPECT_EQ(by_id(words) != nullptr, c.base && c.base->is_other());
  }
  // The loop ends with the stone base still in place, and the next clicks start from it.
  EXPECT_EQ(by_id(room_noted_field_id(room, "wall-base-words", 0))->state.value, "stone");
  click(AccessRole::segment, "Wall base: Other");
  EXPECT_EQ(details.wall_base, job::WallBase::other("stone")) << "Other kept its words";
  click(AccessRole::segment, "Wall base: Not noted");
  EXPECT_EQ(details.wall_base, std::nullopt);
  EXPECT_EQ(header("Wall base"), "Wall base: Not noted");
}

TEST_F(UnderTheFloor, BuiltIns) {
  frame();
  EXPECT_EQ(header("Built-ins"), "Built-ins: none");
  open("Built-ins");
  EXPECT_TRUE(shows("No built-ins noted."));
  click(AccessRole::button, "Add built-in");
  click(AccessRole::segment, "Built-in: Kitchen island");
  ASSERT_EQ(details.built_ins.size(), 1u);
  // A new built-in starts with a count of 1 and no base.
  EXPECT_EQ(details.built_ins[0],
            (job::BuiltIn{job::BuiltInKind::of(job::BuiltInWhat::kitchen_island), 1, {}}));

  details.built_ins = {{job::BuiltInKind::of(job::BuiltInWhat::vanity), 2, std::nullopt}};
  frame();
  // The 2 is the count held by the single entry, not the number of entries.
  EXPECT_EQ(header("Built-ins"), "Built-ins: 2, base not noted");
  EXPECT_TRUE(node(AccessRole::segment, "Built-in 1 base: Not noted")->state.selected);
  EXPECT_TRUE(shows(built_in_base_note(details.built_ins[0]).text));
  click(AccessRole::segment, "Built-in 1 base: Cabinet base");
  EXPECT_EQ(details.built_ins[0].base, job::BuiltInBase::cabinet);
  EXPECT_TRUE(shows("Takes shoe molding."));
  EXPECT_EQ(header("Built-ins"), "Built-ins: 2");

  // Two built-ins without names: their labels fall back to "Built-in", and the number before the
  // colon tells them apart.
  details.built_ins = {{job::BuiltInKind::other(""), 1, std::nullopt},
                       {job::BuiltInKind::other(""), 1, std::nullopt}};
  frame();
  EXPECT_NE(node(AccessRole::link, "Remove built-in 1: Built-in"), nullptr);
  EXPECT_NE(node(AccessRole::segment, "Built-in 2 base: Cabinet base"), nullptr);
  // The name is typed into the second row and the first is removed. The click commits the name to
  // index 1 before the removal, and the named entry then moves to index 0.
  retype(room_noted_field_id(room, "built-in-name", 1), "hutch");
  click(AccessRole::link, "Remove built-in 1: Built-in");
  ASSERT_EQ(details.built_ins.size(), 1u);
  EXPECT_EQ(details.built_ins[0].what, job::BuiltInKind::other("hutch")) << "named, then moved up";
  frame();
  EXPECT_EQ(by_id(room_noted_field_id(room, "built-in-name", 0))->state.value, "hutch");
  EXPECT_EQ(by_id(room_noted_field_id(room, "built-in-name", 1)), nullptr);
}

// Both edits carry index 1. Were the removal first, the count of 3 would land on whichever
// built-in had moved up into that place. A report with nothing set gives no edits.
TEST(BuiltInRowEdits, TheCountBeforeRemove) {
  RowReport both;
  both.count = 3;
  both.removed = true;
  const NoteEdits edits = built_in_row_edits(both, 1);
  ASSERT_EQ(edits.size(), 2u);
  EXPECT_EQ(edits[0], job::RoomNoteEdit(ne::SetBuiltInCount{1, 3}));
  EXPECT_EQ(edits[1], job::RoomNoteEdit(ne::RemoveBuiltIn{1}));
  EXPECT_TRUE(built_in_row_edits(RowReport{}, 0).empty());
}

}  // namespace
}  // namespace plyfold::app::props
