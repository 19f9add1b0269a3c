/*
 * Checks the measure sheet panel, from its sizing sums up to whole frames drawn in a test harness.
 * The first tests call the functions for room, width, drag and fit with numbers alone. The next
 * ones write picture files into scratch folders, build a job screen on them and count the textures
 * made and released. The view area test then joins sizing, fitting and dragging in one drawn
 * panel, and the menu and toggle tests read the loaded, folded and no-room state. A test writes
 * its picture before it calls job_screen, because the sheet is loaded while the screen is built.
 */
#include "app/views/sheet_panel.hpp"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <string>

#include "app/screen/actions/sheet_photo.hpp"
#include "app/screen/session/editor_result.hpp"
#include "app/ui/core/ui_harness.hpp"
#include "app/ui/core/ui_memory.hpp"
#include "picture/image_codec.hpp"
#include "plan/edit/moves/job_switches.hpp"
#include "plan/rebuild/history.hpp"
#include "sheet_fakes.hpp"

namespace plyfold::app::views {
namespace {

namespace fs = std::filesystem;
using commands::MenuTick;
using screen::SheetDrag;

// Empties the folder before handing it out, so files left by an earlier run can't reach the test.
// The folder name comes from the argument alone, so each test needs a name of its own: two tests
// using the same one would wipe each other's files.
fs::path scratch(const std::string& name) {
  const fs::path dir = fs::temp_directory_path() / ("plyfold-sheet-" + name);
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

// Writes a picture of one even colour, since the tests look at sizes and not at content. The
// ASSERT inside ends this helper but not the test that called it, so after a failed encoding the
// caller goes on without the file.
void write_png(const fs::path& path, std::uint32_t width, std::uint32_t height) {
  // Four bytes a pixel, with the width widened first so that the product is worked out in size_t:
  // 9000 by 2 needs 72000 bytes.
  picture::RgbaImage image{width, height,
                           std::vector<std::uint8_t>(std::size_t{width} * height * 4, 200)};
  const auto bytes = picture::encode_png(image);
  ASSERT_TRUE(bytes);
  // The stream is a temporary, so it is flushed and closed at the end of this statement and the
  // file is complete before a test loads it.
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes->data()),
             static_cast<std::streamsize>(bytes->size()));
}

// Builds the least a sheet test needs: an editor on an empty job and a panel loaded from the given
// path, or a panel with no sheet for nullopt. The 0 is the number of quarter turns and agrees with
// the fresh job's own turn, so follow_sheet_turns has nothing to do until the job is turned.
screen::JobScreen job_screen(ui::FrameContext& ctx, const std::optional<fs::path>& sheet,
                             std::string file = "/jobs/smith.json") {
  // The default file path need not exist on disk. The menu test passes another one to get the rows
  // for a test case.
  screen::JobScreen js;
  js.file_path = std::move(file);
  js.editor = screen::editor_from_job(job::Job{}, job::Settings{}).editor;
  js.sheet = screen::init_sheet_panel(ctx, sheet, 0);
  return js;
}

TEST(SheetPanelSizes, RoomAndWidthFollowTheViewArea) {
  struct Case {
    float width, tabs, room;
    bool no_room;
    float opens;
  };
  // The room is the smaller of half the width and what the tabs leave: 1000 with tabs of 700
  // leaves 300, while 390 with no tabs gives half, 195, which is under the least width. With no
  // stored width the panel opens at two fifths of the area, cut to the room: 1600 gives 640, but
  // 1000 would give 400 and gets 300.
  for (const Case& c : std::array<Case, 4>{{{1000, 700, 300, false, 300},
                                            {1000, 810, 190, true, 0},
                                            {390, 0, 195, true, 0},
                                            {1600, 0, 800, false, 640}}}) {
    SCOPED_TRACE(c.width);
    const float room = sheet_panel_room(c.width, c.tabs);
    EXPECT_FLOAT_EQ(room, c.room);
    EXPECT_EQ(room < least_sheet_panel_width, c.no_room);
    // Where there is no room the opening width is not asked for, so the 0 in those rows is a
    // filler and not an expected result.
    if (!c.no_room) {
      EXPECT_FLOAT_EQ(sheet_panel_width(c.width, room, std::nullopt), c.opens);
    }
  }
  // Narrowed as far as 200 and no further; never wider than the room.
  EXPECT_FLOAT_EQ(sheet_panel_width(1000, 300, 150.0f), 200);
  EXPECT_FLOAT_EQ(sheet_panel_width(1000, 300, 250.0f), 250);
  EXPECT_FLOAT_EQ(sheet_panel_width(1000, 300, 900.0f), 300);
  // A tabs width that is not a number must not spread into the layout: the room falls back to half
  // the area, 500.
  EXPECT_FLOAT_EQ(sheet_panel_room(1000, std::numeric_limits<float>::quiet_NaN()), 500);
}

// Feeds the drag one frame at a time. The flags in each input are, in order, pointer over the
// picture, button pressed in this frame, and button held. px, py and drag carry the state from
// call to call, so the order of the calls matters.
TEST(SheetDrag, MovesOnlyPastFivePointsThenFollows) {
  float px = 0, py = 0;
  SheetDrag drag = SheetDrag::idle;
  // The press lands at 100.2 but is kept as a whole point, 100. The later jump shows it: 103 less
  // 100 gives exactly 3, where the raw press would give 2.8.
  EXPECT_FALSE(track_sheet_drag({true, true, true, 100.2f, 100}, px, py, drag));
  EXPECT_EQ(drag, SheetDrag::pressed);
  // 4 points: nothing; 3-4-5 is 5 points: the whole distance at once.
  EXPECT_FALSE(track_sheet_drag({true, false, true, 104, 100}, px, py, drag));
  // 2.6 points on both axes make about 3.7 along the diagonal. The threshold is on the straight
  // distance, not on the two movements added up, which would come to 5.2 and start the drag.
  EXPECT_FALSE(track_sheet_drag({true, false, true, 102.6f, 102.6f}, px, py, drag));
  // Reaching exactly 5 is enough to start. The points held back so far are handed over with the
  // jump, so the photo catches up with the pointer.
  const auto jump = track_sheet_drag({true, false, true, 103, 104}, px, py, drag);
  ASSERT_TRUE(jump);
  EXPECT_EQ(*jump, (commands::ViewPoint{3, 4}));
  EXPECT_EQ(drag, SheetDrag::dragging);
  // Then the pointer's own movement, even a point at a time.
  const auto step = track_sheet_drag({false, false, true, 104, 104}, px, py, drag);
  ASSERT_TRUE(step);
  EXPECT_EQ(*step, (commands::ViewPoint{1, 0}));
  // Letting go ends the drag without a last movement, although the pointer is far from where it
  // was.
  EXPECT_FALSE(track_sheet_drag({false, false, false, 150, 150}, px, py, drag));
  EXPECT_EQ(drag, SheetDrag::idle);
  // A press outside the picture starts nothing.
  EXPECT_FALSE(track_sheet_drag({false, true, true, 0, 0}, px, py, drag));
  // The button is still held and the pointer has moved 50 points, yet no drag begins, because it
  // needs a press that started on the picture.
  EXPECT_FALSE(track_sheet_drag({false, false, true, 50, 50}, px, py, drag));
}

TEST(SheetFit, FitsCentredAtTheTopAndFollows) {
  screen::PanZoom view;
  // The area is 400 by 800, so the scale is the smaller of 400 / 200 and 800 / 100, which is 2.
  // The photo fills the width, and the spare height stays below it. The offsets are measured from
  // the area's own corner, so its 10 and 20 don't show in them.
  fit_sheet_view(view, {10, 20, 410, 820}, 200, 100);
  EXPECT_FLOAT_EQ(view.scale, 2);
  EXPECT_FLOAT_EQ(view.offset.x, 0);
  EXPECT_FLOAT_EQ(view.offset.y, 0);
  // Here the height decides: 100 / 100 gives a scale of 1, and the spare width of 300 is split
  // evenly, putting the left edge at 150.
  fit_sheet_view(view, {0, 0, 400, 100}, 100, 100);
  EXPECT_FLOAT_EQ(view.scale, 1);
  EXPECT_FLOAT_EQ(view.offset.x, 150);
  EXPECT_TRUE(view.fitted);
  ASSERT_TRUE(view.fitted_area);
  // A pan stops it following, so a resize keeps the view.
  commands::pan_and_zoom_view(view, ui::PanZoomInput{}, 0, 0, {}, commands::ViewPoint{5, 0});
  // The two fields mean different things. fitted false asks for a new fit, while fitted_area is
  // set as long as the view should follow its area. A pan clears only the second, so nothing
  // refits and 150 plus 5 stays 155.
  EXPECT_FALSE(view.fitted_area);
  EXPECT_TRUE(view.fitted);
  EXPECT_FLOAT_EQ(view.offset.x, 155);
}

TEST(SheetPhoto, LoadsScaledOrSaysWhyNot) {
  const fs::path dir = scratch("load");
  ui::FrameContext ctx;
  test::CountingTextures textures(4096);
  ctx.textures = &textures;
  const auto none = screen::load_sheet_photo(ctx, std::nullopt, 0);
  ASSERT_FALSE(none);
  EXPECT_EQ(none.error(), "No measure sheet with this job.");

  // The extension is right and the content is not, so the failure comes from reading the file. The
  // message names the file without its folder, and no texture may be made for it.
  std::ofstream(dir / "smith_sheet.jpg") << "not a picture at all";
  const auto damaged = screen::load_sheet_photo(ctx, dir / "smith_sheet.jpg", 0);
  ASSERT_FALSE(damaged);
  EXPECT_EQ(damaged.error(),
            "This job's measure sheet (smith_sheet.jpg) can't be read: it may be damaged, or not "
            "a JPG or PNG.");
  EXPECT_EQ(textures.made, 0);

  write_png(dir / "wide_sheet.png", 9000, 2);
  const auto wide = screen::load_sheet_photo(ctx, dir / "wide_sheet.png", 0);
  ASSERT_TRUE(wide);
  // The longer side is cut to the texture limit, 9000 to 4096. The same factor would take the
  // height of 2 below one pixel, and the load must still succeed.
  EXPECT_EQ(wide->width, 4096u);
  EXPECT_EQ(textures.made, 1);
  // A side of 0 from the back end is read as 8192.
  textures.side = 0;
  // One quarter turn stands the 9000 by 2 picture on end, so the limit now acts on the height, and
  // 9000 becomes 8192.
  const auto again = screen::load_sheet_photo(ctx, dir / "wide_sheet.png", 1);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->height, 8192u);
}

