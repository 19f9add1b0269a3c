#pragma once
// Internal to the job file reader (its entry points are in job/file/records/file.hpp).
// Readers of a drawn room's windows and open walls, over the value tree and
// over the text.
#include <tuple>
#include <vector>

#include "base/json_value.hpp"
#include "job/drawn.hpp"
#include "job/file/records/read_record.hpp"

namespace plyfold::job {
inline namespace records {

template <>
struct RecordRead<Window> {
  static constexpr std::tuple fields{
      FieldRead<&Window::wall, kind::Usize>{"wall"},
      FieldRead<&Window::from_corner, kind::Text>{"from_corner"},
      FieldRead<&Window::width, kind::Text>{"width"},
  };
};

template <>
struct RecordRead<OpenWall> {
  static constexpr std::tuple fields{
      FieldRead<&OpenWall::wall, kind::Usize>{"wall"},
      FieldRead<&OpenWall::room, kind::Text>{"room"},
  };
};

ValueRead<Window> window_from_object(const base::JsonObject& members);
ValueRead<Window> window_from_array(const base::JsonArray& items);
TextRead<Window> window_from_text(JobTextReader& reader);

ValueRead<OpenWall> open_wall_from_object(const base::JsonObject& members);
ValueRead<OpenWall> open_wall_from_array(const base::JsonArray& items);
TextRead<OpenWall> open_wall_from_text(JobTextReader& reader);

// List readers. Over the value tree either the elements of the array or the
// field's node (which must be an array: "…, expected a sequence"); over the
// text the reader stands just past the `[` and is left on the `]`.
ValueRead<std::vector<Window>> window_list_from_value(const base::JsonArray& items);
ValueRead<std::vector<Window>> window_list_from_value(const base::JsonValue& value);
TextRead<std::vector<Window>> window_list_from_text(JobTextReader& reader);

ValueRead<std::vector<OpenWall>> open_wall_list_from_value(const base::JsonArray& items);
ValueRead<std::vector<OpenWall>> open_wall_list_from_value(const base::JsonValue& value);
TextRead<std::vector<OpenWall>> open_wall_list_from_text(JobTextReader& reader);

}  // namespace records
}  // namespace plyfold::job
