#pragma once
// The headless host of the interface tests: one ImGui context per test,
// drawn frame by frame without a window, with the real fonts (baked once
// per process into a shared atlas at 100 %), the same key map as the real
// host, RendererHasVtxOffset set as the real back ends set it, and the
// clipboard captured.
//
// Gestures take frames as the real back end delivers them: a click is
// hover, press and release (three frames); a key is held one frame and
// released the next; typed text arrives in one frame.
#include <gtest/gtest.h>
#include <imgui.h>

#include <array>
#include <cfloat>
#include <set>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "app/ui/core/fonts.hpp"
#include "app/ui/core/frame_context.hpp"
#include "app/ui/core/keys.hpp"
#include "app/ui/core/theme.hpp"
#include "ui_fixtures.hpp"

namespace plyfold::app::ui::test {

// The fonts of the program, baked once for every context of the process.
struct SharedFonts {
  ImFontAtlas atlas;
  FontTable table;
  SharedFonts() {
    table = built_in_font_definitions(atlas, built_in_theme());
    atlas.Build();
  }
  static SharedFonts& get() {
    static SharedFonts* fonts = new SharedFonts;  // outlives every context
    return *fonts;
  }
};

class UiHarness {
 public:
  UiHarness() {
    IMGUI_CHECKVERSION();
    context_ = ImGui::CreateContext(&SharedFonts::get().atlas);
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.DisplaySize = {1500, 920};
    io.DeltaTime = 1.0f / 60;
    io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
    io.ClipboardUserData = this;
    io.SetClipboardTextFn = [](void* self, const char* text) {
      auto* h = static_cast<UiHarness*>(self);
      h->clipboard = text;
      ++h->clipboard_writes;
    };
    io.GetClipboardTextFn = [](void* self) {
      return static_cast<UiHarness*>(self)->clipboard.c_str();
    };
    map_imgui_keys(io);
    look = install_look(io, SharedFonts::get().table, built_in_theme());
  }
  ~UiHarness() { ImGui::DestroyContext(context_); }
  UiHarness(const UiHarness&) = delete;
  UiHarness& operator=(const UiHarness&) = delete;

  const Theme& theme() const { return built_in_theme(); }
  const ThemeColors& colors() const {
    return theme().colors(dark ? ThemeKind::dark : ThemeKind::light);
  }

  // One frame: the input of this frame, NewFrame, the body, Render.
  template <typename Body>
  auto frame(Body&& body) {
    ImGuiIO& io = ImGui::GetIO();
    io.DeltaTime = delta;
    clock += delta;
    io.MousePos = mouse;
    for (int b = 0; b < 5; ++b) io.MouseDown[b] = mouse_down[b];
    io.MouseWheel = wheel;
    io.KeyShift = mods.shift;
    io.KeyCtrl = mods.ctrl;
    io.KeyAlt = mods.alt;
    io.KeySuper = mods.super;
    for (bool& k : io.KeysDown) k = false;
    for (const Key k : held) io.KeysDown[scancode_of(k)] = true;
    if (!typed.empty()) io.AddInputCharactersUTF8(typed.c_str());

    io.DisplaySize = {screen.right, screen.bottom};
    FrameInput in;
    in.screen = screen;
    in.now = clock;
    in.dark = dark;
    in.window_focused = window_focused;
    in.close_requested = close_request;
    in.keys = std::move(presses);
    for (const Key k : held) in.held_keys.push_back(scancode_of(k));
    begin_frame(ctx, std::move(in));
    use_widget_look(look.look(dark ? ThemeKind::dark : ThemeKind::light));

    ImGui::NewFrame();
    if (own_window) {
      ImGui::SetNextWindowPos({0, 0});
      ImGui::SetNextWindowSize({1500, 920});
      ImGui::Begin("harness", nullptr,
                   ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                       ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBringToFrontOnFocus);
    }
    if constexpr (std::is_void_v<decltype(body(ctx))>) {
      body(ctx);
      end_frame();
    } else {
      auto result = body(ctx);
      end_frame();
      return result;
    }
  }

  // Hover, press, release: the body's answer on the release frame.
  template <typename Body>
  auto click(float x, float y, Body&& body) {
    move_to(x, y);
    frame(body);
    mouse_down[0] = true;
    frame(body);
    mouse_down[0] = false;
    return frame(body);
  }
  template <typename Body>
  auto click(const Rect& r, Body&& body) {
    return click((r.left + r.right) / 2, (r.top + r.bottom) / 2, body);
  }

  // The key held for one frame (with its press in our queue), released on
  // the next: the answer of the press frame.
  template <typename Body>
  auto key(Key k, Mods m, Body&& body) {
    const Mods before = mods;
    mods = m;
    held.insert(k);
    presses.push_back(KeyEvent{k, scancode_of(k), m, false, {}});
    if constexpr (std::is_void_v<decltype(frame(body))>) {
      frame(body);
      held.erase(k);
      mods = before;
      frame(body);
    } else {
      auto result = frame(body);
      held.erase(k);
      mods = before;
      frame(body);
      return result;
    }
  }
  template <typename Body>
  auto key(Key k, Body&& body) {
    return key(k, no_mods, body);
  }

  // Text typed in one frame, as the window's text input gives it.
  template <typename Body>
  auto type(std::string text, Body&& body) {
    typed = text;
    presses.push_back(KeyEvent{Key::none, 0, mods, false, text});
    return frame(body);
  }

  void move_to(float x, float y) { mouse = {x, y}; }

  // This frame's draw lists (after Render).
  static const ImDrawData* draw_data() { return ImGui::GetDrawData(); }

  UiLook look;
  FrameContext ctx;
  ImVec2 mouse{-FLT_MAX, -FLT_MAX};
  std::array<bool, 5> mouse_down{};
  float wheel = 0;
  Mods mods;
  std::set<Key> held;
  std::string typed;
  std::vector<KeyEvent> presses;
  bool dark = false;
  bool window_focused = true;
  bool close_request = false;
  float delta = 1.0f / 60;
  double clock = 0;
  Rect screen{0, 0, 1500, 920};  // the window's, in points
  // Off for screens that make their own windows: the harness's window would
  // lie over windows kept at the back.
  bool own_window = true;
  std::string clipboard;
  int clipboard_writes = 0;

 private:
  void end_frame() {
    if (own_window) ImGui::End();
    ImGui::Render();
    typed.clear();
    wheel = 0;
    presses.clear();
  }

  ImGuiContext* context_ = nullptr;
};

}  // namespace plyfold::app::ui::test
