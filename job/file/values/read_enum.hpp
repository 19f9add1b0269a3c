#pragma once
// Internal to the job file reader (its entry points are in job/file/records/file.hpp).
// Enumeration words over the value tree. A word stands as a JSON string or
// as an object whose one key is the word, the key's value being the word's
// data (null for a word without data). The `*_from_variant` readers take
// the word and that value (nullptr for the string form); the
// `*_from_value` readers take the whole node. The word lists are those of
// names_words.hpp, shared with the readers over the text.
//
// The readers of Sill, GrowsX, GrowsY, Numbers, ProductKind and Match over
// the whole node are in names_value.hpp.
#include <string_view>

#include "base/json_value.hpp"
#include "job/details.hpp"
#include "job/drawn.hpp"
#include "job/file/values/read_error.hpp"
#include "job/job.hpp"
#include "job/placement.hpp"
#include "job/product.hpp"
#include "job/ref.hpp"
#include "job/sheet.hpp"
#include "units/thick.hpp"

namespace plyfold::job {
inline namespace values {

// The pad that `separate` carries is a record; its reader is the product
// readers' business, so it is handed in.
using PadFromValue = ValueRead<Pad> (*)(const base::JsonValue&);

// Words without data: the value under the word must be absent or null
// ("invalid type: …, expected unit").
ValueRead<Axis> axis_from_variant(std::string_view word, const base::JsonValue* content);
ValueRead<Toward> toward_from_variant(std::string_view word, const base::JsonValue* content);
ValueRead<StairStyle> stair_style_from_variant(std::string_view word,
                                               const base::JsonValue* content);
ValueRead<DoorKind> door_kind_from_variant(std::string_view word, const base::JsonValue* content);
ValueRead<GridFrom> grid_from_from_variant(std::string_view word, const base::JsonValue* content);
ValueRead<BoxCorner> box_corner_from_variant(std::string_view word, const base::JsonValue* content);
ValueRead<Install> install_from_variant(std::string_view word, const base::JsonValue* content);
ValueRead<Laid> laid_from_variant(std::string_view word, const base::JsonValue* content);
ValueRead<units::ThicknessUnit> thickness_unit_from_variant(std::string_view word,
                                                            const base::JsonValue* content);
ValueRead<BuiltInBase> built_in_base_from_variant(std::string_view word,
                                                  const base::JsonValue* content);
ValueRead<ProblemKind> problem_kind_from_variant(std::string_view word,
                                                 const base::JsonValue* content);
ValueRead<Joists> joists_from_variant(std::string_view word, const base::JsonValue* content);
ValueRead<Planks> planks_from_variant(std::string_view word, const base::JsonValue* content);
ValueRead<Match> match_from_variant(std::string_view word, const base::JsonValue* content);
ValueRead<ProductKind> product_kind_from_variant(std::string_view word,
                                                 const base::JsonValue* content);
ValueRead<Numbers> numbers_from_variant(std::string_view word, const base::JsonValue* content);
ValueRead<GrowsX> grows_x_from_variant(std::string_view word, const base::JsonValue* content);
ValueRead<GrowsY> grows_y_from_variant(std::string_view word, const base::JsonValue* content);

// Words whose `other` carries a text: bare "other" is "invalid type: unit
// variant, expected newtype variant", a value that is not a string
// "…, expected a string".
ValueRead<Sill> sill_from_variant(std::string_view word, const base::JsonValue* content);
ValueRead<Subfloor> subfloor_from_variant(std::string_view word, const base::JsonValue* content);
ValueRead<WallBase> wall_base_from_variant(std::string_view word, const base::JsonValue* content);
ValueRead<BuiltInKind> built_in_kind_from_variant(std::string_view word,
                                                  const base::JsonValue* content);

// `separate` carries a pad: bare, "invalid type: unit variant, expected
// newtype variant"; a value that is neither object nor array (null too),
// "…, expected struct Pad"; otherwise what `pad` gives.
ValueRead<Underlayment> underlayment_from_variant(std::string_view word,
                                                  const base::JsonValue* content, PadFromValue pad);

// The whole node: a string, or an object of exactly one key ("invalid
// value: map, expected map with a single key"); any other kind is
// "invalid type: …, expected string or map".
ValueRead<Axis> axis_from_value(const base::JsonValue& value);
ValueRead<Toward> toward_from_value(const base::JsonValue& value);
ValueRead<StairStyle> stair_style_from_value(const base::JsonValue& value);
ValueRead<DoorKind> door_kind_from_value(const base::JsonValue& value);
ValueRead<GridFrom> grid_from_from_value(const base::JsonValue& value);
ValueRead<BoxCorner> box_corner_from_value(const base::JsonValue& value);
ValueRead<Install> install_from_value(const base::JsonValue& value);
ValueRead<Laid> laid_from_value(const base::JsonValue& value);
ValueRead<units::ThicknessUnit> thickness_unit_from_value(const base::JsonValue& value);
ValueRead<BuiltInBase> built_in_base_from_value(const base::JsonValue& value);
ValueRead<ProblemKind> problem_kind_from_value(const base::JsonValue& value);
ValueRead<Joists> joists_from_value(const base::JsonValue& value);
ValueRead<Planks> planks_from_value(const base::JsonValue& value);
ValueRead<Subfloor> subfloor_from_value(const base::JsonValue& value);
ValueRead<WallBase> wall_base_from_value(const base::JsonValue& value);
ValueRead<BuiltInKind> built_in_kind_from_value(const base::JsonValue& value);
ValueRead<Underlayment> underlayment_from_value(const base::JsonValue& value, PadFromValue pad);

}  // namespace values
}  // namespace plyfold::job