TEST(SheetPhoto, ReloadReleasesTheOldTextureAndUnfolds) {
  const fs::path dir = scratch("reload");
  write_png(dir / "a_sheet.png", 40, 20);
  ui::FrameContext ctx;
  test::CountingTextures textures;
  ctx.textures = &textures;
  // Stored before the screen is built, because the panel takes its folded state from memory as it
  // starts. The texture is made even though the panel starts folded.
  ui::store_panel_flag(ctx.memory, "sheet collapsed", true);
  screen::JobScreen js = job_screen(ctx, dir / "a_sheet.png");
  EXPECT_TRUE(js.sheet.folded);
  EXPECT_EQ(textures.made, 1);
  // A new sheet should be seen, so the reload opens the panel and stores that as well. Otherwise
  // the next screen would start folded again.
  screen::reload_sheet_panel(js, ctx, dir / "a_sheet.png");
  EXPECT_EQ(textures.released, 1);
  EXPECT_EQ(textures.made, 2);
  EXPECT_FALSE(js.sheet.folded);
  EXPECT_EQ(ui::stored_panel_flag(ctx.memory, "sheet collapsed"), false);
  // Reloading with no path gives the last texture back and makes none in its place, which leaves
  // both of the textures made released.
  screen::reload_sheet_panel(js, ctx, std::nullopt);
  EXPECT_EQ(textures.released, 2);
  EXPECT_FALSE(js.sheet.loaded());
  EXPECT_FALSE(js.sheet.path);
}

