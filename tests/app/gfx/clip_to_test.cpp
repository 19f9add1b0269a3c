/*
 * Checks that a ClipTo object, while it lives, narrows the clip rectangles of ImGui draw commands
 * to one part of the drawable, and that it puts the old ones back when it goes. The first test
 * does this on random draw lists, with renderer_scissor as the measure before and during the
 * narrowing. The second pins renderer_scissor itself with worked numbers, because the first can be
 * no more right than that function.
 */
#include "app/gfx/clip_to.hpp"

#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <random>

namespace plyfold::app::gfx {
namespace {

TEST(ClipTo, EveryCommandIsScissoredToWhereItsOwnScissorMeetsThePartAndPutBackAfter) {
  // The seed is fixed, so a failure's scale, round and command number come up again on the next
  // run.
  std::mt19937 gen(7);
  const auto in = [&](float lo, float hi) {
    return std::uniform_real_distribution<float>(lo, hi)(gen);
  };
  ImDrawListSharedData shared;
  for (const ImVec2 scale :
       {ImVec2(1, 1), ImVec2(1.25f, 1.25f), ImVec2(1.5f, 2), ImVec2(0.8f, 0.8f)}) {
    for (int round = 0; round < 200; ++round) {
      const int width = 1920, height = 1080;
      const ImVec2 off(std::round(in(-50, 50)), in(-20, 20));
      ImDrawList list(&shared);
      list._ResetForNewFrame();
      std::vector<PixelRect> own;
      for (int c = 0; c < 6; ++c) {
        const float x = off.x + in(-100, width / scale.x), y = off.y + in(-100, height / scale.y);
        // Each clip rectangle starts a command of its own only because the filled rectangle puts
        // vertices in it: ImGui reuses a command that is still empty when the clip changes.
        list.PushClipRect({x, y}, {x + in(0, 900), y + in(0, 700)});
        list.AddRectFilled({x, y}, {x + 5, y + 5}, IM_COL32_WHITE);
        list.PopClipRect();
      }
      list.AddCallback(ImDrawCallback_ResetRenderState, nullptr);
      // Adding a callback opens an empty command behind it, which is dropped here so that the
      // callback is the last.
      list._PopUnusedDrawCmd();
      ImDrawList* lists[] = {&list};
      ImDrawData data;
      data.CmdLists = lists;
      data.CmdListsCount = 1;
      data.DisplayPos = off;
      data.FramebufferScale = scale;
      std::vector<ImVec4> before;
      for (const ImDrawCmd& c : list.CmdBuffer) {
        before.push_back(c.ClipRect);
        own.push_back(renderer_scissor(c.ClipRect, off, scale, height));
      }
      const int x0 = static_cast<int>(in(0, width - 1)), y0 = static_cast<int>(in(0, height - 1));
      const PixelRect part{x0, y0, std::min(width, x0 + 1 + static_cast<int>(in(0, 800))),
                           std::min(height, y0 + 1 + static_cast<int>(in(0, 600)))};
      {
        // This block's end destroys the object, so the loop after it sees the restored clips.
        const ClipTo clipped(data, part, height);
        for (std::size_t i = 0; i < own.size(); ++i) {
          const ImDrawCmd& c = list.CmdBuffer[static_cast<int>(i)];
          if (c.UserCallback != nullptr) {
            EXPECT_EQ(c.ClipRect.x, before[i].x) << "a callback keeps its clip";
            continue;
          }
          EXPECT_EQ(renderer_scissor(c.ClipRect, off, scale, height), meet(own[i], part))
              << "scale " << scale.x << " round " << round << " command " << i;
        }
      }
      for (std::size_t i = 0; i < before.size(); ++i) {
        const ImVec4& c = list.CmdBuffer[static_cast<int>(i)].ClipRect;
        EXPECT_TRUE(c.x == before[i].x && c.y == before[i].y && c.z == before[i].z &&
                    c.w == before[i].w);
      }
    }
  }
}

TEST(ClipTo, TheRenderersScissorIsCutTowardZeroWithItsSizeFromTheDifference) {
  // 10.7 to 20.2 across: from pixel 10, 9 wide (not to 20). Rows are cut
  // from the bottom of the 100-pixel drawable: 30.5 to 40.9 down is 59.1
  // up, so 10 rows from row 59 up, rows 31 to 40 from the top.
  EXPECT_EQ(renderer_scissor({10.7f, 30.5f, 20.2f, 40.9f}, {0, 0}, {1, 1}, 100),
            (PixelRect{10, 31, 19, 41}));
  EXPECT_EQ(renderer_scissor({10, 10, 10, 50}, {0, 0}, {1, 1}, 100), PixelRect{}) << "no width";
  // The origin is taken off before scaling: (15 - 5) * 2 = 20 across and (25 - 5) * 2 = 40 down.
  EXPECT_EQ(renderer_scissor({5, 5, 15, 25}, {5, 5}, {2, 2}, 100), (PixelRect{0, 0, 20, 40}));
}

}  // namespace
}  // namespace plyfold::app::gfx
