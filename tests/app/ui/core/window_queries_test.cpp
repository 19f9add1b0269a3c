/*
 * Tests the questions and small commands that screens use around ImGui. The key tests need only a
 * frame context with a filled queue; the window, table, text and pop-up tests run real ImGui
 * frames through the harness. Consuming helpers take their own presses out of the queue and leave
 * the rest for later readers, which is why the tests count the events left over.
 */
#include "app/ui/core/window_queries.hpp"

#include <gtest/gtest.h>
#include <imgui.h>

#include <algorithm>
#include <limits>
#include <vector>

#include "ui_harness.hpp"

namespace plyfold::app::ui {
namespace {

using test::press;
using test::with_keys;

TEST(WindowQueries, ArrowNudge) {
  {
    FrameContext ctx =
        with_keys({press(Key::left, shift_mod), press(Key::right), press(Key::right)});
    std::int64_t x = 1000, y = 7;
    consume_arrow_nudge(ctx, x, y);
    // A plain arrow moves by 16 and a shifted one by 192, and every queued press counts: one
    // shifted left and two plain rights give 1000 - 192 + 2 * 16 = 840.
    EXPECT_EQ(x, 1000 - 192 + 32);
    EXPECT_EQ(y, 7);
    EXPECT_TRUE(ctx.input.events().empty());
  }
  {
    constexpr auto top = std::numeric_limits<std::int64_t>::max();
    constexpr auto bottom = std::numeric_limits<std::int64_t>::min();
    FrameContext ctx = with_keys({press(Key::right), press(Key::up, shift_mod)});
    std::int64_t x = top, y = bottom;
    consume_arrow_nudge(ctx, x, y);
    // A nudge at the end of the 64-bit range stays there; without the clamp the addition would
    // overflow, which is undefined for signed integers.
    EXPECT_EQ(x, top);
    EXPECT_EQ(y, bottom);
  }
  {
    // Ctrl+Left is no nudge and stays for others.
    FrameContext ctx = with_keys({press(Key::left, ctrl_mod), press(Key::down)});
    std::int64_t x = 0, y = 0;
    consume_arrow_nudge(ctx, x, y);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 16);
    EXPECT_EQ(ctx.input.events().size(), 1u);
  }
}

TEST(WindowQueries, ListKeys) {
  FrameContext ctx = with_keys({press(Key::down), press(Key::down), press(Key::up),
                                press(Key::enter), press(Key::down, shift_mod)});
  std::int32_t step = 0;
  bool enter = false;
  consume_list_keys(ctx, step, enter);
  // The presses are summed: down, down and up give 1 + 1 - 1 = 1. The shifted down is not a list
  // key and stays in the queue.
  EXPECT_EQ(step, 1);
  EXPECT_TRUE(enter);
  EXPECT_EQ(ctx.input.events().size(), 1u);
  consume_list_keys(ctx, step, enter);
  // Enter was true going in, so the call must write its answer even when it finds no key; a caller
  // can reuse the same variables.
  EXPECT_FALSE(enter);
}

TEST(WindowQueries, ZoomAsksForARepaintOnlyWhenItChanges) {
  FrameContext ctx;
  set_interface_zoom(ctx, 1.0f);
  EXPECT_FALSE(ctx.repaint.now);
  set_interface_zoom(ctx, 1.15f);
  EXPECT_TRUE(ctx.repaint.now);
  EXPECT_EQ(ctx.interface_zoom, 1.15f);
  // The new frame clears the repaint request but keeps the zoom, so setting 1.15 again is no
  // change.
  begin_frame(ctx, {});
  set_interface_zoom(ctx, 1.15f);
  EXPECT_FALSE(ctx.repaint.now);
}

// A pop-up shows only on the frame after it opens (the toolkit measures
// it first), and a child scrolled out of sight, hidden on every frame,
// must not keep the window drawing.
TEST(WindowQueries, AWindowHiddenWhileItIsMeasuredAsksForTheNextFrame) {
  test::UiHarness ui;
  bool open = true;
  const auto body = [&](FrameContext&) {
    ImGui::BeginChild("scrolled away", {100, 100});
    // Placing the inner child at 400 in a parent 100 high keeps it clipped on every frame, so it
    // would turn all three answers true if it were counted.
    ImGui::SetCursorPosY(400);
    ImGui::BeginChild("out of sight", {50, 50});
    ImGui::EndChild();
    ImGui::EndChild();
    if (open) ImGui::OpenPopup("question");
    open = false;
    if (ImGui::BeginPopup("question")) {
      ImGui::TextUnformatted("Save the changes?");
      ImGui::EndPopup();
    }
  };
  std::vector<bool> hidden;
  for (int i = 0; i < 3; ++i) {
    ui.frame(body);
    // The query is asked after the frame has been rendered, when it is decided whether another
    // frame is needed.
    hidden.push_back(window_hidden_for_measuring());
  }
  EXPECT_EQ(hidden, (std::vector<bool>{true, false, false}));
}

// A table just made fits its columns over the next frames, which must
// follow at once; then it asks for nothing more, nor does one not drawn.
TEST(WindowQueries, ATableJustMadeAsksForFramesUntilItsColumnsFit) {
  test::UiHarness ui;
  bool shown = true;
  const auto body = [&](FrameContext&) {
    if (!shown) return;
    if (ImGui::BeginTable("form", 2, ImGuiTableFlags_SizingFixedFit)) {
      ImGui::TableNextRow();
      ImGui::TableNextColumn();
      ImGui::TextUnformatted("Last name");
      ImGui::TableNextColumn();
      ImGui::Button("a field", {190, 32});
      ImGui::EndTable();
    }
  };
  std::vector<bool> fitting;
  for (int i = 0; i < 8; ++i) {
    ui.frame(body);
    fitting.push_back(table_fitting_columns());
  }
  ASSERT_TRUE(fitting.front());
  EXPECT_FALSE(fitting.back()) << "a table that fits keeps the window drawing";
  // The exact number of fitting frames is the toolkit's affair, so the test only asks that it ends
  // within four of the eight.
  EXPECT_LE(std::count(fitting.begin(), fitting.end(), true), 4);
  // ImGui keeps a table's state after it stops being drawn, so the query has to skip tables that
  // the last frame did not submit.
  shown = false;
  ui.frame(body);
  EXPECT_FALSE(table_fitting_columns());
}

TEST(WindowQueries, KeysCloseAndPictures) {
  FrameContext ctx = with_keys({press(Key::f, ctrl_mod)});
  // The modifiers are ignored, so Ctrl+F counts as F, and the press stays in the queue, unlike
  // with the consuming helpers.
  EXPECT_TRUE(key_pressed(ctx, Key::f));
  EXPECT_FALSE(key_pressed(ctx, Key::g));
  EXPECT_EQ(ctx.input.events().size(), 1u);
  EXPECT_FALSE(close_requested(ctx));
  FrameInput in;
  in.close_requested = true;
  begin_frame(ctx, in);
  EXPECT_TRUE(close_requested(ctx));
  store_flag(ctx.memory, work_order_sheet_id(), true);
  forget_work_order_sheet_image(ctx);
  EXPECT_EQ(stored_flag(ctx.memory, work_order_sheet_id()), std::nullopt);
}

class QueriesOverImgui : public ::testing::Test {
 protected:
  test::UiHarness ui;
};

TEST_F(QueriesOverImgui, TextSizesAndButtons) {
  ui.frame([&](FrameContext&) {
    const FontId body = ui.look.text.body;
    const float line = ui.look.font(body)->FontSize;
    EXPECT_EQ(text_row_count(ui.look, "one line", body, 500), 1);
    EXPECT_EQ(text_row_count(ui.look, "two\nlines", body, 500), 2);
    EXPECT_FLOAT_EQ(text_height(ui.look, "two\nlines", body, 500), 2 * line);
    // How many rows the words take depends on the font, so only a lower bound is set, and the
    // height must then match the counted rows.
    const int rows = text_row_count(ui.look, "a few words that wrap at a narrow width", body, 60);
    EXPECT_GE(rows, 3);
    EXPECT_FLOAT_EQ(text_height(ui.look, "a few words that wrap at a narrow width", body, 60),
                    rows * line);
    EXPECT_FALSE(pointer_button_down());
  });
  // Any mouse button counts, not just the left one; index 3 is one of the extra buttons.
  ui.mouse_down[3] = true;
  ui.frame([](FrameContext&) { EXPECT_TRUE(pointer_button_down()); });
}

TEST_F(QueriesOverImgui, PopupsOpenAtAPlaceAndClose) {
  ui.frame([](FrameContext& ctx) {
    open_popup_at(ctx, "product picker", 120, 80);
    // The pop-up counts as open within the same frame, before anything has drawn it.
    EXPECT_TRUE(ImGui::IsPopupOpen("product picker"));
    EXPECT_EQ(popup_position(ctx, "product picker"), (std::pair<float, float>{120, 80}));
  });
  ui.frame([](FrameContext&) {
    EXPECT_TRUE(ImGui::IsPopupOpen("product picker"));
    // Closing by a name that is not open must leave the open pop-up alone.
    close_popup("another one");
    EXPECT_TRUE(ImGui::IsPopupOpen("product picker"));
    close_popup("product picker");
    EXPECT_FALSE(ImGui::IsPopupOpen("product picker"));
  });
}

}  // namespace
}  // namespace plyfold::app::ui
