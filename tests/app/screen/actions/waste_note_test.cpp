// The waste note of a roll's heading, measured and painted with the real
// fonts in a headless frame.

#include "app/screen/actions/waste_note.hpp"

#include <gtest/gtest.h>
#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <optional>
#include <string_view>

#include "app/ui/core/imgui_color.hpp"
#include "app/ui/core/ui_harness.hpp"

namespace plyfold::app::screen {
namespace {

// Measures a text in the style's own font and size, unwrapped, so the expected widths follow the
// theme instead of being fixed numbers.
float text_width(const ui::UiLook& look, const ui::Theme& theme, ui::StyleName style,
                 std::string_view text) {
  const ui::FontId id = theme.style(style).font;
  return look.font(id)
      ->CalcTextSizeA(id.size, FLT_MAX, 0, text.data(), text.data() + text.size())
      .x;
}

TEST(WasteNote, TheWidthAddsTheEarlierWasteAfterAGapOf21) {
  ui::test::UiHarness h;
  h.frame([&](ui::FrameContext&) {
    const float waste = text_width(h.look, h.theme(), ui::StyleName::strong, "Waste 10.5%");
    const float earlier = text_width(h.look, h.theme(), ui::StyleName::small, "was 12.0%");
    EXPECT_FLOAT_EQ(waste_note_width(h.look, h.theme(), "Waste 10.5%", std::nullopt), waste);
    // The bare "12.0%" is shown as "was 12.0%", and the 21 is added only when there is an earlier
    // waste to show.
    EXPECT_FLOAT_EQ(
        waste_note_width(h.look, h.theme(), "Waste 10.5%", PreviousWaste{"12.0%", true}),
        waste + 21 + earlier);
  });
}

// The triangle's corners, from the vertices of its colour (anti-aliasing
// sets them in by up to half a pixel).
void expect_triangle(ImDrawList& list, bool went_down, ImU32 colour, float cx, float cy) {
  ASSERT_GE(list.VtxBuffer.Size, 3);
  float low = FLT_MAX;
  float high = -FLT_MAX;
  float tip_x = 0;
  float tip_y = 0;
  for (int i = 0; i < list.VtxBuffer.Size; ++i) {
    const ImDrawVert& v = list.VtxBuffer[i];
    // Skips vertices of other colours in the list. ImGui's anti-aliased outer edge has the same
    // colour at zero alpha, so it doesn't match either.
    if (v.col != colour) continue;
    low = std::min(low, v.pos.y);
    high = std::max(high, v.pos.y);
    // Only the tip lies within half a pixel of the centre line; the corners of the flat side are
    // off to the left and right.
    if (v.pos.x > cx - 0.5f && v.pos.x < cx + 0.5f) {
      tip_x = v.pos.x;
      tip_y = v.pos.y;
    }
  }
  EXPECT_NEAR(low, cy - 3.6f, 1.0f);
  EXPECT_NEAR(high, cy + 3.6f, 1.0f);
  EXPECT_NEAR(tip_x, cx, 0.5f);
  // Screen y grows downwards, so a triangle pointing down has its tip at the larger y.
  EXPECT_NEAR(tip_y, went_down ? cy + 3.6f : cy - 3.6f, 1.0f);
}

TEST(WasteNote, TheTrianglePointsDownInOkInkOrUpInWarnInk) {
  for (const bool down : {true, false}) {
    SCOPED_TRACE(down ? "went down" : "went up");
    ui::test::UiHarness h;
    h.frame([&](ui::FrameContext&) {
      ImDrawList& list = *ImGui::GetForegroundDrawList();
      paint_waste_note(list, h.look, h.theme(), h.colors(), 100, 50, "Waste 10.5%",
                       PreviousWaste{"12.0%", down});
      const float waste = text_width(h.look, h.theme(), ui::StyleName::strong, "Waste 10.5%");
      // The triangle is centred 12.5 after the waste text, inside the gap of 21 before the earlier
      // waste.
      expect_triangle(list, down, ui::im_color(down ? h.colors().ok_ink : h.colors().warn_ink),
                      100 + waste + 12.5f, 50);
    });
  }
}

}  // namespace
}  // namespace plyfold::app::screen
