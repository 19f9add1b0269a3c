// The printed pages replayed on screen: the list's geometry as a table,
// the text refit over a fixed measurer, the marks replayed headless with
// the draw list read back, and the pages' picture textures over a counting
// texture maker.
#include "app/views/page_replay.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "app/ui/core/ui_harness.hpp"
#include "app/ui/core/window_queries.hpp"
#include "sheet_fakes.hpp"

namespace plyfold::app::views {
namespace {

namespace item = report::pdf::item;
using report::pdf::PagePoint;
using report::pdf::PageRecord;

TEST(PageListGeometry, PagesAreCentredAndNeverNarrowerThan160) {
  struct Case {
    float available, zoom, page, row, margin;
  } cases[] = {
      {1104, 1, 1056, 1104, 24},
      {100, 1, 160, 208, 24},
      {207, 1, 160, 208, 24},
      {1104, 2, 2112, 2160, 24},
      {1104, 0.512f, 540.672f, 1104, 281.664f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.available);
    const PageListGeometry g = page_list_geometry(c.available, c.zoom);
    EXPECT_NEAR(g.page_width, c.page, 1e-3);
    EXPECT_NEAR(g.row_width, c.row, 1e-3);
    EXPECT_NEAR(g.margin, c.margin, 1e-3);
  }
}

TEST(PageScreenGeometry, EachPageKeepsItsProportions) {
  const PageScreenGeometry portrait = page_screen_geometry(false, 1056);
  EXPECT_NEAR(portrait.height, 1056.0 * 1056 / 816, 1e-2);  // about 1366.59
  EXPECT_NEAR(portrait.scale, 1056.0 / 816, 1e-6);
  const PageScreenGeometry landscape = page_screen_geometry(true, 1056);
  EXPECT_FLOAT_EQ(landscape.height, 816);
  EXPECT_FLOAT_EQ(landscape.scale, 1);
  EXPECT_NEAR(page_screen_geometry(true, 500).height / 500, 816.0 / 1056, 1e-6);
  EXPECT_NEAR(page_screen_geometry(false, 500).height / 500, 1056.0 / 816, 1e-6);
}

TEST(PagePointOnScreen, ATurnedMarkGoesUpTheScreen) {
  EXPECT_EQ(page_point_on_screen(10, 20, 2, {5, 7}, std::nullopt), (ScreenPoint{20, 34}));
  // Unturned at (20, 34); about (30, 40) a quarter turn.
  EXPECT_EQ(page_point_on_screen(10, 20, 2, {5, 7}, ScreenPoint{30, 40}), (ScreenPoint{24, 50}));
  // The page's x axis becomes the screen's upward direction.
  const ScreenPoint a = page_point_on_screen(0, 0, 1, {0, 0}, ScreenPoint{0, 0});
  const ScreenPoint b = page_point_on_screen(0, 0, 1, {10, 0}, ScreenPoint{0, 0});
  EXPECT_FLOAT_EQ(b.x - a.x, 0);
  EXPECT_FLOAT_EQ(b.y - a.y, -10);
}

item::Text text_mark(std::string text, float size, float paper_width) {
  item::Text t;
  t.text = std::move(text);
  t.size = size;
  t.width = paper_width;
  return t;
}

TEST(ScreenTextLayout, RefitsOnlyPastThreePercent) {
  // The screen's font sets each character `ratio` × size / 10 wide.
  const auto measurer = [](float ratio) {
    return [ratio](std::string_view text, int, float size, float) {
      return ratio * size / 10 * static_cast<float>(text.size());
    };
  };
  struct Case {
    const char* name;
    std::string text;
    float size, paper, ratio, want;
  } cases[] = {
      // 10 characters at 20 points take 20 × ratio on screen, paper 20.
      {"5% wider", "abcdefghij", 20, 20, 1.05f, 19},
      {"2% wider", "abcdefghij", 20, 20, 1.02f, 20},
      {"one character", "a", 20, 2, 1.5f, 20},
      {"paper width 0", "abcdefghij", 20, 0, 1.5f, 20},
      {"no glyphs", "abcdefghij", 20, 20, 0, 20},
      {"never past 4 times", "abcdefghij", 20, 20, 0.01f, 80},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ScreenTextLayout laid =
        screen_text_layout(text_mark(c.text, c.size, c.paper), 1, measurer(c.ratio));
    EXPECT_FALSE(laid.skipped);
    EXPECT_FLOAT_EQ(laid.size, c.want);
  }
  EXPECT_TRUE(screen_text_layout(text_mark("abc", 1.2f, 3), 0.5f, measurer(1)).skipped);
  EXPECT_TRUE(screen_text_layout(text_mark("   ", 12, 3), 1, measurer(1)).skipped);
  // Sizes go to the nearest half point, scaled with the page.
  EXPECT_FLOAT_EQ(screen_text_layout(text_mark("ab", 10, 0), 1.23f, measurer(1)).size, 12.5f);
}

// One page drawn headless at a width; the draw list's vertices and its
// last command read back.
struct Drawn {
  int vertices = 0;
  std::vector<ImVec4> clips;  // of the commands that draw something
  ui::Rect page;
  bool clipped_to(float l, float t, float r, float b) const {
    return std::ranges::any_of(clips, [&](const ImVec4& c) {
      return std::fabs(c.x - l) < 1e-3 && std::fabs(c.y - t) < 1e-3 && std::fabs(c.z - r) < 1e-3 &&
             std::fabs(c.w - b) < 1e-3;
    });
  }
};

class PageReplay : public ::testing::Test {
 protected:
  Drawn draw(const PageRecord& page, float width) {
    Drawn out;
    ui.frame([&](ui::FrameContext& ctx) {
      ImDrawList* list = ImGui::GetWindowDrawList();
      const int before = list->VtxBuffer.Size;
      const int commands = list->CmdBuffer.Size;
      const ui::Response r =
          draw_page_on_screen(ctx, ui.look, ui.theme(), ui.colors(), page, 0, width, width, 0);
      out.vertices = list->VtxBuffer.Size - before;
      for (int i = std::max(commands - 1, 0); i < list->CmdBuffer.Size; ++i) {
        if (list->CmdBuffer[i].ElemCount > 0) out.clips.push_back(list->CmdBuffer[i].ClipRect);
      }
      out.page = r.rect;
    });
    return out;
  }
  PageRecord with(std::vector<report::pdf::PageItem> items) {
    PageRecord p;
    p.landscape = true;
    p.items = std::move(items);
    return p;
  }
  ui::test::UiHarness ui;
};

TEST_F(PageReplay, MarksThatShowNothingPaintNothing) {
  const int empty = draw(with({}), 500).vertices;
  item::Polygon two;
  two.points = {{10, 10}, {100, 100}};
  EXPECT_EQ(draw(with({two}), 500).vertices, empty);
  item::Polyline thin;
  thin.points = {{10, 10}, {100, 100}};
  thin.style.width = 0;
  EXPECT_EQ(draw(with({thin}), 500).vertices, empty);
  EXPECT_EQ(draw(with({text_mark("tiny", 1, 10)}), 500).vertices, empty);  // below 1 point
  item::Polygon three;
  three.points = {{10, 10}, {100, 10}, {100, 100}};
  EXPECT_GT(draw(with({three}), 500).vertices, empty);
}

// A filled band is one mesh: its two triangles meet without the toolkit's
// fading fringe along their shared edge, which showed as a light diagonal
// line across the work order's header band.
TEST_F(PageReplay, AFillIsAMeshWithoutSeams) {
  const int empty = draw(with({}), 500).vertices;
  item::Polygon band;
  band.points = {{10, 10}, {700, 10}, {700, 90}, {10, 90}};
  EXPECT_EQ(draw(with({band}), 500).vertices - empty, 6);
  item::Polygon notched;  // not convex: an L of four triangles
  notched.points = {{0, 0}, {200, 0}, {200, 100}, {100, 100}, {100, 200}, {0, 200}};
  EXPECT_EQ(draw(with({notched}), 500).vertices - empty, 12);
}

TEST_F(PageReplay, DashesScaleWithThePage) {
  item::Polyline dashed;
  dashed.points = {{0, 100}, {1000, 100}};
  dashed.style = {1, 20, 20, 2, {}};
  const int empty = draw(with({}), 528).vertices;
  const int half = draw(with({dashed}), 528).vertices - empty;
  const int whole = draw(with({dashed}), 1056).vertices - empty;
  EXPECT_GT(half, 0);
  EXPECT_EQ(half, whole);  // 25 dashes at either width
  dashed.style.dashed = 0;
  EXPECT_LT(draw(with({dashed}), 1056).vertices - empty, whole);
}

TEST_F(PageReplay, AnExtraEndOfClipKeepsThePagesOwnClip) {
  item::Polygon fill;
  fill.points = {{-500, -500}, {2000, -500}, {2000, 2000}};
  const Drawn d = draw(with({item::Unclip{}, item::Unclip{}, fill}), 528);
  EXPECT_TRUE(d.clipped_to(d.page.left, d.page.top, d.page.right, d.page.bottom));
  // A clip mark narrows it, within the page.
  item::Clip clip{{10, 20, 100, 50}};
  const Drawn c = draw(with({clip, fill}), 528);
  EXPECT_TRUE(c.clipped_to(c.page.left + 5, c.page.top + 10, c.page.left + 55, c.page.top + 35));
}

std::shared_ptr<const report::pdf::PdfPicture> picture_of(std::uint32_t w, std::uint32_t h,
                                                          bool alpha) {
  auto pic = std::make_shared<report::pdf::PdfPicture>();
  pic->width = w;
  pic->height = h;
  pic->pixels = std::make_shared<const std::vector<std::uint8_t>>(std::size_t{w} * h * 3, 200);
  if (alpha) pic->alpha = std::make_shared<const std::vector<std::uint8_t>>(std::size_t{w} * h, 9);
  return pic;
}

TEST_F(PageReplay, APictureTextureIsMadeOncePerPicture) {
  test::CountingTextures textures(4096);
  ui.ctx.textures = &textures;
  const auto logo = picture_of(30, 10, true);
  ImTextureID first = nullptr, again = nullptr, other = nullptr;
  ui.frame([&](ui::FrameContext& ctx) {
    first = page_picture_texture(ctx, ui::PictureName::work_order_shop_logo, logo);
    again = page_picture_texture(ctx, ui::PictureName::work_order_shop_logo, logo);
  });
  EXPECT_EQ(first, again);
  EXPECT_EQ(textures.made, 1);
  // A new logo, the next frame: a new texture, the old one given back.
  ui.frame([&](ui::FrameContext& ctx) {
    other =
        page_picture_texture(ctx, ui::PictureName::work_order_shop_logo, picture_of(30, 10, true));
  });
  EXPECT_NE(other, first);
  EXPECT_EQ(textures.made, 2);
  EXPECT_EQ(textures.released, 1);
  // Too large for the renderer: scaled down, keeping its shape.
  ui.frame([&](ui::FrameContext& ctx) {
    (void)page_picture_texture(ctx, ui::PictureName::work_order_measure_sheet,
                               picture_of(10000, 50, false));
  });
  ASSERT_EQ(textures.sizes.size(), 3u);
  EXPECT_EQ(textures.sizes[2][0], 4096u);
  EXPECT_EQ(textures.sizes[2][1], 20u);
  // Once the sheet no longer prints, its texture goes back.
  ui.frame([&](ui::FrameContext& ctx) { ui::forget_work_order_sheet_image(ctx); });
  EXPECT_EQ(textures.released, 2);
  ui.ctx.textures = nullptr;
}

TEST_F(PageReplay, ThePagesListRecordsTopsAndCaptions) {
  std::vector<PageRecord> pages(3);
  pages[0].title = "Work order";
  pages[1].title = "Room plan";
  pages[1].landscape = true;
  pages[2].title = "Cut plan";
  std::vector<float> tops;
  std::vector<ui::Rect> rects;
  bool captions = false;
  ui.frame([&](ui::FrameContext& ctx) {
    ImGui::BeginChild("list", {1104, 800}, false, ImGuiWindowFlags_NoScrollbar);
    work_order_pages_list(ctx, ui.look, ui.theme(), ui.colors(), 1, pages, std::nullopt, tops,
                          rects);
    ImGui::EndChild();
    captions = ctx.find_node(ui::AccessRole::label, "Page 2: Room plan") != nullptr;
  });
  EXPECT_TRUE(captions);
  ASSERT_EQ(tops.size(), 3u);
  EXPECT_GT(tops[1], tops[0] + 1366);
  EXPECT_NEAR(rects[0].right - rects[0].left, 1104 - 48, 1);
  EXPECT_NEAR(rects[0].bottom - rects[0].top, 1366.59, 0.1);
  EXPECT_NEAR(rects[1].bottom - rects[1].top, 816, 0.1);  // landscape
}

}  // namespace
}  // namespace plyfold::app::views
