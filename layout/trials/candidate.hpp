#pragma once
// One job of the layout search turned into a finished candidate: the
// carpet's rooms drafted (with the alternative drafted the other way when
// that may differ), both laid onto the roll, the first finishing pass on
// each, one picked under the seam rule, one try at a second finishing
// pass from the best trials, and the second length settled.
//
// Nothing fails: a second stage that finds no start or no improvement
// leaves the first-stage pick. The plan, flights and settings are only
// read. Each call runs on the calling thread (a search worker or the
// caller); the placements inside may fan out to "layout-draft" workers and
// join them before they return. finish_draft leaves the calling thread's
// layout memo and nest memo empty, so a worker moving on starts clean.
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
#include "layout/trials/roll_trials.hpp"
#include "plan/model/plan.hpp"
#include "solve/solved.hpp"

namespace plyfold::layout {
inline namespace trials {

// A room's lay held by its typed shift or fill edits while the lay itself
// is not set: (room id, lay).
using PinnedLay = std::pair<std::string, std::uint8_t>;

struct DraftResult {
  CarpetLayout layout;  // finished, its second length settled
  std::vector<PinnedLay> pinned_lays;
  std::optional<CarpetLayout> first_layout;  // the first-stage pick, when kept
  Length first_length = 0;
  std::uint64_t first_seams = 0;
  bool from_draft = true;  // false: made from the alternative
  bool first_from_draft = true;

  friend bool operator==(const DraftResult&, const DraftResult&) = default;
};

// A draft and the alternative drafted without seeking the best pattern
// start, kept only when it differs.
struct DraftPair {
  CarpetDraft draft;
  std::optional<CarpetDraft> alternative;

  friend bool operator==(const DraftPair&, const DraftPair&) = default;
};

DraftPair draft_with_alternative(const plan::Plan& plan,
                                 std::span<const solve::SolvedFlight> flights,
                                 const std::optional<job::Layout>& settings,
                                 const job::ResolvedSettings& resolved,
                                 ShiftCosts costs = ShiftCosts::worked_out);

// keep_first: the first-stage pick is handed back too.
DraftResult finish_draft(const plan::Plan& plan, const CarpetDraft& draft,
                         const std::optional<CarpetDraft>& alternative,
                         const std::optional<job::Layout>& settings, std::uint64_t threads,
                         bool keep_first);

// The first-stage pick between the first passes of the draft and its
// alternative: by seams, then length, then the draft; more seams win only
// when the saving pays the draft's seam pay. When the draft stays, the
// alternative still wins an equal outcome that hides strictly more seam
// under the draft's furniture.
bool first_stage_takes_alternative(const CarpetLayout& draft_first, const CarpetLayout& alt_first,
                                   const CarpetDraft& draft);

// The layout with its second length (never under its length; with keep
// clear the nested measure may lower it) and the draft's only_stairs.
CarpetLayout settle_second_length(const plan::Plan& plan, const CarpetDraft& draft,
                                  const std::optional<job::Layout>& settings,
                                  const CarpetLayout& layout, bool keep);

// The room is no flight, and its entry has a typed shift or a fill edit
// but no lay.
bool lay_pinned_by_edits(const LaidRoom& room, const std::optional<job::Layout>& settings);
// The ids of such rooms, in room order.
std::vector<std::string> pinned_lay_rooms(std::span<const LaidRoom> rooms,
                                          const std::optional<job::Layout>& settings);
// (id, lay) of the first room with each id; ids without a room left out.
std::vector<PinnedLay> collect_pinned_lays(std::span<const std::string> ids,
                                           std::span<const LaidRoom> rooms);
// Each id has the same lay in both layouts (first room with it), or is in
// neither.
bool pinned_lays_kept(std::span<const std::string> ids, const CarpetLayout& layout,
                      const CarpetLayout& chosen);

// Pieces with a shape under 288 (18 inches) both ways, flights left out.
std::uint64_t small_piece_count(const CarpetLayout& layout);

// The candidate is shorter, or as long with fewer seams; the pinned rooms
// keep their lays; and it has no more small pieces.
bool second_pass_improves(std::span<const std::string> ids, const CarpetLayout& chosen,
                          const CarpetLayout& candidate);

struct QualifyingTrial {
  Length length = 0;
  std::uint64_t seams = 0;
  std::size_t trial = 0;  // into the trials

  friend bool operator==(const QualifyingTrial&, const QualifyingTrial&) = default;
};

// The trials, in order, whose pinned rooms keep the chosen layout's lays
// and that have at most `small_pieces` small pieces.
std::vector<QualifyingTrial> qualifying_trials(std::span<const ArrangementTrial> trials,
                                               std::span<const std::string> ids,
                                               const CarpetLayout& chosen,
                                               std::uint64_t small_pieces);

}  // namespace trials
}  // namespace plyfold::layout
