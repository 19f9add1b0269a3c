/*
 * Pins the job record and its parts: field lists with their write rules, quarter-turn arithmetic,
 * word forms, what new_job fills in, and equality down to nested references. Equality carries much
 * of the weight, since copies, clones and new jobs are judged by comparing whole records.
 * full_job() supplies a job with all 27 fields set, and EveryFieldCounts clones it, alters one
 * spot at a time and expects a difference. A recurring rule is that an absent field is not the
 * same as one that is present but empty or zero.
 */
#include "job/job.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "job/record_fields.hpp"

namespace plyfold::job {
namespace {

TEST(JobRecordsTest, FieldListsInDeclarationOrder) {
  using V = std::vector<std::string>;
  // The whole list is compared in order, so moving a field fails here just as adding or renaming
  // one does.
  EXPECT_EQ(keys<Customer>(),
            (V{"last_name", "first_name", "name", "address", "city", "entry_code"}));
  EXPECT_EQ(keys<Unplaced>(), (V{"id", "value", "axis", "photo", "unsure"}));
  EXPECT_EQ(keys<ReaderProposal>(), (V{"region", "section"}));
  EXPECT_EQ(keys<ReaderNotes>(), (V{"unsure", "unplaced", "proposals"}));
  EXPECT_EQ(keys<Override>(), (V{"section", "mark", "value"}));
  // The notes hold plain lists, so being empty is what keeps one from being written. Customer
  // fields are optional, and there presence decides, even for an empty text.
  for (const auto& f : RecordSpec<ReaderNotes>::fields) EXPECT_EQ(f.when, Written::not_empty);
  for (const auto& f : RecordSpec<Customer>::fields) EXPECT_EQ(f.when, Written::present);
}

TEST(JobRecordsTest, QuarterTurnDegrees) {
  const std::pair<QuarterTurn, int> table[] = {{QuarterTurn::deg0, 0},
                                               {QuarterTurn::deg90, 90},
                                               {QuarterTurn::deg180, 180},
                                               {QuarterTurn::deg270, 270}};
  int number = 0;
  for (const auto& [turn, degrees] : table) {
    // The enum's own numbers must run 0, 1, 2, 3 in step with the table, one per quarter turn.
    EXPECT_EQ(static_cast<int>(turn), number++);
    EXPECT_EQ(quarter_turn_degrees(turn), degrees);
    EXPECT_EQ(quarter_turn_from_degrees(degrees), turn);
  }
  // Only the four exact degree values are accepted. 360 and -90 aren't wrapped to 0 and 270, and 2
  // and 3 are refused although they are enum numbers, because the argument is in degrees.
  for (std::int64_t bad : {-90, 1, 45, 360, 3, 2}) {
    EXPECT_EQ(quarter_turn_from_degrees(bad), std::nullopt) << bad;
  }
}

// The sum is taken modulo 4 and must come out as 0 to 3 for negative counts too. From deg90, 6
// quarters give 1 + 6 = 7, which wraps to 3, or deg270. From deg180, -7 gives 2 - 7 = -5, which
// also wraps to 3; a bare % in C++ would leave -1 there, which is no QuarterTurn.
TEST(JobRecordsTest, QuarterTurnAddedWrapsBothWays) {
  struct Case {
    QuarterTurn from;
    std::int64_t quarters;
    QuarterTurn to;
  };
  const Case cases[] = {
      {QuarterTurn::deg0, 1, QuarterTurn::deg90},     {QuarterTurn::deg270, 1, QuarterTurn::deg0},
      {QuarterTurn::deg0, -1, QuarterTurn::deg270},   {QuarterTurn::deg90, 6, QuarterTurn::deg270},
      {QuarterTurn::deg180, -7, QuarterTurn::deg270}, {QuarterTurn::deg90, 0, QuarterTurn::deg90},
  };
  for (const auto& c : cases) EXPECT_EQ(quarter_turn_added(c.from, c.quarters), c.to);
}

TEST(JobRecordsTest, NumbersWords) {
  EXPECT_EQ(enum_word(Numbers::running), "running");
  EXPECT_EQ(enum_word(Numbers::walls), "walls");
  EXPECT_EQ(enum_from_word<Numbers>("walls"), Numbers::walls);
  // Words are matched with their case, so a capital is refused rather than corrected.
  EXPECT_EQ(enum_from_word<Numbers>("Walls"), std::nullopt);
  // Pins the number behind the word, so reordering the enum is noticed.
  EXPECT_EQ(static_cast<int>(Numbers::walls), 1);
}

TEST(JobRecordsTest, EmptyCustomerIsAValue) {
  const std::optional<Customer> none;
  const std::optional<Customer> empty = Customer{};
  // A customer with nothing filled in still counts as a customer, unlike no customer at all.
  EXPECT_NE(none, empty);
  Customer blank{};
  // The same distinction one level down: a city that is set, even to an empty text, differs from a
  // city that is absent.
  blank.city = "";
  EXPECT_NE(blank, Customer{});
}

TEST(JobRecordsTest, ReaderNotesCopiesAreDeep) {
  ReaderNotes notes;
  notes.unsure = {"the hall width"};
  notes.unplaced = {Unplaced{"B7", "3'4", Axis::y, PhotoBox{1, 2, 3, 4}, true}};
  Section s;
  s.id = "2";
  Room r;
  r.name = "Den";
  // The x reference nests a `through` inside a list, which puts a reference two levels below the
  // corner. That is the depth at which a shallow copy would start sharing.
  r.corners = {
      Corner{ref_list({ref_name("A"), ref_through(ref_name("B"), Toward::up)}), ref_name("C")}};
  s.rooms = {r};
  notes.proposals = {ReaderProposal{PhotoBox{5, 6, 7, 8}, s}};
  // Taken before anything is changed, to serve as the untouched record below.
  const ReaderNotes copy = notes;

  ReaderNotes changed = notes;
  // Element 0 of the list is the name A; element 1 is the `through` whose direction is flipped
  // from up to down.
  changed.proposals[0].section.rooms[0].corners[0].x.as_list()->at(1).as_through()->toward =
      Toward::down;
  EXPECT_NE(changed, notes);
  // If copies shared nested references, the flip would have reached `notes` as well and this would
  // fail.
  EXPECT_EQ(notes, copy);

  changed = notes;
  changed.unplaced[0].unsure = false;
  EXPECT_NE(changed, notes);
  changed = notes;
  // Removing the axis must count as a change, not only replacing it with the other one.
  changed.unplaced[0].axis.reset();
  EXPECT_NE(changed, notes);
}

}  // namespace
}  // namespace plyfold::job

