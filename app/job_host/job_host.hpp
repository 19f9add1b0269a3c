#pragma once
// The handlers the open job's commands reach as the program runs them: each
// entry of the command host is forwarded to the job-screen operation or the
// plan edit that carries it out. An entry whose operation has not been
// built keeps the host's harmless default, so its command does nothing.
// Print and Save as PDF start the work order on its own thread; the
// frame's work-order step finishes it.
//
// The host holds nothing; one is made wherever a command runs. Interface
// thread only, inside the frame.
#include <cstddef>
#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/commands/command_host.hpp"
#include "app/screen/session/plan_picks.hpp"
#include "app/views/work_order_print.hpp"
#include "plan/walls/leftover_walls.hpp"

namespace plyfold::app {
inline namespace job_host {

class JobHost;

// What the print step needs from the host: the sheet page's reason, the
// real file system and the process's environment.
views::PrintSeams print_seams(JobHost& host, const screen::JobScreen& js);

// The panels' half-typed edits taken in, as the host commits them: the
// job screen's hook for the roads to a save that run below the host.
void commit_job_panel_typing(screen::JobScreen& js);

class JobHost : public commands::CommandHost {
 public:
  void picked_room_action(screen::JobScreen& js, std::uint8_t action, std::size_t mark) override;
  void set_picked_start_corner(screen::JobScreen& js) override;
  void delete_picked(screen::JobScreen& js) override;
  void run_duplicate_rooms(screen::JobScreen& js) override;
  void align_command(screen::JobScreen& js, commands::Side side) override;
  void run_merge(screen::JobScreen& js) override;
  void run_cut_out(screen::JobScreen& js) override;
  void run_turn_room(screen::JobScreen& js) override;
  void cut_hole(screen::JobScreen& js, ui::FrameContext& ctx, bool from_properties) override;
  void flip_picked(screen::JobScreen& js, std::uint8_t axis) override;
  void set_picked_locked(screen::JobScreen& js, bool lock) override;
  void toggle_plan_numbers(plan::PlanEditor& editor, bool wall_lengths) override;

  void set_properties_shut(screen::JobScreen& js, ui::FrameContext& ctx, bool shut) override;
  void ask_next_joists(screen::JobScreen& js, ui::FrameContext& ctx) override;
  void set_text_size(screen::JobScreen& js, ui::TextSize size) override;
  void toggle_job_settings(screen::JobScreen& js) override;
  commands::SettingsButtonPart settings_button_part(const screen::PanelArgs& args) override;

  void leave_job(screen::JobScreen& js, ui::FrameContext& ctx,
                 const screen::LeaveIntent& intent) override;
  void save_job(screen::JobScreen& js) override;
  // Back to the plan's side with nothing picked (a picked leftover wall
  // stays), the rename committed first, and the customer form open with
  // the keyboard in Last name.
  void open_customer_form(screen::JobScreen& js) override;
  // The pending rename applied as one undo step; a refusal's words go to
  // the message strip, and the typed name is dropped either way.
  void commit_room_rename(screen::JobScreen& js) override;
  // Every side-panel edit still being typed, in this order: the product
  // editor's fields, the customer form, the room rename, the notes.
  void commit_panel_edits(screen::JobScreen& js) override;
  void picked_properties(screen::JobScreen& js, ui::FrameContext& ctx,
                         const screen::PanelArgs& args) override;
  // The Split in two section for the one picked room: start (the picked
  // room command 0) or cancel (1).
  std::optional<std::uint8_t> split_room_panel(screen::JobScreen& js, ui::FrameContext& ctx,
                                               const screen::PanelArgs& args,
                                               bool tool_form) override;
  void stairs_section(ui::FrameContext& ctx, const screen::PanelArgs& args,
                      const solve::SolvedFlight& flight,
                      const job::ResolvedSettings& settings) override;
  void stairs_pieces_section(screen::JobScreen& js, ui::FrameContext& ctx,
                             const screen::PanelArgs& args, std::string_view room_id) override;
  std::optional<std::optional<units::TypedThickness>> tread_thickness_row(
      ui::FrameContext& ctx, const screen::PanelArgs& args, std::string_view flight,
      const std::optional<units::TypedThickness>& now, bool hard_surface) override;
  void job_product_editor(screen::JobScreen& js, ui::FrameContext& ctx,
                          const screen::PanelArgs& args) override;
  void commit_product_typing(screen::JobScreen& js) override;
  void job_product_card(ui::FrameContext& ctx, const screen::PanelArgs& args,
                        const screen::ProductCardValues& values,
                        screen::ProductCardSlots& slots) override;
  void go_to_job_product(screen::JobScreen& js, std::size_t index) override;
  void show_job_product(screen::JobScreen& js, std::size_t index) override;
  void show_review_item(screen::JobScreen& js, const store::ReviewItem& item) override;
  // Dated today; the strip says so only when the job changed.
  void set_quoted_mark(screen::JobScreen& js, bool on) override;
  // The ribbon's next-step button (a kind past 5 does nothing).
  void job_summary_action(screen::JobScreen& js, std::uint8_t kind) override;
  void add_job_product(screen::JobScreen& js, bool hard_surface) override;
  void open_product_window(screen::JobScreen& js, std::size_t index) override;
  void close_product_window(screen::JobScreen& js) override;
  void show_quote_step(screen::JobScreen& js) override;
  void switch_job_view(screen::JobScreen& js, std::uint8_t code) override;
  void run_undo(screen::JobScreen& js) override;
  void run_redo(screen::JobScreen& js) override;
  void room_carpet_command(screen::JobScreen& js, commands::CarpetCommand command,
                           units::Length shift) override;
  void apply_carpet_switch(screen::JobScreen& js, bool on) override;
  bool carpet_to_order(screen::JobScreen& js, ui::FrameContext& ctx,
                       const screen::PanelArgs& args) override;
  const layout::CarpetLayout* latest_carpet_layout(const screen::JobScreen& js) override;
  bool has_patterned_carpet(const screen::JobScreen& js) override;
  void apply_carpet_switch(screen::JobScreen& js, std::string_view room_id, bool on) override;
  // A pick from the library goes to open_library_picker; the others are
  // carried out on the job.
  void apply_floor_action(screen::JobScreen& js, const screen::FloorAction& action) override;
  // Until the picker knows which rooms it fills, it opens on the kind's
  // tab over no product window.
  void open_library_picker(screen::JobScreen& js, bool hard_surface,
                           const std::vector<std::string>& rooms) override;
  void print_work_order(screen::JobScreen& js, const ui::RepaintHandle& repaint) override;
  std::optional<std::string> sheet_page_unavailable_reason(const screen::JobScreen& js) override;
  void toggle_measure_sheet(screen::JobScreen& js, ui::FrameContext& ctx) override;
  void set_step_mark(screen::JobScreen& js, std::uint8_t mark, bool on) override;
  std::vector<commands::MenuEntry> measure_sheet_menu(const screen::JobScreen& js) override;
  void save_work_order_pdf(screen::JobScreen& js, const ui::RepaintHandle& repaint) override;

  std::expected<std::string, plan::RefusalCode> finish_drawn_room(
      plan::PlanEditor& editor, const plan::walls::ByWallDrawing& drawing) override;
  std::optional<std::vector<geom::PlanPoint>> room_corners_for_edit(
      const plan::PlanEditor& editor, std::string_view room_id) override;
  plan::RefusalCode set_wall_length(plan::PlanEditor& editor, std::string_view room_id,
                                    std::size_t wall, units::Length length,
                                    bool keep_start) override;
  plan::RefusalCode add_corner(plan::PlanEditor& editor, std::string_view room_id,
                               std::size_t wall) override;
  bool remove_picked_leftover_wall(screen::JobScreen& js) override;
  std::optional<commands::OpeningAt> find_opening_by_ref(const plan::Plan& plan,
                                                         const screen::OpeningRef& ref) override;

  // The open review items and, for a job whose numbers give no plan, the
  // problems that stop it, through the job's one cached fetch.
  store::JobProgress job_progress_now(const screen::JobScreen& js) override;
  void room_carpet_panel(screen::JobScreen& js, ui::FrameContext& ctx,
                         const screen::PanelArgs& args) override;
  std::optional<commands::QuoteRowsCount> quote_ticks_count(screen::JobScreen& js,
                                                            const ui::UiMemory& memory) override;

  // The menus' notes count the plan's rooms and flights (carpet-off ones
  // left out) and those on each product; nothing for a job that didn't
  // open.
  commands::RoomsAndFlights count_rooms_and_flights(const screen::JobScreen& js) override;
  std::vector<commands::RoomsAndFlights> counted_rooms_per_product(
      const screen::JobScreen& js) override;
  std::string product_change_scope_text(commands::RoomsAndFlights counts) override;
};

}  // namespace job_host
}  // namespace plyfold::app
