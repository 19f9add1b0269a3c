/*
 * Finds the graphics adapters SDL can reach and writes them to the start log. The search runs on a
 * detached thread while the caller waits for a limited time, so a driver that hangs cannot hold
 * the caller for good. A search that could not start, ran out of time or found nothing gives the
 * same empty list.
 */
#include "app/gfx/graphics_cards.hpp"

#include <SDL.h>
#include <SDL_opengl.h>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>

#include "app/os/env.hpp"
#include "app/os/panic_hook.hpp"
#include "app/os/start_log.hpp"

namespace plyfold::app::gfx {

namespace {

std::vector<Adapter> look_for_adapters() {
  std::vector<Adapter> found;
  // Set before SDL_Init, which is where the video driver is chosen.
  if (os::process_env().non_empty("DISPLAY")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return found;
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_Window* w = SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  if (w != nullptr) {
    SDL_GLContext c = SDL_GL_CreateContext(w);
    if (c != nullptr) {
      using GetStringFn = const GLubyte*(APIENTRY*)(GLenum);
      // glGetString needs a current context; SDL_GL_CreateContext has just made this one current.
      const auto get = reinterpret_cast<GetStringFn>(SDL_GL_GetProcAddress("glGetString"));
      const char* name = get != nullptr ? reinterpret_cast<const char*>(get(GL_RENDERER)) : nullptr;
      if (name != nullptr)
        found.push_back(Adapter{name, gl_renderer_kind(name), AdapterApi::opengl});
      SDL_GL_DeleteContext(c);
    }
    SDL_DestroyWindow(w);
  }
  // Runs even when the window or context failed, so the software renderer can still be listed
  // without working OpenGL.
  for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
    SDL_RendererInfo info{};
    if (SDL_GetRenderDriverInfo(i, &info) == 0 && info.name != nullptr &&
        std::string_view(info.name) == "software") {
      found.push_back(Adapter{"SDL software renderer", AdapterKind::cpu, AdapterApi::software});
    }
  }
  SDL_Quit();
  return found;
}

}  // namespace

std::vector<std::string> graphics_card_lines(std::span<const Adapter> adapters) {
  std::vector<std::string> lines;
  for (const Adapter& a : adapters) lines.push_back("Graphics card: " + adapter_text(a));
  if (lines.empty()) lines.emplace_back("Graphics cards: none listed");
  return lines;
}

std::vector<Adapter> list_graphics_adapters() {
  struct Answer {
    std::mutex lock;
    std::condition_variable done;
    std::optional<std::vector<Adapter>> adapters;
  };
  // Owned by both sides: if the caller stops waiting, the thread's copy keeps the answer alive for
  // its late write.
  const auto answer = std::make_shared<Answer>();
  const bool started = os::start_detached_thread("graphics-cards", [answer] {
    std::vector<Adapter> found = look_for_adapters();
    // Locked only once the search is over; held during it, the lock would keep the timed wait from
    // returning, since the wait must take it back first.
    const std::lock_guard lock(answer->lock);
    answer->adapters = std::move(found);
    answer->done.notify_all();
  });
  if (!started) return {};
  std::unique_lock lock(answer->lock);
  // The predicate also catches an answer that came before the wait began, and the optional tells
  // an empty list from no answer yet.
  if (!answer->done.wait_for(lock, kCardListLimit, [&] { return answer->adapters.has_value(); })) {
    return {};
  }
  return *answer->adapters;
}

void log_graphics_cards(const std::filesystem::path& start_log_path) {
  const std::vector<Adapter> adapters = list_graphics_adapters();
  (void)os::log_start_entry(start_log_path, kCardListTitle, graphics_card_lines(adapters));
}

}  // namespace plyfold::app::gfx
