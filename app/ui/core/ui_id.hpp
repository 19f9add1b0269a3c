#pragma once
// Ids of the interface's per-id memory and of our own widgets: FNV-1a 64 of
// a text, folded with further values, or of an area's id with a text. They
// never come from ImGui's GetID, which depends on the window's id stack;
// the same text and values give the same id wherever a widget stands,
// unless an area is folded in.
//
// Values are folded as bytes: whole numbers as 8 little-endian bytes,
// texts as their length (8 bytes) and then their bytes, so ("ab", "c") and
// ("a", "bc") differ. Pure; any thread.
#include <concepts>
#include <cstdint>
#include <string_view>
#include <type_traits>

namespace plyfold::app::ui {
inline namespace core {

class UiId {
 public:
  constexpr UiId() = default;
  constexpr explicit UiId(std::uint64_t value) : value_(value) {}
  constexpr std::uint64_t value() const { return value_; }

  // This id folded with a text: the same text under two areas gives two ids.
  UiId with(std::string_view text) const;

  friend constexpr bool operator==(UiId, UiId) = default;
  friend constexpr auto operator<=>(UiId, UiId) = default;

 private:
  void fold_bytes(const void* data, std::size_t n);
  void fold(std::string_view text);
  void fold(const char* text) { fold(std::string_view(text)); }
  template <std::integral T>
  void fold(T n) {
    std::uint64_t v = static_cast<std::uint64_t>(n);
    unsigned char bytes[8];
    for (unsigned char& b : bytes) {
      b = static_cast<unsigned char>(v & 0xFF);
      v >>= 8;
    }
    fold_bytes(bytes, 8);
  }
  template <typename E>
  requires std::is_enum_v<E>
  void fold(E e) { fold(static_cast<std::underlying_type_t<E>>(e)); }
  void fold(UiId other) { fold(other.value_); }

  static constexpr std::uint64_t fnv_basis = 0xcbf29ce484222325ull;
  std::uint64_t value_ = fnv_basis;

  template <typename... Parts>
  friend UiId id(std::string_view text, const Parts&... parts);
};

// id("t"), id("t", a, b): FNV-1a 64 of the text's bytes, then each value.
template <typename... Parts>
UiId id(std::string_view text, const Parts&... parts) {
  UiId out;
  out.fold_bytes(text.data(), text.size());
  (out.fold(parts), ...);
  return out;
}

}  // namespace core
}  // namespace plyfold::app::ui
