/*
 * Turns what a driver says about itself into an adapter kind, and chooses the adapter a back end
 * draws with. gl_renderer_kind sorts a renderer's name by looking for known words in it, and
 * pick_d3d12_adapter compares the resulting kinds by their place in the enum. When nothing fits,
 * the refusal is built from the same adapter_text used to describe one adapter. The functions
 * share no changing state.
 */
#include "app/gfx/adapter.hpp"

#include <array>
#include <optional>

#include "app/os/platform_words.hpp"

namespace plyfold::app::gfx {

namespace {

std::string lower_ascii(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

// Matches anywhere in the text, so the words must themselves be lower case or they can never be
// found.
bool names_any(std::string_view lowered, std::span<const std::string_view> words) {
  for (std::string_view w : words) {
    if (lowered.find(w) != std::string_view::npos) return true;
  }
  return false;
}

// Lower is better. The choice rests on the declared order of AdapterKind, so reordering the enum
// changes which adapter wins.
int rank(AdapterKind kind) noexcept { return static_cast<int>(kind); }

}  // namespace

std::string_view adapter_kind_word(AdapterKind kind) noexcept {
  switch (kind) {
    case AdapterKind::discrete:
      return "discrete";
    case AdapterKind::integrated:
      return "integrated";
    case AdapterKind::virtual_gpu:
      return "virtual";
    case AdapterKind::other:
      return "other";
    case AdapterKind::cpu:
      return "CPU";
  }
  // Reached only by a value outside the enum, such as one cast from a number.
  return "other";
}

std::string_view adapter_api_word(AdapterApi api) noexcept {
  return api == AdapterApi::opengl ? "OpenGL" : "software";
}

std::string adapter_text(const Adapter& adapter) {
  std::string out = adapter.name;
  out += " (";
  out += adapter_kind_word(adapter.kind);
  out += ", ";
  out += adapter_api_word(adapter.api);
  out += ")";
  return out;
}

AdapterKind gl_renderer_kind(std::string_view gl_renderer) {
  static constexpr std::array<std::string_view, 5> cpu{"llvmpipe", "softpipe", "swrast",
                                                       "software rasterizer", "lavapipe"};
  static constexpr std::array<std::string_view, 4> virt{"virgl", "svga3d", "vmware", "virtualbox"};
  const std::string lowered = lower_ascii(gl_renderer);
  if (names_any(lowered, cpu)) return AdapterKind::cpu;
  if (names_any(lowered, virt)) return AdapterKind::virtual_gpu;
  return AdapterKind::other;
}

std::expected<Adapter, std::string> pick_d3d12_adapter(os::Renderer renderer,
                                                       std::span<const Adapter> adapters) {
  const bool want_cpu = renderer == os::Renderer::warp;
  std::optional<std::size_t> best;
  for (std::size_t i = 0; i < adapters.size(); ++i) {
    const bool cpu = adapters[i].kind == AdapterKind::cpu;
    if (cpu != want_cpu) continue;
    // Strictly less keeps the earlier of two equals: for kinds other, integrated, integrated, best
    // goes from 0 to 1 and stays there.
    if (!best || rank(adapters[i].kind) < rank(adapters[*best].kind)) best = i;
  }
  if (best) return adapters[*best];
  std::string list;
  for (const Adapter& a : adapters) {
    if (!list.empty()) list += "; ";
    list += adapter_text(a);
  }
  if (list.empty()) list = "none";
  return std::unexpected(std::string(want_cpu ? os::platform_words.no_software_refusal
                                              : os::platform_words.no_card_refusal) +
                         list);
}

}  // namespace plyfold::app::gfx
