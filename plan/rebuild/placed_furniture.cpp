/*
 * Moves furniture between room coordinates, in which the job stores it, and plan coordinates, in
 * which it is shown, by way of a frame made of an origin and two axis directions. Planning reads
 * the job's records and fills each room's list with plan boxes; lifting copies such pieces off the
 * plan, and storing turns their boxes back into records under the frame of the room that receives
 * them. A drawn room that is not a merge keeps its pieces in its own list, while other rooms share
 * one list in the job, keyed by room id. The file also finds the first product of each kind in a
 * layout and notes the rooms that use another.
 */
#include "plan/rebuild/placed_furniture.hpp"

#include <algorithm>
#include <utility>

#include "base/arith.hpp"
#include "base/int128.hpp"
#include "base/text.hpp"
#include "job/checks/lookup.hpp"
#include "job/derived/lookup_words.hpp"
#include "job/derived/palette.hpp"
#include "job/derived/room_product.hpp"
#include "plan/model/geometry.hpp"
#include "plan/rooms/place_group.hpp"

namespace plyfold::plan {
inline namespace rebuild {
namespace {

using base::i128;
using geom::PlanBox;
using geom::PlanPoint;

int sign_of(std::int64_t v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

// Exactly one non-zero entry in each row and each column.
bool is_signed_permutation(int m00, int m01, int m10, int m11) {
  const bool straight = m00 != 0 && m11 != 0 && m01 == 0 && m10 == 0;
  const bool crossed = m00 == 0 && m11 == 0 && m01 != 0 && m10 != 0;
  return straight || crossed;
}

// Takes two opposite corners in any order, which matters because a mirrored or turned frame can
// swap which one is the lower.
PlanBox box_of(PlanPoint a, PlanPoint b) {
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

// An id found both as a drawn room and as a merge counts as a merge, so its pieces belong in the
// job's shared list.
bool drawn_not_merge(const job::Job& job, std::string_view id) {
  return job::find_drawn_room(job, id).has_value() && !job::find_merge(job, id).has_value();
}

bool job_holds_furniture(const job::Job& job) {
  // The shared list counts as soon as it is present, even if empty, whereas a drawn room's list
  // must hold a piece.
  if (job.furniture) return true;
  if (!job.drawn) return false;
  return std::ranges::any_of(*job.drawn, [](const job::DrawnRoom& room) {
    return room.furniture && !room.furniture->empty();
  });
}

PlanFurniture plan_record(const RoomFrame& frame, FurnitureRef ref, job::Furniture piece) {
  PlanFurniture out;
  out.ref = std::move(ref);
  // The box and the turn are read from the piece before it is moved into the record.
  out.box = furniture_plan_box(frame, piece);
  out.turned_on_plan = furniture_turned_on_plan(frame, piece);
  out.piece = std::move(piece);
  return out;
}

// (x, y) turned q quarter turns as transforms' quarter_turn does, kept
// exact in 128 bits.
std::pair<i128, i128> wide_quarter_turn(i128 x, i128 y, unsigned q) {
  switch (q % 4) {
    case 1:
      // One quarter turn sends (3, 1) to (-1, 3).
      return {-y, x};
    case 2:
      return {-x, -y};
    case 3:
      return {y, -x};
    default:
      return {x, y};
  }
}

struct SumPair {
  i128 x = 0;
  i128 y = 0;
};

// (min x + max x, min y + max y): twice the middle of the outline's box.
SumPair box_sums(std::span<const PlanPoint> outline) {
  // The outline must not be empty, or there is no box to read; outline_carry_offset checks that
  // before it calls. The sums stay doubled so that a middle on a half unit is not rounded.
  std::optional<PlanBox> box;
  geom::widen_box(box, outline);
  return {i128{box->min_x} + box->max_x, i128{box->min_y} + box->max_y};
}

}  // namespace

bool room_id_listed(std::span<const std::string> ids, std::string_view id) {
  return std::ranges::find(ids, id) != ids.end();
}

// In a frame whose axes each lie along a plan axis, m00 is 0 exactly when the room's x axis runs
// along the plan's y axis.
bool frame_turns_quarter(const RoomFrame& frame) { return frame.m00 == 0; }

// m00 and m01 give the room's x axis on the plan, m10 and m11 its y axis. With origin (100, 200)
// and axes 1, 0, 0, -1, the point (10, 20) lands on (110, 180).
PlanPoint room_to_plan(const RoomFrame& frame, PlanPoint p) {
  const i128 x = i128{frame.origin.x} + i128{frame.m00} * p.x + i128{frame.m10} * p.y;
  const i128 y = i128{frame.origin.y} + i128{frame.m01} * p.x + i128{frame.m11} * p.y;
  return {base::saturate_to_i64(x), base::saturate_to_i64(y)};
}

// Undoes room_to_plan by using the same four entries transposed, which is the inverse only because
// each axis is a unit step along a plan axis. (110, 180) in that frame gives differences 10 and
// -20, and so (10, 20) again.
PlanPoint plan_to_room(const RoomFrame& frame, PlanPoint p) {
  const i128 dx = i128{p.x} - frame.origin.x;
  const i128 dy = i128{p.y} - frame.origin.y;
  return {base::saturate_to_i64(frame.m00 * dx + frame.m01 * dy),
          base::saturate_to_i64(frame.m10 * dx + frame.m11 * dy)};
}

RoomFrame drawn_frame(PlanPoint centre) { return RoomFrame{centre, 1, 0, 0, -1}; }

RoomFrame group_frame(const PlanGroup& group) {
  const PlanVector x = group.start_point.x_direction;
  const PlanVector y = group.start_point.y_direction;
  RoomFrame frame{group.start_point.at, sign_of(x.x), sign_of(x.y), sign_of(y.x), sign_of(y.y)};
  // Only the signs of the directions are kept, so a slanted one such as (3, 4) becomes (1, 1) and
  // fails this test. The frame then keeps the group's origin and takes its default axes.
  if (!is_signed_permutation(frame.m00, frame.m01, frame.m10, frame.m11)) {
    frame = RoomFrame{group.start_point.at};
  }
  return frame;
}

RoomFrame furniture_frame(const job::Job& job, const PlanGroup& group, std::string_view id,
                          PlanPoint centre) {
  // Drawn rooms and merges share one frame about the given centre, whatever group they stand in;
  // the other rooms follow their group's start point.
  if (job::find_drawn_room(job, id) || job::find_merge(job, id)) return drawn_frame(centre);
  return group_frame(group);
}

PlanBox furniture_plan_box(const RoomFrame& frame, const job::Furniture& piece) {
  // A turned piece swaps its sides along the room's axes: width 60 and depth 30 reach 30 along x
  // and 60 along y.
  const units::Length along_x = piece.turned ? piece.depth.value : piece.width.value;
  const units::Length along_y = piece.turned ? piece.width.value : piece.depth.value;
  const PlanPoint far{base::saturating_add(piece.at.x, along_x),
                      base::saturating_add(piece.at.y, along_y)};
  return box_of(room_to_plan(frame, piece.at), room_to_plan(frame, far));
}

bool furniture_turned_on_plan(const RoomFrame& frame, const job::Furniture& piece) {
  // The two turns cancel, so a turned piece in a frame that itself turns a quarter lies straight
  // on the plan.
  return piece.turned != frame_turns_quarter(frame);
}

// The reverse of furniture_plan_box. Only the corner and the turn are rewritten; width and depth
// come from `piece`, so the box has to be of that piece's size.
job::Furniture furniture_from_plan_box(const RoomFrame& frame, const job::Furniture& piece,
                                       const PlanBox& box, bool turned_on_plan) {
  const PlanPoint a = plan_to_room(frame, {box.min_x, box.min_y});
  const PlanPoint b = plan_to_room(frame, {box.max_x, box.max_y});
  job::Furniture out = piece;
  out.at = {std::min(a.x, b.x), std::min(a.y, b.y)};
  out.turned = turned_on_plan != frame_turns_quarter(frame);
  return out;
}

PlanPoint snap_to_room_inches(const RoomFrame& frame, PlanPoint p) {
  // Rounding happens in room coordinates, so the inch grid is counted from the frame's origin and
  // not from the plan's.
  const PlanPoint room = plan_to_room(frame, p);
  return room_to_plan(frame, {round_to_inch(room.x), round_to_inch(room.y)});
}

job::Furniture place_furniture_record(const job::Furniture& piece, const RoomFrame& from,
                                      const RoomFrame& to, const PointMapping& mapping,
                                      bool quarter) {
  const PlanBox box = furniture_plan_box(from, piece);
  // Only two opposite corners are mapped, so the mapping must keep upright boxes upright, as
  // shifts and quarter turns do.
  const PlanBox moved =
      box_of(mapping(PlanPoint{box.min_x, box.min_y}), mapping(PlanPoint{box.max_x, box.max_y}));
  // The inner comparison gives the turn on the plan before the move, and `quarter` then flips it.
  const bool turned = quarter != (piece.turned != frame_turns_quarter(from));
  return furniture_from_plan_box(to, piece, moved, turned);
}

std::optional<PlanPoint> outline_carry_offset(std::span<const PlanPoint> old_outline,
                                              std::span<const PlanPoint> new_outline,
                                              unsigned quarter_turns) {
  if (old_outline.empty() || old_outline.size() != new_outline.size()) return std::nullopt;
  const SumPair t = box_sums(new_outline);
  const SumPair old_sums = box_sums(old_outline);
  const auto [ux, uy] = wide_quarter_turn(old_sums.x, old_sums.y, quarter_turns);
  const i128 dx = t.x - ux;
  const i128 dy = t.y - uy;
  // The differences are between doubled middles, so an odd one would need a half-unit offset and
  // counts as none. Unturned, an old box from 0 to 10 and a new one from 5 to 15 give sums 10 and
  // 20, and so an offset of 5.
  if (dx % 2 != 0 || dy % 2 != 0) return std::nullopt;
  const i128 ox = dx / 2;
  const i128 oy = dy / 2;
  // An offset past 64 bits could never be handed back, so it counts as none.
  if (base::saturate_to_i64(ox) != ox || base::saturate_to_i64(oy) != oy) return std::nullopt;

  std::vector<PlanPoint> targets(new_outline.begin(), new_outline.end());
  // Each old corner, turned and shifted, is looked up among the sorted new ones, so the new
  // outline may begin at another corner or run the other way round.
  std::ranges::sort(targets);
  for (const PlanPoint& p : old_outline) {
    const auto [tx, ty] = wide_quarter_turn(p.x, p.y, quarter_turns);
    const i128 x = tx + ox;
    const i128 y = ty + oy;
    if (base::saturate_to_i64(x) != x || base::saturate_to_i64(y) != y) return std::nullopt;
    const PlanPoint image{static_cast<units::Length>(x), static_cast<units::Length>(y)};
    if (!std::ranges::binary_search(targets, image)) return std::nullopt;
  }
  return PlanPoint{static_cast<units::Length>(ox), static_cast<units::Length>(oy)};
}

void plan_furniture(const job::Job& job, std::vector<PlanGroup>& groups, PlanPoint centre) {
  // Plans without furniture pay nothing, and their lists stay as built.
  if (!job_holds_furniture(job)) return;
  for (PlanGroup& group : groups) {
    for (PlanRoom& room : group.rooms) {
      const RoomKind kind = room_kind(room);
      // Stairs carry no furniture, and a list left from before is emptied.
      if (kind == RoomKind::stairs) {
        room.furniture.clear();
        continue;
      }
      const RoomFrame frame = furniture_frame(job, group, room.id, centre);
      std::vector<PlanFurniture> pieces;
      const std::optional<std::size_t> drawn = job::find_drawn_room(job, room.id);
      if (kind != RoomKind::merged && drawn && !job::find_merge(job, room.id)) {
        const job::DrawnRoom& own = (*job.drawn)[*drawn];
        if (own.furniture) {
          for (std::size_t i = 0; i < own.furniture->size(); ++i) {
            // The index counts within the list the piece came from, and the flag tells which list
            // that is: true for the drawn room's own, false for the job's shared one.
            pieces.push_back(plan_record(frame, {room.id, i, true}, (*own.furniture)[i]));
          }
        }
      } else {
        for (job::RoomFurniture& found : job::furniture_in_room(job, room.id)) {
          pieces.push_back(
              plan_record(frame, {room.id, found.index, false}, std::move(found.furniture)));
        }
      }
      // The list is replaced as a whole, so planning the same groups again does not add pieces
      // twice.
      room.furniture = std::move(pieces);
    }
  }
}

void store_plan_piece(job::Job& job, std::string_view id, const PlanPiece& piece,
                      const RoomFrame& frame) {
  // The stored position is worked out afresh from the plan box, so a piece lifted from one room
  // keeps its place on the plan when it is stored under another room's frame.
  job::Furniture record =
      furniture_from_plan_box(frame, piece.piece, piece.box, piece.turned_on_plan);
  if (drawn_not_merge(job, id)) {
    job::DrawnRoom& room = (*job.drawn)[*job::find_drawn_room(job, id)];
    if (!room.furniture) room.furniture.emplace();
    room.furniture->push_back(std::move(record));
    return;
  }
  if (!job.furniture) job.furniture.emplace();
  job.furniture->push_back(job::placed_furniture_of(record, id));
}

void drop_room_furniture(job::Job& job, std::span<const std::string> ids) {
  if (job.drawn) {
    for (job::DrawnRoom& room : *job.drawn) {
      if (room_id_listed(ids, room.id)) room.furniture.reset();
    }
  }
  if (job.furniture) {
    std::erase_if(*job.furniture, [&](const job::PlacedFurniture& piece) {
      return room_id_listed(ids, piece.room);
    });
    // An emptied shared list is removed altogether, because job_holds_furniture takes its mere
    // presence as furniture.
    if (job.furniture->empty()) job.furniture.reset();
  }
}

bool room_has_furniture_to_carry(const job::Job& job, std::string_view id) {
  // Merges are tested first, in line with where their pieces are stored. An id that is neither a
  // merge nor a drawn room gives false, whatever the shared list holds for it.
  if (job::find_merge(job, id)) {
    return job.furniture &&
           std::ranges::any_of(*job.furniture, [id](const job::PlacedFurniture& piece) {
             return piece.room == id;
           });
  }
  const std::optional<std::size_t> drawn = job::find_drawn_room(job, id);
  if (!drawn) return false;
  const job::DrawnRoom& room = (*job.drawn)[*drawn];
  return room.furniture && !room.furniture->empty();
}

std::string furniture_phrase(const PlanFurniture& furniture) {
  return job::the_name_phrase(furniture.piece.name);
}

std::string furniture_name_phrase(const PlanFurniture& furniture) {
  const std::string_view name = base::trim(furniture.piece.name);
  // A piece nobody named is still something the sentence can point at.
  if (name.empty()) return "the furniture";
  return "the " + base::to_lower(name);
}

std::string furniture_undo_name(const job::Furniture& piece) {
  constexpr std::string_view article = "the ";
  const std::string phrase = job::the_name_phrase(piece.name);
  // "the sofa" becomes "sofa"; a phrase without the article gives the general word instead.
  if (!phrase.starts_with(article)) return "furniture";
  return phrase.substr(article.size());
}

FirstProducts first_products(const std::optional<job::Layout>& layout) {
  FirstProducts first;
  if (!layout) return first;
  for (std::size_t i = 0; i < layout->products.size(); ++i) {
    std::optional<std::size_t>& slot =
        job::is_hard_surface(layout->products[i]) ? first.boxed : first.roll;
    // Only an empty slot is filled, so the lowest index of each kind stays: roll, boxed, boxed
    // gives roll 0 and boxed 1.
    if (!slot) slot = i;
  }
  return first;
}

void note_room_other_product(OtherProductRooms& list, std::string_view id,
                             const std::optional<job::Layout>& layout, const FirstProducts& first) {
  if (!layout) return;
  const std::optional<std::size_t> index = job::room_product_index(*layout, id);
  if (!index) return;
  if (job::is_hard_surface(layout->products[*index])) {
    // A room that uses the first product of its kind is not noted. For roll goods the room must
    // also be carpeted.
    if (first.boxed == index) return;
  } else {
    if (!job::room_carpeted(layout, id) || first.roll == index) return;
  }
  const bool known = std::ranges::any_of(
      list, [id](const std::pair<std::string, std::size_t>& entry) { return entry.first == id; });
  // Each room id is entered once, and a later call for the same id leaves the first entry as it
  // is.
  if (!known) list.emplace_back(std::string(id), *index);
}

std::vector<PlanPiece> lift_plan_pieces(const Plan& plan, std::span<const std::string> ids) {
  std::vector<PlanPiece> pieces;
  for (const PlanGroup& group : plan.groups) {
    for (const PlanRoom& room : group.rooms) {
      if (!room_id_listed(ids, room.id)) continue;
      for (const PlanFurniture& f : room.furniture) {
        // The pieces are copies, so they outlast changes to the plan. They come in plan order, not
        // in the order of `ids`.
        pieces.push_back(PlanPiece{f.piece, f.box, f.turned_on_plan});
      }
    }
  }
  return pieces;
}

void hand_pieces_to_parts(job::Job& job, std::span<const PlanPiece> pieces,
                          std::span<const PieceRoom> rooms, const FallbackRoom& fallback) {
  for (const PlanPiece& piece : pieces) {
    // The middle of the box decides, so a piece lying across two parts goes whole to one of them.
    // If several outlines hold the middle, the first in `rooms` gets it, and if none does, the
    // fallback room takes the piece so that it is not lost.
    const PlanPoint middle = box_middle(piece.box);
    const auto holder = std::ranges::find_if(
        rooms, [&](const PieceRoom& room) { return point_in_ring(room.outline, middle); });
    if (holder != rooms.end()) {
      store_plan_piece(job, holder->id, piece, holder->frame);
    } else {
      store_plan_piece(job, fallback.id, piece, fallback.frame);
    }
  }
}

}  // namespace rebuild
}  // namespace plyfold::plan
