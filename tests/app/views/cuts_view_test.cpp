// The Cuts view: its row labels, its measures, and the
// dock drawn headless over the two-carpet job (labels, hover, light from
// the pictures and the plan, the pick after the rows, the footer link and
// copying the square yards).
#include "app/views/cuts_view.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/screen/actions/job_frame.hpp"
#include "app/ui/core/draw_list_reader.hpp"
#include "app/ui/core/imgui_color.hpp"
#include "app/ui/core/ui_harness.hpp"
#include "app/views/strip_fixtures.hpp"
#include "plan/rebuild/editor.hpp"

namespace plyfold::app::views {
namespace {

// The first argument decides whether the carpet's name leads the label. Without it "Cut" takes the
// capital.
TEST(CutsView, RowLabels) {
  const report::CutsTableRow row{"12'6", {}, {}, 3};
  EXPECT_EQ(cuts_row_label(false, "Plush", row), "Cut 3, 12'6");
  EXPECT_EQ(cuts_row_label(true, "Plush", row), "Plush cut 3, 12'6");
}

TEST(CutsView, Measures) {
  const CutsTableLayout wide = cuts_table_layout(400, 4.01f, 12.02f);
  EXPECT_FLOAT_EQ(wide.header_height, 18);
  EXPECT_FLOAT_EQ(wide.length_x, 34);
  EXPECT_FLOAT_EQ(wide.rooms_x, 92);
  // What is left of the width after the rooms column starts: 400 - 92 = 308. At a width of 100
  // that would be 8, and the floor of 60 holds instead.
  EXPECT_FLOAT_EQ(wide.wrap_width, 308);
  EXPECT_FLOAT_EQ(wide.first_gap, 4);  // to the 1/32 point
  // 12.02 * 32 = 384.64, which rounds to 385, and 385 / 32 = 12.03125. In the same way 4.01
  // becomes 128 / 32 = 4.
  EXPECT_FLOAT_EQ(wide.later_gap, 12.03125f);
  EXPECT_FLOAT_EQ(cuts_table_layout(100, 4, 12).wrap_width, 60);
  // The tallest of the three heights plus 4 above and below: 16 + 8 = 24, and 20 + 8 = 28 in the
  // last case. The optional second line of 14 adds itself and 2 more, making 40.
  EXPECT_FLOAT_EQ(cuts_row_height(4, 16, 16, 16, std::nullopt), 24);
  EXPECT_FLOAT_EQ(cuts_row_height(4, 16, 16, 16, 14), 40);
  EXPECT_FLOAT_EQ(cuts_row_height(4, 20, 16, 10, std::nullopt), 28);
}

// The dock over a job screen that lives as long as the struct, so what a click changes in js shows
// in the next frame. Tests may also change js between frames to set up a state.
struct Dock {
  ui::test::UiHarness ui;
  screen::JobScreen js = test::two_rolls_screen();
  // Members are initialised in the order they are declared, and this one reads ui and writes to
  // js. It must stay below both.
  ui::Theme theme = [this] {
    js.theme = ui.theme();
    return screen::frame_theme(js, ui::ThemeKind::light);
  }();
  const ui::ThemeColors& colors() const { return theme.colors(ui::ThemeKind::light); }
  ui::Rect band{0, 400, 1200, 900};
  int settings_opened = 0;
  void body(ui::FrameContext& ctx) {
    // Cleared before each draw, so that afterwards it tells only which row this frame found under
    // the pointer.
    js.table_hovered_cut.reset();
    cuts_dock_body(js, ctx, ui.look, theme, colors(), band, false, [this](screen::JobScreen& s) {
      ++settings_opened;
      s.settings_panel_open = true;
    });
  }
  void frame() {
    ui.frame([&](ui::FrameContext& ctx) { body(ctx); });
  }
  void click(ui::Rect at) {
    ui.click(at, [&](ui::FrameContext& ctx) { body(ctx); });
  }
  // Hands out a copy of the rectangle, which stays usable while later frames rewrite the log.
  // Several tests dereference the result at once, so the label they ask for must have been drawn.
  std::optional<ui::Rect> rect_of(ui::AccessRole role, std::string_view label) {
    const ui::AccessNode* n = ui.ctx.find_node(role, label);
    return n ? std::optional(n->rect) : std::nullopt;
  }
  std::vector<std::string> row_labels() const {
    std::vector<std::string> out;
    for (const ui::AccessNode& n : ui.ctx.log) {
      // Matches " cut " in lower case with a space on both sides, so it finds labels led by a
      // carpet's name, such as "Plush cut 1, 13'3", and not the form "Cut 3, 12'6".
      if (n.role == ui::AccessRole::button && n.label.find(" cut ") != std::string::npos) {
        out.push_back(n.label);
      }
    }
    return out;
  }
};

// Counts vertices in the hover colour over the whole of the last frame, not rows. A plain filled
// rectangle has four, so two lit rows give 8.
int hover_fills() {
  int n = 0;
  const ImDrawData* data = ui::test::UiHarness::draw_data();
  for (int l = 0; l < data->CmdListsCount; ++l) {
    for (const ImDrawVert& v : data->CmdLists[l]->VtxBuffer) {
      n += v.col == ui::im_color(ui::test::built_in_theme().light.hover) ? 1 : 0;
    }
  }
  return n;
}

TEST(CutsView, TheDockListsEachCarpetsCutsNumberedFromOne) {
  Dock d;
  d.frame();
  EXPECT_NE(d.ui.ctx.find_node(ui::AccessRole::heading, "Cuts off the roll"), nullptr);
  const std::vector<std::string> labels = d.row_labels();
  ASSERT_EQ(labels.size(), 4u);
  EXPECT_EQ(labels[0], "Plush cut 1, 13'3");
  EXPECT_EQ(labels[2].rfind("Plush cut 3, ", 0), 0u);
  EXPECT_EQ(labels[3], "Berber cut 1, 10'3");
  EXPECT_NE(d.rect_of(ui::AccessRole::link, "Change the seam rules in Settings"), std::nullopt);
}

TEST(CutsView, ARowUnderThePointerNamesItsCutAndItsHelp) {
  Dock d;
  d.frame();
  const ui::Rect berber = *d.rect_of(ui::AccessRole::button, "Berber cut 1, 10'3");
  d.ui.move_to((berber.left + berber.right) / 2, (berber.top + berber.bottom) / 2);
  d.frame();
  // The index runs over the cuts of both carpets from zero: three Plush cuts take 0 to 2, so
  // Berber's first cut is 3 although its label says 1.
  EXPECT_EQ(d.js.table_hovered_cut, 3u);
  // Keeps the pointer still long enough for the tooltip to come up.
  for (int i = 0; i < 45; ++i) d.frame();
  EXPECT_NE(d.ui.ctx.find_node(ui::AccessRole::tooltip,
                               "Pick the rooms this cut covers. Cut 1, 10'3 covers Den."),
            nullptr);
}

TEST(CutsView, CutsLitFromThePicturesAndThePlan) {
  Dock d;
  d.frame();
  EXPECT_EQ(hover_fills(), 0);
  d.js.strip_hovered_cut = 3;
  d.frame();
  EXPECT_EQ(hover_fills(), 4);  // one row's rectangle
  // Cleared first, or the Berber row lit from the pictures would stay lit and be counted with the
  // two the room lights.
  d.js.strip_hovered_cut.reset();
  d.js.hovered_plan_room = plan::RoomRef{0, 0};  // Living: Plush cuts 1 and 2
  d.frame();
  EXPECT_EQ(hover_fills(), 8);
}

TEST(CutsView, AClickPicksTheCutsRoomsAfterTheRows) {
  Dock d;
  d.frame();
  d.click(*d.rect_of(ui::AccessRole::button, "Berber cut 1, 10'3"));
  EXPECT_EQ(d.js.picked_rooms.ids, (std::vector<std::string>{"D1"}));
  EXPECT_TRUE(d.js.seams_view);
  d.click(*d.rect_of(ui::AccessRole::button, "Plush cut 2, 6'9"));
  // The new pick replaces the old one: D1 from the Berber cut is gone.
  EXPECT_EQ(d.js.picked_rooms.ids, (std::vector<std::string>{"L1", "H1"}));
}

// The row a click picked stays marked once the pointer leaves it, and only
// it; picking another row moves the mark.
TEST(CutsView, APickedRowStaysMarkedAfterThePointerLeaves) {
  Dock d;
  d.frame();
  const ui::Rect berber = *d.rect_of(ui::AccessRole::button, "Berber cut 1, 10'3");
  d.click(berber);
  // The dock's band starts at y = 400, so (5, 5) is off every row, and a mark that remains can't
  // come from hovering.
  d.ui.move_to(5, 5);
  d.frame();
  d.frame();
  const auto selected = [&] {
    std::vector<std::string> out;
    for (const ui::AccessNode& n : d.ui.ctx.log) {
      if (n.role == ui::AccessRole::button && n.state.selected) out.push_back(n.label);
    }
    return out;
  };
  EXPECT_EQ(selected(), (std::vector<std::string>{"Berber cut 1, 10'3"}));
  EXPECT_TRUE(ui::test::vertices_of_color_in(ui::im_color(d.colors().accent_soft), berber));
  d.click(*d.rect_of(ui::AccessRole::button, "Plush cut 2, 6'9"));
  d.ui.move_to(5, 5);
  d.frame();
  EXPECT_EQ(selected(), (std::vector<std::string>{"Plush cut 2, 6'9"}));
}

TEST(CutsView, TheFooterOpensSettingsAndNeverClosesThem) {
  Dock d;
  d.frame();
  const ui::Rect link = *d.rect_of(ui::AccessRole::link, "Change the seam rules in Settings");
  d.click(link);
  EXPECT_EQ(d.settings_opened, 1);
  EXPECT_TRUE(d.js.settings_panel_open);
  // The link is clicked again with the panel already open. The count staying at 1 shows that the
  // callback isn't called a second time, which a look at the open flag alone would not tell.
  d.click(link);
  EXPECT_EQ(d.settings_opened, 1);
  EXPECT_TRUE(d.js.settings_panel_open);
}

TEST(CutsView, ACarpetsSquareYardsCopyThemselves) {
  Dock d;
  d.frame();
  const std::optional<ui::Rect> sy = d.rect_of(ui::AccessRole::link, "32.33 SY");
  ASSERT_TRUE(sy);
  d.click(*sy);
  EXPECT_EQ(d.js.message_text, "Copied 32.33 SY");
}

TEST(CutsView, WithoutCutsTheDockSaysWhyAndHasNoFooter) {
  Dock d;
  // The layout itself stays and only its cuts go, unlike the failed case below, where the whole
  // applied layout is dropped.
  d.js.applied_layout.layout->cuts.clear();
  d.frame();
  EXPECT_NE(
      d.ui.ctx.find_node(ui::AccessRole::label,
                         "Each cut shows here, to scale on the roll, once the plan has rooms."),
      nullptr);
  EXPECT_EQ(d.rect_of(ui::AccessRole::link, "Change the seam rules in Settings"), std::nullopt);
}

// The layout failed for the plan as it is, and no layout was ever made:
// the dock says what the job summary says, not that the plan has no rooms.
TEST(CutsView, AfterALayoutThatFailedTheDockSaysWhy) {
  Dock d;
  const std::string words =
      "The carpet couldn't be laid out: the layout stopped on an error (the layout failed).";
  d.js.applied_layout = {};
  // The failure carries the editor's present change count and the settings in force, which tie it
  // to the plan as it now stands.
  d.js.failed_layout = screen::LayoutFailure{d.js.editor->change_count,
                                             plan::editor_settings_in_force(*d.js.editor), words};
  d.frame();
  EXPECT_NE(d.ui.ctx.find_node(ui::AccessRole::label, words), nullptr);
  EXPECT_EQ(
      d.ui.ctx.find_node(ui::AccessRole::label,
                         "Each cut shows here, to scale on the roll, once the plan has rooms."),
      nullptr);
}

}  // namespace
}  // namespace plyfold::app::views
