#include "app/gfx/shown_frame.hpp"

#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace plyfold::app::gfx {
namespace {

void layer_callback(const ImDrawList*, const ImDrawCmd*) {}
int layer_slot = 0;  // what a kept layer's callback would be handed

// The toolkit keeps one list per window from frame to frame: every Frame
// here fills the same two.
struct Windows {
  ImDrawListSharedData shared;
  std::array<std::unique_ptr<ImDrawList>, 2> lists;
  Windows() {
    shared.TexUvWhitePixel = {0.5f, 0.5f};
    for (auto& l : lists) l = std::make_unique<ImDrawList>(&shared);
  }
};
Windows& windows() {
  static Windows w;
  return w;
}

// Two lists as a frame's: a filled rectangle and a line, then a callback.
struct Frame {
  std::array<ImDrawList*, 2> lists{};
  ImDrawData data;

  explicit Frame(const std::function<void(int, ImDrawList&)>& draw = {}) {
    for (int i = 0; i < 2; ++i) {
      ImDrawList* list = windows().lists[static_cast<std::size_t>(i)].get();
      list->_ResetForNewFrame();
      list->PushClipRect({0, 0}, {800, 600});
      list->PushTextureID(reinterpret_cast<ImTextureID>(std::uintptr_t{1}));
      if (draw) {
        draw(i, *list);
      } else {
        list->AddRectFilled({10.0f + 100 * i, 10}, {60.0f + 100 * i, 40}, IM_COL32(200, 0, 0, 255));
        list->AddLine({0, 100}, {300, 120}, IM_COL32(0, 0, 0, 255), 2);
      }
      if (i == 1) list->AddCallback(layer_callback, &layer_slot);
      list->_PopUnusedDrawCmd();
      lists[static_cast<std::size_t>(i)] = list;
    }
    data.Valid = true;
    data.CmdLists = lists.data();
    data.CmdListsCount = static_cast<int>(lists.size());
    data.DisplaySize = {800, 600};
    data.FramebufferScale = {1, 1};
  }
};

// The whole of it the same as the frame the screen shows.
bool same_again(ShownFrame& shown, const ImDrawData& data, const ShownState& state = {}) {
  return shown.change(data, state, 800, 600).same;
}

TEST(ShownFrame, OnlyTheSameDrawDataAndStateAgainAreTheFrameShown) {
  ShownFrame shown;
  const ShownState state{{1920, 1080, 0}, {}};
  const Frame first;
  EXPECT_FALSE(same_again(shown, first.data, state));  // nothing shown yet
  EXPECT_TRUE(same_again(shown, Frame().data, state));
  EXPECT_TRUE(same_again(shown, Frame().data, state));

  struct Change {
    std::string name;
    std::function<void(Frame&, ShownState&)> change;
  };
  const std::vector<Change> changes = {
      {"a vertex's colour",
       [](Frame& f, auto&) { f.lists[0]->VtxBuffer[2].col = IM_COL32(201, 0, 0, 255); }},
      {"a vertex moved by the float's least step",
       [](Frame& f, auto&) { f.lists[1]->VtxBuffer[0].pos.x = std::nextafter(10.0f + 100, 0.0f); }},
      {"an index", [](Frame& f, auto&) { f.lists[0]->IdxBuffer[1] = 3; }},
      {"a clip rectangle", [](Frame& f, auto&) { f.lists[1]->CmdBuffer[0].ClipRect.w = 599; }},
      {"a texture",
       [](Frame& f, auto&) {
         f.lists[0]->CmdBuffer[0].TextureId = reinterpret_cast<ImTextureID>(std::uintptr_t{2});
       }},
      {"a callback's data",
       [](Frame& f, auto&) { f.lists[1]->CmdBuffer.back().UserCallbackData = &f.data; }},
      {"the display's scale",
       [](Frame& f, auto&) {
         f.data.FramebufferScale = {2, 2};
       }},
      {"the host's state", [](Frame&, auto& s) { s.whole[2] = 1; }},
      {"a state word more", [](Frame&, auto& s) { s.whole.push_back(0); }},
      {"a host part", [](Frame&, auto& s) { s.parts.push_back({}); }},
  };
  for (const Change& c : changes) {
    Frame changed;
    ShownState changed_state = state;
    c.change(changed, changed_state);
    EXPECT_FALSE(same_again(shown, changed.data, changed_state)) << c.name;
    // The changed frame is the one shown now; the first is new again.
    EXPECT_TRUE(same_again(shown, changed.data, changed_state)) << c.name;
    EXPECT_FALSE(same_again(shown, Frame().data, state)) << c.name;
  }
}

TEST(ShownFrame, TheSameVerticesSplitOtherwiseBetweenListsAreAnotherFrame) {
  // The rectangle and the line in one list and none in the other against
  // one in each: the same bytes end to end, other lists.
  const auto together = [](int i, ImDrawList& l) {
    if (i == 0) {
      l.AddRectFilled({10, 10}, {60, 40}, IM_COL32(200, 0, 0, 255));
      l.AddRectFilled({10, 50}, {60, 80}, IM_COL32(200, 0, 0, 255));
    }
  };
  const auto apart = [](int i, ImDrawList& l) {
    l.AddRectFilled({10, 10.0f + 40 * i}, {60, 40.0f + 40 * i}, IM_COL32(200, 0, 0, 255));
  };
  ShownFrame shown;
  EXPECT_FALSE(same_again(shown, Frame(together).data));
  EXPECT_FALSE(same_again(shown, Frame(apart).data));
  EXPECT_TRUE(same_again(shown, Frame(apart).data));
}

TEST(ShownFrame, AForgottenScreenIsDrawnAgain) {
  ShownFrame shown;
  EXPECT_FALSE(same_again(shown, Frame().data));
  shown.forget();
  EXPECT_FALSE(same_again(shown, Frame().data));
  EXPECT_TRUE(same_again(shown, Frame().data));
}

}  // namespace
}  // namespace plyfold::app::gfx
