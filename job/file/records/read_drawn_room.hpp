#pragma once
// Internal to the job file reader (its entry points are in job/file/records/file.hpp).
// Readers of a room drawn on the plan, its doors and its stairs, over the
// value tree and over the text.
//
// Corner texts, door distances and widths, treads and risers stay the texts
// that were typed: they are parsed where they are used, so a corner that is
// no length still reads here. Only a tread's thickness is parsed on reading.
#include <tuple>
#include <vector>

#include "base/json_value.hpp"
#include "job/drawn.hpp"
#include "job/file/records/read_checked_kinds.hpp"
#include "job/file/records/read_details.hpp"
#include "job/file/records/read_drawn.hpp"
#include "job/file/records/read_enum_kinds.hpp"
#include "job/file/records/read_furniture.hpp"
#include "job/file/records/read_opening.hpp"
#include "job/file/records/read_record.hpp"

namespace plyfold::job {
inline namespace records {

template <>
struct RecordRead<DrawnDoor> {
  static constexpr std::tuple fields{
      FieldRead<&DrawnDoor::wall, kind::Usize>{"wall"},
      FieldRead<&DrawnDoor::from_corner, kind::Text>{"from_corner"},
      FieldRead<&DrawnDoor::width, kind::Text>{"width"},
      FieldRead<&DrawnDoor::to, kind::Optional<kind::Text>>{"to", Absent::keep, Absent::keep},
      FieldRead<&DrawnDoor::into, kind::Optional<kind::Text>>{"into", Absent::keep, Absent::keep},
      FieldRead<&DrawnDoor::kind, kind::Optional<kind::Word<DoorKind>>>{"kind", Absent::keep,
                                                                        Absent::keep},
      FieldRead<&DrawnDoor::exterior, kind::Optional<kind::Record<Threshold>>>{
          "exterior", Absent::keep, Absent::keep},
      FieldRead<&DrawnDoor::heights, kind::Optional<kind::Record<Heights>>>{"heights", Absent::keep,
                                                                            Absent::keep},
  };
};

// A flight whose style was never chosen is carpeted hollywood, not the
// first style of the list; null is no style at all and is refused.
constexpr StairStyle unchosen_stair_style() { return StairStyle::hollywood; }

template <>
struct RecordRead<DrawnFlight> {
  static constexpr std::tuple fields{
      FieldRead<&DrawnFlight::steps, kind::U32>{"steps"},
      FieldRead<&DrawnFlight::tread, kind::Text>{"tread"},
      FieldRead<&DrawnFlight::riser, kind::Text>{"riser"},
      FieldRead<&DrawnFlight::style, kind::Word<StairStyle>>{"style", Absent::keep, Absent::keep,
                                                             unchosen_stair_style},
      FieldRead<&DrawnFlight::top_riser, kind::Optional<kind::Text>>{"top_riser", Absent::keep,
                                                                     Absent::keep},
      FieldRead<&DrawnFlight::add_riser, kind::Optional<kind::Flag>>{"add_riser", Absent::keep,
                                                                     Absent::keep},
      FieldRead<&DrawnFlight::tread_thickness, kind::Optional<kind::Thickness>>{
          "tread_thickness", Absent::keep, Absent::keep},
  };
};

// The outline and every hole are lists of corners that refuse null; the
// lists around them read null as none, which stays apart from empty.
template <>
struct RecordRead<DrawnRoom> {
  static constexpr std::tuple fields{
      FieldRead<&DrawnRoom::id, kind::Text>{"id"},
      FieldRead<&DrawnRoom::name, kind::Text>{"name"},
      FieldRead<&DrawnRoom::measured_by, kind::Text>{"measured_by"},
      FieldRead<&DrawnRoom::corners, kind::List<kind::TextPair>>{"corners"},
      FieldRead<&DrawnRoom::holes, kind::Optional<kind::List<kind::List<kind::TextPair>>>>{
          "holes", Absent::keep, Absent::keep},
      FieldRead<&DrawnRoom::doors, kind::Optional<kind::List<kind::Record<DrawnDoor>>>>{
          "doors", Absent::keep, Absent::keep},
      FieldRead<&DrawnRoom::flight, kind::Optional<kind::Record<DrawnFlight>>>{
          "flight", Absent::keep, Absent::keep},
      FieldRead<&DrawnRoom::open, kind::Optional<kind::List<kind::Record<OpenWall>>>>{
          "open", Absent::keep, Absent::keep},
      FieldRead<&DrawnRoom::windows, kind::Optional<kind::List<kind::Record<Window>>>>{
          "windows", Absent::keep, Absent::keep},
      FieldRead<&DrawnRoom::details, kind::Optional<kind::Record<RoomDetails>>>{
          "details", Absent::keep, Absent::keep},
      FieldRead<&DrawnRoom::furniture, kind::Optional<kind::List<kind::Record<Furniture>>>>{
          "furniture", Absent::keep, Absent::keep},
  };
};

ValueRead<DrawnRoom> drawn_room_from_object(const base::JsonObject& members);
ValueRead<DrawnRoom> drawn_room_from_array(const base::JsonArray& items);
TextRead<DrawnRoom> drawn_room_from_text(JobTextReader& reader);

ValueRead<DrawnDoor> drawn_door_from_object(const base::JsonObject& members);
ValueRead<DrawnDoor> drawn_door_from_array(const base::JsonArray& items);
TextRead<DrawnDoor> drawn_door_from_text(JobTextReader& reader);

ValueRead<DrawnFlight> drawn_flight_from_object(const base::JsonObject& members);
ValueRead<DrawnFlight> drawn_flight_from_array(const base::JsonArray& items);
TextRead<DrawnFlight> drawn_flight_from_text(JobTextReader& reader);

// List readers. Over the value tree either the elements of the array or the
// field's node (which must be an array: "…, expected a sequence"); over the
// text the reader stands just past the `[` and is left on the `]`.
ValueRead<std::vector<DrawnRoom>> drawn_room_list_from_value(const base::JsonArray& items);
ValueRead<std::vector<DrawnRoom>> drawn_room_list_from_value(const base::JsonValue& value);
TextRead<std::vector<DrawnRoom>> drawn_room_list_from_text(JobTextReader& reader);

ValueRead<std::vector<DrawnDoor>> drawn_door_list_from_value(const base::JsonArray& items);
ValueRead<std::vector<DrawnDoor>> drawn_door_list_from_value(const base::JsonValue& value);
TextRead<std::vector<DrawnDoor>> drawn_door_list_from_text(JobTextReader& reader);

}  // namespace records
}  // namespace plyfold::job
