#include "app/gfx/host_input.hpp"

#include <gtest/gtest.h>
#include <imgui.h>

#include <cfloat>
#include <vector>

namespace plyfold::app::gfx {
namespace {

TEST(HostInput, KeysByScancode) {
  struct Case {
    SDL_Scancode scancode;
    ui::Key want;
  };
  const Case cases[] = {
      {SDL_SCANCODE_A, ui::Key::a},
      {SDL_SCANCODE_Z, ui::Key::z},
      {SDL_SCANCODE_1, ui::Key::num1},
      {SDL_SCANCODE_0, ui::Key::num0},
      {SDL_SCANCODE_RETURN, ui::Key::enter},
      {SDL_SCANCODE_ESCAPE, ui::Key::escape},
      {SDL_SCANCODE_DELETE, ui::Key::delete_},
      {SDL_SCANCODE_F5, ui::Key::f5},
      {SDL_SCANCODE_LEFT, ui::Key::left},
      {SDL_SCANCODE_UNKNOWN, ui::Key::none},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(SDL_GetScancodeName(c.scancode));
    EXPECT_EQ(key_of_scancode(c.scancode), c.want);
  }
}

TEST(HostInput, AKeyPressWithItsModifiers) {
  SDL_KeyboardEvent e{};
  e.type = SDL_KEYDOWN;
  e.keysym.scancode = SDL_SCANCODE_S;
  e.keysym.mod = KMOD_LCTRL | KMOD_RSHIFT | KMOD_NUM;
  e.repeat = 1;
  const ui::KeyEvent k = key_event_of(e);
  EXPECT_EQ(k.key, ui::Key::s);
  EXPECT_EQ(k.scancode, SDL_SCANCODE_S);
  EXPECT_EQ(k.mods, ui::ctrl_shift);
  EXPECT_TRUE(k.repeat);
  EXPECT_EQ(mods_of(KMOD_LGUI).super, true);
  EXPECT_EQ(mods_of(KMOD_RALT), ui::alt_mod);
}

TEST(HostInput, PressesAndReleasesEachEndABatch) {
  for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP, SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
    SDL_Event e{};
    e.type = type;
    EXPECT_TRUE(ends_event_batch(e)) << type;
  }
  for (Uint32 type : {SDL_MOUSEMOTION, SDL_TEXTINPUT, SDL_MOUSEWHEEL, SDL_WINDOWEVENT}) {
    SDL_Event e{};
    e.type = type;
    EXPECT_FALSE(ends_event_batch(e)) << type;
  }
}

TEST(HostInput, AKeyPressTakesTheTextItTypedIntoItsFrame) {
  const auto event = [](Uint32 type) {
    SDL_Event e{};
    e.type = type;
    return e;
  };
  const SDL_Event down = event(SDL_KEYDOWN), up = event(SDL_KEYUP), text = event(SDL_TEXTINPUT),
                  motion = event(SDL_MOUSEMOTION), click = event(SDL_MOUSEBUTTONDOWN);
  struct Case {
    const char* name;
    std::vector<SDL_Event> queue;
    std::size_t frame;
  };
  const Case cases[] = {
      {"nothing waiting", {}, 0},
      {"a press and its text, then the release", {down, text, up}, 2},
      {"motion before the press", {motion, motion, down, text, up}, 4},
      {"text an input method sends in two pieces", {down, text, text, down}, 3},
      {"a release ends its frame alone", {up, text}, 1},
      {"a press that typed nothing", {down, up}, 1},
      {"a button press takes no text", {click, text}, 1},
      {"text with no press", {text, motion}, 2},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(event_batch_length(c.queue), c.frame) << c.name;
  }
}

TEST(HostInput, ThePointerIsWhereTheFramesOwnEventsLeftIt) {
  EventPointer p;
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = 10;
  e.motion.y = 20;
  p.take(e);
  EXPECT_TRUE(p.known);
  EXPECT_EQ(p.x, 10);
  e = {};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_MIDDLE;
  e.button.x = 30;
  e.button.y = 40;
  p.take(e);
  EXPECT_TRUE(p.down[1]);
  // The toolkit's middle button is its third: the window hands it over so.
  EXPECT_EQ(toolkit_button(1), ImGuiMouseButton_Middle);
  EXPECT_EQ(p.x, 30);
  EXPECT_EQ(p.y, 40);
  e.type = SDL_MOUSEBUTTONUP;
  p.take(e);
  EXPECT_FALSE(p.down[1]) << "a release shows even when the next press already came";
  e = {};
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_LEAVE;
  p.take(e);
  EXPECT_FALSE(p.known);
}

// A headless toolkit whose one window holds a button with hover help; each
// frame is handed the pointer as the host hands it over, the back end's
// reading given.
class PointerLeavesTheWindow : public ::testing::Test {
 protected:
  PointerLeavesTheWindow() : context_(ImGui::CreateContext()) {
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.DisplaySize = {800, 600};
    unsigned char* pixels = nullptr;
    int w = 0, h = 0;
    io.Fonts->GetTexDataAsAlpha8(&pixels, &w, &h);
  }
  ~PointerLeavesTheWindow() override { ImGui::DestroyContext(context_); }

