// Writers of the measure-sheet records and the door details they share.
#include "base/text.hpp"
#include "job/file/write_fields.hpp"
#include "job/file/write_records.hpp"
#include "units/thick.hpp"

namespace plyfold::job {

// The origins, marks and rooms keys are written even when their lists are empty; flights is left
// out when the section holds none.
void serialize_section(const Section& section, JobWriter& w) {
  RecordOut<Section> r(w);
  r.always("id", section.id);
  r.always("origins", section.origins);
  r.always("marks", section.marks);
  r.always("rooms", section.rooms);
  r.present("flights", section.flights);
}

void serialize_origin(const Origin& origin, JobWriter& w) {
  RecordOut<Origin> r(w);
  r.always("id", origin.id);
  r.always("at", origin.at);
  r.always("grows_x", origin.grows_x);
  r.always("grows_y", origin.grows_y);
}

void serialize_mark(const Mark& mark, JobWriter& w) {
  RecordOut<Mark> r(w);
  r.always("id", mark.id);
  r.always("value", mark.value);
  r.always("origin", mark.origin);
  r.always("axis", mark.axis);
  // The flags approx, transition and on are written only when true, so a missing key has to be
  // read as false.
  r.when_true("approx", mark.approx);
  r.when_true("transition", mark.transition);
  r.present("to", mark.to);
  r.when_true("on", mark.on);
  r.present("filled", mark.filled);
  r.present("photo", mark.photo);
}

void serialize_room(const Room& room, JobWriter& w) {
  RecordOut<Room> r(w);
  // The id may be missing while the name is written for any room.
  r.present("id", room.id);
  r.always("name", room.name);
  r.present("named", room.named);
  r.present("floor", room.floor);
  r.always("corners", room.corners);
  r.present("openings", room.openings);
  r.present("closets", room.closets);
}

void serialize_corner(const Corner& corner, JobWriter& w) {
  RecordOut<Corner> r(w);
  r.always("x", corner.x);
  r.always("y", corner.y);
}

// The three forms are told apart by which accessor gives a non-null pointer, and the JSON shape
// alone (string, array or object) carries that choice into the file. A list holds Refs again, so
// lists may nest, within the depth that JobWriter::open allows.
void serialize_ref(const Ref& ref, JobWriter& w) {
  if (const std::string* name = ref.as_name()) {
    w.text(*name);
  } else if (const std::vector<Ref>* list = ref.as_list()) {
    write_value(w, *list);
  } else if (const Through* through = ref.as_through()) {
    serialize_through(*through, w);
  }
}

void serialize_through(const Through& through, JobWriter& w) {
  RecordOut<Through> r(w);
  r.always("through", through.through);
  r.always("toward", through.toward);
  r.present("wall", through.wall);
}

void serialize_opening(const Opening& opening, JobWriter& w) {
  RecordOut<Opening> r(w);
  r.always("wall", opening.wall);
  // The width and at keys stay in the record even without a value and are then written as null,
  // whereas the optional keys further down are left out altogether. Changing one rule for the
  // other changes the shape of the file.
  r.or_null("width", opening.width);
  r.present("double", opening.double_door);
  r.or_null("at", opening.at);
  r.present("to", opening.to);
  r.present("edge", opening.edge);
  r.when_true("yours", opening.yours);
  r.present("kind", opening.kind);
  r.present("exterior", opening.exterior);
  r.present("heights", opening.heights);
}

void serialize_closet(const Closet& closet, JobWriter& w) {
  RecordOut<Closet> r(w);
  r.always("corners", closet.corners);
  r.always("wall", closet.wall);
  r.when_true("bifold", closet.bifold);
  r.present("door", closet.door);
}

void serialize_door(const Door& door, JobWriter& w) {
  RecordOut<Door> r(w);
  r.present("from", door.from);
  r.present("to", door.to);
}

void serialize_flight(const Flight& flight, JobWriter& w) {
  RecordOut<Flight> r(w);
  r.always("id", flight.id);
  r.always("at", flight.at);
  r.always("width", flight.width);
  r.always("step", flight.step);
  r.always("steps", flight.steps);
  r.present("riser", flight.riser);
  r.present("top_riser", flight.top_riser);
  r.present("add_riser", flight.add_riser);
  r.present("notes", flight.notes);
}

void serialize_threshold(const Threshold& threshold, JobWriter& w) {
  RecordOut<Threshold> r(w);
  r.present("leads_to", threshold.leads_to);
  r.present("sill", threshold.sill);
  r.present("rise", threshold.rise);
  r.present("door_bottom", threshold.door_bottom);
  r.present("transition", threshold.transition);
}

// Like the underlayment, a sill is a plain word unless its kind carries more. For other, the typed
// text goes under the kind's own word, as in {"other": "oak strip"}, and text() is read for that
// kind alone.
void serialize_sill(const Sill& sill, JobWriter& w) {
  if (sill.kind() != SillKind::other) {
    write_value(w, sill.kind());
    return;
  }
  w.begin_object();
  w.key(enum_word(SillKind::other));
  w.text(sill.text());
  w.end_object();
}

void serialize_heights(const Heights& heights, JobWriter& w) {
  RecordOut<Heights> r(w);
  r.present("other_side", heights.other_side);
  r.present("there_now", heights.there_now);
  r.present("molding", heights.molding);
}

void serialize_noted(const Noted& noted, JobWriter& w) {
  RecordOut<Noted> r(w);
  r.present("words", noted.words);
  r.present("thickness", noted.thickness);
}

// The numbers have no keys, so their order is the format: a box with left 10, top 20, width 300
// and height 40 is written as [10, 20, 300, 40].
void serialize_photo_box(const PhotoBox& box, JobWriter& w) {
  w.begin_array();
  w.number(box.left);
  w.number(box.top);
  w.number(box.width);
  w.number(box.height);
  w.end_array();
}

void serialize_wall_pair(const WallPair& wall, JobWriter& w) {
  w.begin_array();
  w.number(wall.from);
  w.number(wall.to);
  w.end_array();
}

void serialize_thickness(const units::TypedThickness& thickness, JobWriter& w) {
  // The readers parse the text again; one that no longer parses would
  // keep the whole job from opening, and one that reads as another value
  // would change the job.
  if (base::is_valid_utf8(thickness.text)) {
    // The check repeats what a reader will do with the text. After either refusal no value is
    // written for this field, which does no harm because a failed writer ignores the calls that
    // follow.
    const auto read = units::parse_thickness(thickness.text);
    if (!read) {
      w.fail(read.error());
      return;
    }
    if (*read != thickness.value) {
      w.fail(typed_value_differs);
      return;
    }
  }
  // Text that isn't valid UTF-8 skips the parsing above and is refused by this call, so the user
  // gets the encoding message and not a parser's complaint about unreadable characters.
  w.text(thickness.text);
}

}  // namespace plyfold::job
