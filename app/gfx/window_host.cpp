#include "app/gfx/window_host.hpp"

#include <SDL.h>
#include <SDL_opengl.h>
#include <imgui.h>
#include <imgui_impl_opengl3.h>
#include <imgui_impl_sdl.h>
#include <imgui_impl_sdlrenderer.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <utility>
#include <vector>

#include "app/gfx/adapter.hpp"
#include "app/gfx/backdrop_plan.hpp"
#include "app/gfx/clip_to.hpp"
#include "app/gfx/cursor_map.hpp"
#include "app/gfx/frame_log.hpp"
#include "app/gfx/gl_calls.hpp"
#include "app/gfx/gl_kept_layers.hpp"
#include "app/gfx/graphics_start.hpp"
#include "app/gfx/host_input.hpp"
#include "app/gfx/input_clock.hpp"
#include "app/gfx/node_log.hpp"
#include "app/gfx/picture_textures.hpp"
#include "app/gfx/shown_frame.hpp"
#include "app/gfx/sub_buffer.hpp"
#include "app/gfx/x11_title.hpp"
#include "app/os/env.hpp"
#include "app/os/graphics_state.hpp"
#include "app/seams/test_switches.hpp"
#include "app/ui/core/keys.hpp"
#include "app/ui/core/window_queries.hpp"
#include "base/text.hpp"

namespace plyfold::app::gfx {

namespace {

std::atomic<std::chrono::steady_clock::rep> g_start_ticks{0};

constexpr int kTextureCap = 8192;
// The longest sleep while nothing is due: SDL serves the clipboard from
// its event pump, so the loop never sleeps for good.
constexpr int kIdleWaitMs = 500;

std::string sdl_error(std::string_view what) {
  std::string text(what);
  const char* e = SDL_GetError();
  if (e != nullptr && *e != '\0') {
    text += ": ";
    text += e;
  }
  return text;
}

// The panels' fills as clears of their rectangles (see backdrop_plan),
// over the window's own clear colour, on the whole drawable or within one
// part of it; those a kept picture is copied over whole are left as they
// are.
void paint_backdrops(const Gl& fns, const std::vector<PixelBackdrop>& backdrops, int width,
                     int height, const std::array<float, 4>& window_colour,
                     const std::vector<PixelRect>& covered, const PixelRect& part) {
  const BackdropPlan plan = plan_backdrops(backdrops, width, height, covered);
  if (plan.clear) {
    fns.ClearColor((*plan.clear)[0] / 255.0f, (*plan.clear)[1] / 255.0f, (*plan.clear)[2] / 255.0f,
                   1.0f);
  } else {
    fns.ClearColor(window_colour[0], window_colour[1], window_colour[2], window_colour[3]);
  }
  if (part == PixelRect{0, 0, width, height}) {
    // The whole drawable: one clear without a scissor costs next to
    // nothing; a backdrop wholly under a copy is left out by the plan.
    fns.Clear(GL_COLOR_BUFFER_BIT);
    fns.Enable(GL_SCISSOR_TEST);
    for (const PixelBackdrop& b : plan.clears) {
      fns.Scissor(b.x0, height - b.y1, b.x1 - b.x0, b.y1 - b.y0);
      fns.ClearColor(b.r / 255.0f, b.g / 255.0f, b.b / 255.0f, 1.0f);
      fns.Clear(GL_COLOR_BUFFER_BIT);
    }
    fns.Disable(GL_SCISSOR_TEST);
    return;
  }
  // A part: each clear is a pass over its pixels, so none is made where a
  // kept picture is copied over later in the frame.
  fns.Enable(GL_SCISSOR_TEST);
  const auto clear_within = [&](const PixelRect& r) {
    for (const PixelRect& p : uncovered_pieces(meet(r, part), covered)) {
      fns.Scissor(p.x0, height - p.y1, p.x1 - p.x0, p.y1 - p.y0);
      fns.Clear(GL_COLOR_BUFFER_BIT);
    }
  };
  clear_within(part);
  for (const PixelBackdrop& b : plan.clears) {
    fns.ClearColor(b.r / 255.0f, b.g / 255.0f, b.b / 255.0f, 1.0f);
    clear_within({b.x0, b.y0, b.x1, b.y1});
  }
  fns.Disable(GL_SCISSOR_TEST);
}

constexpr const char* kGlslVersion = "#version 330 core";
constexpr const char* kCheckVertex =
    "#version 330 core\nlayout(location = 0) in vec2 p;\nvoid main() { gl_Position = vec4(p, "
    "0.0, 1.0); }\n";
constexpr const char* kCheckFragment =
    "#version 330 core\nout vec4 colour;\nvoid main() { colour = vec4(1.0); }\n";

// 1.86's back end only prints a shader that fails; this one is ours.
std::expected<void, std::string> check_trivial_shader(const Gl& gl) {
  const auto compile = [&](GLenum kind, const char* source) -> GLuint {
    const GLuint s = gl.CreateShader(kind);
    if (s == 0) return 0;
    gl.ShaderSource(s, 1, &source, nullptr);
    gl.CompileShader(s);
    GLint ok = GL_FALSE;
    gl.GetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
      gl.DeleteShader(s);
      return 0;
    }
    return s;
  };
  const GLuint vs = compile(GL_VERTEX_SHADER, kCheckVertex);
  const GLuint fs = compile(GL_FRAGMENT_SHADER, kCheckFragment);
  bool linked = false;
  if (vs != 0 && fs != 0) {
    const GLuint program = gl.CreateProgram();
    if (program != 0) {
      gl.AttachShader(program, vs);
      gl.AttachShader(program, fs);
      gl.LinkProgram(program);
      GLint ok = GL_FALSE;
      gl.GetProgramiv(program, GL_LINK_STATUS, &ok);
      linked = ok == GL_TRUE;
      gl.DeleteProgram(program);
    }
  }
  if (vs != 0) gl.DeleteShader(vs);
  if (fs != 0) gl.DeleteShader(fs);
  if (vs == 0 || fs == 0) return std::unexpected("OpenGL 3.3 couldn't compile a trivial shader");
  if (!linked) return std::unexpected("OpenGL 3.3 couldn't link a trivial shader");
  return {};
}

// Everything SDL and the toolkit hold for the window, given back in the
// right order whatever happened.
struct Session {
  bool sdl = false;
  SDL_Window* window = nullptr;
  SDL_GLContext gl_context = nullptr;
  SDL_Renderer* renderer = nullptr;
  bool imgui = false;
  // The context's atlas when the fonts were baked apart; it goes after the
  // context.
  std::unique_ptr<ImFontAtlas> fonts;
  bool platform_backend = false;
  bool gl_backend = false;
  bool sdlr_backend = false;
  std::optional<CursorMap> cursors;

