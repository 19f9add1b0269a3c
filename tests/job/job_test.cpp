#include "job/job.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace plyfold::job {
namespace {

template <typename Record>
std::vector<std::string> keys() {
  std::vector<std::string> out;
  for (const auto& f : RecordSpec<Record>::fields) out.emplace_back(f.key);
  return out;
}

TEST(JobRecordsTest, FieldListsInDeclarationOrder) {
  using V = std::vector<std::string>;
  EXPECT_EQ(keys<Customer>(),
            (V{"last_name", "first_name", "name", "address", "city", "entry_code"}));
  EXPECT_EQ(keys<Unplaced>(), (V{"id", "value", "axis", "photo", "unsure"}));
  EXPECT_EQ(keys<ReaderProposal>(), (V{"region", "section"}));
  EXPECT_EQ(keys<ReaderNotes>(), (V{"unsure", "unplaced", "proposals"}));
  EXPECT_EQ(keys<Override>(), (V{"section", "mark", "value"}));
  for (const auto& f : RecordSpec<ReaderNotes>::fields) EXPECT_EQ(f.when, Written::not_empty);
  for (const auto& f : RecordSpec<Customer>::fields) EXPECT_EQ(f.when, Written::present);
}

TEST(JobRecordsTest, QuarterTurnDegrees) {
  const std::pair<QuarterTurn, int> table[] = {
      {QuarterTurn::deg0, 0}, {QuarterTurn::deg90, 90}, {QuarterTurn::deg180, 180},
      {QuarterTurn::deg270, 270}};
  int number = 0;
  for (const auto& [turn, degrees] : table) {
    EXPECT_EQ(static_cast<int>(turn), number++);
    EXPECT_EQ(quarter_turn_degrees(turn), degrees);
    EXPECT_EQ(quarter_turn_from_degrees(degrees), turn);
  }
  for (std::int64_t bad : {-90, 1, 45, 360, 3, 2}) {
    EXPECT_EQ(quarter_turn_from_degrees(bad), std::nullopt) << bad;
  }
}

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
  EXPECT_EQ(enum_from_word<Numbers>("Walls"), std::nullopt);
  EXPECT_EQ(static_cast<int>(Numbers::walls), 1);
}

TEST(JobRecordsTest, EmptyCustomerIsAValue) {
  const std::optional<Customer> none;
  const std::optional<Customer> empty = Customer{};
  EXPECT_NE(none, empty);
  Customer blank{};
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
  r.corners = {Corner{ref_list({ref_name("A"), ref_through(ref_name("B"), Toward::up)}),
                      ref_name("C")}};
  s.rooms = {r};
  notes.proposals = {ReaderProposal{PhotoBox{5, 6, 7, 8}, s}};
  const ReaderNotes copy = notes;

  ReaderNotes changed = notes;
  changed.proposals[0].section.rooms[0].corners[0].x.as_list()->at(1).as_through()->toward =
      Toward::down;
  EXPECT_NE(changed, notes);
  EXPECT_EQ(notes, copy);

  changed = notes;
  changed.unplaced[0].unsure = false;
  EXPECT_NE(changed, notes);
  changed = notes;
  changed.unplaced[0].axis.reset();
  EXPECT_NE(changed, notes);
}

}  // namespace
}  // namespace plyfold::job
