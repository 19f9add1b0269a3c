/*
 * Checks where panel_layout puts the bars and the side panels for a window's width, its height and
 * a PanelState. A table of widths fixes how the two side panels share the room, and the single
 * tests after it fix the bars, the sizes at which an unset choice folds or shuts a panel, the
 * inspector's limits and the views with bare sides. Each expectation reads the returned
 * PanelLayout, so the tests need no window and draw nothing.
 */
#include "app/screen/actions/panel_layout.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace plyfold::app::screen {
namespace {

struct WidthCase {
  // Becomes the end of the test's name, so it must be unique in the table and hold just letters,
  // digits and underscores.
  const char* name;
  float width;
  float contents;
  float properties;
};

class PanelWidths : public ::testing::TestWithParam<WidthCase> {};

TEST_P(PanelWidths, ContentsAndPropertiesShareHalfTheWidthAtMost) {
  const WidthCase& c = GetParam();
  PanelState state;
  // Set open outright: left unset, the contents would shut to a strip at 800 and 1200, both below
  // the 1400 limit.
  state.contents_shut = false;
  const PanelLayout layout = panel_layout(c.width, 1000, state);
  EXPECT_FLOAT_EQ(layout.contents_width, c.contents);
  EXPECT_FLOAT_EQ(layout.properties_width, c.properties);
  EXPECT_EQ(layout.left.id, "contents");
  EXPECT_FLOAT_EQ(layout.left.rect.width(), c.contents);
  EXPECT_EQ(layout.right.id, "inspector");
  EXPECT_FLOAT_EQ(layout.right.rect.width(), c.properties);
  EXPECT_FLOAT_EQ(layout.centre.left, c.contents);
  EXPECT_FLOAT_EQ(layout.centre.right, c.width - c.properties);
}

// At 800 the unscaled 200 + 260 = 460 is more than half the width, 400, so both shrink by 400/460
// to about 173.9 and 226.1. At 1200 the sum is 464, within 600, and nothing is scaled.
INSTANTIATE_TEST_SUITE_P(
    Cases, PanelWidths,
    ::testing::Values(WidthCase{"w1200_no_scaling", 1200, 204, 260},
                      WidthCase{"w800_scaled", 800, 200 * 400.0f / 460, 260 * 400.0f / 460},
                      WidthCase{"w2000_at_the_top", 2000, 300, 360},
                      WidthCase{"w1500", 1500, 255, 315}),
    [](const ::testing::TestParamInfo<WidthCase>& info) { return info.param.name; });

TEST(PanelLayout, TheBarsHaveTheirExactHeights) {
  PanelState state;
  state.ribbon = RibbonFold::shown;
  const PanelLayout shown = panel_layout(1500, 920, state);
  EXPECT_EQ(shown.title.id, "title");
  EXPECT_EQ(shown.title.rect, (ui::Rect{0, 0, 1500, 32}));
  // The bars stack without gaps: 32 of title and 120 of ribbon end at 152, the status bar takes
  // the last 26 of 920 from 894, and the centre has what lies between.
  EXPECT_EQ(shown.ribbon.rect, (ui::Rect{0, 32, 1500, 152}));
  EXPECT_EQ(shown.status.rect, (ui::Rect{0, 894, 1500, 920}));
  EXPECT_EQ(shown.centre.top, 152);
  EXPECT_EQ(shown.centre.bottom, 894);
  state.ribbon = RibbonFold::folded;
  // A window 2000 high would show an unset ribbon in full, so the height of 30 comes from the
  // explicit fold.
  EXPECT_EQ(panel_layout(1500, 2000, state).ribbon.rect.height(), 30);
}

TEST(PanelLayout, ARibbonNeverSetFoldsBelow900High) {
  const PanelState state;
  EXPECT_TRUE(panel_layout(1500, 899, state).ribbon_folded);
  EXPECT_EQ(panel_layout(1500, 899, state).ribbon.rect.height(), 30);
  EXPECT_FALSE(panel_layout(1500, 900, state).ribbon_folded);
  EXPECT_EQ(panel_layout(1500, 900, state).ribbon.rect.height(), 120);
}

TEST(PanelLayout, ContentsUnsetIsShutBelow1400Wide) {
  PanelState state;
  EXPECT_EQ(panel_layout(1399, 900, state).left.id, "contents strip");
  EXPECT_EQ(panel_layout(1399, 900, state).left.rect.width(), 30);
  EXPECT_EQ(panel_layout(1400, 900, state).left.id, "contents");
  // A value that is set beats the width both ways: open at 1000, shut at 2000.
  state.contents_shut = false;
  EXPECT_EQ(panel_layout(1000, 900, state).left.id, "contents");
  state.contents_shut = true;
  EXPECT_EQ(panel_layout(2000, 900, state).left.id, "contents strip");
}

TEST(PanelLayout, TheInspectorKeepsWithinItsLimits) {
  PanelState state;
  state.contents_shut = false;
  // W 1200: left 204, so the widest is max(600 − 204, 260) = 396; the
  // narrowest min(396, 240).
  state.inspector_width = 1000;
  const PanelLayout wide = panel_layout(1200, 900, state);
  EXPECT_FLOAT_EQ(wide.inspector_max, 396);
  EXPECT_FLOAT_EQ(wide.inspector_min, 240);
  EXPECT_FLOAT_EQ(wide.right.rect.width(), 396);
  state.inspector_width = 100;
  EXPECT_FLOAT_EQ(panel_layout(1200, 900, state).right.rect.width(), 240);
  // With the settings panel on the left (360) at W 800: max(400 − 360, 260·400/460).
  state.settings_panel_open = true;
  // 400 − 360 leaves 40, so the largest width is the scaled 226.1. That is also below 240, so the
  // smallest equals it and the inspector has one possible width.
  const PanelLayout narrow = panel_layout(800, 900, state);
  EXPECT_EQ(narrow.left.id, "settings");
  EXPECT_FLOAT_EQ(narrow.left.rect.width(), 360);
  EXPECT_FLOAT_EQ(narrow.inspector_max, 260 * 400.0f / 460);
  EXPECT_FLOAT_EQ(narrow.inspector_min, 260 * 400.0f / 460);
  state.properties_shut = true;
  EXPECT_EQ(panel_layout(800, 900, state).right.id, "properties strip");
  EXPECT_EQ(panel_layout(800, 900, state).right.rect.width(), 30);
}

TEST(PanelLayout, QuoteAndWorkOrderHaveOnlyTheSettingsPanelBesideTheCentre) {
  PanelState state;
  state.view = 3;
  // With neither side panel the ids are empty and the centre runs the full 1500.
  const PanelLayout bare = panel_layout(1500, 920, state);
  EXPECT_TRUE(bare.left.id.empty());
  EXPECT_TRUE(bare.right.id.empty());
  EXPECT_EQ(bare.centre.left, 0);
  EXPECT_EQ(bare.centre.right, 1500);
  state.view = 4;
  state.settings_panel_open = true;
  const PanelLayout with_settings = panel_layout(1500, 920, state);
  EXPECT_EQ(with_settings.left.id, "settings");
  EXPECT_EQ(with_settings.centre.left, 360);
}

}  // namespace
}  // namespace plyfold::app::screen
