#pragma once
// The failed graphics starts of this start, as the compact JSON text that a
// process hands to the one it starts next (PLYFOLD_TRIED), and its reader.
//
// Written: `[{"renderer":"dx12","error":"…"},…]` with no blanks, the
// renderer as its word and the error as a JSON string with the fewest
// escapes. Read: blanks around any token; each attempt as an object (its
// members in any order, `renderer` and `error` each exactly once, any other
// member skipped whatever it holds) or as a two-element array (renderer,
// error); the renderer as its exact word, or as an object whose one key is
// the word with null under it. One fault anywhere refuses the whole text,
// and a refused text counts as no earlier attempts.
//
// The text comes from the environment: it is read only up to 64 KiB and
// 128 levels of nesting, in time linear in its length. Plain functions;
// safe on any thread.
#include <cstddef>
#include <expected>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/os/env.hpp"
#include "app/os/renderer.hpp"

namespace plyfold::app::shop {

inline constexpr std::size_t kAttemptTextLimit = std::size_t{64} << 10;
// Each error is cut to this many characters when written, so that a list
// of every back end stays well inside the limit of the reader.
inline constexpr std::size_t kAttemptErrorLimit = 2000;

std::expected<std::vector<os::Attempt>, std::string> read_attempts(std::string_view text);

// The written text; "[]" for no attempts. Bytes of an error that are not
// UTF-8 are written as U+FFFD, so the text always reads back.
std::string attempts_json(std::span<const os::Attempt> attempts);

// PLYFOLD_TRIED, else LATHWORK_TRIED, by the pair rule. A chosen value that
// isn't UTF-8 or doesn't read counts as none, and the other one is then not
// read.
std::optional<std::vector<os::Attempt>> tried_from_env(const os::Env& env);

}  // namespace plyfold::app::shop
