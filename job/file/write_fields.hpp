/*
 * Gives the record writers an overload set, write_value, and a class, RecordOut, that call each
 * other. RecordOut writes a key and hands the field to write_value, which prints a plain value or
 * calls the type's serializer, which opens a RecordOut of its own. A whole job is thus written by
 * recursion over its types, with one JobWriter passed along by reference and carrying any failure.
 * Nothing here returns an error, so code that must stop early asks w.ok().
 */
#pragma once
// Internal to the job file writer (its entry point is in job/file/write.hpp).
// What the record writers share: one way to write each kind of value
// (`write_value`), and RecordOut, which writes one record's members by their rules.
// A member's key and rule are checked against the record's field
// description when the program is compiled, so a writer cannot spell a key
// differently or leave a key out by another rule than the readers expect.
#include <concepts>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/json_value.hpp"
#include "job/field_table.hpp"
#include "job/file/job_writer.hpp"
#include "job/file/write_records.hpp"

namespace plyfold::job {

namespace write_detail {
// Never defined: reaching it in a constant evaluation stops the compile.
void key_is_not_a_field_of_this_record();
void key_has_another_written_rule();
}  // namespace write_detail

// A key of record R whose rule is W, checked at compile time.
template <typename R, Written W>
struct KeyOf {
  // A view into the key's literal, which lives as long as the program, so it can't dangle.
  std::string_view key;

