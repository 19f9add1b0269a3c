#pragma once
// The built-in fonts baked on a thread of their own while the window and
// its drawing context are made, so that the first frame does not wait for
// them as well: the atlas of built_in_font_definitions, built, and its
// RGBA pixels, which the drawing back ends upload at the first frame.
//
// Dear ImGui's allocator counts allocations in its current context, so no
// ImGui context may exist while a bake runs: take() the fonts before
// ImGui::CreateContext and make the context over the atlas taken. The
// atlas must outlive that context.
//
// Any thread may start a bake; take() and the destructor belong to the
// thread that started it.
#include <imgui.h>

#include <memory>
#include <optional>
#include <thread>

#include "app/ui/core/fonts.hpp"
#include "app/ui/core/theme.hpp"

namespace plyfold::app::ui {
inline namespace core {

struct BakedFonts {
  std::unique_ptr<ImFontAtlas> atlas;
  FontTable table;
};

// The whole bake on the calling thread.
BakedFonts bake_fonts(const Theme& theme);

class FontBake {
 public:
  // Starts the bake; when no thread can be started, take() bakes on its
  // caller's thread instead.
  explicit FontBake(const Theme& theme);
  FontBake(const FontBake&) = delete;
  FontBake& operator=(const FontBake&) = delete;
  // Waits for a bake still running; its fonts go with it.
  ~FontBake();

  // Waits for the bake and gives its fonts; none after the first call.
  std::optional<BakedFonts> take();

 private:
  Theme theme_;
  std::optional<BakedFonts> baked_;
  std::thread thread_;
  bool taken_ = false;
};

}  // namespace core
}  // namespace plyfold::app::ui
