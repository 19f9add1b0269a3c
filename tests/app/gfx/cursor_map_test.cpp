/*
 * Checks how CursorMap answers pointer shapes: most become system pointers, while grab, grabbing
 * and copy are made from pixels. The map gets every pointer from a maker, here a fake that notes
 * each request and hands out distinct tokens. From those notes the tests see that a pointer is
 * asked for once, that a failed one is replaced by the hand, and that all are released when the
 * map goes.
 */
#include "app/gfx/cursor_map.hpp"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace plyfold::app::gfx {
namespace {

using ui::CursorShape;

// Hands out numbered tokens and remembers what it was asked.
class FakeMaker final : public CursorMaker {
 public:
  void* system(SystemCursor which) override {
    systems.push_back(which);
    return token();
  }
  void* made(const CursorPixels& pixels) override {
    pictures.push_back(pixels);
    // The picture is noted before the failure, so pictures counts attempts, and a failed one adds
    // nothing to given.
    return fail_made ? nullptr : token();
  }
  void release(void* cursor) override { released.insert(cursor); }

  bool fail_made = false;
  std::vector<SystemCursor> systems;
  std::vector<CursorPixels> pictures;
  std::set<void*> released;
  std::vector<void*> given;

 private:
  // The tokens are addresses of successive slots, so they are distinct and not null: the first is
  // slot 0, the second slot 1. One maker can hand out at most 64.
  void* token() {
    given.push_back(&slots_[given.size()]);
    return given.back();
  }
  char slots_[64]{};
};

TEST(CursorMap, GrabGrabbingAndCopyAreThreeDistinctMadePointers) {
  FakeMaker maker;
  {
    // The map is destroyed at the end of this block, before the released tokens are compared. The
    // maker is declared outside because the map still calls it then.
    CursorMap map(maker);
    void* grab = map.cursor(CursorShape::grab);
    void* grabbing = map.cursor(CursorShape::grabbing);
    void* copy = map.cursor(CursorShape::copy);
    const std::set<void*> distinct{grab, grabbing, copy, map.cursor(CursorShape::hand)};
    EXPECT_EQ(distinct.size(), 4u);
    EXPECT_EQ(distinct.count(nullptr), 0u);
    ASSERT_EQ(maker.pictures.size(), 3u);
    for (const CursorPixels& p : maker.pictures) {
      EXPECT_EQ(p.width, 24);
      EXPECT_EQ(p.height, 24);
      EXPECT_EQ(p.rgba.size(), 24u * 24u * 4u);
      // The hot spot lies in the palm: on an opaque pixel of the hand.
      EXPECT_GT(std::to_integer<int>(p.rgba[(p.hot_y * 24 + p.hot_x) * 4 + 3]), 0);
    }
    EXPECT_NE(maker.pictures[0].rgba.data(), maker.pictures[1].rgba.data());
    EXPECT_NE(maker.pictures[1].rgba.data(), maker.pictures[2].rgba.data());
    // Each is made once and kept.
    EXPECT_EQ(map.cursor(CursorShape::grab), grab);
    EXPECT_EQ(maker.pictures.size(), 3u);
  }
  // Everything handed out is given back.
  EXPECT_EQ(maker.released, std::set<void*>(maker.given.begin(), maker.given.end()));
}

TEST(CursorMap, APointerThatCannotBeMadeFallsBackToTheHand) {
  FakeMaker maker;
  maker.fail_made = true;
  CursorMap map(maker);
  void* grab = map.cursor(CursorShape::grab);
  ASSERT_NE(grab, nullptr);
  // Each system request would give a new token, so equality also shows that the hand was kept and
  // not asked for again.
  EXPECT_EQ(grab, map.cursor(CursorShape::hand));
  EXPECT_EQ(map.cursor(CursorShape::copy), grab);
  // Asked once, not every frame.
  map.cursor(CursorShape::grab);
  // One attempt for grab and one for copy: the second call for grab added none, so a failure is
  // remembered too.
  EXPECT_EQ(maker.pictures.size(), 2u);
}

TEST(CursorMap, SystemPointersByShape) {
  const std::pair<CursorShape, SystemCursor> cases[] = {
      {CursorShape::arrow, SystemCursor::arrow},
      {CursorShape::help, SystemCursor::arrow},
      {CursorShape::text, SystemCursor::ibeam},
      {CursorShape::hand, SystemCursor::hand},
      {CursorShape::resize_horizontal, SystemCursor::size_we},
      {CursorShape::resize_vertical, SystemCursor::size_ns},
      {CursorShape::resize_diagonal, SystemCursor::size_nwse},
      {CursorShape::resize_antidiagonal, SystemCursor::size_nesw},
      {CursorShape::move, SystemCursor::size_all},
      {CursorShape::crosshair, SystemCursor::crosshair},
      {CursorShape::not_allowed, SystemCursor::no},
  };
  for (const auto& [shape, want] : cases) {
    // A fresh maker and map for each shape, so exactly one system request must be there.
    FakeMaker maker;
    CursorMap map(maker);
    EXPECT_NE(map.cursor(shape), nullptr);
    ASSERT_EQ(maker.systems.size(), 1u);
    EXPECT_EQ(maker.systems[0], want) << static_cast<int>(shape);
    EXPECT_TRUE(maker.pictures.empty());
  }
}

}  // namespace
}  // namespace plyfold::app::gfx
