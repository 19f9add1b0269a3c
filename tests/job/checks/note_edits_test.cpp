/*
 * Checks how edits to a room's notes change its RoomDetails. Edits are applied in place through
 * apply_room_note_edit, and list entries are picked by a zero-based index. The table test compares
 * whole records, so an edit that also disturbs an unrelated field fails. Edits that name an entry
 * past the end of its list, or give a vent or built-in a count of 0, must leave the record as it
 * was.
 */
#include "job/checks/note_edits.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace plyfold::job {
namespace {

namespace ne = note_edit;

// The parsed size is used without a check, so the text has to be a size that parse_vent_size
// accepts.
Vent vent(DetailCount count, std::string text) {
  auto size = parse_vent_size(text);
  return Vent{count, *size};
}

// Sizes and counts all differ, so an edit that lands on the wrong vent shows up in the comparison.
RoomDetails three_vents() {
  RoomDetails d;
  d.vents = {vent(1, "4x10"), vent(2, "4 x 12"), vent(3, "2 1/4 x 12")};
  return d;
}

// Two entries in each list make index 3 out of range for all of them. The first problem has a
// place and the second built-in has a base, so there is something to clear.
RoomDetails two_of_each() {
  RoomDetails d = three_vents();
  d.vents.pop_back();
  d.appliances = Appliances{};
  d.appliances->other = {Named{"freezer", 1}, Named{"cooktop", 2}};
  d.subfloor_problems = {SubfloorProblem{ProblemKind::uneven, "by the door", std::nullopt},
                         SubfloorProblem{ProblemKind::moisture, std::nullopt, std::nullopt}};
  d.built_ins = {BuiltIn{BuiltInKind::of(BuiltInWhat::vanity), 1, std::nullopt},
                 BuiltIn{BuiltInKind::of(BuiltInWhat::cabinets), 2, BuiltInBase::cabinet}};
  return d;
}

// The answer is written as a change to the starting record, not as a full record. An empty
// function therefore means that the edit must change nothing.
struct Case {
  std::string name;
  RoomDetails before;
  RoomNoteEdit edit;
  std::function<void(RoomDetails&)> expect;  // turns `before` into the answer
};

TEST(ApplyRoomNoteEdit, EachRuleOnASmallRoom) {
  const std::vector<Case> cases = {
      {"AddVent adds one 4x10",
       {},
       ne::AddVent{},
       [](RoomDetails& d) {
         // 4x10 is kept as text and as sixteenths of an inch: 4 x 16 = 64 and 10 x 16 = 160.
         d.vents.push_back(Vent{1, VentSize{"4x10", 64, 160}});
       }},
      {"SetVentCount 0 leaves the count", three_vents(), ne::SetVentCount{1, 0},
       [](RoomDetails&) {}},
      {"SetVentCount is capped at 99", three_vents(), ne::SetVentCount{1, 400},
       [](RoomDetails& d) { d.vents[1].count = 99; }},
      {"removing the second of three vents", three_vents(), ne::RemoveVent{1},
       [](RoomDetails& d) { d.vents.erase(d.vents.begin() + 1); }},
      {"SetVentSize replaces the size", three_vents(), ne::SetVentSize{*parse_vent_size("6x12"), 2},
       [](RoomDetails& d) { d.vents[2].size = *parse_vent_size("6x12"); }},
      {"SetApplianceCount 0 clears that appliance",
       [] {
         // Index 2 picks the washer. Its count becomes unset rather than 0, the dryer keeps its 1,
         // and the appliance record stays.
         RoomDetails d;
         d.appliances = Appliances{};
         d.appliances->washer = 2;
         d.appliances->dryer = 1;
         return d;
       }(),
       ne::SetApplianceCount{2, 0}, [](RoomDetails& d) { d.appliances->washer.reset(); }},
      {"SetOtherCount on no appliances makes an empty record only",
       {},
       ne::SetOtherCount{0, 3, false},
       [](RoomDetails& d) { d.appliances = Appliances{}; }},
      {"SetFixtureCount of the floor drain",
       {},
       ne::SetFixtureCount{3, 1},
       [](RoomDetails& d) {
         // The room starts with no fixtures, so the edit has to make the record before it can set
         // a count in it.
         d.fixtures = Fixtures{};
         d.fixtures->floor_drain = 1;
       }},
      {"SetDishwasher makes the record",
       {},
       ne::SetDishwasher{true},
       [](RoomDetails& d) {
         d.appliances = Appliances{};
         d.appliances->dishwasher = true;
       }},
      {"AddOther fixture: unnamed, count 1",
       {},
       ne::AddOther{true},
       [](RoomDetails& d) {
         // The new entry has an empty name and a count of 1, ready to be named by a later edit.
         d.fixtures = Fixtures{};
         d.fixtures->other.push_back(Named{"", 1});
       }},
      {"SetSubfloor other over other keeps the words",
       [] {
         // Choosing other again arrives with empty words; the words already typed must survive it.
         RoomDetails d;
         d.subfloor = Subfloor::other("sleepers");
         return d;
       }(),
       ne::SetSubfloor{Subfloor::other("")}, [](RoomDetails&) {}},
      {"SetSubfloor plywood over other replaces it",
       [] {
         // Choosing a listed kind drops the typed words along with other.
         RoomDetails d;
         d.subfloor = Subfloor::other("sleepers");
         return d;
       }(),
       ne::SetSubfloor{Subfloor::of(SubfloorKind::plywood)},
       [](RoomDetails& d) { d.subfloor = Subfloor::of(SubfloorKind::plywood); }},
      {"SetSubfloorWords makes it other",
       {},
       ne::SetSubfloorWords{"sleepers"},
       [](RoomDetails& d) { d.subfloor = Subfloor::other("sleepers"); }},
      {"SetWallBase absent clears it",
       [] {
         RoomDetails d;
         d.wall_base = WallBase::of(WallBaseKind::wood);
         return d;
       }(),
       ne::SetWallBase{std::nullopt}, [](RoomDetails& d) { d.wall_base.reset(); }},
      {"index 3 of two vents", two_of_each(), ne::SetVentCount{3, 5}, [](RoomDetails&) {}},
      {"index 3 of two other appliances", two_of_each(), ne::SetOtherName{"x", 3, false},
       [](RoomDetails&) {}},
      {"index 3 of two problems", two_of_each(), ne::SetProblemWhere{"x", 3}, [](RoomDetails&) {}},
      {"index 3 of two built-ins", two_of_each(), ne::RemoveBuiltIn{3}, [](RoomDetails&) {}},
      {"AddProblem adds it bare",
       {},
       ne::AddProblem{ProblemKind::soft_spots},
       [](RoomDetails& d) {
         d.subfloor_problems.push_back({ProblemKind::soft_spots, std::nullopt, std::nullopt});
       }},
      {"SetProblemWhere cleared", two_of_each(), ne::SetProblemWhere{std::nullopt, 0},
       [](RoomDetails& d) { d.subfloor_problems[0].where.reset(); }},
      {"AddBuiltIn other with its name",
       {},
       ne::AddBuiltIn{BuiltInKind::other("hutch")},
       [](RoomDetails& d) {
         // A new built-in starts at a count of 1 with no base noted.
         d.built_ins.push_back({BuiltInKind::other("hutch"), 1, {}});
       }},
      {"SetBuiltInBase not noted", two_of_each(), ne::SetBuiltInBase{1, std::nullopt},
       [](RoomDetails& d) { d.built_ins[1].base.reset(); }},
      {"SetBuiltInCount 0 leaves it", two_of_each(), ne::SetBuiltInCount{1, 0},
       [](RoomDetails&) {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Edit and expectation work on separate copies of the same start, so neither can hide a
    // mistake in the other.
    RoomDetails got = c.before;
    apply_room_note_edit(c.edit, got);
    RoomDetails want = c.before;
    c.expect(want);
    EXPECT_EQ(got, want);
  }
}

// Later vents close the gap: after index 1 goes, the vent from index 2 is found at 1 with its
// count of 3. An index taken before a removal may therefore name another vent afterwards.
TEST(ApplyRoomNoteEdit, RemovingMovesTheRestUp) {
  RoomDetails d = three_vents();
  apply_room_note_edit(ne::RemoveVent{1}, d);
  ASSERT_EQ(d.vents.size(), 2u);
  EXPECT_EQ(d.vents[0].size.text, "4x10");
  EXPECT_EQ(d.vents[1].size.text, "2 1/4 x 12");
  EXPECT_EQ(d.vents[1].count, 3);
}

}  // namespace
}  // namespace plyfold::job
