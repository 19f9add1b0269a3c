/*
 * Hashes bytes into an id's 64-bit value, one at a time. XOR must precede the multiply, whose
 * unsigned overflow wraps by design; reordering them would change every id.
 */
#include "app/ui/core/ui_id.hpp"

namespace plyfold::app::ui {
inline namespace core {

void UiId::fold_bytes(const void* data, std::size_t n) {
  const auto* p = static_cast<const unsigned char*>(data);
  for (std::size_t i = 0; i < n; ++i) {
    value_ ^= p[i];
    value_ *= 0x100000001b3ull;
  }
}

void UiId::fold(std::string_view text) {
  fold(static_cast<std::uint64_t>(text.size()));
  fold_bytes(text.data(), text.size());
}

UiId UiId::with(std::string_view text) const {
  UiId out = *this;
  out.fold(text);
  return out;
}

}  // namespace core
}  // namespace plyfold::app::ui
