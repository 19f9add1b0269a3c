/*
 * Reads openings, doors, thresholds and closets by handing each type to the shared record
 * templates, which walk the field tables in the header. Only the wall pair is read by hand,
 * because it is a bare array of two numbers and not a record; the tables of Opening and Closet
 * reach it through kind::WallPair. Value tree and text have separate paths that must accept the
 * same input, so a change to one usually needs its twin changed too.
 */
#include "job/file/records/read_opening.hpp"

#include <array>
#include <cstdint>

#include "job/file/values/names_value.hpp"
#include "job/file/values/read_value.hpp"
#include "job/names_message.hpp"

namespace plyfold::job {
inline namespace records {

ValueRead<WallPair> wall_pair_from_array(const base::JsonArray& items) {
  // Items are taken in order, as the reader over the text takes them, so a
  // bad first number of a short array fails on the number in both.
  std::array<std::uint64_t, 2> ends{};
  for (std::size_t i = 0; i < ends.size(); ++i) {
    // The length is tested at each position, not up front: [3] reads the 3 and then fails at i = 1
    // with length 1, while [] fails at i = 0 with length 0.
    if (i >= items.size())
      return read_failure(invalid_length_message(items.size(), expect_array_of_2));
    auto end = unsigned_from_value(items[i]);
    // The error is moved out and wrapped again because a failed number read and a failed pair read
    // are different result types.
    if (!end) return std::unexpected(std::move(end.error()));
    ends[i] = *end;
  }
  // Reached only once both numbers have read, so [1, 2, 3] fails here with length 3, but [1, "x",
  // 3] has already failed on the "x".
  if (items.size() > ends.size())
    return read_failure(invalid_length_message(items.size(), expect_fewer_elements));
  return WallPair{ends[0], ends[1]};
}

// Null fails here like any other node that is not an array, since a wall is not optional in the
// field tables.
ValueRead<WallPair> wall_pair_from_value(const base::JsonValue& value) {
  if (const base::JsonArray* items = value.if_array()) return wall_pair_from_array(*items);
  return read_failure(invalid_type_message(found_of_value(value), expect_array_of_2));
}

TextRead<WallPair> wall_pair_from_text(JobTextReader& reader) {
  // The number reader is passed in as the item reader and must accept the same numbers as
  // unsigned_from_value above, or the two paths would disagree on a file.
  auto ends = fixed_array_from_text<2>(reader, expect_array_of_2, unsigned_from_text);
  if (!ends) return std::unexpected(std::move(ends.error()));
  return WallPair{(*ends)[0], (*ends)[1]};
}

ValueRead<Opening> opening_from_object(const base::JsonObject& members) {
  return record_from_object<Opening>(members);
}
// The first six positions, up to `edge`, must be present even where they are null, so [[0, 1],
// null, null, null, null, null] is the shortest opening; the last four may be left off.
ValueRead<Opening> opening_from_array(const base::JsonArray& items) {
  return record_from_array<Opening>(items);
}
TextRead<Opening> opening_from_text(JobTextReader& reader) {
  return record_from_text<Opening>(reader);
}

ValueRead<Door> door_from_object(const base::JsonObject& members) {
  return record_from_object<Door>(members);
}
ValueRead<Door> door_from_array(const base::JsonArray& items) {
  return record_from_array<Door>(items);
}
TextRead<Door> door_from_text(JobTextReader& reader) { return record_from_text<Door>(reader); }
// Null and {} differ: null gives no door at all, while {} gives a Door whose two ends keep their
// initial values.
ValueRead<std::optional<Door>> read_optional_door_value(const base::JsonValue& value) {
  return kind::Optional<kind::Record<Door>>::from_value(value);
}
TextRead<std::optional<Door>> read_optional_door(JobTextReader& reader) {
  return kind::Optional<kind::Record<Door>>::from_text(reader);
}

ValueRead<Threshold> threshold_from_object(const base::JsonObject& members) {
  return record_from_object<Threshold>(members);
}
// Each field of the table may be absent in the array form, so a short array fills the leading
// fields and leaves the rest as they were.
ValueRead<Threshold> threshold_from_array(const base::JsonArray& items) {
  return record_from_array<Threshold>(items);
}
TextRead<Threshold> threshold_from_text(JobTextReader& reader) {
  return record_from_text<Threshold>(reader);
}
ValueRead<std::optional<Threshold>> read_optional_threshold_value(const base::JsonValue& value) {
  return kind::Optional<kind::Record<Threshold>>::from_value(value);
}
TextRead<std::optional<Threshold>> read_optional_threshold(JobTextReader& reader) {
  return kind::Optional<kind::Record<Threshold>>::from_text(reader);
}

ValueRead<Closet> closet_from_object(const base::JsonObject& members) {
  return record_from_object<Closet>(members);
}
ValueRead<Closet> closet_from_array(const base::JsonArray& items) {
  return record_from_array<Closet>(items);
}
TextRead<Closet> closet_from_text(JobTextReader& reader) {
  return record_from_text<Closet>(reader);
}
ValueRead<std::vector<Closet>> closet_list_from_value(const base::JsonArray& items) {
  return list_items_from_value<kind::Record<Closet>>(items);
}
ValueRead<std::vector<Closet>> closet_list_from_value(const base::JsonValue& value) {
  return list_from_value<kind::Record<Closet>>(value);
}
TextRead<std::vector<Closet>> closet_list_from_text(JobTextReader& reader) {
  return list_items_from_text<kind::Record<Closet>>(reader);
}

ValueRead<std::vector<Opening>> opening_list_from_value(const base::JsonArray& items) {
  return list_items_from_value<kind::Record<Opening>>(items);
}
ValueRead<std::vector<Opening>> opening_list_from_value(const base::JsonValue& value) {
  return list_from_value<kind::Record<Opening>>(value);
}
TextRead<std::vector<Opening>> opening_list_from_text(JobTextReader& reader) {
  return list_items_from_text<kind::Record<Opening>>(reader);
}

}  // namespace records
}  // namespace plyfold::job
