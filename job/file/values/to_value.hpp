#pragma once
// The shop files' forms of a Product and a Settings record: as a JSON value
// tree (for files that carry keys of their own beside the record's), and
// printed straight into the job file's pretty writer. Both forms take the
// record's keys and rules from the same field descriptions as the job
// file's writer and readers, so the job file and the shop files can't drift
// apart; for one record the two forms print the same text.
//
// An unset field is left out; a set text is written exactly, empty or not.
// Nothing here fails: a Settings length that no reader would take back (a
// negative one) is left out rather than written, so a stored file always
// reads again. Plain functions, no state; any thread.
#include <string_view>
#include <vector>

#include "base/json_value.hpp"
#include "job/file/job_writer.hpp"
#include "job/product.hpp"
#include "job/settings.hpp"

namespace plyfold::job {
inline namespace values {

// An object of the set fields in field order; a separate underlayment is
// {"separate": pad}.
base::JsonValue product_to_value(const Product& product);
base::JsonValue pad_to_value(const Pad& pad);
// The stored settings object, members in field order.
base::JsonValue settings_to_value(const Settings& settings);

// One member of the object `w` is printing: the key and the list, one
// record an element, each record one member a line ("[]" when empty).
void write_product_list(JobWriter& w, std::string_view key, const std::vector<Product>& products);

// The stored settings object at the writer's current place ("{}" when
// nothing is set).
void write_settings_pretty(const Settings& settings, JobWriter& w);

}  // namespace values
}  // namespace plyfold::job
