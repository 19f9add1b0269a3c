/*
 * Types into each kind of entry field as a user would and checks what is echoed, refused, held and
 * committed. A small panel draws the field for one frame at a time, stores a committed value for
 * the next frame and keeps the last outcome for the test to read. Unfinished text lives in the
 * context's memory under the field's id, so the tests look there as well as at the text shown.
 * Clicks need a frame drawn beforehand, since they aim at the rectangle that frame reported. The
 * parsers behind the fields are also checked directly, without a frame.
 */
#include "app/ui/fields/typed_field.hpp"

#include <gtest/gtest.h>

#include "app/ui/core/draw_list_reader.hpp"
#include "app/ui/core/imgui_color.hpp"
#include "app/ui/core/ui_harness.hpp"
#include "app/ui/fields/entry_fields.hpp"
#include "job/derived/number_words.hpp"
#include "units/length.hpp"

namespace plyfold::app::ui {
namespace {

// A panel holding one typed field, which applies what the field commits,
// as a panel does, before the next frame.
template <typename T>
class Panel {
 public:
  using Draw =
      std::function<TypedFieldOutcome<T>(FrameContext&, const UiLook&, const ThemeColors&, UiId,
                                         std::string_view, const EntryFieldOptions&)>;
  Panel(test::UiHarness& ui, Draw draw, std::string value,
        std::function<std::string(const T&)> print)
      : ui_(ui), draw_(std::move(draw)), print_(std::move(print)) {
    // The parameter hides the member of the same name, so the member needs `this->`.
    this->value = std::move(value);
  }

  // One frame; the field is drawn unless `shown` is off.
  TypedFieldOutcome<T> frame() {
    // The frame returns the body's outcome, which replaces the one before. A test that needs
    // something told on a single frame has to read it before drawing another.
    last = ui_.frame([&](FrameContext& ctx) {
      TypedFieldOutcome<T> out;
      if (shown) {
        ImGui::SetCursorScreenPos({100, 100});
        out = draw_(ctx, ui_.look, ui_.colors(), field, value, options);
        // Kept for click_in and for the colour searches; while the field is not drawn it holds the
        // last place.
        rect = out.response.rect;
        // The next field of the panel, for Tab to move to.
        ImGui::SetCursorScreenPos({100, 200});
        ImGui::InputText("##next field", next_text.data(), next_text.size());
        const AccessNode* node = nullptr;
        for (const AccessNode& n : ctx.log) {
          // Matched by role and id, because the other input in the panel is a text field too.
          if (n.role == AccessRole::text_field && n.id == field) node = &n;
        }
        // With no node logged, `shows` and `focused` keep their values from the last frame that
        // had one.
        if (node) {
          shows = node->state.value;
          focused = node->state.focused;
        }
      }
      return out;
    });
    // Applied after the frame has ended, so the field draws the new value one frame later. That is
    // why tests draw once more before they read `shows`.
    if (last.committed) {
      commits.push_back(*last.committed);
      value = print_(*last.committed);
    }
    return last;
  }
  // Aims 20 points inside the left edge at half the height, using the rectangle of the last frame
  // drawn with the field.
  void click_in() {
    ui_.move_to(rect.left + 20, (rect.top + rect.bottom) / 2);
    press_release();
  }
  void click_elsewhere() {
    // Far from both inputs, which start at (100, 100) and (100, 200), so the press takes the focus
    // from the field.
    ui_.move_to(1400, 880);
    press_release();
  }
  // Draws two frames, one with the key down and one with it up, so `last` is the outcome of the
  // second. The modifiers are put back before that second frame.
  void key(Key k, Mods m = no_mods) {
    const Mods before = ui_.mods;
    ui_.mods = m;
    ui_.held.insert(k);
    ui_.presses.push_back(KeyEvent{k, scancode_of(k), m, false, {}});
    frame();
    ui_.held.erase(k);
    ui_.mods = before;
    frame();
  }
  // Replaces the field's text with `text`, typed in one frame.
  void retype(const std::string& text) {
    // Ctrl+A selects the old text first, so that what is typed takes its place instead of being
    // added to it.
    key(Key::a, ctrl_mod);
    ui_.typed = text;
    ui_.presses.push_back(KeyEvent{Key::none, 0, no_mods, false, text});
    frame();
  }
  void erase() {
    key(Key::a, ctrl_mod);
    key(Key::backspace);
  }
  // The text being typed as the context remembers it for this field's id; nullopt means that
  // nothing is stored.
  std::optional<TypingState> typing() const { return typing_text(ui_.ctx.memory, field); }

