/*
 * Turns a key read from a job file into its position in one record's key list, or into a finished
 * error text. The named matchers hold no logic of their own: each picks a list and hands it to
 * match_field, which searches it and, on failure, asks unknown_field_message for the wording. The
 * matcher for Through runs its own loop because its input is raw bytes that may not be UTF-8. No
 * state is kept between calls, so they can run in any order.
 */
#include "job/names_fields.hpp"

#include "job/names_message.hpp"

namespace plyfold::job {

// A linear search in list order, giving the zero-based position of the first equal key: "customer"
// in job_keys gives 2. An empty key list goes straight to the error branch.
FieldMatch match_field(std::string_view key, std::span<const std::string_view> keys) {
  for (std::size_t i = 0; i < keys.size(); ++i)
    if (keys[i] == key) return i;
  // The whole list goes along because the message names the keys that would have been accepted.
  return std::unexpected(unknown_field_message(key, keys));
}

FieldMatch match_job_field(std::string_view key) { return match_field(key, job_keys); }
FieldMatch match_customer_field(std::string_view key) { return match_field(key, customer_keys); }
FieldMatch match_section_field(std::string_view key) { return match_field(key, section_keys); }
FieldMatch match_origin_field(std::string_view key) { return match_field(key, origin_keys); }
FieldMatch match_mark_field(std::string_view key) { return match_field(key, mark_keys); }
FieldMatch match_room_field(std::string_view key) { return match_field(key, room_keys); }
FieldMatch match_opening_field(std::string_view key) { return match_field(key, opening_keys); }
FieldMatch match_closet_field(std::string_view key) { return match_field(key, closet_keys); }
FieldMatch match_flight_field(std::string_view key) { return match_field(key, flight_keys); }
FieldMatch match_threshold_field(std::string_view key) { return match_field(key, threshold_keys); }
FieldMatch match_unplaced_field(std::string_view key) { return match_field(key, unplaced_keys); }
FieldMatch match_placement_field(std::string_view key) { return match_field(key, placement_keys); }
FieldMatch match_placed_origin_field(std::string_view key) {
  return match_field(key, placed_origin_keys);
}
FieldMatch match_placed_window_field(std::string_view key) {
  return match_field(key, placed_window_keys);
}
FieldMatch match_merge_field(std::string_view key) { return match_field(key, merge_keys); }
FieldMatch match_layout_field(std::string_view key) { return match_field(key, layout_keys); }
FieldMatch match_product_field(std::string_view key) { return match_field(key, product_keys); }
FieldMatch match_room_layout_field(std::string_view key) {
  return match_field(key, room_layout_keys);
}
FieldMatch match_drawn_room_field(std::string_view key) {
  return match_field(key, drawn_room_keys);
}
FieldMatch match_drawn_flight_field(std::string_view key) {
  return match_field(key, drawn_flight_keys);
}
FieldMatch match_drawn_door_field(std::string_view key) {
  return match_field(key, drawn_door_keys);
}

// Compares before any conversion, so a good key costs no copy: the bytes "toward" give 1.
FieldMatch match_through_field_bytes(std::string_view bytes) {
  for (std::size_t i = 0; i < through_keys.size(); ++i)
    if (through_keys[i] == bytes) return i;
  // Only the message needs readable text, so bad bytes are replaced here and not earlier. Any
  // temporary that lossy_utf8 returns lives until the message has been built.
  return std::unexpected(unknown_field_message(lossy_utf8(bytes), through_keys));
}

FieldMatch settings_field_id(std::string_view key) { return match_field(key, settings_keys); }
FieldMatch appliances_field_id(std::string_view key) { return match_field(key, appliances_keys); }
FieldMatch fixtures_field_id(std::string_view key) { return match_field(key, fixtures_keys); }
FieldMatch room_details_field_id(std::string_view key) {
  return match_field(key, room_details_keys);
}
FieldMatch placed_details_field_id(std::string_view key) {
  return match_field(key, placed_details_keys);
}
FieldMatch furniture_field_id(std::string_view key) { return match_field(key, furniture_keys); }
FieldMatch placed_furniture_field_id(std::string_view key) {
  return match_field(key, placed_furniture_keys);
}

}  // namespace plyfold::job
