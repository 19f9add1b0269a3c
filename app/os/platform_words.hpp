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
};

inline constexpr PlatformWords platform_words{
    .read_only_hint = "Make the file writable in its permissions, then try again.",
};

}  // namespace plyfold::app::os