  ~Session() {
    if (gl_backend) ImGui_ImplOpenGL3_Shutdown();
    if (sdlr_backend) ImGui_ImplSDLRenderer_Shutdown();
    if (platform_backend) ImGui_ImplSDL2_Shutdown();
    if (imgui) ImGui::DestroyContext();
    cursors.reset();  // before SDL goes
    if (renderer != nullptr) SDL_DestroyRenderer(renderer);
    if (gl_context != nullptr) SDL_GL_DeleteContext(gl_context);
    if (window != nullptr) SDL_DestroyWindow(window);
    if (sdl) SDL_Quit();
  }
};

// SDL's pointers for the cursor map; the made ones from RGBA pixels.
class SdlCursorMaker final : public CursorMaker {
 public:
  void* system(SystemCursor which) override {
    constexpr SDL_SystemCursor by_kind[] = {SDL_SYSTEM_CURSOR_ARROW,     SDL_SYSTEM_CURSOR_IBEAM,
                                            SDL_SYSTEM_CURSOR_HAND,      SDL_SYSTEM_CURSOR_SIZEWE,
                                            SDL_SYSTEM_CURSOR_SIZENS,    SDL_SYSTEM_CURSOR_SIZENWSE,
                                            SDL_SYSTEM_CURSOR_SIZENESW,  SDL_SYSTEM_CURSOR_SIZEALL,
                                            SDL_SYSTEM_CURSOR_CROSSHAIR, SDL_SYSTEM_CURSOR_NO};
    return SDL_CreateSystemCursor(by_kind[static_cast<std::size_t>(which)]);
  }
  void* made(const CursorPixels& pixels) override {
    // SDL reads the pixels only while it makes the cursor.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::byte*>(pixels.rgba.data()), pixels.width, pixels.height, 32,
        pixels.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) return nullptr;
    SDL_Cursor* cursor = SDL_CreateColorCursor(surface, pixels.hot_x, pixels.hot_y);
    SDL_FreeSurface(surface);
    return cursor;
  }
  void release(void* cursor) override { SDL_FreeCursor(static_cast<SDL_Cursor*>(cursor)); }
};

