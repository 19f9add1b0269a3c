#pragma once
// The table of known layouts: for the last few carpets laid out in the
// process, the inputs of the layout (the key) and a replay record of what
// the search decided. When the same inputs come back, the rooms are drafted
// again, which is cheap, and the record's choices are applied to the draft
// instead of searching.
//
// The key moves with a room whose walls all run along the axes (its
// coordinates are kept from its lowest corner, with its place in the
// pattern repeat), so moving such a room keeps its layout. A record is
// stored only once replaying it on the draft it came from gives back the
// searched layout exactly, so a wrong mapping can only lose a store, never
// replay a wrong layout.
//
// Nothing fails: a record that does not fit a draft gives nothing. The
// table is process-wide: at most 12 entries in order of last use, behind
// one mutex held only for the walk, the move and the append or trim, never
// while keys are built, drafts made or replays run. It is never freed, so
// workers still running at exit may use it. Everything else here is a pure
// function of its arguments.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "job/product.hpp"
#include "job/settings.hpp"
#include "layout/drafts/carpet_draft.hpp"
#include "layout/nesting/records.hpp"
#include "plan/model/door.hpp"
#include "plan/model/merge_parts.hpp"
#include "plan/model/plan.hpp"
#include "plan/model/room.hpp"
#include "solve/solved.hpp"

namespace plyfold::layout {
inline namespace trials {

// The recorded split of a flight whose finished room differs from the
// draft's, with the floor its parts were cut on.
inline constexpr std::uint8_t outline_of_draft = 0;  // the draft's own floor and spot
inline constexpr std::uint8_t outline_of_step_lines = 1;

struct KnownFlightSplit {
  std::vector<std::uint32_t> splits;
  std::uint8_t outline = outline_of_draft;

  friend bool operator==(const KnownFlightSplit&, const KnownFlightSplit&) = default;
};

// The replay record of a solved carpet layout. The per-room lists hold one
// entry per room of the layout, in room order.
struct KnownLayout {
  std::vector<std::uint8_t> lays;
  std::vector<std::uint8_t> shift_mask;  // 1: the room is one of its shifted variants
  std::vector<std::vector<std::vector<Length>>> strip_cuts;  // per narrow strip
  std::vector<std::optional<KnownFlightSplit>> flight_splits;
  std::vector<RollCut> cuts;
  // (lay_reason, free_lay) per room, as the search wrote them.
  std::vector<std::pair<std::uint8_t, std::uint8_t>> lay_bytes;
  std::optional<std::string> cleared_room;  // the winning candidate's room
  Length length = 0;
  Length second_length = 0;
  bool from_draft = true;

  friend bool operator==(const KnownLayout&, const KnownLayout&) = default;
};

// A placed opening as the draft reads it, moved by the room's corner.
struct KnownOpening {
  bool on_wall = false;  // its span is present
  plan::PointPair span;
  Length edge_run = 0;
  plan::PlanVector normal;
  std::optional<std::string> name;

  friend bool operator==(const KnownOpening&, const KnownOpening&) = default;
};

// Every input of a plan room that the draft reads, moved by its corner
// when it is square-cornered.
struct KnownRoom {
  std::string id;
  std::string name;
  plan::Ring outline;
  std::vector<plan::Ring> holes;
  std::vector<plan::Ring> closet_outlines;
  std::vector<plan::Ring> closet_openings;
  std::vector<KnownOpening> openings;
  std::vector<plan::PointPair> on_walls;
  std::vector<PlanBox> furniture;
  std::optional<plan::PlanStairs> stairs;
  PlanPoint point;  // the label point
  Length phase_x = 0;
  Length phase_y = 0;
  std::uint8_t measured_flight = 0;  // stairs without measured_by
  std::uint8_t square = 0;
  std::uint8_t unshared = 0;

  friend bool operator==(const KnownRoom&, const KnownRoom&) = default;
};

struct KnownLayoutKey {
  std::vector<std::vector<KnownRoom>> rooms;  // per plan group
  std::vector<solve::SolvedFlight> flights;
  std::optional<job::Layout> layout;
  job::ResolvedSettings settings;
};

// Field by field, stopping at the first difference: rooms (marks and texts
// before geometry), flights, the layout's parts, the settings.
bool known_rooms_equal(const KnownRoom& a, const KnownRoom& b);
bool known_keys_equal(const KnownLayoutKey& a, const KnownLayoutKey& b);

// Every edge of the outline and of the hole and closet rings runs along an
// axis, no opening's span is slanted and no opening's normal is.
bool room_square_cornered(const plan::PlanRoom& room);

// `repeat`: the carpet's length repeat (0 without); `reference`: where the
// room's pattern is counted from.
KnownRoom known_room(const plan::PlanRoom& room, const plan::Plan& plan,
                     const std::optional<job::Layout>& layout, Length repeat, PlanPoint reference);

KnownLayoutKey known_layout_key(const plan::Plan& plan,
                                std::span<const solve::SolvedFlight> flights,
                                const std::optional<job::Layout>& layout,
                                const job::ResolvedSettings& settings);

// A copy of the record of the first equal key, moved to the back; none.
std::optional<KnownLayout> find_known_layout(const KnownLayoutKey& key);
// Every equal key dropped, the pair appended, the oldest dropped past 12.
void store_known_layout(KnownLayoutKey key, KnownLayout record);
inline constexpr std::size_t known_layouts_kept = 12;

// For tests and benchmarks: the table emptied, and its size.
void clear_known_layouts();
std::size_t known_layout_count();

// The room of the record's lay choice and shift mask brought to the
// recorded strip cuts and flight split. False when the record's counts do
// not fit it.
bool replay_room_order(std::vector<LaidRoom>& rooms, std::size_t room, const KnownLayout& record,
                       const LayoutRules& rules);

// The layout the record's choices give for the draft (or its alternative);
// none when a list has the wrong length, a lay differs or a narrow-strip
// count differs.
std::optional<CarpetLayout> layout_from_known(const plan::Plan& plan, const CarpetDraft& draft,
                                              const KnownLayout& record,
                                              const std::optional<job::Layout>& settings);

// The record of the finished layout, with no lay_bytes and no cleared
// room; none when the rooms do not pair with the draft's or the replay does
// not give the layout back (rules, only_stairs, both lengths, cuts, every
// room).
std::optional<KnownLayout> known_layout_for(const plan::Plan& plan, const CarpetDraft& draft,
                                            const CarpetLayout& layout,
                                            const std::optional<job::Layout>& settings,
                                            bool from_draft);

}  // namespace trials
}  // namespace plyfold::layout
