/*
 * Checks how seam_page_piece_fills shades a page's pieces: touching pieces get different shades,
 * across rooms too, and a piece that touches nothing follows a rotation.
 */
#include "report/pdf/pages/seam_shades.hpp"

#include <gtest/gtest.h>

#include <set>

#include "report/fixtures.hpp"

namespace plyfold::report::pdf {
namespace {

using fixtures::rect;

SeamRoomView room_of(std::vector<geom::Shape> shapes) {
  SeamRoomView r;
  r.present = true;
  for (geom::Shape& s : shapes) {
    SeamCutView c;
    c.shape = std::move(s);
    r.cuts.push_back(std::move(c));
  }
  return r;
}

TEST(SeamShades, ThreeTouchingPiecesTakeThreeShades) {
  SeamInputs in;
  // Each rectangle shares an edge with the other two, so two shades can't be enough.
  in.rooms = {room_of({rect(0, 0, 10, 10), rect(10, 0, 20, 10), rect(0, 10, 20, 20)})};
  const std::vector<PieceFill> fills = seam_page_piece_fills(in);
  ASSERT_EQ(fills.size(), 3u);
  std::set<std::uint8_t> used;
  for (const PieceFill& f : fills) used.insert(f.shade);
  EXPECT_EQ(used.size(), 3u);
  EXPECT_EQ(fills[0].shade, 0);
}

TEST(SeamShades, LaterRoomsAvoidTouchingShades) {
  SeamInputs in;
  // The empty SeamRoomView yields no fill, so four rooms give three fills and fills[1] belongs to
  // the third room.
  in.rooms = {room_of({rect(0, 0, 10, 10)}), SeamRoomView{}, room_of({rect(10, 0, 20, 10)}),
              room_of({rect(100, 0, 110, 10)})};
  const std::vector<PieceFill> fills = seam_page_piece_fills(in);
  ASSERT_EQ(fills.size(), 3u);
  EXPECT_NE(fills[1].shade, fills[0].shade);
  // One not touching takes its turn in the rotation: the third piece so far.
  EXPECT_EQ(fills[2].shade, 2);
}

TEST(SeamShades, HolesAreCutIntoPlainPolygons) {
  SeamInputs in;
  geom::Shape ring = rect(0, 0, 30, 30);
  // The hole splits the one piece into several polygons, and they must all keep its shade, 0.
  ring.holes = {{{10, 10}, {10, 20}, {20, 20}, {20, 10}}};
  in.rooms = {room_of({ring})};
  const std::vector<PieceFill> fills = seam_page_piece_fills(in);
  EXPECT_GT(fills.size(), 1u);
  for (const PieceFill& f : fills) EXPECT_EQ(f.shade, 0);
}

}  // namespace
}  // namespace plyfold::report::pdf
