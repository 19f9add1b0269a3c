// The roll strip: its height, what it shows and says when there is
// nothing to cut, its ruler, its status line, and its fold switch drawn
// headless.
#include "app/views/roll_strip.hpp"

#include <gtest/gtest.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "app/screen/actions/strip_rolls.hpp"
#include "app/ui/core/ui_harness.hpp"
#include "app/ui/core/ui_memory.hpp"
#include "app/views/strip_fixtures.hpp"
#include "app/views/strip_paint.hpp"

namespace plyfold::app::views {
namespace {

using test::two_rolls_screen;

// Several rolls get as many whole rows as the allowance holds. A lone row of several rolls makes
// 170 and two rows make 304, a step of 134, so a third at that step would need 438 and four rolls
// under 400 stop at 304.
TEST(RollStrip, HeightTable) {
  struct Case {
    const char* name;
    bool header_only;
    std::size_t rolls;
    // The most height the strip may take. Half a point short still counts as enough: 303.5 gives
    // 304, while 303.4 falls back to one row, 170. When not even one row fits, the result is the
    // allowance itself.
    float allowance;
    float want;
  };
  const Case cases[] = {
      {"folded, no plan or carpet off", true, 3, 400, 20},
      {"one roll", false, 1, 400, 150},
      {"no roll with cuts", false, 0, 400, 150},
      {"two rolls, room for both", false, 2, 303.5f, 304},
      {"two rolls, just short", false, 2, 303.4f, 170},
      {"four rolls shrink to whole rows", false, 4, 400, 304},
      {"no row fits: the allowance", false, 2, 160, 160},
      {"one roll that doesn't fit", false, 1, 100, 100},
  };
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(roll_strip_height_for(c.header_only, c.rolls, c.allowance), c.want) << c.name;
  }
  // The Cuts view's band is 0.4 of the height, held between 140 and 360: 0.4 of 300 is 120 and is
  // raised to 140, 600 gives a plain 240, and 0.4 of 1000 is 400 and is cut to 360.
  EXPECT_FLOAT_EQ(cuts_band_height(300), 140);
  EXPECT_FLOAT_EQ(cuts_band_height(600), 240);
  EXPECT_FLOAT_EQ(cuts_band_height(1000), 360);
}

TEST(RollStrip, HeightReadsTheScreen) {
  screen::JobScreen js = two_rolls_screen();
  EXPECT_FLOAT_EQ(roll_strip_height(js, 400), 304);
  js.strip_collapsed = true;
  EXPECT_FLOAT_EQ(roll_strip_height(js, 400), 20);
  js.strip_collapsed = false;
  // Without an editor there is no plan, so the strip takes its folded height even though the flag
  // is off again.
  js.editor.reset();
  EXPECT_FLOAT_EQ(roll_strip_height(js, 400), 20);
}

// Each screen goes through strip_state first, and the result goes with the screen into both text
// functions, because they need the two together.
TEST(RollStrip, StatesAndEmptyTexts) {
  struct Case {
    const char* name;
    screen::JobScreen js;
    std::optional<std::string> message;
    bool stale;
    // The note goes over old rolls, so it is set when the state is stale and rolls are still there
    // to draw, and not when nothing has been laid yet.
    bool note;
    StripEmptyTexts tall;
    std::string compact;
  };
  screen::JobScreen no_plan;
  screen::JobScreen carpet_off = two_rolls_screen();
  carpet_off.editor->job.layout->carpet = false;
  screen::JobScreen no_rooms;
  job::Job empty;
  empty.case_text = "2026-10-02_lee";
  no_rooms.editor = screen::editor_from_job(empty, job::Settings{}).editor;
  ASSERT_TRUE(no_rooms.editor);
  screen::JobScreen stale_with_rolls = two_rolls_screen();
  // Moves the editor past the change its layout was made for, which makes the layout stale while
  // its rolls stay in the screen.
  ++stale_with_rolls.editor->change_count;
  screen::JobScreen stale_without = two_rolls_screen(false);
  // The screens are moved into the list, so their names must not be read after that. no_rooms
  // stays out of it and is read further down.
  std::vector<Case> cases;
  cases.push_back({"no plan",
                   std::move(no_plan),
                   "No plan yet, so no roll to cut.",
                   false,
                   false,
                   {"Nothing to cut yet", "No plan yet, so no roll to cut."},
                   "No plan yet, so no roll to cut."});
  cases.push_back({"carpet off",
                   std::move(carpet_off),
                   "No carpet on this job: nothing to cut.",
                   false,
                   false,
                   {"Nothing to cut yet", "No carpet on this job: nothing to cut."},
                   "No carpet on this job: nothing to cut."});
  cases.push_back({"stale over old rolls",
                   std::move(stale_with_rolls),
                   std::nullopt,
                   true,
                   true,
                   {"No room has carpet", "Carpet on in a room's panel puts its cuts on the roll."},
                   "Nothing to cut yet: no room has carpet."});
  cases.push_back({"stale with nothing laid yet",
                   std::move(stale_without),
                   "Updating: laying out the carpet.",
                   true,
                   false,
                   {"Updating", "Laying out the carpet."},
                   "Updating: laying out the carpet."});
  for (Case& c : cases) {
    const StripState state = strip_state(c.js);
    EXPECT_EQ(state.message, c.message) << c.name;
    EXPECT_EQ(state.stale, c.stale) << c.name;
    EXPECT_EQ(state.updating_note, c.note) << c.name;
    EXPECT_EQ(strip_empty_texts(c.js, state), c.tall) << c.name;
    EXPECT_EQ(compact_strip_sentence(c.js, state), c.compact) << c.name;
  }
  const StripState rooms = strip_state(no_rooms);
  EXPECT_TRUE(rooms.no_rooms);
  EXPECT_EQ(
      strip_empty_texts(no_rooms, rooms),
      (StripEmptyTexts{"No cuts yet",
                       "Each cut shows here, to scale on the roll, once the plan has rooms."}));
}

TEST(RollStrip, EmptyTextsOfProductsWithoutCarpet) {
  job::Job boxed = test::two_rolls_job();
  // With every product boxed there is no carpet to give a room. That comes before any advice about
  // rooms, whose own entries are left as they were.
  for (job::Product& product : boxed.layout->products) product.kind = job::ProductKind::boxed;
  const screen::JobScreen no_carpet_product = two_rolls_screen(true, boxed);
  EXPECT_EQ(
      strip_empty_texts(no_carpet_product, StripState{}),
      (StripEmptyTexts{"No room has carpet",
                       "This job has no carpet product. Add one in the panel to lay it out."}));
  EXPECT_EQ(compact_strip_sentence(no_carpet_product, StripState{}),
            "This job has no carpet product. Add one in the panel to lay it out.");

  job::Job unpicked = test::two_rolls_job();
  for (job::RoomLayout& room : unpicked.layout->rooms) {
    // The carpet products stay in the job and just the rooms lose theirs, so the text sends the
    // user to a room instead of asking for a product to be added.
    room.product.reset();
    room.no_product = true;
  }
  const screen::JobScreen no_product = two_rolls_screen(true, unpicked);
  EXPECT_EQ(strip_empty_texts(no_product, StripState{}),
            (StripEmptyTexts{"No product yet",
                             "Nothing to cut yet. Click a room, then its Product line."}));
  EXPECT_EQ(compact_strip_sentence(no_product, StripState{}),
            "Nothing to cut yet: no room has a product yet.");
}

// Lays a roll of the given length over the given width from x 12 and returns its ruler marks. Text
// counts as 6 points a character, so the results depend on no font: "40'" is 18 wide. The step is
// the number of feet between labels.
std::vector<RulerMark> marks_of(units::Length longest, float width, std::int64_t step = 10) {
  const StripScale scale = strip_scale(12, 12 + width, longest);
  return strip_ruler_marks(scale, step, 12 + width,
                           [](const std::string& text) { return 6.0f * text.size(); });
}

TEST(RollStrip, RulerMarks) {
  // 9'6 over 500 points: a tick every foot from 0, no label (the step is 10).
  const std::vector<RulerMark> short_roll = marks_of(9 * 192 + 96, 500);
  ASSERT_EQ(short_roll.size(), 10u);
  // Index and foot agree because no tick is left out: 500 points over 9.5 feet is about 52.6 a
  // foot. The roll ends before a tenth foot, so the last mark is at 9.
  for (std::size_t i = 0; i < short_roll.size(); ++i) {
    EXPECT_EQ(short_roll[i].foot, static_cast<std::int64_t>(i));
    EXPECT_FALSE(short_roll[i].label);
  }
  EXPECT_FLOAT_EQ(short_roll[0].x, 12.5f);
  EXPECT_TRUE(short_roll[1].lead);
  // Height tells the feet apart: the mark at five is 6 high, and the one at 40 below, a multiple
  // of ten, is 9.
  EXPECT_FLOAT_EQ(short_roll[5].height, 6);
  EXPECT_FALSE(short_roll[5].lead);

  // 40'0 over 400 points: labels at 10', 20', 30' and at 40' only if it
  // ends by the right edge, never at 0.
  const std::vector<RulerMark> forty = marks_of(40 * 192, 400);
  std::vector<std::string> labels;
  for (const RulerMark& mark : forty) {
    if (mark.label) labels.push_back(*mark.label);
  }
  EXPECT_EQ(labels, (std::vector<std::string>{"10'", "20'", "30'"}));
  // The mark at 40' is still drawn although its label is dropped. At 10 points a foot it stands at
  // the right edge, with no room left for 18 points of text.
  EXPECT_FLOAT_EQ(forty.back().height, 9);

  // 200'0 over 400 points is 2 a foot: the one-foot ticks go.
  const std::vector<RulerMark> long_roll = marks_of(200 * 192, 400, 50);
  EXPECT_TRUE(std::ranges::all_of(long_roll, [](const RulerMark& m) { return m.foot % 5 == 0; }));
  EXPECT_TRUE(std::ranges::none_of(long_roll, [](const RulerMark& m) { return m.lead; }));
  // From 0 to 200 by fives with both ends counted: 200 / 5 + 1 = 41.
  EXPECT_EQ(long_roll.size(), 41u);

  // The longest length there is: no more marks than points, none closer
  // than a point to the one before.
  const std::vector<RulerMark> endless = marks_of(std::numeric_limits<units::Length>::max(), 800);
  // Marks a point or more apart over 800 points number 801 at most, ends included, and 802 leaves
  // one spare. The spacing has to widen with the length, since a mark every five feet would far
  // outnumber the points.
  EXPECT_LE(endless.size(), 802u);
  for (std::size_t i = 1; i < endless.size(); ++i) {
    EXPECT_GE(endless[i].x - endless[i - 1].x, 1.0f);
  }
}

// Keeps the order of rolls_with_cuts, so name i belongs to drawn roll i; strip_status_text is
// handed the two lists side by side. The editor and its job's layout must be set.
std::vector<std::string> names_of(const screen::JobScreen& js) {
  std::vector<std::string> names;
  for (const screen::StripRoll& roll : screen::rolls_with_cuts(js.strip_rolls)) {
    names.push_back(screen::carpet_product_name(
        std::span<const job::Product>(js.editor->job.layout->products), true, roll.group.index));
  }
  return names;
}

// Hovers win in the order piece, cut, plan room, and the totals show when none applies. Each is
// set on top of the last without clearing it, which proves the order. In the totals, 49.41 is the
// two rounded figures added, 32.33 + 17.08; the exact area, 49.4167, would round to 49.42.
TEST(RollStrip, StatusLine) {
  screen::JobScreen js = two_rolls_screen();
  const std::vector<screen::StripRoll> drawn = screen::rolls_with_cuts(js.strip_rolls);
  ASSERT_EQ(drawn.size(), 2u);
  const std::vector<std::string> names = names_of(js);
  EXPECT_EQ(names, (std::vector<std::string>{"Plush", "Berber"}));

  // The totals: 24'3 × 12'0 is 32.33 SY and 10'3 × 15'0 is 17.08 SY.
  EXPECT_EQ(strip_status_text(js, drawn, names), (StripStatus{"49.41 SY", " on 2 rolls, 4 cuts"}));

  // A plan room covered by two cuts of Plush.
  js.hovered_plan_room = plan::RoomRef{0, 0};
  const StripStatus room = strip_status_text(js, drawn, names);
  EXPECT_EQ(room.first, "Living");
  EXPECT_EQ(room.second, " is on Plush cuts 1 and 2");
  // A hovered cut wins over the room; its roll names it with several rolls.
  js.table_hovered_cut = 3;
  // The index counts from 0 across the drawn rolls. Plush holds 0 to 2, so 3 is the first Berber
  // cut, and the text calls it cut 1 because it numbers cuts from 1 within their roll.
  EXPECT_EQ(strip_status_text(js, drawn, names),
            (StripStatus{"Berber cut 1, 10'3", " covers Den"}));
  // A hovered piece wins over both.
  const screen::StripPiece& piece = drawn[1].pieces.front();
  // It takes three numbers to name a piece: its roll's room offset, the room's index and the
  // piece's index.
  js.strip_hovered_piece = {drawn[1].room_offset, piece.room_index, piece.piece_index};
  EXPECT_EQ(strip_status_text(js, drawn, names),
            (StripStatus{"Den " + piece.label, ", " + piece.size}));
  // A piece or cut that isn't drawn any more falls through.
  js.strip_hovered_piece = {99, 0, 0};
  js.table_hovered_cut = 9;
  EXPECT_EQ(strip_status_text(js, drawn, names).second, " is on Plush cuts 1 and 2");

  // One roll: its length and " off a <width> roll, <n> cut".
  const std::span<const screen::StripRoll> berber(&drawn[1], 1);
  // The outdated piece and cut are still set, so once the room is cleared too, no hover applies
  // and the totals show. A single roll gives its length and width in place of the area.
  js.hovered_plan_room.reset();
  EXPECT_EQ(strip_status_text(js, berber, std::span(&names[1], 1)),
            (StripStatus{"10'3", " off a 15'0 roll, 1 cut"}));
  EXPECT_EQ(strip_status_text(js, std::span(&drawn[0], 1), std::span(&names[0], 1)),
            (StripStatus{"24'3", " off a 12'0 roll, 3 cuts"}));
}

// The strip drawn alone into a band of the harness's window.
struct StripFrame {
  ui::test::UiHarness ui;
  screen::JobScreen js = two_rolls_screen();
  // 304 high, the full height for two rolls. Tests that need a lower strip move the top and keep
  // the bottom, and the next frame draws into the changed band.
  ui::Rect band{0, 600, 1200, 904};
  void frame() {
    ui.frame([&](ui::FrameContext& ctx) {
      roll_strip(js, ctx, ui.look, ui.theme(), ui.colors(), band);
    });
  }
  // Searches the log of the latest frame and gives null when nothing matches. The pointer leads
  // into that log, so copy what you need before drawing again.
  const ui::AccessNode* node(ui::AccessRole role, std::string_view label) {
    return ui.ctx.find_node(role, label);
  }
};

// The Seams view keeps its fold under a key of its own, so folding there must leave the other key
// unset, not merely false.
TEST(RollStrip, TheFoldSwitchInTheSeamsViewStoresItsOwnFlag) {
  StripFrame run;
  run.js.seams_view = true;
  run.frame();
  const ui::AccessNode* sw = run.node(ui::AccessRole::button, "Rolls");
  ASSERT_NE(sw, nullptr);
  EXPECT_TRUE(sw->state.checked);
  // The two parts of the status text are a single label in the log, so the joined text is looked
  // up.
  ASSERT_NE(run.node(ui::AccessRole::label, "49.41 SY on 2 rolls, 4 cuts"), nullptr);
  ASSERT_NE(run.node(ui::AccessRole::button, "Plush cut 1"), nullptr);
  const ui::Rect switch_rect = sw->rect;  // the log is made again each frame
  run.ui.click(switch_rect, [&](ui::FrameContext& ctx) {
    roll_strip(run.js, ctx, run.ui.look, run.ui.theme(), run.ui.colors(), run.band);
  });
  EXPECT_TRUE(run.js.strip_collapsed);
  EXPECT_EQ(ui::stored_flag(run.ui.ctx.memory, ui::id("strip collapsed seams")), true);
  EXPECT_EQ(ui::stored_flag(run.ui.ctx.memory, ui::id("strip collapsed")), std::nullopt);
  EXPECT_FLOAT_EQ(roll_strip_height(run.js, 400), 20);

  // Folded to 20: the heading and the status stay, the bars go.
  run.band.top = run.band.bottom - 20;
  run.frame();
  EXPECT_NE(run.node(ui::AccessRole::heading, "Rolls"), nullptr);
  EXPECT_NE(run.node(ui::AccessRole::label, "49.41 SY on 2 rolls, 4 cuts"), nullptr);
  EXPECT_EQ(run.node(ui::AccessRole::button, "Plush cut 1"), nullptr);
}

TEST(RollStrip, FoldedWithOneRollKeepsItsWasteNote) {
  job::Job one = test::two_rolls_job();
  // One product for all rooms puts their cuts on one roll, which is why the heading below is the
  // singular "Roll".
  for (job::RoomLayout& room : one.layout->rooms) room.product = "Plush";
  StripFrame run;
  run.js = two_rolls_screen(true, one);
  run.js.strip_collapsed = true;
  run.band.top = run.band.bottom - 20;
  run.frame();
  EXPECT_NE(run.node(ui::AccessRole::heading, "Roll"), nullptr);
  const ui::AccessNode* status = nullptr;
  const ui::AccessNode* waste = nullptr;
  // Found by id, since both labels hold figures worked out from the cuts. The pointers stay good
  // because no frame is drawn after this.
  for (const ui::AccessNode& n : run.ui.ctx.log) {
    if (n.id == ui::id("roll strip").with("status")) status = &n;
    if (n.id == ui::id("roll strip").with("waste")) waste = &n;
  }
  ASSERT_NE(status, nullptr);
  ASSERT_NE(waste, nullptr);
  EXPECT_NE(status->label.find(" off a 12'0 roll, "), std::string::npos) << status->label;
  EXPECT_EQ(waste->label.rfind("Waste ", 0), 0u) << waste->label;
  // The status line stops 24 points short of the note.
  EXPECT_LE(status->rect.right, waste->rect.left - 24 + 0.01f);
}

TEST(RollStrip, TheSwitchsHoverHelpSaysWhatItDoes) {
  StripFrame run;
  run.frame();
  const ui::Rect sw = run.node(ui::AccessRole::button, "Rolls")->rect;
  run.ui.move_to((sw.left + sw.right) / 2, (sw.top + sw.bottom) / 2);
  for (int i = 0; i < 45; ++i) run.frame();
  EXPECT_NE(run.node(ui::AccessRole::tooltip,
                     "Hide the roll strip: more room for the plan. Across the roll is drawn "
                     "smaller than along it."),
            nullptr);
  // The flag changes under a resting pointer while the band stays 304 high. The help follows the
  // flag, not the drawn height, and 3 frames are enough where the first help was given 45.
  run.js.strip_collapsed = true;
  for (int i = 0; i < 3; ++i) run.frame();
  EXPECT_NE(run.node(ui::AccessRole::tooltip,
                     "Show the roll strip: each cut on the roll, to scale along it (across it is "
                     "drawn smaller), its pieces where they're cut"),
            nullptr);
}

// The band's height picks the form: 148 is still compact, one sentence with the link, and 149 is
// tall, a heading over a sentence.
TEST(RollStrip, CompactCarpetOffOffersToTurnItOnAsOneStep) {
  StripFrame run;
  run.js.editor->job.layout->carpet = false;
  run.band.top = run.band.bottom - 148;
  run.frame();
  EXPECT_NE(run.node(ui::AccessRole::label, "No carpet on this job: nothing to cut."), nullptr);
  const ui::AccessNode* link = run.node(ui::AccessRole::link, "Turn carpet on");
  ASSERT_NE(link, nullptr);
  // Counted before the click, so the check holds whatever number of steps the fixture starts with.
  // The click must add exactly one, which a single undo can take back.
  const std::size_t steps = run.js.editor->undo_steps.size();
  const ui::Rect link_rect = link->rect;  // the log is made again each frame
  run.ui.click(link_rect, [&](ui::FrameContext& ctx) {
    roll_strip(run.js, ctx, run.ui.look, run.ui.theme(), run.ui.colors(), run.band);
  });
  EXPECT_NE(run.js.editor->job.layout->carpet, false);
  EXPECT_EQ(run.js.editor->undo_steps.size(), steps + 1);

  // 149 points: the tall form, with no link.
  StripFrame tall;
  tall.js.editor->job.layout->carpet = false;
  tall.band.top = tall.band.bottom - 149;
  tall.frame();
  EXPECT_NE(tall.node(ui::AccessRole::heading, "Nothing to cut yet"), nullptr);
  EXPECT_NE(tall.node(ui::AccessRole::label, "No carpet on this job: nothing to cut."), nullptr);
  EXPECT_EQ(tall.node(ui::AccessRole::link, "Turn carpet on"), nullptr);
}

TEST(RollStrip, StaleRollsAreFadedWithANoteAndNoStatus) {
  StripFrame run;
  // A plan that moved on since its layout, whose new run can't start yet.
  ++run.js.editor->change_count;
  // With its plan emptied, the last run's inputs no longer match the plan in the editor, so its
  // result can't count as current.
  run.js.last_layout_run->inputs.plan.groups.clear();
  // False reports that no thread was started, and the work handed over is not run, so no new
  // layout can replace the old one during the frame.
  run.js.layout_hooks.start_thread = [](std::string, std::function<void()>) { return false; };
  run.frame();
  EXPECT_NE(run.node(ui::AccessRole::label, "Updating: the plan just changed"), nullptr);
  EXPECT_EQ(run.node(ui::AccessRole::label, "49.41 SY on 2 rolls, 4 cuts"), nullptr);
  EXPECT_NE(run.node(ui::AccessRole::button, "Plush cut 1"), nullptr);
}

}  // namespace
}  // namespace plyfold::app::views