  // Not explicit, so that a plain literal converts at the call. N counts the closing zero as well:
  // "wall" has N = 5 and gives a key of 4 characters. Being consteval, it takes no key made at run
  // time.
  template <std::size_t N>
  consteval KeyOf(const char (&k)[N]) : key(k, N - 1) {  // NOLINT: keys are written as literals
    const auto index = field_index<R>(key);
    if (!index) write_detail::key_is_not_a_field_of_this_record();
    // The key "case" of a Job has the rule always, so r.present("case", ...) would not compile.
    if (RecordSpec<R>::fields[*index].when != W) write_detail::key_has_another_written_rule();
  }
};

// Words of an enumeration, refused when the stored number has none (a
// value made by a cast from an unchecked number).
template <typename E>
concept HasWords = std::is_enum_v<E> && requires {
  EnumSpec<E>::words;
};

// The enumerator's number is the index into the words. A number past the table fails the whole
// write here, whereas the value tree's word_value just leaves the member out.
template <HasWords E>
void write_value(JobWriter& w, E value) {
  constexpr auto& words = EnumSpec<E>::words;
  const auto index = static_cast<std::size_t>(value);
  if (index >= words.size()) {
    w.fail("the value has no word in the job file");
    return;
  }
  w.text(words[index]);
}

// Give this a std::string and not a literal: a char pointer converts to bool more readily than to
// std::string, so a literal would land in the bool overload below.
inline void write_value(JobWriter& w, const std::string& s) { w.text(s); }
inline void write_value(JobWriter& w, bool b) { w.flag(b); }
// Takes the whole numbers of every width but keeps out bool, which is written as a flag, and char,
// which would otherwise come out as its code.
template <std::integral T>
requires(!std::same_as<T, bool> && !std::same_as<T, char>) void write_value(JobWriter& w, T n) {
  w.number(n);
}
inline void write_value(JobWriter& w, const base::JsonValue& v) { w.json(v); }

// From here on, one overload for each record type, passing on to its serializer with the arguments
// turned round. A new type needs its line here before RecordOut's plain members or a list can
// write it.
inline void write_value(JobWriter& w, const Customer& v) { serialize_customer(v, w); }
inline void write_value(JobWriter& w, const ReaderNotes& v) { serialize_reader_notes(v, w); }
inline void write_value(JobWriter& w, const Unplaced& v) { serialize_unplaced(v, w); }
inline void write_value(JobWriter& w, const ReaderProposal& v) { serialize_reader_proposal(v, w); }
inline void write_value(JobWriter& w, const Override& v) { serialize_override(v, w); }
inline void write_value(JobWriter& w, const Section& v) { serialize_section(v, w); }
inline void write_value(JobWriter& w, const Origin& v) { serialize_origin(v, w); }
inline void write_value(JobWriter& w, const Mark& v) { serialize_mark(v, w); }
inline void write_value(JobWriter& w, const Room& v) { serialize_room(v, w); }
inline void write_value(JobWriter& w, const Corner& v) { serialize_corner(v, w); }
inline void write_value(JobWriter& w, const Ref& v) { serialize_ref(v, w); }
inline void write_value(JobWriter& w, const Opening& v) { serialize_opening(v, w); }
inline void write_value(JobWriter& w, const Closet& v) { serialize_closet(v, w); }
inline void write_value(JobWriter& w, const Door& v) { serialize_door(v, w); }
inline void write_value(JobWriter& w, const Flight& v) { serialize_flight(v, w); }
inline void write_value(JobWriter& w, const Threshold& v) { serialize_threshold(v, w); }
inline void write_value(JobWriter& w, const Sill& v) { serialize_sill(v, w); }
inline void write_value(JobWriter& w, const Heights& v) { serialize_heights(v, w); }
inline void write_value(JobWriter& w, const Noted& v) { serialize_noted(v, w); }
inline void write_value(JobWriter& w, const PhotoBox& v) { serialize_photo_box(v, w); }
inline void write_value(JobWriter& w, const WallPair& v) { serialize_wall_pair(v, w); }
inline void write_value(JobWriter& w, const units::TypedThickness& v) { serialize_thickness(v, w); }
inline void write_value(JobWriter& w, const Placement& v) { serialize_placement(v, w); }
inline void write_value(JobWriter& w, const OriginId& v) { serialize_origin_id(v, w); }
inline void write_value(JobWriter& w, const PlacedOrigin& v) { serialize_placed_origin(v, w); }
inline void write_value(JobWriter& w, const PlacedRoom& v) { serialize_placed_room(v, w); }
inline void write_value(JobWriter& w, const PlacedDoor& v) { serialize_placed_door(v, w); }
inline void write_value(JobWriter& w, const DrawnRoom& v) { serialize_drawn_room(v, w); }
inline void write_value(JobWriter& w, const TextPoint& v) { serialize_text_point(v, w); }
inline void write_value(JobWriter& w, const DrawnDoor& v) { serialize_drawn_door(v, w); }
inline void write_value(JobWriter& w, const DrawnFlight& v) { serialize_drawn_flight(v, w); }
inline void write_value(JobWriter& w, const OpenWall& v) { serialize_open_wall(v, w); }
inline void write_value(JobWriter& w, const Window& v) { serialize_window(v, w); }
inline void write_value(JobWriter& w, const PlacedWindow& v) { serialize_placed_window(v, w); }
inline void write_value(JobWriter& w, const Merge& v) { serialize_merge(v, w); }
inline void write_value(JobWriter& w, const MergeStart& v) { serialize_merge_start(v, w); }
inline void write_value(JobWriter& w, const Start& v) { serialize_start(v, w); }
inline void write_value(JobWriter& w, const Layout& v) { serialize_layout(v, w); }
inline void write_value(JobWriter& w, const RoomLayout& v) { serialize_room_layout(v, w); }
inline void write_value(JobWriter& w, const FillEdit& v) { serialize_fill_edit(v, w); }
inline void write_value(JobWriter& w, const Product& v) { serialize_product(v, w); }
inline void write_value(JobWriter& w, const Underlayment& v) { serialize_underlayment(v, w); }
inline void write_value(JobWriter& w, const Pad& v) { serialize_pad(v, w); }
inline void write_value(JobWriter& w, const Furniture& v) { serialize_furniture(v, w); }
inline void write_value(JobWriter& w, const PlacedFurniture& v) {
  serialize_placed_furniture(v, w);
}
// A point is written as an array of two texts, x and then y, and not as an object with keys.
inline void write_value(JobWriter& w, const geom::PlanPoint& v) { write_spot(v, w); }
inline void write_value(JobWriter& w, const RoomDetails& v) { serialize_room_details(v, w); }
inline void write_value(JobWriter& w, const PlacedDetails& v) { serialize_placed_details(v, w); }
inline void write_value(JobWriter& w, const Vent& v) { serialize_vent(v, w); }
inline void write_value(JobWriter& w, const Named& v) { serialize_named(v, w); }
inline void write_value(JobWriter& w, const Appliances& v) { serialize_appliances(v, w); }
inline void write_value(JobWriter& w, const Fixtures& v) { serialize_fixtures(v, w); }
inline void write_value(JobWriter& w, const SubfloorProblem& v) {
  serialize_subfloor_problem(v, w);
}
inline void write_value(JobWriter& w, const BuiltIn& v) { serialize_built_in(v, w); }
inline void write_value(JobWriter& w, const Subfloor& v) { serialize_subfloor(v, w); }
inline void write_value(JobWriter& w, const WallBase& v) { serialize_wall_base(v, w); }
inline void write_value(JobWriter& w, const BuiltInKind& v) { serialize_built_in_kind(v, w); }

template <typename T>
void write_value(JobWriter& w, const Box<T>& boxed) {
  // A box that was moved from holds no object, so it must be tested before the dereference below.
  if (boxed.valueless_after_move()) {
    w.fail("the value is missing");
    return;
  }
  write_value(w, *boxed);
}

// Elements go through write_value again, so a list of records, boxes or further lists needs
// nothing of its own.
template <typename T>
void write_value(JobWriter& w, const std::vector<T>& list) {
  w.begin_array();
  for (const T& element : list) {
    // Once something has failed the rest of the list is skipped. The array is then left open, so
    // the writer's text is of use only while w.ok() holds.
    if (!w.ok()) return;
    write_value(w, element);
  }
  w.end_array();
}

// One record's object: opened when made, closed when it goes. Members are
// to be given in declaration order.
template <typename R>
class RecordOut {
 public:
  // Opens the object at once, so make a RecordOut only where the writer expects a value: at the
  // top, after a key or as a list element.
  explicit RecordOut(JobWriter& w) : w_(w) { w_.begin_object(); }
  // A copy would close the same object a second time when it goes.
  RecordOut(const RecordOut&) = delete;
  RecordOut& operator=(const RecordOut&) = delete;
  // Runs on every way out of a serializer, also after a failure and with an inner array left open,
  // so JobWriter has to bear end_object in that state. Everything that belongs in the object must
  // be written before the RecordOut leaves its scope.
  ~RecordOut() { w_.end_object(); }

