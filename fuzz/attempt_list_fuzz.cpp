// Fuzz target for the attempt list that travels in PLYFOLD_TRIED: no text
// may crash or hang the reader, and a list that reads writes back to a text
// that reads into the same list, and writes the same bytes again.
//
//   build/test/fuzz_attempt_list -max_total_time=300 fuzz/seeds/attempt_list/*

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "app/shop/attempt_list.hpp"
#include "base/text.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace plyfold::app::shop;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto attempts = read_attempts(text);
  if (!attempts) {
    if (attempts.error().empty()) std::abort();
    return 0;
  }
  for (const auto& a : *attempts) {
    if (!plyfold::base::is_valid_utf8(a.error)) std::abort();
  }
  const std::string written = attempts_json(*attempts);
  const auto again = read_attempts(written);
  if (!again) std::abort();
  // Errors past the writer's cut come back shorter, and then stay so.
  if (attempts_json(*again) != written) std::abort();
  return 0;
}
