/*
 * Checks the records for what a room holds and how they are stored: their field tables, stored
 * words, emptiness, trimming and equality. Details start as a RoomDetails, are moved into a
 * PlacedDetails by placed_from_details and come back out through details_from_placed. tidy_details
 * gives a trimmed copy, or nothing when nothing is left. The tests share no state that changes;
 * several start from full_details, which builds a new record on each call. Sides of vents are in
 * sixteenths of an inch, so 4x10 is 64 by 160.
 */
#include "job/details.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "job/record_fields.hpp"

namespace plyfold::job {
namespace {

// A record with every field set to something.
RoomDetails full_details() {
  RoomDetails d;
  // The two vents differ in count and size, so swapping them gives an unequal record, which
  // EqualityAndDeepCopies relies on.
  d.vents = {Vent{2, VentSize{"4x10", 64, 160}}, Vent{1, VentSize{"4 x 12", 64, 192}}};
  Appliances a;
  a.oven = 1;
  a.dishwasher = true;
  a.other = {Named{"Wine fridge", 1}};
  d.appliances = a;
  Fixtures f;
  f.toilet = 1;
  f.floor_drain = 2;
  d.fixtures = f;
  d.subfloor = Subfloor::of(SubfloorKind::plywood);
  d.subfloor_problems = {SubfloorProblem{ProblemKind::uneven, "by the patio door", "about 1/2 in"}};
  d.wall_base = WallBase::other("tile over slab");
  d.built_ins = {BuiltIn{BuiltInKind::of(BuiltInWhat::vanity), 1, BuiltInBase::cabinet}};
  d.joists = Joists::y;
  d.planks = Planks::across;
  return d;
}

TEST(DetailsTest, FieldListsAndWrittenRules) {
  std::vector<std::string> keys;
  for (const auto& f : RecordSpec<PlacedDetails>::fields) keys.emplace_back(f.key);
  // Comparing whole lists pins the order too: a field that is added, dropped or moved fails here
  // until the list is brought in line.
  EXPECT_EQ(keys, (std::vector<std::string>{"room", "tread_thickness", "vents", "appliances",
                                            "fixtures", "subfloor", "subfloor_problems",
                                            "wall_base", "built_ins", "joists", "planks"}));
  // PlacedDetails is the room and tread thickness, then RoomDetails as it is.
  for (std::size_t i = 0; i < RecordSpec<RoomDetails>::fields.size(); ++i) {
    // The offset of 2 steps over room and tread_thickness, so vents, at 0 in RoomDetails, is
    // compared with index 2 of PlacedDetails, and planks, at 8, with index 10.
    EXPECT_EQ(RecordSpec<RoomDetails>::fields[i].key, RecordSpec<PlacedDetails>::fields[i + 2].key);
    EXPECT_EQ(RecordSpec<RoomDetails>::fields[i].when,
              RecordSpec<PlacedDetails>::fields[i + 2].when);
  }
  struct Case {
    Written got;
    Written want;
    const char* what;
  };
  // Each row asks the field table for the rule of one key. The lists go by not_empty, while a
  // field such as joists goes by present, so for those an absent value and a default one are not
  // the same thing.
  const Case cases[] = {
      {when<RoomDetails>("vents"), Written::not_empty, "vents"},
      {when<RoomDetails>("appliances"), Written::present, "appliances"},
      {when<RoomDetails>("subfloor_problems"), Written::not_empty, "problems"},
      {when<RoomDetails>("built_ins"), Written::not_empty, "built-ins"},
      {when<RoomDetails>("joists"), Written::present, "joists"},
      {when<PlacedDetails>("room"), Written::always, "room"},
      {when<PlacedDetails>("tread_thickness"), Written::present, "tread"},
      {when<Vent>("count"), Written::always, "vent count"},
      {when<Vent>("size"), Written::always, "vent size"},
      // A Named with an empty name is written with its count alone.
      {when<Named>("name"), Written::not_empty, "named name"},
      {when<Named>("count"), Written::always, "named count"},
      // Appliances with only the dishwasher have that single key.
      {when<Appliances>("oven"), Written::present, "oven"},
      {when<Appliances>("dishwasher"), Written::when_true, "dishwasher"},
      {when<Appliances>("other"), Written::not_empty, "appliances other"},
      {when<Fixtures>("floor_drain"), Written::present, "floor drain"},
      {when<Fixtures>("other"), Written::not_empty, "fixtures other"},
      {when<SubfloorProblem>("kind"), Written::always, "problem kind"},
      {when<SubfloorProblem>("where"), Written::present, "problem where"},
      {when<SubfloorProblem>("words"), Written::present, "problem words"},
      {when<BuiltIn>("what"), Written::always, "built-in what"},
      {when<BuiltIn>("count"), Written::always, "built-in count"},
      {when<BuiltIn>("base"), Written::present, "built-in base"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
  EXPECT_EQ(RecordSpec<RoomDetails>::name, "RoomDetails");
  EXPECT_EQ(RecordSpec<SubfloorProblem>::name, "SubfloorProblem");
}

TEST(DetailsTest, WordsBothWaysInStoredOrder) {
  // Each list follows the numeric order of its enumeration, since the loop turns the index into
  // the kind: index 3 has to be plank-boards. Putting a new kind in the middle shifts the later
  // words and fails. The loop runs over this list, so a kind added at the end is checked only once
  // its word is added here.
  const std::vector<std::string_view> subfloors{
      "concrete", "plywood", "osb", "plank-boards", "particleboard", "existing-floor", "other"};
  for (std::size_t i = 0; i < subfloors.size(); ++i) {
    EXPECT_EQ(subfloor_word(static_cast<SubfloorKind>(i)), subfloors[i]);
    // The reader's result can be empty, and an empty result equals no kind, so an unknown word
    // fails here as surely as a wrong one.
    EXPECT_EQ(subfloor_from_word(subfloors[i]), static_cast<SubfloorKind>(i));
  }
  const std::vector<std::string_view> problems{"cracks",     "uneven",       "moisture", "squeaks",
                                               "soft-spots", "old-adhesive", "other"};
  for (std::size_t i = 0; i < problems.size(); ++i) {
    EXPECT_EQ(problem_kind_word(static_cast<ProblemKind>(i)), problems[i]);
    EXPECT_EQ(problem_kind_from_word(problems[i]), static_cast<ProblemKind>(i));
  }
  // The word none is a kind of its own, at index 3, and not a way of saying that no wall base was
  // given.
  const std::vector<std::string_view> bases{"wood", "cove", "ceramic-tile", "none", "other"};
  for (std::size_t i = 0; i < bases.size(); ++i) {
    EXPECT_EQ(wall_base_word(static_cast<WallBaseKind>(i)), bases[i]);
    EXPECT_EQ(wall_base_from_word(bases[i]), static_cast<WallBaseKind>(i));
  }
  const std::vector<std::string_view> whats{"vanity", "kitchen-island", "cabinets", "other"};
  for (std::size_t i = 0; i < whats.size(); ++i) {
    EXPECT_EQ(built_in_kind_word(static_cast<BuiltInWhat>(i)), whats[i]);
    EXPECT_EQ(built_in_kind_from_word(whats[i]), static_cast<BuiltInWhat>(i));
  }
  EXPECT_EQ(built_in_base_word(BuiltInBase::cabinet), "cabinet");
  EXPECT_EQ(built_in_base_from_word("furniture"), BuiltInBase::furniture);
  EXPECT_EQ(joists_word(Joists::unknown), "unknown");
  EXPECT_EQ(joists_from_word("y"), Joists::y);
  EXPECT_EQ(planks_word(Planks::along), "along");
  EXPECT_EQ(planks_from_word("across"), Planks::across);
  // The value forms give the word of their kind, text or not.
  EXPECT_EQ(subfloor_word(Subfloor::other("slab")), "other");
  EXPECT_EQ(wall_base_word(WallBase::of(WallBaseKind::none)), "none");
  EXPECT_EQ(built_in_kind_word(BuiltInKind::of(BuiltInWhat::kitchen_island)), "kitchen-island");

  // Reading a word is exact. Capitals, an underscore or a space in place of the hyphen, a
  // shortened word, an empty text and a trailing space each give nothing, with no nearest match.
  EXPECT_FALSE(subfloor_from_word("OSB"));
  EXPECT_FALSE(problem_kind_from_word("soft_spots"));
  EXPECT_FALSE(wall_base_from_word("ceramic tile"));
  EXPECT_FALSE(built_in_kind_from_word("island"));
  EXPECT_FALSE(built_in_base_from_word(""));
  EXPECT_FALSE(joists_from_word("X"));
  EXPECT_FALSE(planks_from_word("along "));
}

TEST(DetailsTest, OtherCarriesItsTextAndNothingElseDoes) {
  // A default Subfloor is concrete, the kind with value 0, so it can't stand for a subfloor nobody
  // gave; RoomDetails leaves the field absent for that.
  EXPECT_EQ(Subfloor().kind(), SubfloorKind::concrete);
  EXPECT_TRUE(Subfloor::of(SubfloorKind::other).is_other());
  // There is one value for an other without text, whichever way it is made, so the two can be
  // compared without looking at how they came about.
  EXPECT_EQ(Subfloor::of(SubfloorKind::other), Subfloor::other(""));
  // Equality doesn't trim: a single space is a different text from none. Trimming is left to
  // tidy_details.
  EXPECT_NE(Subfloor::other(""), Subfloor::other(" "));
  EXPECT_EQ(Subfloor::of(SubfloorKind::osb).text(), "");
  // A stated "none" wall base differs from an absent one.
  RoomDetails stated;
  stated.wall_base = WallBase::of(WallBaseKind::none);
  EXPECT_NE(stated, RoomDetails{});
  // Saying there is no wall base is an answer, so the record counts as filled.
  EXPECT_FALSE(room_details_empty(stated));
}

TEST(DetailsTest, SmallConstructors) {
  const PlacedDetails fresh = new_room_details("Stairs 1");
  EXPECT_EQ(fresh.room, "Stairs 1");
  EXPECT_FALSE(fresh.tread_thickness);
  // The room's name doesn't count as content: a record that has only its room is empty.
  EXPECT_TRUE(placed_details_empty(fresh));
  PlacedDetails expected;
  expected.room = "Stairs 1";
  EXPECT_EQ(fresh, expected);

  const Vent v = new_vent();
  EXPECT_EQ(v.count, 1);
  EXPECT_EQ(v.size, (VentSize{"4x10", 64, 160}));

  struct Case {
    std::uint32_t n;
    // Empty for a count of 0, so that a cleared count becomes an absent field and not a stored 0.
    std::optional<DetailCount> want;
  };
  // 99 and 100 sit on either side of the cap: 99 passes through and 100 comes back as 99. The
  // largest 32-bit value has to be capped as well, not wrapped round to a small count.
  const Case cases[] = {{0, std::nullopt},   {1, 1}, {42, 42}, {99, 99}, {100, 99}, {250, 99},
                        {4'294'967'295u, 99}};
  for (const Case& c : cases) EXPECT_EQ(clamp_count(c.n), c.want) << c.n;
  EXPECT_EQ(flag_or_zero(std::nullopt), 0);
  // A number that is set passes through as it is: 7 stays 7 and isn't reduced to 1.
  EXPECT_EQ(flag_or_zero(7), 7);
}

TEST(DetailsTest, SameVentSizeComparesSidesOnly) {
  const VentSize a{"4x10", 64, 160};
  EXPECT_TRUE(same_vent_size(a, VentSize{"4 X 10", 64, 160}));
  EXPECT_NE(a, (VentSize{"4 X 10", 64, 160}));  // yet the records differ
  // The sides are compared in order, across with across and long with long: 64 by 160 is not 160
  // by 64, though the opening has the same two measures.
  EXPECT_FALSE(same_vent_size(a, VentSize{"10x4", 160, 64}));
}

TEST(DetailsTest, MovingDetailsInAndOut) {
  PlacedDetails placed = new_room_details("R1");
  // Thickness has a finer scale than lengths, 203,200 to the inch: 3/4 of that is 152,400. The
  // typed text is kept beside the value.
  placed.tread_thickness = units::TypedThickness{"3/4", 152'400};
  const RoomDetails d = full_details();
  placed_from_details(placed, d);
  // The way in and the way out have to cover the same nine fields; one forgotten in either
  // function would come back at its default and make the records differ.
  EXPECT_EQ(details_from_placed(placed), d);
  EXPECT_EQ(placed.room, "R1");
  EXPECT_EQ(placed.tread_thickness->text, "3/4");
  EXPECT_FALSE(placed_details_empty(placed));

  // With nothing, all nine are cleared; the room and tread stay.
  placed_from_details(placed, std::nullopt);
  // Passing nothing overwrites what was there and doesn't merge: the nine fields set above must
  // all be back at their defaults.
  EXPECT_EQ(details_from_placed(placed), RoomDetails{});
  EXPECT_EQ(placed.room, "R1");
  ASSERT_TRUE(placed.tread_thickness);
  EXPECT_EQ(placed.tread_thickness->value, 152'400);
  // The tread thickness counts as content of a PlacedDetails even with the nine fields cleared;
  // only once it is reset below is the record empty.
  EXPECT_FALSE(placed_details_empty(placed));
  placed.tread_thickness.reset();
  EXPECT_TRUE(placed_details_empty(placed));
}

TEST(DetailsTest, EmptinessTests) {
  // The three answers differ on purpose, so each row states all of them. room_details_empty passes
  // over joists and planks and looks inside appliances and fixtures; placed_details_empty counts a
  // field that is merely present; tidy_details first drops what has nothing set and then sees
  // whether anything remains.
  struct Case {
    const char* what;
    RoomDetails details;
    bool room_empty;    // room_details_empty
    bool placed_empty;  // placed_details_empty of the same nine fields
    bool tidied_away;   // tidy_details gives nothing
  };
  std::vector<Case> cases;
  cases.push_back({"nothing", RoomDetails{}, true, true, true});
  RoomDetails d;
  d.joists = Joists::unknown;
  // Joists alone leave room_details_empty true, so dropping a record on that answer would lose
  // them. tidy_details keeps the record.
  cases.push_back({"only joists", d, true, false, false});
  // push_back has copied d into the row, so resetting it here leaves earlier rows alone and keeps
  // their values out of the next one.
  d = {};
  d.planks = Planks::along;
  cases.push_back({"only planks", d, true, false, false});
  d = {};
  d.appliances = Appliances{};
  // Present but with nothing inside: empty to room_details_empty, content to placed_details_empty,
  // and removed by tidy_details, which then has nothing left to give.
  cases.push_back({"appliances with nothing set", d, true, false, true});
  d = {};
  d.fixtures = Fixtures{};
  cases.push_back({"fixtures with nothing set", d, true, false, true});
  d = {};
  d.appliances = Appliances{};
  d.appliances->dishwasher = true;
  cases.push_back({"only the dishwasher", d, false, false, false});
  d = {};
  d.fixtures = Fixtures{};
  // An entry in the list counts even when its name is blank, since it still has its count.
  d.fixtures->other = {Named{"  ", 1}};
  cases.push_back({"an own fixture with a blank name", d, false, false, false});
  d = {};
  d.vents = {new_vent()};
  cases.push_back({"a vent", d, false, false, false});
  d = {};
  d.subfloor = Subfloor::other("   ");
  cases.push_back({"a blank other subfloor", d, false, false, false});
  d = {};
  // The kind alone makes a problem worth keeping, whatever its texts hold.
  d.subfloor_problems = {SubfloorProblem{ProblemKind::squeaks, " ", ""}};
  cases.push_back({"a problem with blank texts", d, false, false, false});
  d = {};
  d.built_ins = {BuiltIn{BuiltInKind::other(""), 1, std::nullopt}};
  cases.push_back({"a built-in", d, false, false, false});
  cases.push_back({"everything", full_details(), false, false, false});
  for (const Case& c : cases) {
    EXPECT_EQ(room_details_empty(c.details), c.room_empty) << c.what;
    // A new record for each row, without a tread thickness, so that placed_details_empty depends
    // on the nine fields alone.
    PlacedDetails placed = new_room_details("R");
    placed_from_details(placed, c.details);
    EXPECT_EQ(placed_details_empty(placed), c.placed_empty) << c.what;
    EXPECT_EQ(!tidy_details(c.details).has_value(), c.tidied_away) << c.what;
  }
}

TEST(DetailsTest, TidyTrimsAndKeeps) {
  RoomDetails d;
  Appliances a;
  // The second entry has a blank name but a count of 2. It must stay, with the empty name, because
  // dropping it would lose the count.
  a.other = {Named{"  Wine fridge ", 1}, Named{"   ", 2}};
  d.appliances = a;
  Fixtures f;
  f.other = {Named{"\tBidet\n", 1}};
  d.fixtures = f;
  d.subfloor = Subfloor::other("  slab  ");
  d.wall_base = WallBase::other(" base shoe ");
  d.built_ins = {BuiltIn{BuiltInKind::other("  Linen Closet "), 3, std::nullopt},
                 BuiltIn{BuiltInKind::of(BuiltInWhat::vanity), 2, BuiltInBase::furniture}};
  // Blank words become absent here, unlike a blank name in Named, which becomes the empty text.
  // The second problem has a no-break space in front and an ideographic space behind, so trimming
  // has to know more than the ASCII blanks.
  d.subfloor_problems = {SubfloorProblem{ProblemKind::uneven, "  by the patio door. ", "   "},
                         SubfloorProblem{ProblemKind::other, std::nullopt, "\u00A0rot\u3000"}};
  d.vents = {Vent{3, VentSize{" 4x10 ", 64, 160}}};  // vents are not touched
  d.joists = Joists::x;

  const auto t = tidy_details(d);
  // Stops the test when tidying gave nothing, since every check below reads through t.
  ASSERT_TRUE(t);
  ASSERT_TRUE(t->appliances);
  EXPECT_EQ(t->appliances->other, (std::vector<Named>{Named{"Wine fridge", 1}, Named{"", 2}}));
  ASSERT_TRUE(t->fixtures);
  EXPECT_EQ(t->fixtures->other, (std::vector<Named>{Named{"Bidet", 1}}));
  EXPECT_EQ(t->subfloor, Subfloor::other("slab"));
  EXPECT_EQ(t->wall_base, WallBase::other("base shoe"));
  EXPECT_EQ(t->built_ins[0].what, BuiltInKind::other("Linen Closet"));
  EXPECT_EQ(t->built_ins[0].count, 3);
  // A built-in that isn't other has no text to trim and must come through whole, its base
  // included.
  EXPECT_EQ(t->built_ins[1], d.built_ins[1]);
  EXPECT_EQ(t->subfloor_problems,
            (std::vector<SubfloorProblem>{
                SubfloorProblem{ProblemKind::uneven, "by the patio door.", std::nullopt},
                SubfloorProblem{ProblemKind::other, std::nullopt, "rot"}}));
  EXPECT_EQ(t->vents, d.vents);
  EXPECT_EQ(t->joists, Joists::x);
}

TEST(DetailsTest, TidyEdgeCases) {
  // A blank other subfloor stays other, with the empty text.
  RoomDetails blank;
  blank.subfloor = Subfloor::other("   ");
  const auto tb = tidy_details(blank);
  ASSERT_TRUE(tb);
  EXPECT_EQ(tb->subfloor, Subfloor::other(""));

  // A problem whose texts are blank is kept, its texts absent.
  RoomDetails problem;
  problem.subfloor_problems = {SubfloorProblem{ProblemKind::moisture, "  ", "\t"}};
  const auto tp = tidy_details(problem);
  ASSERT_TRUE(tp);
  EXPECT_EQ(tp->subfloor_problems, (std::vector<SubfloorProblem>{SubfloorProblem{
                                       ProblemKind::moisture, std::nullopt, std::nullopt}}));

  // Only joists survives tidying.
  RoomDetails joists;
  joists.joists = Joists::y;
  // The left side is an optional, so this checks both that something came back and that it equals
  // the input.
  EXPECT_EQ(tidy_details(joists), joists);

  // Appliances with nothing set go; with only the dishwasher they stay whole.
  RoomDetails appliances;
  appliances.appliances = Appliances{};
  // The vent keeps the record from being tidied away as a whole, so that the loss of the
  // appliances can be seen by itself.
  appliances.vents = {new_vent()};
  const auto ta = tidy_details(appliances);
  ASSERT_TRUE(ta);
  EXPECT_FALSE(ta->appliances);
  appliances.appliances->dishwasher = true;
  EXPECT_EQ(tidy_details(appliances), appliances);

  // A record already tidy comes back equal.
  EXPECT_EQ(tidy_details(tidy_details(full_details()).value()), tidy_details(full_details()));
}

TEST(DetailsTest, TidyOneProblemAndOneNote) {
  struct Case {
    std::optional<std::string> in;
    std::optional<std::string> out;
  };
  // One rule for all optional texts: absent, empty and blank come out absent, and anything else
  // loses its outer white space. The last row uses em spaces.
  const Case cases[] = {
      {std::nullopt, std::nullopt},    {"", std::nullopt},
      {" \t\n", std::nullopt},         {"by the tub", "by the tub"},
      {"  by the tub ", "by the tub"}, {"\u2003x\u2003", "x"},
  };
  for (const Case& c : cases) {
    // The same text goes into both where and words, so a trim left out of either one shows.
    const SubfloorProblem p =
        tidy_subfloor_problem(SubfloorProblem{ProblemKind::old_adhesive, c.in, c.in});
    EXPECT_EQ(p.kind, ProblemKind::old_adhesive);
    EXPECT_EQ(p.where, c.out);
    EXPECT_EQ(p.words, c.out);
    const units::TypedThickness th{"1/2", 101'600};
    const Noted n = tidy_noted(Noted{c.in, th});
    EXPECT_EQ(n.words, c.out);
    // Tidying a note touches its words only; a thickness stays even when the words go.
    EXPECT_EQ(n.thickness, th);
  }
  EXPECT_EQ(tidy_noted(Noted{}), Noted{});
}

TEST(DetailsTest, EqualityAndDeepCopies) {
  const RoomDetails base = full_details();
  RoomDetails copy = base;
  EXPECT_EQ(copy, base);
  // Changes a name two levels down, in a list inside the optional appliances. If the copy shared
  // that list, base would change with it.
  copy.appliances->other[0].name += "!";
  EXPECT_NE(copy, base);
  EXPECT_EQ(base.appliances->other[0].name, "Wine fridge");

  // One copy for each change below, at indices 0 to 11. A copy left unchanged would equal base and
  // fail the loop, so the size has to grow with the list of changes.
  std::vector<RoomDetails> changed(12, base);
  changed[0].vents.pop_back();
  std::swap(changed[1].vents[0], changed[1].vents[1]);
  changed[2].appliances.reset();
  changed[3].fixtures->pedestal_sink = 1;
  changed[4].subfloor = Subfloor::of(SubfloorKind::osb);
  changed[5].subfloor_problems[0].words.reset();
  // A trailing space is enough to make two texts differ, as equality compares them untrimmed.
  changed[6].wall_base = WallBase::other("tile over slab ");
  changed[7].built_ins[0].base.reset();
  changed[8].joists.reset();
  changed[9].planks = Planks::along;
  changed[10].appliances->dishwasher = false;
  // Only the text changes while the sides stay 64 by 160: same_vent_size would call these the
  // same, equality must not.
  changed[11].vents[0].size.text = "4 x 10";
  for (std::size_t i = 0; i < changed.size(); ++i) EXPECT_NE(changed[i], base) << i;
}

}  // namespace
}  // namespace plyfold::job
