// The parts a frame draws again, against a reference rasteriser: over a
// run of random frames, each drawn only within the parts ShownFrame gives
// on top of the frame before, every pixel must come out as the frame drawn
// whole gives it.
#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "app/gfx/clip_to.hpp"
#include "app/gfx/shown_frame.hpp"

namespace plyfold::app::gfx {
namespace {

constexpr int kWidth = 160;
constexpr int kHeight = 120;

// Corners in the toolkit's coordinates, the display's offset included. A triangle has its right
// angle at (x0, y0) and uses the other two corners of the same box.
struct Shape {
  float x0, y0, x1, y1;
  ImU32 colour;
  bool triangle;
};
// Holds at least one shape at all times: change() picks one by index and can't pick from none.
struct Block {
  ImVec4 clip;
  std::vector<Shape> shapes;
};
struct ListPlan {
  int id;  // which of the pool's lists: a window's list is the same one frame after frame
  std::vector<Block> blocks;
};
struct FramePlan {
  std::vector<ListPlan> lists;
  std::vector<ShownPart> parts;  // words[0] is the colour a host part fills with
};

using Pixels = std::vector<std::uint32_t>;

// Pixels whose centre is inside (or on an edge of) a triangle take its
// first vertex's colour: the window's clear (0) and the host parts first, within `part` as
// the window clears them, then every list's commands in order, each within
// the renderer's scissor for its clip alone (the part reaches the lists
// through ClipTo only).
void rasterise(Pixels& out, const ImDrawData& data, const ShownState& state,
               const PixelRect& part) {
  // The part must lie inside the screen, since nothing here clamps it; the test asserts that
  // before it passes one of ShownFrame's parts.
  for (int y = part.y0; y < part.y1; ++y) {
    std::fill_n(out.begin() + y * kWidth + part.x0, part.x1 - part.x0, 0u);  // the window's clear
  }
  for (const ShownPart& p : state.parts) {
    for (int y = std::max(p.at.y0, part.y0); y < std::min(p.at.y1, part.y1); ++y) {
      for (int x = std::max(p.at.x0, part.x0); x < std::min(p.at.x1, part.x1); ++x) {
        out[static_cast<std::size_t>(y * kWidth + x)] = static_cast<std::uint32_t>(p.words[0]);
      }
    }
  }
  const ImVec2 off = data.DisplayPos;
  const ImVec2 scale = data.FramebufferScale;
  for (int l = 0; l < data.CmdListsCount; ++l) {
    const ImDrawList& list = *data.CmdLists[l];
    for (const ImDrawCmd& c : list.CmdBuffer) {
      // The scissor comes from the command's own clip, which ClipTo has narrowed when only a part
      // is drawn. Using `part` here as well would hide a clip that ClipTo got wrong.
      const PixelRect s = renderer_scissor(c.ClipRect, off, scale, kHeight);
      // A clip may reach past the screen, so the scissor is cut to it before it bounds any pixel
      // index.
      const int sx0 = std::max(s.x0, 0), sx1 = std::min(s.x1, kWidth);
      const int sy0 = std::max(s.y0, 0), sy1 = std::min(s.y1, kHeight);
      // Written as i + 2 < count so that a command with no elements gives no pass and no unsigned
      // subtraction can wrap.
      for (unsigned i = 0; i + 2 < c.ElemCount + 0u; i += 3) {
        std::array<ImVec2, 3> v;
        for (int k = 0; k < 3; ++k) {
          const ImDrawVert& d = list.VtxBuffer[static_cast<int>(
              c.VtxOffset + list.IdxBuffer[static_cast<int>(c.IdxOffset + i + k)])];
          v[k] = {(d.pos.x - off.x) * scale.x, (d.pos.y - off.y) * scale.y};
        }
        const ImU32 colour =
            list.VtxBuffer[static_cast<int>(c.VtxOffset +
                                            list.IdxBuffer[static_cast<int>(c.IdxOffset + i)])]
                .col;
        // Twice the signed area of a, b and the point: its sign tells which side of the edge the
        // point is on, and 0 means on it.
        const auto edge = [](ImVec2 a, ImVec2 b, float px, float py) {
          return (b.x - a.x) * (py - a.y) - (b.y - a.y) * (px - a.x);
        };
        const auto low = [](float a, float b, float c) {
          return static_cast<int>(std::floor(std::min({a, b, c})));
        };
        const auto high = [](float a, float b, float c) {
          return static_cast<int>(std::ceil(std::max({a, b, c})));
        };
        const int y0 = std::max(sy0, low(v[0].y, v[1].y, v[2].y));
        const int y1 = std::min(sy1, high(v[0].y, v[1].y, v[2].y) + 1);
        const int x0 = std::max(sx0, low(v[0].x, v[1].x, v[2].x));
        const int x1 = std::min(sx1, high(v[0].x, v[1].x, v[2].x) + 1);
        for (int y = y0; y < y1; ++y) {
          for (int x = x0; x < x1; ++x) {
            const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
            const float e0 = edge(v[0], v[1], px, py), e1 = edge(v[1], v[2], px, py),
                        e2 = edge(v[2], v[0], px, py);
            // Either sign is taken, so both windings fill. A pixel on the diagonal of a rectangle
            // is filled by both its triangles, with the same colour.
            if ((e0 >= 0 && e1 >= 0 && e2 >= 0) || (e0 <= 0 && e1 <= 0 && e2 <= 0)) {
              // Overwriting is enough in place of blending because Random::colour() gives full
              // alpha.
              out[static_cast<std::size_t>(y * kWidth + x)] = colour;
            }
          }
        }
      }
    }
  }
}

// The lists keep a pointer to `shared`, so it is declared first and destroyed last. `data` points
// into `order`, so it holds until the next build() and a Pool must not be copied.
struct Pool {
  ImDrawListSharedData shared;
  std::vector<std::unique_ptr<ImDrawList>> lists;
  std::vector<ImDrawList*> order;
  ImDrawData data;