  UiId field = id("window panel", std::string_view("w1"), std::string_view("width"));
  EntryFieldOptions options{200, 28, false};
  std::string value;
  // Off stands for a panel that closes: the frame runs but the field is left out.
  bool shown = true;
  TypedFieldOutcome<T> last;
  std::vector<T> commits;
  Rect rect;
  std::string shows;
  bool focused = false;
  std::array<char, 32> next_text{};

 private:
  void press_release() {
    // A frame with the button still up comes first, so the pointer is already over its target when
    // the press arrives.
    frame();
    ui_.mouse_down[0] = true;
    frame();
    ui_.mouse_down[0] = false;
    frame();
  }
  test::UiHarness& ui_;
  Draw draw_;
  std::function<std::string(const T&)> print_;
};

using Length = units::Length;

class LengthField : public ::testing::Test {
 protected:
  LengthField()
      : panel(ui, length_entry_field, "10'",
              [](const Length& l) { return units::length_text(l); }) {
    // One frame up front, so that `rect` is known before a test clicks.
    panel.frame();
  }
  test::UiHarness ui;
  Panel<Length> panel;
};

TEST_F(LengthField, NeverFocusedOrClickedThroughStoresNothing) {
  for (int i = 0; i < 3; ++i) panel.frame();
  EXPECT_EQ(panel.typing(), std::nullopt);
  panel.click_in();
  EXPECT_TRUE(panel.focused);
  // Focus alone stores no typing; only an edit does.
  EXPECT_EQ(panel.typing(), std::nullopt);
  panel.click_elsewhere();
  EXPECT_FALSE(panel.focused);
  EXPECT_TRUE(panel.commits.empty());
  EXPECT_EQ(panel.typing(), std::nullopt);
  EXPECT_EQ(panel.shows, "10'");
}

TEST_F(LengthField, BlanksAroundTheSameTextAreNoEdit) {
  panel.value = "12'6";
  // The new value is drawn once before the click, so the typing starts from 12'6 and not from the
  // 10' the panel began with.
  panel.frame();
  panel.click_in();
  panel.retype("  12'6  ");
  // The typed text differs from the value only by its outer blanks, so nothing is pending and
  // Enter has nothing to commit.
  EXPECT_EQ(panel.last.pending_text, std::nullopt);
  panel.key(Key::enter);
  EXPECT_TRUE(panel.commits.empty());
  EXPECT_EQ(panel.typing(), std::nullopt);
}

TEST_F(LengthField, EchoWhileTypingThenEnterCommits) {
  panel.click_in();
  panel.retype("12.5'");
  EXPECT_EQ(panel.last.echo, "= 12'6");
  EXPECT_EQ(panel.last.pending_text, "12.5'");
  EXPECT_EQ(panel.last.message, std::nullopt);
  panel.key(Key::enter);
  ASSERT_EQ(panel.commits.size(), 1u);
  // A foot is 192 units, as the tests below spell out, so 12.5 feet is 12.5 * 192 = 2400.
  EXPECT_EQ(panel.commits[0], 2400);
  panel.frame();
  EXPECT_EQ(panel.shows, "12'6");
  EXPECT_EQ(panel.typing(), std::nullopt);
}

// 12'6 is already how the program prints that length, so an echo would only repeat it. The edit is
// pending all the same, since it differs from the stored 10'.
TEST_F(LengthField, TheProgramsOwnTextHasNoEcho) {
  panel.click_in();
  panel.retype("12'6");
  EXPECT_EQ(panel.last.pending_text, "12'6");
  EXPECT_EQ(panel.last.echo, std::nullopt);
}

TEST_F(LengthField, TabAndShiftTabCommitAndSayWhichWay) {
  panel.click_in();
  panel.retype("11'");
  panel.key(Key::tab);
  ASSERT_EQ(panel.commits.size(), 1u);
  EXPECT_EQ(panel.commits[0], 11 * 192);
  // The exit is told on the frame the field lets go, after the press frame.
  panel.click_in();
  panel.retype("9'");
  // The steps of key() written out, because the outcome of the press frame is needed as well and
  // key() leaves only the later one in `last`.
  const Mods before = ui.mods;
  ui.mods = shift_mod;
  ui.held.insert(Key::tab);
  ui.presses.push_back(KeyEvent{Key::tab, scancode_of(Key::tab), shift_mod, false, {}});
  const TabExit on_press = panel.frame().tab_exit;
  ui.held.erase(Key::tab);
  // Shift is up again before the second frame, yet the exit is still Backward: the direction comes
  // from the press.
  ui.mods = before;
  const TabExit on_release = panel.frame().tab_exit;
  EXPECT_EQ(on_press, TabExit::NotByTab);
  EXPECT_EQ(on_release, TabExit::Backward);
  ASSERT_EQ(panel.commits.size(), 2u);
  EXPECT_EQ(panel.commits[1], 9 * 192);
}

// The exit is read from the frame after the press, as in the Shift+Tab case, here without a
// modifier.
TEST_F(LengthField, TabForwardIsReported) {
  panel.click_in();
  panel.retype("11'");
  ui.held.insert(Key::tab);
  ui.presses.push_back(KeyEvent{Key::tab, scancode_of(Key::tab), no_mods, false, {}});
  panel.frame();
  ui.held.erase(Key::tab);
  EXPECT_EQ(panel.frame().tab_exit, TabExit::Forward);
}

TEST_F(LengthField, TabOnABadTextKeepsTheFocus) {
  panel.click_in();
  panel.retype("twelve");
  ui.held.insert(Key::tab);
  ui.presses.push_back(KeyEvent{Key::tab, scancode_of(Key::tab), no_mods, false, {}});
  panel.frame();
  ui.held.erase(Key::tab);
  // A refused text is not an exit, so a panel that moves to its next field on a Tab exit stays
  // where it is.
  EXPECT_EQ(panel.frame().tab_exit, TabExit::NotByTab);
  // Two more frames, so that the focus is checked once it has settled and not in the middle of the
  // Tab.
  panel.frame();
  panel.frame();
  EXPECT_TRUE(panel.focused);
  EXPECT_TRUE(panel.commits.empty());
  EXPECT_TRUE(panel.last.message.has_value());
  EXPECT_EQ(panel.shows, "twelve");
}

TEST_F(LengthField, EscapeDropsTheTextAndItsMessage) {
  panel.click_in();
  panel.retype("twelve");
  // Enter on a text that can't be read commits nothing and leaves the field focused with its
  // message, which is the state Escape has to clear.
  panel.key(Key::enter);
  ASSERT_TRUE(panel.last.message.has_value());
  panel.frame();
  ASSERT_TRUE(panel.focused);
  panel.key(Key::escape);
  panel.frame();
  EXPECT_EQ(panel.last.message, std::nullopt);
  EXPECT_EQ(panel.typing(), std::nullopt);
  EXPECT_EQ(panel.shows, "10'");
  EXPECT_TRUE(panel.commits.empty());
}

TEST_F(LengthField, ABadTextLeftByAClickStaysUntilTheValueChanges) {
  panel.click_in();
  panel.retype("twelve");
  panel.click_elsewhere();
  for (int i = 0; i < 5; ++i) panel.frame();
  EXPECT_FALSE(panel.focused);
  EXPECT_EQ(panel.shows, "twelve");
  // The expected message is taken from the length parser itself, so a change of its wording does
  // not break this test.
  EXPECT_EQ(panel.last.message, units::parse_length_input("twelve", false).error());
  // The red-pen edge of a held bad text.
  EXPECT_TRUE(test::vertices_of_color_in(im_color(ui.colors().mark_filled), panel.rect));
  // An undo elsewhere changes the value: the field shows it.
  panel.value = "8'";
  panel.frame();
  EXPECT_EQ(panel.shows, "8'");
  EXPECT_EQ(panel.last.message, std::nullopt);
  EXPECT_EQ(panel.typing(), std::nullopt);
  EXPECT_FALSE(test::vertices_of_color_in(im_color(ui.colors().mark_filled), panel.rect));
}

TEST_F(LengthField, RightAlignedTextEndsAtTheBoxEdge) {
  panel.options.right_aligned = true;
  panel.frame();
  panel.frame();
  const ImU32 ink = im_color(ui.colors().ink);
  const auto idle = test::vertices_of_color_in(ink, panel.rect);
  ASSERT_TRUE(idle);
  // The text ends 12 points inside the box. The box is 200 wide, so ink that starts past 100 from
  // its left lies wholly in the right half.
  EXPECT_NEAR(idle->right, panel.rect.right - 12, 2.0f);
  EXPECT_GT(idle->left, panel.rect.left + 100);
  panel.click_in();
  panel.frame();
  const auto typing = test::vertices_of_color_in(ink, panel.rect);
  ASSERT_TRUE(typing);
  EXPECT_NEAR(typing->right, panel.rect.right - 12, 4.0f);
  EXPECT_GT(typing->left, panel.rect.left + 100);
}

// A field id reused for whichever door is picked would show door A's bad
// text on door B (and Enter would commit it there); ids made of the panel,
// the item and the field keep them apart.
TEST_F(LengthField, OneFieldPerItemKeepsTypingApart) {
  const UiId door_a = id("door panel", std::string_view("door a"), std::string_view("width"));
  const UiId door_b = id("door panel", std::string_view("door b"), std::string_view("width"));
  panel.field = door_a;
  // Both doors have the same value on purpose. A changed value would clear the held text by itself
  // and hide a mix-up of the ids.
  panel.value = "3'";
  panel.frame();
  panel.frame();
  panel.click_in();
  panel.retype("wide");
  panel.click_elsewhere();
  ASSERT_TRUE(panel.last.message);
  panel.field = door_b;  // the other door, whose width prints the same
  panel.frame();
  panel.frame();
  EXPECT_EQ(panel.shows, "3'");
  EXPECT_EQ(panel.last.message, std::nullopt);
  // Door B was never clicked or typed in, so Enter must not commit the text left at door A.
  panel.key(Key::enter);
  EXPECT_TRUE(panel.commits.empty());
  // Door A left the screen, so its typing went with it.
  panel.field = door_a;
  panel.frame();
  EXPECT_EQ(panel.shows, "3'");
}

TEST_F(LengthField, AFocusedFieldThatIsNoLongerDrawnLeavesNoTyping) {
  panel.click_in();
  panel.retype("14'");
  ASSERT_TRUE(panel.typing());
  // The panel closes in the middle of an edit: the typing is forgotten, not committed, and the
  // field comes back with the stored 10'.
  panel.shown = false;
  panel.frame();
  panel.frame();
  EXPECT_EQ(panel.typing(), std::nullopt);
  panel.shown = true;
  panel.frame();
  EXPECT_EQ(panel.shows, "10'");
  EXPECT_TRUE(panel.commits.empty());
}

// The value is a percent in tenths, or nullopt for no waste, which prints as an empty text. The
// field is drawn narrow and right-aligned.
class WasteField : public ::testing::Test {
 protected:
  WasteField()
      : panel(ui, waste_percent_entry_field, "10%", [](const std::optional<std::uint16_t>& t) {
          return t ? job::tenths_as_percent(*t) : std::string();
        }) {
    panel.options.width = 96;
    panel.options.right_aligned = true;
    panel.frame();
  }
  test::UiHarness ui;
  Panel<std::optional<std::uint16_t>> panel;
};

TEST_F(WasteField, EmptyCommitsNoWaste) {
  panel.click_in();
  panel.erase();
  panel.key(Key::enter);
  ASSERT_EQ(panel.commits.size(), 1u);
  // A commit of nullopt is not the same as no commit: the list has one entry, and that entry says
  // there is no waste.
  EXPECT_EQ(panel.commits[0], std::nullopt);
}

TEST_F(WasteField, OutOfRangeIsHeldWithItsMessageAndTheFocus) {
  panel.click_in();
  panel.retype("7.5");
  EXPECT_EQ(panel.last.echo, "= 7.5%");
  panel.retype("101");
  // 101 is above the limit of 100, so Enter holds the text in place of committing it.
  panel.key(Key::enter);
  EXPECT_TRUE(panel.commits.empty());
  EXPECT_EQ(panel.last.message, "Type a percent from 0 to 100, like 10 or 7.5.");
  panel.frame();
  panel.frame();
  EXPECT_TRUE(panel.focused);
  EXPECT_EQ(panel.shows, "101");
  EXPECT_EQ(panel.last.message, "Type a percent from 0 to 100, like 10 or 7.5.");
  EXPECT_TRUE(test::vertices_of_color_in(im_color(ui.colors().mark_filled), panel.rect));
  // One more key stroke takes the message away at once.
  ui.typed = "1";
  ui.presses.push_back(KeyEvent{Key::none, 0, no_mods, false, "1"});
  panel.frame();
  EXPECT_EQ(panel.last.message, std::nullopt);
  EXPECT_TRUE(panel.typing().has_value());
  // The stored typing loses its message too, or the next frame would bring the message back.
  EXPECT_EQ(panel.typing()->message, std::nullopt);
}

// The value is a whole number of degrees. The id includes a job's path, so typing for one job does
// not turn up in another.
class DegreesField : public ::testing::Test {
 protected:
  DegreesField()
      : panel(ui, degrees_entry_field, "0",
              [](const std::int16_t& d) { return std::to_string(d); }) {
    panel.field = id("set-north", std::string_view("/jobs/a.json"), std::string_view("degrees"));
    panel.frame();
  }
  test::UiHarness ui;
  Panel<std::int16_t> panel;
};

TEST_F(DegreesField, ADegreeSignIsReadAndAFullTurnComesBackIntoRange) {
  panel.click_in();
  panel.retype("20\u00b0");
  panel.key(Key::enter);
  ASSERT_EQ(panel.commits, (std::vector<std::int16_t>{20}));
  panel.click_in();
  panel.retype("350");
  // 350 is past half a turn and comes back as 350 - 360 = -10. The echo says so before Enter
  // commits it.
  EXPECT_EQ(panel.last.echo, "= -10");
  panel.key(Key::enter);
  EXPECT_EQ(panel.commits, (std::vector<std::int16_t>{20, -10}));
  panel.frame();
  EXPECT_EQ(panel.shows, "-10");
}

TEST_F(DegreesField, ABadTextIsHeldUntilEscapeOrANewValue) {
  panel.click_in();
  panel.retype("abc");
  panel.key(Key::enter);
  EXPECT_TRUE(panel.commits.empty());
  panel.frame();
  EXPECT_EQ(panel.last.message, "Type whole degrees, like 20 or -15.");
  EXPECT_EQ(panel.shows, "abc");
  EXPECT_TRUE(test::vertices_of_color_in(im_color(ui.colors().mark_filled), panel.rect));
  panel.key(Key::escape);
  panel.frame();
  EXPECT_EQ(panel.shows, "0");
  EXPECT_EQ(panel.typing(), std::nullopt);

  panel.click_in();
  panel.retype("abc");
  // This time the text is left by a click and not by Enter; it is held in the same way until the
  // value changes from 0 to 45.
  panel.click_elsewhere();
  panel.frame();
  EXPECT_EQ(panel.shows, "abc");
  panel.value = "45";  // an undo put another north on the job
  panel.frame();
  EXPECT_EQ(panel.shows, "45");
  EXPECT_EQ(panel.last.message, std::nullopt);
}

// The value carries the text it was typed as next to the thickness, and the panel prints that
// text. Nullopt is no thickness and prints as nothing.
class ThicknessField : public ::testing::Test {
 protected:
  using Typed = std::optional<units::TypedThickness>;
  ThicknessField()
      : panel(ui, thickness_entry_field, "1/2",
              [](const Typed& t) { return t ? t->text : std::string(); }) {
    panel.frame();
  }
  test::UiHarness ui;
  Panel<Typed> panel;
};

TEST_F(ThicknessField, AnEmptiedFieldGivesNoThicknessAndATypedOneKeepsItsText) {
  panel.click_in();
  panel.retype("3/4");
  panel.key(Key::enter);
  ASSERT_EQ(panel.commits.size(), 1u);
  ASSERT_TRUE(panel.commits[0]);
  EXPECT_EQ(panel.commits[0]->text, "3/4");
  panel.frame();
  EXPECT_EQ(panel.shows, "3/4") << "shown as typed";
  // The field now holds the 3/4 committed above, so emptying it is a real edit and commits a
  // second time.
  panel.click_in();
  panel.erase();
  panel.key(Key::enter);
  ASSERT_EQ(panel.commits.size(), 2u);
  EXPECT_EQ(panel.commits[1], std::nullopt);
}

// A parser gives either a value with the text to show for it, or the message for the user. Blanks
// around the text are dropped except by parse_typed_text, which keeps them. Empty input is an
// error for a name or a length, but means "none" for optional text and waste.
TEST(EntryFieldParsing, InstancesTable) {
  EXPECT_EQ(parse_furniture_name("  ").error(), "Type what it is: Sofa, Piano.");
  EXPECT_EQ(parse_furniture_name(" Sofa ")->value, "Sofa");
  EXPECT_EQ(parse_optional_text("   ")->value, std::nullopt);
  EXPECT_EQ(parse_optional_text(" Oak ")->shown, "Oak");
  EXPECT_EQ(parse_typed_text("  a b ")->value, "a b");
  EXPECT_EQ(parse_typed_text("")->value, "");
  EXPECT_EQ(parse_waste_text("")->value, std::nullopt);
  EXPECT_EQ(parse_waste_text("7.5")->shown, "7.5%");
  EXPECT_EQ(parse_waste_text("10")->shown, "10%");
  EXPECT_EQ(parse_waste_text("101").error(), "Type a percent from 0 to 100, like 10 or 7.5.");
  EXPECT_EQ(parse_length_text("12.5'")->shown, "12'6");
  EXPECT_EQ(parse_length_text("").error(), units::parse_length_input("", false).error());
  EXPECT_EQ(parse_furniture_side_text(" 6' ")->shown, "6'");
  EXPECT_EQ(parse_furniture_side_text("0").error(),
            "A piece of furniture can't be 0 wide or deep.");
  EXPECT_EQ(parse_vent_text(" 4x10 ")->shown, "4x10");
  EXPECT_FALSE(parse_vent_text("x").has_value());
}

// A name can't be empty, so Enter on the emptied field is refused with the message that
// parse_furniture_name gives for blanks.
TEST(EntryFields, NameAndOptionalText) {
  test::UiHarness ui;
  Panel<std::string> name(ui, name_entry_field, "Sofa", [](const std::string& s) { return s; });
  name.frame();
  name.click_in();
  name.erase();
  name.key(Key::enter);
  EXPECT_TRUE(name.commits.empty());
  EXPECT_EQ(name.last.message, "Type what it is: Sofa, Piano.");
}

// The same steps as for the name, but here an empty text is an answer and is committed as nullopt.
TEST(EntryFields, EmptiedOptionalTextCommitsNoText) {
  test::UiHarness ui;
  Panel<std::optional<std::string>> words(
      ui, text_entry_field, "Oak",
      [](const std::optional<std::string>& s) { return s.value_or(""); });
  words.frame();
  words.click_in();
  words.erase();
  words.key(Key::enter);
  ASSERT_EQ(words.commits.size(), 1u);
  EXPECT_EQ(words.commits[0], std::nullopt);
}

}  // namespace
}  // namespace plyfold::app::ui
