/*
 * Turns a job's carpet layout into strip rolls and answers which cuts, rooms and rolls belong
 * together. The rolls' cuts are flattened into one list whose order gives each cut its position,
 * and both the picking and the queries work on that list. A cut names its rooms by index into the
 * applied layout's rooms, so the strip rolls and the applied layout on the screen have to come
 * from the same layout. Picking a cut writes the screen's room or flight pick, and the picked rows
 * are worked out again from that pick, not remembered.
 */
#include "app/screen/actions/strip_rolls.hpp"

#include <algorithm>
#include <array>

#include "base/arith.hpp"
#include "geom/shape.hpp"
#include "job/derived/lookup_words.hpp"
#include "layout/drafts/queries.hpp"
#include "plan/edit/moves/stairs_edits.hpp"
#include "plan/snap/snap_set.hpp"
#include "plan/walls/picking.hpp"
#include "report/roll_rows.hpp"
#include "report/roll_summary.hpp"

namespace plyfold::app::screen {
inline namespace actions {
namespace {

using units::Length;

StripPiece piece_on_roll(const layout::LaidRoom& room, const layout::LaidPiece& piece,
                         const report::CutRecord& place, std::uint64_t cut,
                         std::uint64_t room_index, std::uint64_t piece_index) {
  // The far edges saturate, so an extreme position plus extent stops at the limit of the type and
  // doesn't overflow.
  const Length x1 = base::saturating_add(place.across, place.extent_across);
  const Length y1 = base::saturating_add(place.along, place.extent_along);
  geom::Shape shape;
  if (place.outline) {
    shape = *place.outline;
  } else {
    // Without an outline of its own the piece is the plain rectangle of its placement, corners in
    // order around it.
    const std::array<geom::PlanPoint, 4> corners{
        geom::PlanPoint{place.across, place.along}, geom::PlanPoint{x1, place.along},
        geom::PlanPoint{x1, y1}, geom::PlanPoint{place.across, y1}};
    shape = geom::shape_from_outline(corners);
  }
  return StripPiece{piece.name,       room.id,      layout::cut_size_text(piece),
                    std::move(shape), cut,          room_index,
                    piece_index,      place.across, x1,
                    place.along,      y1,           place.leftover};
}

}  // namespace

std::vector<StripPiece> strip_pieces(const layout::CarpetLayout& layout) {
  const report::CarpetRollSummary summary = report::carpet_roll_summary(layout);
  std::vector<StripPiece> pieces;
  // The summary and the layout are walked side by side, so the shorter list bounds the index into
  // both.
  const std::size_t cuts = std::min(summary.cuts.size(), layout.cuts.size());
  for (std::size_t i = 0; i < cuts; ++i) {
    const std::vector<report::CutRecord>& places = summary.cuts[i].records;
    // The search for the next piece starts after the last placement taken, so pieces sharing a
    // name get different placements. With placements A, B, A and pieces A, A, the first takes 0
    // and sets this to 1, and the second takes 2.
    std::size_t next = 0;
    for (const auto& [room_index, piece_index] : layout.cuts[i].pieces) {
      // A pair whose room or piece index is out of range is passed over without using up a
      // placement.
      if (room_index >= layout.rooms.size()) continue;
      const layout::LaidRoom& room = layout.rooms[room_index];
      if (piece_index >= room.pieces.size()) continue;
      const layout::LaidPiece& piece = room.pieces[piece_index];
      auto found =
          std::find_if(places.begin() + static_cast<std::ptrdiff_t>(next), places.end(),
                       [&](const report::CutRecord& r) { return r.piece_name == piece.name; });
      if (found == places.end()) break;
      next = static_cast<std::size_t>(found - places.begin()) + 1;
      pieces.push_back(piece_on_roll(room, piece, *found, i, room_index, piece_index));
    }
  }
  return pieces;
}

std::vector<StripRoll> rebuild_strip_rolls(const layout::JobCarpetLayout& layout) {
  std::vector<StripRoll> rolls;
  // Laid rooms of the rolls before this one. If the first roll has 3 rooms, index 1 in the second
  // roll's cuts becomes 4, its place among the rooms of the whole job.
  std::uint64_t laid_before = 0;
  for (const layout::RollLayout& group : layout.rolls) {
    report::RollRows rows = report::roll_summary_rows(group.layout);
    for (StripCut& cut : rows.rows) {
      for (std::uint64_t& index : cut.room_indexes)
        index = base::saturating_add_u(index, laid_before);
    }
    StripRoll roll;
    roll.group = group.product ? GroupKey{product_group, *group.product} : GroupKey{};
    roll.layout = group.layout;
    roll.cuts = std::move(rows.rows);
    roll.roll_width = rows.roll_width;
    roll.length = rows.length;
    // These pieces keep room indexes counted within their own roll, unlike the cuts above; adding
    // the room offset gives the job-wide index.
    roll.pieces = strip_pieces(group.layout);
    roll.room_offset = laid_before;
    laid_before = base::saturating_add_u(laid_before, group.layout.rooms.size());
    rolls.push_back(std::move(roll));
  }
  return rolls;
}

std::vector<StripRoll> rolls_with_cuts(std::span<const StripRoll> rolls) {
  std::vector<StripRoll> out;
  for (const StripRoll& roll : rolls) {
    if (!roll.cuts.empty()) out.push_back(roll);
  }
  return out;
}

// The roll index counts in the list given. For rolls with 2, 0 and 1 cuts the last row carries 2,
// but 1 if the roll without cuts was filtered out beforehand.
std::vector<std::pair<std::size_t, StripCut>> strip_cut_rows(std::span<const StripRoll> rolls) {
  std::vector<std::pair<std::size_t, StripCut>> rows;
  for (std::size_t r = 0; r < rolls.size(); ++r) {
    for (const StripCut& cut : rolls[r].cuts) rows.emplace_back(r, cut);
  }
  return rows;
}

// The entries point into the screen's strip rolls, so they must not be kept once those rolls are
// rebuilt or changed.
std::vector<StripCutRef> strip_cut_refs(const JobScreen& screen) {
  std::vector<StripCutRef> refs;
  for (std::size_t r = 0; r < screen.strip_rolls.size(); ++r) {
    for (const StripCut& cut : screen.strip_rolls[r].cuts) refs.push_back(StripCutRef{r, &cut});
  }
  return refs;
}

std::vector<std::uint64_t> cuts_covering_room(std::span<const StripCutRef> refs,
                                              std::uint64_t laid_room) {
  std::vector<std::uint64_t> positions;
  for (std::size_t p = 0; p < refs.size(); ++p) {
    if (std::ranges::find(refs[p].cut->room_indexes, laid_room) !=
        refs[p].cut->room_indexes.end()) {
      positions.push_back(p);
    }
  }
  return positions;
}

std::string carpet_product_name(std::optional<std::span<const job::Product>> products,
                                bool is_product, std::uint64_t index) {
  if (!is_product || !products || index >= products->size()) return "Carpet";
  if (const std::optional<std::string_view> name = job::nonblank_text((*products)[index].name)) {
    return std::string(*name);
  }
  // Named products count too; only boxed ones are left out. For boxed, by roll, by roll, an
  // unnamed product at index 2 has one before it and becomes "Carpet 2", while one at index 1
  // stays "Carpet".
  const auto by_roll = std::ranges::count_if(products->first(index), [](const job::Product& p) {
    return p.kind != job::ProductKind::boxed;
  });
  if (by_roll > 0) return "Carpet " + std::to_string(by_roll + 1);
  return "Carpet";
}

std::vector<std::uint64_t> cuts_of_plan_room(const JobScreen& screen, std::size_t group,
                                             std::size_t room) {
  if (!screen.editor || !screen.applied_layout.layout) return {};
  const plan::Plan& plan = screen.editor->plan;
  if (group >= plan.groups.size() || room >= plan.groups[group].rooms.size()) return {};
  const std::string& id = plan.groups[group].rooms[room].id;
  const std::vector<layout::LaidRoom>& laid = screen.applied_layout.layout->rooms;
  // The room's id is the link between plan and layout: its place among the laid rooms is the index
  // that cuts list.
  const auto found = std::ranges::find(laid, id, &layout::LaidRoom::id);
  if (found == laid.end()) return {};
  return cuts_covering_room(strip_cut_refs(screen),
                            static_cast<std::uint64_t>(found - laid.begin()));
}

std::vector<std::string> plan_rooms_only(std::span<const std::string> names,
                                         const plan::Plan& plan) {
  std::vector<std::string> kept;
  for (const std::string& name : names) {
    if (plan::snap::room_ref_by_id(plan, name)) kept.push_back(name);
  }
  return kept;
}

namespace {

// What a cut row picks: the plan rooms the cut covers, else its measured
// flight; none for a position out of range or without an applied layout.
struct CutPick {
  std::vector<std::string> rooms;
  std::optional<std::string> flight;
};
// Of a cut of the screen's rolls; only with an open job and an applied
// layout.
CutPick cut_pick_of(const JobScreen& screen, const StripCutRef& ref) {
  const std::vector<layout::LaidRoom>& laid = screen.applied_layout.layout->rooms;
  std::vector<std::string> names;
  for (const std::uint64_t index : ref.cut->room_indexes) {
    if (index < laid.size()) names.push_back(laid[index].id);
  }
  CutPick pick;
  pick.rooms = plan_rooms_only(names, screen.editor->plan);
  // Looked up even when the cut covers plan rooms; the callers use the flight only if there are no
  // rooms.
  const auto flight = std::ranges::find_if(names, [&](const std::string& name) {
    return plan::edit::flight_by_id(*screen.editor, name).has_value();
  });
  if (flight != names.end()) pick.flight = *flight;
  return pick;
}

std::optional<CutPick> cut_pick(const JobScreen& screen, std::uint64_t position) {
  if (!screen.editor || !screen.applied_layout.layout) return std::nullopt;
  const std::vector<StripCutRef> refs = strip_cut_refs(screen);
  if (position >= refs.size()) return std::nullopt;
  return cut_pick_of(screen, refs[position]);
}

}  // namespace

void pick_cut_rooms(JobScreen& screen, std::uint64_t position) {
  const std::optional<CutPick> pick = cut_pick(screen, position);
  if (!pick) return;
  // The view turns and the typed values go even if the cut yields neither rooms nor a flight; the
  // pick itself then stays as it was.
  screen.seams_view = true;
  // The half-typed values belonged to the pick being left.
  screen.typed_box.reset();
  screen.room_wall_edit = RoomWallEdit{};
  if (!pick->rooms.empty()) {
    // Rooms and flight replace each other, so one pick never holds both after this call; matching
    // a flight's cut relies on the picked rooms being empty.
    screen.picked_flight.reset();
    plan::walls::set_picked_rooms(screen.picked_rooms, pick->rooms);
  } else if (pick->flight) {
    plan::walls::clear_picked_rooms(screen.picked_rooms);
    screen.picked_flight = pick->flight;
  }
}

std::vector<std::uint64_t> picked_cuts(const JobScreen& screen) {
  std::vector<std::uint64_t> positions;
  if (!screen.editor || !screen.applied_layout.layout) return positions;
  std::vector<std::string> picked = screen.picked_rooms.ids;
  // Both sides are sorted so that the order of picking doesn't matter. Rooms B, A match a cut
  // covering A and B, but not one covering A alone: the whole set has to agree.
  std::ranges::sort(picked);
  const std::vector<StripCutRef> refs = strip_cut_refs(screen);
  for (std::size_t p = 0; p < refs.size(); ++p) {
    CutPick pick = cut_pick_of(screen, refs[p]);
    bool same = false;
    if (pick.rooms.empty()) {
      // A cut with neither plan rooms nor a flight is not shown as picked, even when nothing is
      // picked.
      same = pick.flight && screen.picked_flight == pick.flight && picked.empty();
    } else {
      std::ranges::sort(pick.rooms);
      same = pick.rooms == picked;
    }
    if (same) positions.push_back(p);
  }
  return positions;
}

// The pointer is into the screen's own list and lasts until that list changes. An unknown room id
// gives the first roll, so a non-null result doesn't prove the room is on it.
const StripRoll* roll_holding_room(const JobScreen& screen, std::string_view room_id) {
  if (screen.strip_rolls.empty()) return nullptr;
  for (const StripRoll& roll : screen.strip_rolls) {
    if (layout::laid_room_by_id(roll.layout, room_id) != nullptr) return &roll;
  }
  return &screen.strip_rolls.front();
}

}  // namespace actions
}  // namespace plyfold::app::screen