  // Whether the frame drew the button's hover box.
  bool help_shown(ImVec2 back_end) {
    ImGuiIO& io = ImGui::GetIO();
    io.DeltaTime = 1.0f / 60;
    io.MousePos = back_end;
    hand_pointer_over(pointer, io);
    ImGui::NewFrame();
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize({800, 600});
    ImGui::Begin("window", nullptr, ImGuiWindowFlags_NoDecoration);
    ImGui::SetCursorScreenPos({20, 20});
    ImGui::Button("Box", {100, 40});
    const bool shown = ImGui::IsItemHovered();
    if (shown) ImGui::SetTooltip("Draw a room as a box");
    ImGui::End();
    ImGui::Render();
    return shown;
  }
  void take(Uint32 type, Uint8 window_event = 0, int x = 0, int y = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_WINDOWEVENT) e.window.event = window_event;
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = x;
      e.motion.y = y;
    }
    if (type == SDL_MOUSEBUTTONDOWN || type == SDL_MOUSEBUTTONUP) {
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = x;
      e.button.y = y;
    }
    pointer.take(e);
  }

  EventPointer pointer;
  ImGuiContext* context_;
};

// A back end may read the pointer where it last was in the window once the
// window has lost it (SDL's own state does, where the system's pointer
// can't be asked): the help under that spot must go all the same.
TEST_F(PointerLeavesTheWindow, TheHoverHelpGoesUntilThePointerComesBack) {
  const ImVec2 on_button{50, 30};
  take(SDL_MOUSEMOTION, 0, 50, 30);
  help_shown(on_button);  // the window is made: the toolkit hovers it from the next frame
  ASSERT_TRUE(help_shown(on_button));
  take(SDL_WINDOWEVENT, SDL_WINDOWEVENT_LEAVE);
  EXPECT_FALSE(help_shown(on_button)) << "the help stays after the pointer left";
  EXPECT_FALSE(help_shown(on_button)) << "the help came back with no pointer";
  take(SDL_WINDOWEVENT, SDL_WINDOWEVENT_ENTER);
  take(SDL_MOUSEMOTION, 0, 50, 30);
  EXPECT_TRUE(help_shown(on_button)) << "the help doesn't show when the pointer is back";
}

// A drag that runs past the window's edge keeps its pointer: the window
// has it captured, and the toolkit follows it outside.
TEST_F(PointerLeavesTheWindow, AButtonHeldKeepsThePointer) {
  take(SDL_MOUSEMOTION, 0, 50, 30);
  take(SDL_MOUSEBUTTONDOWN, 0, 50, 30);
  help_shown({50, 30});
  take(SDL_WINDOWEVENT, SDL_WINDOWEVENT_LEAVE);
  help_shown({850, 30});
  EXPECT_EQ(ImGui::GetIO().MousePos.x, 850) << "the drag lost its pointer at the window's edge";
  EXPECT_TRUE(ImGui::GetIO().MouseDown[ImGuiMouseButton_Left]);
}

TEST(HostInput, EachHeldButtonIsHandedToTheToolkitAsItsOwnButton) {
  // SDL's (and X's) buttons one to five, as EventPointer keeps them.
  const struct {
    Uint8 sdl;
    int toolkit;
  } buttons[] = {{SDL_BUTTON_LEFT, ImGuiMouseButton_Left},
                 {SDL_BUTTON_MIDDLE, ImGuiMouseButton_Middle},
                 {SDL_BUTTON_RIGHT, ImGuiMouseButton_Right},
                 {SDL_BUTTON_X1, 3},
                 {SDL_BUTTON_X2, 4}};
  for (const auto& b : buttons) {
    EventPointer p;
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = b.sdl;
    p.take(e);
    int held = -1;
    for (int i = 0; i < 5; ++i) {
      if (p.down[i]) held = toolkit_button(i);
    }
    EXPECT_EQ(held, b.toolkit) << "SDL button " << int{b.sdl};
  }
  EXPECT_EQ(toolkit_button(5), -1);
  EXPECT_EQ(toolkit_button(-1), -1);
}

}  // namespace
}  // namespace plyfold::app::gfx