namespace plyfold::app::views {
namespace {

// The vertices' x range of what `paint` adds to the window's draw list.
template <typename Paint>
std::pair<float, float> x_range(ui::test::UiHarness& ui, Paint&& paint) {
  // Starts inside out, so that the first vertex sets both ends. If paint adds nothing, the range
  // comes back with first above second.
  std::pair<float, float> range{1e9f, -1e9f};
  ui.frame([&](ui::FrameContext&) {
    ImDrawList& list = *ImGui::GetWindowDrawList();
    // The window may hold vertices already, so the scan starts at the count before paint. Reading
    // has to happen inside the frame, because the draw list is emptied for the next one.
    const int from = list.VtxBuffer.Size;
    paint(list);
    for (int i = from; i < list.VtxBuffer.Size; ++i) {
      range.first = std::min(range.first, list.VtxBuffer[i].pos.x);
      range.second = std::max(range.second, list.VtxBuffer[i].pos.x);
    }
  });
  return range;
}

TEST(RollStrip, AStatusTooLongIsCutWithAnEllipsisAtItsLimit) {
  ui::test::UiHarness ui;
  const StripFont strong = strip_font(ui.look, ui.theme(), ui::StyleName::strong);
  const StripFont body = strip_font(ui.look, ui.theme(), ui::StyleName::body);
  const std::string first = "Living 1.1";
  const std::string second = ", 12'0 x 13'3 and a great deal more to say about it";
  const std::vector<StripRun> runs = {{strong, first, ui.colors().ink},
                                      {body, second, ui.colors().muted}};
  // Each run is measured in its own font. The second is far longer than the first, so the cut at
  // half the width falls in the body text, and the ellipsis is measured in that font below.
  const float whole = strip_text_size(strong, first).x + strip_text_size(body, second).x;
  // Room for all: drawn whole.
  const auto full =
      x_range(ui, [&](ImDrawList& list) { paint_runs_cut(list, runs, 100, 50, 100 + whole + 1); });
  EXPECT_GT(full.second, 100 + whole - 8);
  // Half the room: nothing past the limit, the ellipsis just before it.
  const float limit = 100 + whole / 2;
  const auto cut =
      x_range(ui, [&](ImDrawList& list) { paint_runs_cut(list, runs, 100, 50, limit); });
  EXPECT_GE(cut.first, 99.0f);
  EXPECT_LE(cut.second, limit + 0.5f);
  // The room must also be used up: the ink has to end within the ellipsis's width plus 8 points of
  // the limit, so text cut much too early fails.
  EXPECT_GT(cut.second, limit - strip_text_size(body, "\u2026").x - 8);
}

}  // namespace
}  // namespace plyfold::app::views

