/*
 * Gathers what the plan, the layout and the job's notes leave for a person to check into one list
 * of worded items. The `add_` functions each append their own kind, and the order of their calls
 * is the order of the list. `mark_looked_review_items` then compares each item with the job's
 * `looked` entries, and the last two functions split the list by that mark. An item is known by
 * its exact words, so changing a wording here makes items already looked at come up as open again.
 */
#include "app/store/work/review_items.hpp"

#include <algorithm>
#include <set>
#include <string_view>
#include <variant>

#include "base/text.hpp"
#include "job/checks/lookup.hpp"
#include "job/checks/problems.hpp"
#include "job/derived/lookup_words.hpp"
#include "job/derived/room_product.hpp"
#include "job/review/looked.hpp"
#include "layout/drafts/queries.hpp"
#include "plan/merge/merge_words.hpp"
#include "plan/walls/doorway_review.hpp"
#include "plan/walls/room_notes.hpp"
#include "report/order_words.hpp"

namespace plyfold::app::store {
inline namespace work {
namespace {

ReviewItem item_of(std::string words, std::optional<std::string> room = std::nullopt) {
  ReviewItem item;
  item.words = std::move(words);
  item.room = std::move(room);
  return item;
}

// Gives null for an index out of range. The pointer leads into `plan`, so it holds only while the
// plan's groups and rooms aren't changed.
const plan::PlanRoom* room_at(const plan::Plan& plan, std::size_t group, std::size_t room) {
  if (group >= plan.groups.size() || room >= plan.groups[group].rooms.size()) return nullptr;
  return &plan.groups[group].rooms[room];
}

void add_tile_item(const plan::PlanEditor& editor, std::vector<ReviewItem>& out) {
  const std::optional<std::vector<std::string>> places = job::asbestos_tile_mentions(editor.job);
  // No value means no item; an empty list still gives the warning, just without a room.
  if (!places) return;
  ReviewItem item = item_of(job::asbestos_tile_warning(*places) +
                            " It prints in a band on the work order's page 1.");
  // An item can lead to one room only, so the first place named is used. It is matched by exact
  // name, the first group with such a room wins, and a place that isn't on the plan leaves the
  // item without a room.
  if (!places->empty() && !editor.plan.groups.empty()) {
    for (const plan::PlanGroup& group : editor.plan.groups) {
      const auto named = std::ranges::find(group.rooms, places->front(), &plan::PlanRoom::name);
      if (named != group.rooms.end()) {
        item.room = named->id;
        break;
      }
    }
  }
  out.push_back(std::move(item));
}

// Rooms are considered before flights, and `seen` lets each id through once. A flight that shares
// its id with a plan room is thus judged under the room's name; one met only among the solved
// flights goes by its id.
void add_no_product_items(const plan::PlanEditor& editor, std::vector<ReviewItem>& out) {
  if (!editor.job.layout) return;
  const job::Layout& layout = *editor.job.layout;
  std::set<std::string, std::less<>> seen;
  const auto consider = [&](const std::string& id, const std::string& name) {
    if (!seen.insert(id).second) return;
    if (!job::room_left_without_product(layout, id)) return;
    const std::string names[] = {name};
    ReviewItem item = item_of(report::no_product_note(names), id);
    item.needs_product = true;
    out.push_back(std::move(item));
  };
  for (const plan::PlanGroup& group : editor.plan.groups) {
    for (const plan::PlanRoom& room : group.rooms) consider(room.id, room.name);
  }
  for (const solve::SolvedFlight& flight : editor.solved.flights) consider(flight.id, flight.id);
}

// Draws on two sources: the notes each laid room carries, whose text needs the room's name put in
// front, and the seam notes worked out over the whole plan, whose text is used as it comes.
void add_layout_items(const plan::Plan& plan, std::span<const layout::LaidRoom> laid,
                      std::vector<ReviewItem>& out) {
  for (const layout::LaidRoom& room : laid) {
    for (const layout::RoomNote& note : room.notes) {
      ReviewItem item = item_of(room.name + ": " + note.text, room.id);
      item.about_layout = true;
      out.push_back(std::move(item));
    }
  }
  for (layout::SeamNote& note : layout::seam_under_item_notes(plan, laid)) {
    ReviewItem item = item_of(std::move(note.text), std::move(note.room));
    item.about_layout = true;
    out.push_back(std::move(item));
  }
}

// The plan writes " ISH" after the label of a mark that is an estimate.
constexpr std::string_view estimate_mark = " ISH";

void add_estimate_items(const plan::Plan& plan, std::vector<ReviewItem>& out) {
  for (const plan::PlanGroup& group : plan.groups) {
    for (const plan::PlanMark& mark : group.marks) {
      if (mark.label.size() < 4 || !mark.label.ends_with(estimate_mark)) continue;
      std::string_view value = mark.value;
      // The sentence below says "(ISH)" itself, so the mark is taken off the value first: "84 ISH"
      // becomes "84 from start …".
      if (value.ends_with(estimate_mark)) value.remove_suffix(estimate_mark.size());
      std::optional<std::string> room;
      // A mark without a room, or with an index past the group's rooms, falls back to the group's
      // first room; a group without rooms gives an item without one.
      if (mark.room_index && *mark.room_index < group.rooms.size()) {
        room = group.rooms[*mark.room_index].id;
      } else if (!group.rooms.empty()) {
        room = group.rooms.front().id;
      }
      // A section group's name is "Start <id>": the start is named by its id.
      out.push_back(item_of(std::string(value) + " from start " + group.source_id +
                                " is an estimate (ISH). Check it on site.",
                            std::move(room)));
    }
  }
}

void add_unknown_notes(const job::Job& job, std::vector<ReviewItem>& out) {
  if (!job.notes) return;
  for (const std::string& note : *job.notes) {
    // Leading blanks don't matter to the test but capitals do. The note goes in untrimmed, so the
    // item's words are the note exactly as the job holds it.
    if (base::trim_start(note).starts_with("UNKNOWN")) out.push_back(item_of(note));
  }
}

bool is_start_outside_room(const job::JobProblem& problem) {
  return std::get_if<job::problem::BoxStartNotDrawn>(&problem) != nullptr;
}

void add_plan_problem_items(const plan::Plan& plan, std::vector<ReviewItem>& out) {
  for (const job::JobProblem& problem : plan.plan_problems) {
    out.push_back(item_of("Saved position skipped: " + job::job_problem_text(problem)));
  }
  for (const plan::MergeProblem& problem : plan.merge_results) {
    out.push_back(item_of("Drawn as its parts: " + plan::merge::merge_problem_text(problem)));
  }
  for (const job::JobProblem& problem : plan.drawn_problems) {
    const std::string text = job::job_problem_text(problem);
    // A start outside its room is told in the problem's own words; the other problems get the
    // opening that says they were left off.
    out.push_back(item_of(is_start_outside_room(problem) ? text : "Left off the plan: " + text));
  }
}

void add_doorway_items(const plan::Plan& plan, std::vector<ReviewItem>& out) {
  for (const plan::PlanGroup& group : plan.groups) {
    for (const plan::PlanRoom& room : group.rooms) {
      for (const plan::PlanDoor& door : room.doors) {
        // Only doors that touch another room are reported here, one item for each such door.
        if (!door.touching_room) continue;
        out.push_back(
            item_of(plan::walls::door_on_open_floor_text(room.name, *door.touching_room), room.id));
      }
    }
  }
  for (const plan::DoorwayPair& pair : plan::walls::misaligned_doorway_pairs(plan)) {
    const plan::PlanRoom* a = room_at(plan, pair.room_a.group, pair.room_a.room);
    const plan::PlanRoom* b = room_at(plan, pair.room_b.group, pair.room_b.room);
    // A pair whose indexes don't lead to rooms of this plan is dropped, since its text needs both
    // names.
    if (a == nullptr || b == nullptr) continue;
    ReviewItem item = item_of(plan::walls::doorways_on_one_wall_text(a->name, b->name), a->id);
    item.hint = "Drag one onto the other.";
    // The item belongs to the first room, but its spots cover the doorways of the pair, so that
    // both ends of the drag in the hint can be found.
    for (const plan::DoorwayRef& doorway : pair.doorways) {
      if (const plan::PlanRoom* r = room_at(plan, doorway.group, doorway.room)) {
        item.spots.emplace_back(r->id, doorway.opening);
      }
    }
    out.push_back(std::move(item));
  }
}

void add_room_note_items(const plan::PlanEditor& editor, std::vector<ReviewItem>& out) {
  const plan::Plan& plan = editor.plan;
  const units::ThicknessUnit unit = plan::editor_settings_in_force(editor).thickness_unit;
  for (plan::walls::DoorNote& note : plan::walls::doorway_height_notes(plan, editor.job, unit)) {
    // The room is copied here and moved only on the next line. Moving it already here would leave
    // the spot with an emptied id.
    ReviewItem item = item_of(std::move(note.text), note.room);
    item.spots.emplace_back(std::move(note.room), note.opening);
    out.push_back(std::move(item));
  }
  for (plan::walls::TreadNote& note : plan::walls::tread_thickness_notes(plan, editor.job)) {
    out.push_back(item_of(std::move(note.text), std::move(note.room)));
  }
  for (plan::walls::RoomNote& note : plan::walls::room_detail_notes(plan, editor.job)) {
    out.push_back(item_of(std::move(note.text), std::move(note.room)));
  }
}

}  // namespace

std::vector<ReviewItem> review_items_from_plan(
    const plan::PlanEditor& editor, std::optional<std::span<const layout::LaidRoom>> laid) {
  const plan::Plan& plan = editor.plan;
  std::vector<ReviewItem> items;
  add_tile_item(editor, items);
  add_no_product_items(editor, items);
  // Layout items need both a layout from the caller and carpet switched on in the plan; otherwise
  // the list simply lacks them.
  if (laid && plan.carpet_on) add_layout_items(plan, *laid, items);
  add_estimate_items(plan, items);
  add_unknown_notes(editor.job, items);
  add_plan_problem_items(plan, items);
  add_doorway_items(plan, items);
  add_room_note_items(editor, items);
  const std::span<const std::string> looked = editor.job.looked
                                                  ? std::span<const std::string>(*editor.job.looked)
                                                  : std::span<const std::string>();
  // Must come after the last `add_` call, as items added later would not be marked. It runs even
  // when the job has no `looked` entries.
  mark_looked_review_items(items, looked);
  return items;
}

// Sets the mark anew on every item, true or false, so it can be run again after the entries
// change.
void mark_looked_review_items(std::span<ReviewItem> items, std::span<const std::string> looked) {
  std::optional<std::uint64_t> most;
  // Only the highest count among the entries matters: with entries for 3 and 5 found, `most` is 5.
  // Entries that carry no count are skipped here and serve only for the comparison of words.
  for (const std::string& entry : looked) {
    if (const auto n = job::review::reader_found_count(entry))
      most = std::max(most.value_or(0), *n);
  }
  for (ReviewItem& item : items) {
    // Either test is enough: the same words, or a reader count no higher than one already looked
    // at. With `most` at 5, an item counting 4 is looked at and one counting 6 is open.
    item.looked = std::ranges::find(looked, item.words) != looked.end() ||
                  (item.reader_count && most && *item.reader_count <= *most);
  }
}

// Goes by the marks as they stand, so the items must have been marked first. Together with
// `looked_review_items` it splits a list with no item lost or doubled, and both keep the order.
std::vector<ReviewItem> keep_open_review_items(std::vector<ReviewItem> items) {
  std::erase_if(items, [](const ReviewItem& item) { return item.looked; });
  return items;
}

std::vector<ReviewItem> looked_review_items(std::vector<ReviewItem> items) {
  std::erase_if(items, [](const ReviewItem& item) { return !item.looked; });
  return items;
}

}  // namespace work
}  // namespace plyfold::app::store
