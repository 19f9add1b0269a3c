// Fuzz target for the design-token reader and the theme loader over it: no
// text may crash or hang them, a text that does not read gives exactly one
// fault, and every fault is a non-empty line.
//
//   build/test/fuzz_token_file -max_total_time=300 docs/design/tokens.json

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "app/ui/core/theme.hpp"
#include "assets/token_file.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace plyfold::app::ui;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const bool reads = parse_token_file(text).has_value();
  const auto theme = load_theme_from(text);
  if (theme) return 0;
  if (theme.error().empty()) std::abort();
  if (!reads && theme.error().size() != 1) std::abort();
  for (const auto& fault : theme.error()) {
    if (fault.empty() || fault.find('\n') != std::string_view::npos) std::abort();
  }
  return 0;
}