namespace plyfold::app::views {
namespace {

TEST(RollStrip, TheMainAreaAsksForAFrameWhenTheHoveredCutChanges) {
  ui::test::UiHarness ui;
  screen::JobScreen js = two_rolls_screen();
  js.seams_view = true;
  const ui::Rect area{0, 100, 1200, 900};
  std::optional<ui::Rect> rest;
  const auto frame = [&] {
    ui.frame([&](ui::FrameContext& ctx) {
      main_area_with_strip(js, ctx, ui.look, ui.theme(), ui::ThemeKind::light, area,
                           [&](const ui::Rect& r) { rest = r; });
      return ctx.repaint.now;
    });
    return ui.ctx.repaint.now;
  };
  frame();
  // Half of 800 holds both rolls: the band is 304 high, the view above it.
  ASSERT_TRUE(rest);
  EXPECT_FLOAT_EQ(rest->bottom, 900 - 304);
  EXPECT_EQ(js.message_area, *rest);
  const ui::AccessNode* bar = ui.ctx.find_node(ui::AccessRole::button, "Plush cut 1");
  ASSERT_NE(bar, nullptr);
  const ui::Rect at = bar->rect;
  ui.move_to(at.right - 2, at.top + 35);
  EXPECT_TRUE(frame());
  // The first cut in the count across rolls. Going from no hovered cut to this one is the change
  // that made the frame ask for another.
  EXPECT_EQ(js.strip_hovered_cut, 0u);
  EXPECT_FALSE(frame());  // the same cut: no frame asked for

  // The Cuts view's band: 0.4 of the area.
  js.cuts_view = true;
  frame();
  // 800 x 0.4 = 320, inside the limits of 140 and 360. seams_view is still on, so cuts_view
  // decides when both are set.
  EXPECT_FLOAT_EQ(rest->bottom, 900 - 320);
}

}  // namespace
}  // namespace plyfold::app::views

