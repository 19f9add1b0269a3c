#pragma once
// The handlers that run_command calls, one entry each: the room commands,
// the tools and the services of the panels, views and the job's frame.
// The job screen's frame gives the dispatcher a host that forwards each
// entry to its handler; the tests give it one that records the calls.
// Every entry here does nothing until a host overrides it, so a handler
// that has not landed yet leaves its command harmless.
//
// Interface thread only, inside one frame.
#include <cstddef>
#include <cstdint>
#include <expected>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/commands/command.hpp"
#include "app/commands/host_answers.hpp"
#include "app/commands/menu_entry.hpp"
#include "app/screen/actions/job_frame.hpp"
#include "app/screen/session/floor_action.hpp"
#include "app/screen/session/job_screen.hpp"
#include "app/screen/session/leave_intent.hpp"
#include "app/screen/session/product_card_values.hpp"
#include "app/store/work/job_progress.hpp"
#include "app/store/work/review_items.hpp"
#include "app/ui/core/frame_context.hpp"
#include "app/ui/core/input_readers.hpp"
#include "geom/point.hpp"
#include "layout/nesting/records.hpp"
#include "plan/model/refusal.hpp"
#include "plan/rebuild/editor.hpp"
#include "plan/walls/by_wall_drawing.hpp"
#include "solve/solved.hpp"
#include "units/length.hpp"
#include "units/thick.hpp"

namespace plyfold::app::commands {

using screen::FloorAction;
using screen::JobScreen;

// What the room's carpet command does to the picked room's lay.
enum class CarpetCommand : std::uint8_t { turn = 0, shift = 1, reset = 2 };

// The Settings button at the row's right end, drawn by the settings
// panel's code above this library: its width, and its drawing (true when
// clicked). Left empty, a plain stand-in is drawn.
struct SettingsButtonPart {
  std::function<float()> width;
  std::function<bool(ui::FrameContext&, const ui::Rect&, bool open)> draw;
};

class CommandHost {
 public:
  virtual ~CommandHost() = default;

  // The picked rooms and the plan's tools.
  virtual void picked_room_action(JobScreen&, std::uint8_t /*action*/, std::size_t /*mark*/) {}
  virtual void set_picked_start_corner(JobScreen&) {}
  virtual void delete_picked(JobScreen&) {}
  virtual void run_duplicate_rooms(JobScreen&) {}
  virtual void align_command(JobScreen&, Side) {}
  virtual void run_merge(JobScreen&) {}
  virtual void run_cut_out(JobScreen&) {}
  virtual void cut_hole(JobScreen&, ui::FrameContext&, bool /*from_properties*/) {}
  virtual void run_turn_room(JobScreen&) {}
  virtual void flip_picked(JobScreen&, std::uint8_t /*axis*/) {}
  virtual void set_picked_locked(JobScreen&, bool /*lock*/) {}
  virtual void toggle_plan_numbers(plan::PlanEditor&, bool /*wall_lengths*/) {}

  // Panels and look.
  virtual void set_properties_shut(JobScreen&, ui::FrameContext&, bool /*shut*/) {}
  virtual void set_text_size(JobScreen&, ui::TextSize) {}
  virtual void toggle_measure_sheet(JobScreen&, ui::FrameContext&) {}
  virtual void toggle_job_settings(JobScreen&) {}
  // The ribbon's Settings button, from above this library; empty for the
  // stand-in.
  virtual SettingsButtonPart settings_button_part(const screen::PanelArgs&) { return {}; }

