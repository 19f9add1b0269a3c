#pragma once
// One description per record of how its fields stand in the job file: the
// key, the position (declaration order) and when the key is written. The
// writer and both readers walk the same list, so a key's spelling, order and
// rule live in one place only.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace plyfold::job {

// When the job file has a field's key.
enum class Written : std::uint8_t {
  always,          // whatever the value, also an empty text or list
  present,         // an optional value that is present (even when empty)
  always_or_null,  // always; null when the optional value is absent
  when_true,       // a flag written only when true
  not_empty,       // a list written only when it has an element
  not_zero,        // a number written only when it is not 0
};

struct Field {
  std::string_view key;
  Written when;
};

// Specialised beside each record: `name` is the record's name as the readers
// give it in messages, `fields` its keys in declaration order.
template <typename Record>
struct RecordSpec;

// The position of `key` in the record's field list, compared whole and
// byte for byte; nothing for a key the record does not have.
template <typename Record>
constexpr std::optional<std::size_t> field_index(std::string_view key) {
  constexpr auto& fields = RecordSpec<Record>::fields;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (fields[i].key == key) return i;
  }
  return std::nullopt;
}

// True when the record's keys are exactly `keys`, in order: ties each
// description to the key lists the readers' messages use.
template <typename Record, std::size_t N>
constexpr bool keys_are(const std::array<std::string_view, N>& keys) {
  constexpr auto& fields = RecordSpec<Record>::fields;
  if (fields.size() != N) return false;
  for (std::size_t i = 0; i < N; ++i) {
    if (fields[i].key != keys[i]) return false;
  }
  return true;
}

// Specialised beside each enumeration: `words` are its job-file words in
// value order, so a value's number is its word's position.
template <typename Enum>
struct EnumSpec;

template <typename Enum>
constexpr std::string_view enum_word(Enum value) {
  return EnumSpec<Enum>::words[static_cast<std::size_t>(value)];
}

// The value whose word is `word`, compared whole and case-sensitively.
template <typename Enum>
constexpr std::optional<Enum> enum_from_word(std::string_view word) {
  constexpr auto& words = EnumSpec<Enum>::words;
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (words[i] == word) return static_cast<Enum>(i);
  }
  return std::nullopt;
}

}  // namespace plyfold::job
