#pragma once
// Keeping the open job's pick in step with its plan, once a frame: what is
// picked is shown (its layer ticked again in Contents), and after the
// frame's keys no pick outlives what it names. A door goes when rooms are
// picked or the door is gone; a window, a piece of furniture or a leftover
// wall goes when it is gone, when something it can't be picked with is
// picked, or when its layer is unticked; rooms that left the plan leave
// the pick. The Furniture tool's click waits for its list only while the
// tool, its layer and the plan's furniture stay as they were; the room's
// name being typed, its name field and an unfinished Split line belong to
// the one picked room and go when another is picked.
//
// How a door, a window, a piece of furniture and a leftover wall are found
// again belongs to the plan's libraries; they come in as `PickLookups`.
// A look-up left empty finds every pick, so only the other rules act.
//
// Interface thread only, inside the frame.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>

#include "app/screen/session/job_screen.hpp"
#include "app/screen/session/plan_picks.hpp"
#include "app/ui/core/ui_memory.hpp"
#include "plan/model/merge_parts.hpp"
#include "plan/model/plan.hpp"

namespace plyfold::app::screen {
inline namespace actions {

// The bits of `hidden_layers` the pick reads.
inline constexpr std::uint16_t rooms_layer = 1u << 0;
inline constexpr std::uint16_t doors_layer = 1u << 3;
inline constexpr std::uint16_t windows_layer = 1u << 6;
inline constexpr std::uint16_t furniture_layer = 1u << 9;

struct PickLookups {
  std::function<bool(const plan::Plan&, const OpeningRef&)> door;
  std::function<bool(const plan::Plan&, const WindowPick&)> window;
  std::function<bool(const plan::Plan&, const plan::FurnitureRef&)> furniture;
  std::function<bool(const plan::Plan&, const LeftoverWallPick&)> leftover_wall;
};

// Picked rooms (stairs among them) tick Rooms again; a picked door ticks
// Doors again.
void show_picked_layers(JobScreen& screen);

// How many furniture pieces the plan's rooms hold.
std::size_t furniture_piece_count(const plan::Plan& plan);

// Drops every pick that no longer names a thing of the plan, or that may
// not stand with the rest of the pick. Without a plan nothing changes.
void keep_picks_in_step(JobScreen& screen, const PickLookups& lookups);

// The rename being typed that no longer belongs to the one picked room
// (another room, or not exactly one picked), or none.
std::optional<PendingRename> stray_rename(const JobScreen& screen);

// The one picked room's own upkeep: a stray rename is dropped; when the
// one picked room is another than the name field last started from, the
// field's typed text for that room is forgotten, so it starts again from
// the room's name; with the Split tool, an unfinished Split line stays
// only while its room is the one room picked; the wall editing is set to
// the room newly picked alone (no wall picked, nothing typed, keeping the
// wall's start), or off with no one room. Without a plan nothing changes.
void keep_one_picked_room_in_step(JobScreen& screen, ui::UiMemory& memory);

}  // namespace actions
}  // namespace plyfold::app::screen
