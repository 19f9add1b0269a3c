/*
 * Checks two decisions through tables of cases. The first is which adapter pick_d3d12_adapter
 * takes from a list for a renderer, or the exact text it refuses with. The second is which
 * AdapterKind gl_renderer_kind reads out of an OpenGL renderer string. The cases are plain data,
 * so neither test needs a real card.
 */
#include "app/gfx/adapter.hpp"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace plyfold::app::gfx {
namespace {

using os::Renderer;

// The API is fixed to OpenGL, so a refusal lists such a card as, for example, "Big card (discrete,
// OpenGL)".
Adapter card(std::string name, AdapterKind kind) {
  return Adapter{std::move(name), kind, AdapterApi::opengl};
}

// Both are of kind cpu and differ in API, which shows that warp goes by the kind: it accepts
// either one.
const Adapter kSoftware{"SDL software renderer", AdapterKind::cpu, AdapterApi::software};
const Adapter kLlvmpipe{"llvmpipe (LLVM 15.0.6, 256 bits)", AdapterKind::cpu, AdapterApi::opengl};

TEST(PickAdapter, Table) {
  struct Case {
    std::string_view name;
    Renderer renderer;
    std::vector<Adapter> adapters;
    std::expected<Adapter, std::string> want;
  };
  // Equal in kind and different in name, so the first row can tell which of the two was taken.
  const Adapter a = card("Card A", AdapterKind::integrated);
  const Adapter b = card("Card B", AdapterKind::integrated);
  const Adapter disc = card("Big card", AdapterKind::discrete);
  const Adapter virt = card("virgl", AdapterKind::virtual_gpu);
  const Adapter other = card("Some card", AdapterKind::other);
  // In the rows that compare two ranks the expected winner stands last, so taking the first
  // adapter would fail them: {a, disc} must give disc. For dx12 a CPU adapter loses to kind other
  // and is refused when alone. For warp it is the other way round: list order decides among CPU
  // adapters, and a discrete card is refused.
  const Case cases[] = {
      {"two of equal rank give the first", Renderer::dx12, {a, b}, a},
      {"discrete before integrated", Renderer::dx12, {a, disc}, disc},
      {"integrated before virtual", Renderer::dx12, {virt, a}, a},
      {"virtual before other", Renderer::dx12, {other, virt}, virt},
      {"other before none", Renderer::dx12, {kLlvmpipe, other}, other},
      {"only the software one refuses dx12",
       Renderer::dx12,
       {kLlvmpipe},
       std::unexpected("no graphics card to draw with through OpenGL. Found: llvmpipe (LLVM "
                       "15.0.6, 256 bits) (CPU, OpenGL)")},
      {"the list joined by semicolons",
       Renderer::dx12,
       {kLlvmpipe, kSoftware},
       std::unexpected("no graphics card to draw with through OpenGL. Found: llvmpipe (LLVM "
                       "15.0.6, 256 bits) (CPU, OpenGL); SDL software renderer (CPU, software)")},
      {"nothing at all",
       Renderer::dx12,
       {},
       std::unexpected(std::string("no graphics card to draw with through OpenGL. Found: none"))},
      {"only the software drawing refuses dx12",
       Renderer::dx12,
       {kSoftware},
       std::unexpected(std::string(
           "no graphics card to draw with through OpenGL. Found: SDL software renderer (CPU, "
           "software)"))},
      {"and the same machine accepts warp", Renderer::warp, {kSoftware}, kSoftware},
      {"warp takes the software one", Renderer::warp, {disc, kSoftware}, kSoftware},
      {"warp takes the first CPU one", Renderer::warp, {kLlvmpipe, kSoftware}, kLlvmpipe},
      {"warp refuses cards",
       Renderer::warp,
       {disc},
       std::unexpected(
           std::string("no software renderer to draw with. Found: Big card (discrete, OpenGL)"))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Compares the whole adapter or the whole message, so a change of wording in a refusal fails
    // here too.
    EXPECT_EQ(pick_d3d12_adapter(c.renderer, c.adapters), c.want);
  }
}

TEST(GlRendererKind, Table) {
  struct Case {
    std::string_view gl_renderer;
    AdapterKind want;
  };
  // The SVGA3D row contains "LLVM" and is still virtual, so that word alone must not mean cpu. The
  // virgl row names an Intel card and is virtual as well. Physical cards come out as other, not as
  // integrated or discrete.
  const Case cases[] = {
      {"llvmpipe (LLVM 15.0.6, 256 bits)", AdapterKind::cpu},
      {"Gallium 0.4 on softpipe", AdapterKind::cpu},
      {"Mesa SWRAST", AdapterKind::cpu},
      {"Software Rasterizer", AdapterKind::cpu},
      {"Lavapipe", AdapterKind::cpu},
      {"virgl (Intel(R) UHD Graphics)", AdapterKind::virtual_gpu},
      {"SVGA3D; build: RELEASE; LLVM;", AdapterKind::virtual_gpu},
      {"VMware SVGA II Adapter", AdapterKind::virtual_gpu},
      {"VirtualBox Graphics Adapter", AdapterKind::virtual_gpu},
      {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", AdapterKind::other},
      {"NVIDIA GeForce RTX 3060/PCIe/SSE2", AdapterKind::other},
      {"", AdapterKind::other},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gl_renderer);
    EXPECT_EQ(gl_renderer_kind(c.gl_renderer), c.want);
  }
}

}  // namespace
}  // namespace plyfold::app::gfx