TEST(SheetPhoto, TurnsFollowTheJobThroughUndo) {
  const fs::path dir = scratch("turns");
  write_png(dir / "a_sheet.png", 40, 20);
  ui::FrameContext ctx;
  test::CountingTextures textures;
  ctx.textures = &textures;
  screen::JobScreen js = job_screen(ctx, dir / "a_sheet.png");
  // Four quarter turns bring the 40 by 20 photo round to where it began: the width reads 20, 40,
  // 20, 40 and the count goes 1, 2, 3, 0.
  for (int turn = 1; turn <= 4; ++turn) {
    ASSERT_EQ(plan::edit::turn_sheet_photo(*js.editor), plan::RefusalCode::done);
    // Set by hand so that the check below proves the reload asked for a new fit. A turned photo
    // has other proportions, and the old scale and offset no longer suit it.
    js.sheet.view.fitted = true;
    screen::follow_sheet_turns(js, ctx);
    EXPECT_EQ(js.sheet.turns, turn % 4);
    EXPECT_FALSE(js.sheet.view.fitted);
    EXPECT_EQ(js.sheet.photo->width, turn % 2 == 1 ? 20u : 40u);
  }
  // One texture from building the screen and one for each turn. Each turn gives back the one
  // before it, so a single texture is still held.
  EXPECT_EQ(textures.made, 5);
  EXPECT_EQ(textures.released, 4);
  // Undo changes the job and not the panel. The panel catches up at the next follow_sheet_turns,
  // which goes from 0 back to 3 and loads a sixth texture.
  ASSERT_TRUE(plan::undo_edit(*js.editor));
  screen::follow_sheet_turns(js, ctx);
  EXPECT_EQ(js.sheet.turns, 3);
  EXPECT_EQ(js.sheet.photo->width, 20u);
  // Nothing changed: nothing loaded.
  screen::follow_sheet_turns(js, ctx);
  EXPECT_EQ(textures.made, 6);
}

