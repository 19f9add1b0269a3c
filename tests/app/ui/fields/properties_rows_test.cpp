/*
 * Checks how rows of a properties area stack and how a label shares a row with a segmented choice.
 * A drawn row leaves a gap of 8 below itself and records, per area, the frame, the cursor position
 * and that gap as `surplus`. The next row, or an explicit settle, moves the cursor back by the
 * surplus if the record is of the same frame and the cursor has not moved since, so consecutive
 * rows touch. The segmented row tests read the same record to find where the row ends.
 */
#include "app/ui/fields/properties_rows.hpp"

#include <gtest/gtest.h>

#include <cfloat>
#include <vector>

#include "app/ui/core/draw_list_reader.hpp"
#include "app/ui/core/imgui_color.hpp"
#include "app/ui/core/ui_harness.hpp"

namespace plyfold::app::ui {
namespace {

// The rect of the last item ImGui was given, so it has to be called straight after that item,
// inside the frame.
Rect item_rect() {
  const ImVec2 min = ImGui::GetItemRectMin();
  const ImVec2 max = ImGui::GetItemRectMax();
  return {min.x, min.y, max.x, max.y};
}

// Rounds to whole steps of 1/32: 8.01 * 32 = 256.32 goes to 256 and gives 8, while 8.02 * 32 =
// 256.64 goes to 257 and gives 8.03125. Zero and negative amounts take back nothing.
TEST(PropertiesRows, TakeBackStep) {
  EXPECT_EQ(take_back_step(8), 8);
  EXPECT_EQ(take_back_step(8.01f), 8);  // to the nearest 1/32
  EXPECT_EQ(take_back_step(8.02f), 8.03125f);
  EXPECT_EQ(take_back_step(0.5f), 0.5f);
  EXPECT_EQ(take_back_step(0), 0);
  EXPECT_EQ(take_back_step(-3), 0);
}

// The arguments after the position are the area's width, the label's size, the choice's width and
// height, and the rule's thickness. The rule is added after the largest of the other heights is
// taken: a label 40 high gives 40 + 8 + 2 = 50.
TEST(PropertiesRows, SegmentedRowLayout) {
  const ImVec2 at{10, 100};
  const ImVec2 label{60, 16};
  // The label, 16 and the choice exactly as wide as the area: side by side.
  const SegmentedRowLayout side = segmented_row_layout(at, 60 + 16 + 124, label, 124, 32, 2);
  EXPECT_FALSE(side.stacked);
  EXPECT_EQ(side.row, (Rect{10, 100, 210, 100 + 42}));  // max(24, 40, 34) + 2
  // Both parts are centred in the 40 above the rule: the label at (40 - 16) / 2 = 12, the choice
  // at (40 - 32) / 2 = 4.
  EXPECT_EQ(side.label, (Rect{10, 100 + 12, 70, 100 + 28}));
  EXPECT_EQ(side.choice, (Rect{210 - 124, 104, 210, 136}));
  // One point narrower than it needs: stacked, the choice filling the width.
  const SegmentedRowLayout stacked = segmented_row_layout(at, 199, label, 124, 32, 2);
  EXPECT_TRUE(stacked.stacked);
  // 4 above and 4 below the label, then the choice, 8 under it and the rule: 4 + 16 + 4 + 32 + 8 +
  // 2 = 66.
  EXPECT_EQ(stacked.row, (Rect{10, 100, 209, 100 + 16 + 8 + 32 + 8 + 2}));
  EXPECT_EQ(stacked.label, (Rect{10, 104, 70, 120}));
  EXPECT_EQ(stacked.choice, (Rect{10, 124, 209, 156}));
  // A short label and a low choice still make a row 34 high before the rule.
  EXPECT_EQ(segmented_row_layout(at, 400, {20, 10}, 50, 20, 2).row.height(), 36);
  // A two-line label taller than the choice sets the height.
  EXPECT_EQ(segmented_row_layout(at, 400, {20, 40}, 50, 32, 2).row.height(), 50);
}

// The harness keeps its memory between frames, and with it the row records stored under `area`, so
// a test can read a record after its frame has ended.
class PropertiesRowsDrawn : public ::testing::Test {
 protected:
  const UiId area = id("properties");
  test::UiHarness ui;
};

// The first row leaves the cursor 8 below its bottom; the second finds the record still valid and
// takes the 8 back before drawing. Plain text does not settle, so it keeps the gap below the last
// row.
TEST_F(PropertiesRowsDrawn, ConsecutiveRowsTouchAndTheLastKeepsItsGap) {
  Rect first, second, label;
  ui.frame([&](FrameContext& ctx) {
    first = properties_row(ctx, ui.theme(), area, id("a"), 200, 34, RowSense::hover).rect;
    second = properties_row(ctx, ui.theme(), area, id("b"), 200, 40, RowSense::hover).rect;
    ImGui::TextUnformatted("after");
    label = item_rect();
  });
  EXPECT_EQ(first.height(), 34);
  EXPECT_EQ(first.width(), 200);
  EXPECT_EQ(second.top, first.bottom);
  EXPECT_EQ(second.height(), 40);
  EXPECT_EQ(label.top, second.bottom + 8);
}

// The dummy moves the cursor away from the recorded position, so the second row takes nothing back
// and ImGui's ordinary item spacing stays between them.
TEST_F(PropertiesRowsDrawn, AnItemBetweenRowsKeepsTheGap) {
  Rect first, item, second;
  ui.frame([&](FrameContext& ctx) {
    first = properties_row(ctx, ui.theme(), area, id("a"), 200, 34, RowSense::hover).rect;
    ImGui::Dummy({50, 10});
    item = item_rect();
    second = properties_row(ctx, ui.theme(), area, id("b"), 200, 34, RowSense::hover).rect;
  });
  EXPECT_EQ(item.top, first.bottom + 8);
  EXPECT_EQ(second.top, item.bottom + ImGui::GetStyle().ItemSpacing.y);
}

// Records are looked up by area. Neither the settle nor the row of the other area may use the
// first area's gap, although the cursor stands right where that record says.
TEST_F(PropertiesRowsDrawn, AreasKeepTheirOwnRecords) {
  Rect first, second;
  ui.frame([&](FrameContext& ctx) {
    first = properties_row(ctx, ui.theme(), area, id("a"), 200, 34, RowSense::hover).rect;
    // Another area's settle finds no row of its own before the cursor.
    settle_properties_row(ctx, id("another area"));
    second =
        properties_row(ctx, ui.theme(), id("another area"), id("b"), 200, 34, RowSense::hover).rect;
  });
  EXPECT_EQ(second.top, first.bottom + 8);
}

// With the spacing length set to 0 in a copy of the theme, the rows touch without any settling,
// and no record is stored.
TEST_F(PropertiesRowsDrawn, NoGapNoRecord) {
  Theme theme = ui.theme();
  theme.lengths[static_cast<std::size_t>(LengthName::space_2)] = 0;
  Rect first, second;
  ui.frame([&](FrameContext& ctx) {
    first = properties_row(ctx, theme, area, id("a"), 200, 34, RowSense::hover).rect;
    second = properties_row(ctx, theme, area, id("b"), 200, 34, RowSense::hover).rect;
  });
  EXPECT_EQ(properties_row_end(ui.ctx.memory, area), std::nullopt);
  EXPECT_EQ(second.top, first.bottom);
}

// `cursor_y` is where the cursor stands after the row, gap included, so the row's bottom is
// `cursor_y - surplus`.
TEST_F(PropertiesRowsDrawn, RecordOfTheRow) {
  Rect row;
  float cursor = 0;
  ui.frame([&](FrameContext& ctx) {
    row = properties_row(ctx, ui.theme(), area, id("a"), 200, 34, RowSense::hover).rect;
    cursor = ImGui::GetCursorPosY();
  });
  const auto end = properties_row_end(ui.ctx.memory, area);
  ASSERT_TRUE(end);
  EXPECT_EQ(end->frame, ui.ctx.frame);
  EXPECT_EQ(end->cursor_y, cursor);
  EXPECT_EQ(end->surplus, 8);
}

// Takes back half of what the item is higher than the base, (33 - 26) / 2 = 3.5, and nothing when
// it is not higher. In the last part 40 on 26 would take back 7, but the dummy has moved the
// cursor off the record.
TEST_F(PropertiesRowsDrawn, SettleCentered) {
  struct Case {
    std::string_view name;
    float height, base, taken;
  };
  const Case cases[] = {
      {"28 on 26 takes back 1", 28, 26, 1},
      {"as high as the base: nothing", 26, 26, 0},
      {"lower than the base: nothing", 20, 26, 0},
      {"33 on 26 takes back 3.5", 33, 26, 3.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    float before = 0, after = 0;
    ui.frame([&](FrameContext& ctx) {
      properties_row(ctx, ui.theme(), area, id("a"), 200, 34, RowSense::hover);
      before = ImGui::GetCursorPosY();
      settle_properties_row_centered(ctx, area, c.height, c.base);
      after = ImGui::GetCursorPosY();
    });
    EXPECT_EQ(before - after, c.taken);
  }
  // Not right after a row: nothing.
  float before = 0, after = 0;
  ui.frame([&](FrameContext& ctx) {
    properties_row(ctx, ui.theme(), area, id("a"), 200, 34, RowSense::hover);
    ImGui::Dummy({10, 10});
    before = ImGui::GetCursorPosY();
    settle_properties_row_centered(ctx, area, 40, 26);
    after = ImGui::GetCursorPosY();
  });
  EXPECT_EQ(before, after);
}

// The record is written by hand with a surplus of 8.01, which is rounded to 8, so the cursor goes
// from 100 to 92. The second call finds 92 where the record says 100 and does nothing; without
// that check, settling twice would pull the next item up over the row.
TEST_F(PropertiesRowsDrawn, SettleTakesTheRecordedSurplusOnce) {
  float start = 0, once = 0, twice = 0;
  ui.frame([&](FrameContext& ctx) {
    ImGui::SetCursorPosY(100);
    start = ImGui::GetCursorPosY();
    store_properties_row_end(ctx.memory, area, {ctx.frame, start, 8.01f});
    settle_properties_row(ctx, area);
    once = ImGui::GetCursorPosY();
    settle_properties_row(ctx, area);  // the cursor has left cursor_y
    twice = ImGui::GetCursorPosY();
  });
  EXPECT_EQ(start - once, 8);
  EXPECT_EQ(once, twice);
}

// Puts the cursor exactly where the old record has it, so the frame number is the only thing left
// to reject it. An area laid out alike in every frame could otherwise match a record of the frame
// before.
TEST_F(PropertiesRowsDrawn, ARecordOfAnEarlierFrameTakesNothing) {
  ui.frame([&](FrameContext& ctx) {
    properties_row(ctx, ui.theme(), area, id("a"), 200, 34, RowSense::hover);
  });
  const PropertiesRowEnd end = properties_row_end(ui.ctx.memory, area).value();
  float before = 0, after = 0;
  ui.frame([&](FrameContext& ctx) {
    ImGui::SetCursorPosY(end.cursor_y);
    before = ImGui::GetCursorPosY();
    settle_properties_row(ctx, area);
    after = ImGui::GetCursorPosY();
  });
  EXPECT_EQ(before, end.cursor_y);
  EXPECT_EQ(after, before);
}

// The click is answered once: the next frame, with no new click, returns false. The same row drawn
// with `RowSense::hover` still reports `hovered`.
TEST_F(PropertiesRowsDrawn, AClickRowAnswersItsClick) {
  Rect row;
  const auto body = [&](FrameContext& ctx) {
    const Response r = properties_row(ctx, ui.theme(), area, id("a"), 200, 34, RowSense::click);
    row = r.rect;
    return r.clicked;
  };
  ui.frame(body);
  EXPECT_TRUE(ui.click(row, body));
  EXPECT_FALSE(ui.frame(body));
  ui.move_to(row.left + 5, row.top + 5);
  bool hovered = false;
  ui.frame([&](FrameContext& ctx) {
    hovered = properties_row(ctx, ui.theme(), area, id("a"), 200, 34, RowSense::hover).hovered;
  });
  EXPECT_TRUE(hovered);
}

TEST_F(PropertiesRowsDrawn, TheRuleLiesInsideTheRowOnItsBottom) {
  const Rect row{100, 200, 400, 234};
  ui.frame([&](FrameContext&) { paint_properties_rule(ui.colors(), row); });
  const auto box = test::vertices_of_color(im_color(ui.colors().row_border));
  ASSERT_TRUE(box);
  const float w = ui.colors().stroke_rule;
  ASSERT_EQ(w, 2);
  // One line along y = bottom - w/2: its vertices lie symmetric about it.
  EXPECT_FLOAT_EQ((box->top + box->bottom) / 2, row.bottom - w / 2);
  // ImGui's anti-aliased lines can put vertices outside the stroke itself, so the height is
  // bounded, not matched.
  EXPECT_LE(box->height(), w + 2.01f);
  EXPECT_NEAR(box->left, row.left, 1);
  EXPECT_NEAR(box->right, row.right, 1);
}

class SegmentedRow : public PropertiesRowsDrawn {
 protected:
  std::vector<SegmentItem> items = {{"Roll", "", "", "", true}, {"Boxed", "", "", "", true}};
  struct Drawn {
    std::optional<std::size_t> clicked;
    Rect row;
    std::vector<Rect> segments;
    Rect label_after;
  };
  // Draws the row from `x` to the window's fixed right edge, so a larger `x` means a narrower
  // area. This is how the tests choose between the two layouts.
  Drawn draw(float x, std::span<const SegmentItem> with) {
    Drawn out;
    ui.frame([&](FrameContext& ctx) {
      ImGui::SetCursorScreenPos({x, 40});
      const ImVec2 at = ImGui::GetCursorScreenPos();
      const float width = ImGui::GetContentRegionAvail().x;
      out.clicked = segmented_choice_row(ctx, ui.look, ui.theme(), ui.colors(), area, id("sold"),
                                         "Sold by", std::nullopt, with, 0);
      // The harness's window stands at (0, 0): its coordinates are the screen's.
      const PropertiesRowEnd end = properties_row_end(ctx.memory, area).value();
      // The call returns only the click, so the row's bottom comes from the record: a row 42 high
      // starting at 40 leaves `cursor_y` at 90 and, less the surplus of 8, ends at 82.
      out.row = {at.x, at.y, at.x + width, end.cursor_y - end.surplus};
      for (const AccessNode& n : ctx.log) {
        if (n.role == AccessRole::segment) out.segments.push_back(n.rect);
      }
      ImGui::TextUnformatted("after");
      out.label_after = item_rect();
    });
    return out;
  }
  // `x` must be the one the target was drawn with, or the segments lie elsewhere. It draws the
  // fixture's `items`, whatever list `draw` was given.
  std::optional<std::size_t> click_at(float x, const Rect& target) {
    const auto body = [&](FrameContext& ctx) {
      ImGui::SetCursorScreenPos({x, 40});
      return segmented_choice_row(ctx, ui.look, ui.theme(), ui.colors(), area, id("sold"),
                                  "Sold by", std::nullopt, items, 0);
    };
    return ui.click(target, body);
  }
};

TEST_F(SegmentedRow, SideBySideInAWideArea) {
  const Drawn d = draw(20, items);
  ASSERT_EQ(d.segments.size(), 2u);
  // max(label + 8, 32 + 8, 34) + stroke-rule.
  EXPECT_EQ(d.row.height(), 42);
  EXPECT_EQ(d.segments[1].right, d.row.right);  // flush right
  EXPECT_EQ(d.segments[0].top, d.row.top + 4);
  EXPECT_EQ(d.segments[0].height(), 32);
  EXPECT_EQ(d.label_after.top, d.row.bottom + 8);
  const PropertiesRowEnd end = properties_row_end(ui.ctx.memory, area).value();
  EXPECT_EQ(end.surplus, 8);
  EXPECT_EQ(click_at(20, d.segments[1]), 1u);
}

// Finds the turning point from measured sizes: the label in the small font, 16 between, and the
// choice at its own width from a wide row. Starting 1 further left leaves 1 to spare and stays
// side by side; starting 1 further right is 1 short and stacks.
TEST_F(SegmentedRow, StacksWhenTheLabelAndTheChoiceDoNotFit) {
  const Drawn wide = draw(20, items);
  ImFont* small = ui.look.font(ui.look.text.small);
  const float label = small->CalcTextSizeA(small->FontSize, FLT_MAX, 0, "Sold by").x;
  const float choice = wide.segments[1].right - wide.segments[0].left;
  const float right = wide.row.right;  // the area's right edge
  const float need = label + 16 + choice;

  const Drawn fits = draw(right - need - 1, items);
  EXPECT_EQ(fits.row.height(), 42);
  EXPECT_EQ(fits.segments[0].top, fits.row.top + 4);

  const Drawn d = draw(right - need + 1, items);
  ASSERT_EQ(d.segments.size(), 2u);
  EXPECT_EQ(d.segments[0].left, d.row.left);
  EXPECT_NEAR(d.segments[1].right, d.row.right, 0.01);  // the choice fills the width
  EXPECT_GT(d.segments[0].top, d.row.top + 8);          // under the label
  EXPECT_FLOAT_EQ(d.segments[0].height(), 32);
  EXPECT_FLOAT_EQ(d.row.height(), d.segments[0].top - d.row.top + 32 + 8 + 2);
  EXPECT_EQ(click_at(right - need + 1, d.segments[0]), 0u);
}

// An empty list reports no click and still keeps the height of a row with segments, 32 + 8 + 2 =
// 42.
TEST_F(SegmentedRow, NoItemsStillDrawsTheLabelAndTheRule) {
  const Drawn d = draw(20, {});
  EXPECT_EQ(d.clicked, std::nullopt);
  EXPECT_TRUE(d.segments.empty());
  EXPECT_TRUE(test::vertices_of_color(im_color(ui.colors().row_border)));
  EXPECT_TRUE(test::vertices_of_color(im_color(ui.colors().muted)));
  EXPECT_EQ(d.row.height(), 42);
}

}  // namespace
}  // namespace plyfold::app::ui
