#pragma once
// The open job's "needs a look" items: what the estimator should look at
// before quoting (a 9x9 tile note, rooms without a product, the laid
// rooms' notes and the seams under noted things, estimated marks, UNKNOWN
// notes, what the plan set aside or left off, doorways to check, doorway
// heights, stair treads and room details), each matched against the job's
// `looked` list by its words.
//
// Pure and reentrant: both functions only read what they are given and
// keep no state, so the jobs scan runs them on its worker threads, one job
// and editor per thread. Nothing here fails; nothing is written.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "layout/nesting/records.hpp"
#include "plan/rebuild/editor.hpp"

namespace plyfold::app::store {
inline namespace work {

struct ReviewItem {
  std::optional<std::uint64_t> other_ref;     // offers "Show" when set
  std::optional<std::uint64_t> reader_count;  // numbers the sheet reader found
  std::string words;                          // what the row says; also its looked key
  std::vector<std::string> photo_numbers;     // numbers to light on the sheet photo
  // Doors to mark while the row is under the pointer: a plan room's id and
  // the door's index in that room's doors.
  std::vector<std::pair<std::string, std::uint64_t>> spots;
  std::optional<std::string> room;  // the plan room or measured flight it points at
  std::optional<std::string> hint;  // hover help of the words
  bool about_layout = false;        // showing it turns the carpet view on
  bool looked = false;              // matched by the job's looked list
  bool needs_product = false;       // a room with no product yet: never marked looked

  friend bool operator==(const ReviewItem&, const ReviewItem&) = default;
};

// Every item of the job, open and looked at, in a fixed order: 9x9 tile,
// no product yet, laid rooms' notes, seams under noted things, estimates,
// UNKNOWN notes, saved positions skipped, merges drawn as their parts,
// things left off the plan, doors on open floor, two doorways on one wall,
// doorway heights, stair treads, room details. `laid` are the rooms of the
// carpet layout now on the job's screen, none without one; they count only
// while the job's carpet is on.
std::vector<ReviewItem> review_items_from_plan(
    const plan::PlanEditor& editor, std::optional<std::span<const layout::LaidRoom>> laid);

// Sets each item's looked flag from the job's looked list: looked while the
// list holds its words byte for byte, or, for an item with a reader count,
// while the list has a reader's count note and that count is no more than
// the largest such note gives. review_items_from_plan ends with it.
void mark_looked_review_items(std::span<ReviewItem> items, std::span<const std::string> looked);

// The items not looked at, in order.
std::vector<ReviewItem> keep_open_review_items(std::vector<ReviewItem> items);
// The items looked at, in order, kept in the given list's own storage; every
// item lands in exactly one of this and keep_open_review_items.
std::vector<ReviewItem> looked_review_items(std::vector<ReviewItem> items);

}  // namespace work
}  // namespace plyfold::app::store
