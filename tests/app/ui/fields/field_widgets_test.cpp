/*
 * Checks the echo of a typed length, text that is copied on a click, a row filled from the right,
 * and wrapped notes. The copying tests draw one frame to learn where the text lies, then point or
 * click there in later frames. The clipboard, the pointer and the theme are all held by the
 * fixture's harness.
 */
#include "app/ui/fields/field_widgets.hpp"

#include <gtest/gtest.h>

#include "app/ui/core/draw_list_reader.hpp"
#include "app/ui/core/imgui_color.hpp"
#include "app/ui/core/ui_harness.hpp"

namespace plyfold::app::ui {
namespace {

// The echo is empty for text that cannot be read as a length and for text already in feet and
// inches, outer spaces aside. The flag decides how a bare number is read: 150 as inches gives
// 12'6, otherwise it is feet and gives 150'0.
TEST(FieldWidgets, LengthEcho) {
  EXPECT_EQ(length_echo("", false), "");
  EXPECT_EQ(length_echo("abc", false), "");
  EXPECT_EQ(length_echo("12'6", false), "");
  EXPECT_EQ(length_echo(" 12'6 ", false), "");
  EXPECT_EQ(length_echo("12.5'", false), "   = 12'6");
  EXPECT_EQ(length_echo("150", true), "   = 12'6");
  EXPECT_EQ(length_echo("150", false), "   = 150'0");
}

class SmallWidgets : public ::testing::Test {
 protected:
  test::UiHarness ui;
};

TEST_F(SmallWidgets, CopyableValueCopiesItsTextOnlyWhenClicked) {
  Rect rect;
  const LabelRun label{"Living room: 212.40 SF", ui.look.text.body, ui.colors().ink};
  const auto body = [&](FrameContext& ctx) {
    const bool clicked = copyable_value(ctx, ui.look, id("copy area"), label, "212.40");
    rect = ctx.log.back().rect;
    for (const AccessNode& n : ctx.log) {
      if (n.role == AccessRole::link) rect = n.rect;
    }
    return clicked;
  };
  ui.frame(body);
  ui.move_to(rect.left + 5, rect.top + 5);
  std::optional<CursorShape> cursor;
  bool help = false;
  // Keeps the pointer still long enough for the tooltip to appear; `cursor` and `help` end up with
  // the last frame's values. Hovering alone must not write to the clipboard.
  for (int i = 0; i < 40; ++i) {
    ui.frame([&](FrameContext& ctx) {
      body(ctx);
      cursor = ctx.cursor;
      help =
          ctx.find_node(AccessRole::tooltip, "Copy 212.40, to paste it into your quote") != nullptr;
    });
  }
  EXPECT_EQ(cursor, CursorShape::copy);
  EXPECT_TRUE(help);
  EXPECT_EQ(ui.clipboard_writes, 0);
  EXPECT_TRUE(ui.click(rect, body));
  EXPECT_EQ(ui.clipboard, "212.40");
  EXPECT_EQ(ui.clipboard_writes, 1);
}

// The link's accessible name is the runs joined, "Roll 12'6", while the text to copy is passed
// separately and leaves out the muted part.
TEST_F(SmallWidgets, CopyableValueOfSeveralRuns) {
  Rect rect;
  const std::vector<LabelRun> label = {{"Roll ", ui.look.text.body, ui.colors().muted},
                                       {"12'6", ui.look.text.button, ui.colors().ink}};
  const auto body = [&](FrameContext& ctx) {
    const bool clicked = copyable_value(ctx, ui.look, id("runs"), label, "12'6");
    rect = ctx.find_node(AccessRole::link, "Roll 12'6")->rect;
    return clicked;
  };
  ui.frame(body);
  EXPECT_TRUE(ui.click(rect, body));
  EXPECT_EQ(ui.clipboard, "12'6");
}

TEST_F(SmallWidgets, ItemRowKeepsTheFullWidthAnd28High) {
  ui.frame([&](FrameContext&) {
    ImGui::SetCursorScreenPos({10, 10});
    ImGui::BeginChild("narrow", {120, 200});
    const float available = ImGui::GetContentRegionAvail().x;
    const ImVec2 before = ImGui::GetCursorScreenPos();
    std::vector<ImVec2> places;
    const int result = appliance_row([&](RowFromRight& row) {
      places.push_back(row.place(100, 20));  // wider than what is left
      // Less than 60 of the child's 120 is left by now, so this item runs past the row's left
      // edge. The row keeps its width, and the place is still counted from the right.
      places.push_back(row.place(60, 10));
      EXPECT_EQ(row.rect().width(), available);
      EXPECT_EQ(row.rect().height(), 28);
      return 7;
    });
    // The callback's own result comes back through `appliance_row`.
    EXPECT_EQ(result, 7);
    const ImVec2 min = ImGui::GetItemRectMin();
    const ImVec2 max = ImGui::GetItemRectMax();
    EXPECT_EQ(max.x - min.x, available);
    EXPECT_EQ(max.y - min.y, 28);
    EXPECT_EQ(min.y, before.y);
    // From the right: the first item ends at the right edge; each is centred.
    EXPECT_EQ(places[0].x, before.x + available - 100);
    // (28 - 20) / 2 = 4, and for the second item (28 - 10) / 2 = 9.
    EXPECT_EQ(places[0].y, before.y + 4);
    EXPECT_EQ(places[1].x, places[0].x - ImGui::GetStyle().ItemSpacing.x - 60);
    EXPECT_EQ(places[1].y, before.y + 9);
    ImGui::EndChild();
  });
}

TEST_F(SmallWidgets, NotesWrapInRedPenInBothThemes) {
  const std::string note =
      "This room has no floor yet: pick a carpet or a hard surface for it in the list above.";
  for (const bool dark : {false, true}) {
    ui.dark = dark;
    Rect rect;
    ui.frame([&](FrameContext& ctx) {
      ImGui::SetCursorScreenPos({10, 10});
      ImGui::BeginChild("panel", {200, 300});
      const Response r = note_label(ctx, ui.look, ui.colors(), ui.look.text.small, note);
      rect = r.rect;
      ImGui::EndChild();
    });
    // The note must take at least two lines, with half a point of tolerance. The ink below must
    // span more than one line too, which shows that the text itself wraps and not just that its
    // rect grows.
    const float line = ui.look.font(ui.look.text.small)->FontSize;
    EXPECT_GE(rect.height(), 2 * line - 0.5f) << dark;
    EXPECT_LE(rect.width(), 200);
    const auto red = test::vertices_of_color(im_color(ui.colors().mark_filled));
    ASSERT_TRUE(red) << dark;
    EXPECT_GT(red->bottom - red->top, line);
  }
}

}  // namespace
}  // namespace plyfold::app::ui
