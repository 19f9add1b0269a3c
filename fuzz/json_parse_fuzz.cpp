// Fuzz target for the JSON reader: no input may crash or hang it, every
// failure has a place, and every accepted text must read back equal after
// writing it in either layout (and, refusing repeats, write the same bytes).
//
// The reader's sources are built into this one file, so that the clang of
// this machine (whose library pairing lacks std::expected) can build it
// with the small stand-in below. From the repository root:
//   clang++ -std=c++2b -O1 -g -fsanitize=fuzzer,address,undefined -I. \
//     fuzz/json_parse_fuzz.cpp base/text.cpp $(pkg-config --cflags --libs icu-uc) \
//     -o build/json_parse_fuzz && ./build/json_parse_fuzz -max_total_time=60 -max_len=4096

#include <optional>
#include <type_traits>
#include <utility>
#include <variant>
#include <version>

#if !defined(__cpp_lib_expected)
namespace std {

template <class E>
class unexpected {
 public:
  constexpr explicit unexpected(E e) : e_(std::move(e)) {}
  constexpr const E& error() const& { return e_; }
  constexpr E& error() & { return e_; }
  constexpr E&& error() && { return std::move(e_); }

 private:
  E e_;
};
template <class E>
unexpected(E) -> unexpected<E>;

template <class T, class E>
class expected {
 public:
  template <class U = T>
  requires(std::is_constructible_v<T, U&&> &&
           !std::is_same_v<std::remove_cvref_t<U>, expected>) constexpr expected(U&& u)
      : v_(std::in_place_index<0>, std::forward<U>(u)) {}
  template <class G>
  constexpr expected(const unexpected<G>& g) : v_(std::in_place_index<1>, g.error()) {}
  template <class G>
  constexpr expected(unexpected<G>&& g) : v_(std::in_place_index<1>, std::move(g).error()) {}
  constexpr bool has_value() const noexcept { return v_.index() == 0; }
  constexpr explicit operator bool() const noexcept { return has_value(); }
  constexpr T& operator*() & { return *std::get_if<0>(&v_); }
  constexpr const T& operator*() const& { return *std::get_if<0>(&v_); }
  constexpr T* operator->() { return std::get_if<0>(&v_); }
  constexpr const T* operator->() const { return std::get_if<0>(&v_); }
  constexpr E& error() & { return *std::get_if<1>(&v_); }
  constexpr const E& error() const& { return *std::get_if<1>(&v_); }

 private:
  std::variant<T, E> v_;
};

template <class E>
class expected<void, E> {
 public:
  constexpr expected() = default;
  template <class G>
  constexpr expected(const unexpected<G>& g) : e_(g.error()) {}
  template <class G>
  constexpr expected(unexpected<G>&& g) : e_(std::move(g).error()) {}
  constexpr bool has_value() const noexcept { return !e_; }
  constexpr explicit operator bool() const noexcept { return has_value(); }
  constexpr E& error() & { return *e_; }
  constexpr const E& error() const& { return *e_; }

 private:
  std::optional<E> e_;
};

}  // namespace std
#endif

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "base/json_float.cpp"
#include "base/json_parse.cpp"
#include "base/json_scan.cpp"
#include "base/json_value.cpp"
#include "base/json_write.cpp"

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
