#pragma once
// Internal to the job file reader (its entry points are in job/file/records/file.hpp).
// The two engines that read a record — over the value tree and over the
// text — from one read description per record, so that both stop on the
// same field with the same message.
//
// A record's description is RecordRead<R>::fields: a tuple of FieldRead, one
// per field in declaration order, naming the member, the kind of its value
// (read_kinds.hpp) and what its absence gives in the object form and in the
// array form. Keys and the record's name come from RecordSpec<R>
// (field_table.hpp); each FieldRead repeats its key only so that the compiler
// can check it stands at the same position there.
//
// Adding a record reader is its description beside the record's readers:
//
//   template <>
//   struct RecordRead<OpenWall> {  // both fields required in both forms
//     static constexpr std::tuple fields{
//         FieldRead<&OpenWall::wall, kind::Usize>{"wall"},
//         FieldRead<&OpenWall::room, kind::Text>{"room"},
//     };
//   };
//
// A field that may be absent says so per form — FieldRead<…>{"key",
// Absent::keep, Absent::keep} — and keeps the record's default, or the
// value of its `absent_value` when that differs. One-line readers call
// record_from_object<R>, record_from_array<R>, record_from_text<R> and the
// list templates.
//
// Object form: entries in file order; a key that is no field ends the read
// at once ("unknown field `…`, expected …" with every key of the record); a
// field met twice is "duplicate field `…`"; after every entry, fields not
// met are settled in declaration order and the first required one is
// "missing field `…`". Array form: element i is field i; when the array
// ends, fields with a default in this form take it and the first without
// one is "invalid length {its position}, expected struct R with N elements";
// elements beyond the last field are "invalid length {length}, expected
// fewer elements in array" over the tree and "trailing characters" over the
// text. Any other node is "invalid type: …, expected struct R".
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "base/json_value.hpp"
#include "job/field_table.hpp"
#include "job/file/records/read_kinds.hpp"
#include "job/file/values/names_value.hpp"
#include "job/file/values/read_error.hpp"
#include "job/file/values/read_text.hpp"
#include "job/names_fields.hpp"
#include "job/names_message.hpp"

