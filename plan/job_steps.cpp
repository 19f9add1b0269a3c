/*
 * Changes the job's layout choices, plan numbers and north, each through an undoable edit. The two
 * layout steps work on a copy of the layout and put it back through store_layout, so a choice
 * returned to its default leaves no empty record behind.
 */
#include "plan/job_steps.hpp"

#include <algorithm>
#include <utility>

#include "job/product.hpp"
#include "job/room_product.hpp"
#include "plan/undo.hpp"

namespace plyfold::plan {
namespace {

// Room entries with no choice left are taken out, and a layout with
// nothing set becomes none.
void store_layout(job::Job& job, job::Layout layout) {
  // Pruning comes first, so that a layout holding nothing but empty room entries can count as
  // empty.
  job::prune_empty_room_layouts(layout.rooms);
  if (job::layout_empty(layout)) {
    job.layout.reset();
  } else {
    job.layout = std::move(layout);
  }
}

}  // namespace

bool job_carpet_step(PlanEditor& editor, std::string_view label, bool on) {
  return with_undo_label(editor, label, [&] {
    return edit_job_with_undo(editor, std::nullopt, [on](job::Job& job) {
      job::Layout layout = job.layout.value_or(job::Layout{});
      // Carpet on is stored as no value; only off is written down.
      if (on) {
        layout.carpet.reset();
      } else {
        layout.carpet = false;
      }
      store_layout(job, std::move(layout));
    });
  });
}

bool room_layout_step(PlanEditor& editor, std::string_view label, std::string_view room,
                      const std::function<void(job::RoomLayout&)>& change) {
  return with_undo_label(editor, label, [&] {
    return edit_job_with_undo(editor, std::nullopt, [&](job::Job& job) {
      job::Layout layout = job.layout.value_or(job::Layout{});
      auto entry = std::ranges::find(layout.rooms, room, &job::RoomLayout::room);
      if (entry == layout.rooms.end()) {
        layout.rooms.push_back(job::new_room_layout(room));
        // Adding to the vector may move its storage, so the iterator is taken afresh.
        entry = layout.rooms.end() - 1;
      }
      change(*entry);
      store_layout(job, std::move(layout));
    });
  });
}

bool plan_numbers_step(PlanEditor& editor, std::string_view label, bool walls) {
  return edit_job_with_undo(editor, label, [walls](job::Job& job) {
    // Only walls is stored; the other choice is the absence of a value.
    job.numbers = walls ? std::optional(job::Numbers::walls) : std::nullopt;
  });
}

bool set_north_edit(PlanEditor& editor, std::string_view label, std::optional<std::int16_t> north) {
  return edit_job_with_undo(editor, label, [north](job::Job& job) { job.north = north; });
}

}  // namespace plyfold::plan
