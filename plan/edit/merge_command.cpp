/*
 * Merges picked rooms into one, or answers with a refusal code and often a sentence for the user.
 * merge_rooms works on a copy of the editor: it sorts the picks by plan position, has check_gaps
 * look at the wall gaps between them, builds the merged room, and compares the plans before and
 * after to refuse changes to outside rooms. check_gaps turns doors across a gap into openings for
 * the drawn-room builder. merge_step then puts the finished job into the real editor as an
 * undoable edit, so a refusal leaves a message there and the job untouched.
 */
#include "plan/edit/merge_command.hpp"

#include <algorithm>
#include <limits>
#include <ranges>

#include "base/arith.hpp"
#include "geom/boolean.hpp"
#include "job/lookup.hpp"
#include "plan/edit/merge_drawn.hpp"
#include "plan/edit/merge_kept.hpp"
#include "plan/edit/room_records.hpp"
#include "plan/job_words.hpp"
#include "plan/merge/effect_words.hpp"
#include "plan/merge/merge_words.hpp"
#include "plan/merge/preview.hpp"
#include "plan/merge/preview_lists.hpp"
#include "plan/note_frame.hpp"
#include "plan/overlap_cache.hpp"
#include "plan/room_floor.hpp"
#include "plan/snap_set.hpp"
#include "plan/sort_orders.hpp"
#include "plan/undo.hpp"
#include "units/length.hpp"

namespace plyfold::plan::edit {

namespace {

using base::saturating_add;
using base::saturating_sub;
using geom::PlanPoint;
using units::Length;

// An axis-parallel wall of a room: its fixed coordinate, its ends along
// the line, and the side its floor lies on.
struct SquareSpan {
  // An x for a vertical wall and a y for a horizontal one; low and high lie on the other axis,
  // with low < high.
  Length line = 0;
  Length low = 0;
  Length high = 0;
  bool vertical = false;
  bool floor_above = false;  // the floor lies toward larger coordinates
};

std::vector<SquareSpan> square_wall_spans(const PlanRoom& room) {
  std::vector<SquareSpan> out;
  for (const PlanWall& wall : room.walls) {
    // A wall of no length would pass the vertical test below, so it is dropped first. Slanted
    // walls match neither branch and are left to slanted_walls_facing.
    if (wall.start == wall.end) continue;
    if (wall.start.x == wall.end.x) {
      out.push_back({wall.start.x, std::min(wall.start.y, wall.end.y),
                     std::max(wall.start.y, wall.end.y), true, wall.inward.x > 0});
    } else if (wall.start.y == wall.end.y) {
      out.push_back({wall.start.y, std::min(wall.start.x, wall.end.x),
                     std::max(wall.start.x, wall.end.x), false, wall.inward.y > 0});
    }
  }
  return out;
}

struct Stretch {
  Length low = 0;
  Length high = 0;
  bool operator==(const Stretch&) const = default;
};

// Two facing walls of two rooms of the room list.
struct FacingGap {
  // The parts of the shared stretch where floor of the picked rooms already fills the gap from
  // wall to wall.
  std::vector<Stretch> covered;
  std::size_t first = 0;
  std::size_t second = 0;
  // Signed distance from the first wall's line to the second's. Its sign also tells where the
  // first room's floor lies: negative means toward larger coordinates.
  Length offset = 0;
  Length line = 0;
  Length first_low = 0, first_high = 0, second_low = 0, second_high = 0;
  bool vertical = false;

