/*
 * Checks the queries about seams: which seam lies near a point, how far a room's seams are
 * shifted, where a group's pattern starts, and which seams run under furniture. Most tests are
 * tables whose rows hold an input and the expected answer, with rows placed right on a limit and
 * just past it. Lengths are in sixteenths of an inch, so 16 is an inch and the usable width of
 * 2256 is 141 inches. The note tests pair a plan, which holds the furniture, with a laid room,
 * which holds the seams and pieces; the two meet through the room's id.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "layout/drafts/layout_fixtures.hpp"
#include "layout/drafts/queries.hpp"

namespace plyfold::layout {
namespace {

using namespace fixtures;

// A room along x with a strip seam at y 100 from x 0 to 1000 and a butt
// seam across it at x 500 from y 0 to 100.
LaidRoom seamed_room() {
  LaidRoom room = strip_room(1, {});
  room.seams = {{0, 100, 1000, 100}};
  // The trailing 2 and 1 are what a pick of this seam must carry back.
  room.butt_seams = {{500, 0, 500, 100, 2, 1}};
  return room;
}

// Distance is measured to the segment, not to its endless line, and a distance equal to the reach
// still counts.
TEST(SeamAtPoint, Table) {
  LaidRoom strip_only = strip_room(2, {});
  strip_only.seams = {{0, 300, 1000, 300}};
  // Has a seam just like the strip rooms', so only its being a flight can keep it from being
  // picked.
  LaidRoom flight = flight_room(3, {});
  flight.seams = {{0, 500, 1000, 500}};
  const std::vector<LaidRoom> rooms = {seamed_room(), strip_only, flight};
  // A butt pick repeats the seam's own two trailing numbers; a strip pick leaves both at 0. The
  // second field is the room's index in the list.
  const SeamPick butt{SeamKind::butt, 0, 2, 1};
  const SeamPick first_strip{SeamKind::strip, 0, 0, 0};
  const SeamPick second_strip{SeamKind::strip, 1, 0, 0};
  struct Case {
    const char* name;
    PlanPoint at;
    Length distance;
    std::optional<SeamPick> want;
  };
  // Past an end the distance runs to the end point. From (1008, 106) to (1000, 100) it is 8² + 6²
  // = 100 = 10², just within reach; at (1008, 107) it is 64 + 49 = 113, which is out. At (500,
  // 100) both seams lie at distance 0 and the butt seam wins.
  const Case cases[] = {
      {"a butt seam and a strip seam within reach", {500, 100}, 10, butt},
      {"a strip seam alone", {800, 100}, 10, first_strip},
      {"beside the strip seam", {800, 105}, 10, first_strip},
      {"just out of reach", {800, 111}, 10, std::nullopt},
      {"past the seam's end, within reach", {1008, 106}, 10, first_strip},
      {"past the seam's end, out of reach", {1008, 107}, 10, std::nullopt},
      {"before the seam's start", {-6, 108}, 10, first_strip},
      {"the second room's seam", {200, 302}, 10, second_strip},
      {"a flight's seam is never picked", {500, 500}, 10, std::nullopt},
      {"nothing near", {5000, 5000}, 10, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(seam_at_point(rooms, c.at, c.distance), c.want);
  }
  EXPECT_EQ(seam_at_point({}, {0, 0}, 10), std::nullopt);
}

TEST(SeamAtPoint, ExtremeCoordinatesStayExact) {
  // A seam across the whole 64-bit range: every product passes 64 bits
  // and some pass 128.
  LaidRoom room = strip_room(1, {});
  // The seam's extent is 2^64 - 1, which already does not fit a signed 64-bit difference.
  room.seams = {{kMin, 0, kMax, 0}};
  const std::vector<LaidRoom> rooms = {room};
  const std::optional<SeamPick> picked = SeamPick{SeamKind::strip, 0, 0, 0};
  struct Case {
    const char* name;
    PlanPoint at;
    Length distance;
    std::optional<SeamPick> want;
  };
  // Beside the seam the test amounts to (offset * |u|)² <= (distance * |u|)², with |u| = 2^64 - 1.
  // An offset of 1 gives a square just under 2^128; an offset of 2 passes it. When one side alone
  // passes 128 bits the answer is still known: a huge reach picks the seam, and an offset of 2
  // against a reach of 1 does not. In the row at the far end the point is exactly kMax above the
  // end, so it is picked.
  const Case cases[] = {
      {"exactly the distance off the middle", {0, 1}, 1, picked},
      {"twice the distance off", {0, 2}, 1, std::nullopt},
      {"a huge reach", {0, 1}, Length{1} << 62, picked},
      // The distance squared times |u|² passes 128 bits on both sides: too
      // far to tell, so no pick.
      {"too large to tell", {0, Length{1} << 62}, Length{1} << 62, std::nullopt},
      {"at the far end", {kMax, kMax}, kMax, picked},
      {"past the far end", {kMax, kMin}, 1, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(seam_at_point(rooms, c.at, c.distance), c.want);
  }
  // A segment of one point is a point.
  LaidRoom dot = strip_room(1, {});
  dot.seams = {{kMax, kMax, kMax, kMax}};
  const std::vector<LaidRoom> dots = {dot};
  // 3² + 4² = 5², so the point is exactly at the reach. Its coordinates are taken below kMax to
  // stay in range.
  EXPECT_EQ(seam_at_point(dots, {kMax - 3, kMax - 4}, 5), picked);
  // The points are 2^64 - 1 apart on each axis, well beyond the largest reach a Length can hold.
  EXPECT_EQ(seam_at_point(dots, {kMin, kMin}, kMax), std::nullopt);
}

// The shift is the least seam position less the strips' least edge, taken to the nearest whole
// inch and then wrapped into 0 up to the usable width.
TEST(RoomSeamShift, Table) {
  const auto room_of = [](std::uint8_t lay, std::vector<SeamLine> seams,
                          std::vector<Shape> strips) {
    // The lay decides which coordinate is read: y for lay 0, x for lay 1.
    LaidRoom room = strip_room(1, {}, lay);
    room.seams = std::move(seams);
    room.strips = std::move(strips);
    return room;
  };
  const LayoutRules rules = plain_rules();  // usable width 2256
  struct Case {
    const char* name;
    LaidRoom room;
    Length want;
  };
  // With seams at 4700 and 2400 and the edge at 100, 2400 - 100 = 2300 rounds to 2304, and less
  // 2256 that is 48. A seam at 90 gives -10, which rounds to -16 and wraps to 2240. At kMax the
  // nearest inch would overflow, so the largest whole inch that fits, kMax - 15, is wrapped
  // instead.
  const Case cases[] = {
      {"no seams", room_of(0, {}, {rect(0, 100, 1000, 5000)}), 0},
      {"the least seam, whole inches, less a usable width",
       room_of(0, {{0, 4700, 1000, 4700}, {0, 2400, 1000, 2400}}, {rect(0, 100, 1000, 5000)}), 48},
      {"along y: x of the seams and the strips",
       room_of(1, {{400, 0, 400, 100}}, {rect(100, 0, 1000, 100)}), 304},
      {"a seam before the floor's edge wraps into the width",
       room_of(0, {{0, 90, 1000, 90}}, {rect(0, 100, 1000, 500)}), 2240},
      {"no strips: the edge is at 0", room_of(0, {{0, 200, 1000, 200}}, {}), 208},
      {"the largest seam position", room_of(0, {{0, kMax, 1, kMax}}, {rect(0, 0, 1, 1)}),
       (kMax - 15) % 2256},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(room_seam_shift(c.room, rules), c.want);
  }
}

// Unlike room_seam_shift, the result may be negative: it is a plain remainder of the room's shift
// plus the rounded drag.
TEST(WrappedSeamShift, RemainderKeepsTheSumsSign) {
  const LayoutRules rules = plain_rules();  // usable width 2256
  LaidRoom room = strip_room(1, {});
  room.shift = 96;
  struct Case {
    const char* name;
    Length drag;
    Length want;
  };
  // A drag of 2300 rounds to 2304, plus 96 is 2400, less 2256 is 144. A drag of -2400 gives -2304
  // and so -48. For kMax the rounded drag plus 96 passes the range and is held at kMax. The least
  // drag rounds to kMin + 16, the negative of the largest whole inch that fits.
  const Case cases[] = {
      {"past one width", 2300, 144},
      {"within the width", 100, 192},
      {"half an inch rounds away from zero", -8, 80},
      {"back past one width", -2400, -48},
      {"the largest drag", kMax, (kMax) % 2256},
      {"the least drag", kMin, (kMin + 16 + 96) % 2256},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(wrapped_seam_shift(room, c.drag, rules), c.want);
  }
}

plan::PlanGroup group_of(plan::PlanGroupKind kind, std::string section, std::string source,
                         PlanPoint start, bool hidden) {
  plan::PlanGroup group;
  group.kind = kind;
  group.section_id = std::move(section);
  group.source_id = std::move(source);
  group.start_point.at = start;
  group.start_hidden = hidden;
  return group;
}

// A group that is not unplaced takes the plan's centre. An unplaced one takes its own start unless
// that is hidden, then the first visible start among groups with the same section and source, and
// its own hidden start if there is none.
TEST(GroupPatternOrigin, Table) {
  using plan::PlanGroupKind;
  plan::Plan plan;
  plan.centre = {5, 5};
  // Group 3 must find its namesake at index 0, so the search covers earlier groups and other
  // kinds. Group 5 shares section A with group 2 but not its source, and must not end up with (20,
  // 20).
  plan.groups = {
      group_of(PlanGroupKind::placed, "B", "S2", {1, 1}, false),
      group_of(PlanGroupKind::unplaced, "A", "S1", {10, 10}, true),
      group_of(PlanGroupKind::unplaced, "A", "S1", {20, 20}, false),
      group_of(PlanGroupKind::unplaced, "B", "S2", {30, 30}, true),
      group_of(PlanGroupKind::unplaced, "C", "S3", {40, 40}, true),
      group_of(PlanGroupKind::unplaced, "A", "S9", {50, 50}, false),
  };
  struct Case {
    const char* name;
    std::size_t group;
    std::optional<PlanPoint> want;
  };
  const Case cases[] = {
      {"another kind: the plan's centre", 0, PlanPoint{5, 5}},
      {"a hidden start: a later namesake's", 1, PlanPoint{20, 20}},
      {"its own start", 2, PlanPoint{20, 20}},
      {"a namesake of another kind counts", 3, PlanPoint{1, 1}},
      {"every namesake hidden: its own start", 4, PlanPoint{40, 40}},
      {"both texts must match", 5, PlanPoint{50, 50}},
      {"past the groups", 6, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(group_pattern_origin(plan, c.group), c.want);
  }
}

// A plan of one group holding room r1 with the given furniture.
plan::Plan plan_with(std::vector<plan::PlanFurniture> furniture, std::string id = "r1") {
  plan::PlanRoom room = rect_room(std::move(id), 0, 0, 1000, 200);
  room.furniture = std::move(furniture);
  plan::PlanGroup group;
  group.rooms.push_back(std::move(room));
  plan::Plan plan;
  plan.groups.push_back(std::move(group));
  return plan;
}

// Room r1, "Living", laid along x as 3.1 below y 100 and 3.2 above it, with
// its one strip seam at y 100 from x 0 to 1000.
LaidRoom living() {
  LaidRoom room = strip_room(
      3, {strip_piece("3.1", rect(0, 0, 1000, 100)), strip_piece("3.2", rect(0, 100, 1000, 200))});
  // The id has to equal the plan room's, since furniture is looked up by it; the other_id case
  // shows that without a match there are no notes.
  room.id = "r1";
  room.name = "Living";
  room.seams = {{0, 100, 1000, 100}};
  return room;
}

std::vector<std::string> note_texts(const std::vector<SeamNote>& notes) {
  std::vector<std::string> texts;
  for (const SeamNote& note : notes) texts.push_back(note.text);
  return texts;
}

// A note needs the seam to run through the inside of the item's box. It names the two pieces only
// when exactly two border the seam along a stretch.
TEST(SeamUnderItemNotes, Table) {
  const std::string sofa_note =
      "Living: seam S1, between 3.1 and 3.2, runs under the sofa. Confirm the sofa stays there.";
  LaidRoom three_pieces = living();
  // The top edge of 3.3 lies on the seam from x 200 to 400, which makes it a third bordering
  // piece.
  three_pieces.pieces.push_back(strip_piece("3.3", rect(200, 50, 400, 100)));
  LaidRoom touching = living();
  // 3.3 meets the seam only at (1000, 100). One shared point is no border, so the note still names
  // 3.1 and 3.2.
  touching.pieces.push_back(strip_piece("3.3", rect(1000, 100, 1100, 200)));
  LaidRoom without_ref = living();
  without_ref.room_ref.reset();
  LaidRoom slanted = living();
  // Crosses the sofa's box from corner to corner of the room, so only its slant can keep the note
  // away.
  slanted.seams = {{0, 0, 1000, 200}};
  LaidRoom other_id = living();
  other_id.id = "r9";
  LaidRoom along_y = living();
  along_y.lay = lay_along_y;
  along_y.pieces = {strip_piece("3.1", rect(0, 0, 500, 200), lay_along_y),
                    strip_piece("3.2", rect(500, 0, 1000, 200), lay_along_y)};
  along_y.seams = {{500, 0, 500, 200}};

  struct Case {
    const char* name;
    std::vector<plan::PlanFurniture> furniture;
    LaidRoom room;
    std::vector<std::string> want;
  };
  // Item names are trimmed and put in lower case, and a name of blanks becomes "furniture". A box
  // with a side at y 100, or one that starts at x 1000 where the seam ends, only touches the seam
  // and gets no note. Notes follow the order of the furniture.
  const Case cases[] = {
      {"a seam inside the item",
       {furniture_box("  Sofa ", {100, 50, 300, 150})},
       living(),
       {sofa_note}},
      {"the seam's line on the item's side",
       {furniture_box("Sofa", {100, 100, 300, 150})},
       living(),
       {}},
      {"the item beside the seam's end",
       {furniture_box("Sofa", {1000, 50, 1300, 150})},
       living(),
       {}},
      {"three pieces border the seam",
       {furniture_box("Sofa", {100, 50, 300, 150})},
       three_pieces,
       {"Living: seam S1 runs under the sofa. Confirm the sofa stays there."}},
      {"a piece touching the seam at one point",
       {furniture_box("Sofa", {100, 50, 300, 150})},
       touching,
       {sofa_note}},
      {"two items, in order",
       {furniture_box("TV Stand", {600, 20, 700, 180}), furniture_box("Sofa", {100, 50, 300, 150})},
       living(),
       {"Living: seam S1, between 3.1 and 3.2, runs under the tv stand. Confirm the tv stand "
        "stays there.",
        sofa_note}},
      {"a room with no plan room", {furniture_box("Sofa", {100, 50, 300, 150})}, without_ref, {}},
      {"a seam neither along x nor y", {furniture_box("Sofa", {100, 50, 300, 150})}, slanted, {}},
      {"no plan room with the id", {furniture_box("Sofa", {100, 50, 300, 150})}, other_id, {}},
      {"a seam along y",
       {furniture_box("Bed", {400, 50, 600, 150})},
       along_y,
       {"Living: seam S1, between 3.1 and 3.2, runs under the bed. Confirm the bed stays there."}},
      {"an item with no name",
       {furniture_box("  ", {100, 50, 300, 150})},
       living(),
       {"Living: seam S1, between 3.1 and 3.2, runs under the furniture. Confirm the furniture "
        "stays there."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each row has its own plan and a layout of one room with one seam, so the seam number below
    // is 1 in every note.
    const std::vector<SeamNote> notes =
        seam_under_item_notes(plan_with(c.furniture), layout_of({c.room}));
    EXPECT_EQ(note_texts(notes), c.want);
    for (const SeamNote& note : notes) {
      EXPECT_EQ(note.room, c.room.id);
      EXPECT_EQ(note.seam_number, 1U);
    }
  }
}

TEST(SeamUnderItemNotes, NumbersCountEverySeamOfRoomsWithAPlanRoom) {
  // r1 has three strip seams and a butt seam under nothing; a room with no
  // plan room has seams that are not counted; r2's seam runs under the
  // bed, bordered by three pieces; r2's butt seam, between 4.1 and 4.4,
  // under the chest.
  LaidRoom first = living();
  // These take S1 to S3. Numbers are used up even though no seam here gets a note, since the sofa
  // lies between y 150 and 190.
  first.seams = {{0, 10, 1000, 10}, {0, 20, 1000, 20}, {0, 30, 1000, 30}};
  // Takes S4, as a room's butt seams are numbered after its strip seams.
  first.butt_seams = {{900, 0, 900, 100, 0, 0}};
  LaidRoom unplanned = living();
  unplanned.id = "r5";
  // Without this reference the two seams below use no numbers; if they were counted, the bedroom
  // would start at S7.
  unplanned.room_ref.reset();
  unplanned.seams = {{0, 100, 1000, 100}, {0, 120, 1000, 120}};
  // The strip seam at y 100 has 4.1 and 4.4 on one side and 4.2 on the other, three pieces in all.
  // The butt seam at x 2500 separates 4.1 from 4.4 and meets 4.2 only at its end point.
  LaidRoom second = strip_room(4, {strip_piece("4.1", rect(2000, 0, 2500, 100)),
                                   strip_piece("4.2", rect(2000, 100, 3000, 200)),
                                   strip_piece("4.4", rect(2500, 0, 3000, 100))});
  second.id = "r2";
  second.name = "Bedroom";
  second.seams = {{2000, 100, 3000, 100}};
  second.butt_seams = {{2500, 0, 2500, 100, 0, 0}};

  plan::Plan plan = plan_with({furniture_box("Sofa", {100, 150, 300, 190})});
  plan::PlanRoom bedroom = rect_room("r2", 2000, 0, 3000, 200);
  // The bed spans y 100 but stops short of x 2500; the chest spans x 2500 but stays below y 100.
  // Each item therefore lies over exactly one seam.
  bedroom.furniture = {furniture_box("Bed", {2100, 50, 2300, 150}),
                       furniture_box("Chest", {2400, 20, 2600, 80})};
  // The bedroom sits in a second group, so matching rooms by id must look beyond the first.
  plan::PlanGroup group;
  group.rooms.push_back(std::move(bedroom));
  plan.groups.push_back(std::move(group));

  const std::vector<SeamNote> notes =
      seam_under_item_notes(plan, layout_of({first, unplanned, second}));
  const std::vector<SeamNote> want = {
      {"r2", "Bedroom: seam S5 runs under the bed. Confirm the bed stays there.", 5},
      {"r2",
       "Bedroom: seam S6, between 4.1 and 4.4, runs under the chest. Confirm the chest stays "
       "there.",
       6},
  };
  EXPECT_EQ(notes, want);
}

}  // namespace
}  // namespace plyfold::layout
