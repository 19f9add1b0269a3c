/*
 * Checks the arithmetic that ties a piece of furniture, recorded in its room's own coordinates, to
 * the box it covers on the plan. A RoomFrame takes room coordinates to plan coordinates;
 * furniture_plan_box goes that way and furniture_from_plan_box comes back. Lengths are whole
 * sixteenths of an inch, so 16 is an inch. Later cases carry a piece into a changed room, word its
 * name, and list the rooms laid with a product other than the first of its kind.
 */
#include "plan/rebuild/placed_furniture.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "geom/box.hpp"
#include "geom/point.hpp"
#include "job/derived/room_product.hpp"
#include "job/furniture.hpp"
#include "job/product.hpp"
#include "plan/model/coordinate_limits.hpp"
#include "plan/model/transforms.hpp"
#include "plan/rebuild/recompute_fixtures.hpp"
#include "units/length.hpp"

namespace plyfold::plan {
namespace {

using geom::PlanBox;
using geom::PlanPoint;

using ::plyfold::plan::test::kMax;

using recompute_fixtures::furniture_piece;

const RoomFrame identity{};
// After the origin come two direction pairs: where a step along room x goes on the plan, then a
// step along room y. Here x goes to (0, 1) and y to (-1, 0), so room (10, 20) lands on (40 - 20,
// -20 + 10) = (20, -10).
const RoomFrame quarter{{40, -20}, 0, 1, -1, 0};  // a quarter turn clockwise
const RoomFrame mirrored{{7, 9}, -1, 0, 0, 1};    // x counted leftwards
const RoomFrame crossed{{-3, 5}, 0, -1, -1, 0};   // turned and mirrored

TEST(PlanFurnitureBox, DrawnRoomPieceHangsBelowItsSpot) {
  const PlanPoint centre{1000, 2000};
  const job::Furniture sofa = furniture_piece("Sofa", 84, 36, {100, 50});
  // The spot is the piece's least corner in room coordinates, and a drawn room counts y upwards.
  // Room y 50 to 86 therefore becomes plan y 1914 to 1950, with the spot's own edge as max_y.
  EXPECT_EQ(furniture_plan_box(drawn_frame(centre), sofa),
            (PlanBox{1100, 2000 - 50 - 36, 1100 + 84, 2000 - 50}));
  EXPECT_FALSE(furniture_turned_on_plan(drawn_frame(centre), sofa));

  // Turned, the width runs along y and the depth along x.
  const job::Furniture turned = furniture_piece("Sofa", 84, 36, {100, 50}, true);
  EXPECT_EQ(furniture_plan_box(drawn_frame(centre), turned),
            (PlanBox{1100, 2000 - 50 - 84, 1100 + 36, 2000 - 50}));
  EXPECT_TRUE(furniture_turned_on_plan(drawn_frame(centre), turned));
}

TEST(PlanFurnitureBox, QuarterFrameSwapsTheAxesAndTheTurn) {
  // Room x runs down the plan, room y runs leftwards.
  const job::Furniture bed = furniture_piece("Bed", 60, 80, {10, 20});
  EXPECT_EQ(furniture_plan_box(quarter, bed), (PlanBox{40 - 20 - 80, -20 + 10, 40 - 20, -20 + 70}));
  EXPECT_TRUE(furniture_turned_on_plan(quarter, bed));
  EXPECT_FALSE(furniture_turned_on_plan(quarter, furniture_piece("Bed", 60, 80, {10, 20}, true)));
}

TEST(PlanFurnitureBox, BackFromTheBoxGivesTheSameSpotAndTurn) {
  for (const RoomFrame& frame : {identity, quarter, mirrored, crossed, drawn_frame({5, 5})}) {
    for (const bool turned : {false, true}) {
      const job::Furniture table = furniture_piece("Table", 72, 42, {-30, 17}, turned);
      const PlanBox box = furniture_plan_box(frame, table);
      // The record handed in has another spot and the opposite turn, so the pieces match only if
      // both are replaced by what the box and the plan turn say.
      job::Furniture other = furniture_piece("Table", 72, 42, {999, 999}, !turned);
      const job::Furniture back =
          furniture_from_plan_box(frame, other, box, furniture_turned_on_plan(frame, table));
      EXPECT_EQ(back, table) << "m00 " << frame.m00 << " m01 " << frame.m01;
    }
  }
}

TEST(PlanFurnitureBox, NameAndSidesComeFromTheRecordNotTheBox) {
  const job::Furniture dresser = furniture_piece("Dresser", 60, 20, {0, 0});
  // The box is 497 by 596, unlike the 60 by 20 dresser; its least corner and the turn flag are all
  // that reach the result.
  const job::Furniture placed =
      furniture_from_plan_box(identity, dresser, PlanBox{3, 4, 500, 600}, true);
  EXPECT_EQ(placed.name, "Dresser");
  EXPECT_EQ(placed.width, dresser.width);
  EXPECT_EQ(placed.depth, dresser.depth);
  EXPECT_EQ(placed.at, (PlanPoint{3, 4}));
  EXPECT_TRUE(placed.turned);
}

TEST(PlanFurnitureBox, FarCornerSaturatesInsteadOfWrapping) {
  const job::Furniture wide = furniture_piece("", 19'200, 19'200, {kMax - 5, kMax - 5});
  EXPECT_EQ(furniture_plan_box(identity, wide), (PlanBox{kMax - 5, kMax - 5, kMax, kMax}));
  const job::Furniture low =
      furniture_piece("", 19'200, 16, {0, std::numeric_limits<std::int64_t>::min()});
  // Turning y over at the lowest value still lands on the plan's edge.
  const PlanBox box = furniture_plan_box(drawn_frame({0, 0}), low);
  // The near edge is the lowest value, whose negation does not fit in 64 bits and stops at kMax.
  // The far edge, 16 higher, negates exactly to kMax - 15, which leaves the box 15 deep rather
  // than 16.
  EXPECT_EQ(box.max_y, kMax);
  EXPECT_EQ(box.min_y, kMax - 15);
}

TEST(PlanFurnitureSnap, RoomCoordinatesGoToTheNearestInchHalvesAway) {
  const PlanPoint centre{1000, 1000};
  const RoomFrame drawn = drawn_frame(centre);
  // Room (8, -8) is plan (1008, 1008).
  EXPECT_EQ(snap_to_room_inches(drawn, {1008, 1008}), (PlanPoint{1016, 1016}));
  // Room (-8, 7) goes to (-16, 0).
  EXPECT_EQ(snap_to_room_inches(drawn, {992, 993}), (PlanPoint{984, 1000}));
  // Whole inches count from the frame's origin, not the plan's.
  EXPECT_EQ(snap_to_room_inches(quarter, {40 - 8, -20 + 8}), (PlanPoint{40 - 16, -20 + 16}));
  // The next whole inch above kMax does not fit in 64 bits, so the case asks only that the result
  // is a whole inch.
  EXPECT_EQ(snap_to_room_inches(identity, {kMax, 0}).x % 16, 0);
}

TEST(PlanFurnitureCarry, TurningMappingCarriesAndTurnsThePiece) {
  const PlanPoint before{0, 0};
  const PlanPoint after{160, -32};
  const PlanPoint offset{480, 320};
  const PointMapping turn_and_move = [&](PlanPoint p) { return turn_move_point(p, 1, offset); };
  const job::Furniture sofa = furniture_piece("Sofa", 84, 36, {16, 32});
  // The last argument says that the mapping swaps the axes, which flips the turned flag. The spot
  // is recounted from the second frame's centre, since the room's origin moves as well.
  const job::Furniture carried =
      place_furniture_record(sofa, drawn_frame(before), drawn_frame(after), turn_and_move, true);
  EXPECT_TRUE(carried.turned);
  // The carried piece stands on the turned and moved rectangle.
  const PlanBox was = furniture_plan_box(drawn_frame(before), sofa);
  const PlanPoint a = turn_and_move({was.min_x, was.min_y});
  const PlanPoint b = turn_and_move({was.max_x, was.max_y});
  EXPECT_EQ(
      furniture_plan_box(drawn_frame(after), carried),
      (PlanBox{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)}));
}

TEST(PlanFurnitureCarry, MirrorKeepsTheTurnAndFlipsTheSpot) {
  const RoomFrame drawn = drawn_frame({0, 0});
  const MirrorAcross flip = mirror_point_across({0, 0}, {400, 0}, false);
  // Turned, the bed lies with its depth of 80 along x. Mirroring swaps which edge is least, so the
  // new spot is the image of the far edge: 400 - 96 = 304.
  const job::Furniture bed = furniture_piece("Bed", 60, 80, {16, 0}, true);
  const job::Furniture carried = place_furniture_record(bed, drawn, drawn, flip, false);
  EXPECT_TRUE(carried.turned);
  // Across x = 200: room x from 16 to 96 becomes 304 to 384.
  EXPECT_EQ(carried.at, (PlanPoint{304, 0}));
}

// One question to outline_carry_offset: does the old outline, given this many quarter turns and
// then one shift, become the new one? An empty offset means that no such shift exists.
struct OffsetCase {
  const char* what;
  std::vector<PlanPoint> old_outline;
  std::vector<PlanPoint> new_outline;
  unsigned turns;
  std::optional<PlanPoint> offset;
};

TEST(PlanFurnitureCarry, OutlineCarryOffset) {
  const std::vector<PlanPoint> l_shape{{0, 0},     {384, 0},   {384, 192},
                                       {192, 192}, {192, 384}, {0, 384}};
  std::vector<PlanPoint> moved;
  for (const PlanPoint& p : l_shape) moved.push_back({p.x + 50, p.y - 70});
  std::vector<PlanPoint> turned;
  for (const PlanPoint& p : l_shape) turned.push_back(turn_move_point(p, 1, {1000, 3}));
  std::vector<PlanPoint> reshaped = l_shape;
  reshaped[3] = {200, 192};
  // In the half-sixteenth case the first corner needs a shift of 0 and the second a shift of 1, so
  // no common one exists. In the last case the shift would be kMax - (-kMax - 1), which 64 bits
  // cannot hold, so no offset is given.
  const std::vector<OffsetCase> cases{
      {"onto itself", l_shape, l_shape, 0, PlanPoint{0, 0}},
      {"moved copy", l_shape, moved, 0, PlanPoint{50, -70}},
      {"turned copy", l_shape, turned, 1, PlanPoint{1000, 3}},
      {"turned but asked unturned", l_shape, turned, 0, std::nullopt},
      {"fewer corners", l_shape, {l_shape.begin(), l_shape.end() - 1}, 0, std::nullopt},
      {"changed shape", l_shape, reshaped, 0, std::nullopt},
      {"empty", {}, {}, 0, std::nullopt},
      {"half-sixteenth shift", {{0, 0}, {2, 0}}, {{0, 0}, {3, 0}}, 0, std::nullopt},
      {"offset past 64 bits",
       {{-kMax - 1, 0}, {-kMax - 1, 1}},
       {{kMax, 0}, {kMax, 1}},
       0,
       std::nullopt},
  };
  for (const OffsetCase& c : cases) {
    EXPECT_EQ(outline_carry_offset(c.old_outline, c.new_outline, c.turns), c.offset) << c.what;
  }
}

TEST(PlanFurnitureWords, PhraseAndUndoName) {
  // Outer spaces go and a leading capital is lowered, but the capitals of TV stay.
  const std::vector<std::pair<std::string, std::string>> cases{
      {"Sofa", "sofa"}, {"TV stand", "TV stand"}, {"", "furniture"}, {"  Queen bed ", "queen bed"}};
  for (const auto& [name, undo] : cases) {
    EXPECT_EQ(furniture_undo_name(furniture_piece(name, 16, 16, {})), undo) << name;
    PlanFurniture on_plan;
    on_plan.piece = furniture_piece(name, 16, 16, {});
    EXPECT_EQ(furniture_phrase(on_plan), "the " + undo) << name;
  }
}

// The seam notes' words: every letter lower-cased, nothing dropped.
TEST(PlanFurnitureWords, NamePhraseInsideASentence) {
  // Lowering also reaches letters outside ASCII, and a name of spaces alone counts as empty. TV
  // loses its capitals here, unlike in the undo name.
  const std::pair<std::string, std::string> cases[] = {
      {"  Sofa ", "the sofa"},
      {"TV Stand", "the tv stand"},
      {"\u00c9TAG\u00c8RE", "the \u00e9tag\u00e8re"},
      {"", "the furniture"},
      {"   ", "the furniture"},
  };
  for (const auto& [name, want] : cases) {
    PlanFurniture on_plan;
    on_plan.piece.name = name;
    EXPECT_EQ(furniture_name_phrase(on_plan), want) << name;
  }
}

using recompute_fixtures::product;

job::RoomLayout laid(std::string room, std::string with) {
  job::RoomLayout entry = job::new_room_layout(room);
  entry.product = std::move(with);
  return entry;
}

TEST(PlanFurnitureOtherProduct, ListsRoomsNotLaidWithTheFirstOfTheirKind) {
  job::Layout layout;
  layout.products = {
      product("Plush", job::ProductKind::roll), product("Oak", job::ProductKind::boxed),
      product("Berber", job::ProductKind::roll), product("Tile", job::ProductKind::boxed)};
  // The porch and the attic both name Berber, which would list them; carpet switched off, or
  // no_product set, is each enough to leave a room out.
  job::RoomLayout off = laid("porch", "Berber");
  off.carpet = false;
  job::RoomLayout none = laid("attic", "Berber");
  none.no_product = true;
  layout.rooms = {laid("den", "Berber"),
                  laid("hall", "Berber"),
                  laid("kitchen", "Plush"),
                  laid("bath", "Tile"),
                  laid("entry", "Oak"),
                  off,
                  none};
  const std::optional<job::Layout> job_layout = layout;
  const FirstProducts first = first_products(job_layout);
  // Both numbers are positions in layout.products: Plush is the first roll, at 0, and Oak the
  // first boxed product, at 1.
  EXPECT_EQ(first, (FirstProducts{0, 1}));

  OtherProductRooms list;
  // den is asked for twice but listed once, and the list keeps the order of asking. kitchen and
  // entry have the first product of their kind and stay out.
  for (const char* id : {"den", "hall", "kitchen", "bath", "entry", "porch", "attic", "den"}) {
    note_room_other_product(list, id, job_layout, first);
  }
  EXPECT_EQ(list, (OtherProductRooms{{"den", 2}, {"hall", 2}, {"bath", 3}}));
}

TEST(PlanFurnitureOtherProduct, NoLayoutListsNothing) {
  OtherProductRooms list;
  note_room_other_product(list, "den", std::nullopt, first_products(std::nullopt));
  EXPECT_TRUE(list.empty());
  EXPECT_EQ(first_products(std::nullopt), FirstProducts{});
}

}  // namespace
}  // namespace plyfold::plan