  // The job, its views and its products.
  virtual void ask_next_joists(JobScreen&, ui::FrameContext&) {}
  virtual void leave_job(JobScreen&, ui::FrameContext&, const screen::LeaveIntent&) {}
  virtual void save_job(JobScreen&) {}
  virtual void open_customer_form(JobScreen&) {}
  virtual void commit_panel_edits(JobScreen&) {}
  virtual void commit_room_rename(JobScreen&) {}
  virtual void show_quote_step(JobScreen&) {}
  virtual void switch_job_view(JobScreen&, std::uint8_t /*code*/) {}
  virtual void run_undo(JobScreen&) {}
  virtual void run_redo(JobScreen&) {}
  virtual void job_summary_action(JobScreen&, std::uint8_t /*kind*/) {}
  virtual void room_carpet_command(JobScreen&, CarpetCommand, units::Length /*shift*/) {}
  virtual void apply_carpet_switch(JobScreen&, bool /*on*/) {}
  // One room's or flight's carpet switched.
  virtual void apply_carpet_switch(JobScreen&, std::string_view /*room_id*/, bool /*on*/) {}
  // A floor row's choice for the rooms it names.
  virtual void apply_floor_action(JobScreen&, const FloorAction&) {}
  // The product picker opened for the rooms on the carpet or the hard
  // surface tab, the product editor's typing committed first.
  virtual void open_library_picker(JobScreen&, bool /*hard_surface*/,
                                   const std::vector<std::string>& /*rooms*/) {}
  // The picked room's carpet and seams, which Properties shows while the
  // Seams or Cuts view is up.
  virtual void room_carpet_panel(JobScreen&, ui::FrameContext&, const screen::PanelArgs&) {}
  // The pick's properties, as Properties shows them on the plan.
  virtual void picked_properties(JobScreen&, ui::FrameContext&, const screen::PanelArgs&) {}
  // Pieces of the picked room's and flight's sections drawn by code above
  // this library, left out until a host fills them: the Split panel in its
  // tool or button form (a picked-room command it answers), a flight's
  // carpet pieces, and its tread thickness row (a change it reports: the
  // typed thickness, or none to take it away).
  virtual std::optional<std::uint8_t> split_room_panel(JobScreen&, ui::FrameContext&,
                                                       const screen::PanelArgs&,
                                                       bool /*tool_form*/) {
    return std::nullopt;
  }
  virtual void stairs_pieces_section(JobScreen&, ui::FrameContext&, const screen::PanelArgs&,
                                     std::string_view /*room_id*/) {}
  virtual std::optional<std::optional<units::TypedThickness>> tread_thickness_row(
      ui::FrameContext&, const screen::PanelArgs&, std::string_view /*flight*/,
      const std::optional<units::TypedThickness>& /*now*/, bool /*hard_surface*/) {
    return std::nullopt;
  }
  // A measured flight's stairs section with no job behind it, as the
  // room's carpet panel shows it.
  virtual void stairs_section(ui::FrameContext&, const screen::PanelArgs&,
                              const solve::SolvedFlight&, const job::ResolvedSettings&) {}
  // The job panel's product form and its commit.
  virtual void job_product_editor(JobScreen&, ui::FrameContext&, const screen::PanelArgs&) {}
  virtual void commit_product_typing(JobScreen&) {}
  // Inside one of the job panel's card frames: the product's swatch and
  // card, whose buttons fill the slots.
  virtual void job_product_card(ui::FrameContext&, const screen::PanelArgs&,
                                const screen::ProductCardValues&, screen::ProductCardSlots&) {}
  // Carpet to order in its compact form, above the job panel's products;
  // whether anything was drawn.
  virtual bool carpet_to_order(JobScreen&, ui::FrameContext&, const screen::PanelArgs&) {
    return false;
  }
  // The document is made on a worker, which wakes the window through the
  // handle once it is ready.
  virtual void print_work_order(JobScreen&, const ui::RepaintHandle&) {}
  virtual void save_work_order_pdf(JobScreen&, const ui::RepaintHandle&) {}
  virtual void set_quoted_mark(JobScreen&, bool /*on*/) {}
  virtual void set_step_mark(JobScreen&, std::uint8_t /*mark*/, bool /*on*/) {}
  virtual void open_product_window(JobScreen&, std::size_t /*index*/) {}
  virtual void close_product_window(JobScreen&) {}
  virtual void go_to_job_product(JobScreen&, std::size_t /*index*/) {}
  // The job product at the index in the job panel's product editor.
  virtual void show_job_product(JobScreen&, std::size_t /*index*/) {}
  // A review item shown where it is: its room picked on the plan, or its
  // numbers on the sheet photo.
  virtual void show_review_item(JobScreen&, const store::ReviewItem&) {}
  virtual void add_job_product(JobScreen&, bool /*hard_surface*/) {}

