// Fuzz target for the JSON reader: no input may crash or hang it, every
// failure has a place, and every accepted text must read back equal after
// writing it in either layout (and, refusing repeats, write the same bytes).
//
// Built with g++ into fuzz_json_parse (fuzz/driver.cpp feeds it mutations
// of the seed files for as long as it is told):
//   build/test/fuzz_json_parse -max_total_time=300 tests/data/job_all.json

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "base/json_parse.hpp"
#include "base/json_value.hpp"
#include "base/json_write.hpp"

using namespace plyfold::base;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  for (const JsonRepeats repeats : {JsonRepeats::refuse, JsonRepeats::last_wins}) {
    const auto v = parse_json(text, repeats);
    if (!v) {
      if (v.error().line == 0 || v.error().message.empty()) std::abort();
      continue;
    }
    for (const JsonLayout layout : {JsonLayout::pretty, JsonLayout::compact}) {
      const std::string written = json_to_text(*v, layout);
      const auto back = parse_json(written);
      if (!back || !(*back == *v)) std::abort();
      if (json_to_text(*back, layout) != written) std::abort();
    }
  }
  return 0;
}
