/*
 * Binds enumerations to their pairs of word readers, one over the value tree and one over the
 * text, as specializations of Word. A record's field list names Word<Enum>, often inside
 * kind::Optional, and the list and optional kinds then call its from_value or from_text without
 * knowing the enumeration. The kinds hold no state, so the choice of reader is settled at compile
 * time. UnderlaymentWith does the same for a record whose pad reader is supplied by whoever names
 * the kind.
 */
#pragma once
// Internal to the job file reader (its entry points are in job/file/records/file.hpp).
// Field kinds (read_kinds.hpp) for every enumeration, so that a record's
// read description names one kind and both engines read the word alike.
#include "base/json_value.hpp"
#include "job/file/values/names_value.hpp"
#include "job/file/values/read_enum.hpp"
#include "job/file/values/read_enum_text.hpp"
#include "job/file/values/read_error.hpp"
#include "job/file/values/read_text.hpp"

namespace plyfold::job {
inline namespace records {
namespace kind {

// Declared without a body on purpose of lookup: naming Word for an enumeration that has no row
// below fails to compile instead of reading it by some default.
template <typename Enum>
struct Word;

namespace word_detail {

// The readers of names_value.hpp give their refusal as a bare text.
template <typename T>
ValueRead<T> as_read(std::expected<T, std::string> r) {
  // The bare text has to become the error type of ValueRead, or it could not pass up through the
  // list and optional kinds, which hand errors on unchanged.
  if (!r) return read_failure(std::move(r.error()));
  return std::move(*r);
}

}  // namespace word_detail

// from_value_expr is pasted into the body as written, so it must use the parameter name v;
// from_reader is a plain function name that the macro calls with r. A comma outside parentheses
// would split an argument in two.
#define PLYFOLD_WORD_KIND(Enum, from_value_expr, from_reader)                               \
  template <>                                                                               \
  struct Word<Enum> {                                                                       \
    using type = Enum;                                                                      \
    static ValueRead<type> from_value(const base::JsonValue& v) { return from_value_expr; } \
    static TextRead<type> from_text(JobTextReader& r) { return from_reader(r); }            \
  };

// Rows wrapped in as_read have a value reader that refuses with a string; the others already
// return a ValueRead. The text readers need no such step.
PLYFOLD_WORD_KIND(GrowsX, word_detail::as_read(grows_x_from_value(v)), grows_x_from_reader)
PLYFOLD_WORD_KIND(GrowsY, word_detail::as_read(grows_y_from_value(v)), grows_y_from_reader)
PLYFOLD_WORD_KIND(Axis, axis_from_value(v), axis_from_reader)
PLYFOLD_WORD_KIND(Numbers, word_detail::as_read(numbers_from_value(v)), numbers_from_reader)
PLYFOLD_WORD_KIND(Sill, word_detail::as_read(sill_from_value(v)), sill_from_reader)
PLYFOLD_WORD_KIND(ProductKind, word_detail::as_read(product_kind_from_value(v)),
                  product_kind_from_reader)
PLYFOLD_WORD_KIND(Match, word_detail::as_read(match_from_value(v)), match_from_reader)
PLYFOLD_WORD_KIND(GridFrom, grid_from_from_value(v), grid_from_from_reader)
PLYFOLD_WORD_KIND(StairStyle, stair_style_from_value(v), stair_style_from_reader)
PLYFOLD_WORD_KIND(DoorKind, door_kind_from_value(v), door_kind_from_reader)
PLYFOLD_WORD_KIND(BoxCorner, box_corner_from_value(v), box_corner_from_reader)
PLYFOLD_WORD_KIND(Laid, laid_from_value(v), laid_from_reader)
PLYFOLD_WORD_KIND(Install, install_from_value(v), install_from_reader)
PLYFOLD_WORD_KIND(Joists, joists_from_value(v), joists_from_reader)
PLYFOLD_WORD_KIND(Planks, planks_from_value(v), planks_from_reader)
PLYFOLD_WORD_KIND(units::ThicknessUnit, thickness_unit_from_value(v), thickness_unit_from_reader)
PLYFOLD_WORD_KIND(Subfloor, subfloor_from_value(v), subfloor_from_reader)
PLYFOLD_WORD_KIND(ProblemKind, problem_kind_from_value(v), problem_kind_from_reader)
PLYFOLD_WORD_KIND(WallBase, wall_base_from_value(v), wall_base_from_reader)
PLYFOLD_WORD_KIND(BuiltInKind, built_in_kind_from_value(v), built_in_kind_from_reader)
PLYFOLD_WORD_KIND(BuiltInBase, built_in_base_from_value(v), built_in_base_from_reader)

#undef PLYFOLD_WORD_KIND

// Underlayment, with the kind that reads its pad.
template <typename PadKind>
struct UnderlaymentWith {
  using type = Underlayment;
  // PadKind's reader goes in as a function pointer, so PadKind must offer static from_value and
  // from_text, like the other kinds.
  static ValueRead<type> from_value(const base::JsonValue& v) {
    return underlayment_from_value(v, &PadKind::from_value);
  }
  static TextRead<type> from_text(JobTextReader& r) {
    return underlayment_from_reader(r, &PadKind::from_text);
  }
};

}  // namespace kind
}  // namespace records
}  // namespace plyfold::job
