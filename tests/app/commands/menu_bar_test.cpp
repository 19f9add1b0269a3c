/*
 * Builds the menu bar from a screen, a frame context and a host, then compares the resulting rows
 * with expected text. A test sets up its state first and calls menu_bar after that, since the rows
 * reflect the state at the time of the call. Whole menus go through expect_rows, which also pins
 * row order, while single rows are picked out with find_row. Host subclasses supply the answers
 * that don't live on the screen: job progress, measure sheet rows, the latest carpet layout and
 * whether a carpet has a pattern. The last test checks the helpers that make entries and hints,
 * without a menu bar.
 */
#include "app/commands/menu_bar.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/commands/by_wall_fixtures.hpp"
#include "app/commands/recording_host.hpp"
#include "job/product.hpp"
#include "layout/nesting/records.hpp"

namespace plyfold::app::commands {
namespace {

// One row as "label | shortcut | code payload | hint | note | tick", a
// separator as "---" and a heading as "# text".
std::string row_text(const MenuEntry& e) {
  // Separators and headings return before the command, note and tick are looked at, so a
  // difference in those fields wouldn't show in the text of such a row.
  if (e.kind == MenuRowKind::separator) return "---";
  if (e.kind == MenuRowKind::heading) return "# " + e.label;
  // Indexed by the numeric value of MenuTick, so the order here must match the enum: 0 prints "-",
  // 1 "off" and 2 "on". A new enum value needs a new string, or the lookup runs past the array.
  const char* ticks[] = {"-", "off", "on"};
  std::string payload = std::to_string(e.command.payload);
  // MoveSeams keeps its amount in command.length rather than in the payload, so that is what gets
  // printed. The "-1'" row reads "40 -192": code 40, then the length.
  if (e.command.code == CommandCode::MoveSeams) payload = std::to_string(e.command.length);
  // The command code is printed as its number, so renumbering CommandCode changes the expected
  // text throughout these tables. An absent shortcut or note prints as "-".
  return e.label + " | " + e.shortcut.value_or("-") + " | " +
         std::to_string(static_cast<int>(e.command.code)) + " " + payload + " | " + e.hint + " | " +
         e.note.value_or("-") + " | " + ticks[static_cast<int>(e.tick)];
}

// Keeps one string per entry, separators and headings included, so an index into the result is
// also the index into menu.entries. The measure sheet test relies on this to check a row's
// position.
std::vector<std::string> rows_of(const Menu& menu) {
  std::vector<std::string> rows;
  for (const MenuEntry& e : menu.entries) rows.push_back(row_text(e));
  return rows;
}

// Compares row by row and goes on after a mismatch, so one run shows every row that differs.
void expect_rows(const Menu& menu, const std::vector<std::string>& want) {
  const std::vector<std::string> got = rows_of(menu);
  // Runs to the length of the longer list, so an extra or absent row is caught too. With 3 rows
  // built and 4 wanted, the fourth step compares "(none)" with the fourth wanted text.
  for (std::size_t i = 0; i < std::max(got.size(), want.size()); ++i) {
    EXPECT_EQ(i < got.size() ? got[i] : "(none)", i < want.size() ? want[i] : "(none)")
        << menu.title << " row " << i + 1;
  }
}

// Finds an item by menu title and label. The title matters because labels such as "Quote", "Seams"
// and "Cuts" stand in two menus. The pointer leads into the vector passed in, so it is good only
// until that vector is assigned again or destroyed. When nothing matches, the test is marked as
// failed and null comes back.
const MenuEntry* find_row(const std::vector<Menu>& menus, std::string_view title,
                          std::string_view label) {
  for (const Menu& m : menus) {
    if (m.title != title) continue;
    for (const MenuEntry& e : m.entries) {
      // The kind is checked so that a heading with the same text as an item is passed over; the
      // first matching item wins.
      if (e.kind == MenuRowKind::item && e.label == label) return &e;
    }
  }
  ADD_FAILURE() << "no row " << label << " in " << title;
  return nullptr;
}

// The note on rows that need an open job when the screen has no editor.
constexpr std::string_view n1 = "This job's file didn't open. Go back to Jobs.";
// The note on plan commands while the Quote is shown. It takes the place of the notes that ask for
// a pick.
constexpr std::string_view n2 = "Go to the Plan first: this works on the plan.";

// Holds the full tables for a default screen. Rows that can't be used stay in the menu with a note
// saying why, so the row count doesn't shrink when no job is open. Rows such as New job, Jobs,
// Product library and Settings carry no note, as they work without the job.
TEST(MenuBar, TheJobsFileDidntOpen) {
  RecordingHost host;
  const JobScreen screen;  // no editor: the file didn't open
  const ui::FrameContext ctx;
  const std::vector<Menu> menus = menu_bar(screen, ctx, host);
  // An ASSERT, because the code below indexes menus[0] to menus[6] and would read past the end of
  // a shorter vector.
  ASSERT_EQ(menus.size(), 7u);
  // A std::string copy, since a string literal and a string_view can't be joined with +.
  const std::string N1(n1);
  expect_rows(
      menus[0],
      {
          "New job | Ctrl+N | 5 0 | Start a new job (this one is kept) | - | -",
          "Jobs | Ctrl+O | 6 0 | Go back to the list of jobs | - | -",
          "---",
          "Save | Ctrl+S | 7 0 | Save the job | " + N1 + " | -",
          "Save as PDF... | - | 43 0 | Save the work order as a PDF file | " + N1 + " | -",
          "Print... | Ctrl+P | 42 0 | Print the work order for the installer | " + N1 + " | -",
          "---",
          "Customer... | - | 8 0 | Type the customer's name, address and entry "
          "code | " +
              N1 + " | -",
          "Product library... | - | 9 0 | See and change the carpets and floors "
          "you sell | - | -",
          "Settings... | Ctrl+, | 10 0 | Change this job's and the shop's "
          "settings | - | -",
      });
  EXPECT_EQ(menus[0].hint, "New job, the list of jobs, save, print, the customer, settings");
  const std::string cut_hole_hint =
      "Put a hole in this room (a kitchen island, a hearth, a crawlspace): type its size, drag "
      "it where it goes, then Cut hole again";
  const std::string align_hint = "so their ";
  // With no editor, rows that depend on a step or a pick still give their own reason: Undo says
  // there is nothing to undo, and Duplicate asks for a room. The align rows and Select every room
  // say the file didn't open. The four align rows share code 15 and differ by payload: 0 left, 1
  // right, 2 top, 3 bottom.
  expect_rows(
      menus[1],
      {
          "Undo | Ctrl+Z | 11 0 | Undo your last change | Nothing to undo yet. | -",
          "Redo | Shift+Ctrl+Z | 12 0 | Redo the change you undid | Nothing to redo: undo "
          "something first. | -",
          "---",
          "Delete | Delete | 13 0 | Delete what's picked: rooms you drew, a door, a window, "
          "furniture or a leftover wall | Pick a room you drew, a door, a window, furniture or a "
          "leftover wall, first. | -",
          "Duplicate | Ctrl+D | 14 0 | A copy of the rooms picked, beside them | Pick a room on "
          "the plan first. | -",
          "Align left | - | 15 0 | Move the other picked rooms across so their left sides line "
          "up with the first room you picked | " +
              N1 + " | -",
          "Align right | - | 15 1 | Move the other picked rooms across so their right sides line "
          "up with the first room you picked | " +
              N1 + " | -",
          "Align top | - | 15 2 | Move the other picked rooms up or down so their tops line up "
          "with the first room you picked | " +
              N1 + " | -",
          "Align bottom | - | 15 3 | Move the other picked rooms up or down so their bottoms "
          "line up with the first room you picked | " +
              N1 + " | -",
          "Merge | Ctrl+M | 16 0 | Join the picked rooms into one: touching, or through a door | "
          "Pick two rooms that touch first (Shift+click). | -",
          "Cut out | - | 17 0 | Cut the smaller room out of the bigger one; the smaller stays. "
          "Hold Alt as you drag to place a room over another | Pick just two rooms, one over the "
          "other, first. Hold Alt as you drag to place a room over another. | -",
          "Cut hole | - | 18 0 | " + cut_hole_hint + " | " + N1 + " | -",
          "---",
          "Turn | R | 19 0 | Turn the room, or the furniture picked, a quarter clockwise | Pick a "
          "room on the plan first. | -",
          "Flip side to side | H | 20 0 | Flip the room you drew side to side | Pick a room on "
          "the plan first. | -",
          "Flip top to bottom | V | 21 0 | Flip the room you drew top to bottom | Pick a room on "
          "the plan first. | -",
          "Lock or unlock | L | 22 0 | Lock the rooms picked so a drag can't move them, or unlock "
          "them | Pick a room on the plan first. | -",
          "---",
          "Select every room | Ctrl+A | 23 0 | Select every room on the plan | " + N1 + " | -",
      });
  // The five view rows share code 24, with payloads 0 to 4 saying which view to show. Ticks come
  // from the screen's own settings, so Plan, Running and Normal are ticked by default even with no
  // job open, and a row can have both a note and a tick.
  expect_rows(
      menus[2],
      {
          "Plan | Ctrl+1 | 24 0 | See the rooms and their numbers | - | on",
          "Seams | 3 | 24 1 | See the carpet laid out and where the seams go | - | off",
          "Cuts | - | 24 2 | See each cut off the roll, in a table under the plan | - | off",
          "Quote | Ctrl+2 | 24 3 | See the numbers to type into your quote | - | off",
          "Work order | Ctrl+3 | 24 4 | See the pages as they print, then print them | - | off",
          "---",
          "Show what needs a look | - | 25 0 | Show what stops the plan | " + N1 + " | -",
          "---",
          "# Numbers on the plan",
          "Running | 1 | 26 0 | Show running numbers: how far each wall is from the room's start "
          "corner | " +
              N1 + " | on",
          "Wall lengths | 2 | 26 1 | Show each wall's own length | " + N1 + " | off",
          "Fit plan | Ctrl+0 | 27 0 | Fit every room in view | " + N1 + " | -",
          "Set north... | - | 3 0 | Say which way north is on the house: a compass goes on the "
          "plan and the printouts | " +
              N1 + " | -",
          "---",
          "Contents | - | 28 0 | Show or hide the plan's layers and the rooms, at the left | - | "
          "on",
          "Properties | - | 29 0 | Show or hide what's picked and the job summary, at the right | "
          "- | on",
          "Roll strip | - | 30 0 | Show or hide the roll under the plan, each cut to scale | - | "
          "on",
          "---",
          "# Text size",
          "Normal | - | 31 0 | Everything at its usual size | - | on",
          "Large | - | 31 1 | Everything 15% bigger: words, buttons, panels and the plan | - | off",
          "Larger | - | 31 2 | Everything 30% bigger: words, buttons, panels and the plan | - | "
          "off",
          "Dark mode | - | 32 0 | Use light words on dark panels, until Plyfold Pro closes | - | "
          "off",
      });
  // The tool rows share code 37 and carry the tool's number as payload. The menu order isn't the
  // number order: By wall (4) comes before Box (3), and Split (5) and Box select (2) stand after
  // the separator. Split asks for a picked room here, where its neighbours say the file didn't
  // open.
  expect_rows(
      menus[3],
      {
          "Select | Esc | 37 0 | Select rooms and move them (Esc) | " + N1 + " | on",
          "Measure | M | 37 1 | Measure between two points (M) | " + N1 + " | off",
          "By wall | W | 37 4 | Draw a room wall by wall: click each corner or type each wall (W) "
          "| " +
              N1 + " | off",
          "Box | N | 37 3 | Draw a room as a box: drag out its rectangle, or type its size (N) | " +
              N1 + " | off",
          "Door | D | 37 6 | Add a doorway: click a room's wall (D) | " + N1 + " | off",
          "Doorwall | - | 37 7 | Add a doorwall, a sliding patio door: click a room's wall | " +
              N1 + " | off",
          "Window | - | 37 8 | Add a window: click a room's wall | " + N1 + " | off",
          "Stairs | S | 37 9 | Add stairs: click where they go (S) | " + N1 + " | off",
          "Furniture | - | 37 10 | Add furniture: click in a room, then pick a size | " + N1 +
              " | off",
          "Joists... | - | 4 0 | Pick the next nail-down or staple-down room whose joists aren't "
          "known yet, and answer in Properties | " +
              N1 + " | -",
          "---",
          "Split | K | 37 5 | Cut the picked room in two with a straight line (K) | Pick one room "
          "first: Split cuts it in two. | off",
          "Box select | B | 37 2 | Select every room a box you drag touches (B) | " + N1 + " | off",
          "---",
          "# Shape",
          "Add point | P | 0 0 | Add a corner at the middle of the wall picked, then drag it (P) "
          "| " +
              N1 + " | -",
          "Delete point | - | 1 0 | Take out the corner the picked wall's arrow starts from: its "
          "two walls become one | " +
              N1 + " | -",
          "Start corner | - | 2 0 | Count this room's numbers from its next corner (a room you "
          "drew: then from each corner of its box it doesn't reach). On the plan: click a "
          "corner, or drag the start mark to one | " +
              N1 + " | -",
      });
  // One note covers both things the carpet rows need: the Seams view and a picked room. The
  // default screen has neither.
  const std::string seams_note = "Go to Seams, then pick a room.";
  // With no laid room picked, the hint can't say which way the seams will go, so it speaks of
  // "across the way its carpet runs". Once the room's direction is known the hint names up, down,
  // left or right, as the Den rows further down show.
  const std::string inch_hint =
      "Move every seam in the picked room an inch, across the way its carpet runs (Alt+arrows)";
  const std::string foot_hint =
      "Move every seam in the picked room a foot, across the way its carpet runs (Alt+arrows)";
  // Seam moves are signed lengths, with 192 to the foot and 16 to the inch (192 / 12 = 16). "-1'"
  // is therefore -192 and "+1\"" is 16. For Carpet on this job the payload is the state the click
  // will set: it is off here, so the payload is 1.
  expect_rows(
      menus[4],
      {
          "Seams | 3 | 24 1 | See the carpet laid out and where the seams go | - | off",
          "Cuts | - | 24 2 | See each cut off the roll, in a table under the plan | - | off",
          "---",
          "Turn the carpet | L | 38 0 | Turn this room's carpet a quarter: its seams run the "
          "other way (L) | " +
              seams_note + " | -",
          "Reset the carpet | - | 39 0 | Put this room's carpet back the way it was first laid | " +
              seams_note + " | -",
          "---",
          "# Move seams",
          "-1' | - | 40 -192 | " + foot_hint + " | " + seams_note + " | -",
          "-1\" | - | 40 -16 | " + inch_hint + " | " + seams_note + " | -",
          "+1\" | - | 40 16 | " + inch_hint + " | " + seams_note + " | -",
          "+1' | - | 40 192 | " + foot_hint + " | " + seams_note + " | -",
          "---",
          "Pattern | - | 33 0 | Show where the carpet's pattern repeats on the plan | No patterned "
          "carpet on this job's rooms. | off",
          "Seam rules... | - | 41 0 | Open Settings: when to add a seam, and the gap between cuts "
          "| - | -",
          "---",
          "# Products",
          "From the library... | - | 48 0 | Pick the job's carpet from the shop's products | " +
              N1 + " | -",
          "Edit product... | - | 49 0 | Change the job's product: its name, roll width, repeat | " +
              N1 + " | -",
          "Add carpet... | - | 50 0 | Another carpet on its own roll | " + N1 + " | -",
          "Add hard surface... | - | 51 0 | A hard surface (LVP, tile, wood) sold by the box | " +
              N1 + " | -",
          "Carpet on this job | - | 52 1 | Turn on to lay carpet out on the plan and cut it from "
          "the roll | " +
              N1 + " | off",
      });
  // The two page choices tick as a pair and carry no note, while Print and Save as PDF need the
  // job. The marks work like the carpet switch: payload 1 sets a mark and 0 takes it off.
  expect_rows(
      menus[5],
      {
          "Quote | Ctrl+2 | 24 3 | See the numbers to type into your quote | - | off",
          "Work order | Ctrl+3 | 24 4 | See the pages as they print, then print them | - | off",
          "---",
          "Print... | Ctrl+P | 42 0 | Print the work order for the installer | " + N1 + " | -",
          "Save as PDF... | - | 43 0 | Save the work order as a PDF file | " + N1 + " | -",
          "---",
          "# What prints",
          "All pages | - | 44 0 | The work order, the room plan, the seam plan and the cut plan | "
          "- | on",
          "Room plan only | - | 44 1 | The room plan as shown | - | off",
          "---",
          "Mark quoted | - | 46 1 | Mark the job as quoted today, once the customer has the "
          "quote | " +
              N1 + " | off",
          "Mark handed off | - | 47 1 | Mark the job handed off, once the work order goes to the "
          "installer | " +
              N1 + " | off",
      });
  expect_rows(menus[6],
              {
                  "Show the getting-started guide | - | 54 0 | Learn the basics in 9 short steps "
                  "| - | -",
                  "Help and keyboard shortcuts | ? | 53 0 | Every keyboard shortcut, and what the "
                  "plan's colours mean | - | -",
                  "---",
                  "About Plyfold Pro | - | 55 0 | See Plyfold Pro's version, its maker and its "
                  "licenses | - | -",
              });
  // Pins the order of the menus, which the indexes used above and in later tests depend on.
  const char* titles[] = {"File", "Edit", "View", "Draw", "Layout", "Print", "Help"};
  for (std::size_t i = 0; i < 7; ++i) EXPECT_EQ(menus[i].title, titles[i]);
  (void)align_hint;
}

// A screen with a job open and nothing picked. It has an editor, so tests may go through
// screen.editor, which the default JobScreen doesn't allow. It returns by value, so a test can
// change its copy freely.
JobScreen open_plan() { return by_wall_fixtures::drawing_screen(); }

// While walls are being drawn, Undo is open and Redo is closed.
TEST(MenuBar, UndoWhileDrawingWalls) {
  RecordingHost host;
  JobScreen screen = open_plan();
  // An ASSERT, because the notes checked below mean nothing unless a drawing has really begun.
  ASSERT_TRUE(by_wall_start_at(screen, {0, 0}));
  // Puts a step on the redo list, so Redo's note must come from the drawing and not from an empty
  // list. The same step with no drawing under way gives a Redo row without a note in
  // RowsFollowTheScreen.
  screen.editor->redo_steps.push_back({{}, "draw Room 1"});
  const std::vector<Menu> menus = menu_bar(screen, ui::FrameContext{}, host);
  EXPECT_FALSE(find_row(menus, "Edit", "Undo")->note);
  EXPECT_EQ(find_row(menus, "Edit", "Redo")->note, "Nothing to redo: undo something first.");
}

// Showing the Quote closes the commands that work on the plan. Nothing is picked here either, so
// the test also fixes which reason wins: going to the Plan comes before picking a room.
TEST(MenuBar, QuoteShown) {
  RecordingHost host;
  JobScreen screen = open_plan();
  screen.quote_view = true;
  const std::vector<Menu> menus = menu_bar(screen, ui::FrameContext{}, host);
  // std::pair deduces const char* for both halves, so the pairs have one type whatever the length
  // of their strings. The braced list needs that to form a single initializer_list.
  for (const auto& [menu, label] :
       {std::pair{"Edit", "Flip side to side"}, std::pair{"Edit", "Flip top to bottom"},
        std::pair{"Edit", "Lock or unlock"}, std::pair{"Edit", "Select every room"},
        std::pair{"Draw", "Box select"}, std::pair{"Edit", "Cut out"}}) {
    SCOPED_TRACE(label);
    EXPECT_EQ(find_row(menus, menu, label)->note, n2);
  }
  // Neither number style is ticked when the plan isn't shown, though the test leaves numbers_mode
  // alone: the tick tells what is on view, not just which mode is stored.
  EXPECT_EQ(find_row(menus, "View", "Running")->tick, MenuTick::off);
  EXPECT_EQ(find_row(menus, "View", "Wall lengths")->tick, MenuTick::off);
  // The Quote row stands in both View and Print, and the two have to agree on the tick.
  EXPECT_EQ(find_row(menus, "View", "Quote")->tick, MenuTick::on);
  EXPECT_EQ(find_row(menus, "Print", "Quote")->tick, MenuTick::on);
  EXPECT_EQ(find_row(menus, "View", "Plan")->tick, MenuTick::off);
}

TEST(MenuBar, ViewsToolsAndPicks) {
  RecordingHost host;
  JobScreen seams = open_plan();
  seams.seams_view = true;
  const std::vector<Menu> seams_menus = menu_bar(seams, {}, host);
  // L is also the key for Turn the carpet, which works on Seams. Lock or unlock therefore drops
  // the key there and has it again on the Plan, checked just below.
  EXPECT_FALSE(find_row(seams_menus, "Edit", "Lock or unlock")->shortcut);
  JobScreen plan = open_plan();
  std::vector<Menu> menus = menu_bar(plan, {}, host);
  EXPECT_EQ(find_row(menus, "Edit", "Lock or unlock")->shortcut, "L");
  EXPECT_EQ(find_row(menus, "Edit", "Flip side to side")->note, "Pick a room on the plan first.");
  EXPECT_EQ(find_row(menus, "Edit", "Cut out")->note,
            "Pick just two rooms, one over the other, first. Hold Alt as you drag to place a "
            "room over another.");
  // With a job open and no progress to report, the row gives its own reason in place of the one
  // about the file.
  EXPECT_EQ(find_row(menus, "View", "Show what needs a look")->note, "Nothing to look at.");

  // plan_tool is stored as a plain byte, hence the cast from the enum. Box select also ticks
  // Select, so two tool rows are on at once and the ticks can't be treated as one choice out of
  // many.
  plan.plan_tool = static_cast<std::uint8_t>(PlanTool::box_select);
  menus = menu_bar(plan, {}, host);
  EXPECT_EQ(find_row(menus, "Draw", "Select")->tick, MenuTick::on);
  EXPECT_EQ(find_row(menus, "Draw", "Box select")->tick, MenuTick::on);

  JobScreen cuts = open_plan();
  // Cuts is reached with both flags set: cuts_view on top of seams_view.
  cuts.seams_view = cuts.cuts_view = true;
  menus = menu_bar(cuts, {}, host);
  // Points into menus, so it has to be read before the next assignment to menus.
  const MenuEntry* strip = find_row(menus, "View", "Roll strip");
  EXPECT_EQ(strip->note, "On Cuts the cuts table is in the roll strip's place.");
  // strip_collapsed isn't set here. The tick is off because the cuts table has taken the strip's
  // place.
  EXPECT_EQ(strip->tick, MenuTick::off);
  EXPECT_EQ(find_row(menus, "View", "Cuts")->tick, MenuTick::on);

  JobScreen two = open_plan();
  // Two picked ids are enough to clear Cut out's note, which asks for just two rooms when nothing
  // is picked.
  two.picked_rooms.ids = {"Den", "Study"};
  menus = menu_bar(two, {}, host);
  EXPECT_FALSE(find_row(menus, "Edit", "Cut out")->note);
}

// Lets a test set what the host reports. It keeps two separate progress values so that a test can
// tell which call a row depends on: the quoted and handed off rows follow job_progress, and the
// needs-a-look row follows job_progress_now.
class ProgressHost : public RecordingHost {
 public:
  // Returned by job_progress_now; drives Show what needs a look.
  store::JobProgress progress;
  // The rows the host offers for the measure sheet, before the menu bar adds their shortcut and
  // dots.
  std::vector<MenuEntry> sheet;
  // Returned by job_progress; a date in quoted or handed_off turns that mark on.
  store::JobProgress marks;
  store::JobProgress job_progress(const JobScreen&) override { return marks; }
  store::JobProgress job_progress_now(const JobScreen&) override { return progress; }
  std::vector<MenuEntry> measure_sheet_menu(const JobScreen&) override { return sheet; }
};

TEST(MenuBar, NeedsALookAndTheMeasureSheetRows) {
  ProgressHost host;
  // Numbers that are off open the row but aren't counted in its hint. With numbers_off at 3 and
  // open_items at 0, the text is still the general "Show what stops the plan".
  host.progress.numbers_off = 3;
  JobScreen screen = open_plan();
  std::vector<Menu> menus = menu_bar(screen, {}, host);
  const MenuEntry* look = find_row(menus, "View", "Show what needs a look");
  EXPECT_FALSE(look->note);
  EXPECT_EQ(look->hint, "Show what stops the plan");
  // Clears numbers_off first, so the 2 in the next hint can come only from open_items.
  host.progress = {};
  host.progress.open_items = 2;
  // This assignment ends the life of the row that look points to, so the row is looked up again.
  menus = menu_bar(screen, {}, host);
  EXPECT_EQ(find_row(menus, "View", "Show what needs a look")->hint,
            "Show the first of 2 things that need a look");

  MenuEntry show = menu_item("Show the measure sheet", "See the sheet beside the plan",
                             command_with(CommandCode::ToggleMeasureSheet, 0));
  show.tick = MenuTick::off;
  // The labels are given without dots and the entries without shortcuts, so whatever the checks
  // below find of either was added by menu_bar. The tick and the note set here are the host's own.
  host.sheet = {show,
                menu_item("Choose the measure sheet", "Pick the photo",
                          command_with(CommandCode::ChooseMeasureSheet, 0)),
                menu_entry_with_note(menu_item("Remove the measure sheet", "Put it in the Trash",
                                               command_with(CommandCode::RemoveMeasureSheet, 0)),
                                     "No sheet yet.")};
  menus = menu_bar(screen, {}, host);
  EXPECT_EQ(find_row(menus, "View", "Show the measure sheet")->shortcut, "[");
  // The lookup uses the label with dots, which the host didn't supply. Finding it shows that the
  // menu bar adds them to this row.
  EXPECT_TRUE(find_row(menus, "View", "Choose the measure sheet..."));
  const MenuEntry* remove = find_row(menus, "View", "Remove the measure sheet");
  EXPECT_FALSE(remove->shortcut);
  EXPECT_EQ(remove->note, "No sheet yet.");
  // Pins the place of the sheet rows. Counting from 0, Contents, Properties and Roll strip are 14
  // to 16 in the View menu, so the first sheet row is 17, where the separator before Text size
  // stands when there are no sheet rows.
  EXPECT_EQ(rows_of(menus[2])[17], row_text(*find_row(menus, "View", "Show the measure sheet")));
}

// Each mark follows its own field. With handed_off set, that row is ticked, its payload turns to 0
// and its hint offers to take the mark off, while Mark quoted keeps payload 1 and stays off. The
// date itself doesn't appear in the row.
TEST(MenuBar, TheMarksFollowTheJobsProgress) {
  ProgressHost host;
  host.marks.handed_off = "2026-11-03";
  // The screen is a temporary that is gone after this statement, while the menus are read below,
  // so the rows must not depend on the screen staying alive.
  const std::vector<Menu> menus = menu_bar(open_plan(), {}, host);
  expect_rows(menus[5],
              {
                  "Quote | Ctrl+2 | 24 3 | See the numbers to type into your quote | - | off",
                  "Work order | Ctrl+3 | 24 4 | See the pages as they print, then print them | - | "
                  "off",
                  "---",
                  "Print... | Ctrl+P | 42 0 | Print the work order for the installer | - | -",
                  "Save as PDF... | - | 43 0 | Save the work order as a PDF file | - | -",
                  "---",
                  "# What prints",
                  "All pages | - | 44 0 | The work order, the room plan, the seam plan and the cut "
                  "plan | - | on",
                  "Room plan only | - | 44 1 | The room plan as shown | - | off",
                  "---",
                  "Mark quoted | - | 46 1 | Mark the job as quoted today, once the customer has "
                  "the quote | - | off",
                  "Mark handed off | - | 47 0 | Take off the handed off mark | - | on",
              });
}

// Adds the carpet answers to the progress ones, so one host type can serve the whole table in
// RowsFollowTheScreen.
class ScreenHost : public ProgressHost {
 public:
  // Empty stands for no layout yet, which reaches the caller as null.
  std::optional<layout::CarpetLayout> carpet;
  // What the host says of the job's carpets. It is separate from the screen's pattern_shown, and
  // the Pattern row needs both to be ticked.
  bool patterned = false;
  const layout::CarpetLayout* latest_carpet_layout(const JobScreen&) override {
    // The pointer leads to this host's own member, so it lasts only as long as the host lives and
    // carpet isn't replaced.
    return carpet ? &*carpet : nullptr;
  }
  bool has_patterned_carpet(const JobScreen&) override { return patterned; }
};

// Seams shown with Den picked and laid along x by the latest layout.
void den_laid_on_seams(JobScreen& s, ui::FrameContext&, ScreenHost& h) {
  s.seams_view = true;
  s.picked_rooms.ids = {"Den"};
  // The layout starts empty, so Den's room has to be added before back() can be used to fill it
  // in.
  h.carpet.emplace();
  h.carpet->rooms.emplace_back();
  // The same id as the picked room, which is how the layout's direction can be matched to the
  // pick.
  h.carpet->rooms.back().id = "Den";
  // With the carpet along x, the seams move up and down: the table expects "-1'" to read "a foot
  // up" and "+1\"" to read "an inch down".
  h.carpet->rooms.back().lay = layout::lay_along_x;
}

// The same, with the job's own entry for Den turning its carpet along y.
void den_turned_on_seams(JobScreen& s, ui::FrameContext& c, ScreenHost& h) {
  // The host's layout goes on saying x while the job's entry says y. The table expects "-1\"" to
  // read "an inch left", so the job's entry wins over the latest layout.
  den_laid_on_seams(s, c, h);
  job::RoomLayout turned;
  turned.room = "Den";
  turned.lay = job::Axis::y;
  // emplace starts a new job layout in place of any that was there and returns it, so the entry
  // can be added in the same statement. Having an entry for Den is also what gives Reset the
  // carpet something to put back.
  s.editor->job.layout.emplace().rooms.push_back(turned);
}

// One row each, whole, in the screen states the full tables above leave out.
TEST(MenuBar, RowsFollowTheScreen) {
  // One case: a state to set up, the row to look for and its whole text. Several cases share a
  // name because they check different rows of the same state.
  struct Row {
    std::string_view name;
    // Changes the screen, the frame context or the host before the menus are built. std::function
    // lets a case give either a lambda or a named function such as den_laid_on_seams.
    std::function<void(JobScreen&, ui::FrameContext&, ScreenHost&)> set;
    std::string_view menu;
    std::string_view label;
    std::string want;
  };
  // Shared by the three carpet-off cases. The carpet-on case sets nothing, since the open plan has
  // its carpet on to begin with.
  const auto carpet_off = [](JobScreen& s, ui::FrameContext&, ScreenHost&) {
    s.editor->job.layout.emplace().carpet = false;
  };
  // The reason on Seams and Cuts when the job has no carpet. The Carpet on this job row must not
  // carry it, as that row is the way to turn carpet back on.
  const std::string n5 =
      "This job has no carpet. Turn on Carpet on this job, in the panel at the right, first.";
  // The reason on the commands that select rooms while the lowest bit of hidden_layers is set,
  // which hides the rooms.
  const std::string n4 = "The rooms are hidden: tick Rooms in Contents first.";
  const Row rows[] = {
      {"carpet off", carpet_off, "View", "Seams",
       "Seams | 3 | 24 1 | See the carpet laid out and where the seams go | " + n5 + " | off"},
      {"carpet off", carpet_off, "Layout", "Cuts",
       "Cuts | - | 24 2 | See each cut off the roll, in a table under the plan | " + n5 + " | off"},
      {"carpet off", carpet_off, "Layout", "Carpet on this job",
       "Carpet on this job | - | 52 1 | Turn on to lay carpet out on the plan and cut it from the "
       "roll | - | off"},
      {"carpet on", [](JobScreen&, ui::FrameContext&, ScreenHost&) {}, "Layout",
       "Carpet on this job",
       "Carpet on this job | - | 52 0 | Turn off for a job with no carpet (only LVP, tile or "
       "wood) | - | on"},
      {"pattern shown, a patterned carpet",
       [](JobScreen& s, ui::FrameContext&, ScreenHost& h) {
         // Both settings are needed for the tick. The next case sets pattern_shown alone and gets
         // a note and an "off" tick, though the stored flag is still true.
         s.pattern_shown = true;
         h.patterned = true;
       },
       "Layout", "Pattern",
       "Pattern | - | 33 0 | Show where the carpet's pattern repeats on the plan | - | on"},
      {"pattern shown, no patterned carpet",
       [](JobScreen& s, ui::FrameContext&, ScreenHost&) { s.pattern_shown = true; }, "Layout",
       "Pattern",
       "Pattern | - | 33 0 | Show where the carpet's pattern repeats on the plan | No patterned "
       "carpet on this job's rooms. | off"},
      {"larger text",
       [](JobScreen& s, ui::FrameContext&, ScreenHost&) { s.text_size = ui::TextSize::larger; },
       "View", "Larger",
       "Larger | - | 31 2 | Everything 30% bigger: words, buttons, panels and the plan | - | on"},
      {"larger text",
       [](JobScreen& s, ui::FrameContext&, ScreenHost&) { s.text_size = ui::TextSize::larger; },
       "View", "Normal", "Normal | - | 31 0 | Everything at its usual size | - | off"},
      {"dark look", [](JobScreen&, ui::FrameContext& c, ScreenHost&) { c.dark = true; }, "View",
       "Dark mode",
       "Dark mode | - | 32 0 | Use light words on dark panels, until Plyfold Pro closes | - | on"},
      {"room plan only",
       [](JobScreen& s, ui::FrameContext&, ScreenHost&) { s.room_plan_only = true; }, "Print",
       "Room plan only", "Room plan only | - | 44 1 | The room plan as shown | - | on"},
      {"room plan only",
       [](JobScreen& s, ui::FrameContext&, ScreenHost&) { s.room_plan_only = true; }, "Print",
       "All pages",
       "All pages | - | 44 0 | The work order, the room plan, the seam plan and the cut plan | - "
       "| off"},
      {"quoted",
       [](JobScreen&, ui::FrameContext&, ScreenHost& h) { h.marks.quoted = "2026-11-02"; }, "Print",
       "Mark quoted", "Mark quoted | - | 46 0 | Take off the quoted mark | - | on"},
      {"Contents shut",
       [](JobScreen& s, ui::FrameContext&, ScreenHost&) { s.contents_shut = true; }, "View",
       "Contents",
       "Contents | - | 28 0 | Show or hide the plan's layers and the rooms, at the left | - | off"},
      {"Properties shut",
       [](JobScreen& s, ui::FrameContext&, ScreenHost&) { s.properties_shut = true; }, "View",
       "Properties",
       "Properties | - | 29 0 | Show or hide what's picked and the job summary, at the right | - "
       "| off"},
      {"roll strip folded",
       [](JobScreen& s, ui::FrameContext&, ScreenHost&) { s.strip_collapsed = true; }, "View",
       "Roll strip",
       "Roll strip | - | 30 0 | Show or hide the roll under the plan, each cut to scale | - | off"},
      {"wall lengths on Plan",
       [](JobScreen& s, ui::FrameContext&, ScreenHost&) { s.numbers_mode = 1; }, "View",
       "Wall lengths", "Wall lengths | 2 | 26 1 | Show each wall's own length | - | on"},
      {"wall lengths on Plan",
       [](JobScreen& s, ui::FrameContext&, ScreenHost&) { s.numbers_mode = 1; }, "View", "Running",
       "Running | 1 | 26 0 | Show running numbers: how far each wall is from the room's start "
       "corner | - | off"},
      {"running numbers on Seams",
       [](JobScreen& s, ui::FrameContext&, ScreenHost&) { s.seams_view = true; }, "View", "Running",
       "Running | 1 | 26 0 | Show running numbers: how far each wall is from the room's start "
       "corner | - | off"},
      {"rooms hidden", [](JobScreen& s, ui::FrameContext&, ScreenHost&) { s.hidden_layers |= 1u; },
       "Edit", "Select every room",
       "Select every room | Ctrl+A | 23 0 | Select every room on the plan | " + n4 + " | -"},
      {"rooms hidden", [](JobScreen& s, ui::FrameContext&, ScreenHost&) { s.hidden_layers |= 1u; },
       "Draw", "Box select",
       "Box select | B | 37 2 | Select every room a box you drag touches (B) | " + n4 + " | off"},
      {"an undo step",
       [](JobScreen& s, ui::FrameContext&, ScreenHost&) {
         // A step on the list is enough to clear Undo's note. The step's own text, "draw Room 1",
         // isn't shown in the row.
         s.editor->undo_steps.push_back({{}, "draw Room 1"});
       },
       "Edit", "Undo", "Undo | Ctrl+Z | 11 0 | Undo your last change | - | -"},
      {"a redo step, no walls being drawn",
       [](JobScreen& s, ui::FrameContext&, ScreenHost&) {
         // The counterpart of UndoWhileDrawingWalls: the same redo step, but with no drawing under
         // way, leaves Redo open.
         s.editor->redo_steps.push_back({{}, "draw Room 1"});
       },
       "Edit", "Redo", "Redo | Shift+Ctrl+Z | 12 0 | Redo the change you undid | - | -"},
      {"Cuts shown",
       [](JobScreen& s, ui::FrameContext&, ScreenHost&) { s.seams_view = s.cuts_view = true; },
       "Edit", "Lock or unlock",
       "Lock or unlock | - | 22 0 | Lock the rooms picked so a drag can't move them, or unlock "
       "them | Pick a room on the plan first. | -"},
      {"Den picked on Plan",
       [](JobScreen& s, ui::FrameContext&, ScreenHost&) { s.picked_rooms.ids = {"Den"}; }, "Edit",
       "Flip side to side",
       "Flip side to side | H | 20 0 | Flip the room you drew side to side | - | -"},
      {"Den picked on Plan",
       [](JobScreen& s, ui::FrameContext&, ScreenHost&) { s.picked_rooms.ids = {"Den"}; }, "Draw",
       "Split", "Split | K | 37 5 | Cut the picked room in two with a straight line (K) | - | off"},
      {"one open item",
       [](JobScreen&, ui::FrameContext&, ScreenHost& h) { h.progress.open_items = 1; }, "View",
       "Show what needs a look",
       "Show what needs a look | - | 25 0 | Show the one thing that needs a look | - | -"},
      {"no room takes joists", [](JobScreen&, ui::FrameContext&, ScreenHost&) {}, "Draw",
       "Joists...",
       "Joists... | - | 4 0 | Pick the next nail-down or staple-down room whose joists aren't "
       "known yet, and answer in Properties | No room has nail-down or staple-down hardwood. Set "
       "a hard surface's Install to Nail-down or Staple-down first. | -"},
      {"Den laid along x on Seams", den_laid_on_seams, "Layout", "Turn the carpet",
       "Turn the carpet | L | 38 0 | Turn this room's carpet a quarter: its seams run the other "
       "way (L) | - | -"},
      {"Den laid along x on Seams", den_laid_on_seams, "Layout", "Reset the carpet",
       "Reset the carpet | - | 39 0 | Put this room's carpet back the way it was first laid | "
       "Nothing to put back: this room's carpet is as it was first laid. | -"},
      {"Den laid along x on Seams", den_laid_on_seams, "Layout", "-1'",
       "-1' | - | 40 -192 | Move every seam in this room a foot up (Shift+Alt+Up) | - | -"},
      {"Den laid along x on Seams", den_laid_on_seams, "Layout", "+1\"",
       "+1\" | - | 40 16 | Move every seam in this room an inch down (Alt+Down) | - | -"},
      {"Den turned by the job on Seams", den_turned_on_seams, "Layout", "-1\"",
       "-1\" | - | 40 -16 | Move every seam in this room an inch left (Alt+Left) | - | -"},
      {"Den turned by the job on Seams", den_turned_on_seams, "Layout", "Reset the carpet",
       "Reset the carpet | - | 39 0 | Put this room's carpet back the way it was first laid | - "
       "| -"},
  };
  // Every case gets its own host, screen and context, so what one sets can't reach the next and
  // the cases may stand in any order.
  for (const Row& row : rows) {
    // Joins name and label, because the name alone doesn't tell apart the cases that share a
    // state.
    SCOPED_TRACE(std::string(row.name) + ": " + std::string(row.label));
    ScreenHost host;
    JobScreen screen = open_plan();
    ui::FrameContext ctx;
    // Has to run before menu_bar, which builds the rows from the state it is given at that moment.
    row.set(screen, ctx, host);
    const std::vector<Menu> menus = menu_bar(screen, ctx, host);
    const MenuEntry* got = find_row(menus, row.menu, row.label);
    // Stops before a null pointer is used. As an ASSERT it ends the whole test, so the cases after
    // this one don't run.
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(row_text(*got), row.want);
  }
}

// Checks the helpers by themselves: how a hover text joins hint and shortcut, which kinds of row
// accept additions, and how hints change with a count, a view or a seam move.
TEST(MenuEntry, HoverTextsAndHints) {
  // This hint already ends in parentheses, but not with its shortcut, so " (Ctrl+N)" is still
  // added.
  MenuEntry entry = menu_item("New job", "Start a new job (this one is kept)", {});
  entry = menu_entry_with_shortcut(entry, "Ctrl+N");
  EXPECT_EQ(menu_entry_hover_text(entry), "Start a new job (this one is kept) (Ctrl+N)");
  // The hint ends with "(Esc)", the same as the shortcut, so the key isn't written twice. With "M"
  // as the shortcut the two differ and "(M)" is added after "(Esc)".
  MenuEntry select = menu_item("Select", "Select rooms and move them (Esc)", {});
  EXPECT_EQ(menu_entry_hover_text(menu_entry_with_shortcut(select, "Esc")),
            "Select rooms and move them (Esc)");
  EXPECT_EQ(menu_entry_hover_text(menu_entry_with_shortcut(select, "M")),
            "Select rooms and move them (Esc) (M)");
  // With no hint there is no hover text, even when the row has a shortcut.
  EXPECT_EQ(menu_entry_hover_text(menu_entry_with_shortcut(menu_item("X", "", {}), "Ctrl+X")), "");
  // entry holds Ctrl+N from above, so an empty string gives a row with no shortcut at all, not one
  // with an empty text.
  EXPECT_FALSE(menu_entry_with_shortcut(entry, "").shortcut);
  // Separators and headings come back unchanged, so a shortcut or a note can be applied to any row
  // without checking its kind first.
  EXPECT_EQ(menu_entry_with_shortcut(menu_separator(), "Ctrl+N"), menu_separator());
  EXPECT_EQ(menu_entry_with_note(menu_heading("Shape"), "why"), menu_heading("Shape"));
  EXPECT_EQ(menu_entry_hover_text(menu_heading("Shape")), "");
  JobsMenuEntry jobs;
  EXPECT_EQ(jobs_menu_entry_with_note(jobs, "Not now.").note, "Not now.");

  // Cuts has no shortcut, so its hint stands bare, while Seams and Plan get theirs in parentheses.
  EXPECT_EQ(view_tab_hint(JobView::cuts), "See each cut off the roll, in a table under the plan");
  EXPECT_EQ(view_tab_hint(JobView::seams), "See the carpet laid out and where the seams go (3)");
  EXPECT_EQ(view_tab_hint(JobView::plan), "See the rooms and their numbers (Ctrl+1)");
  // Zero falls back to the general wording, one is written out as "the one thing", and from the 2
  // tested here the number is given.
  EXPECT_EQ(needs_a_look_hint(0), "Show what stops the plan");
  EXPECT_EQ(needs_a_look_hint(1), "Show the one thing that needs a look");
  EXPECT_EQ(needs_a_look_hint(2), "Show the first of 2 things that need a look");
  // The first argument picks the pair of directions, 0 for up and down and 1 for left and right,
  // and the sign picks one of the two. The size picks the distance and the keys: -192 is a foot up
  // with Shift+Alt, and 16 is an inch with Alt alone.
  EXPECT_EQ(seam_nudge_hint(0, -192), "Move every seam in this room a foot up (Shift+Alt+Up)");
  EXPECT_EQ(seam_nudge_hint(1, 16), "Move every seam in this room an inch right (Alt+Right)");
  EXPECT_EQ(seam_nudge_hint(0, 16), "Move every seam in this room an inch down (Alt+Down)");
  // For a first argument that is neither 0 nor 1 the direction isn't known, so the sign makes no
  // difference to the text.
  EXPECT_EQ(seam_nudge_hint(2, 16), seam_nudge_hint(2, -16));
}

}  // namespace
}  // namespace plyfold::app::commands
