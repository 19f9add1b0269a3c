// The value row, the value field and the headings, with the real fonts:
// the heights and widths the rows are given in points, and the words they
// leave in the access log.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>

#include "app/ui/core/ui_harness.hpp"
#include "app/ui/fields/properties_rows.hpp"

namespace plyfold::app::ui {
namespace {

const UiId rows_area = id("test area");

class ValueRows : public ::testing::Test {
 protected:
  // The rows drawn in a child `width` wide.
  template <typename Body>
  void in_panel(float width, Body&& body) {
    ui.frame([&](FrameContext& ctx) {
      ImGui::BeginChild("panel", {width, 600}, false);
      body(ctx);
      ImGui::EndChild();
    });
  }
  test::UiHarness ui;
};

TEST_F(ValueRows, AValueThatFitsLeavesA34PointRow) {
  Response r;
  in_panel(300, [&](FrameContext& ctx) {
    r = properties_value_row(ctx, ui.look, ui.theme(), ui.colors(), rows_area, "SF", "144.00 SF");
  });
  EXPECT_FLOAT_EQ(r.rect.height(), 34);
  EXPECT_FLOAT_EQ(r.rect.width(), 300);
  const AccessNode* n = ui.ctx.find_node(AccessRole::label, "SF: 144.00 SF");
  ASSERT_NE(n, nullptr);
}

TEST_F(ValueRows, ALongValueWrapsInsideItsWidthAndTheRowGrows) {
  const std::string value =
      "a long value that runs on and on past the width it is given to wrap at";
  Response r;
  float line = 0;
  std::size_t lines = 0;
  in_panel(240, [&](FrameContext& ctx) {
    ImFont* body = ui.look.font(ui.theme().style(StyleName::body).font);
    ImFont* small = ui.look.font(ui.theme().style(StyleName::small).font);
    line = body->FontSize;
    const float label = small->CalcTextSizeA(small->FontSize, FLT_MAX, 0, "Note").x;
    lines = wrap_text_lines(body, value, value_row_wrap_width(240, label)).size();
    r = properties_value_row(ctx, ui.look, ui.theme(), ui.colors(), rows_area, "Note", value);
  });
  ASSERT_GT(lines, 1u);
  EXPECT_FLOAT_EQ(r.rect.height(), line * static_cast<float>(lines) + 8);
}

// The text wrapped at every width from 60 to 700 points, half a point
// apart, in the body font: no line may start with one of `starts` or end
// with one of `ends`, which the toolkit's own wrap does at some width.
void expect_no_bad_breaks(ImFont* body, std::string_view text,
                          std::initializer_list<std::string_view> starts,
                          std::initializer_list<std::string_view> ends) {
  bool toolkit_would = false;
  const auto bad = [&](std::string_view a, std::string_view b) {
    return std::ranges::any_of(starts, [&](std::string_view s) { return b.starts_with(s); }) ||
           std::ranges::any_of(ends, [&](std::string_view e) { return a.ends_with(e); });
  };
  for (float width = 60; width < 700; width += 0.5f) {
    const char* end = text.data() + text.size();
    const char* cut = body->CalcWordWrapPositionA(1.0f, text.data(), end, width);
    const auto at = static_cast<std::size_t>(cut - text.data());
    if (cut < end && bad(text.substr(0, at), text.substr(at))) toolkit_would = true;
    for (const std::string_view line : wrap_text_lines(body, text, width)) {
      EXPECT_FALSE(bad(line, line)) << width << ": " << line;
    }
  }
  EXPECT_TRUE(toolkit_would) << "some width breaks there: " << text;
}

// The toolkit would break the Seams row's hint after 1" and start the next
// line with its comma; no width does so here.
TEST_F(ValueRows, AWrappedLineNeverStartsWithAComma) {
  in_panel(300, [&](FrameContext&) {
    expect_no_bad_breaks(ui.look.font(ui.theme().style(StyleName::body).font),
                         "Drag a seam on the plan, or use the Layout tab's Seams buttons. "
                         "Alt+arrows: 1\", with Shift: 1'.",
                         {","}, {});
  });
}

// Lopez's hard-surface line in the job summary: the toolkit breaks it
// after "23." and reads as cartons of 23. No width splits a number, or a
// number and its unit, here.
TEST_F(ValueRows, AWrappedLineNeverSplitsANumberOrItsUnit) {
  in_panel(300, [&](FrameContext&) {
    expect_no_bad_breaks(ui.look.font(ui.theme().style(StyleName::body).font),
                         "Ridgeline Grey Oak LVP: 527.89 SF + 10% waste (yours) = 580.68. 25 "
                         "cartons of 23.64 SF = 591.00, 250 pieces.",
                         {"64", "SF", "00,", "68.", "89"}, {"23.", "591.", "580.", "527."});
  });
}

TEST_F(ValueRows, AWideLabelStillLeavesTheValueFortyPerCent) {
  EXPECT_FLOAT_EQ(value_row_wrap_width(200, 150), 80) << "0.4 of 200, not 200 - 150 - 12";
  EXPECT_FLOAT_EQ(value_row_wrap_width(200, 40), 148);
}

TEST_F(ValueRows, TheValueBoxIsHeldTo110And180) {
  EXPECT_FLOAT_EQ(value_field_box_width(200), 110);
  EXPECT_FLOAT_EQ(value_field_box_width(243), 110);
  EXPECT_FLOAT_EQ(value_field_box_width(300), 135);
  EXPECT_FLOAT_EQ(value_field_box_width(900), 180);
}

TEST_F(ValueRows, ACutValueKeepsTheWholeValueInItsAccessibleLabel) {
  const std::string value = "a value far too long to fit in a value box of a narrow panel";
  Response r;
  in_panel(200, [&](FrameContext& ctx) {
    r = properties_value_field(ctx, ui.look, ui.theme(), ui.colors(), rows_area,
                               rows_area.with("f"), "Name", value);
  });
  EXPECT_GE(r.rect.height(), 28);
  ASSERT_NE(ui.ctx.find_node(AccessRole::button, "Name: " + value), nullptr);
}

TEST_F(ValueRows, OutsideTextIsShownAsTyped) {
  in_panel(300, [&](FrameContext& ctx) {
    properties_value_row(ctx, ui.look, ui.theme(), ui.colors(), rows_area, "A##2", "50% off");
    properties_heading(ctx, ui.look, ui.theme(), ui.colors(), rows_area, "100% %s");
  });
  EXPECT_NE(ui.ctx.find_node(AccessRole::label, "A##2: 50% off"), nullptr);
  EXPECT_NE(ui.ctx.find_node(AccessRole::heading, "100% %s"), nullptr);
}

TEST_F(ValueRows, AHeadingWithHelpCarriesTheMarkOnItsLine) {
  Response mark;
  in_panel(300, [&](FrameContext& ctx) {
    mark = properties_heading_with_help(ctx, ui.look, ui.theme(), ui.colors(), rows_area, "Walls",
                                        "How the walls are counted");
  });
  const AccessNode* heading = ui.ctx.find_node(AccessRole::heading, "Walls");
  ASSERT_NE(heading, nullptr);
  EXPECT_FLOAT_EQ(mark.rect.left, heading->rect.right + 6);
  EXPECT_NE(ui.ctx.find_node(AccessRole::button, "How the walls are counted"), nullptr);
}

}  // namespace
}  // namespace plyfold::app::ui
