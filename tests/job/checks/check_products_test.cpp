/*
 * Tests check_products_and_layout on products and on the layout's rooms: roll widths, repeats, box
 * and waste numbers, product names, seam shifts, splits and fills. The small helpers wrap one
 * product or one room in an otherwise empty job, so the returned list holds just what that item
 * caused. Measured values in the expected problems are whole sixteenths of an inch, so 2'2 15/16
 * is 26 × 16 + 15 = 431.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "job/checks/check.hpp"
#include "problem_print.hpp"

namespace plyfold::job {
namespace {

using namespace problem;
using units::LengthError;

RoomLayout room_layout(std::string room) {
  RoomLayout r;
  r.room = std::move(room);
  return r;
}

Job job_with(Layout layout) {
  Job job;
  job.layout = std::move(layout);
  return job;
}

// Puts the product alone in a layout, so an unnamed one would be reported as "Product 1".
std::vector<JobProblem> check_product(Product p) {
  Layout layout;
  layout.products = {std::move(p)};
  return check_products_and_layout(job_with(layout));
}

std::vector<JobProblem> check_room(RoomLayout room) {
  Layout layout;
  layout.rooms = {std::move(room)};
  return check_products_and_layout(job_with(layout));
}

TEST(CheckProducts, NoLayoutNoProblems) { EXPECT_TRUE(check_products_and_layout(Job{}).empty()); }

TEST(CheckProducts, RollWidths) {
  struct Case {
    std::string text;
    std::optional<JobProblem> want;
  };
  // Both ends of the range are allowed: 2'3 is 432 sixteenths and 30'0 is 5,760, so 431 and 5,761
  // are the nearest values refused. A bare "12" is no roll width, unlike a repeat. Its reason is
  // taken from units::parse_length, so the case follows the parser instead of fixing the reason
  // here.
  const std::vector<Case> cases = {
      {"2'3", std::nullopt},
      {"30'0", std::nullopt},
      {"12'", std::nullopt},
      {"2'2 15/16", RollWidthOutOfRange{431}},
      {"30'0 1/16", RollWidthOutOfRange{5'761}},
      {"12", ProductNumberNotLength{"layout roll", "12", units::parse_length("12").error()}},
      {"", ProductNumberNotLength{"layout roll", "", LengthError::Empty}},
  };
  for (const auto& c : cases) {
    // The same text goes through the direct call and through a whole layout; both must give the
    // same problem under the label "layout roll".
    EXPECT_EQ(check_roll_width_text("layout roll", c.text), c.want) << c.text;
    Layout layout;
    layout.roll = c.text;
    const auto got = check_products_and_layout(job_with(layout));
    EXPECT_EQ(got, c.want ? std::vector<JobProblem>{*c.want} : std::vector<JobProblem>{}) << c.text;
  }
  EXPECT_EQ(job_problem_text(RollWidthOutOfRange{431}),
            "A 2'2 15/16 roll can't be laid out (2'3 to 30'0): the carpet is laid out on 12'0 "
            "until it's fixed.");
}

TEST(CheckProducts, Repeats) {
  struct Case {
    std::string text;
    std::vector<JobProblem> want;
  };
  // A repeat must be over 0 and at most 12'0, which is 144 × 16 = 2,304 sixteenths. That is why
  // 12'0 passes and 2,305 does not. Blanks around a number are ignored.
  const std::vector<Case> cases = {
      {"18", {}},  // a bare number is inches
      {" 18 ", {}},
      {"1'6", {}},
      {"18\"", {}},
      {"12'0", {}},
      {"0", {RepeatOutOfRange{"Berber", RepeatWord::width, 0}}},
      {"12'0 1/16", {RepeatOutOfRange{"Berber", RepeatWord::width, 2'305}}},
      {"eighteen",
       {ProductNumberNotLength{"Berber width repeat", "eighteen", LengthError::NotALength}}},
  };
  for (const auto& c : cases) {
    Product p;
    p.name = "Berber";
    p.width_repeat = c.text;
    EXPECT_EQ(check_product(p), c.want) << c.text;
  }
}

TEST(CheckProducts, UnnamedProductsAreCountedFromOne) {
  Layout layout;
  Product first;
  first.name = "Plush";
  Product second;
  // 2305 inches × 16 gives the 36,880 expected below.
  second.length_repeat = "2305";  // bare: inches, far past 12'0
  second.roll = "40'";
  // A match needs a length repeat. One is given here, though out of range, so no
  // MatchWithoutRepeat is added to the RepeatOutOfRange.
  second.match = Match::straight;
  layout.products = {first, second};
  const std::vector<JobProblem> want = {
      RollWidthOutOfRange{7'680},
      RepeatOutOfRange{"Product 2", RepeatWord::length, 36'880},
  };
  EXPECT_EQ(check_products_and_layout(job_with(layout)), want);
  // The number in "Product 2" is the place in the whole list, named products included, not a count
  // of the unnamed ones.
  Product third;
  third.length_repeat = "12'0 1/16";
  layout.products = {first, third};
  const auto got = check_products_and_layout(job_with(layout));
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(job_problem_text(got[0]),
            "Product 2: a length repeat of 12'0 1/16 can't be (over 0, up to 12'0): it's laid out "
            "as plain "
            "carpet until it's fixed.");
}

TEST(CheckProducts, OtherProductNumbers) {
  Product p;
  p.name = "Oak";
  p.roll = "13'";
  p.width_repeat = "9";
  // The width repeat alone does not satisfy the match; once a length repeat is set further down,
  // the problem goes away.
  p.match = Match::half_drop;
  p.box_sf = "lots";
  p.waste = "100.1";
  const std::vector<JobProblem> want = {
      MatchWithoutRepeat{"Oak"},
      BadBoxSf{"Oak", "lots"},
      BadWaste{"Oak", "100.1"},
  };
  EXPECT_EQ(check_product(p), want);
  // The same product is mended field by field. The box size may carry its unit and the waste a
  // percent sign, and 100 is still allowed where 100.1 was not.
  p.box_sf = "22.5 SF";
  p.waste = "100%";
  p.length_repeat = "9";
  EXPECT_TRUE(check_product(p).empty());
  p.waste = "x";
  EXPECT_EQ(check_product(p), (std::vector<JobProblem>{BadWaste{"Oak", "x"}}));
}

TEST(CheckProducts, LayoutRoomProducts) {
  Layout layout;
  Product named;
  // Names are compared without the blanks around them, so "  Plush " and " Plush" are the same
  // product. A blank or empty room product names none and is no problem, and the unknown name is
  // reported trimmed, as "Berber".
  named.name = "  Plush ";
  Product unnamed;
  layout.products = {named, unnamed};
  RoomLayout a = room_layout("R1");
  a.product = " Plush";
  RoomLayout b = room_layout("R2");
  b.product = "  ";
  RoomLayout c = room_layout("R3");
  c.product = " Berber ";
  RoomLayout d = room_layout("R4");
  d.product = "";
  layout.rooms = {a, b, c, d};
  EXPECT_EQ(check_products_and_layout(job_with(layout)),
            (std::vector<JobProblem>{UnknownProductName{"R3", "Berber"}}));
}

TEST(CheckProducts, SeamShifts) {
  struct Case {
    std::string text;
    std::vector<JobProblem> want;
  };
  // A shift may be negative but must come to whole inches. 0'3 1/2 is 3.5 × 16 = 56 sixteenths,
  // and the sign is kept in the problem. "-3" fails earlier, because without a foot mark it does
  // not read as a length.
  const std::vector<Case> cases = {
      {"-3",
       {ProductNumberNotLength{"layout room R shift", "-3",
                               units::parse_signed_length("-3").error()}}},
      {"-0'3", {}},
      {"0'3", {}},
      {"0'3 1/2", {ShiftNotWholeInches{"R", 56}}},
      {"-0'3 1/2", {ShiftNotWholeInches{"R", -56}}},
  };
  for (const auto& c : cases) {
    RoomLayout room = room_layout("R");
    room.shift = c.text;
    EXPECT_EQ(check_room(room), c.want) << c.text;
  }
}

TEST(CheckProducts, Splits) {
  struct Case {
    std::vector<std::uint32_t> split;
    bool fine;
  };
  // A split list may be empty or hold one or two steps, strictly rising and from 1 up, so {2, 2}
  // fails as well as {3, 1}. The last two cases fix the upper end: the largest std::uint32_t is
  // refused and the number just below it is accepted.
  const std::vector<Case> cases = {
      {{}, true},
      {{1}, true},
      {{2, 5}, true},
      {{2, 2}, false},
      {{3, 1}, false},
      {{0}, false},
      {{1, 2, 3}, false},
      {{4'294'967'294u}, true},
      {{4'294'967'295u}, false},
  };
  for (const auto& c : cases) {
    RoomLayout room = room_layout("Stairs");
    room.split = c.split;
    const auto want =
        c.fine ? std::vector<JobProblem>{} : std::vector<JobProblem>{BadSplit{"Stairs", c.split}};
    EXPECT_EQ(check_room(room), want);
  }
  EXPECT_EQ(job_problem_text(BadSplit{"Stairs", {3, 1}}),
            "Stairs: split after step 3, 1 can't be: up to 2 splits, low to high, after step 1 or "
            "more. The "
            "draft's is used.");
}

TEST(CheckProducts, Fills) {
  RoomLayout room = room_layout("R");
  // Piece counts 0 and 6 are refused, while 2, 3 and 5 pass. A bad count doesn't stop the check:
  // fill 2 still has its positions read, giving 12.5 × 16 = 200 sixteenths for the first and an
  // unreadable text for the second. The repeat of fill 1 is reported once, at its second entry.
  room.fills = {
      FillEdit{1, 2, {"1'", "2'"}}, FillEdit{1, 3, {}}, FillEdit{2, 0, {"1'0 1/2", "x"}},
      FillEdit{3, 6, {}},           FillEdit{4, 5, {}},
  };
  const std::vector<JobProblem> want = {
      FillSetTwice{"R", 1},
      FillPieceCount{"R", 2, 0},
      ShiftNotWholeInches{"R", 200},
      ProductNumberNotLength{"layout room R fill 2 at", "x", LengthError::NotALength},
      FillPieceCount{"R", 3, 6},
  };
  const auto got = check_room(room);
  EXPECT_EQ(got, want);
  EXPECT_EQ(job_problem_text(got[2]), "R: seam shift 1'0 1/2 isn't whole inches.");
}

TEST(CheckProducts, LayoutRoomsInOrder) {
  Layout layout;
  // Both entries name room R. The repeat is reported before the second entry's own faults, and
  // that entry is still checked in full.
  RoomLayout first = room_layout("R");
  first.shift = "0'1 1/2";
  RoomLayout second = room_layout("R");
  second.split = std::vector<std::uint32_t>{0};
  layout.rooms = {first, second};
  const std::vector<JobProblem> want = {
      ShiftNotWholeInches{"R", 24},
      LayoutRoomTwice{"R"},
      BadSplit{"R", {0}},
  };
  EXPECT_EQ(check_products_and_layout(job_with(layout)), want);
}

}  // namespace
}  // namespace plyfold::job