TEST(SheetPhoto, TurnRefusedOnceNumbersAreTypedIn) {
  ui::FrameContext ctx;
  screen::JobScreen js = job_screen(ctx, std::nullopt);
  EXPECT_TRUE(plan::edit::measure_sheet_is_empty(*js.editor));
  js.editor->job.sections.push_back(job::Section{});
  // A room with nothing filled in is already enough: the measure sheet no longer counts as empty,
  // the turn is refused and the job keeps its angle.
  js.editor->job.sections.back().rooms.emplace_back();
  EXPECT_FALSE(plan::edit::measure_sheet_is_empty(*js.editor));
  EXPECT_EQ(plan::edit::turn_sheet_photo(*js.editor), plan::RefusalCode::measured_room);
  EXPECT_EQ(js.editor->job.turn, job::QuarterTurn::deg0);
}

TEST(SheetViewArea, ShowsThePanelBesideTheViewAndDragsThePhoto) {
  const fs::path dir = scratch("area");
  write_png(dir / "a_sheet.png", 400, 400);
  ui::test::UiHarness ui;
  test::CountingTextures textures;
  ui.ctx.textures = &textures;
  screen::JobScreen js = job_screen(ui.ctx, dir / "a_sheet.png");
  const ui::Rect area{0, 100, 1000, 900};
  std::optional<ui::Rect> rest;
  // Draws one frame and notes the rectangle left for the plan. It is cleared first, so a frame
  // that never calls back can't pass on the rectangle of the one before.
  const auto frame = [&] {
    rest.reset();
    ui.frame([&](ui::FrameContext& ctx) {
      view_area(js, ctx, ui.look, ui.theme(), ui::ThemeKind::light, area,
                [&](const ui::Rect& r) { rest = r; });
    });
  };
  frame();
  const ui::AccessNode* panel = ui.ctx.find_node(ui::AccessRole::group, "photo");
  ASSERT_NE(panel, nullptr);
  // Two fifths of 1000, and the plan's view starts where the panel ends.
  EXPECT_FLOAT_EQ(panel->rect.width(), 400);
  ASSERT_TRUE(rest);
  EXPECT_FLOAT_EQ(rest->left, 400);
  EXPECT_NE(ui.ctx.find_node(ui::AccessRole::heading, "Measure sheet"), nullptr);
  const ui::AccessNode* picture = ui.ctx.find_node(ui::AccessRole::image, "Measure sheet picture");
  ASSERT_NE(picture, nullptr);
  // Copied out of the node, since the frames below record their nodes afresh.
  const ui::Rect pic = picture->rect;
  ASSERT_TRUE(js.sheet.view.fitted);
  EXPECT_TRUE(js.sheet.view.fitted_area);
  const screen::ViewOffset fitted = js.sheet.view.offset;

  // A press, 4 points: nothing; 5: the whole 5; then the pointer's moves.
  const float x = pic.left + 50, y = pic.top + 50;
  ui.move_to(x, y);
  frame();
  ui.mouse_down[0] = true;
  frame();
  ui.move_to(x + 4, y);
  frame();
  EXPECT_EQ(js.sheet.view.offset, fitted);
  ui.move_to(x + 5, y);
  frame();
  EXPECT_FLOAT_EQ(js.sheet.view.offset.x, fitted.x + 5);
  EXPECT_FALSE(js.sheet.view.fitted_area);
  // The offset is compared with the fitted one and not with the last step, so a point lost or
  // counted twice along the way would show: 5 and then 2 more make 7.
  ui.move_to(x + 7, y + 1);
  frame();
  EXPECT_FLOAT_EQ(js.sheet.view.offset.x, fitted.x + 7);
  EXPECT_FLOAT_EQ(js.sheet.view.offset.y, fitted.y + 1);
  ui.mouse_down[0] = false;
  frame();
  EXPECT_EQ(js.sheet.drag, SheetDrag::idle);

  // Panned, a narrower area keeps the view; Fit fits and follows again.
  const screen::ViewOffset panned = js.sheet.view.offset;
  // The pointer is moved above the area first, so that the coming frames have nothing under it to
  // react to.
  ui.move_to(0, 0);
  // The panel's chosen width is kept in memory under its id. Storing 300 narrows it from 400 at
  // the next frame, as a drag of its edge might.
  ui.ctx.memory.store<float>(ui::id("photo"), 300.0f);
  frame();
  EXPECT_EQ(js.sheet.view.offset, panned);
  // Clearing fitted is the request for a fit. The next frame carries it out and sets fitted_area,
  // so the view follows its area again.
  js.sheet.view.fitted = false;
  frame();
  EXPECT_TRUE(js.sheet.view.fitted_area);
  EXPECT_NE(js.sheet.view.offset, panned);

  // Folded, or with no room, the view has the whole area.
  js.sheet.folded = true;
  frame();
  EXPECT_EQ(ui.ctx.find_node(ui::AccessRole::group, "photo"), nullptr);
  ASSERT_TRUE(rest);
  EXPECT_FLOAT_EQ(rest->left, 0);
  js.sheet.folded = false;
  // A width of 390 gives a room of 195, under the least width. Drawing sets no_room by itself and
  // leaves folded alone, so the panel can come back when the area grows.
  ui.frame([&](ui::FrameContext& ctx) {
    view_area(js, ctx, ui.look, ui.theme(), ui::ThemeKind::light, {0, 100, 390, 900},
              [&](const ui::Rect& r) { rest = r; });
  });
  EXPECT_TRUE(js.sheet.no_room);
  EXPECT_EQ(ui.ctx.find_node(ui::AccessRole::group, "photo"), nullptr);
}

