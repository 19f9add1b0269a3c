// Writers of the plan records: saved positions, drawn rooms and stairs
// with their doors, open walls and windows, merges and start corners.
#include "job/file/write_fields.hpp"
#include "job/file/write_records.hpp"

namespace plyfold::job {

// The origins and doors keys are written even for empty lists, while an empty rooms list loses its
// key, so a missing rooms has to be read as no rooms. Nothing here opens or closes the JSON
// object: that is left to r, which stands for the whole record. A new field goes in at its place
// in declaration order.
void serialize_placement(const Placement& placement, JobWriter& w) {
  RecordOut<Placement> r(w);
  r.present("frame", placement.frame);
  r.always("origins", placement.origins);
  r.always("doors", placement.doors);
  r.not_empty("rooms", placement.rooms);
}

void serialize_origin_id(const OriginId& id, JobWriter& w) {
  RecordOut<OriginId> r(w);
  r.always("section", id.section);
  r.always("origin", id.origin);
}

// Here turn is written even when it is 0, unlike the turn of a placed room below.
void serialize_placed_origin(const PlacedOrigin& origin, JobWriter& w) {
  RecordOut<PlacedOrigin> r(w);
  r.always("section", origin.section);
  r.always("origin", origin.origin);
  r.always("x", origin.x);
  r.always("y", origin.y);
  r.always("turn", origin.turn);
}

void serialize_placed_room(const PlacedRoom& room, JobWriter& w) {
  RecordOut<PlacedRoom> r(w);
  r.always("room", room.room);
  r.always("x", room.x);
  r.always("y", room.y);
  // A room with turn 0 gives a record of room, x and y alone, so a missing turn has to be read as
  // 0.
  r.not_zero("turn", room.turn);
}

void serialize_placed_door(const PlacedDoor& door, JobWriter& w) {
  RecordOut<PlacedDoor> r(w);
  r.always("room", door.room);
  r.always("opening", door.opening);
  r.always("from_corner", door.from_corner);
}

// The first four keys are in the file for any drawn room. Each of the other seven appears when the
// room holds a value for it, so its absence is itself information for the reader.
void serialize_drawn_room(const DrawnRoom& room, JobWriter& w) {
  RecordOut<DrawnRoom> r(w);
  r.always("id", room.id);
  r.always("name", room.name);
  r.always("measured_by", room.measured_by);
  r.always("corners", room.corners);
  r.present("holes", room.holes);
  r.present("doors", room.doors);
  r.present("flight", room.flight);
  r.present("open", room.open);
  r.present("windows", room.windows);
  r.present("details", room.details);
  r.present("furniture", room.furniture);
}

// A point is a bare pair, so position alone tells x from y and swapping the two calls would
// exchange the axes. Both go through text(), which counts list items, so bad UTF-8 in y is
// reported at index [1].
void serialize_text_point(const TextPoint& point, JobWriter& w) {
  w.begin_array();
  w.text(point.x);
  w.text(point.y);
  w.end_array();
}

void serialize_drawn_door(const DrawnDoor& door, JobWriter& w) {
  RecordOut<DrawnDoor> r(w);
  r.always("wall", door.wall);
  r.always("from_corner", door.from_corner);
  r.always("width", door.width);
  r.present("to", door.to);
  r.present("into", door.into);
  r.present("kind", door.kind);
  r.present("exterior", door.exterior);
  r.present("heights", door.heights);
}

void serialize_drawn_flight(const DrawnFlight& flight, JobWriter& w) {
  RecordOut<DrawnFlight> r(w);
  r.always("steps", flight.steps);
  r.always("tread", flight.tread);
  r.always("riser", flight.riser);
  r.always("style", flight.style);
  r.present("top_riser", flight.top_riser);
  r.present("add_riser", flight.add_riser);
  r.present("tread_thickness", flight.tread_thickness);
}

void serialize_open_wall(const OpenWall& open, JobWriter& w) {
  RecordOut<OpenWall> r(w);
  r.always("wall", open.wall);
  r.always("room", open.room);
}

void serialize_window(const Window& window, JobWriter& w) {
  RecordOut<Window> r(w);
  r.always("wall", window.wall);
  r.always("from_corner", window.from_corner);
  r.always("width", window.width);
}

// The fields of serialize_window in the same order, led by the room, because this record names its
// room itself.
void serialize_placed_window(const PlacedWindow& window, JobWriter& w) {
  RecordOut<PlacedWindow> r(w);
  r.always("room", window.room);
  r.always("wall", window.wall);
  r.always("from_corner", window.from_corner);
  r.always("width", window.width);
}

void serialize_merge(const Merge& merge, JobWriter& w) {
  RecordOut<Merge> r(w);
  r.always("id", merge.id);
  r.always("name", merge.name);
  r.always("parts", merge.parts);
  // A merge without a start leaves this key out; its parts are written either way.
  r.present("start", merge.start);
}

void serialize_merge_start(const MergeStart& start, JobWriter& w) {
  RecordOut<MergeStart> r(w);
  r.always("part", start.part);
  r.always("corner", start.corner);
}

void serialize_start(const Start& start, JobWriter& w) {
  RecordOut<Start> r(w);
  r.always("room", start.room);
  r.always("corner", start.corner);
  r.present("box_corner", start.box_corner);
}

}  // namespace plyfold::job
