#include "app/gfx/shown_frame.hpp"

#include <algorithm>
#include <bit>
#include <cstring>
#include <utility>

namespace plyfold::app::gfx {

namespace {

std::int64_t word(float v) { return std::bit_cast<std::uint32_t>(v); }
std::int64_t word(const void* p) {
  return static_cast<std::int64_t>(reinterpret_cast<std::uintptr_t>(p));
}

void add_words(std::vector<std::int64_t>& out, const ImDrawData& data) {
  out.insert(out.end(), {word(data.DisplayPos.x), word(data.DisplayPos.y), word(data.DisplaySize.x),
                         word(data.DisplaySize.y), word(data.FramebufferScale.x),
                         word(data.FramebufferScale.y), data.CmdListsCount});
  for (int l = 0; l < data.CmdListsCount; ++l) {
    const ImDrawList& list = *data.CmdLists[l];
    out.insert(out.end(), {list.VtxBuffer.Size, list.IdxBuffer.Size, list.CmdBuffer.Size});
    for (const ImDrawCmd& c : list.CmdBuffer) {
      out.insert(out.end(),
                 {word(c.ClipRect.x), word(c.ClipRect.y), word(c.ClipRect.z), word(c.ClipRect.w),
                  word(c.TextureId), c.VtxOffset, c.IdxOffset, c.ElemCount,
                  static_cast<std::int64_t>(std::bit_cast<std::uintptr_t>(c.UserCallback)),
                  word(c.UserCallbackData)});
    }
  }
}

// The kept run against every list's buffer end to end. ImDrawVert is two
// float pairs and a colour and ImDrawIdx an integer: no padding to compare.
template <typename T>
bool same_run(const std::vector<T>& kept, const ImDrawData& data, ImVector<T> ImDrawList::*buffer) {
  std::size_t at = 0;
  for (int l = 0; l < data.CmdListsCount; ++l) {
    const ImVector<T>& v = data.CmdLists[l]->*buffer;
    const auto n = static_cast<std::size_t>(v.Size);
    if (kept.size() - at < n) return false;
    if (n > 0 && std::memcmp(kept.data() + at, v.Data, n * sizeof(T)) != 0) return false;
    at += n;
  }
  return at == kept.size();
}

}  // namespace

bool ShownFrame::same_again(const ImDrawData& data, std::span<const std::int64_t> state) {
  std::vector<std::int64_t> words;
  words.reserve(words_.size());
  words.insert(words.end(), state.begin(), state.end());
  words.push_back(static_cast<std::int64_t>(state.size()));
  add_words(words, data);
  if (known_ && words == words_ && same_run(vertices_, data, &ImDrawList::VtxBuffer) &&
      same_run(indices_, data, &ImDrawList::IdxBuffer)) {
    return true;
  }
  words_ = std::move(words);
  vertices_.clear();
  indices_.clear();
  for (int l = 0; l < data.CmdListsCount; ++l) {
    const ImDrawList& list = *data.CmdLists[l];
    vertices_.insert(vertices_.end(), list.VtxBuffer.begin(), list.VtxBuffer.end());
    indices_.insert(indices_.end(), list.IdxBuffer.begin(), list.IdxBuffer.end());
  }
  known_ = true;
  return false;
}

void ShownFrame::forget() { known_ = false; }

}  // namespace plyfold::app::gfx