ui::CursorShape cursor_of_imgui(ImGuiMouseCursor c) {
  switch (c) {
    case ImGuiMouseCursor_TextInput:
      return ui::CursorShape::text;
    case ImGuiMouseCursor_ResizeAll:
      return ui::CursorShape::move;
    case ImGuiMouseCursor_ResizeNS:
      return ui::CursorShape::resize_vertical;
    case ImGuiMouseCursor_ResizeEW:
      return ui::CursorShape::resize_horizontal;
    case ImGuiMouseCursor_ResizeNESW:
      return ui::CursorShape::resize_antidiagonal;
    case ImGuiMouseCursor_ResizeNWSE:
      return ui::CursorShape::resize_diagonal;
    case ImGuiMouseCursor_Hand:
      return ui::CursorShape::hand;
    case ImGuiMouseCursor_NotAllowed:
      return ui::CursorShape::not_allowed;
    default:
      return ui::CursorShape::arrow;
  }
}

// Opens the window and its drawing for a back end; the adapter it drew
// with and the largest texture side.
struct Drawing {
  std::optional<std::string> adapter_name;
  std::string gl_renderer;    // GL_RENDERER, for the GL back ends
  bool on_processor = false;  // SDL's renderer draws in software
  int max_texture_side = kTextureCap;
  Gl gl;  // loaded for the GL back ends
};

std::expected<Drawing, std::string> open_drawing(Session& s, os::Renderer renderer,
                                                 const WindowOptions& options) {
  const bool gl = renderer == os::Renderer::dx12 || renderer == os::Renderer::opengl;
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (gl) flags |= SDL_WINDOW_OPENGL;
  if (options.maximized) flags |= SDL_WINDOW_MAXIMIZED;
  if (options.inconspicuous) flags |= SDL_WINDOW_BORDERLESS | SDL_WINDOW_SKIP_TASKBAR;
  if (gl) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, SDL_GL_CONTEXT_FORWARD_COMPATIBLE_FLAG);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  }
  if (gl) {
    // SDL 1.2's name for the GL library, which SDL2 reads only for EGL; its
    // GLX path reads SDL_OPENGL_LIBRARY. Both name the library to draw with.
    const os::Env& env = os::process_env();
    const std::optional<std::string> driver = env.non_empty("SDL_VIDEO_GL_DRIVER");
    if (driver && !env.non_empty("SDL_OPENGL_LIBRARY") &&
        SDL_GL_LoadLibrary(driver->c_str()) != 0) {
      return std::unexpected(sdl_error("OpenGL couldn't be loaded"));
    }
  }
  const int x = options.x.value_or(static_cast<int>(SDL_WINDOWPOS_CENTERED));
  const int y = options.y.value_or(static_cast<int>(SDL_WINDOWPOS_CENTERED));
  s.window = SDL_CreateWindow(options.title.c_str(), x, y, options.width, options.height, flags);
  if (s.window == nullptr) return std::unexpected(sdl_error("the window couldn't be made"));
  SDL_SetWindowMinimumSize(s.window, options.min_width, options.min_height);
  if (options.icon && options.icon->width > 0 && options.icon->height > 0 &&
      options.icon->pixels.size() == std::size_t{options.icon->width} * options.icon->height * 4) {
    // SDL copies the pixels; the surface only borrows them for the call.
    std::vector<std::uint8_t> pixels = options.icon->pixels;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        pixels.data(), static_cast<int>(options.icon->width),
        static_cast<int>(options.icon->height), 32, static_cast<int>(options.icon->width * 4),
        SDL_PIXELFORMAT_RGBA32);
    if (surface != nullptr) {
      SDL_SetWindowIcon(s.window, surface);
      SDL_FreeSurface(surface);
    }
  }

  Drawing d;
  if (gl) {
    s.gl_context = SDL_GL_CreateContext(s.window);
    if (s.gl_context == nullptr) {
      return std::unexpected(sdl_error("OpenGL 3.3 couldn't be started"));
    }
    SDL_GL_MakeCurrent(s.window, s.gl_context);
    Gl& fns = d.gl;
    if (!fns.load_all()) return std::unexpected("OpenGL 3.3 lacks a function it needs");
    GLint major = 0;
    GLint minor = 0;
    fns.GetIntegerv(GL_MAJOR_VERSION, &major);
    fns.GetIntegerv(GL_MINOR_VERSION, &minor);
    if (major < 3 || (major == 3 && minor < 3)) {
      return std::unexpected("OpenGL " + std::to_string(major) + "." + std::to_string(minor) +
                             " is older than 3.3");
    }
    const auto* name = reinterpret_cast<const char*>(fns.GetString(GL_RENDERER));
    const std::string gl_renderer = name != nullptr ? std::string(name) : std::string();
    d.gl_renderer = gl_renderer;
    if (renderer == os::Renderer::dx12) {
      const std::vector<Adapter> adapters{
          Adapter{gl_renderer, gl_renderer_kind(gl_renderer), AdapterApi::opengl}};
      std::expected<Adapter, std::string> picked = pick_d3d12_adapter(renderer, adapters);
      if (!picked) return std::unexpected(picked.error());
      const std::string trimmed(base::trim(picked->name));
      if (!trimmed.empty()) d.adapter_name = trimmed;
    }
    if (auto checked = check_trivial_shader(fns); !checked) return std::unexpected(checked.error());
    GLint max_side = 0;
    fns.GetIntegerv(GL_MAX_TEXTURE_SIZE, &max_side);
    if (max_side > 0) d.max_texture_side = std::min(max_side, kTextureCap);
    SDL_GL_SetSwapInterval(1);
    return d;
  }

  if (renderer == os::Renderer::warp) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    s.renderer = SDL_CreateRenderer(s.window, -1, SDL_RENDERER_SOFTWARE);
  } else {
    s.renderer = SDL_CreateRenderer(s.window, -1, 0);
  }
  if (s.renderer == nullptr) return std::unexpected(sdl_error("the renderer couldn't be made"));
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(s.renderer, &info) != 0) {
    return std::unexpected(sdl_error("the renderer couldn't be asked about itself"));
  }
  if (renderer == os::Renderer::warp) {
    const std::vector<Adapter> adapters{
        Adapter{"SDL software renderer", AdapterKind::cpu, AdapterApi::software}};
    std::expected<Adapter, std::string> picked = pick_d3d12_adapter(renderer, adapters);
    if (!picked) return std::unexpected(picked.error());
    d.adapter_name = picked->name;
  } else if (info.name != nullptr && !base::trim(info.name).empty()) {
    d.adapter_name = std::string(base::trim(info.name));
  }
  d.on_processor = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  if (info.max_texture_width > 0) {
    d.max_texture_side = std::min(info.max_texture_width, kTextureCap);
  }
  return d;
}

