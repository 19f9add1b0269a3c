// Writers of room details and furniture. Sizes are written as the texts
// that were typed; the readers parse them again with the typed-field
// parsers, so a size that no longer parses is refused here.
#include <string>

#include "base/text.hpp"
#include "job/file/write_fields.hpp"
#include "job/file/write_records.hpp"
#include "units/length.hpp"

namespace plyfold::job {

namespace {

// The readers will take the size from the text, not from side.value. So the text is parsed again
// here, and one that doesn't parse, or that parses to another value than the stored one, is
// refused; otherwise the size would change on the way through the file.
void write_furniture_side(const FurnitureSide& side, JobWriter& w) {
  // A text that isn't UTF-8 is not parsed but goes straight to w.text, so that it isn't reported
  // as a badly typed size.
  if (base::is_valid_utf8(side.text)) {
    const auto read = parse_furniture_side(side.text);
    if (!read) {
      w.fail(read.error());
      return;
    }
    if (read->value != side.value) {
      w.fail(typed_value_differs);
      return;
    }
  }
  w.text(side.text);
}

void write_vent_size(const VentSize& size, JobWriter& w) {
  if (base::is_valid_utf8(size.text)) {
    const auto read = parse_vent_size(size.text);
    if (!read) {
      w.fail(read.error());
      return;
    }
    // The same steps as for a furniture side, but the parsed size is compared as a whole with
    // same_vent_size.
    if (!same_vent_size(*read, size)) {
      w.fail(typed_value_differs);
      return;
    }
  }
  w.text(size.text);
}

// A listed kind is written as its word, a free one as an object: the text "cork" gives {"other":
// "cork"}. kind() gives the bare enumeration, so write_value takes its word form here and does not
// come back to this function.
template <typename Kind, Kind Other>
void write_with_other(const WithOther<Kind, Other>& choice, JobWriter& w) {
  if (choice.is_other()) {
    serialize_kind_with_other(choice.text(), w);
  } else {
    write_value(w, choice.kind());
  }
}

// What the readers make of a spot's coordinate text: a leading "-"
// negates the length after it.
bool spot_text_reads_as(const std::string& text, units::Length value) {
  // Only the first "-" is taken off; the rest must parse as a length. A text for 3 with a "-"
  // before it is parsed as 3 and compared as -3.
  const bool negative = !text.empty() && text.front() == '-';
  const auto read = units::parse_length(negative ? std::string_view(text).substr(1) : text);
  if (!read) return false;
  // A "-" before a zero length counts as unreadable, even when the value is 0.
  return negative ? (*read != 0 && -*read == value) : *read == value;
}

// The nine fields that a drawn room's details and a measured room's
// details share, in their order.
template <typename R, typename D>
void write_detail_fields(RecordOut<R>& r, const D& d) {
  // R is the record being written and D its data, so the keys are checked against the description
  // of each of the two records that use this. Lists are left out when empty, the other fields when
  // unset.
  r.not_empty("vents", d.vents);
  r.present("appliances", d.appliances);
  r.present("fixtures", d.fixtures);
  r.present("subfloor", d.subfloor);
  r.not_empty("subfloor_problems", d.subfloor_problems);
  r.present("wall_base", d.wall_base);
  r.not_empty("built_ins", d.built_ins);
  r.present("joists", d.joists);
  r.present("planks", d.planks);
}

// The caller makes the RecordOut, so a placed piece can write its "room" first into the same
// object.
template <typename R, typename F>
void write_furniture_fields(RecordOut<R>& r, const F& f, JobWriter& w) {
  r.always("name", f.name);
  r.always("width", f.width, [&](const FurnitureSide& s) { write_furniture_side(s, w); });
  r.always("depth", f.depth, [&](const FurnitureSide& s) { write_furniture_side(s, w); });
  r.always("at", f.at);
  // Reached only for a turned piece, so the file holds the number 90 here and never 0; a piece not
  // turned has no such member.
  r.when_true("turned", f.turned, [&](bool turned) { write_furniture_turn(turned, w); });
}

}  // namespace

void serialize_furniture(const Furniture& furniture, JobWriter& w) {
  RecordOut<Furniture> r(w);
  write_furniture_fields(r, furniture, w);
}

void serialize_placed_furniture(const PlacedFurniture& furniture, JobWriter& w) {
  RecordOut<PlacedFurniture> r(w);
  r.always("room", furniture.room);
  write_furniture_fields(r, furniture, w);
}

void write_spot(const geom::PlanPoint& at, JobWriter& w) {
  const units::PointTexts texts = units::point_length_texts(at.x, at.y);
  w.begin_array();
  // Both texts are tried before either is written. On a failure the array stays open, which does
  // no harm to the result, as write_job_text gives out no text after a failure.
  if (!spot_text_reads_as(texts.x, at.x) || !spot_text_reads_as(texts.y, at.y)) {
    w.fail("the spot is too far out to read back");
    return;
  }
  w.text(texts.x);
  w.text(texts.y);
  w.end_array();
}

void write_furniture_turn(bool turned, JobWriter& w) { w.number(turned ? 90 : 0); }

void serialize_room_details(const RoomDetails& details, JobWriter& w) {
  RecordOut<RoomDetails> r(w);
  write_detail_fields(r, details);
}

// "room" and "tread_thickness" belong to the placed form alone and come before the shared nine.
void serialize_placed_details(const PlacedDetails& details, JobWriter& w) {
  RecordOut<PlacedDetails> r(w);
  r.always("room", details.room);
  r.present("tread_thickness", details.tread_thickness);
  write_detail_fields(r, details);
}

void serialize_count(DetailCount count, JobWriter& w) {
  if (count < 1 || count > detail_count_max) {
    // The bounds are spelled out in the message, so a change of detail_count_max has to be made
    // here too.
    w.fail("a count is a whole number from 1 to 99, not " + std::to_string(count));
    return;
  }
  w.number(count);
}

void serialize_vent(const Vent& vent, JobWriter& w) {
  RecordOut<Vent> r(w);
  r.always("count", vent.count, [&](DetailCount n) { serialize_count(n, w); });
  r.always("size", vent.size, [&](const VentSize& s) { write_vent_size(s, w); });
}

void serialize_named(const Named& named, JobWriter& w) {
  RecordOut<Named> r(w);
  // An item without a name keeps its count: {"count": 2}.
  r.not_empty("name", named.name);
  r.always("count", named.count, [&](DetailCount n) { serialize_count(n, w); });
}

void serialize_appliances(const Appliances& appliances, JobWriter& w) {
  // One writer for the four counted appliances. present calls it only for a set count, so an
  // appliance that isn't there is an unset field and not a count of 0, which would be refused.
  const auto count = [&](DetailCount n) { serialize_count(n, w); };
  RecordOut<Appliances> r(w);
  r.present("oven", appliances.oven, count);
  r.present("refrigerator", appliances.refrigerator, count);
  r.present("washer", appliances.washer, count);
  r.present("dryer", appliances.dryer, count);
  // A flag and not a count: either "dishwasher": true or no member.
  r.when_true("dishwasher", appliances.dishwasher);
  r.not_empty("other", appliances.other);
}

void serialize_fixtures(const Fixtures& fixtures, JobWriter& w) {
  const auto count = [&](DetailCount n) { serialize_count(n, w); };
  RecordOut<Fixtures> r(w);
  r.present("toilet", fixtures.toilet, count);
  r.present("pedestal_sink", fixtures.pedestal_sink, count);
  r.present("laundry_tub", fixtures.laundry_tub, count);
  r.present("floor_drain", fixtures.floor_drain, count);
  r.not_empty("other", fixtures.other);
}

void serialize_subfloor_problem(const SubfloorProblem& problem, JobWriter& w) {
  RecordOut<SubfloorProblem> r(w);
  // The kind goes through serialize_problem_kind, and so to the word form of write_value; a number
  // without a word fails the write.
  r.always("kind", problem.kind, [&](ProblemKind kind) { serialize_problem_kind(kind, w); });
  r.present("where", problem.where);
  r.present("words", problem.words);
}

void serialize_built_in(const BuiltIn& built_in, JobWriter& w) {
  RecordOut<BuiltIn> r(w);
  r.always("what", built_in.what);
  r.always("count", built_in.count, [&](DetailCount n) { serialize_count(n, w); });
  r.present("base", built_in.base, [&](BuiltInBase base) { serialize_built_in_base(base, w); });
}

// write_with_other is local to this file; these named functions are how the write_value overloads
// reach it.
void serialize_subfloor(const Subfloor& subfloor, JobWriter& w) { write_with_other(subfloor, w); }
void serialize_problem_kind(ProblemKind kind, JobWriter& w) { write_value(w, kind); }
void serialize_wall_base(const WallBase& wall_base, JobWriter& w) {
  write_with_other(wall_base, w);
}
void serialize_built_in_kind(const BuiltInKind& kind, JobWriter& w) { write_with_other(kind, w); }
void serialize_built_in_base(BuiltInBase base, JobWriter& w) { write_value(w, base); }

// The text is written as it is, and an empty one still gives the "other" member.
void serialize_kind_with_other(std::string_view text, JobWriter& w) {
  w.begin_object();
  w.key("other");
  w.text(text);
  w.end_object();
}

}  // namespace plyfold::job
