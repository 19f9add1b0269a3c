// The keyboard-shortcut list: its table, its columns and sizes, and the
// Help window over the job driven headless.
#include "app/settings/shortcuts_window.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/settings/number_legend.hpp"
#include "app/ui/core/ui_harness.hpp"
#include "app/ui/widgets/hover_help.hpp"
#include "logged_node.hpp"

namespace plyfold::app::settings {
namespace {

// Finds a line by its group and its wording, because the same keys can stand in two groups. Gives
// null when either is missing. The result points into groups, so the caller's vector must outlive
// it.
const ShortcutEntry* line_of(const std::vector<ShortcutGroup>& groups, std::string_view title,
                             std::string_view what) {
  for (const ShortcutGroup& g : groups) {
    if (g.title != title) continue;
    for (const ShortcutEntry& e : g.entries) {
      if (e.what == what) return &e;
    }
  }
  return nullptr;
}

// The counts add up as 9 + 6 + 2 + 3 + 13 + 13 = 46. Adding or removing a shortcut means changing
// its group's count and the total here.
TEST(ShortcutGroups, FortySixLinesInSixGroupsInOrder) {
  const std::vector<ShortcutGroup> groups = shortcut_groups();
  const std::vector<std::pair<std::string_view, std::size_t>> want = {
      {"Tools", 9},      {"Views", 6},         {"Work order", 2},
      {"In a field", 3}, {"Rooms picked", 13}, {"The job", 13}};
  // A hard stop, as the loop indexes groups by the positions of want.
  ASSERT_EQ(groups.size(), want.size());
  std::size_t lines = 0;
  for (std::size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(groups[i].title, want[i].first);
    EXPECT_EQ(groups[i].entries.size(), want[i].second) << want[i].first;
    lines += groups[i].entries.size();
  }
  EXPECT_EQ(lines, 46u);
  EXPECT_EQ(groups.front().entries.front(),
            (ShortcutEntry{"Esc", "Select (and let go of what's picked)"}));
  EXPECT_EQ(groups.back().entries.back(), (ShortcutEntry{"?", "This list"}));
  // Checked by position within the group, so a line put in earlier in Rooms picked moves this
  // index and the two after it.
  EXPECT_EQ(groups[4].entries[6], (ShortcutEntry{"Arrows", "Nudge 1\" (Shift: 1')"}));
  EXPECT_EQ(groups[4].entries[7],
            (ShortcutEntry{"Alt+drag", "Place a room over another (no snapping)"}));
  EXPECT_EQ(groups[4].entries[8], (ShortcutEntry{"Alt+arrows", "Shift the seams (Seams view)"}));
  EXPECT_EQ(groups[5].entries[6], (ShortcutEntry{"Shift+Ctrl+Z", "Redo"}));
  EXPECT_EQ(shortcut_groups(), groups) << "the same list on every call";
}

// The table's text is held to two things: the spelling written here, and what shortcut_text makes
// of Ctrl and the key. If the form of shortcut texts changes, both the table and these literals
// have to follow.
TEST(ShortcutGroups, SavePrintAndFindReadAsTheCommandsShortcuts) {
  const std::vector<ShortcutGroup> groups = shortcut_groups();
  struct Case {
    std::string_view what;
    ui::Key key;
    std::string_view want;
  };
  for (const Case& c : {Case{"Save", ui::Key::s, "Ctrl+S"}, Case{"Print", ui::Key::p, "Ctrl+P"},
                        Case{"Find a job (back to Jobs)", ui::Key::f, "Ctrl+F"}}) {
    const ShortcutEntry* e = line_of(groups, "The job", c.what);
    // Stops before e is read, and names the line whose wording no longer matches.
    ASSERT_NE(e, nullptr) << c.what;
    EXPECT_EQ(e->keys, c.want);
    EXPECT_EQ(e->keys, ui::shortcut_text(ui::ctrl_mod, c.key));
  }
}

// Tab and Esc do different things in a field and outside one. Each has two lines on purpose, so
// the keys alone don't identify an entry.
TEST(ShortcutGroups, BothTabAndBothEscLinesAreListed) {
  const std::vector<ShortcutGroup> groups = shortcut_groups();
  std::vector<std::string_view> tab, esc;
  for (const ShortcutGroup& g : groups) {
    for (const ShortcutEntry& e : g.entries) {
      if (e.keys == "Tab") tab.push_back(g.title);
      if (e.keys == "Esc") esc.push_back(g.title);
    }
  }
  EXPECT_EQ(tab, (std::vector<std::string_view>{"In a field", "Rooms picked"}));
  EXPECT_EQ(esc, (std::vector<std::string_view>{"Tools", "In a field"}));
}

// A column is a first group, the group after its last, and whether the Marks legend stands in it.
// Wide gives three columns, 0 to 3, 3 to 4 and 4 to 6, with the legend in the middle; narrow gives
// two, with the legend in the first.
TEST(ShortcutColumns, CutAtInAFieldAndWhenWideAtRoomsPicked) {
  const std::vector<ShortcutGroup> groups = shortcut_groups();
  EXPECT_EQ(shortcut_columns(groups, true),
            (std::vector<ShortcutColumn>{{0, 3, false}, {3, 4, true}, {4, 6, false}}));
  EXPECT_EQ(shortcut_columns(groups, false),
            (std::vector<ShortcutColumn>{{0, 3, true}, {3, 6, false}}));

  // A title that is not there cuts at the end.
  std::vector<ShortcutGroup> no_rooms = groups;
  no_rooms[4].title = "Rooms";
  // The second cut falls at 6, the number of groups, so the last column is empty but still there.
  // The column count depends on the width alone.
  EXPECT_EQ(shortcut_columns(no_rooms, true),
            (std::vector<ShortcutColumn>{{0, 3, false}, {3, 6, true}, {6, 6, false}}));
  std::vector<ShortcutGroup> no_field = groups;
  no_field[3].title = "Fields";
  EXPECT_EQ(shortcut_columns(no_field, false),
            (std::vector<ShortcutColumn>{{0, 6, true}, {6, 6, false}}));
  // Rooms picked is still group 4 here, yet the second cut is 6 and not 4: a cut can't fall before
  // the one to its left, or a column would end before it starts.
  EXPECT_EQ(shortcut_columns(no_field, true),
            (std::vector<ShortcutColumn>{{0, 6, false}, {6, 6, true}, {6, 6, false}}));
  // With no groups the three columns are all empty, and the legend still has its place in the
  // middle one.
  EXPECT_EQ(shortcut_columns({}, true),
            (std::vector<ShortcutColumn>{{0, 0, false}, {0, 0, true}, {0, 0, false}}));
}

// Width is the screen less 80, kept within 560 and 1040: 1280 would give 1200 and is held to 1040,
// 1000 gives 920, and 600 would give 520 and is raised to 560. The sheet counts as wide from 900,
// so the cases 980 and 979 stand on either side of that step.
TEST(KeySheetSize, EightyLessThanTheScreenHeldTo560To1040) {
  struct Case {
    float screen;
    float width;
    bool wide;
  };
  const Case cases[] = {{1280, 1040, true}, {1120, 1040, true}, {1000, 920, true},
                        {980, 900, true},   {979, 899, false},  {900, 820, false},
                        {800, 720, false},  {640, 560, false},  {600, 560, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(key_sheet_width(c.screen), c.width) << c.screen;
    EXPECT_EQ(key_sheet_wide(key_sheet_width(c.screen)), c.wide) << c.screen;
  }
  // The list takes the screen's height less 140, but at least 200: 920 gives 780, 340 gives
  // exactly 200, and 300 would give 160 and is raised.
  EXPECT_EQ(shortcut_list_height(920), 780);
  EXPECT_EQ(shortcut_list_height(340), 200);
  EXPECT_EQ(shortcut_list_height(300), 200);
}

// The sheet over a job screen of the given size, drawn as the job
// screen's frame draws it.
class KeySheet : public ::testing::Test {
 protected:
  KeySheet() {
    ui.own_window = false;
    js.shortcut_sheet_shown = true;
  }
  // Sets the size in two places that must agree: the one draw hands to the sheet, and ImGui's own
  // display size.
  void screen(float w, float h) {
    size = {0, 0, w, h};
    ImGui::GetIO().DisplaySize = {w, h};
  }
  void draw(ui::FrameContext& ctx) {
    // Set anew in each frame drawn, before the sheet reads it for its width and height.
    ctx.screen = size;
    // Passes the fixture's own theme, so a test can change a measure in theme.light and see it in
    // the next frame.
    shortcuts_sheet_window(js, ctx, ui.look, theme, ui::ThemeKind::light);
  }
  // Three frames unless told otherwise, so that sizes measured in one frame have settled in the
  // next before a test reads them.
  void frames(int n = 3) {
    for (int i = 0; i < n; ++i) ui.frame([&](ui::FrameContext& ctx) { draw(ctx); });
  }
  void click(const ui::Rect& r) {
    ui.click(r, [&](ui::FrameContext& ctx) { draw(ctx); });
  }
  // Gives a reference, so it suits nodes that must be there; a test that expects none asks
  // ui.ctx.find_node, which can give null. Look nodes up after the last frame drawn.
  const ui::AccessNode& node(ui::AccessRole role, std::string_view label) {
    return test::logged_node(ui.ctx, role, label);
  }
  const ui::AccessNode& heading(std::string_view label) {
    return node(ui::AccessRole::heading, label);
  }

  ui::test::UiHarness ui;
  // A copy, so changes to it stay out of the harness. It is initialised from ui and must therefore
  // be declared after it.
  ui::Theme theme = ui.theme();
  screen::JobScreen js;
  ui::Rect size{0, 0, 1500, 920};
};

TEST_F(KeySheet, NothingWhileTheFlagIsClear) {
  js.shortcut_sheet_shown = false;
  frames(1);
  // The sheet's group and its title are both looked for, so neither an empty window nor loose
  // contents would pass.
  EXPECT_EQ(ui.ctx.find_node(ui::AccessRole::group, "key-sheet"), nullptr);
  EXPECT_EQ(ui.ctx.find_node(ui::AccessRole::heading, "Help"), nullptr);
}

// The screen's 1280 gives contents of 1040, and the window adds a margin of 20 on both sides.
// Headings with the same left edge are in the same column.
TEST_F(KeySheet, AWideScreenGivesThreeColumnsWithMarksUnderInAField) {
  screen(1280, 900);
  frames();
  EXPECT_EQ(node(ui::AccessRole::group, "shortcuts").rect.width(), 1040);
  EXPECT_EQ(node(ui::AccessRole::group, "key-sheet").rect.width(), 1040 + 2 * 20)
      << "a one-point outline leaves the margin at 20";
  const float tools = heading("Tools").rect.left;
  const float field = heading("In a field").rect.left;
  const float rooms = heading("Rooms picked").rect.left;
  EXPECT_LT(tools, field);
  EXPECT_LT(field, rooms);
  EXPECT_EQ(heading("Views").rect.left, tools);
  EXPECT_EQ(heading("Work order").rect.left, tools);
  EXPECT_EQ(heading("The job").rect.left, rooms);
  EXPECT_EQ(heading("Marks").rect.left, field);
  EXPECT_GT(heading("Marks").rect.top, heading("In a field").rect.bottom);
  EXPECT_EQ(heading("In a field").rect.top, heading("Tools").rect.top);
  // The legend follows its heading in its owner's order.
  float y = heading("Marks").rect.bottom;
  for (const NumberSourceEntry& e : number_source_entries()) {
    const ui::AccessNode& entry = node(ui::AccessRole::label, e.text);
    EXPECT_EQ(entry.rect.left, field) << e.text;
    // The bottom above is rounded down before comparing, since an entry's top may have been moved
    // to a whole point and then lie a fraction higher.
    EXPECT_GE(entry.rect.top, std::floor(y)) << e.text;
    y = entry.rect.bottom;
  }
}

// The three widths take in a sheet of 820, one of 720 and one held at the least, 560. In a Field
// and the two groups after it share the second column, which leaves the room under Work order for
// the legend.
TEST_F(KeySheet, ANarrowScreenGivesTwoColumnsWithMarksAtTheFootOfTheFirst) {
  for (const auto& [w, want] :
       {std::pair{900.0f, 820.0f}, std::pair{800.0f, 720.0f}, std::pair{600.0f, 560.0f}}) {
    screen(w, 900);
    frames();
    EXPECT_EQ(node(ui::AccessRole::group, "shortcuts").rect.width(), want) << w;
    const float tools = heading("Tools").rect.left;
    const float field = heading("In a field").rect.left;
    EXPECT_LT(tools, field) << w;
    EXPECT_EQ(heading("Rooms picked").rect.left, field) << w;
    EXPECT_EQ(heading("The job").rect.left, field) << w;
    EXPECT_EQ(heading("Marks").rect.left, tools) << w;
    EXPECT_GT(heading("Marks").rect.top, heading("Work order").rect.bottom) << w;
  }
}

TEST_F(KeySheet, AThousandWideScreenIsStillWide) {
  screen(1000, 900);
  frames();
  EXPECT_EQ(node(ui::AccessRole::group, "shortcuts").rect.width(), 920);
  // In two columns these headings would share a left edge, so this strict comparison is what
  // proves the third column.
  EXPECT_LT(heading("In a field").rect.left, heading("Rooms picked").rect.left);
}

TEST_F(KeySheet, TheKeysStandInAColumnAsWideAsTheGroupsWidestKeys) {
  screen(1280, 900);
  frames();
  // In a field: Enter, Tab, Esc in one column as wide as "Enter", the
  // words 12 to its right.
  ImFont* small = ui.look.font(theme.style(ui::StyleName::small).font);
  // Measured with the same font the list uses, unwrapped and with no limit on width, so the
  // expected column follows the font and isn't a fixed number.
  const float widest = small->CalcTextSizeA(small->FontSize, FLT_MAX, 0, "Enter").x;
  const ui::AccessNode& enter = node(ui::AccessRole::label, "Enter");
  EXPECT_FLOAT_EQ(enter.rect.width(), widest);
  // The node of a key covers its whole column and not just its text, which is why the shorter Tab
  // is as wide as Enter.
  EXPECT_FLOAT_EQ(node(ui::AccessRole::label, "Tab").rect.width(), widest);
  EXPECT_EQ(enter.rect.height(), 18);
  const ui::AccessNode& words = node(ui::AccessRole::label, "Put the value in");
  EXPECT_FLOAT_EQ(words.rect.left, enter.rect.left + widest + 12);
  const ui::AccessNode& next = node(ui::AccessRole::label, "Put it in and go to the next field");
  EXPECT_EQ(next.rect.top, words.rect.bottom + 2) << "lines are 2 apart";
}

// The groups of one column share its key column: the words of Tools,
// Views and Work order start at one x.
TEST_F(KeySheet, TheGroupsOfAColumnLineTheirWordsUp) {
  screen(1920, 1080);
  frames();
  const float tools = node(ui::AccessRole::label, "Door").rect.left;
  EXPECT_FLOAT_EQ(node(ui::AccessRole::label, "Running").rect.left, tools);
  EXPECT_FLOAT_EQ(node(ui::AccessRole::label, "Each page as wide as the view").rect.left, tools);
  EXPECT_FLOAT_EQ(heading("Views").rect.left, heading("Tools").rect.left);
}

// The margin and the outline add up to the same 21 in both cases: 20 with an outline of 1, and 12
// with one of 9. The contents keep their 1040, so the window itself gets narrower.
TEST_F(KeySheet, TheOutlineNarrowsTheMargin) {
  screen(1280, 900);
  theme.light.stroke_window = 9;
  frames();
  const ui::AccessNode& window = node(ui::AccessRole::group, "key-sheet");
  const ui::AccessNode& contents = node(ui::AccessRole::group, "shortcuts");
  EXPECT_EQ(contents.rect.left - window.rect.left, 12);
  EXPECT_EQ(window.rect.width(), 1040 + 2 * 12);
}

// Follows the list's height in the drawn sheet: 300 less 140 would be 160 and is raised to 200,
// while 700 gives 560. The second size also shows that an open sheet follows a change of the
// screen.
TEST_F(KeySheet, ALowScreenStillGivesTheListTwoHundred) {
  screen(1280, 300);
  frames(4);
  EXPECT_EQ(node(ui::AccessRole::group, "shortcut list").rect.height(), 200);
  screen(1280, 700);
  frames(4);
  EXPECT_EQ(node(ui::AccessRole::group, "shortcut list").rect.height(), 560);
}

// From left to right the top row has the title, the guide's button and Close, which ends flush
// with the contents. The sentence and the list's heading follow below, checked by their tops so
// that the row's exact height stays free.
TEST_F(KeySheet, TheHeaderHasTheTitleTheSentenceAndTheHeading) {
  frames();
  const ui::AccessNode& title = heading("Help");
  const ui::AccessNode& close = node(ui::AccessRole::button, "Close");
  const ui::AccessNode& guide = node(ui::AccessRole::button, "Show the getting-started guide");
  EXPECT_EQ(close.rect.right, node(ui::AccessRole::group, "shortcuts").rect.right);
  EXPECT_LT(guide.rect.right, close.rect.left);
  EXPECT_LT(title.rect.right, guide.rect.left);
  const ui::AccessNode& sentence =
      node(ui::AccessRole::label,
           "Rest the pointer on any button to see what it does. The keys below are only shortcuts: "
           "you never need them.");
  EXPECT_GT(sentence.rect.top, title.rect.top);
  EXPECT_GT(heading("Keyboard shortcuts").rect.top, sentence.rect.bottom);
}

TEST_F(KeySheet, EscapeClosesIt) {
  frames();
  ui.key(ui::Key::escape, [&](ui::FrameContext& ctx) { draw(ctx); });
  // The sheet closes by clearing the same flag that shows it, so nothing else has to be put back.
  // Closing it must not ask for the guide, which has its own request.
  EXPECT_FALSE(js.shortcut_sheet_shown);
  EXPECT_FALSE(js.requests.guide_request);
}

TEST_F(KeySheet, AClickOutsideClosesIt) {
  frames();
  // A small square in the screen's top left corner, away from the sheet.
  click({2, 2, 6, 6});
  EXPECT_FALSE(js.shortcut_sheet_shown);
}

TEST_F(KeySheet, AClickInsideKeepsItAndCloseClosesIt) {
  frames();
  // A heading isn't a control, so this click does nothing but land inside. It comes before Close,
  // because it needs the sheet still open.
  click(heading("Keyboard shortcuts").rect);
  EXPECT_TRUE(js.shortcut_sheet_shown);
  click(node(ui::AccessRole::button, "Close").rect);
  EXPECT_FALSE(js.shortcut_sheet_shown);
  EXPECT_FALSE(js.requests.guide_request);
}

// The button does two things in the same click: it clears the sheet's flag and leaves a request
// for the guide. Should the sheet close before the button is handled, the request would be lost.
TEST_F(KeySheet, TheGuidesButtonClosesTheListAndAsksForTheGuideInOneClick) {
  frames();
  click(node(ui::AccessRole::button, "Show the getting-started guide").rect);
  EXPECT_FALSE(js.shortcut_sheet_shown);
  EXPECT_TRUE(js.requests.guide_request);
}

TEST_F(KeySheet, TheButtonsHoverHelp) {
  frames();
  // Hover help waits before it shows. Ten frames of 0.1 let a whole second go by with the pointer
  // at rest.
  ui.delta = 0.1f;
  const auto hover = [&](std::string_view label) {
    const ui::Rect r = node(ui::AccessRole::button, label).rect;
    ui.move_to((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    frames(10);
    const ui::AccessNode* tip = nullptr;
    for (const ui::AccessNode& n : ui.ctx.log) {
      if (n.role == ui::AccessRole::tooltip) tip = &n;
    }
    // The label is returned by value, as later frames replace the log. Without a tooltip the
    // result is an empty string, which fails the comparison and doesn't crash the test.
    return tip ? tip->label : std::string();
  };
  // The key is joined to the text by a no-break space, so a plain space here would not match.
  EXPECT_EQ(hover("Close"), "Close this list\u00A0(Esc)");
  EXPECT_EQ(hover("Show the getting-started guide"), "Learn the basics in 9 short steps");
}

}  // namespace
}  // namespace plyfold::app::settings