  // The walls face each other only where their ranges overlap: 0 to 100 against 40 to 160 gives 40
  // to 100. A low at or above the high means no overlap.
  Length stretch_low() const { return std::max(first_low, second_low); }
  Length stretch_high() const { return std::min(first_high, second_high); }
  bool operator==(const FacingGap&) const = default;
};

// The rectangle across the gap over [low, high] along the wall.
geom::Shape across(const FacingGap& gap, Length low, Length high) {
  const Length a = gap.line;
  const Length b = saturating_add(gap.line, gap.offset);
  const Length x0 = std::min(a, b), x1 = std::max(a, b);
  std::vector<PlanPoint> ring;
  if (gap.vertical) {
    ring = {{x0, low}, {x1, low}, {x1, high}, {x0, high}};
  } else {
    ring = {{low, x0}, {high, x0}, {high, x1}, {low, x1}};
  }
  return geom::shape_from_outline(ring);
}

base::i128 area_of(std::span<const geom::Shape> shapes) {
  base::i128 sum = 0;
  for (const geom::Shape& s : shapes) sum += geom::shape_area(s);
  return sum;
}

base::i128 free_area(const geom::Shape& rect, std::span<const geom::Shape> floor) {
  const geom::BooleanAnswer left = geom::subtract_shapes(std::span(&rect, 1), floor);
  // When the subtraction fails the whole rectangle counts as free, so a failure can't make a gap
  // look filled.
  return left ? area_of(*left) : geom::shape_area(rect);
}

std::vector<Stretch> covered_stretches(const FacingGap& gap, const geom::Shape& rect,
                                       std::span<const geom::Shape> floor) {
  // Coverage can only begin or end at a corner of the common shape, so it is enough to cut there
  // and test each piece. A stretch of 0 to 100 with floor right across it from 40 to 60 is cut at
  // 0, 40, 60 and 100, and only the middle piece has no free area.
  std::vector<Length> cuts{gap.stretch_low(), gap.stretch_high()};
  if (const geom::BooleanAnswer common = geom::intersect_shapes(std::span(&rect, 1), floor)) {
    for (const geom::Shape& s : *common) {
      for (const geom::Ring& ring : geom::flatten_shapes(std::span(&s, 1))) {
        for (const PlanPoint& p : ring) {
          const Length along = gap.vertical ? p.y : p.x;
          if (along > gap.stretch_low() && along < gap.stretch_high()) cuts.push_back(along);
        }
      }
    }
  }
  std::ranges::sort(cuts);
  cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
  std::vector<Stretch> out;
  for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
    if (free_area(across(gap, cuts[i], cuts[i + 1]), floor) != 0) continue;
    // Neighbouring covered pieces are joined, so a corner in the middle of filled floor doesn't
    // split a stretch in two.
    if (!out.empty() && out.back().high == cuts[i]) {
      out.back().high = cuts[i + 1];
    } else {
      out.push_back({cuts[i], cuts[i + 1]});
    }
  }
  return out;
}

std::vector<FacingGap> facing_wall_gaps(std::span<const PlanRoom* const> rooms, Length limit) {
  std::vector<geom::Shape> floor;
  for (const PlanRoom* room : rooms) {
    std::vector<geom::Shape> own = room_floor_shapes(*room);
    floor.insert(floor.end(), own.begin(), own.end());
  }
  const geom::BooleanAnswer united = geom::union_shapes(floor);
  const std::vector<geom::Shape> picked = united ? *united : floor;
  std::vector<FacingGap> out;
  for (std::size_t a = 0; a < rooms.size(); ++a) {
    const std::vector<SquareSpan> spans_a = square_wall_spans(*rooms[a]);
    for (std::size_t b = a + 1; b < rooms.size(); ++b) {
      const std::vector<SquareSpan> spans_b = square_wall_spans(*rooms[b]);
      for (const SquareSpan& sa : spans_a) {
        for (const SquareSpan& sb : spans_b) {
          if (sa.vertical != sb.vertical || sa.floor_above == sb.floor_above) continue;
          const Length offset = saturating_sub(sb.line, sa.line);
          // Positive only when the second wall lies away from the first room's floor. A wall at
          // 100 with its floor toward larger coordinates and a partner at 94 give offset -6 and
          // width 6; a partner at 106 gives width -6 and is skipped, as are walls on the same
          // line.
          const Length width = sa.floor_above ? saturating_sub(0, offset) : offset;
          FacingGap gap{{}, a, b, offset, sa.line, sa.low, sa.high, sb.low, sb.high, sa.vertical};
          if (width <= 0 || width > limit || gap.stretch_low() >= gap.stretch_high()) continue;
          const geom::Shape rect = across(gap, gap.stretch_low(), gap.stretch_high());
          const base::i128 left = free_area(rect, picked);
          // Picked floor already fills this gap from wall to wall, so there is nothing to bridge.
          if (left == 0) continue;
          if (left < geom::shape_area(rect)) gap.covered = covered_stretches(gap, rect, picked);
          // Equality takes in every field, so the covered stretches have to be filled in before
          // this search for a repeat.
          if (std::ranges::find(out, gap) == out.end()) out.push_back(std::move(gap));
        }
      }
    }
  }
  return out;
}

struct GapDoor {
  Length low = 0;
  Length high = 0;
  std::size_t door_ref = 0;  // in the room's drawn doors
  Length width = 0;
  job::DoorKind kind = job::DoorKind::door;
  // The door lies entirely within the stretch the two walls share.
  bool whole = false;
};

std::vector<GapDoor> doors_on_side(const PlanRoom& room, const FacingGap& gap, bool first) {
  const Length line = first ? gap.line : saturating_add(gap.line, gap.offset);
  const Length wall_low = first ? gap.first_low : gap.second_low;
  const Length wall_high = first ? gap.first_high : gap.second_high;
  // The first room's floor lies away from the second room's wall.
  const bool into_larger = first ? gap.offset < 0 : gap.offset > 0;
  std::vector<GapDoor> out;
  for (std::size_t d = 0; d < room.doors.size(); ++d) {
    const PlanDoor& door = room.doors[d];
    if (!door.span) continue;
    const PlanPoint e0 = door.span->start, e1 = door.span->end;
    const Length c0 = gap.vertical ? e0.x : e0.y, c1 = gap.vertical ? e1.x : e1.y;
    if (c0 != line || c1 != line) continue;
    const std::int64_t normal = gap.vertical ? door.normal.x : door.normal.y;
    // A door counts only when its normal points to the side this room's floor is on; a normal with
    // no part across the wall is passed over.
    if ((normal > 0) != into_larger || normal == 0) continue;
    const Length a0 = gap.vertical ? e0.y : e0.x, a1 = gap.vertical ? e1.y : e1.x;
    const Length low = std::min(a0, a1), high = std::max(a0, a1);
    if (low < wall_low || high > wall_high) continue;
    // A door that only touches the end of the shared stretch is not in the gap: 70 to 100 against
    // a stretch starting at 100 is passed over. One that crosses the end is kept with whole unset,
    // so that check_gaps can refuse it.
    if (!(high > gap.stretch_low() && low < gap.stretch_high())) continue;
    const std::size_t ref = door.source && door.source->drawn ? door.source->opening : d;
    out.push_back({low, high, ref, door.width, door.kind,
                   low >= gap.stretch_low() && high <= gap.stretch_high()});
  }
  return out;
}

std::string door_phrase(const GapDoor& door, std::string_view room) {
  return "the " + units::length_text(door.width) +
         (door.kind == job::DoorKind::doorwall ? " doorwall" : " door") + " on " +
         std::string(room);
}

std::string capitalised(std::string phrase) {
  // Relies on door_phrase starting with a lower-case "the "; other text comes back unchanged.
  if (phrase.starts_with("the ")) phrase[0] = 'T';
  return phrase;
}

std::string door_between_text(std::string_view a, std::string_view b) {
  return "Not merged: there is a door on the wall between " + std::string(a) + " and " +
         std::string(b) +
         ", and a door only becomes an opening when every room in the merge is a room you drew. "
         "Draw a box across the doorway instead, then merge.";
}

std::string door_partly_on_stretch_text(const std::string& door, std::string_view room) {
  return "Not merged: " + capitalised(door) + " is only partly on the stretch of wall that faces " +
         std::string(room) +
         ", so it can't become an opening between them, and it can't stay a door. Move the door "
         "or one of the rooms first, then merge.";
}

std::string doors_not_lined_up_text(const std::string& door, const std::string& other) {
  return "Not merged: " + capitalised(door) + " and " + other +
         " are on the same wall and don't line up, so the opening between the two rooms could be "
         "either. Make them the same place and width, or delete one, then merge.";
}

std::string opening_runs_into_text(const GapDoor& door, std::string_view a, std::string_view b,
                                   std::string_view c) {
  return "Not merged: the opening the " + units::length_text(door.width) +
         (door.kind == job::DoorKind::doorwall ? " doorwall" : " door") + " between " +
         std::string(a) + " and " + std::string(b) + " would become runs into " + std::string(c) +
         ", which isn't in the merge. Move " + std::string(c) +
         " out of the way first, then merge.";
}

// |a · b| held at the 128-bit top.
base::u128 saturating_product(base::i128 a, base::i128 b) {
  // Negating in the unsigned type gives the right magnitude even for the most negative 128-bit
  // value, which has no positive counterpart in the signed type.
  const base::u128 x = a < 0 ? base::u128(0) - base::u128(a) : base::u128(a);
  const base::u128 y = b < 0 ? base::u128(0) - base::u128(b) : base::u128(b);
  if (x != 0 && y > std::numeric_limits<base::u128>::max() / x)
    return std::numeric_limits<base::u128>::max();
  return x * y;
}

base::u128 saturating_sum(base::u128 a, base::u128 b) {
  return a > std::numeric_limits<base::u128>::max() - b ? std::numeric_limits<base::u128>::max()
                                                        : a + b;
}

bool slanted(const PlanWall& w) { return w.start.x != w.end.x && w.start.y != w.end.y; }

// Two walls nearly parallel (the sine of their angle at most the root of
// 1/800), facing, the second beyond the first away from its floor, its
// nearer end within the limit of the first's line, overlapping along it.
bool walls_face_across(const PlanWall& r, const PlanWall& s, Length limit) {
  if (!slanted(r) && !slanted(s)) return false;
  const base::i128 rx = base::i128(r.end.x) - r.start.x, ry = base::i128(r.end.y) - r.start.y;
  const base::i128 sx = base::i128(s.end.x) - s.start.x, sy = base::i128(s.end.y) - s.start.y;
  const base::i128 cross = rx * sy - ry * sx;
  const base::u128 r2 = saturating_sum(saturating_product(rx, rx), saturating_product(ry, ry));
  const base::u128 s2 = saturating_sum(saturating_product(sx, sx), saturating_product(sy, sy));
  const base::u128 cross2 = saturating_product(cross, cross);
  // The squared sine of the angle is cross2 / (r2 * s2), so the limit of 1/800 becomes cross2 *
  // 800 <= r2 * s2, which needs no root or fraction.
  const base::u128 left = cross2 > std::numeric_limits<base::u128>::max() / 800
                              ? std::numeric_limits<base::u128>::max()
                              : cross2 * 800;
  const base::u128 right = r2 != 0 && s2 > std::numeric_limits<base::u128>::max() / r2
                               ? std::numeric_limits<base::u128>::max()
                               : r2 * s2;
  if (left > right) return false;
  // The inward directions have to oppose each other; a dot product of zero or more means they
  // don't.
  if (base::i128(r.inward.x) * s.inward.x + base::i128(r.inward.y) * s.inward.y >= 0) return false;
  const auto side = [&](PlanPoint p) {
    return (base::i128(p.x) - r.start.x) * r.inward.x + (base::i128(p.y) - r.start.y) * r.inward.y;
  };
  const base::i128 side0 = side(s.start), side1 = side(s.end);
  // side is positive on the first room's floor side, so neither end of s may lie there, and s may
  // not run along r's own line.
  if (side0 > 0 || side1 > 0 || (side0 == 0 && side1 == 0)) return false;
  const auto across_r = [&](PlanPoint p) {
    return (base::i128(p.x) - r.start.x) * ry - (base::i128(p.y) - r.start.y) * rx;
  };
  const base::u128 near = std::min(saturating_product(across_r(s.start), across_r(s.start)),
                                   saturating_product(across_r(s.end), across_r(s.end)));
  // across_r is the distance from r's line times r's length, so its square is compared with the
  // limit squared times r2. For r from (0, 0) to (30, 40) and a limit of 6, a point 6 away gives
  // 300, and 90000 is just within 36 * 2500.
  const base::u128 limit2 = saturating_product(limit, limit);
  const base::u128 reach = r2 != 0 && limit2 > std::numeric_limits<base::u128>::max() / r2
                               ? std::numeric_limits<base::u128>::max()
                               : limit2 * r2;
  if (near > reach) return false;
  const auto along = [&](PlanPoint p) {
    return (base::i128(p.x) - r.start.x) * rx + (base::i128(p.y) - r.start.y) * ry;
  };
  const base::i128 a0 = along(s.start), a1 = along(s.end);
  const base::i128 low = std::min(a0, a1);
  // On this scale r starts at 0 and ends at r2, so meeting only at an end is no overlap. The sign
  // is tested before the cast, because a negative value would turn into a huge unsigned one.
  return std::max(a0, a1) > 0 && (low < 0 || base::u128(low) < r2);
}

// The first two rooms (earlier first) that face each other across slanted
// walls within the limit.
std::optional<std::pair<std::size_t, std::size_t>> slanted_walls_facing(
    std::span<const PlanRoom* const> rooms, Length limit) {
  for (std::size_t a = 0; a < rooms.size(); ++a) {
    for (std::size_t b = a + 1; b < rooms.size(); ++b) {
      for (const PlanWall& r : rooms[a]->walls) {
        for (const PlanWall& s : rooms[b]->walls) {
          if (walls_face_across(r, s, limit)) return std::pair{a, b};
        }
      }
    }
  }
  return std::nullopt;
}

// What a passed check hands to the drawn-room builder: an opening for each door or matching pair
// of doors, and the rectangle of each gap, with or without a door.
struct GapChecks {
  std::vector<merge::MergeOpening> openings;
  std::vector<geom::Shape> gaps;
};

std::expected<GapChecks, MergeRefusal> check_gaps(const PlanEditor& editor,
                                                  std::span<const PlanRoom* const> rooms,
                                                  bool all_drawn, std::string_view drag_key) {
  const Plan& plan = editor.plan;
  const Length limit = plan.wall_thickness;
  GapChecks out;
  const auto refuse = [](std::string sentence) {
    return std::unexpected(MergeRefusal{refusal_gap_without_door, std::move(sentence)});
  };
  // Openings are built only between axis-parallel walls, so a facing slanted pair ends the merge
  // here, before doors are looked at.
  if (const auto pair = slanted_walls_facing(rooms, limit)) {
    const PlanRoom& a = *rooms[pair->first];
    const PlanRoom& b = *rooms[pair->second];
    return refuse(merge::merge_refusal_text(a.name, b.name, false, 0, all_drawn, drag_key, a.locked,
                                            b.locked));
  }
  const std::vector<FacingGap> gaps = facing_wall_gaps(rooms, limit);
  std::vector<bool> has_opening(gaps.size(), false);
  for (std::size_t g = 0; g < gaps.size(); ++g) {
    const FacingGap& gap = gaps[g];
    const PlanRoom& a = *rooms[gap.first];
    const PlanRoom& b = *rooms[gap.second];
    const std::vector<GapDoor> side_a = doors_on_side(a, gap, true);
    const std::vector<GapDoor> side_b = doors_on_side(b, gap, false);
    // A gap without doors isn't refused yet: a door in another gap between the same two rooms may
    // excuse it, which the second loop over the gaps decides.
    if (side_a.empty() && side_b.empty()) continue;
    if (!all_drawn) return refuse(door_between_text(a.name, b.name));
    for (const GapDoor& door : side_a) {
      if (!door.whole)
        return refuse(door_partly_on_stretch_text(door_phrase(door, a.name), b.name));
    }
    for (const GapDoor& door : side_b) {
      if (!door.whole)
        return refuse(door_partly_on_stretch_text(door_phrase(door, b.name), a.name));
    }
    // Marks the second room's doors already paired with one of the first's, so that the last loop
    // over them doesn't make a second opening.
    std::vector<bool> used(side_b.size(), false);
    const auto add = [&](const GapDoor& door, std::vector<std::pair<std::string, std::size_t>> refs,
                         bool both) {
      merge::MergeOpening opening;
      opening.strip = across(gap, door.low, door.high);
      // The caps lie just outside the ends of the opening, one unit long: for a door from 10 to 40
      // they cover 9 to 10 and 40 to 41. merge_rooms passes them to merge_preview beside the
      // strips.
      opening.end_caps = {across(gap, saturating_sub(door.low, 1), door.low),
                          across(gap, door.high, saturating_add(door.high, 1))};
      opening.doors = std::move(refs);
      opening.width = door.width;
      opening.kind = door.kind;
      opening.drawn_on_both = both;
      opening.room_a = a.name;
      opening.room_b = b.name;
      opening.sentence = merge::opening_change_text(door.width, door.kind, both, a.name, b.name,
                                                    geom::shape_area(opening.strip));
      opening.gap = g;
      out.openings.push_back(std::move(opening));
      has_opening[g] = true;
    };
    for (const GapDoor& door : side_a) {
      // Doors on opposite sides make one opening only when both ends agree. For a door from 10 to
      // 40, one opposite at 10 to 40 is shared, one at 12 to 42 is refused, and one at 40 to 70
      // only touches and becomes an opening of its own.
      std::vector<std::size_t> over;
      for (std::size_t k = 0; k < side_b.size(); ++k) {
        if (side_b[k].low < door.high && door.low < side_b[k].high) over.push_back(k);
      }
      if (over.empty()) {
        add(door, {{a.id, door.door_ref}}, false);
      } else if (over.size() == 1 && side_b[over[0]].low == door.low &&
                 side_b[over[0]].high == door.high) {
        used[over[0]] = true;
        add(door, {{a.id, door.door_ref}, {b.id, side_b[over[0]].door_ref}}, true);
      } else {
        return refuse(doors_not_lined_up_text(door_phrase(door, a.name),
                                              door_phrase(side_b[over[0]], b.name)));
      }
    }
    for (std::size_t k = 0; k < side_b.size(); ++k) {
      if (!used[k]) add(side_b[k], {{b.id, side_b[k].door_ref}}, false);
    }
  }
  // Runs after all openings are known, since the door that excuses a bare gap may sit in a later
  // one. A gap that picked floor fills across at some stretch is let through as well.
  for (std::size_t g = 0; g < gaps.size(); ++g) {
    if (has_opening[g] || !gaps[g].covered.empty()) continue;
    const bool pair_opened =
        std::ranges::any_of(std::views::iota(std::size_t{0}, gaps.size()), [&](std::size_t h) {
          return has_opening[h] && gaps[h].first == gaps[g].first &&
                 gaps[h].second == gaps[g].second;
        });
    if (pair_opened) continue;
    const PlanRoom& a = *rooms[gaps[g].first];
    const PlanRoom& b = *rooms[gaps[g].second];
    const Length apart = gaps[g].offset < 0 ? saturating_sub(0, gaps[g].offset) : gaps[g].offset;
    return refuse(merge::merge_refusal_text(a.name, b.name, true, apart, all_drawn, drag_key,
                                            a.locked, b.locked));
  }
  for (const merge::MergeOpening& opening : out.openings) {
    for (const PlanGroup& group : plan.groups) {
      if (group.kind == PlanGroupKind::unplaced) continue;
      for (const PlanRoom& room : group.rooms) {
        if (std::ranges::any_of(rooms, [&](const PlanRoom* r) { return r->id == room.id; }))
          continue;
        // A room that only touches the strip shares no area with it and is no obstacle.
        if (overlap_area(room_floor_shapes(room), std::span(&opening.strip, 1)) > 0) {
          GapDoor door;
          door.width = opening.width;
          door.kind = opening.kind;
          return refuse(opening_runs_into_text(door, opening.room_a, opening.room_b, room.name));
        }
      }
    }
  }
  // The rectangles keep the order of the gaps, so an opening's gap number is also its index here.
  for (const FacingGap& gap : gaps)
    out.gaps.push_back(across(gap, gap.stretch_low(), gap.stretch_high()));
  return out;
}

}  // namespace

