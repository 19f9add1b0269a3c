// Fuzz target for the update document's reader: no text may crash it, hang
// it or nest it past its limit; every platform entry of a document that
// reads is read as an installer too, which may only succeed or refuse.
//
//   build/test/fuzz_update_doc -max_total_time=300 fuzz/seeds/update_doc/*

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "app/shop/update_doc.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace plyfold::app::shop;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto manifest = parse_update_manifest(text);
  if (!manifest) {
    if (manifest.error().empty()) std::abort();
    return 0;
  }
  for (const auto* entry : {&manifest->windows, &manifest->mac}) {
    if (!*entry) continue;
    if (entry->value().is_null()) std::abort();  // null is no entry
    const auto installer = installer_from_value(entry->value());
    if (!installer && installer.error().empty()) std::abort();
  }
  return 0;
}
