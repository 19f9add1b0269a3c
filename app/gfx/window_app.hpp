#pragma once
// What the window host runs and how it is asked to: the options of the one
// window, the application it drives frame by frame, and the creation step
// that makes that application once the window and its drawing exist.
//
// The host calls the creator once, on the interface thread, after the
// window, its drawing context and the toolkit exist and before the first
// frame; from then on it calls the application's frame once per repaint.
// Nothing here touches SDL, so the graphics start and its tests use these
// types with a window of their own making.
#include <array>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/os/renderer.hpp"
#include "app/ui/core/font_bake.hpp"
#include "app/ui/core/frame_context.hpp"
#include "picture/image_codec.hpp"

namespace plyfold::app::gfx {

struct WindowOptions {
  std::string title;
  int width = 1500;  // inner size, in points
  int height = 920;
  int min_width = 760;
  int min_height = 520;
  bool maximized = true;
  std::optional<int> x;  // the outer corner, when placed
  std::optional<int> y;
  bool accept_drops = true;
  // The graphics check's window: no border, not in the task bar.
  bool inconspicuous = false;
  std::optional<picture::RgbaImage> icon;  // none: the desktop's own
  // The built-in fonts, baking since main started them: the window takes
  // them before it makes the toolkit's context, which then draws with
  // their atlas, and hands their table to the creator. None: the creator
  // adds fonts of its own, if any.
  std::shared_ptr<ui::FontBake> fonts;
};

// The window's defaults at start: 1500 × 920, at least 760 × 520,
// maximised, files may be dropped on it.
WindowOptions main_window_options(std::string title);

// What the graphics start knows about the back end the window runs, for
// the start report the application keeps.
struct GraphicsFacts {
  std::vector<os::Attempt> attempts;  // the failed tries that came with this start
  std::filesystem::path start_log;
  std::optional<std::filesystem::path> graphics_txt;
  os::Renderer renderer = os::Renderer::dx12;
  bool no_fallback = false;
  std::optional<os::Renderer> remembered;
};

// What the creator is given.
struct CreationContext {
  // The adapter the window drew with, as its driver names it; none for
  // the plain OpenGL back end.
  std::optional<std::string> adapter_name;
  // The largest side of a texture the drawing takes (at most 8192).
  int max_texture_side = 8192;
  // The drawing is done on the processor (llvmpipe, SDL's software
  // renderer): work on other threads takes processors from the window.
  bool draws_on_processor = false;
  GraphicsFacts graphics;
  ui::RepaintHandle repaint;
  ui::FrameContext* frame = nullptr;  // the host's, kept for the run
  // The table of the baked fonts (WindowOptions::fonts), already in the
  // context's atlas.
  std::optional<ui::FontTable> fonts;
};

// The application the window drives: one call per frame.
class WindowApp {
 public:
  virtual ~WindowApp() = default;
  virtual void frame(ui::FrameContext& ctx) = 0;
  // What the window is cleared with before the frame is drawn: straight
  // RGBA, each 0 to 1.
  virtual std::array<float, 4> clear_colour() const { return {1, 1, 1, 1}; }
};

// Gives the application, or null when it can't be made.
using AppCreator = std::function<std::unique_ptr<WindowApp>(CreationContext&)>;

// Opens the window with a back end and runs it until it closes: ok, or
// the error that stopped it as one text.
using RunWindow = std::function<std::expected<void, std::string>(os::Renderer, const WindowOptions&,
                                                                 const AppCreator&)>;

}  // namespace plyfold::app::gfx