bool timing_asked() { return os::process_env().get("PLYFOLD_TIMING") == "1"; }

// PLYFOLD_TEST_DROP=<path>: the window gets that file dropped on it once,
// after its first frame, through the same events a real drop sends (a test
// display has no drag source).
void push_test_drop(Uint32 window_id) {
  const std::optional<std::filesystem::path>& path = seams::test_switches().drop;
  if (!path) return;
  SDL_Event e{};
  e.type = SDL_DROPFILE;
  e.drop.windowID = window_id;
  e.drop.file = SDL_strdup(path->c_str());  // freed where the drop is taken
  if (e.drop.file != nullptr && SDL_PushEvent(&e) != 1) SDL_free(e.drop.file);
}

}  // namespace

void note_program_start() {
  g_start_ticks.store(std::chrono::steady_clock::now().time_since_epoch().count());
}

std::chrono::steady_clock::time_point program_start() {
  return std::chrono::steady_clock::time_point(
      std::chrono::steady_clock::duration(g_start_ticks.load()));
}

std::expected<void, std::string> run_window(os::Renderer renderer, const WindowOptions& options,
                                            const AppCreator& create_app) {
  os::set_renderer_in_use(renderer);
  if (os::process_env().non_empty("DISPLAY")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");

  // The maker outlives the session, whose cursors it gives back.
  SdlCursorMaker cursor_maker;
  Session s;
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    return std::unexpected(sdl_error(kVideoStartFailed));
  }
  s.sdl = true;
  s.cursors.emplace(cursor_maker);
  const Uint32 wake_type = SDL_RegisterEvents(1);
  if (wake_type == static_cast<Uint32>(-1)) {
    return std::unexpected(sdl_error("SDL has no event left for repaints"));
  }
  SDL_EventState(SDL_DROPFILE, options.accept_drops ? SDL_ENABLE : SDL_DISABLE);

  std::expected<Drawing, std::string> drawing = open_drawing(s, renderer, options);
  if (!drawing) return std::unexpected(drawing.error());
  const bool gl = s.gl_context != nullptr;

  // The fonts have baked while SDL made the window and its drawing; they
  // are taken before the context exists (see font_bake.hpp).
  std::optional<ui::BakedFonts> baked;
  if (options.fonts) baked = options.fonts->take();

  IMGUI_CHECKVERSION();
  ImGui::CreateContext(baked ? baked->atlas.get() : nullptr);
  s.imgui = true;
  if (baked) s.fonts = std::move(baked->atlas);
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;
  io.LogFilename = nullptr;
  if (gl) {
    s.platform_backend = ImGui_ImplSDL2_InitForOpenGL(s.window, s.gl_context);
    s.gl_backend = s.platform_backend && ImGui_ImplOpenGL3_Init(kGlslVersion);
  } else {
    s.platform_backend = ImGui_ImplSDL2_InitForSDLRenderer(s.window);
    s.sdlr_backend = s.platform_backend && ImGui_ImplSDLRenderer_Init(s.renderer);
  }
  if (!s.platform_backend || !(s.gl_backend || s.sdlr_backend)) {
    return std::unexpected("the toolkit couldn't start its drawing");
  }
  ui::map_imgui_keys(io);
  io.ConfigFlags |= ImGuiConfigFlags_NoMouseCursorChange;

  ui::FrameContext ctx;
  ctx.host_paints_backdrops = gl;
  // Given back before the context goes (it is declared after the session).
  // PLYFOLD_KEPT_LAYERS=off paints every frame straight in, for comparing.
  std::unique_ptr<GlKeptLayers> kept_layers;
  if (gl && os::process_env().get("PLYFOLD_KEPT_LAYERS") != "off") {
    kept_layers = GlKeptLayers::make(drawing->gl, drawing->max_texture_side);
  }
  ctx.kept_layers = kept_layers.get();
  // Made before the app and given back after it, as the kept layers.
  const auto side = static_cast<std::uint32_t>(std::max(drawing->max_texture_side, 0));
  const auto textures = std::make_unique<CountedTextureMaker>(
      gl ? gl_texture_maker(drawing->gl, side) : sdl_texture_maker(s.renderer, side));
  ctx.textures = textures.get();
  // The frame on the screen, so that one drawing the same is not drawn again.
  ShownFrame shown_frame;
  ShownState shown_state;
  // On the processor's rasteriser a frame draws only what changed and
  // shows just that. PLYFOLD_PARTIAL_FRAMES=off draws every frame whole,
  // for comparing.
  std::optional<SubBufferShow> sub_buffer;
  if (gl && gl_renderer_kind(drawing->gl_renderer) == AdapterKind::cpu &&
      os::process_env().get("PLYFOLD_PARTIAL_FRAMES") != "off") {
    sub_buffer = SubBufferShow::make(s.window);
  }
  // Mesa learns of the window's new size only at a swap: the first frame
  // and the one after a window event are swapped, and since the swap
  // leaves the back buffer undefined, the frame after it is drawn whole.
  bool swap_next = true;
  std::pair<int, int> drawn_size;
  ctx.repaint_handle = ui::RepaintHandle([wake_type] {
    SDL_Event e{};
    e.type = wake_type;
    (void)SDL_PushEvent(&e);
  });
  struct CloseHandle {
    const ui::RepaintHandle& h;
    ~CloseHandle() { h.close(); }
  } close_handle{ctx.repaint_handle};

  CreationContext cc;
  cc.adapter_name = drawing->adapter_name;
  cc.max_texture_side = drawing->max_texture_side;
  cc.draws_on_processor =
      gl ? gl_renderer_kind(drawing->gl_renderer) == AdapterKind::cpu : drawing->on_processor;
  cc.repaint = ctx.repaint_handle;
  cc.frame = &ctx;
  if (baked) cc.fonts = std::move(baked->table);
  std::unique_ptr<WindowApp> app = create_app(cc);
  if (!app) return std::unexpected("the program's window couldn't be set up");

  const std::optional<std::filesystem::path>& nodes = seams::test_switches().nodes;
  // Timed frames: the swap does not wait for the display, and the frame
  // waits for the driver's threads to finish drawing, so the time is the
  // drawing's and not only its submission's.
  const std::optional<std::filesystem::path> frame_log = frame_log_file();
  if (frame_log && gl) {
    SDL_GL_SetSwapInterval(0);
    // The timing scripts report what drew the frames.
    std::fprintf(stderr, "GL_RENDERER: %s\n", drawing->gl_renderer.c_str());
  }
  const Uint64 counter_start = SDL_GetPerformanceCounter();
  const double counter_rate = static_cast<double>(SDL_GetPerformanceFrequency());
  const auto clock = [&] {
    return static_cast<double>(SDL_GetPerformanceCounter() - counter_start) / counter_rate;
  };

  const Uint32 window_id = SDL_GetWindowID(s.window);
  std::string title_sent = options.title;
  bool frame_now = true;  // the first frame comes at once
  InputClock input_clock;
  EventPointer pointer;
  InputTally tally;  // for the node log
  std::optional<double> deadline;
  bool close_requested = false;
  bool painted = false;
  bool fonts_handed_over = false;  // the fonts' texture made, its pixels let go
  ui::CursorShape cursor_set = ui::CursorShape::arrow;
  std::vector<SDL_Event> waiting(256);   // a frame's events looked at before they are taken
  std::vector<std::uint16_t> keys_down;  // scancodes, as the events taken leave them

  for (;;) {
    ui::FrameInput input;
    bool got_event = false;
    bool took_transition = false;
    std::optional<Uint32> input_stamp;  // when the frame's key or button went down or up
    bool queued = false;                // its events were waiting when the last frame ended
    const auto take = [&](const SDL_Event& e) {
      got_event = true;
      if (!input_stamp && ends_event_batch(e)) input_stamp = e.common.timestamp;
      pointer.take(e);
      tally.take(e);
      if (ends_event_batch(e) || e.type == SDL_TEXTINPUT || e.type == SDL_MOUSEWHEEL) {
        took_transition = true;
      }
      if (e.type == wake_type) {
        frame_now = true;
        return;
      }
      ImGui_ImplSDL2_ProcessEvent(&e);
      switch (e.type) {
        case SDL_QUIT:
          close_requested = true;
          break;
        case SDL_WINDOWEVENT:
          if (e.window.windowID == window_id && e.window.event == SDL_WINDOWEVENT_CLOSE) {
            close_requested = true;
          }
          // Exposed, resized, shown or restored: what the window showed may
          // be gone, whatever the next frame draws.
          shown_frame.forget();
          swap_next = true;
          break;
        case SDL_KEYDOWN:
          if (e.key.windowID == window_id || e.key.windowID == 0) {
            input.keys.push_back(key_event_of(e.key));
            const auto code = static_cast<std::uint16_t>(e.key.keysym.scancode);
            if (std::ranges::find(keys_down, code) == keys_down.end()) keys_down.push_back(code);
          }
          break;
        case SDL_KEYUP:
          std::erase(keys_down, static_cast<std::uint16_t>(e.key.keysym.scancode));
          break;
        case SDL_TEXTINPUT: {
          ui::KeyEvent k;
          k.text = e.text.text;
          input.keys.push_back(std::move(k));
          break;
        }
        case SDL_DROPFILE:
          if (e.drop.file != nullptr) {
            input.dropped_files.emplace_back(e.drop.file);
            SDL_free(e.drop.file);
          }
          break;
        default:
          break;
      }
    };

    // The frame's batch from its first event on, as event_batch_length
    // counts it in what is waiting behind that event.
    const auto take_batch = [&](const SDL_Event& first) {
      take(first);
      SDL_PumpEvents();
      waiting[0] = first;
      const int behind = SDL_PeepEvents(waiting.data() + 1, static_cast<int>(waiting.size() - 1),
                                        SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT);
      const std::size_t count = 1 + static_cast<std::size_t>(std::max(behind, 0));
      const std::size_t batch = event_batch_length({waiting.data(), count});
      for (std::size_t i = 1; i < batch; ++i) {
        SDL_Event e;
        if (SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) != 1) break;
        take(e);
      }
    };

    // Sleep until something happens or the nearest deadline.
    if (!frame_now) {
      int wait_ms = kIdleWaitMs;
      if (deadline) {
        const double left = *deadline - clock();
        wait_ms = std::clamp(static_cast<int>(left * 1000.0 + 0.999), 0, kIdleWaitMs);
      }
      SDL_Event e;
      queued = SDL_PollEvent(&e) != 0;
      if (queued || SDL_WaitEventTimeout(&e, wait_ms) != 0) take_batch(e);
    } else {
      queued = true;
      SDL_Event e;
      if (SDL_PollEvent(&e) != 0) take_batch(e);
    }
    const bool due = deadline && clock() >= *deadline;
    if (!frame_now && !got_event && !due && !close_requested) continue;

    const double frame_start = clock();
    // One frame, and at most one more when it asks to be laid out again.
    bool discarded_once = false;
    std::optional<std::pair<ui::WindowOut, ui::RepaintRequests>> discarded_answers;
    for (;;) {
      if (gl) {
        ImGui_ImplOpenGL3_NewFrame();
      } else {
        ImGui_ImplSDLRenderer_NewFrame();
      }
      // The first frame's back end made the fonts' texture: the atlas's own
      // copies of its pixels (alpha and RGBA, five bytes a pixel of a
      // 4096-wide atlas) are of no more use.
      if (!fonts_handed_over) {
        io.Fonts->ClearTexData();
        fonts_handed_over = true;
      }
      ImGui_ImplSDL2_NewFrame();
      io.DeltaTime =
          input_clock.step(queued && input_stamp.has_value(), input_stamp.value_or(SDL_GetTicks()));
      hand_pointer_over(pointer, io);
      const float zoom = ctx.interface_zoom > 0 ? ctx.interface_zoom : 1.0f;
      if (zoom != 1.0f) {
        io.DisplaySize.x /= zoom;
        io.DisplaySize.y /= zoom;
        io.DisplayFramebufferScale.x *= zoom;
        io.DisplayFramebufferScale.y *= zoom;
        if (io.MousePos.x > -FLT_MAX) {
          io.MousePos.x /= zoom;
          io.MousePos.y /= zoom;
        }
        if (!gl) SDL_RenderSetScale(s.renderer, zoom, zoom);
      }

      input.now = clock();
      input.screen = ui::Rect{0, 0, io.DisplaySize.x, io.DisplaySize.y};
      input.close_requested = close_requested;
      const Uint32 wflags = SDL_GetWindowFlags(s.window);
      input.window_focused = (wflags & SDL_WINDOW_INPUT_FOCUS) != 0;
      input.viewport.maximized = (wflags & SDL_WINDOW_MAXIMIZED) != 0;
      input.viewport.minimized = (wflags & SDL_WINDOW_MINIMIZED) != 0;
      input.viewport.full_screen = (wflags & SDL_WINDOW_FULLSCREEN) != 0;
      input.viewport.focused = input.window_focused;
      int wx = 0, wy = 0, ww = 0, wh = 0;
      SDL_GetWindowPosition(s.window, &wx, &wy);
      SDL_GetWindowSize(s.window, &ww, &wh);
      int top = 0, left = 0, bottom = 0, right = 0;
      if (SDL_GetWindowBordersSize(s.window, &top, &left, &bottom, &right) != 0) {
        top = left = bottom = right = 0;
      }
      input.viewport.inner = ui::Rect{static_cast<float>(wx), static_cast<float>(wy),
                                      static_cast<float>(wx + ww), static_cast<float>(wy + wh)};
      input.viewport.outer =
          ui::Rect{static_cast<float>(wx - left), static_cast<float>(wy - top),
                   static_cast<float>(wx + ww + right), static_cast<float>(wy + wh + bottom)};
      SDL_Rect bounds{};
      if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(s.window), &bounds) == 0) {
        input.viewport.monitor_width = static_cast<float>(bounds.w);
        input.viewport.monitor_height = static_cast<float>(bounds.h);
      }
      input.viewport.points_per_pixel =
          io.DisplayFramebufferScale.x > 0 ? 1.0f / io.DisplayFramebufferScale.x : 1.0f;

      input.held_keys = keys_down;
      ui::begin_frame(ctx, std::move(input));
      input = ui::FrameInput{};
      if (kept_layers) kept_layers->new_frame(io.DisplayFramebufferScale.x);
      ImGui::NewFrame();
      app->frame(ctx);
      ImGui::Render();

      if (ctx.discard_reason && !discarded_once) {
        discarded_once = true;
        discarded_answers = std::pair{ctx.out, ctx.repaint};
        continue;
      }
      if (discarded_answers) {
        ui::keep_discarded_answers(ctx, discarded_answers->first, discarded_answers->second);
      }
      break;
    }

    // Draw.
    GlKeptLayers::Drawn layers_drawn;
    bool redraw_after_swap = false;
    std::int64_t pixels_drawn = 0;
    if (gl) {
      const Gl& fns = drawing->gl;
      if (kept_layers) layers_drawn = kept_layers->draw_pending();
      int dw = 0, dh = 0;
      SDL_GL_GetDrawableSize(s.window, &dw, &dh);
      const std::array<float, 4> clear = app->clear_colour();
      shown_state.whole.assign({dw, dh, static_cast<std::int64_t>(textures->made())});
      for (const float c : clear) shown_state.whole.push_back(std::bit_cast<std::uint32_t>(c));
      const std::vector<PixelBackdrop> backdrops = backdrop_pixels(
          ctx.out.backdrops, io.DisplayFramebufferScale.x, io.DisplayFramebufferScale.y, dw, dh);
      shown_state.parts.clear();
      for (const PixelBackdrop& b : backdrops) {
        shown_state.parts.push_back(
            ShownPart{{b.x0, b.y0, b.x1, b.y1}, {b.x0, b.y0, b.x1, b.y1, b.r, b.g, b.b}});
      }
      if (kept_layers) kept_layers->add_shown_parts(shown_state.parts);
      ImDrawData& data = *ImGui::GetDrawData();
      const FrameChange change = shown_frame.change(data, shown_state, dw, dh);
      if (!change.same) {
        fns.Viewport(0, 0, dw, dh);
        const std::vector<PixelRect> covered =
            kept_layers ? kept_layers->copied_over() : std::vector<PixelRect>{};
        const PixelRect all{0, 0, dw, dh};
        if (drawn_size != std::pair{dw, dh}) swap_next = true;
        drawn_size = {dw, dh};
        if (sub_buffer && !swap_next) {
          const std::vector<PixelRect> parts = change.whole ? std::vector{all} : change.parts;
          for (const PixelRect& part : parts) {
            pixels_drawn += std::int64_t{part.x1 - part.x0} * (part.y1 - part.y0);
            paint_backdrops(fns, backdrops, dw, dh, clear, covered, part);
            if (kept_layers) kept_layers->limit_copies(part);
            const ClipTo clipped(data, part, dh);
            ImGui_ImplOpenGL3_RenderDrawData(&data);
          }
          if (kept_layers) kept_layers->limit_copies(std::nullopt);
          sub_buffer->show(parts, dh);
        } else {
          paint_backdrops(fns, backdrops, dw, dh, clear, covered, all);
          ImGui_ImplOpenGL3_RenderDrawData(&data);
          pixels_drawn = std::int64_t{dw} * dh;
          SDL_GL_SwapWindow(s.window);
          if (sub_buffer) {
            shown_frame.forget();
            swap_next = false;
            redraw_after_swap = true;
          }
        }
        if (frame_log) fns.Finish();
      }
    } else {
      const std::array<float, 4> c = app->clear_colour();
      const auto byte = [](float v) {
        return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
      };
      SDL_SetRenderDrawColor(s.renderer, byte(c[0]), byte(c[1]), byte(c[2]), byte(c[3]));
      SDL_RenderClear(s.renderer);
      ImGui_ImplSDLRenderer_RenderDrawData(ImGui::GetDrawData());
      SDL_RenderPresent(s.renderer);
    }
    if (!painted) {
      painted = true;
      if (options.accept_drops) push_test_drop(window_id);
      if (timing_asked()) {
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                            std::chrono::steady_clock::now() - program_start())
                            .count();
        std::fprintf(stderr, "first frame painted %lld ms after start (%s)\n",
                     static_cast<long long>(ms), std::string(os::renderer_word(renderer)).c_str());
        std::fflush(stderr);
      }
    }

    if (frame_log) {
      const ImDrawData* data = ImGui::GetDrawData();
      // The vertices drawn this frame: the frame's own and those of the
      // layers drawn anew.
      (void)append_frame_log(
          *frame_log,
          FrameLogLine{ctx.frame, (clock() - frame_start) * 1000.0,
                       (data != nullptr ? data->TotalVtxCount : 0) + layers_drawn.vertices,
                       (data != nullptr ? data->TotalIdxCount : 0) + layers_drawn.indices,
                       ctx.out.picture_rebuilds, pixels_drawn});
    }
    // A press, a release, typing or the wheel may change state that the
    // frame had already drawn (a widget answers only once drawn), and a
    // window the toolkit kept hidden to measure it shows only next frame:
    // both get the frame that shows them, so that nothing waits for the
    // pointer to move; so does a table still fitting its columns.
    const bool another_frame = ctx.repaint.now || took_transition ||
                               ui::window_hidden_for_measuring() || ui::table_fitting_columns();
    if (nodes) {
      FrameReport report{ctx.frame, pointer, 0, 0, another_frame, tally};
      SDL_GetWindowSize(s.window, &report.width, &report.height);
      (void)write_access_log(*nodes, report, ctx.log);
    }

    // What the frame asked of the window.
    const ui::CursorShape shape = ctx.cursor.value_or(cursor_of_imgui(ImGui::GetMouseCursor()));
    if (shape != cursor_set) {
      if (void* c = s.cursors->cursor(shape)) SDL_SetCursor(static_cast<SDL_Cursor*>(c));
      cursor_set = shape;
    }
    if (ctx.out.title && *ctx.out.title != title_sent) {
      title_sent = *ctx.out.title;
      SDL_SetWindowTitle(s.window, title_sent.c_str());
      set_x11_utf8_title(s.window, title_sent);
    }
    if (ctx.out.focus) SDL_RaiseWindow(s.window);
    if (ctx.out.inner_size) {
      SDL_SetWindowSize(s.window, ctx.out.inner_size->first, ctx.out.inner_size->second);
    }
    if (ctx.out.outer_position) {
      // SDL places the inner area; the frame's borders lie around it.
      int top = 0, left = 0, bottom = 0, right = 0;
      if (SDL_GetWindowBordersSize(s.window, &top, &left, &bottom, &right) != 0) top = left = 0;
      SDL_SetWindowPosition(s.window, ctx.out.outer_position->first + left,
                            ctx.out.outer_position->second + top);
    }
    if (ctx.out.close) break;
    if (close_requested) {
      if (!ctx.out.cancel_close) break;
      close_requested = false;
    }
    frame_now = another_frame || redraw_after_swap;
    deadline = ctx.repaint.after;
  }
  return {};
}

}  // namespace plyfold::app::gfx
