/*
 * Reads products through the shared record templates, one at a time from the value tree or the
 * text, and as lists from the value tree.
 */
#include "job/file/records/read_product.hpp"

namespace plyfold::job {
inline namespace records {

ValueRead<Product> product_from_object(const base::JsonObject& members) {
  return record_from_object<Product>(members);
}
ValueRead<Product> product_from_array(const base::JsonArray& items) {
  return record_from_array<Product>(items);
}
// Takes a node whose shape is not yet known, where the two readers above need the caller to have
// already picked object or array.
ValueRead<Product> product_from_value(const base::JsonValue& value) {
  return record_from_value<Product>(value);
}
TextRead<Product> product_from_text(JobTextReader& reader) {
  return record_from_text<Product>(reader);
}

ValueRead<std::vector<Product>> product_list_from_value(const base::JsonArray& items) {
  return list_items_from_value<kind::Record<Product>>(items);
}
ValueRead<std::vector<Product>> product_list_from_value(const base::JsonValue& value) {
  return list_from_value<kind::Record<Product>>(value);
}

}  // namespace records
}  // namespace plyfold::job
