#pragma once
// The graphics adapters the window can draw with, and the choice among them
// for the back ends `dx12` (a graphics card) and `warp` (the built-in
// software drawing).
//
// Here every back end sits on OpenGL or on SDL's own renderers, so an
// "adapter" is what the driver names itself: the GL_RENDERER text of an
// OpenGL context, or the SDL renderer's name. A GL renderer that draws on
// the processor (llvmpipe, softpipe, swrast, lavapipe, "software
// rasterizer") is a CPU adapter and never counts as a graphics card.
//
// Plain values and pure functions; safe on any thread.
#include <cstdint>
#include <expected>
#include <span>
#include <string>
#include <string_view>

#include "app/os/renderer.hpp"

namespace plyfold::app::gfx {

enum class AdapterKind : std::uint8_t { discrete, integrated, virtual_gpu, other, cpu };
enum class AdapterApi : std::uint8_t { opengl, software };

struct Adapter {
  std::string name;
  AdapterKind kind = AdapterKind::other;
  AdapterApi api = AdapterApi::opengl;
  friend bool operator==(const Adapter&, const Adapter&) = default;
};

// "discrete", "integrated", "virtual", "other", "CPU".
std::string_view adapter_kind_word(AdapterKind kind) noexcept;
// "OpenGL", "software".
std::string_view adapter_api_word(AdapterApi api) noexcept;
// "<name> (<kind>, <api>)".
std::string adapter_text(const Adapter& adapter);

// The kind of an OpenGL renderer by its GL_RENDERER text, any letter case:
// CPU for the processor's drawing, virtual for the virtual machines' cards,
// other for the rest (GL doesn't say whether a card is built in).
AdapterKind gl_renderer_kind(std::string_view gl_renderer);

// The adapter to draw with: for `warp` a CPU one, for any other back end
// one that is not; the best kind first (discrete, integrated, virtual,
// other), the first listed among equals. None qualifies: the refusal
// "no graphics card to draw with through OpenGL. Found: <list>" (or, for
// `warp`, "no software renderer to draw with. Found: <list>"), the list
// every adapter's text joined by "; ", or "none".
std::expected<Adapter, std::string> pick_d3d12_adapter(os::Renderer renderer,
                                                       std::span<const Adapter> adapters);

}  // namespace plyfold::app::gfx
