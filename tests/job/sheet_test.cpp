/*
 * Pins down how the job sheet records behave: which keys they have and in what order, when a key
 * is written, which words stand for enumeration values, and which states count as different. The
 * early tests ask the templates about whole record types. The later ones build records by hand and
 * compare them, because absent, empty and blank have to stay three separate states. The last test
 * fills a section from sample_room, copies it, and changes one deep value per row to show that
 * copies share nothing and that equality reaches that value.
 */
#include "job/sheet.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "job/record_fields.hpp"

namespace plyfold::job {
namespace {

// The vectors are compared element by element, so moving a field fails here just as a missing or
// renamed one does. The indexes that field_index returns count along this same order from 0.
TEST(SheetTest, FieldListsInDeclarationOrder) {
  using V = std::vector<std::string>;
  EXPECT_EQ(keys<Section>(), (V{"id", "origins", "marks", "rooms", "flights"}));
  EXPECT_EQ(keys<Origin>(), (V{"id", "at", "grows_x", "grows_y"}));
  EXPECT_EQ(keys<Mark>(), (V{"id", "value", "origin", "axis", "approx", "transition", "to", "on",
                             "filled", "photo"}));
  EXPECT_EQ(keys<Room>(), (V{"id", "name", "named", "floor", "corners", "openings", "closets"}));
  EXPECT_EQ(keys<Corner>(), (V{"x", "y"}));
  // The key "double" is a C++ keyword, so no member can carry that spelling. Key and member name
  // have to differ here, and the lookup test further down accepts only the key.
  EXPECT_EQ(keys<Opening>(), (V{"wall", "width", "double", "at", "to", "edge", "yours", "kind",
                                "exterior", "heights"}));
  EXPECT_EQ(keys<Closet>(), (V{"corners", "wall", "bifold", "door"}));
  EXPECT_EQ(keys<Door>(), (V{"from", "to"}));
  EXPECT_EQ(keys<Flight>(),
            (V{"id", "at", "width", "step", "steps", "riser", "top_riser", "add_riser", "notes"}));
  EXPECT_EQ(keys<Threshold>(), (V{"leads_to", "sill", "rise", "door_bottom", "transition"}));
  EXPECT_EQ(keys<Heights>(), (V{"other_side", "there_now", "molding"}));
  EXPECT_EQ(keys<Noted>(), (V{"words", "thickness"}));
  EXPECT_EQ(RecordSpec<Mark>::name, "Mark");
  EXPECT_EQ(RecordSpec<Threshold>::name, "Threshold");
}

TEST(SheetTest, WrittenWhenRules) {
  struct Case {
    Written got;
    Written want;
    const char* what;
  };
  // Each row pairs a key's rule with the expected one. A key that is absent when unset, one
  // written only when true and one written as null lead to different files, so mixing up two rules
  // would change the output even with equal data.
  const Case cases[] = {
      {when<Section>("rooms"), Written::always, "section rooms"},
      {when<Section>("flights"), Written::present, "section flights"},
      {when<Mark>("approx"), Written::when_true, "mark approx"},
      {when<Mark>("transition"), Written::when_true, "mark transition"},
      {when<Mark>("on"), Written::when_true, "mark on"},
      {when<Mark>("filled"), Written::present, "mark filled"},
      {when<Room>("id"), Written::present, "room id"},
      {when<Room>("corners"), Written::always, "room corners"},
      {when<Opening>("width"), Written::always_or_null, "opening width"},
      {when<Opening>("at"), Written::always_or_null, "opening at"},
      {when<Opening>("double"), Written::present, "opening double"},
      {when<Opening>("yours"), Written::when_true, "opening yours"},
      {when<Closet>("bifold"), Written::when_true, "closet bifold"},
      {when<Door>("from"), Written::present, "door from"},
      {when<Flight>("steps"), Written::always, "flight steps"},
      {when<Threshold>("sill"), Written::present, "threshold sill"},
  };
  // The rows run through one assertion, so the streamed name is what tells a reader which key
  // failed.
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
}

TEST(SheetTest, KeysMatchWholeAndCaseSensitively) {
  // Indexes start at 0, so "photo", tenth in the Mark list, is 9. The near misses below cover
  // case, a trailing space and a cut-off key; each gives nullopt rather than the closest field.
  EXPECT_EQ(field_index<Mark>("photo"), 9u);
  EXPECT_EQ(field_index<Mark>("Photo"), std::nullopt);
  EXPECT_EQ(field_index<Mark>("photo "), std::nullopt);
  EXPECT_EQ(field_index<Mark>("phot"), std::nullopt);
  EXPECT_EQ(field_index<Opening>("double"), 2u);
  EXPECT_EQ(field_index<Opening>("double_door"), std::nullopt);
}

TEST(SheetTest, EnumerationWordsBothWays) {
  EXPECT_EQ(enum_word(GrowsX::left), "left");
  EXPECT_EQ(enum_word(GrowsX::right), "right");
  EXPECT_EQ(enum_word(GrowsY::up), "up");
  EXPECT_EQ(enum_word(GrowsY::down), "down");
  EXPECT_EQ(enum_word(Axis::x), "x");
  EXPECT_EQ(enum_word(Axis::y), "y");
  EXPECT_EQ(enum_word(DoorKind::door), "door");
  EXPECT_EQ(enum_word(DoorKind::doorwall), "doorwall");
  // The written word has a hyphen where the enumerator has an underscore. Reading follows the
  // written form, so "aluminum_track" is refused below.
  EXPECT_EQ(enum_word(SillKind::aluminum_track), "aluminum-track");
  EXPECT_EQ(enum_word(SillKind::other), "other");

  EXPECT_EQ(enum_from_word<GrowsX>("right"), GrowsX::right);
  // Words are looked up within one enumeration: "up" is good for GrowsY but gives nullopt for
  // GrowsX.
  EXPECT_EQ(enum_from_word<GrowsX>("up"), std::nullopt);
  EXPECT_EQ(enum_from_word<GrowsY>("down"), GrowsY::down);
  EXPECT_EQ(enum_from_word<GrowsY>("left"), std::nullopt);
  EXPECT_EQ(enum_from_word<Axis>("y"), Axis::y);
  EXPECT_EQ(enum_from_word<Axis>("Y"), std::nullopt);
  EXPECT_EQ(enum_from_word<DoorKind>("doorwall"), DoorKind::doorwall);
  EXPECT_EQ(enum_from_word<DoorKind>("arch"), std::nullopt);
  EXPECT_EQ(enum_from_word<SillKind>("aluminum-track"), SillKind::aluminum_track);
  EXPECT_EQ(enum_from_word<SillKind>("aluminum_track"), std::nullopt);

  // The numeric values are fixed as well, so inserting or reordering enumerators fails here even
  // when the words still match.
  EXPECT_EQ(static_cast<int>(SillKind::none), 0);
  EXPECT_EQ(static_cast<int>(SillKind::other), 4);
  EXPECT_EQ(static_cast<int>(DoorKind::doorwall), 1);
  EXPECT_EQ(static_cast<int>(Axis::y), 1);
}

// A sill is a kind plus a text. Kind other with an empty text must not collapse into none, since
// that would lose the fact that something was entered.
TEST(SheetTest, SillOtherKeepsItsTextEvenEmpty) {
  const Sill empty_other = Sill::other("");
  EXPECT_EQ(empty_other.kind(), SillKind::other);
  EXPECT_TRUE(empty_other.is_other());
  EXPECT_FALSE(Sill::of(SillKind::wood).is_other());
  EXPECT_EQ(empty_other.text(), "");
  EXPECT_NE(empty_other, Sill::of(SillKind::none));
  // Both ways of making an other sill meet when the text is empty, so of(SillKind::other) equals
  // other("").
  EXPECT_EQ(empty_other, Sill::of(SillKind::other));

  EXPECT_EQ(Sill::other("stone").text(), "stone");
  // Texts are compared exactly, including case.
  EXPECT_NE(Sill::other("stone"), Sill::other("Stone"));
  EXPECT_EQ(Sill(), Sill::of(SillKind::none));
  EXPECT_EQ(Sill::of(SillKind::metal).text(), "");
}

TEST(SheetTest, OpeningWithNeitherWidthNorAtHoldsBothAbsent) {
  const Opening o{};
  EXPECT_EQ(o.width, std::nullopt);
  EXPECT_EQ(o.at, std::nullopt);
  // Both keys are written, as null, in their places.
  EXPECT_EQ(when<Opening>("width"), Written::always_or_null);
  EXPECT_EQ(when<Opening>("at"), Written::always_or_null);

  Opening with_width = o;
  with_width.width = "";
  EXPECT_NE(with_width, o);  // an empty width text is not an absent one
}

// An engaged optional holding an empty Door differs from no door at all. Code that tests only the
// two stubs would confuse the closet with a door and the plain one.
TEST(SheetTest, DoorWithNeitherStubIsAPresentEmptyDoor) {
  Closet door_closet{};
  door_closet.door = Door{};
  Closet plain{};
  EXPECT_NE(door_closet, plain);
  EXPECT_EQ(door_closet.door->from, std::nullopt);
  EXPECT_EQ(door_closet.door->to, std::nullopt);

  Closet one_stub = door_closet;
  one_stub.door->from = ref_name("D1");  // kept; the job check reports it
  EXPECT_NE(one_stub, door_closet);
}

// Three states are kept apart: no filled value, an empty one and one of two spaces. Trimming the
// text on the way in would make the last two equal.
TEST(SheetTest, MarkFilledBlankIsKeptAndDiffersFromAbsent) {
  Mark m{};
  m.id = "A1";
  m.value = "12'6";
  m.origin = "A";
  Mark blank = m;
  blank.filled = "  ";
  EXPECT_NE(blank, m);
  EXPECT_EQ(*blank.filled, "  ");
  Mark empty = m;
  empty.filled = "";
  EXPECT_NE(empty, blank);
}

// Builds a room that uses the reference forms: plain name, list, empty list, through with and
// without a wall, and a list nested in a through. The change table below reaches into it by
// position, so reordering corners or dropping an optional part breaks those rows.
Room sample_room() {
  Room r;
  r.id = "R1";
  r.name = "Living";
  r.floor = std::vector<std::string>{"CDN"};
  r.corners = {
      Corner{ref_name("A"), ref_name("B")},
      Corner{ref_list({ref_name("C"), ref_name("C2")}), ref_name("B")},
      Corner{ref_through(ref_name("D"), Toward::right, "4"), ref_list({})},
      Corner{ref_name("A"), ref_through(ref_list({ref_name("E")}), Toward::down)},
  };
  Opening o;
  o.wall = {1, 2};
  o.at = ref_through(ref_name("F"), Toward::left);
  o.to = "H/W";
  o.kind = DoorKind::door;
  Threshold t;
  t.sill = Sill::other("stone");
  // The typed text and its value are stored side by side, which lets a later row alter the value
  // while the text stays "3/4".
  t.rise = units::TypedThickness{"3/4", 152'400};
  o.exterior = t;
  Heights h;
  h.other_side = Noted{"oak", units::TypedThickness{"3/4", 152'400}};
  o.heights = h;
  r.openings = std::vector<Opening>{o};
  Closet c;
  c.corners = r.corners;
  c.wall = {3, 0};
  c.door = Door{ref_name("G"), ref_name("H")};
  r.closets = std::vector<Closet>{c};
  return r;
}

TEST(SheetTest, SectionCopyIsDeepAndEqualityIsFieldByField) {
  Section s;
  s.id = "1";
  s.origins = {Origin{"A", "front door", GrowsX::right, GrowsY::down}};
  Mark m;
  m.id = "A1";
  m.value = "12'6";
  m.origin = "A";
  m.photo = PhotoBox{10, 20, 30, 40};
  s.marks = {m};
  s.rooms = {sample_room()};
  // Present but empty on purpose: resetting it in the change table must then count as a
  // difference.
  s.flights = std::vector<Flight>{};

  Section copy = s;
  EXPECT_EQ(copy, s);

  struct Change {
    const char* what;
    // A plain function pointer, so the lambdas in the table can't capture; each works only on the
    // section passed in.
    void (*apply)(Section&);
  };
  const Change changes[] = {
      {"inner ref name",
       [](Section& x) { *x.rooms[0].corners[1].x.as_list()->at(1).as_name() = "C3"; }},
      {"through wall", [](Section& x) { x.rooms[0].openings->at(0).at->as_through()->wall = "4"; }},
      {"empty list ref gets an element",
       [](Section& x) { x.rooms[0].corners[2].y.as_list()->push_back(ref_name("Q")); }},
      {"floor absent", [](Section& x) { x.rooms[0].floor.reset(); }},
      {"floor empty", [](Section& x) { x.rooms[0].floor->clear(); }},
      {"flights absent", [](Section& x) { x.flights.reset(); }},
      {"sill text",
       [](Section& x) { x.rooms[0].openings->at(0).exterior->sill = Sill::other("marble"); }},
      {"thickness value only",
       [](Section& x) { x.rooms[0].openings->at(0).heights->other_side->thickness->value = 1; }},
      {"photo box", [](Section& x) { x.marks[0].photo->height = 41; }},
      {"closet wall", [](Section& x) { x.rooms[0].closets->at(0).wall.to = 1; }},
      {"origin grows", [](Section& x) { x.origins[0].grows_y = GrowsY::up; }},
  };
  // Each row starts from a fresh copy, so changes don't pile up. If copies shared a nested
  // reference, the change would show up in s too, and the comparison with the untouched copy would
  // fail.
  for (const auto& c : changes) {
    Section changed = s;
    c.apply(changed);
    EXPECT_NE(changed, s) << c.what;
    EXPECT_EQ(s, copy) << c.what;  // the original is untouched
  }
}

}  // namespace
}  // namespace plyfold::job
