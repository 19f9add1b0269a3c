#pragma once
// The program's JSON value tree. Objects keep their members in the order
// they were read or built, and equality is exact: 1 is not 1.0, -0.0 is not
// 0.0, and two objects with the same members in another order differ. A copy
// is deep and shares nothing with the original.

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace plyfold::base {

class JsonValue;
struct JsonMember;

using JsonArray = std::vector<JsonValue>;
using JsonObject = std::vector<JsonMember>;  // members in order, keys as read

enum class JsonKind : std::uint8_t {
  null,
  boolean,
  unsigned_integer,  // 0 to 2^64 - 1
  negative_integer,  // -2^63 to -1 (never zero or above)
  floating,          // any other number, -0.0 included
  string,
  array,
  object,
};

class JsonValue {
 public:
  // Constructors are defined below, where JsonMember is complete.
  JsonValue() noexcept;  // null
  JsonValue(std::nullptr_t) noexcept;
  JsonValue(bool b) noexcept;
  // Whole numbers of any integral type: a value that is not negative is
  // always held as unsigned, so 5 built from a signed type equals 5 read.
  template <std::integral T>
  requires(!std::same_as<T, bool> && !std::same_as<T, char>) JsonValue(T n)
  noexcept
      : JsonValue(below_zero(n) ? WholeSign::negative : WholeSign::not_negative,
                  static_cast<std::uint64_t>(n)) {}
  JsonValue(double d) noexcept;
  JsonValue(std::string s) noexcept;
  JsonValue(std::string_view s);
  JsonValue(const char* s);
  JsonValue(JsonArray a) noexcept;
  JsonValue(JsonObject o) noexcept;

  JsonKind kind() const noexcept { return static_cast<JsonKind>(v_.index()); }
  bool is_null() const noexcept { return kind() == JsonKind::null; }
  bool is_bool() const noexcept { return kind() == JsonKind::boolean; }
  bool is_unsigned() const noexcept { return kind() == JsonKind::unsigned_integer; }
  bool is_negative() const noexcept { return kind() == JsonKind::negative_integer; }
  bool is_floating() const noexcept { return kind() == JsonKind::floating; }
  bool is_number() const noexcept { return is_unsigned() || is_negative() || is_floating(); }
  bool is_string() const noexcept { return kind() == JsonKind::string; }
  bool is_array() const noexcept { return kind() == JsonKind::array; }
  bool is_object() const noexcept { return kind() == JsonKind::object; }

  // Each gives the held value, or nullptr when the value is of another kind.
  // Numbers are read only, so a negative can never become non-negative.
  const bool* if_bool() const noexcept { return std::get_if<bool>(&v_); }
  const std::uint64_t* if_unsigned() const noexcept { return std::get_if<std::uint64_t>(&v_); }
  const std::int64_t* if_negative() const noexcept { return std::get_if<std::int64_t>(&v_); }
  const double* if_floating() const noexcept { return std::get_if<double>(&v_); }
  const std::string* if_string() const noexcept { return std::get_if<std::string>(&v_); }
  std::string* if_string() noexcept { return std::get_if<std::string>(&v_); }
  const JsonArray* if_array() const noexcept { return std::get_if<JsonArray>(&v_); }
  JsonArray* if_array() noexcept { return std::get_if<JsonArray>(&v_); }
  const JsonObject* if_object() const noexcept { return std::get_if<JsonObject>(&v_); }
  JsonObject* if_object() noexcept { return std::get_if<JsonObject>(&v_); }

  friend bool operator==(const JsonValue& a, const JsonValue& b) noexcept;

 private:
  enum class WholeSign : std::uint8_t { not_negative, negative };
  // `bits` is the number itself, or a negative one in two's complement.
  JsonValue(WholeSign sign, std::uint64_t bits) noexcept;
  template <std::integral T>
  static constexpr bool below_zero(T n) noexcept {
    if constexpr (std::is_signed_v<T>) {
      return n < 0;
    } else {
      return false;
    }
  }

  // The order of the alternatives is that of JsonKind.
  std::variant<std::monostate, bool, std::uint64_t, std::int64_t, double, std::string, JsonArray,
               JsonObject>
      v_;
};

struct JsonMember {
  std::string key;
  JsonValue value;
  friend bool operator==(const JsonMember&, const JsonMember&) = default;
};

inline JsonValue::JsonValue() noexcept = default;
inline JsonValue::JsonValue(std::nullptr_t) noexcept {}
inline JsonValue::JsonValue(bool b) noexcept : v_(b) {}
inline JsonValue::JsonValue(WholeSign sign, std::uint64_t bits) noexcept {
  if (sign == WholeSign::negative) {
    v_ = static_cast<std::int64_t>(bits);
  } else {
    v_ = bits;
  }
}
inline JsonValue::JsonValue(double d) noexcept : v_(d) {}
inline JsonValue::JsonValue(std::string s) noexcept : v_(std::move(s)) {}
inline JsonValue::JsonValue(std::string_view s) : v_(std::string(s)) {}
inline JsonValue::JsonValue(const char* s) : v_(std::string(s)) {}
inline JsonValue::JsonValue(JsonArray a) noexcept : v_(std::move(a)) {}
inline JsonValue::JsonValue(JsonObject o) noexcept : v_(std::move(o)) {}

// The first member with this key, or nullptr.
const JsonValue* json_find(const JsonObject& object, std::string_view key) noexcept;
JsonValue* json_find(JsonObject& object, std::string_view key) noexcept;

// Removes the first member with this key and gives its value; the members
// after it move up and keep their order. Nothing when the key is absent.
std::optional<JsonValue> json_take(JsonObject& object, std::string_view key);

// Removes the first member with this key and gives its value; the object's
// last member moves into its place and the others stay where they are, the
// way the shop's files set keys aside. Nothing when the key is absent.
std::optional<JsonValue> json_swap_remove(JsonObject& object, std::string_view key);

}  // namespace plyfold::base
