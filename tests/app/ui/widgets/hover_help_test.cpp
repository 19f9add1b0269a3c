#include "app/ui/widgets/hover_help.hpp"

#include <gtest/gtest.h>
#include <imgui.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/ui/core/ui_harness.hpp"
#include "app/ui/widgets/button.hpp"

namespace plyfold::app::ui {
namespace {

TEST(HoverHelp, Texts) {
  struct Case {
    std::string_view name, text, want;
  };
  const Case cases[] = {
      {"a bracketed shortcut keeps its word", "Undo that (Ctrl+Z)", "Undo that\u00A0(Ctrl+Z)"},
      {"not ending in a bracket", "Pick a size (in feet) first", "Pick a size (in feet) first"},
      {"only the first line", "Undo that\nand this (Ctrl+Z)", "Undo that\nand this (Ctrl+Z)"},
      {"the last of two brackets", "Turn (a quarter) left (R)", "Turn (a quarter) left\u00A0(R)"},
      {"both lines", "Save it (Ctrl+S)\nor not (N)", "Save it\u00A0(Ctrl+S)\nor not (N)"},
      {"no blank before the bracket", "Undo(Ctrl+Z)", "Undo(Ctrl+Z)"},
      {"empty", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(hover_help_text(c.text), c.want);
  }
}

TEST(HoverHelp, Shortcuts) {
  struct Case {
    Mods mods;
    Key key;
    std::string_view want;
  };
  const Case cases[] = {
      {Mods{true, true, true, false}, Key::s, "Shift+Alt+Ctrl+S"},
      {ctrl_mod, Key::minus, "Ctrl+-"},
      {ctrl_mod, Key::equals, "Ctrl+="},
      {ctrl_mod, Key::num1, "Ctrl+1"},
      {ctrl_shift, Key::z, "Shift+Ctrl+Z"},
      {ctrl_mod, Key::comma, "Ctrl+,"},
      {ctrl_mod, Key::open_bracket, "Ctrl+["},
      {Mods{false, false, false, true}, Key::z, "Z"},
      {no_mods, Key::page_down, "PageDown"},
      {shift_mod, Key::questionmark, "Shift+Questionmark"},
      {no_mods, Key::f5, "F5"},
      {alt_mod, Key::delete_, "Alt+Delete"},
  };
  for (const Case& c : cases) EXPECT_EQ(shortcut_text(c.mods, c.key), c.want);
}

class HoverHelpShown : public ::testing::Test {
 protected:
  // A button with help at the top left; gives whether the help showed.
  bool draw(bool enabled, std::string_view help = "Print the quote (Ctrl+P)") {
    return ui.frame([&](FrameContext& ctx) {
      const Response r = text_button(ctx, ui.look, id("print"), "Print", enabled);
      rect = r.rect;
      with_hover_help(ctx, r, help, ui.look.font(ui.look.text.small));
      const AccessNode* tip = nullptr;
      for (const AccessNode& n : ctx.log) {
        if (n.role == AccessRole::tooltip) tip = &n;
      }
      if (tip) tip_rect = tip->rect;
      return tip != nullptr;
    });
  }
  // The help set at (left, top) once it shows, in a window without
  // padding of its own, and the box hover_help_box gives for it there.
  struct AtSpot {
    std::optional<Rect> tip, want;
  };
  AtSpot shown_at(const std::string& help, float left, float top) {
    AtSpot got;
    const auto body = [&](FrameContext& ctx) {
      ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {0, 0});
      const Response r = text_button(ctx, ui.look, id("print"), "Print", true);
      rect = r.rect;
      ImFont* small = ui.look.font(ui.look.text.small);
      got.want = hover_help_box(help, left, top, small);
      with_hover_help_at(ctx, r, help, left, top, small);
      ImGui::PopStyleVar();
      for (const AccessNode& n : ctx.log) {
        if (n.role == AccessRole::tooltip) got.tip = n.rect;
      }
    };
    ui.frame(body);
    ui.move_to(rect.left + 2, rect.top + 2);
    for (int i = 0; i < 40; ++i) ui.frame(body);
    return got;
  }
  test::UiHarness ui;
  Rect rect;
  Rect tip_rect;
};

TEST_F(HoverHelpShown, AfterHalfASecondOfRest) {
  draw(true);
  ui.move_to((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
  int frames = 0;
  while (!draw(true) && frames < 100) ++frames;
  // Shown on the 31st frame over it: 30 frames of 1/60 s after the first.
  EXPECT_EQ(frames, 30);
  EXPECT_TRUE(draw(true));
}

TEST_F(HoverHelpShown, MovingStartsTheRestAgain) {
  draw(true);
  ui.move_to(rect.left + 2, rect.top + 2);
  for (int i = 0; i < 20; ++i) draw(true);
  ui.move_to(rect.left + 3, rect.top + 2);
  int frames = 0;
  while (!draw(true) && frames < 100) ++frames;
  EXPECT_EQ(frames, 30);
}

TEST_F(HoverHelpShown, OnADisabledButtonAndWrappedAt360) {
  const std::string long_help(400, 'w');
  const std::string words = [] {
    std::string s;
    for (int i = 0; i < 60; ++i) s += "word ";
    return s + "(Ctrl+P)";
  }();
  draw(false, words);
  ui.move_to(rect.left + 2, rect.top + 2);
  for (int i = 0; i < 40; ++i) draw(false, words);
  EXPECT_TRUE(draw(false, words));
  EXPECT_LE(tip_rect.width(), 360.0f);
  EXPECT_GT(tip_rect.width(), 300.0f);
  EXPECT_GT(tip_rect.height(), 100.0f);  // several lines
}

// A help set at a spot shows there, in the box hover_help_box gives for
// it, one line and several, with its words clear of its edges even in a
// window that has no padding of its own.
TEST_F(HoverHelpShown, AtASpotInTheBoxItsSizeGives) {
  const std::string one = "Print the quote (Ctrl+P)";
  std::string many;
  for (int i = 0; i < 30; ++i) many += "word ";
  for (const std::string& help : {one, many}) {
    SCOPED_TRACE(help);
    const auto [tip, want] = shown_at(help, 300, 200);
    ASSERT_TRUE(tip.has_value());
    EXPECT_EQ(tip->left, 300);
    EXPECT_EQ(tip->top, 200);
    EXPECT_EQ(tip->right, want->right);
    EXPECT_EQ(tip->bottom, want->bottom);
    EXPECT_LE(tip->width(), hover_help_width);
    EXPECT_GT(tip->height(), ui.look.font(ui.look.text.small)->FontSize + 8) << "padded";
  }
}

// In a window narrower than the help's widest, the box hover_help_box
// gives is the box the help shows in: one width rule for both.
TEST_F(HoverHelpShown, InANarrowWindowTheBoxItsSizeGivesIsTheBoxShown) {
  ui.screen = {0, 0, 260, 600};
  std::string help;
  for (int i = 0; i < 30; ++i) help += "word ";
  const auto [tip, want] = shown_at(help, 8, 200);
  ASSERT_TRUE(tip.has_value());
  EXPECT_LE(want->right, ui.screen.right - hover_help_margin) << "the box keeps inside the window";
  EXPECT_EQ(tip->right, want->right);
  EXPECT_EQ(tip->bottom, want->bottom);
}

TEST_F(HoverHelpShown, NoHelpAwayFromTheWidget) {
  ui.move_to(1400, 900);
  for (int i = 0; i < 40; ++i) EXPECT_FALSE(draw(true));
}

// Help goes under its widget's row from the pointer's x, so it hides
// nothing beside the widget, and stays 8 px inside the window.
TEST(HoverHelpPlace, Table) {
  const Rect window{0, 0, 1920, 1080};
  const ImVec2 size{300, 40};
  struct Case {
    std::string_view name;
    Rect widget;
    ImVec2 pointer;
    HelpSide first;
    Rect want;
  };
  const Case cases[] = {
      {"under the row", {100, 100, 180, 132}, {140, 116}, HelpSide::below, {140, 136, 440, 176}},
      {"over the row, for a field's message",
       {100, 100, 180, 132},
       {140, 116},
       HelpSide::above,
       {140, 56, 440, 96}},
      {"at the right edge, drawn back inside",
       {1800, 100, 1900, 132},
       {1880, 116},
       HelpSide::below,
       {1612, 136, 1912, 176}},
      {"no room under: over",
       {100, 1020, 180, 1052},
       {140, 1036},
       HelpSide::below,
       {140, 976, 440, 1016}},
      {"no room over: under", {100, 20, 180, 52}, {140, 36}, HelpSide::above, {140, 56, 440, 96}},
      {"a tall widget keeps it by the pointer",
       {0, 0, 1000, 800},
       {500, 400},
       HelpSide::below,
       {500, 428, 800, 468}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Rect got = place_hover_help(c.widget, c.pointer, size, window, c.first);
    EXPECT_FLOAT_EQ(got.left, c.want.left);
    EXPECT_FLOAT_EQ(got.top, c.want.top);
    EXPECT_FLOAT_EQ(got.right, c.want.right);
    EXPECT_FLOAT_EQ(got.bottom, c.want.bottom);
  }
}

// Help keeps off the other widgets' words and inside its panel: over the
// row when the next row lies under it, over its own row (hiding only its
// own label) when rows lie on both sides, drawn in from the panel's edge.
TEST(HoverHelpPlace, OffTheOtherWidgetsWordsAndInsideItsPanel) {
  const Rect window{0, 0, 1920, 1080};
  const Rect panel{1000, 0, 1300, 800};
  const ImVec2 size{200, 30};
  struct Case {
    std::string_view name;
    Rect frame;
    Rect widget;
    ImVec2 pointer;
    std::vector<Rect> others;
    Rect want;
  };
  const Case cases[] = {
      {"the next row under it: over the row",
       window,
       {100, 100, 180, 132},
       {140, 116},
       {{100, 136, 400, 168}},
       {140, 66, 340, 96}},
      {"rows over and under: over its own row and its label",
       window,
       {200, 100, 300, 132},
       {250, 116},
       {{100, 108, 180, 124}, {100, 50, 700, 82}, {100, 150, 700, 182}},
       {250, 101, 450, 131}},
      {"at the panel's right edge: drawn back inside the panel",
       panel,
       {1010, 100, 1290, 132},
       {1200, 116},
       {{1010, 40, 1290, 60}},
       {1092, 136, 1292, 166}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Rect got =
        place_hover_help(c.widget, c.pointer, size, c.frame, HelpSide::below, c.others);
    EXPECT_FLOAT_EQ(got.left, c.want.left);
    EXPECT_FLOAT_EQ(got.top, c.want.top);
    EXPECT_FLOAT_EQ(got.right, c.want.right);
    EXPECT_FLOAT_EQ(got.bottom, c.want.bottom);
  }
}

// Help under a band (a bar, the ribbon) starts at its widget's left 2
// under the band, whatever the widget's own row, and stays 8 px inside
// the window.
TEST(HoverHelpPlace, UnderABand) {
  const Rect window{0, 0, 1920, 1080};
  const ImVec2 size{300, 40};
  struct Case {
    std::string_view name;
    Rect widget;
    float band_bottom;
    Rect want;
  };
  const Case cases[] = {
      {"a small button high in the band", {400, 46, 480, 65}, 130, {400, 132, 700, 172}},
      {"a button at the window's left", {2, 46, 60, 65}, 130, {8, 132, 308, 172}},
      {"a button at the window's right", {1880, 46, 1916, 65}, 130, {1612, 132, 1912, 172}},
      {"no room under the band", {400, 1000, 480, 1060}, 1070, {400, 1032, 700, 1072}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Rect got = place_hover_help_under(c.widget, c.band_bottom, size, window);
    EXPECT_FLOAT_EQ(got.left, c.want.left);
    EXPECT_FLOAT_EQ(got.top, c.want.top);
    EXPECT_FLOAT_EQ(got.right, c.want.right);
    EXPECT_FLOAT_EQ(got.bottom, c.want.bottom);
  }
}

// A button at the window's right edge: its help wraps and stays inside the
// window, 8 px from the edge, under the button.
TEST(HoverHelpPlace, AtTheRightEdgeTheHelpStaysInside) {
  test::UiHarness ui;
  std::string words;
  for (int i = 0; i < 20; ++i) words += "word ";
  Rect button;
  Rect tip;
  const auto draw = [&] {
    return ui.frame([&](FrameContext& ctx) {
      ImGui::SetCursorScreenPos({ImGui::GetIO().DisplaySize.x - 60, 200});
      const Response r = text_button(ctx, ui.look, id("tick"), "Tick", true);
      button = r.rect;
      with_hover_help(ctx, r, words, ui.look.font(ui.look.text.small));
      for (const AccessNode& n : ctx.log) {
        if (n.role == AccessRole::tooltip) {
          tip = n.rect;
          return true;
        }
      }
      return false;
    });
  };
  draw();
  ui.move_to(button.right - 4, (button.top + button.bottom) / 2);
  int frames = 0;
  while (!draw() && frames < 100) ++frames;
  draw();
  EXPECT_LE(tip.right, ImGui::GetIO().DisplaySize.x - hover_help_margin + 0.5f);
  EXPECT_GE(tip.top, button.bottom);
  EXPECT_GT(tip.height(), 30.0f) << "wrapped";
}

}  // namespace
}  // namespace plyfold::app::ui
