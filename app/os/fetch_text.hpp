#pragma once
// Fetching a small text over HTTPS: `curl` started from its absolute path
// found on PATH (never through a shell) with "-fsS", "--max-time", "5" and
// the address as its last argument, output piped. The text comes back only
// when curl ended well and gave valid UTF-8; a missing curl, a failed
// fetch (no network, a status of 400 or more, over 5 s) or a text that
// isn't UTF-8 all give none, with no words: callers never tell the user.
//
// Blocks its caller for at most about 7 s; safe on any thread.
#include <optional>
#include <string>
#include <string_view>

#include "app/os/shell_open.hpp"

namespace plyfold::app::os {

std::optional<std::string> fetch_text(std::string_view address);

// The same over a given PATH value and spawner.
std::optional<std::string> fetch_text_with(std::string_view address, std::string_view path_value,
                                           const Spawner& spawn);

}  // namespace plyfold::app::os