// The parts of a menu entry that the test compares. note holds the reason a row can't be used and
// is empty for a row that can.
struct MenuRow {
  std::string label, hint;
  std::optional<std::string> note;
  MenuTick tick;
};

std::vector<MenuRow> rows(const screen::JobScreen& js) {
  std::vector<MenuRow> out;
  for (const commands::MenuEntry& e : measure_sheet_menu(js)) {
    out.push_back({e.label, e.hint, e.note, e.tick});
  }
  return out;
}

TEST(SheetMenu, RowsSayWhatCanBeDone) {
  const fs::path dir = scratch("menu");
  write_png(dir / "a_sheet.png", 40, 20);
  std::ofstream(dir / "smith_sheet.jpg") << "damaged";
  ui::FrameContext ctx;
  const std::string show = "Show or hide the measure sheet beside the plan ([)";
  const std::string folded = std::string(sheet_folded_text) + " ([)";
  const std::string replace =
      "Put another JPG or PNG in as this job's measure sheet: the one it has goes to the Trash";
  const std::string choose =
      "Choose a JPG or PNG of this job's measure sheet: a copy goes beside the job";
  const std::string remove = "Take the measure sheet off this job: it goes to the Trash";
  const std::string damaged =
      "This job's measure sheet (smith_sheet.jpg) can't be read: it may be damaged, or not a JPG "
      "or PNG.";

  // No texture maker is set in this test, and the good picture still has to count as a sheet that
  // can be shown.
  screen::JobScreen open = job_screen(ctx, dir / "a_sheet.png");
  screen::JobScreen no_room = open;
  // Too little room changes the first row's hint but not its tick or its note: the sheet is still
  // switched on and the row can still be used.
  no_room.sheet.no_room = true;
  screen::JobScreen none = job_screen(ctx, std::nullopt);
  screen::JobScreen broken = job_screen(ctx, dir / "smith_sheet.jpg");
  screen::JobScreen test_case = job_screen(ctx, dir / "a_sheet.png", "/src/testdata/case.json");

  struct Case {
    const char* name;
    const screen::JobScreen* js;
    std::vector<MenuRow> want;
  };
  const std::string none_reason(no_sheet_yet_text);
  const std::string test_reason(sheet_test_case_text);
  // A damaged sheet still belongs to the job, so it offers Replace and Remove, while a job without
  // one offers Choose. A test case keeps its show and hide row, but the two rows that would change
  // files are refused.
  const std::vector<Case> cases{
      {"open",
       &open,
       {{"Measure sheet", show, std::nullopt, MenuTick::on},
        {"Replace", replace, std::nullopt, MenuTick::none},
        {"Remove", remove, std::nullopt, MenuTick::none}}},
      {"no room",
       &no_room,
       {{"Measure sheet", folded, std::nullopt, MenuTick::on},
        {"Replace", replace, std::nullopt, MenuTick::none},
        {"Remove", remove, std::nullopt, MenuTick::none}}},
      {"no sheet",
       &none,
       {{"Measure sheet", show, none_reason, MenuTick::off},
        {"Choose", choose, std::nullopt, MenuTick::none},
        {"Remove", remove, "This job has no measure sheet to remove.", MenuTick::none}}},
      {"damaged",
       &broken,
       {{"Measure sheet", show, damaged, MenuTick::off},
        {"Replace", replace, std::nullopt, MenuTick::none},
        {"Remove", remove, std::nullopt, MenuTick::none}}},
      {"test case",
       &test_case,
       {{"Measure sheet", show, std::nullopt, MenuTick::on},
        {"Replace", replace, test_reason, MenuTick::none},
        {"Remove", remove, test_reason, MenuTick::none}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<MenuRow> got = rows(*c.js);
    // Has to stop the case on a mismatch, because the loop below indexes both lists by the same
    // number.
    ASSERT_EQ(got.size(), c.want.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(got[i].label, c.want[i].label);
      EXPECT_EQ(got[i].hint, c.want[i].hint);
      EXPECT_EQ(got[i].note, c.want[i].note);
      EXPECT_EQ(got[i].tick, c.want[i].tick);
    }
  }
}

TEST(SheetToggle, FoldsUnfoldsOrSaysWhy) {
  const fs::path dir = scratch("toggle");
  write_png(dir / "a_sheet.png", 40, 20);
  ui::FrameContext ctx;
  screen::JobScreen none = job_screen(ctx, std::nullopt);
  // Read and not assumed, so the check holds whichever way a panel without a sheet starts.
  const bool folded_before = none.sheet.folded;
  toggle_measure_sheet(none, ctx);
  EXPECT_EQ(none.message_text, std::string(no_sheet_yet_text));
  EXPECT_EQ(none.sheet.folded, folded_before);
  EXPECT_FALSE(ui::stored_panel_flag(ctx.memory, "sheet collapsed"));

  screen::JobScreen js = job_screen(ctx, dir / "a_sheet.png");
  toggle_measure_sheet(js, ctx);
  EXPECT_TRUE(js.sheet.folded);
  EXPECT_EQ(ui::stored_panel_flag(ctx.memory, "sheet collapsed"), true);
  // Unfolding with no room: the flag clears, the panel stays hidden and
  // the fold is explained.
  js.sheet.no_room = true;
  // Cleared so that the last check can only be met by a message from this toggle.
  js.message_text.reset();
  toggle_measure_sheet(js, ctx);
  EXPECT_FALSE(js.sheet.folded);
  EXPECT_EQ(ui::stored_panel_flag(ctx.memory, "sheet collapsed"), false);
  EXPECT_EQ(js.message_text, std::string(sheet_folded_text));
}

}  // namespace
}  // namespace plyfold::app::views
