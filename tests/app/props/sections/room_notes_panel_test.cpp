/*
 * Runs the room notes panel frame by frame with a simulated pointer and keys, then checks the
 * edits it hands back and the accessibility nodes it logs. Each frame draws from details, applies
 * the returned edits to details unless apply is off, and keeps them in got. Because edits land
 * after the drawing, the log still shows the state before them, so a test draws another frame to
 * see their effect. Every frame also replaces the log, so node pointers and references taken from
 * it hold only until the next one.
 */
#include "app/props/sections/room_notes_panel.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ui/core/ui_harness.hpp"
#include "job/derived/details_words.hpp"

namespace plyfold::app::props {
namespace {

using ui::AccessNode;
using ui::AccessRole;
using ui::FrameContext;
using ui::Key;
using ui::Rect;
namespace ne = job::note_edit;

// The text has to be a size parse_vent_size accepts, because its result is dereferenced at once.
job::Vent vent(job::DetailCount count, std::string text) {
  return job::Vent{count, *job::parse_vent_size(text)};
}

// The Properties panel around the notes: it draws them for the picked
// room and applies what they hand back once the frame is over.
class NotesPanel : public ::testing::Test {
 protected:
  void frame() {
    RoomEdits edits = ui.frame([&](FrameContext& ctx) {
      ImGui::SetCursorScreenPos({100, 40});
      ImGui::BeginChild("props", {320, 860}, false, ImGuiWindowFlags_NoScrollbar);
      const NoteLook nl{ui.look, ui.theme(), ui.colors()};
      RoomEdits out =
          room_notes_panel(ctx, nl, ui::id("properties"), room, details, hard, false, subfloor);
      ImGui::EndChild();
      // Copied out so the tests can search the nodes and the focus after the drawing has returned.
      log = ctx.log;
      focused = ctx.focused;
      return out;
    });
    for (auto& [id, e] : edits) {
      EXPECT_EQ(id, room);
      // Applied before the move into got, since a moved-from edit can't be relied on to hold its
      // value.
      if (apply) job::apply_room_note_edit(e, details);
      got.push_back(std::move(e));
    }
  }
  // r may refer into the log, which the frames replace, so its middle is worked out before the
  // first of them is drawn.
  void click(const Rect& r) {
    ui.move_to((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    press_release();
  }
  // The point lies far to the right of the panel, which spans x 100 to 420, so the press takes
  // focus from a field without touching another row.
  void click_elsewhere() {
    ui.move_to(1400, 880);
    press_release();
  }
  // Three frames: one with the button up so the panel sees the pointer arrive, one with it down,
  // and one with it up again. The edits of all three land in got, and the log is left as the
  // release frame drew it.
  void press_release() {
    frame();
    ui.mouse_down[0] = true;
    frame();
    ui.mouse_down[0] = false;
    frame();
  }
  // The key is both held and reported as a press for one frame. The second frame runs with it
  // released, so it isn't still down for the next step.
  void key(Key k, ui::Mods m = ui::no_mods) {
    ui.mods = m;
    ui.held.insert(k);
    ui.presses.push_back(ui::KeyEvent{k, ui::scancode_of(k), m, false, {}});
    frame();
    ui.held.erase(k);
    ui.mods = ui::no_mods;
    frame();
  }
  // The click gives the field focus, Ctrl+A selects the old text, and the typed text replaces it.
  // Focus stays in the field, so the caller still has to press a key or click elsewhere to finish
  // the entry.
  void retype(const Rect& field, const std::string& text) {
    click(field);
    key(Key::a, ui::ctrl_mod);
    ui.typed = text;
    ui.presses.push_back(ui::KeyEvent{Key::none, 0, ui::no_mods, false, text});
    frame();
  }
  // Matches come in log order. A stepper's two buttons share one label, so index 0 is the minus
  // and index 1 the plus.
  std::vector<const AccessNode*> all(AccessRole role, std::string_view label) const {
    std::vector<const AccessNode*> out;
    for (const AccessNode& n : log)
      if (n.role == role && n.label == label) out.push_back(&n);
    return out;
  }
  const AccessNode* node(AccessRole role, std::string_view label) const {
    const auto found = all(role, label);
    return found.empty() ? nullptr : found.front();
  }
  // Compares labels whatever the role, so it finds buttons, notes and error sentences alike.
  bool shows(std::string_view text) const {
    for (const AccessNode& n : log)
      if (n.label == text) return true;
    return false;
  }
  // The tooltip once the pointer has rested on the rectangle.
  // The rectangle is copied: the frames below replace the log it came from.
  bool help_over(const Rect r, std::string_view help) {
    ui.move_to((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    // The pointer stays still for 40 frames, long enough for the hover delay to pass.
    for (int i = 0; i < 40; ++i) frame();
    return node(AccessRole::tooltip, help) != nullptr;
  }
  const AccessNode& field(std::string_view name) const {
    const AccessNode* n = node(AccessRole::text_field, name);
    EXPECT_NE(n, nullptr) << name;
    return *n;
  }
  const AccessNode* header(std::string_view title) const {
    return node(AccessRole::heading, title);
  }

  ui::test::UiHarness ui;
  std::string room = "r7";
  job::RoomDetails details;
  bool hard = true;
  // When false, details stays as the test set it, so later frames keep drawing the state before
  // the edit.
  bool apply = true;
  SubfloorPart subfloor;
  // Not emptied between steps, so the sizes the tests expect count up over all frames so far.
  std::vector<job::RoomNoteEdit> got;
  ui::AccessLog log;
  std::optional<ui::UiId> focused;
};

TEST_F(NotesPanel, StepperLimitsAndTheirHelp) {
  details.vents = {vent(1, "4x10"), vent(99, "4 x 12")};
  frame();
  const auto first = all(AccessRole::button, "Vents, row 1");
  const auto second = all(AccessRole::button, "Vents, row 2");
  ASSERT_EQ(first.size(), 2u);
  ASSERT_EQ(second.size(), 2u);
  EXPECT_TRUE(first[0]->state.disabled);  // "−" at the least count
  EXPECT_FALSE(first[1]->state.disabled);
  EXPECT_EQ(first[0]->state.value, "1");
  EXPECT_TRUE(second[1]->state.disabled);  // "+" at 99
  // Copies: each frame replaces the log the nodes point into.
  const Rect fewer = first[0]->rect;
  const Rect more = second[1]->rect;
  const Rect first_more = first[1]->rect;
  const Rect second_fewer = second[0]->rect;
  EXPECT_TRUE(help_over(fewer, "None to take off"));
  EXPECT_TRUE(help_over(more, "99 at most"));
  EXPECT_TRUE(help_over(first_more, "One more"));
  EXPECT_TRUE(help_over(second_fewer, "One fewer"));
  EXPECT_NEAR(fewer.width(), 28, 0.5);
  EXPECT_NEAR(fewer.height(), 24, 0.5);
  // A click on the disabled minus must give no edit, so the count can't drop below 1 this way.
  click(fewer);
  EXPECT_TRUE(got.empty());
}

TEST_F(NotesPanel, AListedFixtureFromNothingToOneAndBack) {
  frame();
  const auto toilet = all(AccessRole::button, "Toilet");
  ASSERT_EQ(toilet.size(), 2u);
  EXPECT_EQ(toilet[0]->state.value, "0");
  EXPECT_TRUE(toilet[0]->state.disabled);
  click(toilet[1]->rect);
  ASSERT_EQ(got.size(), 1u);
  // The edit carries the fixture's index and the new count, not a step: going up gives {0, 1} and
  // going back down gives {0, 0}.
  EXPECT_EQ(got[0], job::RoomNoteEdit(ne::SetFixtureCount{0, 1}));
  ASSERT_TRUE(details.fixtures && details.fixtures->toilet);
  EXPECT_EQ(*details.fixtures->toilet, 1);
  // The edit was applied after the last drawing, so another frame is needed before the log shows
  // the count of 1.
  frame();
  click(all(AccessRole::button, "Toilet")[0]->rect);
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[1], job::RoomNoteEdit(ne::SetFixtureCount{0, 0}));
  // A count of zero is stored as no value, so the optional is empty rather than holding 0.
  EXPECT_FALSE(details.fixtures->toilet);
}

TEST_F(NotesPanel, ASizeTypedIsCommittedWhenLeft) {
  details.vents = {vent(1, "4x10")};
  frame();
  retype(field("Vent size, row 1").rect, "4 x 12");
  click_elsewhere();
  ASSERT_EQ(got.size(), 1u);
  const auto* size = std::get_if<ne::SetVentSize>(&got[0]);
  ASSERT_NE(size, nullptr);
  EXPECT_EQ(size->index, 0u);
  EXPECT_EQ(size->size.text, "4 x 12");
  // Lengths are in sixteenths of an inch: 4 x 16 = 64 and 12 x 16 = 192.
  EXPECT_EQ(size->size.across, 64);
  EXPECT_EQ(size->size.long_side, 192);
  // The same text with blanks around it is no change.
  retype(field("Vent size, row 1").rect, " 4 x 12 ");
  click_elsewhere();
  EXPECT_EQ(got.size(), 1u);
}

TEST_F(NotesPanel, EscapeShowsTheStoredSizeAgain) {
  details.vents = {vent(1, "4x10")};
  frame();
  retype(field("Vent size, row 1").rect, "6x");
  // Escape drops the half-typed size without an edit, and the field goes back to the text in
  // details.
  key(Key::escape);
  frame();
  EXPECT_TRUE(got.empty());
  EXPECT_EQ(field("Vent size, row 1").state.value, "4x10");
}

// Text that can't be read as a size is neither committed nor thrown away. Enter leaves the focus
// in the field, and after a click elsewhere the typing and its sentence are still there to be put
// right.
TEST_F(NotesPanel, AMistypedSizeKeepsFocusTextAndSentence) {
  details.vents = {vent(1, "4x10")};
  frame();
  retype(field("Vent size, row 1").rect, "4 by 9");
  key(Key::enter);
  frame();
  EXPECT_TRUE(got.empty());
  const ui::UiId id = field("Vent size, row 1").id;
  EXPECT_EQ(focused, id);
  EXPECT_EQ(field("Vent size, row 1").state.value, "4 by 9");
  // Taken from the parser itself, so the test follows any change in the wording.
  const std::string sentence = job::parse_vent_size("4 by 9").error();
  EXPECT_TRUE(shows(sentence));
  click_elsewhere();
  frame();
  EXPECT_EQ(field("Vent size, row 1").state.value, "4 by 9");
  EXPECT_TRUE(shows(sentence));
  EXPECT_TRUE(got.empty());
}

// Row 2 goes wrong first and row 1 second. The sentence shown is row 1's, so the choice goes by
// the order of the rows from the top.
TEST_F(NotesPanel, OfTwoMistypedRowsTheFirstSentenceShows) {
  details.vents = {vent(1, "4x10"), vent(1, "4x12")};
  frame();
  retype(field("Vent size, row 2").rect, "0x4");
  click_elsewhere();
  retype(field("Vent size, row 1").rect, "4 by");
  click_elsewhere();
  frame();
  EXPECT_TRUE(shows(job::parse_vent_size("4 by").error()));
  EXPECT_FALSE(shows(job::parse_vent_size("0x4").error()));
}

// Until a heading is clicked, hard decides whether the sections are open. A click is then
// remembered for that room alone: r7 stays folded after a visit to r8, where the vents are still
// open.
TEST_F(NotesPanel, SectionsOpenForHardSurfaceAndStayFoldedPerRoom) {
  hard = false;
  frame();
  for (const char* title : {"Heat vents", "Appliances", "Plumbing fixtures"}) {
    ASSERT_NE(header(title), nullptr) << title;
    EXPECT_EQ(header(title)->state.value, std::string(title) + ": none");
  }
  EXPECT_FALSE(shows("Add vent"));
  hard = true;
  frame();
  EXPECT_TRUE(shows("Add vent"));
  EXPECT_TRUE(shows("Add other appliance"));
  EXPECT_TRUE(shows("Add other fixture"));
  click(header("Heat vents")->rect);
  frame();
  EXPECT_FALSE(shows("Add vent"));
  EXPECT_TRUE(shows("Add other appliance"));
  room = "r8";
  frame();
  EXPECT_TRUE(shows("Add vent"));
  room = "r7";
  frame();
  EXPECT_FALSE(shows("Add vent"));
}

TEST_F(NotesPanel, Summaries) {
  job::RoomDetails d;
  EXPECT_EQ(vents_summary(d), "none");
  EXPECT_EQ(appliances_summary(d), "none");
  EXPECT_EQ(fixtures_summary(d), "none");
  d.appliances = job::Appliances{};
  d.appliances->dishwasher = true;
  EXPECT_EQ(appliances_summary(d), "dishwasher noted");
  // The number adds up counts: 1 washer + 1 dryer + 2 freezers = 4. The dishwasher is a yes or no,
  // so it follows in words and stays out of the sum.
  d.appliances->washer = 1;
  d.appliances->dryer = 1;
  d.appliances->other = {job::Named{"freezer", 2}};
  EXPECT_EQ(appliances_summary(d), "4, dishwasher noted");
  // Vents are summed by count, 2 + 3 = 5, not by the number of rows.
  d.vents = {vent(2, "4x10"), vent(3, "4x12")};
  EXPECT_EQ(vents_summary(d), "5");
  EXPECT_EQ(noted_count_text(0), "none");
  EXPECT_EQ(noted_count_text(12), "12");
}

TEST_F(NotesPanel, AddVentThenTheSizeNote) {
  frame();
  EXPECT_TRUE(shows("No vents noted."));
  click(node(AccessRole::button, "Add vent")->rect);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0], job::RoomNoteEdit(ne::AddVent{}));
  frame();
  EXPECT_TRUE(shows("Size across x long, in inches: 4x10, 4 x 12, 2 1/4 x 12."));
  // AddVent carries no values, so the row starts as a single 4x10 vent.
  EXPECT_EQ(field("Vent size, row 1").state.value, "4x10");
  ASSERT_NE(header("Heat vents"), nullptr);
  EXPECT_EQ(header("Heat vents")->state.value, "Heat vents: 1");
}

TEST_F(NotesPanel, ASizeTypedThenARemoveAboveLandInOrder) {
  details.vents = {vent(1, "4x10"), vent(2, "4x12")};
  frame();
  retype(field("Vent size, row 2").rect, "6x12");
  click(node(AccessRole::link, "Remove vents, row 1")->rect);
  // The click on Remove also ends the typing in row 2. The size edit has to come first: it names
  // index 1, and once row 0 is gone only index 0 is left.
  ASSERT_EQ(got.size(), 2u);
  const auto* size = std::get_if<ne::SetVentSize>(&got[0]);
  ASSERT_NE(size, nullptr);
  EXPECT_EQ(size->index, 1u);
  EXPECT_EQ(got[1], job::RoomNoteEdit(ne::RemoveVent{0}));
  ASSERT_EQ(details.vents.size(), 1u);
  EXPECT_EQ(details.vents[0].size.text, "6x12");
  EXPECT_EQ(details.vents[0].count, 2);
}

TEST_F(NotesPanel, RemovingARowForgetsTheTypingBelowIt) {
  details.vents = {vent(1, "4x10"), vent(1, "4x12"), vent(1, "6x10")};
  frame();
  retype(field("Vent size, row 3").rect, "6 by");
  click_elsewhere();
  frame();
  ASSERT_TRUE(shows(job::parse_vent_size("6 by").error()));
  // Row 3 becomes row 2 when row 1 goes. The typed "6 by" belonged to the old position, so it is
  // dropped and both remaining rows show their stored sizes.
  click(node(AccessRole::link, "Remove vents, row 1")->rect);
  frame();
  ASSERT_EQ(details.vents.size(), 2u);
  EXPECT_EQ(field("Vent size, row 1").state.value, "4x12");
  EXPECT_EQ(field("Vent size, row 2").state.value, "6x10");
  EXPECT_FALSE(shows(job::parse_vent_size("6 by").error()));
}

TEST_F(NotesPanel, UntickingTheDishwasherKeepsItsNoteThatFrame) {
  details.appliances = job::Appliances{};
  details.appliances->dishwasher = true;
  // Holding the edit back shows that the panel draws the note from details, not from the tick just
  // changed. The note goes once the edit is applied by hand below.
  apply = false;
  frame();
  const std::string kick =
      "Built in: the floor goes just under the kick plate. The installer doesn't move it.";
  EXPECT_TRUE(shows(kick));
  const AccessNode* tick = node(AccessRole::check_box, "Dishwasher (built in)");
  ASSERT_NE(tick, nullptr);
  click(tick->rect);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0], job::RoomNoteEdit(ne::SetDishwasher{false}));
  EXPECT_TRUE(shows(kick));
  job::apply_room_note_edit(got[0], details);
  frame();
  EXPECT_FALSE(shows(kick));
}

TEST_F(NotesPanel, AddOtherApplianceGivesAnUnnamedRow) {
  frame();
  click(node(AccessRole::button, "Add other appliance")->rect);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0], job::RoomNoteEdit(ne::AddOther{false}));
  frame();
  ASSERT_TRUE(details.appliances);
  ASSERT_EQ(details.appliances->other.size(), 1u);
  // The new row has an empty name and a count of 1; while the name is empty the panel asks for
  // one.
  EXPECT_EQ(details.appliances->other[0], (job::Named{"", 1}));
  EXPECT_EQ(field("Other appliance, row 1").state.value, "");
  EXPECT_TRUE(shows("Name it"));
  EXPECT_NE(node(AccessRole::link, "Remove Other appliance, row 1"), nullptr);
  retype(field("Other appliance, row 1").rect, " freezer ");
  click_elsewhere();
  // Blanks around the name are trimmed before it is stored.
  EXPECT_EQ(details.appliances->other[0].name, "freezer");
}

