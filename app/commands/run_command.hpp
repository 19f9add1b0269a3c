#pragma once
// The one dispatcher of the open job's screen: every command of the menu
// bar, the ribbon, the status bar and the toolbar runs here. It applies
// only its own gates (the plan on screen, the job opened), changes the
// job screen's own flags, and calls at most once each handler the command
// names, through the host. It never consults the notes that disable menu
// rows and buttons, and a gate that fails does nothing at all: no message,
// no change. The only words it makes are the no-carpet sentence of
// show_view and the two pattern messages.
//
// A code or payload it does not know (a code above 55, a tool above 10, a
// view above 4, a text size above 2, a numbers mode, on/off or what-prints
// above 1, a side above 3) does nothing.
//
// Interface thread only, inside one frame.
#include <span>
#include <string_view>

#include "app/commands/command.hpp"
#include "app/commands/command_host.hpp"
#include "app/screen/session/job_screen.hpp"
#include "app/ui/core/frame_context.hpp"
#include "plan/model/plan.hpp"

namespace plyfold::app::commands {

inline constexpr std::string_view no_carpet_text =
    "This job has no carpet. Turn on Carpet on this job, in the panel at the right, first.";
inline constexpr std::string_view pattern_shown_text = "Pattern shown on the plan";
inline constexpr std::string_view pattern_hidden_text =
    "Pattern hidden on screen: paper still shows it";

// Neither the Quote step nor the Work order step covers the plan.
bool on_the_plan(const JobScreen& screen);

// Runs the command through the host, the panels' pending typing committed
// first (the host's commit_panel_edits).
void run_command(JobScreen& screen, ui::FrameContext& ctx, CommandHost& host,
                 const Command& command);

// Shows one view. Seams and Cuts on a job that opened with its carpet off
// only say so; a plan fitted and left alone since is fitted again.
void show_view(JobScreen& screen, CommandHost& host, JobView view);

// Folds or unfolds the roll strip and remembers it, apart for the carpet
// view and the others.
void toggle_roll_strip(JobScreen& screen, ui::FrameContext& ctx);

// Makes the job's numbers mode follow the screen's: one undo step, only
// when they differ (a job with no setting shows running numbers).
void apply_plan_numbers(JobScreen& screen, CommandHost& host);

// Drops every pick: the rooms, the door, the window, the furniture, the
// leftover wall and the item named by id.
void clear_every_pick(JobScreen& screen);

// Every pick, then what is being typed on the plan; a wall drawing under
// way is kept.
void clear_pick_and_typing(JobScreen& screen);

// The room the Split tool cuts: the one picked room, its line not begun;
// with no one room picked, none, and the message strip says to pick one
// (the tool's clicks then pick rooms).
void split_tool_room(JobScreen& screen);

// A measured flight of stairs is never locked; every other room can be.
bool lockable_room(const plan::PlanRoom& room);

// Every listed room that can be locked is locked; true for none. Each ref
// names a room of the groups given. (A flight in the pick that can never
// be locked must not keep the pick from counting as locked, or Lock or
// unlock could never unlock it.)
bool all_picked_locked(std::span<const plan::RoomRef> picked,
                       std::span<const plan::PlanGroup> groups);

// Lock or unlock: a pick that is all locked is unlocked, any other pick is
// locked; nothing with no rooms picked. The screen has an editor.
void lock_or_unlock(JobScreen& screen, CommandHost& host);

// Dark mode's flip: light when the look on screen is dark, else dark;
// kept until the program closes.
void toggle_dark_mode(ui::FrameContext& ctx);

}  // namespace plyfold::app::commands