  // The value is not looked at, so an empty text or list is written too.
  template <typename T>
  void always(KeyOf<R, Written::always> k, const T& value) {
    w_.key(k.key);
    write_value(w_, value);
  }
  // Written with `write` in place of the value kind's own form.
  template <typename T, typename F>
  void always(KeyOf<R, Written::always> k, const T& value, F&& write) {
    w_.key(k.key);
    // The key is already out, so `write` must put out exactly one value or call fail; with
    // neither, the key would stand without a value.
    write(value);
  }

  // What counts is whether the field is set: a set but empty text is written as "", where
  // not_empty would leave it out.
  template <typename T>
  void present(KeyOf<R, Written::present> k, const std::optional<T>& value) {
    if (!value) return;
    w_.key(k.key);
    write_value(w_, *value);
  }
  template <typename T, typename F>
  void present(KeyOf<R, Written::present> k, const std::optional<T>& value, F&& write) {
    // `write` is not called for an unset field, so it gets the bare value and needs no test of its
    // own.
    if (!value) return;
    w_.key(k.key);
    write(*value);
  }

  // The key is there in either case; an unset field shows as null instead of going missing.
  template <typename T>
  void or_null(KeyOf<R, Written::always_or_null> k, const std::optional<T>& value) {
    w_.key(k.key);
    if (value) {
      write_value(w_, *value);
    } else {
      w_.null();
    }
  }

  void when_true(KeyOf<R, Written::when_true> k, bool value) {
    if (!value) return;
    w_.key(k.key);
    w_.flag(true);
  }
  template <typename F>
  void when_true(KeyOf<R, Written::when_true> k, bool value, F&& write) {
    // `write` is only ever given true.
    if (!value) return;
    w_.key(k.key);
    write(value);
  }

  // A list, or a text, written only when it is not empty.
  template <typename T>
  void not_empty(KeyOf<R, Written::not_empty> k, const T& value) {
    // Fits any type that has empty() and a write_value overload.
    if (value.empty()) return;
    w_.key(k.key);
    write_value(w_, value);
  }

  template <std::integral T>
  void not_zero(KeyOf<R, Written::not_zero> k, T value) {
    // Only 0 is left out; a negative number is written.
    if (value == 0) return;
    w_.key(k.key);
    write_value(w_, value);
  }

 private:
  // Not owned, and shared by the records open inside one another, so the order of calls is the
  // order of the text. The writer has to outlive the RecordOut, whose destructor still uses it.
  JobWriter& w_;
};

}  // namespace plyfold::job
