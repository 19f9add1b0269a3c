#pragma once
// Reader of a job's product over the value tree and over the text.
//
// Every field may be absent in both forms, so an empty object and an empty
// array read as a product with nothing set. The number texts are kept as
// typed and only the thickness is parsed here; a `match` of "none" is a
// value of its own, unlike an absent or null match.
#include <tuple>
#include <vector>

#include "base/json_value.hpp"
#include "job/file/records/read_checked_kinds.hpp"
#include "job/file/records/read_details.hpp"
#include "job/file/records/read_enum_kinds.hpp"
#include "job/file/records/read_record.hpp"
#include "job/product.hpp"

namespace plyfold::job {
inline namespace records {

namespace kind {

// The pad that `separate` carries.
struct PadRecord {
  using type = Pad;
  static ValueRead<type> from_value(const base::JsonValue& v) { return pad_from_value(v); }
  static TextRead<type> from_text(JobTextReader& r) { return pad_from_text(r); }
};

}  // namespace kind

template <>
struct RecordRead<Product> {
  static constexpr std::tuple fields{
      FieldRead<&Product::name, kind::Optional<kind::Text>>{"name", Absent::keep, Absent::keep},
      FieldRead<&Product::roll, kind::Optional<kind::Text>>{"roll", Absent::keep, Absent::keep},
      FieldRead<&Product::width_repeat, kind::Optional<kind::Text>>{"width_repeat", Absent::keep,
                                                                    Absent::keep},
      FieldRead<&Product::length_repeat, kind::Optional<kind::Text>>{"length_repeat", Absent::keep,
                                                                     Absent::keep},
      FieldRead<&Product::match, kind::Optional<kind::Word<Match>>>{"match", Absent::keep,
                                                                    Absent::keep},
      FieldRead<&Product::color, kind::Optional<kind::Text>>{"color", Absent::keep, Absent::keep},
      FieldRead<&Product::kind, kind::Optional<kind::Word<ProductKind>>>{"kind", Absent::keep,
                                                                         Absent::keep},
      FieldRead<&Product::box_sf, kind::Optional<kind::Text>>{"box_sf", Absent::keep, Absent::keep},
      FieldRead<&Product::waste, kind::Optional<kind::Text>>{"waste", Absent::keep, Absent::keep},
      FieldRead<&Product::manufacturer, kind::Optional<kind::Text>>{"manufacturer", Absent::keep,
                                                                    Absent::keep},
      FieldRead<&Product::style_number, kind::Optional<kind::Text>>{"style_number", Absent::keep,
                                                                    Absent::keep},
      FieldRead<&Product::color_name, kind::Optional<kind::Text>>{"color_name", Absent::keep,
                                                                  Absent::keep},
      FieldRead<&Product::thickness, kind::Optional<kind::Thickness>>{"thickness", Absent::keep,
                                                                      Absent::keep},
      FieldRead<&Product::underlayment, kind::Optional<kind::UnderlaymentWith<kind::PadRecord>>>{
          "underlayment", Absent::keep, Absent::keep},
      FieldRead<&Product::install, kind::Optional<kind::Word<Install>>>{"install", Absent::keep,
                                                                        Absent::keep},
      FieldRead<&Product::plank_width, kind::Optional<kind::Text>>{"plank_width", Absent::keep,
                                                                   Absent::keep},
      FieldRead<&Product::plank_length, kind::Optional<kind::Text>>{"plank_length", Absent::keep,
                                                                    Absent::keep},
      FieldRead<&Product::pieces, kind::Optional<kind::U32>>{"pieces", Absent::keep, Absent::keep},
      FieldRead<&Product::laid, kind::Optional<kind::Word<Laid>>>{"laid", Absent::keep,
                                                                  Absent::keep},
  };
};

// Over the value tree: the object form, the array form, and any node (an
// object or an array; else "…, expected struct Product").
ValueRead<Product> product_from_object(const base::JsonObject& members);
ValueRead<Product> product_from_array(const base::JsonArray& items);
ValueRead<Product> product_from_value(const base::JsonValue& value);

// A layout's products: the elements of the array, or the field's node
// ("…, expected a sequence" when it is not an array, null included).
ValueRead<std::vector<Product>> product_list_from_value(const base::JsonArray& items);
ValueRead<std::vector<Product>> product_list_from_value(const base::JsonValue& value);

// Over the text: one product in either form at the reader, which on success
// stands just past its closing bracket.
TextRead<Product> product_from_text(JobTextReader& reader);

}  // namespace records
}  // namespace plyfold::job
