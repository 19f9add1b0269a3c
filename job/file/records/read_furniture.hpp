#pragma once
// Internal to the job file reader (its entry points are in job/file/records/file.hpp).
// Readers of furniture marks, over the value tree and over the text: the
// pieces listed in a drawn room and the pieces the job places in a room by
// its id. Sides, spots and turns are read and tested here, so a record holds
// them parsed.
#include <tuple>
#include <vector>

#include "base/json_value.hpp"
#include "job/file/records/read_checked_kinds.hpp"
#include "job/file/records/read_record.hpp"
#include "job/furniture.hpp"

namespace plyfold::job {
inline namespace records {

template <>
struct RecordRead<Furniture> {
  static constexpr std::tuple fields{
      FieldRead<&Furniture::name, kind::Text>{"name"},
      FieldRead<&Furniture::width, kind::FurnitureSide>{"width"},
      FieldRead<&Furniture::depth, kind::FurnitureSide>{"depth"},
      FieldRead<&Furniture::at, kind::Spot>{"at"},
      FieldRead<&Furniture::turned, kind::FurnitureTurn>{"turned", Absent::keep, Absent::keep},
  };
};

template <>
struct RecordRead<PlacedFurniture> {
  static constexpr std::tuple fields{
      FieldRead<&PlacedFurniture::room, kind::Text>{"room"},
      FieldRead<&PlacedFurniture::name, kind::Text>{"name"},
      FieldRead<&PlacedFurniture::width, kind::FurnitureSide>{"width"},
      FieldRead<&PlacedFurniture::depth, kind::FurnitureSide>{"depth"},
      FieldRead<&PlacedFurniture::at, kind::Spot>{"at"},
      FieldRead<&PlacedFurniture::turned, kind::FurnitureTurn>{"turned", Absent::keep,
                                                               Absent::keep},
  };
};

ValueRead<Furniture> furniture_from_object(const base::JsonObject& members);
ValueRead<Furniture> furniture_from_array(const base::JsonArray& items);
TextRead<Furniture> furniture_from_text(JobTextReader& reader);

ValueRead<PlacedFurniture> placed_furniture_from_object(const base::JsonObject& members);
ValueRead<PlacedFurniture> placed_furniture_from_array(const base::JsonArray& items);
TextRead<PlacedFurniture> placed_furniture_from_text(JobTextReader& reader);

// List readers. Over the value tree either the elements of the array or the
// field's node (which must be an array: "…, expected a sequence"); over the
// text the reader stands just past the `[` and is left on the `]`.
ValueRead<std::vector<Furniture>> furniture_list_from_value(const base::JsonArray& items);
ValueRead<std::vector<Furniture>> furniture_list_from_value(const base::JsonValue& value);
TextRead<std::vector<Furniture>> furniture_list_from_text(JobTextReader& reader);

ValueRead<std::vector<PlacedFurniture>> placed_furniture_list_from_value(
    const base::JsonArray& items);
ValueRead<std::vector<PlacedFurniture>> placed_furniture_list_from_value(
    const base::JsonValue& value);
TextRead<std::vector<PlacedFurniture>> placed_furniture_list_from_text(JobTextReader& reader);

}  // namespace records
}  // namespace plyfold::job
