/*
 * Draws the subfloor part by itself in simulated frames and checks its heading, its choices, the
 * field for other words and the tile note. The part fills two lists, and the fixture applies the
 * typed list before the choices once the drawing is over, then keeps both in got. A choice
 * therefore shows in the nodes one frame after the click that made it.
 */
#include "app/props/sections/subfloor_panel.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ui/core/ui_harness.hpp"

namespace plyfold::app::props {
namespace {

using ui::AccessNode;
using ui::AccessRole;
using ui::FrameContext;
using ui::Key;
using ui::Rect;
namespace ne = job::note_edit;

// The label has to match the panel's sentence in full, since nodes are found by their exact text.
const std::string asbestos =
    "9x9 tile (asbestos) is noted in this room. Needs a look and the work order's page 1 say so.";

// The notes' host: draws the part for the room and applies its edits,
// typed first, once the frame is over.
class Subfloor : public ::testing::Test {
 protected:
  void frame() {
    NoteEdits typed;
    NoteEdits choices;
    ui.frame([&](FrameContext& ctx) {
      ImGui::SetCursorScreenPos({100, 40});
      ImGui::BeginChild("props", {320, 860}, false, ImGuiWindowFlags_NoScrollbar);
      const NoteLook nl{ui.look, ui.theme(), ui.colors()};
      subfloor_panel(ctx, nl, ui::id("properties"), room, details, nine_by_nine, typed, choices);
      ImGui::EndChild();
    });
    for (auto* list : {&typed, &choices})
      for (auto& e : *list) {
        // The edit is applied first and only then moved into got.
        job::apply_room_note_edit(e, details);
        got.push_back(std::move(e));
      }
  }
  // r may point into the log, so its middle is taken before the frames that replace the log are
  // drawn.
  void click(const Rect& r) {
    ui.move_to((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    frame();
    ui.mouse_down[0] = true;
    frame();
    ui.mouse_down[0] = false;
    frame();
  }
  const AccessNode* node(AccessRole role, std::string_view label) const {
    return ui.ctx.find_node(role, label);
  }
  std::string header() const {
    const AccessNode* n = node(AccessRole::heading, "Subfloor");
    return n ? n->state.value : "";
  }
  // Clicks the heading, which turns the fold over; a section already open would be folded.
  void open() { click(node(AccessRole::heading, "Subfloor")->rect); }
  bool picked(std::string_view label) const {
    const AccessNode* n = node(AccessRole::segment, "Subfloor: " + std::string(label));
    return n && n->state.selected;
  }
  void choose(std::string_view label) {
    click(node(AccessRole::segment, "Subfloor: " + std::string(label))->rect);
    // The click's edit lands after its last drawing, so this extra frame lets picked() see the new
    // choice.
    frame();
  }

  ui::test::UiHarness ui;
  std::string room = "r3";
  job::RoomDetails details;
  bool nine_by_nine = false;
  std::vector<job::RoomNoteEdit> got;
};

TEST_F(Subfloor, TheHeaderSaysWhatIsNoted) {
  struct Case {
    std::optional<job::Subfloor> subfloor;
    std::size_t problems;
    std::string want;
  };
  const std::vector<Case> cases = {
      {std::nullopt, 0, "Subfloor: Not known"},
      {job::Subfloor::other("  sleepers "), 0, "Subfloor: sleepers"},
      {job::Subfloor::other("  "), 0, "Subfloor: Other"},
      {job::Subfloor::of(job::SubfloorKind::concrete), 2, "Subfloor: Concrete, 2 problems"},
      {job::Subfloor::of(job::SubfloorKind::concrete), 1, "Subfloor: Concrete, 1 problem"},
  };
  for (const Case& c : cases) {
    // Subfloor and problems are both set again for each row, so nothing carries over. Words are
    // trimmed for the heading, and blank words read as "Other".
    details.subfloor = c.subfloor;
    details.subfloor_problems.assign(c.problems, job::SubfloorProblem{});
    frame();
    EXPECT_EQ(header(), c.want);
  }
  // details still holds the last row's single problem. The text brings its own leading comma, so
  // it can be put straight after the subfloor's name.
  EXPECT_EQ(problem_count_text(details), ", 1 problem");
}

TEST_F(Subfloor, ChoicesPickedAndClicked) {
  frame();
  EXPECT_EQ(node(AccessRole::segment, "Subfloor: Not known"), nullptr) << "folded at first";
  open();
  EXPECT_TRUE(picked("Not known"));
  EXPECT_NE(node(AccessRole::label, "Problems"), nullptr);
  choose("Concrete");
  ASSERT_EQ(got.size(), 1u);
  EXPECT_TRUE(picked("Concrete"));
  choose("Concrete");
  EXPECT_EQ(got.size(), 1u) << "the picked choice gives no edit";

  details.subfloor = job::Subfloor::other("sleepers");
  frame();
  // Other is already picked, so this gives no edit and the words "sleepers" survive. Going by way
  // of Plywood, below, loses them and Other starts empty.
  choose("Other");
  EXPECT_EQ(got.size(), 1u);
  EXPECT_EQ(details.subfloor, job::Subfloor::other("sleepers"));
  choose("Plywood");
  choose("Other");
  EXPECT_EQ(details.subfloor, job::Subfloor::other(""));
}

TEST_F(Subfloor, TheWordsRowCommitsTrimmedWords) {
  details.subfloor = job::Subfloor::of(job::SubfloorKind::plywood);
  frame();
  open();
  EXPECT_EQ(node(AccessRole::text_field, "Subfloor is"), nullptr);
  // The words row is looked up by its id, so the test doesn't depend on its label or value.
  ui::UiId field = room_noted_field_id(room, "subfloor-words", 0);
  choose("Other");
  const AccessNode* row = nullptr;
  for (const AccessNode& n : ui.ctx.log)
    if (n.id == field) row = &n;
  ASSERT_NE(row, nullptr) << "the words row shows once Other is noted";
  click(row->rect);
  ui.mods = ui::ctrl_mod;
  ui.held.insert(Key::a);
  ui.presses.push_back(ui::KeyEvent{Key::a, ui::scancode_of(Key::a), ui::ctrl_mod, false, {}});
  frame();
  ui.held.erase(Key::a);
  ui.mods = ui::no_mods;
  ui.typed = "  sleepers  ";
  ui.presses.push_back(ui::KeyEvent{Key::none, 0, ui::no_mods, false, "  sleepers  "});
  frame();
  ui.move_to(1400, 880);
  // The middle of this rectangle is 1400, 880, well outside the panel. The click takes focus from
  // the field, which commits the words with their blanks trimmed.
  click({1390, 870, 1410, 890});
  ASSERT_FALSE(got.empty());
  EXPECT_EQ(got.back(), job::RoomNoteEdit(ne::SetSubfloorWords{"sleepers"}));
  EXPECT_EQ(details.subfloor, job::Subfloor::other("sleepers"));
}

// The tile note depends on nine_by_nine and on the section being open, not on which subfloor is
// noted.
TEST_F(Subfloor, TheTileNoteShowsOnlyWhileOpen) {
  nine_by_nine = true;
  frame();
  EXPECT_EQ(node(AccessRole::label, asbestos), nullptr);
  open();
  EXPECT_NE(node(AccessRole::label, asbestos), nullptr) << "with no subfloor noted too";
}

// The fold is kept per room, so opening it in r3 leaves r4 folded.
TEST_F(Subfloor, OpenInOneRoomFoldedInAnother) {
  frame();
  open();
  EXPECT_NE(node(AccessRole::segment, "Subfloor: Not known"), nullptr);
  room = "r4";
  frame();
  EXPECT_EQ(node(AccessRole::segment, "Subfloor: Not known"), nullptr);
}

}  // namespace
}  // namespace plyfold::app::props