TEST_F(NotesPanel, UnderConcreteTheFloorDrainComesFirst) {
  details.subfloor = job::Subfloor::of(job::SubfloorKind::concrete);
  frame();
  const float drain = all(AccessRole::button, "Floor drain")[0]->rect.top;
  const float toilet = all(AccessRole::button, "Toilet")[0]->rect.top;
  EXPECT_LT(drain, toilet);
  click(all(AccessRole::button, "Floor drain")[1]->rect);
  ASSERT_EQ(got.size(), 1u);
  // The floor drain keeps index 3 though it is drawn first here. The index names the fixture, not
  // its place on screen.
  EXPECT_EQ(got[0], job::RoomNoteEdit(ne::SetFixtureCount{3, 1}));
}

TEST_F(NotesPanel, TheSubfloorPartIsDrawnLastAndItsTypedEditsGoFirst) {
  std::string seen_room;
  // The button edit is pushed before the typed one on purpose: the panel still has to hand back
  // the typed one first.
  subfloor = [&](FrameContext&, std::string_view r, const job::RoomDetails&, bool, NoteEdits& typed,
                 NoteEdits& buttons) {
    seen_room = std::string(r);
    buttons.push_back(ne::RemoveProblem{0});
    typed.push_back(ne::SetSubfloorWords{"sleepers"});
  };
  // details holds no problem for RemoveProblem{0} to take out, so the edits are collected and not
  // applied.
  apply = false;
  frame();
  EXPECT_EQ(seen_room, room);
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0], job::RoomNoteEdit(ne::SetSubfloorWords{"sleepers"}));
  EXPECT_EQ(got[1], job::RoomNoteEdit(ne::RemoveProblem{0}));
}

}  // namespace
}  // namespace plyfold::app::props