// Plan and job have to agree: the plan shows a drawn room, no merge holds it as a part, and the
// job has its drawn record. merge_rooms needs this of every pick before it builds one drawn
// outline.
bool is_plain_drawn_room(const PlanEditor& editor, std::string_view id) {
  const PlanRoom* room = merge::first_plan_room(editor.plan, id);
  return room && room_kind(*room) == RoomKind::drawn && !job::merge_of_part(editor.job, id) &&
         job::find_drawn_room(editor.job, id).has_value();
}

std::expected<MergeOutcome, MergeRefusal> merge_rooms(const PlanEditor& editor,
                                                      std::span<const std::string> picked,
                                                      std::string_view drag_key) {
  const Plan& plan = editor.plan;
  // The names keep the order of picking for the undo label, while the checks and builders use the
  // plan order in sorted.
  std::vector<std::string> names;
  for (const std::string& id : picked) {
    if (const PlanRoom* room = merge::first_plan_room(plan, id)) names.push_back(room->name);
  }
  std::vector<std::string> sorted(picked.begin(), picked.end());
  sort_by_plan_position(sorted, plan);

  // The builders change the editor they are given, so they get a copy. Its message is cleared so
  // that text found there afterwards comes from the builder.
  PlanEditor copy = editor;
  copy.message.reset();
  copy.pending_label.reset();

  std::vector<const PlanRoom*> rooms;
  // The gap checks need each pick to be a placed room that is neither stairs nor a part inside a
  // merge. A pick that fails this switches the checks off instead of refusing, and the builder
  // then gives the answer.
  bool checks = !plan.groups.empty();
  for (const std::string& id : sorted) {
    const PlanGroup* group = nullptr;
    const PlanRoom* room = merge::first_plan_room(plan, id, &group);
    if (!room || room->stairs || group->kind == PlanGroupKind::unplaced ||
        (!room->merge && job::merge_of_part(editor.job, id))) {
      checks = false;
      break;
    }
    if (std::ranges::find(rooms, room) == rooms.end()) rooms.push_back(room);
  }
  // all_of is true for an empty list, hence the separate test.
  const bool all_drawn = !sorted.empty() && std::ranges::all_of(sorted, [&](const std::string& id) {
    return is_plain_drawn_room(editor, id);
  });
  GapChecks gaps;
  if (checks && plan.wall_thickness > 0 && rooms.size() >= 2) {
    auto checked = check_gaps(editor, rooms, all_drawn, drag_key);
    if (!checked) return std::unexpected(checked.error());
    gaps = std::move(*checked);
  }

  std::optional<std::string> overlap;
  if (!sorted.empty() && std::ranges::all_of(sorted, [&](const std::string& id) {
        return merge::first_plan_room(plan, id) != nullptr;
      })) {
    std::vector<const PlanRoom*> distinct;
    for (const std::string& id : sorted) {
      const PlanRoom* room = merge::first_plan_room(plan, id);
      if (std::ranges::find(distinct, room) == distinct.end()) distinct.push_back(room);
    }
    // Overlap shows as floor counted twice: rooms of 100 and 80 whose union is 170 share 10. A
    // room picked twice must be added once, or it would seem to overlap itself.
    base::i128 sum = 0;
    std::vector<geom::Shape> floors;
    for (const PlanRoom* room : distinct) {
      sum += room_floor_area(*room);
      std::vector<geom::Shape> own = room_floor_shapes(*room);
      floors.insert(floors.end(), own.begin(), own.end());
    }
    const geom::BooleanAnswer united = geom::union_shapes(floors);
    if (united && area_of(*united) < sum) overlap = merge::overlap_note(sum, area_of(*united));
  }

  // Only the drawn-room builder takes the openings, which is why check_gaps refuses a door in a
  // gap when some pick isn't a plain drawn room.
  const std::expected<std::string, RefusalCode> built =
      all_drawn ? merge_into_drawn_room(copy, sorted, gaps.openings, gaps.gaps)
                : merge_keeping_parts(copy, sorted);
  if (!built) {
    // The builder's own sentence wins; the general one about crossing walls is used only when it
    // left none.
    std::optional<std::string> sentence = copy.message;
    if (built.error() == RefusalCode::walls_would_cross && !sentence) {
      sentence =
          "Not merged: the room these would make has two walls that meet at a point, or cross, and "
          "a room's outline can't. Drag one of the rooms where you want it first, then merge.";
    }
    return std::unexpected(MergeRefusal{built.error(), std::move(sentence)});
  }

  std::vector<geom::Shape> strips;
  std::vector<geom::Shape> caps;
  for (const merge::MergeOpening& opening : gaps.openings) {
    strips.push_back(opening.strip);
    caps.insert(caps.end(), opening.end_caps.begin(), opening.end_caps.end());
  }
  // Has to come before copy.job is moved into the outcome below, since it is given both jobs and
  // both plans.
  const std::vector<merge::MergeEffect> effects =
      merge::merge_preview(plan, editor.job, copy.plan, copy.job, sorted, *built, strips, caps);
  // Several rooms may share a name, so this holds only when at least one room bears it and every
  // one that does is stairs.
  const auto all_stairs = [&](std::string_view name) {
    bool any = false;
    for (const PlanGroup& group : plan.groups) {
      for (const PlanRoom& room : group.rooms) {
        if (room.name != name) continue;
        if (!room.stairs) return false;
        any = true;
      }
    }
    return any;
  };
  if (std::optional<std::string> sentence = merge::outside_room_refusal_text(effects, all_stairs))
    return std::unexpected(MergeRefusal{refusal_changes_outside, std::move(sentence)});

  // The builder's message comes first, then the note on openings, then the overlap, joined by
  // single spaces; with none of them the outcome has no words.
  std::string words;
  for (const std::optional<std::string>& part :
       {copy.message, merge::merge_change_note(gaps.openings), overlap}) {
    if (part) words += (words.empty() ? "" : " ") + *part;
  }
  MergeOutcome outcome;
  outcome.job = std::move(copy.job);
  outcome.id = *built;
  outcome.label = "merge " + name_list_text(names);
  if (!words.empty()) outcome.words = std::move(words);
  for (const merge::MergeOpening& opening : gaps.openings)
    outcome.openings.push_back(OpeningSummary{opening.doors, geom::shape_area(opening.strip)});
  return outcome;
}

std::expected<std::string, RefusalCode> merge_step(PlanEditor& editor,
                                                   std::span<const std::string> picked,
                                                   std::string_view drag_key) {
  std::expected<MergeOutcome, MergeRefusal> outcome = merge_rooms(editor, picked, drag_key);
  if (!outcome) {
    // Assigned even when the refusal has no sentence, which clears an older message.
    editor.message = outcome.error().sentence;
    return std::unexpected(outcome.error().code);
  }
  // The job is moved out of the outcome, so this change can be applied only once; the label, words
  // and id are separate fields and stay usable.
  edit_job_with_undo(editor, outcome->label, [&](job::Job& job) { job = std::move(outcome->job); });
  editor.message = std::move(outcome->words);
  return outcome->id;
}

std::expected<std::string, RefusalCode> merge_picked(PlanEditor& editor,
                                                     std::span<const std::string> picked,
                                                     std::string_view drag_key) {
  return note_frame(editor, "Merged.", [&] { return merge_step(editor, picked, drag_key); });
}

}  // namespace plyfold::plan::edit
