/*
 * Reads the small records of a sheet: origins, marks and corners go to the shared record engine,
 * while a photo region is handled here as a bare array of exactly four numbers. Single records and
 * lists rest on the same field descriptions, so a change to a description reaches both.
 */
#include "job/file/records/read_sheet.hpp"

#include <array>
#include <cstddef>
#include <cstdint>

#include "job/file/values/names_value.hpp"
#include "job/file/values/read_value.hpp"
#include "job/names_message.hpp"

namespace plyfold::job {
inline namespace records {

ValueRead<PhotoBox> photo_region_from_array(const base::JsonArray& items) {
  // Each element is read before the next one's absence is judged, as the
  // text reader does, so a bad element in a short array fails on itself.
  std::array<std::uint32_t, 4> n{};
  for (std::size_t i = 0; i < n.size(); ++i) {
    // `[10, 20, 30]` stores three numbers and fails at `i` = 3 with length 3, while `[10, "x"]`
    // fails on "x" before its length matters.
    if (i >= items.size())
      return read_failure(invalid_length_message(items.size(), expect_array_of_4));
    auto number = number_from_value(items[i]);
    if (!number) return std::unexpected(std::move(number.error()));
    n[i] = *number;
  }
  // Checked only after four good numbers, so a bad element among them is reported ahead of the
  // excess length.
  if (items.size() > n.size())
    return read_failure(invalid_length_message(items.size(), expect_fewer_elements));
  // Element order is the member order of `PhotoBox`, so reordering those members would change what
  // a file means.
  return PhotoBox{n[0], n[1], n[2], n[3]};
}

// Unlike the records below, a region has no object form; an object is a type error here.
ValueRead<PhotoBox> photo_region_from_value(const base::JsonValue& value) {
  if (const base::JsonArray* items = value.if_array()) return photo_region_from_array(*items);
  return read_failure(invalid_type_message(found_of_value(value), expect_array_of_4));
}

TextRead<PhotoBox> photo_region_from_text(JobTextReader& reader) {
  auto n = fixed_array_from_text<4>(reader, expect_array_of_4, number_from_text);
  if (!n) return std::unexpected(std::move(n.error()));
  return PhotoBox{(*n)[0], (*n)[1], (*n)[2], (*n)[3]};
}

ValueRead<Origin> origin_from_object(const base::JsonObject& members) {
  return record_from_object<Origin>(members);
}
ValueRead<Origin> origin_from_array(const base::JsonArray& items) {
  return record_from_array<Origin>(items);
}
// One function is enough over the text, because the engine picks the object or array form from the
// first non-blank character.
TextRead<Origin> origin_from_text(JobTextReader& reader) {
  return record_from_text<Origin>(reader);
}

ValueRead<Mark> mark_from_object(const base::JsonObject& members) {
  return record_from_object<Mark>(members);
}
ValueRead<Mark> mark_from_array(const base::JsonArray& items) {
  return record_from_array<Mark>(items);
}
TextRead<Mark> mark_from_text(JobTextReader& reader) { return record_from_text<Mark>(reader); }

ValueRead<Corner> corner_from_object(const base::JsonObject& members) {
  return record_from_object<Corner>(members);
}
ValueRead<Corner> corner_from_array(const base::JsonArray& items) {
  return record_from_array<Corner>(items);
}
TextRead<Corner> corner_from_text(JobTextReader& reader) {
  return record_from_text<Corner>(reader);
}

// Each element is read as a `kind::Record`, which takes either form, so one list may mix objects
// and arrays.
ValueRead<std::vector<Origin>> origin_list_from_value(const base::JsonValue& value) {
  return list_from_value<kind::Record<Origin>>(value);
}
TextRead<std::vector<Origin>> origin_list_from_text(JobTextReader& reader) {
  return list_items_from_text<kind::Record<Origin>>(reader);
}
ValueRead<std::vector<Mark>> mark_list_from_value(const base::JsonValue& value) {
  return list_from_value<kind::Record<Mark>>(value);
}
TextRead<std::vector<Mark>> mark_list_from_text(JobTextReader& reader) {
  return list_items_from_text<kind::Record<Mark>>(reader);
}
ValueRead<std::vector<Corner>> corner_list_from_value(const base::JsonValue& value) {
  return list_from_value<kind::Record<Corner>>(value);
}
TextRead<std::vector<Corner>> corner_list_from_text(JobTextReader& reader) {
  return list_items_from_text<kind::Record<Corner>>(reader);
}

}  // namespace records
}  // namespace plyfold::job