namespace plyfold::job {
namespace {

using base::JsonArray;
using base::JsonMember;
using base::JsonObject;
using base::JsonValue;

TEST(NewJobTest, Table) {
  struct Case {
    const char* case_text;
    const char* last_name;
    // Absent when the typed last name holds nothing but white space, in which case the job gets no
    // customer rather than a blank one.
    std::optional<std::string> customer_last_name;
  };
  const Case cases[] = {
      {"2026-10-02_main-floor", "", std::nullopt},
      {"2026-10-02_main-floor", "Okafor", "Okafor"},
      {"2026-10-02_main-floor", "  Okafor \t", "Okafor"},
      {"plain words", "   ", std::nullopt},
      {"x", "\u00a0\u2003Lind\u3000", "Lind"},  // Unicode white space, not only ASCII
      {"x", "\u2028", std::nullopt},
      {"x", "van der Berg", "van der Berg"},
      {"  spaced case  ", "O'Neil", "O'Neil"},
      {"", "", std::nullopt},
  };
  for (const auto& c : cases) {
    const Job job = new_job(c.case_text, c.last_name);
    EXPECT_EQ(job.case_text, c.case_text);  // unchanged, not trimmed
    if (c.customer_last_name) {
      // Only the last name is set, so comparing the whole customer also shows that new_job left
      // the other five fields absent.
      Customer want;
      want.last_name = *c.customer_last_name;
      EXPECT_EQ(job.customer, want) << c.last_name;
    } else {
      EXPECT_EQ(job.customer, std::nullopt) << c.last_name;
    }
  }
}

// Only case, turn and sections (and the customer when named) are there to
// be written; everything else is absent, not empty.
TEST(NewJobTest, EveryOptionalFieldIsAbsent) {
  const Job job = new_job("2026-10-02_main-floor", "Okafor");
  EXPECT_EQ(job.turn, QuarterTurn::deg0);
  EXPECT_TRUE(job.sections.empty());
  EXPECT_FALSE(job.named_by_last_name);
  EXPECT_FALSE(job.day_number);
  EXPECT_FALSE(job.header);
  EXPECT_FALSE(job.notes);
  EXPECT_FALSE(job.placement);
  EXPECT_FALSE(job.drawn);
  EXPECT_FALSE(job.merges);
  EXPECT_FALSE(job.starts);
  EXPECT_FALSE(job.locked);
  EXPECT_FALSE(job.baked);
  EXPECT_FALSE(job.layout);
  EXPECT_FALSE(job.overrides);
  EXPECT_FALSE(job.numbers);
  EXPECT_FALSE(job.sheet);
  EXPECT_FALSE(job.settings);
  EXPECT_FALSE(job.quoted);
  EXPECT_FALSE(job.handed_off);
  EXPECT_FALSE(job.looked);
  EXPECT_FALSE(job.reader);
  EXPECT_FALSE(job.north);
  EXPECT_FALSE(job.windows);
  EXPECT_FALSE(job.details);
  EXPECT_FALSE(job.furniture);

  // The same job built by hand. Comparing whole records also notices a field that has no line of
  // its own above.
  Job expected;
  expected.case_text = "2026-10-02_main-floor";
  // The customer is optional and starts out absent, so it has to be created before its last name
  // can be set.
  expected.customer = Customer{};
  expected.customer->last_name = "Okafor";
  EXPECT_EQ(job, expected);
}

TEST(JobFieldsTest, ListInDeclarationOrderWithItsRules) {
  const auto& f = RecordSpec<Job>::fields;
  // Fails when a field is added or removed, a reminder to extend the tests that go through the
  // fields by name.
  ASSERT_EQ(f.size(), 27u);
  EXPECT_EQ(f[0].key, "case");
  EXPECT_EQ(f[7].key, "sections");
  EXPECT_EQ(f[26].key, "furniture");
  for (const auto& field : f) {
    // The default for 23 of the 27 fields. The other four are always written, or in the case of
    // named_by_last_name only when true.
    Written want = Written::present;
    if (field.key == "case" || field.key == "turn" || field.key == "sections") {
      want = Written::always;
    } else if (field.key == "named_by_last_name") {
      want = Written::when_true;
    }
    EXPECT_EQ(field.when, want) << field.key;
  }
  // Lookup gives the position in the list: `notes` comes just before `sections`, which is 7.
  EXPECT_EQ(field_index<Job>("notes"), 6u);
  EXPECT_EQ(field_index<Job>("Notes"), std::nullopt);
  // The key is `case`; `case_text` is only the C++ member's name and isn't a key.
  EXPECT_EQ(field_index<Job>("case_text"), std::nullopt);
  EXPECT_EQ(RecordSpec<Job>::name, "Job");
}

// A job with something in every field, nested references and nested
// optional lists included.
Job full_job() {
  // Several values set below are present but empty or false, such as `baked`, `furniture`, the
  // doors and `sheet`, so that those states go through cloning and comparing too. EveryFieldCounts
  // reaches into these values by position, so dropping an element here can break its changes.
  Job job = new_job("2026-10-02_main-floor", "Okafor");
  job.turn = QuarterTurn::deg270;
  job.customer->city = "Dayton";
  job.named_by_last_name = true;
  job.day_number = 2;
  // Member b comes before a on purpose: the order is part of the value, and a later change swaps
  // the two.
  job.header = JsonValue(JsonObject{
      JsonMember{"b", JsonValue(JsonArray{JsonValue(1), JsonValue(JsonArray{JsonValue("x")})})},
      JsonMember{"a", JsonValue(1.5)},
  });
  job.notes = std::vector<std::string>{"Move the piano first."};

  Section s;
  s.id = "1";
  s.origins = {Origin{"A", "front door", GrowsX::right, GrowsY::down}};
  Mark m;
  m.id = "A1";
  m.value = "12'6";
  m.origin = "A";
  s.marks = {m};
  Room r;
  r.name = "Living";
  // The x reference goes through a list of two names, the y reference is an empty list. Together
  // they cover nesting and a list with nothing in it.
  r.corners = {Corner{ref_through(ref_list({ref_name("A"), ref_name("A1")}), Toward::right, "4"),
                      ref_list({})}};
  s.rooms = {r};
  job.sections = {s};

  Placement p;
  p.frame = OriginId{"1", "A"};
  p.rooms = {PlacedRoom{"Living", "0'0", "-3'0", 90}};
  job.placement = p;

  DrawnRoom d;
  d.id = "D1";
  d.name = "Den";
  d.corners = {TextPoint{"0'0", "0'0"}, TextPoint{"-12'0", "0'0"}, TextPoint{"-12'0", "10'0"}};
  d.holes = std::vector<std::vector<TextPoint>>{{TextPoint{"-2'0", "2'0"}}};
  d.doors = std::vector<DrawnDoor>{};
  d.details = RoomDetails{};
  d.details->joists = Joists::y;
  job.drawn = std::vector<DrawnRoom>{d};

  job.merges = std::vector<Merge>{Merge{"M1", "Great room", {"Living", "D1"}, MergeStart{"D1", 2}}};
  job.starts = std::vector<Start>{Start{"D1", 0, BoxCorner::lower_right}};
  job.locked = std::vector<std::string>{"D1"};
  job.baked = std::vector<std::string>{};
  job.layout = Layout{};
  job.layout->carpet = false;
  job.overrides = std::vector<Override>{Override{"1", "A1", "12'7"}};
  job.numbers = Numbers::walls;
  job.sheet = false;
  job.settings = Settings{};
  job.settings->flush = true;
  job.quoted = "2026-10-03";
  job.handed_off = "2026-10-04";
  job.looked = std::vector<std::string>{"needs-a-look:1"};
  job.reader = ReaderNotes{};
  job.reader->unsure = {"hall"};
  job.north = -15;
  job.windows = std::vector<PlacedWindow>{PlacedWindow{"Living", 1, "2'0", "3'0"}};
  job.details = std::vector<PlacedDetails>{new_room_details("Living")};
  job.furniture = std::vector<PlacedFurniture>{};
  return job;
}

TEST(JobEqualityTest, EveryFieldCounts) {
  // The reference that the clones are compared with; nothing may alter it during the loop.
  const Job base = full_job();
  struct Change {
    const char* what;
    // A plain function pointer is enough because none of the lambdas captures anything.
    void (*apply)(Job&);
  };
  const Change changes[] = {
      {"case", [](Job& j) { j.case_text += " "; }},
      {"turn", [](Job& j) { j.turn = QuarterTurn::deg0; }},
      {"customer absent", [](Job& j) { j.customer.reset(); }},
      {"customer empty", [](Job& j) { j.customer = Customer{}; }},
      {"customer text", [](Job& j) { j.customer->city = "dayton"; }},
      {"named_by_last_name", [](Job& j) { j.named_by_last_name = false; }},
      {"day_number", [](Job& j) { j.day_number = 3; }},
      {"day_number absent", [](Job& j) { j.day_number.reset(); }},
      {"header member order",
       [](Job& j) {
         // Same members and same values, only their order differs, and that alone must make the
         // jobs unequal.
         auto& o = *j.header->if_object();
         std::swap(o[0], o[1]);
       }},
      {"header number kind", [](Job& j) { j.header->if_object()->at(1).value = JsonValue(2); }},
      {"header absent vs null", [](Job& j) { j.header = JsonValue(); }},
      {"notes empty", [](Job& j) { j.notes->clear(); }},
      {"notes absent", [](Job& j) { j.notes.reset(); }},
      {"sections", [](Job& j) { j.sections.clear(); }},
      {"nested ref",
       [](Job& j) {
         // Goes down through sections, rooms, corner, `through` and list to the second name,
         // turning A1 into A2. It is the deepest change in the table.
         auto& t = *j.sections[0].rooms[0].corners[0].x.as_through();
         *t.through->as_list()->at(1).as_name() = "A2";
       }},
      {"empty list ref", [](Job& j) { j.sections[0].rooms[0].corners[0].y = ref_name(""); }},
      {"placement", [](Job& j) { j.placement->rooms[0].turn = 0; }},
      {"drawn hole point", [](Job& j) { j.drawn->at(0).holes->at(0).at(0).x = "-2'1"; }},
      {"drawn holes empty", [](Job& j) { j.drawn->at(0).holes->clear(); }},
      {"drawn hole emptied", [](Job& j) { j.drawn->at(0).holes->at(0).clear(); }},
      {"drawn doors absent", [](Job& j) { j.drawn->at(0).doors.reset(); }},
      {"drawn details", [](Job& j) { j.drawn->at(0).details->joists.reset(); }},
      {"merges", [](Job& j) { j.merges->at(0).parts.pop_back(); }},
      {"starts", [](Job& j) { j.starts->at(0).box_corner.reset(); }},
      {"locked", [](Job& j) { j.locked->at(0) = "d1"; }},
      {"baked absent", [](Job& j) { j.baked.reset(); }},
      {"layout", [](Job& j) { j.layout->carpet = true; }},
      {"overrides", [](Job& j) { j.overrides->at(0).value = "12'6"; }},
      {"numbers running", [](Job& j) { j.numbers = Numbers::running; }},
      {"numbers absent", [](Job& j) { j.numbers.reset(); }},
      {"sheet", [](Job& j) { j.sheet = true; }},
      {"settings", [](Job& j) { j.settings->flush = false; }},
      {"quoted", [](Job& j) { j.quoted.reset(); }},
      {"handed_off", [](Job& j) { j.handed_off = "2026-10-05"; }},
      {"looked", [](Job& j) { j.looked->push_back("x"); }},
      {"reader", [](Job& j) { j.reader->unsure.clear(); }},
      {"north zero", [](Job& j) { j.north = 0; }},
      {"north absent", [](Job& j) { j.north.reset(); }},
      {"windows", [](Job& j) { j.windows->at(0).wall = 2; }},
      {"details", [](Job& j) { j.details->at(0).joists = Joists::unknown; }},
      {"furniture absent", [](Job& j) { j.furniture.reset(); }},
  };
  for (const auto& c : changes) {
    // A fresh clone for each row, so that changes don't pile up and a row is judged on its own
    // change alone.
    Job changed = clone_job(base);
    EXPECT_EQ(changed, base) << c.what;
    c.apply(changed);
    EXPECT_NE(changed, base) << c.what;
    // Asked in both directions, since a comparison that skips something when one side lacks it
    // could answer differently the other way round.
    EXPECT_NE(base, changed) << c.what;
    // Compared with a newly built job, because checking `base` against another clone could miss a
    // change that both share.
    EXPECT_EQ(base, full_job()) << c.what;  // the clone shared nothing
  }
}

TEST(JobEqualityTest, AbsentIsNotEmpty) {
  Job a = new_job("c", "");
  Job b = a;
  // Makes the starting state explicit: absent on one side, present with no entries on the other.
  a.notes.reset();
  b.notes = std::vector<std::string>{};
  EXPECT_NE(a, b);

  // Each block starts again from `a`, so the difference it checks is the only one.
  b = a;
  b.numbers = Numbers::running;  // shows the same plan, but is another value
  EXPECT_NE(a, b);

  b = a;
  b.north = 0;
  EXPECT_NE(a, b);

  b = a;
  b.customer = Customer{};
  EXPECT_NE(a, b);
  EXPECT_TRUE(b.customer.has_value());

  b = a;
  b.day_number = 2;
  EXPECT_NE(a, b);
  EXPECT_EQ(*b.day_number, 2u);
}

// The header is free-form JSON, so it must survive a copy as an object, a number of either kind, a
// text, a boolean or null.
TEST(JobEqualityTest, HeaderOfAnyShapeIsKeptByCopy) {
  const JsonValue shapes[] = {
      JsonValue(JsonObject{
          JsonMember{"z", JsonValue(JsonArray{JsonValue(JsonArray{}), JsonValue(nullptr)})},
          JsonMember{"a", JsonValue(JsonObject{})}}),
      JsonValue(42),
      JsonValue(-7),
      JsonValue(0.1),
      JsonValue("text"),
      JsonValue(true),
      JsonValue(),
  };
  for (const auto& shape : shapes) {
    Job job = new_job("c", "");
    job.header = shape;
    // Made through clone_job, while `other` below uses plain copying, so both ways of duplicating
    // a job are covered.
    const Job copy = clone_job(job);
    EXPECT_EQ(copy, job);
    EXPECT_EQ(*copy.header, shape);
    Job other = job;
    // Replacing the header of one copy must show up against the job it was copied from.
    other.header = JsonValue("other");
    if (shape != JsonValue("other")) {
      EXPECT_NE(other, job);
    }
  }
}

}  // namespace
}  // namespace plyfold::job