  // The plan's editor actions the tools call.
  // The room drawn wall by wall (corners in the snapping set's frame) added
  // to the job as one undo step: the new room's id, or why not.
  virtual std::expected<std::string, plan::RefusalCode> finish_drawn_room(
      plan::PlanEditor&, const plan::walls::ByWallDrawing&) {
    return std::unexpected(plan::RefusalCode::nothing_to_do);
  }
  // The corners of a room whose outline can be edited, in plan points; none
  // for any other room.
  virtual std::optional<std::vector<geom::PlanPoint>> room_corners_for_edit(
      const plan::PlanEditor&, std::string_view /*room_id*/) {
    return std::nullopt;
  }
  // Wall `wall` of the room given a new length, keeping its first corner or
  // its second; one undo step when done.
  virtual plan::RefusalCode set_wall_length(plan::PlanEditor&, std::string_view /*room_id*/,
                                            std::size_t /*wall*/, units::Length /*length*/,
                                            bool /*keep_start*/) {
    return plan::RefusalCode::nothing_to_do;
  }
  // A corner added in the middle of the room's wall.
  virtual plan::RefusalCode add_corner(plan::PlanEditor&, std::string_view /*room_id*/,
                                       std::size_t /*wall*/) {
    return plan::RefusalCode::nothing_to_do;
  }
  // Takes out a leftover wall lying on the picked wall: whether it took one.
  virtual bool remove_picked_leftover_wall(JobScreen&) { return false; }
  // The plan's door that a door pick names; none when no door has it.
  virtual std::optional<OpeningAt> find_opening_by_ref(const plan::Plan&,
                                                       const screen::OpeningRef&) {
    return std::nullopt;
  }

  // Read-only answers for the menus' and the ribbon's notes and hints.
  // The job's marks as the jobs list reads them; none for a job that
  // didn't open.
  virtual store::JobProgress job_progress(const JobScreen& screen) {
    return screen.editor ? store::job_progress(screen.editor->job) : store::JobProgress{};
  }
  // The job's progress with the screen's counts: its marks, the problems
  // that stop the plan, the open review items, whether anything is drawn
  // and laid out. Empty until a host answers.
  virtual store::JobProgress job_progress_now(const JobScreen&) { return {}; }
  // The quote's copy rows counted against the ticks kept in the memory;
  // none while the job has no quote numbers.
  virtual std::optional<QuoteRowsCount> quote_ticks_count(JobScreen&, const ui::UiMemory&) {
    return std::nullopt;
  }
  // The measure-sheet rows (show or hide 34 with a tick, choose 35, remove 36).
  virtual std::vector<MenuEntry> measure_sheet_menu(const JobScreen&) { return {}; }
  // The plan's rooms and flights, and those on each of the job's products.
  virtual RoomsAndFlights count_rooms_and_flights(const JobScreen&) { return {}; }
  virtual std::vector<RoomsAndFlights> counted_rooms_per_product(const JobScreen&) { return {}; }
  virtual std::string product_change_scope_text(RoomsAndFlights) { return {}; }
  // The screen's latest carpet layout, borrowed for the frame; null for none.
  virtual const layout::CarpetLayout* latest_carpet_layout(const JobScreen&) { return nullptr; }
  // Why the measure sheet can't print as the last page, if it can't.
  virtual std::optional<std::string> sheet_page_unavailable_reason(const JobScreen&) {
    return std::nullopt;
  }
  // The job's carpet layout has a patterned carpet.
  virtual bool has_patterned_carpet(const JobScreen&) { return false; }
};

}  // namespace plyfold::app::commands
