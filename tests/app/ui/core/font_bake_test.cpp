#include "app/ui/core/font_bake.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <vector>

#include "ui_fixtures.hpp"

namespace plyfold::app::ui {
namespace {

using test::built_in_theme;

// Every test here runs with no ImGui context, as the bake requires.
struct SerialFonts {
  ImFontAtlas atlas;
  FontTable table;
  SerialFonts() {
    table = built_in_font_definitions(atlas, built_in_theme());
    atlas.Build();
  }
};

// The alpha pixels a glyph's texture rectangle covers, row by row.
std::vector<unsigned char> glyph_pixels(const ImFontAtlas& atlas, const ImFontGlyph& g) {
  const auto px = [](float uv, int side) {
    return static_cast<int>(std::lround(uv * static_cast<float>(side)));
  };
  const int x0 = px(g.U0, atlas.TexWidth);
  const int x1 = px(g.U1, atlas.TexWidth);
  const int y0 = px(g.V0, atlas.TexHeight);
  const int y1 = px(g.V1, atlas.TexHeight);
  std::vector<unsigned char> out;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      out.push_back(atlas.TexPixelsAlpha8[static_cast<std::size_t>(y) * atlas.TexWidth + x]);
    }
  }
  return out;
}

unsigned char alpha_at(const ImFontAtlas& atlas, ImVec2 uv) {
  const auto x = static_cast<std::size_t>(uv.x * static_cast<float>(atlas.TexWidth));
  const auto y = static_cast<std::size_t>(uv.y * static_cast<float>(atlas.TexHeight));
  return atlas.TexPixelsAlpha8[y * atlas.TexWidth + x];
}

// The fonts baked in parts on several threads are the fonts the one-atlas
// build gives: the same table in the same order, the same metrics, every
// glyph the same pixels, and the white pixel and baked lines where the
// atlas says.
TEST(FontBake, GivesWhatTheOneAtlasBuildGives) {
  const SerialFonts serial;
  const BakedFonts baked = bake_fonts(built_in_theme());
  const ImFontAtlas& atlas = *baked.atlas;
  ASSERT_TRUE(atlas.IsBuilt());
  ASSERT_EQ(baked.table.entries.size(), serial.table.entries.size());
  ASSERT_EQ(atlas.Fonts.Size, serial.atlas.Fonts.Size);
  ASSERT_EQ(atlas.ConfigData.Size, serial.atlas.ConfigData.Size);
  EXPECT_EQ(atlas.TexWidth, serial.atlas.TexWidth);
  EXPECT_EQ(atlas.TexHeight, serial.atlas.TexHeight);

  for (std::size_t i = 0; i < baked.table.entries.size(); ++i) {
    SCOPED_TRACE(i);
    const FontEntry& b = baked.table.entries[i];
    const FontEntry& s = serial.table.entries[i];
    EXPECT_EQ(b.id.family, s.id.family);
    EXPECT_EQ(b.id.size, s.id.size);
    ASSERT_EQ(b.font, atlas.Fonts[static_cast<int>(i)]);
    EXPECT_EQ(b.font->ContainerAtlas, &atlas);
    ASSERT_NE(b.font->ConfigData, nullptr);
    EXPECT_GE(b.font->ConfigData, atlas.ConfigData.begin());
    EXPECT_LT(b.font->ConfigData, atlas.ConfigData.end());
    EXPECT_EQ(b.font->ConfigData->DstFont, b.font);
    EXPECT_STREQ(b.font->ConfigData->Name, s.font->ConfigData->Name);
    EXPECT_EQ(b.font->ConfigDataCount, s.font->ConfigDataCount);
    EXPECT_EQ(b.font->FontSize, s.font->FontSize);
    EXPECT_EQ(b.font->Ascent, s.font->Ascent);
    EXPECT_EQ(b.font->Descent, s.font->Descent);
    EXPECT_EQ(b.font->FallbackAdvanceX, s.font->FallbackAdvanceX);
    ASSERT_EQ(b.font->Glyphs.Size, s.font->Glyphs.Size);
    for (int g = 0; g < b.font->Glyphs.Size; ++g) {
      const ImFontGlyph& bg = b.font->Glyphs[g];
      const ImFontGlyph& sg = s.font->Glyphs[g];
      ASSERT_EQ(bg.Codepoint, sg.Codepoint);
      EXPECT_EQ(bg.AdvanceX, sg.AdvanceX) << bg.Codepoint;
      EXPECT_EQ(bg.X0, sg.X0) << bg.Codepoint;
      EXPECT_EQ(bg.Y0, sg.Y0) << bg.Codepoint;
      EXPECT_EQ(bg.X1, sg.X1) << bg.Codepoint;
      EXPECT_EQ(bg.Y1, sg.Y1) << bg.Codepoint;
      ASSERT_EQ(glyph_pixels(atlas, bg), glyph_pixels(serial.atlas, sg)) << bg.Codepoint;
      // Whole rows of a power-of-two height, as the one-atlas build's: the
      // glyph is sampled as from that build.
      const float v0 = bg.V0 * static_cast<float>(atlas.TexHeight);
      const float v1 = bg.V1 * static_cast<float>(atlas.TexHeight);
      EXPECT_EQ(v0, std::round(v0)) << bg.Codepoint;
      EXPECT_EQ(v1, std::round(v1)) << bg.Codepoint;
    }
  }

  EXPECT_EQ(alpha_at(atlas, atlas.TexUvWhitePixel), 0xFF);
  // A baked line n px wide: the middle of its row is as opaque as the
  // one-atlas build's.
  for (int n = 1; n <= IM_DRAWLIST_TEX_LINES_WIDTH_MAX; ++n) {
    const ImVec4 b = atlas.TexUvLines[n];
    const ImVec4 s = serial.atlas.TexUvLines[n];
    EXPECT_EQ(alpha_at(atlas, {(b.x + b.z) / 2, b.y}),
              alpha_at(serial.atlas, {(s.x + s.z) / 2, s.y}))
        << n;
  }
  // The back ends' RGBA pixels are made with the bake, white with the
  // alpha pixels' coverage, and ImGui hands them out as they are.
  ASSERT_NE(atlas.TexPixelsRGBA32, nullptr);
  const std::size_t count = static_cast<std::size_t>(atlas.TexWidth) * atlas.TexHeight;
  std::size_t wrong = 0;
  for (std::size_t p = 0; p < count; ++p) {
    if (atlas.TexPixelsRGBA32[p] != IM_COL32(255, 255, 255, atlas.TexPixelsAlpha8[p])) ++wrong;
  }
  EXPECT_EQ(wrong, 0u);
  unsigned char* rgba = nullptr;
  int width = 0;
  int height = 0;
  baked.atlas->GetTexDataAsRGBA32(&rgba, &width, &height);
  EXPECT_EQ(rgba, reinterpret_cast<unsigned char*>(atlas.TexPixelsRGBA32));
  EXPECT_EQ(width, atlas.TexWidth);
  EXPECT_EQ(height, atlas.TexHeight);
}

TEST(FontBake, TakeWaitsForTheBakeAndGivesItOnce) {
  FontBake bake(built_in_theme());
  std::optional<BakedFonts> fonts = bake.take();
  ASSERT_TRUE(fonts);
  EXPECT_TRUE(fonts->atlas->IsBuilt());
  EXPECT_EQ(fonts->table.entries.size(), fonts->atlas->Fonts.size());
  EXPECT_FALSE(bake.take());
}

TEST(FontBake, ABakeNeverTakenIsWaitedForAndFreed) { const FontBake bake(built_in_theme()); }

}  // namespace
}  // namespace plyfold::app::ui
