/*
 * Stands in for the real command host in tests: a command under test calls it, and the test then
 * reads what was called, and in what order, from the list of strings. Most calls change nothing on
 * the screen or in the plan. The exceptions are a commit of panel typing, which notes its place in
 * the list instead of joining it, and a finished drawing, which really adds a room so that code
 * relying on the new id can go on.
 */
#pragma once
// A command host that does nothing but write down every call it gets, in
// order, each as its entry's name followed by its arguments.
#include <cstddef>
#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <vector>

#include "app/commands/command_host.hpp"
#include "plan/snap/snap_set.hpp"

namespace plyfold::app::commands {

// A test can derive from it and override the few calls that need a real effect. An overridden call
// no longer reaches the list unless the override writes it there.
class RecordingHost : public CommandHost {
 public:
  // Tests compare these strings whole, so a change to the wording or spacing of an entry breaks
  // the tests that expect it.
  std::vector<std::string> calls;
  // How many calls had been made at each commit of the panels' typing.
  std::vector<std::size_t> commits;

  void picked_room_action(JobScreen&, std::uint8_t action, std::size_t mark) override {
    log("picked_room_action " + std::to_string(action) + " " + std::to_string(mark));
  }
  void set_picked_start_corner(JobScreen&) override { log("set_picked_start_corner"); }
  void delete_picked(JobScreen&) override { log("delete_picked"); }
  void run_duplicate_rooms(JobScreen&) override { log("run_duplicate_rooms"); }
  void align_command(JobScreen&, Side side) override {
    // An enum is written as its number, so reordering its values changes the entries.
    log("align_command " + std::to_string(static_cast<int>(side)));
  }
  void run_merge(JobScreen&) override { log("run_merge"); }
  void run_cut_out(JobScreen&) override { log("run_cut_out"); }
  void cut_hole(JobScreen&, ui::FrameContext&, bool from_properties) override {
    log(from_properties ? "cut_hole properties" : "cut_hole command");
  }
  void run_turn_room(JobScreen&) override { log("run_turn_room"); }
  void flip_picked(JobScreen&, std::uint8_t axis) override {
    log("flip_picked " + std::to_string(axis));
  }
  void set_picked_locked(JobScreen&, bool lock) override {
    log(lock ? "set_picked_locked lock" : "set_picked_locked unlock");
  }
  // Only the choice is written down; the editor's own settings stay as they were.
  void toggle_plan_numbers(plan::PlanEditor&, bool wall_lengths) override {
    log(wall_lengths ? "toggle_plan_numbers walls" : "toggle_plan_numbers running");
  }
  void set_properties_shut(JobScreen&, ui::FrameContext&, bool shut) override {
    log(shut ? "set_properties_shut shut" : "set_properties_shut open");
  }
  void set_text_size(JobScreen&, ui::TextSize size) override {
    log("set_text_size " + std::to_string(static_cast<int>(size)));
  }
  void toggle_measure_sheet(JobScreen&, ui::FrameContext&) override { log("toggle_measure_sheet"); }
  void toggle_job_settings(JobScreen&) override { log("toggle_job_settings"); }
  void ask_next_joists(JobScreen&, ui::FrameContext&) override { log("ask_next_joists"); }
  void leave_job(JobScreen&, ui::FrameContext&, const screen::LeaveIntent& intent) override {
    // Any intent other than a new job is written as "jobs".
    log(intent == screen::LeaveIntent::new_job() ? "leave_job new job" : "leave_job jobs");
  }
  void save_job(JobScreen&) override { log("save_job"); }
  void open_customer_form(JobScreen&) override { log("open_customer_form"); }
  // Kept out of calls so that it can be placed among them: a commit made before the first command
  // is 0, one made after two commands is 2. That lets a test check that typing was committed
  // before the command ran.
  void commit_panel_edits(JobScreen&) override { commits.push_back(calls.size()); }
  void commit_room_rename(JobScreen&) override { log("commit_room_rename"); }
  void show_quote_step(JobScreen&) override { log("show_quote_step"); }
  void switch_job_view(JobScreen&, std::uint8_t code) override {
    log("switch_job_view " + std::to_string(code));
  }
  void run_undo(JobScreen&) override { log("run_undo"); }
  void run_redo(JobScreen&) override { log("run_redo"); }
  void job_summary_action(JobScreen&, std::uint8_t kind) override {
    log("job_summary_action " + std::to_string(kind));
  }
  void room_carpet_command(JobScreen&, CarpetCommand command, units::Length shift) override {
    log("room_carpet_command " + std::to_string(static_cast<int>(command)) + " " +
        std::to_string(shift));
  }
  void apply_carpet_switch(JobScreen&, std::string_view room, bool on) override {
    // The room's name comes last. The overload without a room writes the same words with nothing
    // after them, so the two can be told apart.
    log(std::string(on ? "apply_carpet_switch on " : "apply_carpet_switch off ") +
        std::string(room));
  }
  void apply_floor_action(JobScreen&, const FloorAction& action) override {
    // Only which kind of action it is gets written, not what it carries, so two actions of one
    // kind with different contents give the same entry.
    log("apply_floor_action " + std::to_string(action.index()));
  }
  void apply_carpet_switch(JobScreen&, bool on) override {
    log(on ? "apply_carpet_switch on" : "apply_carpet_switch off");
  }
  void print_work_order(JobScreen&, const ui::RepaintHandle&) override { log("print_work_order"); }
  void save_work_order_pdf(JobScreen&, const ui::RepaintHandle&) override {
    log("save_work_order_pdf");
  }
  void set_quoted_mark(JobScreen&, bool on) override {
    log(on ? "set_quoted_mark on" : "set_quoted_mark off");
  }
  void set_step_mark(JobScreen&, std::uint8_t mark, bool on) override {
    log("set_step_mark " + std::to_string(mark) + (on ? " on" : " off"));
  }
  void open_product_window(JobScreen&, std::size_t index) override {
    log("open_product_window " + std::to_string(index));
  }
  void close_product_window(JobScreen&) override { log("close_product_window"); }
  void go_to_job_product(JobScreen&, std::size_t index) override {
    log("go_to_job_product " + std::to_string(index));
  }
  void add_job_product(JobScreen&, bool hard_surface) override {
    log(hard_surface ? "add_job_product hard surface" : "add_job_product carpet");
  }

