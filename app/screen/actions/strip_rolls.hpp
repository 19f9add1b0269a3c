#pragma once
// The applied layout's rolls as the roll strip, the roll pictures and the
// Cuts view read them, and the one numbering of cuts they point at each
// other by: the job-wide cut position counts every cut from 0, roll by
// roll in `strip_rolls` order, cut by cut within a roll; a roll without
// cuts takes no position. Nothing is cached between frames, so a position
// always names a cut of this frame's rolls; readers of a hovered position
// left from an earlier frame check it is still in range.
//
// Queries read the screen and change nothing, except `pick_cut_rooms`,
// which changes the pick. Interface thread only, as the job screen.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/screen/session/carpet_records.hpp"
#include "app/screen/session/job_screen.hpp"
#include "job/product.hpp"
#include "layout/nesting/records.hpp"
#include "plan/model/plan.hpp"

namespace plyfold::app::screen {
inline namespace actions {

// One strip roll per roll group of the layout, in order: its cuts with
// their laid-room indexes counted over the whole job, its pieces, and
// where its laid rooms start among the job's.
std::vector<StripRoll> rebuild_strip_rolls(const layout::JobCarpetLayout& layout);

// The pieces placed on one carpet's roll, cut by cut: each (room, piece)
// pair of a cut takes the next placement of its piece's name on that cut;
// a pair with no such placement left ends that cut's walk.
std::vector<StripPiece> strip_pieces(const layout::CarpetLayout& layout);

// Copies of the rolls that have at least one cut, in order.
std::vector<StripRoll> rolls_with_cuts(std::span<const StripRoll> rolls);
// Every cut of every roll given, with the index of its roll in that list.
std::vector<std::pair<std::size_t, StripCut>> strip_cut_rows(std::span<const StripRoll> rolls);

// A cut of `strip_rolls` and the index of its roll; an entry's place in
// the list of `strip_cut_refs` is its job-wide position.
struct StripCutRef {
  std::size_t roll = 0;
  const StripCut* cut = nullptr;  // borrowed from the screen's rolls
};
std::vector<StripCutRef> strip_cut_refs(const JobScreen& screen);

// The job-wide positions, ascending, of the cuts that cover the laid room
// (a job-wide laid-room index).
std::vector<std::uint64_t> cuts_covering_room(std::span<const StripCutRef> refs,
                                              std::uint64_t laid_room);

// The name a carpet group goes by: a product's own name, trimmed; an
// unnamed product after c others sold by the roll, "Carpet <c + 1>";
// otherwise "Carpet".
std::string carpet_product_name(std::optional<std::span<const job::Product>> products,
                                bool is_product, std::uint64_t index);

// The job-wide positions of the cuts that cover a room of the plan (by
// group and room index); empty when it isn't laid or the job didn't open.
std::vector<std::uint64_t> cuts_of_plan_room(const JobScreen& screen, std::size_t group,
                                             std::size_t room);

// The names given that are ids of rooms of the plan, in order.
std::vector<std::string> plan_rooms_only(std::span<const std::string> names,
                                         const plan::Plan& plan);

// Picks the rooms of the cut at that position and turns to the carpet
// view: the plan rooms it covers, else the measured flight it covers;
// half-typed values are dropped either way. Nothing for a position out of
// range or without an applied layout.
void pick_cut_rooms(JobScreen& screen, std::uint64_t position);
// The job-wide positions, ascending, of the cuts whose rows make the pick
// there is, so that those rows show picked; one look for all the rows of a
// frame.
std::vector<std::uint64_t> picked_cuts(const JobScreen& screen);

// The strip roll whose carpet holds the room, else the first strip roll;
// null without strip rolls.
const StripRoll* roll_holding_room(const JobScreen& screen, std::string_view room_id);

}  // namespace actions
}  // namespace plyfold::app::screen
