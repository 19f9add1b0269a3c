#pragma once
// The draft of one carpet: every carpeted room of the plan laid in strips
// with its lay, every carpeted flight cut into its parts, the carpet's
// rules, and what the later passes may still choose: the rooms whose lay
// the program picked, laid the other way, and the rooms laid again with
// their strips shifted.
//
// Nothing fails: unreadable settings fall back to defaults, a split the
// user gave that cannot be used is ignored, a flight wider than the roll
// is laid with a note. The plan, flights and layout are only read, so
// several threads may draft from them at once; the measurements go
// through the calling thread's memos.
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "job/product.hpp"
#include "job/settings.hpp"
#include "layout/drafts/cut_shapes.hpp"
#include "layout/nesting/records.hpp"
#include "plan/model/plan.hpp"
#include "solve/solved.hpp"

namespace plyfold::layout {
inline namespace drafts {

// A room whose lay the program chose by least carpet, laid the other way.
// Whoever lays it again reads the plan room through room_ref in the plan
// the draft was made from.
struct OtherLayRoom {
  LaidRoom room;
  std::uint64_t index = 0;  // its own entry in the draft's rooms
  plan::RoomRef room_ref;
  PatternAnchor anchor;

  friend bool operator==(const OtherLayRoom&, const OtherLayRoom&) = default;
};

struct CarpetDraft {
  // The plan's carpeted rooms, then the list's flights, then drawn stairs.
  std::vector<LaidRoom> rooms;
  std::vector<OtherLayRoom> other_lay_rooms;
  // Per room: the boxes of the furniture standing in it; none for flights.
  std::vector<std::vector<PlanBox>> furniture_footprints;
  // Per room: its shifted variants, and the lays for which one wins.
  std::vector<std::vector<LaidRoom>> shifted;
  std::vector<std::vector<std::uint8_t>> shift_lays;
  // Per room: 1 when its own pattern was matched at its best start.
  std::vector<std::uint8_t> origin_sought;
  LayoutRules rules;
  bool only_stairs = false;
  // Some room has its own pattern on a patterned carpet, so a draft with
  // seek_best_origin off may differ.
  bool variant_matters = false;

  friend bool operator==(const CarpetDraft&, const CarpetDraft&) = default;
};

// Whether a draft works out, for each room's shifted variant, the lays at
// which the variant costs less alone (shift_lays). Only the search reads
// them; replaying a known layout does not, so it skips the costing and
// leaves each room's list empty.
enum class ShiftCosts : std::uint8_t { worked_out, skipped };

CarpetDraft lay_out_rooms(const plan::Plan& plan, std::span<const solve::SolvedFlight> flights,
                          const std::optional<job::Layout>& layout,
                          const job::ResolvedSettings& settings, bool seek_best_origin,
                          ShiftCosts costs = ShiftCosts::worked_out);

// The roll in use, the first roll product's repeat and match, the
// settings, the capped seam pay and the gap in force.
LayoutRules layout_rules(const std::optional<job::Layout>& layout, bool only_stairs,
                         const job::ResolvedSettings& settings);

// Where the patterns of the group's rooms are counted from: the plan's
// centre, or for a group that shares its start, the start of the first
// namesake group whose start is not hidden ((0, 0) when there is none).
PlanPoint pattern_reference_point(const plan::Plan& plan, const plan::PlanGroup& group);

// The flights whose id gets carpet, in order.
std::vector<solve::SolvedFlight> carpeted_flights(std::span<const solve::SolvedFlight> flights,
                                                  const std::optional<job::Layout>& layout);

// Whether the carpet the layout gives is stairs alone: no carpeted room
// that is not a flight, and some carpeted flight.
bool carpet_only_stairs(const plan::Plan& plan, std::span<const solve::SolvedFlight> flights,
                        const std::optional<job::Layout>& layout);

// No other carpeted room of the room's group set (the unplaced groups
// sharing its start, or every other kind of group) takes the same product.
bool room_carpet_unshared(const plan::Plan& plan, const std::optional<job::Layout>& layout,
                          std::string_view id);

// What the room takes laid on its own, nested plainly and with its narrow
// strips split, picked by the seam rule: (length, seams).
std::pair<Length, std::uint64_t> room_alone_cost(const LaidRoom& room, const LayoutRules& rules);

// The stairs of a laid flight: the user's splits when usable, the step
// lines, and the flight's step, top and count.
StairLayout flight_split(const solve::SolvedFlight& flight, std::string_view id,
                         const std::optional<job::Layout>& layout,
                         std::span<const SeamLine> step_lines);

// "<name> is 13'0 wide: more than the roll's 11'9", kind 2, when the
// width passes the usable roll width.
std::optional<RoomNote> too_wide_note(std::string_view name, Length width,
                                      std::optional<PlanPoint> spot, const LayoutRules& rules);

}  // namespace drafts
}  // namespace plyfold::layout