  // A drawn room is added as "Room <n>" (id "D<n>") with one undo step,
  // its corners back in plan points, unless a refusal is set.
  std::optional<plan::RefusalCode> refuse_room;
  std::expected<std::string, plan::RefusalCode> finish_drawn_room(
      plan::PlanEditor& editor, const plan::walls::ByWallDrawing& drawing) override {
    // Written before the refusal is looked at, so a refused drawing is in the list as well, with
    // its count of corners.
    log("finish_drawn_room " + std::to_string(drawing.corners.size()));
    // The refusal stays set until the test clears it. It returns before the count goes up, so a
    // refused room uses up no number: the next one added after it is still "D1" if none came
    // before.
    if (refuse_room) return std::unexpected(*refuse_room);
    const std::string n = std::to_string(++rooms_drawn);
    plan::PlanRoom room;
    room.id = "D" + n;
    room.name = "Room " + n;
    // The same text for every room, whatever its shape, so it says nothing about the drawn area.
    room.area_text = "12.00 SF";
    for (const geom::PlanPoint& p : drawing.corners) {
      // The drawing's corners are measured from the plan's centre, so they are turned back with
      // the same centre before they go into the outline.
      room.outline.push_back(plan::snap::from_snap_frame(editor.plan.centre, p));
    }
    plan::PlanGroup group;
    // Copied, not moved: the room's name and id are still read below, after the group has been
    // moved into the plan.
    group.rooms.push_back(room);
    editor.plan.groups.push_back(std::move(group));
    editor.undo_steps.push_back({{}, "draw " + room.name});
    // The count goes up together with the undo step, so code that watches either one sees the
    // edit.
    ++editor.change_count;
    return room.id;
  }
  int rooms_drawn = 0;

 private:
  // The single way into calls, which keeps the entries in the order the calls came.
  void log(std::string call) { calls.push_back(std::move(call)); }
};

}  // namespace plyfold::app::commands
