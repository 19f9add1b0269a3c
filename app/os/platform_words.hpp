#pragma once
// The few user-visible texts that say something else on Linux than on the
// system the program's words were first written for, all in one table so
// that tests can hold each one exactly. Every other text of the program
// stays as it is. Constant data: safe on any thread.
#include <string_view>

namespace plyfold::app::os {

struct PlatformWords {
  // The next step after a save refused because the file is marked
  // read-only (it has no write bit).
  std::string_view read_only_hint;
  // The display names of the back ends `dx12` and `warp`, which are not
  // Direct3D here: OpenGL on a graphics card, and the built-in software
  // drawing.
  std::string_view dx12_name;
  std::string_view warp_name;
  // The graphics line while the software drawing runs.
  std::string_view software_graphics_line;
  // The message strip's button that shows a file in the file manager.
  std::string_view show_in_folder;
};

inline constexpr PlatformWords platform_words{
    .read_only_hint = "Make the file writable in its permissions, then try again.",
    .dx12_name = "OpenGL (graphics card)",
    .warp_name = "Software (built in)",
    .software_graphics_line = "Graphics: Software (built in). Slower than a graphics card.",
    .show_in_folder = "Show in folder",
};

}  // namespace plyfold::app::os
