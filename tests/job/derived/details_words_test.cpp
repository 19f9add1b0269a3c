#include "job/derived/details_words.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "job/details.hpp"

namespace plyfold::job {
namespace {

// Builds a vent from typed size text. A size that does not parse records a failure but still
// yields a vent with a default size, so the calling test runs on.
Vent vent(DetailCount count, std::string text) {
  const auto size = parse_vent_size(text);
  EXPECT_TRUE(size.has_value()) << text;
  return Vent{count, size.value_or(VentSize{})};
}

// A label stands alone, while a phrase must fit inside a sentence and so brings its own article:
// "OSB" against "an OSB subfloor". The existing floor gets a phrase of its own because "subfloor"
// would not suit it.
TEST(DetailsWordsTest, Labels) {
  EXPECT_EQ(subfloor_label(Subfloor::of(SubfloorKind::concrete)), "Concrete");
  EXPECT_EQ(subfloor_label(Subfloor::of(SubfloorKind::osb)), "OSB");
  EXPECT_EQ(subfloor_label(Subfloor::of(SubfloorKind::existing_floor)), "Existing floor stays");
  EXPECT_EQ(subfloor_label(Subfloor::other("  Cork ")), "Cork");
  EXPECT_EQ(subfloor_label(Subfloor::other(" ")), "Other");
  EXPECT_EQ(subfloor_phrase(Subfloor::of(SubfloorKind::osb)), "an OSB subfloor");
  EXPECT_EQ(subfloor_phrase(Subfloor::of(SubfloorKind::plank_boards)), "a plank board subfloor");
  EXPECT_EQ(subfloor_phrase(Subfloor::of(SubfloorKind::existing_floor)),
            "an existing floor that stays");
  EXPECT_EQ(subfloor_phrase(Subfloor::other(" cork ")), "a cork subfloor");
  EXPECT_EQ(wall_base_label(WallBase::of(WallBaseKind::cove)), "Vinyl or rubber cove");
  EXPECT_EQ(wall_base_label(WallBase::of(WallBaseKind::none)), "None");
  EXPECT_EQ(wall_base_label(WallBase::other("")), "Other");
  EXPECT_EQ(built_in_label(BuiltInKind::of(BuiltInWhat::kitchen_island)), "Kitchen island");
  // A blank built-in falls back to "Built-in", unlike the subfloor and wall base labels, which
  // fall back to "Other".
  EXPECT_EQ(built_in_label(BuiltInKind::other("\t")), "Built-in");
  EXPECT_EQ(install_label(Install::floating), "Floating");
  EXPECT_EQ(install_label(Install::glue_down), "Glue-down");
}

TEST(DetailsWordsTest, SubfloorText) {
  RoomDetails d;
  EXPECT_EQ(subfloor_text(d), "Not known");
  d.subfloor = Subfloor::other("  ");
  EXPECT_EQ(subfloor_text(d), "Other");
  // A blank typed subfloor cannot be slotted into "a ... subfloor", so the phrase changes shape
  // instead of reading "a Other subfloor".
  EXPECT_EQ(subfloor_phrase(*d.subfloor), "a subfloor noted as Other");
  d.subfloor = Subfloor::of(SubfloorKind::plywood);
  EXPECT_EQ(subfloor_text(d), "Plywood");
  // An unset subfloor reads "Not known", which differs from a subfloor that was noted but left
  // blank, which reads "Other".
  EXPECT_EQ(subfloor_text(std::optional<Subfloor>{}), "Not known");
}

TEST(DetailsWordsTest, SubfloorProblems) {
  using O = std::optional<std::string>;
  struct Case {
    ProblemKind kind;
    O where;
    O words;
    std::string want;
  };
  // Place and words are trimmed of spaces and trailing full stops before use, and whatever ends up
  // blank is dropped along with its space or parentheses: "..." leaves plain "subfloor cracks".
  // For an uneven floor the place goes before ", needs leveling", so a full stop kept from "by the
  // patio door." would break the sentence in the middle.
  const Case cases[] = {
      {ProblemKind::uneven, "by the patio door.", "about 1/2 in.",
       "subfloor uneven by the patio door, needs leveling (about 1/2 in)"},
      {ProblemKind::cracks, "   ", "...", "subfloor cracks"},
      {ProblemKind::cracks, std::nullopt, std::nullopt, "subfloor cracks"},
      {ProblemKind::uneven, std::nullopt, std::nullopt, "subfloor uneven, needs leveling"},
      {ProblemKind::moisture, " by the tub ", std::nullopt, "subfloor moisture by the tub"},
      {ProblemKind::squeaks, std::nullopt, " loud.. ", "subfloor squeaks (loud)"},
      {ProblemKind::soft_spots, "at the door", "", "subfloor soft spot or rot at the door"},
      {ProblemKind::old_adhesive, "here", std::nullopt,
       "old adhesive or paint on the subfloor here"},
      {ProblemKind::other, std::nullopt, "ask", "subfloor problem (ask)"},
      // A place of only full stops leaves no stray space behind.
      {ProblemKind::uneven, "..", std::nullopt, "subfloor uneven, needs leveling"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(subfloor_problem_text(SubfloorProblem{c.kind, c.where, c.words}), c.want) << c.want;
  }
  const SubfloorProblem p{ProblemKind::uneven, "by the patio door.", "about 1/2 in."};
  // The note adds the room name in front and one closing full stop; the text it wraps has none of
  // its own at the end.
  EXPECT_EQ(subfloor_problem_note("Kitchen", p),
            "Kitchen: subfloor uneven by the patio door, needs leveling (about 1/2 in).");
}

TEST(DetailsWordsTest, BuiltIns) {
  // A count shows in parentheses only when it is above one, so a single vanity reads "Vanity" and
  // two islands read "Kitchen island (2)".
  EXPECT_EQ(built_in_text(BuiltIn{BuiltInKind::of(BuiltInWhat::vanity), 1, BuiltInBase::cabinet}),
            "Vanity: cabinet base, takes shoe molding");
  EXPECT_EQ(built_in_text(BuiltIn{BuiltInKind::of(BuiltInWhat::kitchen_island), 2, std::nullopt}),
            "Kitchen island (2): base not noted");
  EXPECT_EQ(built_in_text(BuiltIn{BuiltInKind::of(BuiltInWhat::cabinets), 1, std::nullopt}),
            "Cabinets: base not noted");
  EXPECT_EQ(built_in_text(BuiltIn{BuiltInKind::other(" Bench "), 3, BuiltInBase::furniture}),
            "Bench (3): furniture style, no shoe molding");

  struct Case {
    BuiltInKind what;
    DetailCount count;
    std::string want;
  };
  // Vanities and islands switch to a counted plural above one. Cabinets are plural at any tested
  // count and show no number. A typed name has no known plural, so three linen closets are asked
  // about as "each linen closet", in lower case.
  const Case cases[] = {
      {BuiltInKind::of(BuiltInWhat::vanity), 1,
       "Bath: is the vanity a cabinet base or furniture style?"},
      {BuiltInKind::of(BuiltInWhat::vanity), 2,
       "Bath: are the 2 vanities cabinet base or furniture style?"},
      {BuiltInKind::of(BuiltInWhat::kitchen_island), 1,
       "Bath: is the island a cabinet base or furniture style?"},
      {BuiltInKind::of(BuiltInWhat::kitchen_island), 2,
       "Bath: are the 2 islands cabinet base or furniture style?"},
      {BuiltInKind::of(BuiltInWhat::cabinets), 1,
       "Bath: are the cabinets cabinet base or furniture style?"},
      {BuiltInKind::of(BuiltInWhat::cabinets), 4,
       "Bath: are the cabinets cabinet base or furniture style?"},
      {BuiltInKind::other("Linen Closet"), 3,
       "Bath: is each linen closet a cabinet base or furniture style?"},
      {BuiltInKind::other("Linen Closet"), 1,
       "Bath: is the linen closet a cabinet base or furniture style?"},
      {BuiltInKind::other(" "), 1, "Bath: is the built-in a cabinet base or furniture style?"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(built_in_base_question("Bath", BuiltIn{c.what, c.count, std::nullopt}), c.want);
  }
}

TEST(DetailsWordsTest, Notes) {
  EXPECT_EQ(floor_drain_note("Laundry", Subfloor::of(SubfloorKind::osb)),
            "Laundry: floor drain on an OSB subfloor. Check the subfloor type.");
  EXPECT_EQ(ceramic_base_note("Bath"),
            "Bath: ceramic tile wall base. Plan how the floor meets it.");
  EXPECT_EQ(joist_question_note("Den", Install::staple_down),
            "Den: which way do the joists run? Staple-down hardwood goes across them.");
}

TEST(DetailsWordsTest, RoomNotesInOrder) {
  RoomDetails d;
  d.joists = Joists::unknown;
  d.subfloor = Subfloor::of(SubfloorKind::plywood);
  // The fixtures are optional and must be given a value before a member is set through the arrow;
  // writing through an empty optional is undefined.
  d.fixtures = Fixtures{};
  d.fixtures->floor_drain = 1;
  // Just the vanity leads to a question, since the cabinets already have a base noted.
  d.built_ins = {BuiltIn{BuiltInKind::of(BuiltInWhat::vanity), 1, std::nullopt},
                 BuiltIn{BuiltInKind::of(BuiltInWhat::cabinets), 1, BuiltInBase::cabinet}};
  d.wall_base = WallBase::of(WallBaseKind::ceramic_tile);
  d.subfloor_problems = {SubfloorProblem{ProblemKind::cracks, std::nullopt, std::nullopt}};
  // The order is part of the check: problems first, then wall base, built-in questions, floor
  // drain and joists. The whole vector is compared, so moving one note fails the test.
  const std::vector<std::string> want{
      "Bath: subfloor cracks.",
      "Bath: ceramic tile wall base. Plan how the floor meets it.",
      "Bath: is the vanity a cabinet base or furniture style?",
      "Bath: floor drain on a plywood subfloor. Check the subfloor type.",
      "Bath: which way do the joists run? Nail-down hardwood goes across them.",
  };
  EXPECT_EQ(room_details_notes("Bath", d, Install::nail_down), want);

  // Concrete takes a drain; glue-down and known joists need no question.
  d.subfloor = Subfloor::of(SubfloorKind::concrete);
  // Three notes remain: the cracks, the ceramic base and the vanity question. The joists are still
  // unknown here, but glue-down does not ask about them.
  EXPECT_EQ(room_details_notes("Bath", d, Install::glue_down).size(), 3u);
  d.subfloor.reset();
  d.joists = Joists::x;
  // With no subfloor set there is no drain note either, although the drain is still there, and
  // known joists silence the question even for nail-down.
  EXPECT_EQ(room_details_notes("Bath", d, Install::nail_down).size(), 3u);
  // Unset joists must raise the same question as Joists::unknown. The question comes last, which
  // is why back() finds it.
  d.joists.reset();
  EXPECT_EQ(room_details_notes("Bath", d, Install::staple_down).back(),
            "Bath: which way do the joists run? Staple-down hardwood goes across them.");
  EXPECT_TRUE(room_details_notes("Hall", RoomDetails{}, std::nullopt).empty());
}

TEST(DetailsWordsTest, AppliancesAndFixtures) {
  Appliances a;
  a.dishwasher = true;
  // The dishwasher is a yes/no flag without a count, so on its own it gives no text and adds
  // nothing to the number of items.
  EXPECT_EQ(appliances_text(a), std::nullopt);
  EXPECT_EQ(group_item_count(a), 0u);
  a.oven = 1;
  a.other = {Named{"  ", 2}};
  EXPECT_EQ(appliances_text(a), "1 Oven (range), 2 Other");
  // Items are summed by their counts, not by lines: 1 oven + 2 blank-named others = 3. A blank
  // name reads "Other" but still counts.
  EXPECT_EQ(group_item_count(a), 3u);
  a.refrigerator = 1;
  a.washer = 2;
  a.dryer = 3;
  a.other.push_back(Named{" Freezer ", 1});
  // Items come out in a fixed order, not the order they were set in, with the typed ones last in
  // list order. The counts add up as 1 + 1 + 2 + 3 + 2 + 1 = 10.
  EXPECT_EQ(appliances_text(a),
            "1 Oven (range), 1 Refrigerator, 2 Washer, 3 Dryer, 2 Other, 1 Freezer");
  EXPECT_EQ(group_item_count(a), 10u);

  Fixtures f;
  EXPECT_EQ(fixtures_text(f), std::nullopt);
  f.toilet = 1;
  f.pedestal_sink = 2;
  f.laundry_tub = 1;
  f.floor_drain = 1;
  f.other = {Named{"Bidet", 1}};
  EXPECT_EQ(fixtures_text(f), "1 Toilet, 2 Pedestal sink, 1 Laundry tub, 1 Floor drain, 1 Bidet");
  EXPECT_EQ(group_item_count(f), 6u);
}

TEST(DetailsWordsTest, Totals) {
  RoomDetails d;
  // Optional groups left unset must total zero, so the totals have to test for them before
  // reading.
  EXPECT_EQ(total_vents(d), 0u);
  EXPECT_EQ(total_appliances(d), 0u);
  EXPECT_EQ(total_fixtures(d), 0u);
  EXPECT_EQ(total_built_ins(d), 0u);
  d.vents = {vent(2, "4x10"), vent(99, "4x12")};
  d.appliances = Appliances{};
  d.appliances->dryer = 4;
  d.appliances->dishwasher = true;
  d.fixtures = Fixtures{};
  d.fixtures->other = {Named{"", 5}};
  d.built_ins = {BuiltIn{BuiltInKind::of(BuiltInWhat::vanity), 2, std::nullopt},
                 BuiltIn{BuiltInKind::of(BuiltInWhat::cabinets), 1, std::nullopt}};
  // Totals add the count of each entry: 2 + 99 = 101 vents from two entries, and 2 + 1 = 3
  // built-ins. The dryer's 4 is the whole appliance total because the dishwasher flag adds
  // nothing.
  EXPECT_EQ(total_vents(d), 101u);
  EXPECT_EQ(total_appliances(d), 4u);
  EXPECT_EQ(total_fixtures(d), 5u);
  EXPECT_EQ(total_built_ins(d), 3u);
}

TEST(DetailsWordsTest, Vents) {
  struct Case {
    std::vector<Vent> vents;
    std::optional<std::string> want;
  };
  // Vents of equal size are merged even when they are not neighbours: 2 + 1 at 4x10 with a 4x12
  // between them gives "3 at 4x10". Spacing does not make a size different, and a group shows the
  // text of its first vent. Groups follow first appearance, and a single size drops the breakdown
  // after the total.
  const Case cases[] = {
      {{}, std::nullopt},
      {{vent(1, "4x10")}, "1 vent at 4x10"},
      {{vent(2, "4x10"), vent(1, "4 x 10")}, "3 vents at 4x10"},
      {{vent(2, "4x10"), vent(1, "4x12"), vent(1, "4x10")}, "4 vents: 3 at 4x10, 1 at 4x12"},
      {{vent(2, "4x10"), vent(3, "4 x 12")}, "5 vents: 2 at 4x10, 3 at 4 x 12"},
      // Across and long are not the same size turned round.
      {{vent(1, "10x4"), vent(1, "4x10")}, "2 vents: 1 at 10x4, 1 at 4x10"},
  };
  for (const Case& c : cases) {
    RoomDetails d;
    d.vents = c.vents;
    EXPECT_EQ(vents_text(d), c.want);
  }
}

}  // namespace
}  // namespace plyfold::job

namespace plyfold::job {
namespace {

TEST(ProblemKindLabel, TheSevenLabels) {
  // These labels are worded apart from the problem sentences: the label says "Soft spots or rot",
  // while the sentence says "subfloor soft spot or rot".
  EXPECT_EQ(problem_kind_label(ProblemKind::uneven), "Uneven, needs leveling");
  EXPECT_EQ(problem_kind_label(ProblemKind::soft_spots), "Soft spots or rot");
  EXPECT_EQ(problem_kind_label(ProblemKind::old_adhesive), "Old adhesive or paint");
  EXPECT_EQ(problem_kind_label(ProblemKind::other), "Other");
}

TEST(BuiltInsCountText, BasesNotNoted) {
  const BuiltIn bare{BuiltInKind::of(BuiltInWhat::vanity), 2, std::nullopt};
  const BuiltIn based{BuiltInKind::of(BuiltInWhat::cabinets), 1, BuiltInBase::cabinet};
  struct Case {
    std::vector<BuiltIn> built_ins;
    std::optional<std::string> want;
  };
  // The text starts with a comma because it is meant to follow other words. It counts entries
  // without a base, not units: one entry of 2 vanities still reads "base not noted". The number
  // appears once there is more than one entry, as in "1 base not noted" out of three.
  const std::vector<Case> cases = {
      {{}, std::nullopt},
      {{bare}, ", base not noted"},
      {{bare, bare}, ", 2 bases not noted"},
      {{bare, based, based}, ", 1 base not noted"},
      {{based}, std::nullopt},
  };
  for (const Case& c : cases) {
    RoomDetails d;
    d.built_ins = c.built_ins;
    EXPECT_EQ(built_ins_count_text(d), c.want) << c.built_ins.size();
  }
}

}  // namespace
}  // namespace plyfold::job
