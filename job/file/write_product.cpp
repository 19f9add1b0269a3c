// Writers of the job's products and its carpet layout choices.
#include "job/file/write_fields.hpp"
#include "job/file/write_records.hpp"

namespace plyfold::job {

// Every key here depends on its value, so a layout with nothing chosen is written as an empty
// object. The two lists go by emptiness, the other fields by whether they hold a value.
void serialize_layout(const Layout& layout, JobWriter& w) {
  RecordOut<Layout> r(w);
  r.present("roll", layout.roll);
  r.present("gap", layout.gap);
  r.not_empty("rooms", layout.rooms);
  r.present("carpet", layout.carpet);
  r.not_empty("products", layout.products);
  r.present("no_default", layout.no_default);
}

// Only the room is certain to be written; a room entry with no choices still names its room.
void serialize_room_layout(const RoomLayout& room, JobWriter& w) {
  RecordOut<RoomLayout> r(w);
  r.always("room", room.room);
  r.present("lay", room.lay);
  r.present("shift", room.shift);
  r.not_empty("fills", room.fills);
  r.present("split", room.split);
  r.present("carpet", room.carpet);
  r.present("product", room.product);
  r.present("pattern", room.pattern);
  r.present("no_product", room.no_product);
}

void serialize_fill_edit(const FillEdit& fill, JobWriter& w) {
  RecordOut<FillEdit> r(w);
  r.always("piece", fill.piece);
  r.always("count", fill.count);
  r.not_empty("at", fill.at);
}

// No field is required, not even the name, so a product with nothing filled in gives an empty
// object.
void serialize_product(const Product& product, JobWriter& w) {
  RecordOut<Product> r(w);
  r.present("name", product.name);
  r.present("roll", product.roll);
  r.present("width_repeat", product.width_repeat);
  r.present("length_repeat", product.length_repeat);
  r.present("match", product.match);
  r.present("color", product.color);
  r.present("kind", product.kind);
  r.present("box_sf", product.box_sf);
  r.present("waste", product.waste);
  r.present("manufacturer", product.manufacturer);
  r.present("style_number", product.style_number);
  r.present("color_name", product.color_name);
  r.present("thickness", product.thickness);
  r.present("underlayment", product.underlayment);
  r.present("install", product.install);
  r.present("plank_width", product.plank_width);
  r.present("plank_length", product.plank_length);
  r.present("pieces", product.pieces);
  r.present("laid", product.laid);
}

// One value, two shapes: a plain word for the other kinds, and an object for separate, the one
// kind for which the pad is read. The kind is therefore tested before pad() is called.
void serialize_underlayment(const Underlayment& underlayment, JobWriter& w) {
  if (underlayment.kind() != UnderlaymentKind::separate) {
    write_value(w, underlayment.kind());
    return;
  }
  w.begin_object();
  // The key comes from the same word table as the plain form, so the two spellings can't drift
  // apart. It must be followed by exactly one value, which serialize_pad writes; a pad with
  // neither field set gives {"separate": {}}.
  w.key(enum_word(UnderlaymentKind::separate));
  serialize_pad(underlayment.pad(), w);
  w.end_object();
}

void serialize_pad(const Pad& pad, JobWriter& w) {
  RecordOut<Pad> r(w);
  r.present("name", pad.name);
  r.present("thickness", pad.thickness);
}

}  // namespace plyfold::job
