#include "app/gfx/shown_frame.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <utility>

namespace plyfold::app::gfx {

namespace {

std::int64_t word(float v) { return std::bit_cast<std::uint32_t>(v); }
std::int64_t word(const void* p) {
  return static_cast<std::int64_t>(reinterpret_cast<std::uintptr_t>(p));
}

// Each list as the frame has it: the commands' words and vertex spans, the
// vertices and indices copied. ImDrawVert is two float pairs and a colour
// and ImDrawIdx an integer: no padding to compare.
void capture(const ImDrawData& data, std::vector<ShownFrame::List>& out) {
  out.resize(static_cast<std::size_t>(std::max(data.CmdListsCount, 0)));
  for (int l = 0; l < data.CmdListsCount; ++l) {
    const ImDrawList& list = *data.CmdLists[l];
    ShownFrame::List& kept = out[static_cast<std::size_t>(l)];
    kept.id = &list;
    kept.vertices.assign(list.VtxBuffer.begin(), list.VtxBuffer.end());
    kept.indices.assign(list.IdxBuffer.begin(), list.IdxBuffer.end());
    kept.cmds.clear();
    for (const ImDrawCmd& c : list.CmdBuffer) {
      ShownFrame::Cmd cmd;
      cmd.words = {word(c.ClipRect.x),
                   word(c.ClipRect.y),
                   word(c.ClipRect.z),
                   word(c.ClipRect.w),
                   word(c.TextureId),
                   static_cast<std::int64_t>(std::bit_cast<std::uintptr_t>(c.UserCallback)),
                   word(c.UserCallbackData),
                   c.ElemCount};
      cmd.first_index = static_cast<int>(c.IdxOffset);
      if (c.UserCallback == nullptr && c.ElemCount > 0 &&
          c.IdxOffset + c.ElemCount <= static_cast<unsigned>(list.IdxBuffer.Size)) {
        const auto first = list.IdxBuffer.begin() + c.IdxOffset;
        const auto [low, high] = std::minmax_element(first, first + c.ElemCount);
        cmd.first_vertex = static_cast<int>(c.VtxOffset + *low);
        cmd.last_vertex = std::min(static_cast<int>(c.VtxOffset + *high), list.VtxBuffer.Size - 1);
      }
      kept.cmds.push_back(cmd);
    }
  }
}

bool same_cmd(const ShownFrame::List& a, const ShownFrame::Cmd& ca, const ShownFrame::List& b,
              const ShownFrame::Cmd& cb) {
  if (ca.words != cb.words) return false;
  const auto count = static_cast<std::size_t>(ca.words[7]);
  if (ca.words[5] != 0 || count == 0) return true;  // a callback, or nothing drawn
  const int span = ca.last_vertex - ca.first_vertex;
  if (span != cb.last_vertex - cb.first_vertex || span < 0) return false;
  // The same indices, each from its span's first vertex, and the same
  // vertices in the spans: the same triangles.
  const auto at = [](const ShownFrame::List& l, const ShownFrame::Cmd& c) {
    return l.indices.data() + c.first_index;
  };
  if (std::memcmp(at(a, ca), at(b, cb), count * sizeof(ImDrawIdx)) != 0) return false;
  // The index words are the same: so is each span's first vertex from its
  // command's offset, and only the spans' contents are left to compare.
  return std::memcmp(a.vertices.data() + ca.first_vertex, b.vertices.data() + cb.first_vertex,
                     static_cast<std::size_t>(span + 1) * sizeof(ImDrawVert)) == 0;
}

struct Marks {
  ImVec2 offset, scale;
  int width = 0, height = 0;
  bool whole = false;
  std::vector<PixelRect> rects;

