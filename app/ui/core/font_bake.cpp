#include "app/ui/core/font_bake.hpp"

#include <imgui_internal.h>

#include <cmath>
#include <cstring>
#include <system_error>
#include <utility>
#include <vector>

#include "app/os/panic_hook.hpp"

namespace plyfold::app::ui {
inline namespace core {
namespace {

// Every atlas is this wide, so that their pixels stack into one.
constexpr int kAtlasWidth = 4096;

// One family's fonts (the last also holds the monospace font), built in
// an atlas of its own.
struct Part {
  std::unique_ptr<ImFontAtlas> atlas = std::make_unique<ImFontAtlas>();
  std::vector<FontEntry> entries;
};

void build_part(Part& part, const ImFontBuilderIO* builder) {
  part.atlas->FontBuilderIO = builder;
  part.atlas->TexDesiredWidth = kAtlasWidth;
  // Each part as high as its glyphs need (and a blank row); the whole is
  // made a power of two high once stacked.
  part.atlas->Flags |= ImFontAtlasFlags_NoPowerOfTwoHeight;
  part.atlas->Build();
}

// work(0) … work(n − 1), each on a thread of its own but the first, which
// runs on this one with those whose threads can't start.
template <typename Work>
void run_in_threads(std::size_t n, const Work& work) {
  std::vector<std::thread> threads;
  std::vector<std::size_t> here{0};
  for (std::size_t i = 1; i < n; ++i) {
    try {
      threads.emplace_back([&work, i] { work(i); });
    } catch (const std::system_error&) {
      here.push_back(i);
    }
  }
  for (const std::size_t i : here) work(i);
  for (std::thread& t : threads) t.join();
}

// The parts' pixels, one under the other, in the first part's atlas, which
// keeps its white pixel and baked lines at the top; every other part's
// fonts and their sources move into it, their glyphs' coordinates moved
// to where their pixels went. Each part's last row is blank (the builder
// adds it), so no glyph's filtering reads its neighbour's.
std::unique_ptr<ImFontAtlas> stack_parts(std::vector<Part>& parts) {
  int rows = 0;
  for (const Part& part : parts) rows += part.atlas->TexHeight;
  // A power of two high, as the one-atlas build makes it: every texture
  // coordinate is then a whole or half pixel times an exact reciprocal,
  // and the glyphs are sampled exactly as from that build.
  const int height = ImUpperPowerOfTwo(rows);
  const std::size_t row_bytes = kAtlasWidth;
  auto* pixels =
      static_cast<unsigned char*>(IM_ALLOC(row_bytes * static_cast<std::size_t>(height)));
  std::memset(pixels + row_bytes * static_cast<std::size_t>(rows), 0,
              row_bytes * static_cast<std::size_t>(height - rows));
  const float per_row = 1.0f / static_cast<float>(height);
  ImFontAtlas& into = *parts.front().atlas;
  int top = 0;
  for (const Part& part : parts) {
    ImFontAtlas& a = *part.atlas;
    std::memcpy(pixels + row_bytes * static_cast<std::size_t>(top), a.TexPixelsAlpha8,
                row_bytes * static_cast<std::size_t>(a.TexHeight));
    // A V of the part's texture, a whole row (or the middle of one) times
    // its reciprocal, made again the same way in the whole one.
    const auto part_rows = static_cast<float>(a.TexHeight);
    const auto moved = [&](float& v, float half) {
      const float row = std::round(v * part_rows - half);
      v = (row + half + static_cast<float>(top)) * per_row;
    };
    for (ImFont* font : a.Fonts) {
      for (ImFontGlyph& g : font->Glyphs) {
        moved(g.V0, 0);
        moved(g.V1, 0);
      }
    }
    if (&a == &into) {
      moved(into.TexUvWhitePixel.y, 0.5f);
      // A baked line is read along the middle of its row.
      for (ImVec4& line : into.TexUvLines) {
        moved(line.y, 0.5f);
        moved(line.w, 0.5f);
      }
    } else {
      for (ImFont* font : a.Fonts) {
        font->ContainerAtlas = &into;
        into.Fonts.push_back(font);
      }
      for (const ImFontConfig& source : a.ConfigData) into.ConfigData.push_back(source);
      // Given to `into`: nothing of it is freed with its part.
      a.Fonts.clear();
      a.ConfigData.clear();
    }
    top += a.TexHeight;
  }
  // The sources moved, so each font points at its first one again.
  for (ImFontConfig& source : into.ConfigData) {
    if (!source.MergeMode) source.DstFont->ConfigData = &source;
  }
  IM_FREE(into.TexPixelsAlpha8);
  into.TexPixelsAlpha8 = pixels;
  into.TexHeight = height;
  into.TexUvScale = ImVec2(1.0f / static_cast<float>(kAtlasWidth), per_row);
  return std::move(parts.front().atlas);
}

}  // namespace

BakedFonts bake_fonts(const Theme& theme) {
  const std::span<const FontFamily> families = built_in_font_families();
  std::vector<Part> parts(families.size());
  for (std::size_t i = 0; i < parts.size(); ++i) {
    parts[i].entries = add_family_fonts(*parts[i].atlas, families[i]);
    // The white pixel and the baked lines come from the first part only.
    if (i > 0) {
      parts[i].atlas->Flags |= ImFontAtlasFlags_NoMouseCursors | ImFontAtlasFlags_NoBakedLines;
    }
  }
  parts.back().entries.push_back(add_monospace_font(*parts.back().atlas, theme));

  // Each part on a thread of its own, the first on this one; a part whose
  // thread can't start is built here too.
  // ImGui's stb_truetype builder writes nothing shared, but the function
  // that names it writes its static: it is asked for once, here.
  const ImFontBuilderIO* builder = ImFontAtlasGetBuilderForStbTruetype();
  run_in_threads(parts.size(), [&](std::size_t i) { build_part(parts[i], builder); });

  BakedFonts baked;
  for (const Part& part : parts) {
    baked.table.entries.insert(baked.table.entries.end(), part.entries.begin(), part.entries.end());
  }
  baked.atlas = stack_parts(parts);
  // Both back ends upload RGBA, which ImGui would make from the alpha
  // pixels on one thread at the first frame; made here in bands, the first
  // frame finds them ready.
  ImFontAtlas& atlas = *baked.atlas;
  const std::size_t pixels =
      static_cast<std::size_t>(atlas.TexWidth) * static_cast<std::size_t>(atlas.TexHeight);
  auto* rgba = static_cast<unsigned int*>(IM_ALLOC(pixels * 4));
  const std::size_t bands = parts.size();
  run_in_threads(bands, [&](std::size_t band) {
    const std::size_t from = pixels * band / bands;
    const std::size_t to = pixels * (band + 1) / bands;
    for (std::size_t p = from; p < to; ++p) {
      rgba[p] = IM_COL32(255, 255, 255, static_cast<unsigned int>(atlas.TexPixelsAlpha8[p]));
    }
  });
  atlas.TexPixelsRGBA32 = rgba;
  return baked;
}

FontBake::FontBake(const Theme& theme) : theme_(theme) {
  try {
    thread_ = std::thread([this] {
      os::name_this_thread("font-bake");
      // A panic here is reported as any thread's; take() then bakes again.
      (void)os::catch_panic([this] { baked_ = bake_fonts(theme_); });
    });
  } catch (const std::system_error&) {
    // take() bakes them.
  }
}

FontBake::~FontBake() {
  if (thread_.joinable()) thread_.join();
}

std::optional<BakedFonts> FontBake::take() {
  if (taken_) return std::nullopt;
  taken_ = true;
  if (thread_.joinable()) thread_.join();
  if (!baked_) baked_ = bake_fonts(theme_);
  return std::exchange(baked_, std::nullopt);
}

}  // namespace core
}  // namespace plyfold::app::ui