  Pool() {
    shared.TexUvWhitePixel = {0.5f, 0.5f};
    for (int i = 0; i < 5; ++i) lists.push_back(std::make_unique<ImDrawList>(&shared));
  }
  // Offset and scale go into the draw data alone; the plan's coordinates already include the
  // offset.
  void build(const FramePlan& plan, ImVec2 off, ImVec2 scale) {
    order.clear();
    for (const ListPlan& lp : plan.lists) {
      ImDrawList& l = *lists[static_cast<std::size_t>(lp.id)];
      // The list object is reused and its content made anew, so a list with the same id has the
      // same address from frame to frame even when its place in the order changes.
      l._ResetForNewFrame();
      l.PushTextureID(reinterpret_cast<ImTextureID>(std::uintptr_t{1}));
      for (const Block& b : lp.blocks) {
        l.PushClipRect({b.clip.x, b.clip.y}, {b.clip.z, b.clip.w});
        for (const Shape& s : b.shapes) {
          if (s.triangle) {
            l.AddTriangleFilled({s.x0, s.y0}, {s.x1, s.y0}, {s.x0, s.y1}, s.colour);
          } else {
            l.AddRectFilled({s.x0, s.y0}, {s.x1, s.y1}, s.colour);
          }
        }
        l.PopClipRect();
      }
      l._PopUnusedDrawCmd();
      order.push_back(&l);
    }
    data = ImDrawData();
    data.Valid = true;
    data.CmdLists = order.data();
    data.CmdListsCount = static_cast<int>(order.size());
    data.DisplayPos = off;
    // Display size times scale is the screen in pixels: at 1.25 it is 128 by 96, which gives 160
    // by 120 again.
    data.DisplaySize = {kWidth / scale.x, kHeight / scale.y};
    data.FramebufferScale = scale;
  }
};

struct Random {
  std::mt19937 gen;
  float in(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(gen); }
  int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(gen); }
  ImU32 colour() { return IM_COL32(pick(256), pick(256), pick(256), 255); }
  // Starts up to 5 before the display's near edges and may run past the far ones, so shapes cut by
  // the screen's border occur too.
  Shape shape(ImVec2 off, ImVec2 size) {
    const float x = off.x + in(-5, size.x), y = off.y + in(-5, size.y);
    return {x, y, x + in(1, 60), y + in(1, 40), colour(), pick(3) == 0};
  }
  Block block(ImVec2 off, ImVec2 size) {
    const float x = off.x + in(-10, size.x - 10), y = off.y + in(-10, size.y - 10);
    Block b{{x, y, x + in(10, size.x), y + in(10, size.y)}, {}};
    for (int n = 1 + pick(4); n > 0; --n) b.shapes.push_back(shape(off, size));
    return b;
  }
  // Has at least one pixel and stays on the screen: from x = 159 the right side is min(160, 160 or
  // more) = 160.
  ShownPart part() {
    const int x = pick(kWidth), y = pick(kHeight);
    ShownPart p;
    p.at = {x, y, std::min(kWidth, x + 1 + pick(80)), std::min(kHeight, y + 1 + pick(60))};
    p.words[0] = colour();
    return p;
  }
};

// One change of the kinds a frame brings: a shape moved, recoloured, added
// or gone, a clip moved, a list's place in the order, a list gone or come,
// a host part recoloured or moved.
void change(FramePlan& plan, Random& r, ImVec2 off, ImVec2 size) {
  // Kinds run from 0 to 8, and 8 falls to the default. Some picks change nothing, such as a new
  // list when all five ids are in use, so a frame may repeat outside the planned repeats.
  const int kind = r.pick(9);
  if (plan.lists.empty() || kind == 0) {
    std::vector<int> unused;
    for (int id = 0; id < 5; ++id) {
      if (std::none_of(plan.lists.begin(), plan.lists.end(),
                       [&](const ListPlan& l) { return l.id == id; })) {
        unused.push_back(id);
      }
    }
    if (!unused.empty()) {
      ListPlan l{unused[static_cast<std::size_t>(r.pick(static_cast<int>(unused.size())))], {}};
      l.blocks.push_back(r.block(off, size));
      // The position may equal the list count, which puts the new list last and so on top.
      plan.lists.insert(plan.lists.begin() + r.pick(static_cast<int>(plan.lists.size()) + 1),
                        std::move(l));
    }
    return;
  }
  // These picks need a list, a block and a shape to exist. That holds because blocks are only
  // added, and the last list and a block's last shape are never erased.
  ListPlan& list =
      plan.lists[static_cast<std::size_t>(r.pick(static_cast<int>(plan.lists.size())))];
  Block& block =
      list.blocks[static_cast<std::size_t>(r.pick(static_cast<int>(list.blocks.size())))];
  Shape& shape =
      block.shapes[static_cast<std::size_t>(r.pick(static_cast<int>(block.shapes.size())))];
  switch (kind) {
    case 1:
      // The left side may pass the right: a shape 2 wide whose x0 moves by 8 while x1 moves by 3
      // ends up mirrored, with its winding turned.
      shape.x0 += r.in(-8, 8);
      shape.x1 += 3;
      break;
    case 2:
      shape.colour = r.colour();
      break;
    case 3:
      block.shapes.push_back(r.shape(off, size));
      break;
    case 4:
      if (block.shapes.size() > 1) block.shapes.erase(block.shapes.begin());
      break;
    case 5:
      block.clip.y += r.in(-6, 6);
      break;
    case 6:
      // The bottom list goes to the top; no vertex changes, only what covers what.
      if (plan.lists.size() > 1)
        std::rotate(plan.lists.begin(), plan.lists.begin() + 1, plan.lists.end());
      break;
    case 7:
      if (plan.lists.size() > 1) {
        plan.lists.erase(plan.lists.begin() + r.pick(static_cast<int>(plan.lists.size())));
      } else {
        list.blocks.push_back(r.block(off, size));
      }
      break;
    default:
      if (r.pick(2) == 0) {
        // Relies on the three host parts the test puts in the plan; their number never changes.
        plan.parts[static_cast<std::size_t>(r.pick(3))].words[0] = r.colour();
      } else {
        plan.parts[static_cast<std::size_t>(r.pick(3))] = r.part();
      }
      break;
  }
}

// The display's position and framebuffer scale for one run; the instances include a fractional
// scale and a negative offset.
struct Place {
  ImVec2 offset, scale;
};

class ShownParts : public ::testing::TestWithParam<Place> {};

TEST_P(ShownParts, AFrameDrawnOnlyInItsPartsOverTheOneBeforeIsTheFrameDrawnWhole) {
  const Place place = GetParam();
  const ImVec2 size{kWidth / place.scale.x, kHeight / place.scale.y};
  // The fixed seed lets a rerun of the same build reach a failing step again.
  Random r{std::mt19937(20261229)};
  FramePlan plan;
  for (int i = 0; i < 3; ++i) plan.parts.push_back(r.part());
  for (int id = 0; id < 3; ++id) {
    ListPlan l{id, {}};
    for (int n = 1 + r.pick(3); n > 0; --n) l.blocks.push_back(r.block(place.offset, size));
    plan.lists.push_back(std::move(l));
  }
  Pool pool;
  ShownFrame shown;
  // Carried from step to step as the real screen would be, while `whole` is drawn afresh each
  // time.
  Pixels screen(kWidth * kHeight, 0);
  // Counted because the pixel comparison alone would also pass if each frame were reported as
  // whole.
  int drawn_in_parts = 0, kept_whole = 0;
  for (int step = 0; step < 400; ++step) {
    // Every seventh frame is the one before again.
    if (step > 0 && step % 7 != 0) {
      for (int n = 1 + r.pick(2); n > 0; --n) change(plan, r, place.offset, size);
    }
    pool.build(plan, place.offset, place.scale);
    ImDrawData& data = pool.data;
    // The words for the whole frame stay constant over the run, so a host part's change can show
    // up only through the parts.
    const ShownState state{{kWidth, kHeight}, plan.parts};
    const FrameChange c = shown.change(data, state, kWidth, kHeight);
    Pixels whole(kWidth * kHeight, 0);
    // Must come before any ClipTo, while the data still has its full clips.
    rasterise(whole, data, state, {0, 0, kWidth, kHeight});
    if (c.same) {
      // Nothing is drawn here, so the comparison below tests the claim that the old pixels are
      // still right.
      ++kept_whole;
    } else if (c.whole) {
      screen = whole;
    } else {
      ++drawn_in_parts;
      for (std::size_t i = 0; i < c.parts.size(); ++i) {
        const PixelRect& p = c.parts[i];
        ASSERT_TRUE(p.x0 >= 0 && p.y0 >= 0 && p.x1 <= kWidth && p.y1 <= kHeight && p.x0 < p.x1 &&
                    p.y0 < p.y1)
            << step;
        // Parts may touch but not overlap: one ending at x 40 and one starting at x 40 pass, since
        // the right side is exclusive.
        for (std::size_t j = i + 1; j < c.parts.size(); ++j) {
          const PixelRect& q = c.parts[j];
          EXPECT_FALSE(p.x0 < q.x1 && q.x0 < p.x1 && p.y0 < q.y1 && q.y0 < p.y1) << step;
        }
        // Named so that it lives through the drawing. The next pass hands over the same data for
        // another part, so the loop counts on the clips being back once this scope ends.
        const ClipTo clipped(data, p, kHeight);
        rasterise(screen, data, state, p);
      }
    }
    // Names up to five wrong pixels and the parts given, before the assertion ends the run; a
    // wrong pixel would stay on the screen and fail later steps too.
    if (screen != whole) {
      int bad = 0;
      for (std::size_t i = 0; i < screen.size(); ++i) {
        if (screen[i] != whole[i] && bad++ < 5)
          ADD_FAILURE() << "pixel " << i % kWidth << "," << i / kWidth;
      }
      for (const PixelRect& p : c.parts)
        ADD_FAILURE() << "part " << p.x0 << "," << p.y0 << " " << p.x1 << "," << p.y1;
      ADD_FAILURE() << "whole " << c.whole << " same " << c.same;
    }
    ASSERT_EQ(screen, whole) << "step " << step;
  }
  // The run drew most frames in parts, and showed some as they were.
  EXPECT_GT(drawn_in_parts, 200);
  // Steps 7, 14 and so on up to 399 repeat the frame before, 57 in all, so at least one must be
  // recognised.
  EXPECT_GT(kept_whole, 0);
}

INSTANTIATE_TEST_SUITE_P(Places, ShownParts,
                         ::testing::Values(Place{{0, 0}, {1, 1}}, Place{{5, 7}, {1.25f, 1.25f}},
                                           Place{{-3, 2}, {2, 2}}));

}  // namespace
}  // namespace plyfold::app::gfx
