#pragma once
// Internal to the job file reader (its entry points are in job/file/records/file.hpp).
// Readers of the room-detail records — vents, named items, appliances,
// fixtures, a room's details and a measured room's placed details, subfloor
// problems, built-ins — and of a doorway's heights with its noted floors and
// a product's pad, over the value tree and over the text.
//
// The lists of detail records refuse null ("…, expected a sequence"); the
// optional fields read null as nothing. Appliances, Fixtures, RoomDetails,
// Heights, Noted and Pad may be given with every field left out, so their
// empty object and empty array read as nothing noted.
#include <tuple>
#include <vector>

#include "base/json_value.hpp"
#include "job/details.hpp"
#include "job/file/records/read_details_kinds.hpp"
#include "job/file/records/read_record.hpp"
#include "job/product.hpp"
#include "job/sheet.hpp"

namespace plyfold::job {
inline namespace records {

template <>
struct RecordRead<Vent> {
  static constexpr std::tuple fields{
      FieldRead<&Vent::count, details_kind::Count>{"count"},
      FieldRead<&Vent::size, details_kind::VentSizeText>{"size"},
  };
};

template <>
struct RecordRead<Named> {
  // The name is settled before the count is looked for, so an empty array
  // is short at position 1.
  static constexpr std::tuple fields{
      FieldRead<&Named::name, kind::Text>{"name", Absent::keep, Absent::keep},
      FieldRead<&Named::count, details_kind::Count>{"count"},
  };
};

template <>
struct RecordRead<Appliances> {
  static constexpr std::tuple fields{
      FieldRead<&Appliances::oven, kind::Optional<details_kind::Count>>{"oven", Absent::keep,
                                                                        Absent::keep},
      FieldRead<&Appliances::refrigerator, kind::Optional<details_kind::Count>>{
          "refrigerator", Absent::keep, Absent::keep},
      FieldRead<&Appliances::washer, kind::Optional<details_kind::Count>>{"washer", Absent::keep,
                                                                          Absent::keep},
      FieldRead<&Appliances::dryer, kind::Optional<details_kind::Count>>{"dryer", Absent::keep,
                                                                         Absent::keep},
      FieldRead<&Appliances::dishwasher, kind::Flag>{"dishwasher", Absent::keep, Absent::keep},
      FieldRead<&Appliances::other, kind::List<kind::Record<Named>>>{"other", Absent::keep,
                                                                     Absent::keep},
  };
};

template <>
struct RecordRead<Fixtures> {
  static constexpr std::tuple fields{
      FieldRead<&Fixtures::toilet, kind::Optional<details_kind::Count>>{"toilet", Absent::keep,
                                                                        Absent::keep},
      FieldRead<&Fixtures::pedestal_sink, kind::Optional<details_kind::Count>>{
          "pedestal_sink", Absent::keep, Absent::keep},
      FieldRead<&Fixtures::laundry_tub, kind::Optional<details_kind::Count>>{
          "laundry_tub", Absent::keep, Absent::keep},
      FieldRead<&Fixtures::floor_drain, kind::Optional<details_kind::Count>>{
          "floor_drain", Absent::keep, Absent::keep},
      FieldRead<&Fixtures::other, kind::List<kind::Record<Named>>>{"other", Absent::keep,
                                                                   Absent::keep},
  };
};

template <>
struct RecordRead<SubfloorProblem> {
  static constexpr std::tuple fields{
      FieldRead<&SubfloorProblem::kind, details_kind::ProblemKind>{"kind"},
      FieldRead<&SubfloorProblem::where, kind::Optional<kind::Text>>{"where", Absent::keep,
                                                                     Absent::keep},
      FieldRead<&SubfloorProblem::words, kind::Optional<kind::Text>>{"words", Absent::keep,
                                                                     Absent::keep},
  };
};

template <>
struct RecordRead<BuiltIn> {
  static constexpr std::tuple fields{
      FieldRead<&BuiltIn::what, details_kind::BuiltInKind>{"what"},
      FieldRead<&BuiltIn::count, details_kind::Count>{"count"},
      FieldRead<&BuiltIn::base, kind::Optional<details_kind::BuiltInBase>>{"base", Absent::keep,
                                                                           Absent::keep},
  };
};

// The nine detail fields, shared by RoomDetails and PlacedDetails so that
// both read them alike.
template <typename R>
constexpr auto detail_fields = std::tuple{
    FieldRead<&R::vents, kind::List<kind::Record<Vent>>>{"vents", Absent::keep, Absent::keep},
    FieldRead<&R::appliances, kind::Optional<kind::Record<Appliances>>>{"appliances", Absent::keep,
                                                                        Absent::keep},
    FieldRead<&R::fixtures, kind::Optional<kind::Record<Fixtures>>>{"fixtures", Absent::keep,
                                                                    Absent::keep},
    FieldRead<&R::subfloor, kind::Optional<details_kind::Subfloor>>{"subfloor", Absent::keep,
                                                                    Absent::keep},
    FieldRead<&R::subfloor_problems, kind::List<kind::Record<SubfloorProblem>>>{
        "subfloor_problems", Absent::keep, Absent::keep},
    FieldRead<&R::wall_base, kind::Optional<details_kind::WallBase>>{"wall_base", Absent::keep,
                                                                     Absent::keep},
    FieldRead<&R::built_ins, kind::List<kind::Record<BuiltIn>>>{"built_ins", Absent::keep,
                                                                Absent::keep},
    FieldRead<&R::joists, kind::Optional<details_kind::Joists>>{"joists", Absent::keep,
                                                                Absent::keep},
    FieldRead<&R::planks, kind::Optional<details_kind::Planks>>{"planks", Absent::keep,
                                                                Absent::keep},
};

template <>
struct RecordRead<RoomDetails> {
  static constexpr auto fields = detail_fields<RoomDetails>;
};

template <>
struct RecordRead<PlacedDetails> {
  static constexpr auto fields = std::tuple_cat(
      std::tuple{
          FieldRead<&PlacedDetails::room, kind::Text>{"room"},
          FieldRead<&PlacedDetails::tread_thickness, kind::Optional<details_kind::Thickness>>{
              "tread_thickness", Absent::keep, Absent::keep},
      },
      detail_fields<PlacedDetails>);
};

template <>
struct RecordRead<Noted> {
  static constexpr std::tuple fields{
      FieldRead<&Noted::words, kind::Optional<kind::Text>>{"words", Absent::keep, Absent::keep},
      FieldRead<&Noted::thickness, kind::Optional<details_kind::Thickness>>{
          "thickness", Absent::keep, Absent::keep},
  };
};

template <>
struct RecordRead<Pad> {
  static constexpr std::tuple fields{
      FieldRead<&Pad::name, kind::Optional<kind::Text>>{"name", Absent::keep, Absent::keep},
      FieldRead<&Pad::thickness, kind::Optional<details_kind::Thickness>>{"thickness", Absent::keep,
                                                                          Absent::keep},
  };
};

template <>
struct RecordRead<Heights> {
  static constexpr std::tuple fields{
      FieldRead<&Heights::other_side, kind::Optional<kind::Record<Noted>>>{
          "other_side", Absent::keep, Absent::keep},
      FieldRead<&Heights::there_now, kind::Optional<kind::Record<Noted>>>{"there_now", Absent::keep,
                                                                          Absent::keep},
      FieldRead<&Heights::molding, kind::Optional<kind::Text>>{"molding", Absent::keep,
                                                               Absent::keep},
  };
};

// Over the value tree: the object form, the array form, and any node (an
// object or an array; else "…, expected struct Name").
ValueRead<Vent> vent_from_object(const base::JsonObject& members);
ValueRead<Vent> vent_from_array(const base::JsonArray& items);
ValueRead<Vent> vent_from_value(const base::JsonValue& value);

ValueRead<Named> named_from_object(const base::JsonObject& members);
ValueRead<Named> named_from_array(const base::JsonArray& items);
ValueRead<Named> named_from_value(const base::JsonValue& value);

ValueRead<Appliances> appliances_from_object(const base::JsonObject& members);
ValueRead<Appliances> appliances_from_array(const base::JsonArray& items);
ValueRead<Appliances> appliances_from_value(const base::JsonValue& value);

ValueRead<Fixtures> fixtures_from_object(const base::JsonObject& members);
ValueRead<Fixtures> fixtures_from_array(const base::JsonArray& items);
ValueRead<Fixtures> fixtures_from_value(const base::JsonValue& value);

ValueRead<RoomDetails> room_details_from_object(const base::JsonObject& members);
ValueRead<RoomDetails> room_details_from_array(const base::JsonArray& items);
ValueRead<RoomDetails> room_details_from_value(const base::JsonValue& value);

ValueRead<PlacedDetails> placed_details_from_object(const base::JsonObject& members);
ValueRead<PlacedDetails> placed_details_from_array(const base::JsonArray& items);
ValueRead<PlacedDetails> placed_details_from_value(const base::JsonValue& value);

ValueRead<SubfloorProblem> subfloor_problem_from_object(const base::JsonObject& members);
ValueRead<SubfloorProblem> subfloor_problem_from_array(const base::JsonArray& items);
ValueRead<SubfloorProblem> subfloor_problem_from_value(const base::JsonValue& value);

ValueRead<BuiltIn> built_in_from_object(const base::JsonObject& members);
ValueRead<BuiltIn> built_in_from_array(const base::JsonArray& items);
ValueRead<BuiltIn> built_in_from_value(const base::JsonValue& value);

ValueRead<Heights> heights_from_object(const base::JsonObject& members);
ValueRead<Heights> heights_from_array(const base::JsonArray& items);
ValueRead<Heights> heights_from_value(const base::JsonValue& value);

ValueRead<Noted> noted_from_object(const base::JsonObject& members);
ValueRead<Noted> noted_from_value(const base::JsonValue& value);

ValueRead<Pad> pad_from_object(const base::JsonObject& members);
// Fits read_enum.hpp's PadFromValue, for the content of `separate`.
ValueRead<Pad> pad_from_value(const base::JsonValue& value);

// The array form of Noted and Pad, both an optional text then an optional
// thickness: zero or one element leaves the rest none; three or more are
// "invalid length {length}, expected fewer elements in array".
template <typename R>
ValueRead<R> text_thickness_from_array(const base::JsonArray& items);
extern template ValueRead<Noted> text_thickness_from_array<Noted>(const base::JsonArray&);
extern template ValueRead<Pad> text_thickness_from_array<Pad>(const base::JsonArray&);

// List readers: either the elements of the array or the field's node
// ("…, expected a sequence" when it is not an array, null included).
ValueRead<std::vector<Vent>> vent_list_from_value(const base::JsonArray& items);
ValueRead<std::vector<Vent>> vent_list_from_value(const base::JsonValue& value);
ValueRead<std::vector<Named>> named_list_from_value(const base::JsonArray& items);
ValueRead<std::vector<Named>> named_list_from_value(const base::JsonValue& value);
ValueRead<std::vector<SubfloorProblem>> subfloor_problem_list_from_value(
    const base::JsonArray& items);
ValueRead<std::vector<SubfloorProblem>> subfloor_problem_list_from_value(
    const base::JsonValue& value);
ValueRead<std::vector<BuiltIn>> built_in_list_from_value(const base::JsonArray& items);
ValueRead<std::vector<BuiltIn>> built_in_list_from_value(const base::JsonValue& value);
ValueRead<std::vector<PlacedDetails>> placed_details_list_from_value(const base::JsonArray& items);
ValueRead<std::vector<PlacedDetails>> placed_details_list_from_value(const base::JsonValue& value);

// Over the text: one record in either form at the reader, which on success
// stands just past its closing bracket.
TextRead<Vent> vent_from_text(JobTextReader& reader);
TextRead<Named> named_from_text(JobTextReader& reader);
TextRead<Appliances> appliances_from_text(JobTextReader& reader);
TextRead<Fixtures> fixtures_from_text(JobTextReader& reader);
TextRead<RoomDetails> room_details_from_text(JobTextReader& reader);
TextRead<PlacedDetails> placed_details_from_text(JobTextReader& reader);
TextRead<SubfloorProblem> subfloor_problem_from_text(JobTextReader& reader);
TextRead<BuiltIn> built_in_from_text(JobTextReader& reader);
TextRead<Heights> heights_from_text(JobTextReader& reader);
TextRead<Noted> noted_from_text(JobTextReader& reader);
TextRead<Pad> pad_from_text(JobTextReader& reader);

}  // namespace records
}  // namespace plyfold::job