namespace plyfold::app::views {
namespace {

// Of the 304 points two rolls take, 262 are rows and 42 the rest. A band of 200 leaves 200 - 42 =
// 158, and the rows keep their height and scroll instead of shrinking.
TEST(RollStrip, RowsTallerThanTheBandScrollInTheirOwnArea) {
  ui::test::UiHarness ui;
  screen::JobScreen js = two_rolls_screen();
  const ui::Rect band{0, 700, 1200, 900};  // 158 for rows that need 262
  ui.frame(
      [&](ui::FrameContext& ctx) { roll_strip(js, ctx, ui.look, ui.theme(), ui.colors(), band); });
  const ui::AccessNode* berber = ui.ctx.find_node(ui::AccessRole::button, "Berber cut 1");
  ASSERT_NE(berber, nullptr);
  EXPECT_GT(berber->rect.bottom, band.bottom);  // below the fold, to be scrolled to
  bool scrolled = false;
  // ImGui builds a child window's name from its parent's and its own, so the internal window list
  // is searched for a part of the name.
  for (ImGuiWindow* window : ImGui::GetCurrentContext()->Windows) {
    scrolled = scrolled || std::string_view(window->Name).find("strip rolls") != std::string::npos;
  }
  EXPECT_TRUE(scrolled);
}

}  // namespace
}  // namespace plyfold::app::views