namespace plyfold::job {
inline namespace records {

// What a field's absence gives in one form.
enum class Absent : std::uint8_t {
  required,  // the read fails (missing field; invalid length in an array)
  keep,      // the field keeps the record's own default: none, false, zero, empty
};

template <auto Member, typename Kind>
struct FieldRead {
  std::string_view key;
  Absent in_object = Absent::required;
  Absent in_array = Absent::required;
  // What a kept field is when its default is not the record's own, as a
  // flight's style that is `hollywood` when not given.
  typename Kind::type (*absent_value)() = nullptr;
};

// Specialised beside each record's readers.
template <typename Record>
struct RecordRead;

namespace read_detail {

template <typename M>
struct member_of;
template <typename R, typename T>
struct member_of<T R::*> {
  using record = R;
  using type = T;
};

template <typename F>
struct field_of;
template <auto Member, typename Kind>
struct field_of<FieldRead<Member, Kind>> {
  using kind = Kind;
  using member = member_of<decltype(Member)>;
  static constexpr auto pointer = Member;
};

template <typename R>
constexpr std::size_t field_count =
    std::tuple_size_v<std::remove_cvref_t<decltype(RecordRead<R>::fields)>>;

template <typename R, std::size_t I>
using field_at = field_of<std::remove_cvref_t<decltype(std::get<I>(RecordRead<R>::fields))>>;

template <typename R, std::size_t... I>
consteval bool description_fits(std::index_sequence<I...>) {
  constexpr auto& spec = RecordSpec<R>::fields;
  if (spec.size() != sizeof...(I)) return false;
  return (
      (std::get<I>(RecordRead<R>::fields).key == spec[I].key &&
       std::is_same_v<typename field_at<R, I>::member::record, R> &&
       std::is_same_v<typename field_at<R, I>::member::type, typename field_at<R, I>::kind::type> &&
       // The pointer is looked at last: with the sanitizers on, the address
       // of a function is not a constant the compiler will compare.
       (std::get<I>(RecordRead<R>::fields).in_object == Absent::keep ||
        std::get<I>(RecordRead<R>::fields).in_array == Absent::keep ||
        std::get<I>(RecordRead<R>::fields).absent_value == nullptr)) &&
      ...);
}

// The description names every field of the record, in order, with a kind that
// stores exactly the member's type, and gives a default of its own only to
// a field that may be absent.
template <typename R>
consteval bool description_fits() {
  return description_fits<R>(std::make_index_sequence<field_count<R>>{});
}

template <typename R>
constexpr auto keys_of = []<std::size_t... I>(std::index_sequence<I...>) {
  return std::array<std::string_view, sizeof...(I)>{RecordSpec<R>::fields[I].key...};
}
(std::make_index_sequence<RecordSpec<R>::fields.size()>{});

template <typename R>
constexpr auto absent_in_object = []<std::size_t... I>(std::index_sequence<I...>) {
  return std::array<Absent, sizeof...(I)>{std::get<I>(RecordRead<R>::fields).in_object...};
}
(std::make_index_sequence<field_count<R>>{});

template <typename R>
constexpr auto absent_in_array = []<std::size_t... I>(std::index_sequence<I...>) {
  return std::array<Absent, sizeof...(I)>{std::get<I>(RecordRead<R>::fields).in_array...};
}
(std::make_index_sequence<field_count<R>>{});

template <typename R, std::size_t I>
ValueRead<void> value_field(R& record, const base::JsonValue& value) {
  using F = field_at<R, I>;
  auto read = F::kind::from_value(value);
  if (!read) return std::unexpected(std::move(read.error()));
  record.*F::pointer = std::move(*read);
  return {};
}

template <typename R, std::size_t... I>
ValueRead<void> value_field_at(R& record, std::size_t index, const base::JsonValue& value,
                               std::index_sequence<I...>) {
  ValueRead<void> out;
  (void)((index == I ? (out = value_field<R, I>(record, value), true) : false) || ...);
  return out;
}

template <typename R, std::size_t I>
TextRead<void> text_field(R& record, JobTextReader& reader) {
  using F = field_at<R, I>;
  auto read = F::kind::from_text(reader);
  if (!read) return std::unexpected(std::move(read.error()));
  record.*F::pointer = std::move(*read);
  return {};
}

template <typename R, std::size_t... I>
TextRead<void> text_field_at(R& record, std::size_t index, JobTextReader& reader,
                             std::index_sequence<I...>) {
  TextRead<void> out;
  (void)((index == I ? (out = text_field<R, I>(record, reader), true) : false) || ...);
  return out;
}

// Gives the fields not met that have a default of their own that value.
template <typename R, std::size_t... I>
void settle_absent(R& record, const std::array<bool, sizeof...(I)>& met,
                   std::index_sequence<I...>) {
  const auto settle = [&]<std::size_t J>(std::integral_constant<std::size_t, J>) {
    if (met[J]) return;
    if (const auto value = std::get<J>(RecordRead<R>::fields).absent_value)
      record.*field_at<R, J>::pointer = value();
  };
  (settle(std::integral_constant<std::size_t, I>{}), ...);
}

template <typename R, std::size_t N>
void settle_absent(R& record, const std::array<bool, N>& met) {
  settle_absent(record, met, std::make_index_sequence<N>{});
}

// The first required field not met, in declaration order.
template <std::size_t N>
constexpr std::optional<std::size_t> first_missing(const std::array<bool, N>& met,
                                                   const std::array<Absent, N>& absent,
                                                   std::size_t from = 0) {
  for (std::size_t i = from; i < N; ++i) {
    if (!met[i] && absent[i] == Absent::required) return i;
  }
  return std::nullopt;
}

template <typename R>
std::string too_short_message(std::size_t position) {
  return invalid_length_message(position,
                                struct_elements_expected(RecordSpec<R>::name, field_count<R>));
}

// The object body over the text, between the braces.
template <typename R>
TextRead<void> object_body(JobTextReader& reader, R& record) {
  constexpr std::size_t n = field_count<R>;
  std::array<bool, n> met{};
  for (bool first = true;; first = false) {
    auto more = next_member(reader, first);
    if (!more) return std::unexpected(std::move(more.error()));
    if (!*more) break;
    auto key = reader.cursor().read_string();
    if (!key) return std::unexpected(from_json_error(std::move(key.error())));
    const FieldMatch index = match_field(*key, keys_of<R>);
    if (!index) return unplaced_failure(index.error());
    if (met[*index]) return unplaced_failure(duplicate_field_message(*key));
    met[*index] = true;
    if (auto colon = read_colon(reader); !colon) return colon;
    if (auto value = text_field_at(record, *index, reader, std::make_index_sequence<n>{}); !value)
      return value;
  }
  if (const auto missing = first_missing(met, absent_in_object<R>)) {
    return unplaced_failure(missing_field_message(keys_of<R>[*missing]));
  }
  settle_absent(record, met);
  return {};
}

// The array body over the text, between the brackets; elements beyond the
// last field are left for the closing step.
template <typename R>
TextRead<void> array_body(JobTextReader& reader, R& record) {
  constexpr std::size_t n = field_count<R>;
  for (std::size_t i = 0; i < n; ++i) {
    auto more = next_element(reader, i == 0);
    if (!more) return std::unexpected(std::move(more.error()));
    if (!*more) {
      std::array<bool, n> met{};
      for (std::size_t j = 0; j < i; ++j) met[j] = true;
      if (const auto missing = first_missing(met, absent_in_array<R>, i)) {
        return unplaced_failure(too_short_message<R>(*missing));
      }
      settle_absent(record, met);
      return {};
    }
    if (auto value = text_field_at(record, i, reader, std::make_index_sequence<n>{}); !value)
      return value;
  }
  return {};
}

}  // namespace read_detail

// The record from the entries of one object.
template <typename R>
ValueRead<R> record_from_object(const base::JsonObject& members) {
  static_assert(read_detail::description_fits<R>(),
                "the read description does not follow the record's spec");
  constexpr std::size_t n = read_detail::field_count<R>;
  R record{};
  std::array<bool, n> met{};
  for (const base::JsonMember& member : members) {
    const FieldMatch index = match_field(member.key, read_detail::keys_of<R>);
    if (!index) return read_failure(index.error());
    if (met[*index]) return read_failure(duplicate_field_message(member.key));
    met[*index] = true;
    if (auto value = read_detail::value_field_at(record, *index, member.value,
                                                 std::make_index_sequence<n>{});
        !value) {
      return std::unexpected(std::move(value.error()));
    }
  }
  if (const auto missing = read_detail::first_missing(met, read_detail::absent_in_object<R>)) {
    return read_failure(missing_field_message(read_detail::keys_of<R>[*missing]));
  }
  read_detail::settle_absent(record, met);
  return record;
}

// The record from the elements of one array.
template <typename R>
ValueRead<R> record_from_array(const base::JsonArray& items) {
  static_assert(read_detail::description_fits<R>(),
                "the read description does not follow the record's spec");
  constexpr std::size_t n = read_detail::field_count<R>;
  R record{};
  for (std::size_t i = 0; i < n; ++i) {
    if (i < items.size()) {
      if (auto value =
              read_detail::value_field_at(record, i, items[i], std::make_index_sequence<n>{});
          !value) {
        return std::unexpected(std::move(value.error()));
      }
    } else if (read_detail::absent_in_array<R>[i] == Absent::required) {
      return read_failure(read_detail::too_short_message<R>(i));
    }
  }
  if (items.size() > n)
    return read_failure(invalid_length_message(items.size(), expect_fewer_elements));
  std::array<bool, n> met{};
  for (std::size_t i = 0; i < n && i < items.size(); ++i) met[i] = true;
  read_detail::settle_absent(record, met);
  return record;
}

// The record from any node: an object by keys, an array by position.
template <typename R>
ValueRead<R> record_from_value(const base::JsonValue& value) {
  if (const base::JsonObject* members = value.if_object()) return record_from_object<R>(*members);
  if (const base::JsonArray* items = value.if_array()) return record_from_array<R>(*items);
  return read_failure(
      invalid_type_message(found_of_value(value), struct_expected(RecordSpec<R>::name)));
}

// The record at the reader over the text, in either form; on success the
// reader stands just past its closing bracket.
template <typename R>
TextRead<R> record_from_text(JobTextReader& reader) {
  static_assert(read_detail::description_fits<R>(),
                "the read description does not follow the record's spec");
  const std::optional<char> c = reader.skip_blanks();
  if (!c) return reader.fail_next("EOF while parsing a value");
  if (*c != '{' && *c != '[')
    return std::unexpected(wrong_kind(reader, struct_expected(RecordSpec<R>::name)));
  R record{};
  const bool object = *c == '{';
  auto done = in_brackets(reader, object ? Closing::object : Closing::array, [&] {
    return object ? read_detail::object_body(reader, record)
                  : read_detail::array_body(reader, record);
  });
  if (!done) return std::unexpected(std::move(done.error()));
  return record;
}

namespace kind {

// A nested record, an object or an array.
template <typename R>
struct Record {
  using type = R;
  static ValueRead<type> from_value(const base::JsonValue& v) { return record_from_value<R>(v); }
  static TextRead<type> from_text(JobTextReader& r) { return record_from_text<R>(r); }
};

}  // namespace kind
}  // namespace records
}  // namespace plyfold::job