  void add(const PixelRect& r) {
    const PixelRect on = meet(r, {0, 0, width, height});
    if (has_pixels(on)) rects.push_back(on);
  }
  // The pixels a command may have touched: its vertices' bounds, a pixel
  // wider each way, within its clip rectangle.
  void add(const ShownFrame::List& list, const ShownFrame::Cmd& c) {
    if (c.words[5] != 0) {
      // The kept layers' copies show as host parts; any other callback
      // may draw anything, anywhere.
      if (std::bit_cast<ImDrawCallback>(static_cast<std::uintptr_t>(c.words[5])) !=
          ImDrawCallback_ResetRenderState) {
        whole = true;
      }
      return;
    }
    if (c.words[7] == 0 || c.last_vertex < c.first_vertex) return;
    float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
    for (int v = c.first_vertex; v <= c.last_vertex; ++v) {
      const ImVec2 p = list.vertices[static_cast<std::size_t>(v)].pos;
      x0 = std::min(x0, p.x);
      y0 = std::min(y0, p.y);
      x1 = std::max(x1, p.x);
      y1 = std::max(y1, p.y);
    }
    const auto f = [&](std::size_t i) {
      return std::bit_cast<float>(static_cast<std::uint32_t>(c.words[i]));
    };
    x0 = std::max(x0, f(0));
    y0 = std::max(y0, f(1));
    x1 = std::min(x1, f(2));
    y1 = std::min(y1, f(3));
    if (!(x1 >= x0 && y1 >= y0)) return;  // clipped away, or not a number
    const PixelRect p = pixels_touched(x0, y0, x1, y1, offset, scale);
    add({p.x0 - 1, p.y0 - 1, p.x1 + 1, p.y1 + 1});
  }
  void add_all(const ShownFrame::List& list) {
    for (const ShownFrame::Cmd& c : list.cmds) add(list, c);
  }
};

bool overlap(const PixelRect& a, const PixelRect& b, int gap) {
  return a.x0 < b.x1 + gap && b.x0 < a.x1 + gap && a.y0 < b.y1 + gap && b.y0 < a.y1 + gap;
}

PixelRect bounds(const PixelRect& a, const PixelRect& b) {
  return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

}  // namespace

std::vector<PixelRect> joined_parts(std::vector<PixelRect> rects, std::size_t most) {
  // Near parts cost less drawn as one: each part is a pass over the frame.
  constexpr int kGap = 16;
  for (bool joined = true; joined;) {
    joined = false;
    for (std::size_t i = 0; i < rects.size() && !joined; ++i) {
      for (std::size_t j = i + 1; j < rects.size(); ++j) {
        if (overlap(rects[i], rects[j], kGap)) {
          rects[i] = bounds(rects[i], rects[j]);
          rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
          joined = true;
          break;
        }
      }
    }
  }
  if (rects.size() > most) {
    PixelRect all = rects.front();
    for (const PixelRect& r : rects) all = bounds(all, r);
    rects.assign(1, all);
  }
  return rects;
}

FrameChange ShownFrame::change(const ImDrawData& data, const ShownState& state, int width,
                               int height) {
  const std::array<std::int64_t, 6> display = {
      word(data.DisplayPos.x),  word(data.DisplayPos.y),       word(data.DisplaySize.x),
      word(data.DisplaySize.y), word(data.FramebufferScale.x), word(data.FramebufferScale.y)};
  std::vector<List> lists;
  lists.swap(spare_);
  capture(data, lists);

  FrameChange out;
  if (!known_ || width <= 0 || height <= 0 || display != display_ || width != width_ ||
      height != height_ || state.whole != state_.whole ||
      state.parts.size() != state_.parts.size()) {
    out.whole = true;
  } else {
    Marks marks{data.DisplayPos, data.FramebufferScale, width, height, false, {}};
    for (std::size_t i = 0; i < state.parts.size(); ++i) {
      if (state.parts[i] == state_.parts[i]) continue;
      marks.add(state_.parts[i].at);
      marks.add(state.parts[i].at);
    }
    // Lists matched by the toolkit's list, in order: a list between two
    // matched ones that is in one frame only is marked whole.
    std::size_t next_old = 0;
    for (const List& now : lists) {
      std::size_t k = next_old;
      while (k < lists_.size() && lists_[k].id != now.id) ++k;
      if (k == lists_.size()) {
        marks.add_all(now);
        continue;
      }
      for (; next_old < k; ++next_old) marks.add_all(lists_[next_old]);
      const List& before = lists_[k];
      next_old = k + 1;
      const std::size_t both = std::min(before.cmds.size(), now.cmds.size());
      for (std::size_t c = 0; c < both; ++c) {
        if (same_cmd(before, before.cmds[c], now, now.cmds[c])) continue;
        marks.add(before, before.cmds[c]);
        marks.add(now, now.cmds[c]);
      }
      for (std::size_t c = both; c < before.cmds.size(); ++c) marks.add(before, before.cmds[c]);
      for (std::size_t c = both; c < now.cmds.size(); ++c) marks.add(now, now.cmds[c]);
    }
    for (; next_old < lists_.size(); ++next_old) marks.add_all(lists_[next_old]);

    if (marks.whole) {
      out.whole = true;
    } else if (marks.rects.empty()) {
      out.same = true;
    } else {
      out.parts = joined_parts(std::move(marks.rects));
      std::int64_t area = 0;
      for (const PixelRect& r : out.parts) {
        area += std::int64_t{r.x1 - r.x0} * (r.y1 - r.y0);
      }
      // Nearly all of it: one pass costs less than several.
      if (area * 10 > std::int64_t{width} * height * 7) {
        out.whole = true;
        out.parts.clear();
      }
    }
  }

  display_ = display;
  width_ = width;
  height_ = height;
  state_ = state;
  lists_.swap(lists);
  spare_ = std::move(lists);  // the frame before's buffers, to fill next time
  known_ = true;
  return out;
}

void ShownFrame::forget() { known_ = false; }

}  // namespace plyfold::app::gfx
