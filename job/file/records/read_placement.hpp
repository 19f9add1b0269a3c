#pragma once
// Internal to the job file reader (its entry points are in job/file/records/file.hpp).
// Readers of the plan's saved positions — the placement with its anchor,
// placed start points, doors and rooms — and of the job's own windows, over
// the value tree and over the text. Length texts are kept as written; they
// are read where they are used. Turns are kept as read, any 16-bit value:
// the job check, not the reader, reports one that is no quarter turn.
#include <optional>
#include <tuple>
#include <vector>

#include "base/json_value.hpp"
#include "job/drawn.hpp"
#include "job/file/records/read_record.hpp"
#include "job/placement.hpp"

namespace plyfold::job {
inline namespace records {

template <>
struct RecordRead<OriginId> {
  static constexpr std::tuple fields{
      FieldRead<&OriginId::section, kind::Text>{"section"},
      FieldRead<&OriginId::origin, kind::Text>{"origin"},
  };
};

template <>
struct RecordRead<PlacedOrigin> {
  static constexpr std::tuple fields{
      FieldRead<&PlacedOrigin::section, kind::Text>{"section"},
      FieldRead<&PlacedOrigin::origin, kind::Text>{"origin"},
      FieldRead<&PlacedOrigin::x, kind::Text>{"x"},
      FieldRead<&PlacedOrigin::y, kind::Text>{"y"},
      // Always written, so a missing one is a damaged file.
      FieldRead<&PlacedOrigin::turn, kind::U16>{"turn"},
  };
};

template <>
struct RecordRead<PlacedDoor> {
  static constexpr std::tuple fields{
      FieldRead<&PlacedDoor::room, kind::Text>{"room"},
      FieldRead<&PlacedDoor::opening, kind::Usize>{"opening"},
      FieldRead<&PlacedDoor::from_corner, kind::Text>{"from_corner"},
  };
};

template <>
struct RecordRead<PlacedRoom> {
  static constexpr std::tuple fields{
      FieldRead<&PlacedRoom::room, kind::Text>{"room"},
      FieldRead<&PlacedRoom::x, kind::Text>{"x"},
      FieldRead<&PlacedRoom::y, kind::Text>{"y"},
      // The writer leaves out a turn of 0.
      FieldRead<&PlacedRoom::turn, kind::U16>{"turn", Absent::keep, Absent::keep},
  };
};

template <>
struct RecordRead<Placement> {
  static constexpr std::tuple fields{
      // The array form still needs the anchor's place, if only as null.
      FieldRead<&Placement::frame, kind::Optional<kind::Record<OriginId>>>{"frame", Absent::keep,
                                                                           Absent::required},
      FieldRead<&Placement::origins, kind::List<kind::Record<PlacedOrigin>>>{
          "origins", Absent::keep, Absent::keep},
      FieldRead<&Placement::doors, kind::List<kind::Record<PlacedDoor>>>{"doors", Absent::keep,
                                                                         Absent::keep},
      FieldRead<&Placement::rooms, kind::List<kind::Record<PlacedRoom>>>{"rooms", Absent::keep,
                                                                         Absent::keep},
  };
};

template <>
struct RecordRead<PlacedWindow> {
  static constexpr std::tuple fields{
      FieldRead<&PlacedWindow::room, kind::Text>{"room"},
      FieldRead<&PlacedWindow::wall, kind::Usize>{"wall"},
      FieldRead<&PlacedWindow::from_corner, kind::Text>{"from_corner"},
      FieldRead<&PlacedWindow::width, kind::Text>{"width"},
  };
};

ValueRead<Placement> placement_from_object(const base::JsonObject& members);
ValueRead<Placement> placement_from_array(const base::JsonArray& items);
TextRead<Placement> placement_from_text(JobTextReader& reader);

ValueRead<OriginId> origin_id_from_object(const base::JsonObject& members);
ValueRead<OriginId> origin_id_from_array(const base::JsonArray& items);
TextRead<OriginId> origin_id_from_text(JobTextReader& reader);

ValueRead<PlacedOrigin> placed_origin_from_object(const base::JsonObject& members);
ValueRead<PlacedOrigin> placed_origin_from_array(const base::JsonArray& items);
TextRead<PlacedOrigin> placed_origin_from_text(JobTextReader& reader);

ValueRead<PlacedDoor> placed_door_from_object(const base::JsonObject& members);
ValueRead<PlacedDoor> placed_door_from_array(const base::JsonArray& items);
TextRead<PlacedDoor> placed_door_from_text(JobTextReader& reader);

ValueRead<PlacedRoom> placed_room_from_object(const base::JsonObject& members);
ValueRead<PlacedRoom> placed_room_from_array(const base::JsonArray& items);
TextRead<PlacedRoom> placed_room_from_text(JobTextReader& reader);

ValueRead<PlacedWindow> placed_window_from_object(const base::JsonObject& members);
ValueRead<PlacedWindow> placed_window_from_array(const base::JsonArray& items);
TextRead<PlacedWindow> placed_window_from_text(JobTextReader& reader);

// A placement's `frame`: null is none, anything else an OriginId.
ValueRead<std::optional<OriginId>> read_optional_origin_id_value(const base::JsonValue& value);
TextRead<std::optional<OriginId>> read_optional_origin_id(JobTextReader& reader);

// List readers. Over the value tree either the elements of the array or the
// field's node (which must be an array: "…, expected a sequence"); over the
// text the reader stands just past the `[` and is left on the `]`.
ValueRead<std::vector<PlacedOrigin>> placed_origin_list_from_value(const base::JsonArray& items);
ValueRead<std::vector<PlacedOrigin>> placed_origin_list_from_value(const base::JsonValue& value);
TextRead<std::vector<PlacedOrigin>> placed_origin_list_from_text(JobTextReader& reader);

ValueRead<std::vector<PlacedDoor>> placed_door_list_from_value(const base::JsonArray& items);
ValueRead<std::vector<PlacedDoor>> placed_door_list_from_value(const base::JsonValue& value);
TextRead<std::vector<PlacedDoor>> placed_door_list_from_text(JobTextReader& reader);

ValueRead<std::vector<PlacedRoom>> placed_room_list_from_value(const base::JsonArray& items);
ValueRead<std::vector<PlacedRoom>> placed_room_list_from_value(const base::JsonValue& value);
TextRead<std::vector<PlacedRoom>> placed_room_list_from_text(JobTextReader& reader);

ValueRead<std::vector<PlacedWindow>> placed_window_list_from_value(const base::JsonArray& items);
ValueRead<std::vector<PlacedWindow>> placed_window_list_from_value(const base::JsonValue& value);
TextRead<std::vector<PlacedWindow>> placed_window_list_from_text(JobTextReader& reader);

}  // namespace records
}  // namespace plyfold::job
