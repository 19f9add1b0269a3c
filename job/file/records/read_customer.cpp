/*
 * Reads merged rooms, start corners and the customer by handing each call to the shared record and
 * list templates. The RecordRead tables in read_customer.hpp decide the keys, their order and what
 * may be missing, and the tree and text readers of a record share one table. A new field is
 * therefore added to the table, not here.
 */
#include "job/file/records/read_customer.hpp"

namespace plyfold::job {
inline namespace records {

ValueRead<Merge> merge_from_object(const base::JsonObject& members) {
  return record_from_object<Merge>(members);
}
// A merge without a start still needs four elements, the last one null; as an object it simply
// lacks the key.
ValueRead<Merge> merge_from_array(const base::JsonArray& items) {
  return record_from_array<Merge>(items);
}
TextRead<Merge> merge_from_text(JobTextReader& reader) { return record_from_text<Merge>(reader); }

ValueRead<Start> start_from_object(const base::JsonObject& members) {
  return record_from_object<Start>(members);
}
// Two elements are enough, a room and a corner: box_corner may be missing from the array too,
// unlike a merge's start.
ValueRead<Start> start_from_array(const base::JsonArray& items) {
  return record_from_array<Start>(items);
}
TextRead<Start> start_from_text(JobTextReader& reader) { return record_from_text<Start>(reader); }

ValueRead<Customer> customer_from_object(const base::JsonObject& members) {
  return record_from_object<Customer>(members);
}
ValueRead<Customer> customer_from_array(const base::JsonArray& items) {
  return record_from_array<Customer>(items);
}
TextRead<Customer> customer_from_text(JobTextReader& reader) {
  return record_from_text<Customer>(reader);
}

// Null is settled before Customer's table is used, so an empty object gives a Customer with
// nothing filled in, not an absent one.
ValueRead<std::optional<Customer>> read_optional_customer_value(const base::JsonValue& value) {
  return kind::Optional<kind::Record<Customer>>::from_value(value);
}
TextRead<std::optional<Customer>> read_optional_customer(JobTextReader& reader) {
  return kind::Optional<kind::Record<Customer>>::from_text(reader);
}

ValueRead<std::vector<Merge>> merge_list_from_value(const base::JsonArray& items) {
  return list_items_from_value<kind::Record<Merge>>(items);
}
ValueRead<std::vector<Merge>> merge_list_from_value(const base::JsonValue& value) {
  return list_from_value<kind::Record<Merge>>(value);
}
TextRead<std::vector<Merge>> merge_list_from_text(JobTextReader& reader) {
  return list_items_from_text<kind::Record<Merge>>(reader);
}

ValueRead<std::vector<Start>> start_list_from_value(const base::JsonArray& items) {
  return list_items_from_value<kind::Record<Start>>(items);
}
ValueRead<std::vector<Start>> start_list_from_value(const base::JsonValue& value) {
  return list_from_value<kind::Record<Start>>(value);
}
TextRead<std::vector<Start>> start_list_from_text(JobTextReader& reader) {
  return list_items_from_text<kind::Record<Start>>(reader);
}

}  // namespace records
}  // namespace plyfold::job
