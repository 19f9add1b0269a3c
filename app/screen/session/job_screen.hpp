#pragma once
// The open job's screen state. The job screen never reaches into the App:
// what it wants of the App it leaves in `requests`, which the App's frame
// reads and clears after the job frame, so that each acts once; and it
// keeps its own copies of what the screens share (shop settings and
// details, logo, products, text size, ribbon), which the App hands it when
// the job opens and takes back after every job frame.
//
// Interface thread only. The App holds it on the heap, so that parking it
// behind the product library is a move.
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "app/os/graphics_record.hpp"
#include "app/os/shell_open.hpp"
#include "app/os/show_in_folder.hpp"
#include "app/screen/screen_parts.hpp"
#include "app/screen/session/by_wall_session.hpp"
#include "app/screen/session/canvas_action.hpp"
#include "app/screen/session/canvas_drag.hpp"
#include "app/screen/session/canvas_press.hpp"
#include "app/screen/session/carpet_records.hpp"
#include "app/screen/session/heading.hpp"
#include "app/screen/session/leave_intent.hpp"
#include "app/screen/session/needs_a_look_cache.hpp"
#include "app/screen/session/pan_zoom.hpp"
#include "app/screen/session/plan_picks.hpp"
#include "app/screen/session/product_editor_state.hpp"
#include "app/screen/session/quote_rows_cache.hpp"
#include "app/screen/session/ribbon_fold_save.hpp"
#include "app/screen/session/settings_state.hpp"
#include "app/screen/session/sheet_record.hpp"
#include "app/screen/session/toast.hpp"
#include "app/screen/session/total_flash.hpp"
#include "app/shop/settings_file.hpp"
#include "app/shop/shop_store.hpp"
#include "app/store/files/folder_job.hpp"
#include "app/store/files/safe_write.hpp"
#include "app/store/work/autosave.hpp"
#include "app/store/work/recovery_files.hpp"
#include "app/ui/core/fonts.hpp"
#include "app/ui/core/frame_context.hpp"
#include "app/ui/core/input_readers.hpp"
#include "app/ui/core/theme.hpp"
#include "app/ui/fields/customer_form.hpp"
#include "job/product.hpp"
#include "job/settings.hpp"
#include "layout/nesting/records.hpp"
#include "plan/model/merge_parts.hpp"
#include "plan/rebuild/editor.hpp"
#include "plan/walls/opening_between.hpp"
#include "plan/walls/picking.hpp"
#include "report/pattern_plan.hpp"
#include "units/length.hpp"

namespace plyfold::app::screen {
inline namespace session {

// The ribbon's fold as kept across jobs and in view.json: shown, folded,
// or never chosen (then the window's height decides).
enum class RibbonFold : std::uint8_t { shown = 0, folded = 1, not_set = 2 };

// The shop's logo picture as read from logo.png: its bytes, shared between
// the App and every job screen.
using SharedLogo = std::shared_ptr<const std::string>;

// Restoring the unsaved work found when the job opened: the job opens again
// from its recovery file.
struct ReopenRequest {
  std::filesystem::path recovery_path;
  std::optional<std::filesystem::path> sheet_path;
  std::uint8_t flag = 0;
  friend bool operator==(const ReopenRequest&, const ReopenRequest&) = default;
};

// Unsaved work found when the job opened and not applied: what the recovery
// question offers.
struct RecoveryOffer {
  store::UnsavedWork work;
  std::optional<std::string> unreadable;  // why it can't be restored
  std::string when;                       // when it was written, in words
  std::optional<std::filesystem::path> sheet_path;
  std::uint8_t reopen_flag = 0;
  bool changed_since = false;  // the file is not what the work started from
};

// The autosave's state for this job. Times are seconds of the frame clock.
// The writer is made when the first text is handed to it, unless the job
// came from a recovery file it then writes over; the screen shares it only
// with its own copies, never with another job.
struct AutosaveState {
  std::optional<std::string> desk;                     // none: no autosave at all
  std::optional<store::WriteOutcome> desk_failure;     // why there is no desk
  std::optional<std::filesystem::path> recovery_path;  // as the writer last reported it
  std::optional<job::Job> snapshot;                    // the job as last snapshotted
  store::JobText pending_text;  // the newest snapshot's text, not handed over yet
  std::optional<double> last_snapshot_at;
  std::optional<double> first_pending_at;
  std::optional<double> last_handoff_at;
  std::optional<store::WriteOutcome> failure;  // the last autosave that failed
  std::shared_ptr<store::AutosaveWriter> writer;
  bool crash_copy = true;
  bool serialise_failed = false;  // the last snapshot didn't turn into text
};

// The empty rectangle: a panel not laid out yet.
inline constexpr ui::Rect empty_rect{
    std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity(),
    -std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()};

// The file-differs question is up: the job's file is not the text this
// screen read or last saved. It may carry where the user was going, to be
// carried out once the question is answered by a save.
struct SaveConflict {
  std::optional<LeaveIntent> intent;
  friend bool operator==(const SaveConflict&, const SaveConflict&) = default;
};

// One-shot requests to the App, and the one flag the App writes.
struct JobScreenRequests {
  bool library_request = false;
  std::uint8_t library_tab = 2;  // 0 carpet, 1 hard surface, 2 none
  bool guide_request = false;
  bool about_request = false;
  bool logo_pick_request = false;
  std::uint8_t sheet_request = 2;  // 0 choose the picture, 1 take it off, 2 none
  bool library_changed = false;    // `products` holds the new library
  bool store_changed = false;
  // 0 jobs folder, 1 shared folder, 2 shop files, 3 give up the recorded
  // move, 255 none
  std::uint8_t folder_request = 255;
  std::optional<ReopenRequest> reopen_request;
  bool covered = false;  // a window of the App lies over the job screen this frame
};

// Opening a file with its program and showing it in the file manager, as
// the message strip's buttons do: the desktop's by default, replaceable
// for tests. Each gives none when a program started, else why not.
struct ShellActions {
  std::function<std::optional<std::string>(const std::filesystem::path&)> open_file =
      os::open_file_in_shell;
  std::function<std::optional<std::string>(const std::filesystem::path&)> show_in_folder =
      os::show_file_in_folder;
};

// How many rooms of the plan close and how many of the drawn rooms don't,
// for the plan as the editor's change count had it.
struct RoomClosing {
  std::uint64_t revision = 0;
  std::uint64_t closed = 0;
  std::uint64_t open = 0;
  friend bool operator==(const RoomClosing&, const RoomClosing&) = default;
};

// A room's new name being typed in Properties, not applied yet: the room
// (by id) and the name as typed, trimmed.
struct PendingRename {
  std::string room_id;
  std::string name;
  friend bool operator==(const PendingRename&, const PendingRename&) = default;
};

// A door field of Properties being typed: the text so far and the field
// (0 Width, 1 From corner). Opening a field starts its text empty.
struct TypedDoorValue {
  std::string text;
  std::uint8_t what = 0;
  friend bool operator==(const TypedDoorValue&, const TypedDoorValue&) = default;
};

// A drawn flight's field being typed: the flight, the text so far and the
// field (0 Name, 1 Steps, 2 Width, 3 Tread, 4 Riser, 5 the top riser).
struct TypedStairsValue {
  std::string stairs_id;
  std::string text;
  std::uint8_t what = 0;
  friend bool operator==(const TypedStairsValue&, const TypedStairsValue&) = default;
};

// The picked door's merge preview as the door section shows it, and the
// key it was made for: the editor's change count, the door's room and the
// door's place in that room's doors. Made again whenever the key differs.
struct DoorPanelCache {
  std::uint64_t change_count = 0;
  std::string room_id;
  std::size_t door = 0;
  std::optional<plan::walls::OpeningBetweenRooms> preview;
  friend bool operator==(const DoorPanelCache&, const DoorPanelCache&) = default;
};

// A piece a side panel points at this frame (a room's furniture piece, by
// the room's id and the piece's number), outlined on the plan.
struct PanelItemOutline {
  std::string room_id;
  std::size_t item = 0;
  friend bool operator==(const PanelItemOutline&, const PanelItemOutline&) = default;
};

// The whole job's carpet layout last applied and the plan revision it was
// made for; no layout before the first apply.
struct AppliedLayout {
  std::uint64_t revision = 0;
  std::optional<layout::CarpetLayout> layout;
  friend bool operator==(const AppliedLayout&, const AppliedLayout&) = default;
};

struct JobScreen {
  // The job.
  std::optional<plan::PlanEditor> editor;  // none: the file didn't open or gives no plan
  std::vector<std::string> no_plan;        // why there is no plan, when there is none
  std::size_t solver_problem_count = 0;
  HeadingTexts heading_texts;
  std::string file_path;
  SheetPanel sheet;  // the measure-sheet photo and its panel; its path is the file
  std::filesystem::path jobs_folder;
  // The new folder of a recorded move that can't be reached, as shown:
  // Settings offers to give the move up.
  std::optional<std::string> move_out_of_reach;
  std::optional<std::string> last_file_text;  // the job file's text as last read or saved
  AutosaveState autosave;
  std::optional<RecoveryOffer> recovery_offer;
  bool restored_changed_since = false;  // the restored work began from another text

  // Look and view.
  ui::Theme theme;
  std::int64_t wall_snap = 16;
  bool strip_collapsed = false;
  bool contents_shut = false;
  bool properties_shut = false;
  // The job panel's in-panel forms (product, customer, installer's notes)
  // are open: any of them opens Properties again and keeps the job
  // summary folded.
  bool product_form_open = false;
  bool customer_form_open = false;
  bool notes_form_open = false;
  std::uint16_t hidden_layers = 128;  // Heights hidden
  // The job summary's two contexts: nothing picked, something picked.
  bool job_summary_open_unpicked = true;
  bool job_summary_open_picked = false;
  std::uint8_t plan_tool = 0;  // Select
  ui::Rect message_area = empty_rect;
  ui::Rect ribbon_rect = empty_rect;
  std::optional<std::filesystem::path> view_folder;
  std::optional<std::filesystem::path> products_path;

  // The window.
  std::string sent_window_title;  // the title last sent; empty sends the heading's again

  // Views and the ribbon.
  bool seams_view = false;
  bool cuts_view = false;
  bool quote_view = false;
  bool work_order_view = false;
  std::uint8_t current_step = 0;  // 0 Plan, 1 Seams, 2 Cuts, 3 Quote, 4 Work order
  std::uint8_t ribbon_tab = 0;
  std::uint8_t ribbon_drop = 255;  // none
  bool keep_ribbon_tab = false;    // this frame's view change leaves the tab
  // A command ran from the ribbon or its drop this frame: the frame takes
  // it and draws once more, so what the command changed shows at once.
  bool command_ran = false;
  RibbonFoldSave ribbon_fold_save;  // the fold's write to view.json, off this thread
  bool settings_panel_open = false;
  // The Settings panel: fresh for every job opened, never saved.
  SettingsScope settings_scope = SettingsScope::ThisJob;
  std::string settings_search;
  bool settings_changed_only = false;
  // The seam rules were asked for: the panel brings their group into view
  // (and lowers this) once it stands there.
  bool settings_to_seam_rules = false;
  // The panel was opened and shows its page from the top in its next
  // frame (the page's scroll area is the same for every job and opening).
  bool settings_page_to_top = true;
  bool settings_shop_fields_showing = false;
  std::optional<PendingSettingText> pending_setting_text;
  std::optional<SettingTextNote> setting_text_note;
  // Takes a half-typed setting in (the App installs it, since the settings
  // code lives above this library); empty drops the text.
  std::function<void(JobScreen&, const PendingSettingText&)> commit_pending_setting;
  // Takes the side panels' half-typed edits in (a product's fields, the
  // customer form, a room's name, the notes), each as its own undo step,
  // before anything saves the job: the App installs it, since that code
  // lives above this library; empty leaves them as they are.
  std::function<void(JobScreen&)> commit_panel_typing;
  // Takes the screen's file (and its measure sheet) to where a move of the
  // jobs folder by another window took them, when the file is gone from its
  // folder; true when it did. A save asks it before it writes, so that it
  // never makes the file again in a folder the jobs have left. The App
  // installs it; empty follows nothing.
  std::function<bool(JobScreen&)> follow_moved_file;
  bool room_plan_only = false;  // the work order prints the room plan alone

  // Messages and leaving.
  std::optional<std::string> message_text;
  bool message_stays = false;
  std::optional<StepMarkOffer> pending_step_mark;
  UndoOffer pending_undo_offer = UndoOffer::none;
  std::optional<std::filesystem::path> pending_message_file;
  std::optional<Toast> toast;
  std::size_t last_undo_count = 0;
  std::optional<LeaveIntent> leave_question;
  std::optional<SaveConflict> save_conflict;
  std::optional<LeaveIntent> leave_now;
  bool closing_confirmed = false;
  bool focus_jobs_search = false;  // left by the back-to-Jobs shortcut, with leave_now
  bool typing_last_frame = false;  // a text field held the keyboard as the last frame ended
  bool escape_free = false;        // Escape belongs to the plan this frame

  JobScreenRequests requests;
  ShellActions shell;

  // Copies of the shared state.
  job::Settings shop_settings;
  std::optional<std::string> quoting_program;
  shop::ShopDetails shop_details;
  SharedLogo logo;
  bool check_for_updates = true;
  std::vector<job::Product> products;
  bool products_unreadable = false;
  ui::TextSize text_size = ui::TextSize::normal;
  RibbonFold ribbon_folded = RibbonFold::not_set;
  std::optional<os::GraphicsInfo> graphics;  // a copy of the start's graphics story
  // This computer's settings.json, written while no shared folder is in
  // use (and always for the update check); may be unknown.
  std::optional<std::filesystem::path> local_settings_path;
  // A copy of the App's shop store: exactly while a shared folder is in
  // use. After a save through it, requests.store_changed hands it back.
  std::optional<shop::ShopStore> store;

  // The plan's view and picks, and what the commands switch on it.
  PanZoom view;  // the plan's; its `fitted` cleared makes the plan fit every room again
  plan::walls::PickedRooms picked_rooms;
  std::optional<OpeningRef> picked_door;
  std::optional<WindowPick> picked_window;
  std::optional<plan::FurnitureRef> picked_furniture;
  std::optional<LeftoverWallPick> picked_leftover_wall;
  std::optional<PendingRename> pending_rename;  // left by the room's name field
  std::optional<DoorPanelCache> door_panel_cache;
  std::optional<TypedDoorValue> door_typing;      // Properties' door field open
  std::optional<TypedStairsValue> stairs_typing;  // a drawn flight's field open
  // The one picked room the name field last started from: when another
  // room is the one picked, the field starts again from that room's name.
  std::optional<std::string> name_field_room;
  std::uint8_t numbers_mode = 0;  // 0 running numbers, 1 wall lengths
  // The view row had no room for the numbers switch and Fit plan last
  // frame, so the status bar shows them at its left end.
  bool numbers_crowded = false;
  bool pattern_shown = false;  // the carpet pattern's repeat lines on the plan
  bool measure_sheet_page = false;
  bool shortcut_sheet_shown = false;
  std::optional<std::int16_t> north_dialog;  // the Set north dialog is open at this angle

  // The plan canvas.
  ui::Rect canvas_rect = empty_rect;                  // as last laid out
  std::optional<std::string> reveal_room;             // a room a panel asked the plan to show
  std::vector<PanelItemOutline> panel_item_outlines;  // this frame's, emptied as it begins
  // The two boxes the plan pane floats over the plan, the message strip
  // standing above them: the products legend and the scale bar.
  ui::Rect legend_rect = empty_rect;
  ui::Rect scale_bar_rect = empty_rect;
  // The snap tag's pills and the Measure tool's length plate as this
  // frame placed them; empty on a frame that shows none.
  std::vector<ScreenLabel> snap_tag_boxes;
  std::optional<ScreenLabel> measure_plate;
  bool legend_open = false;              // the folded legend's list shown
  float legend_reserve = 0;              // kept free under the fitted plan
  std::vector<plan::RoomRef> lit_rooms;  // the legend row under the pointer's, this frame
  std::optional<plan::RoomRef> hovered_picked_room;   // the picked room under the pointer
  std::optional<plan::RoomRef> hovered_plan_room;     // the smallest room under the pointer
  std::optional<CanvasHit> hovered_hit;               // what lies under it, for the hints
  std::optional<PressedSeam> hovered_seam;            // the carpet line under it, likewise
  CanvasAction canvas_action = NoCanvasAction{};      // this frame's
  std::optional<PendingFurniture> pending_furniture;  // a furniture click waiting for its list
  bool canvas_pan = false;                            // a pan with the middle button is under way
  std::optional<CanvasPress> canvas_press;            // the primary press until its release
  std::optional<CanvasDrag> canvas_drag;              // the press's drag, once it moved 5 points
  std::uint64_t drag_previews_made = 0;               // each preview's number, so it can be kept
  std::int64_t labels_left_out = 0;                   // the painted plan's, for the pane
  std::optional<std::string> drag_status_line;        // what the drag under way will do
  std::optional<RoomClosing> room_closing;            // the status bar's counts
  std::shared_ptr<CanvasCaches> canvas_caches;        // made by the canvas on its first frame
  std::optional<TypedBox> typed_box;                  // a box just drawn, its size typed
  // The first picked room and the input time (seconds) of the last Cut
  // hole that placed or cut a hole: a second click of a double click on
  // it is not a second Cut hole.
  std::optional<std::pair<std::string, double>> last_cut_hole;
  std::optional<SplitDraft> split;                   // the Split tool's line
  std::optional<PendingSeamDrag> pending_seam_drag;  // until the layout catches up
  MeasurePoints measure;                             // the Measure tool's points
  std::shared_ptr<SheetPictureCache> sheet_cache;    // made by the first printout
  std::shared_ptr<WorkOrderRun> work_order_run;      // Print or Save as PDF under way

  // The Work order view: the pages' zoom in steps of 1.25 (-3 … 5), a
  // one-shot ask to bring a page's top into view, each page's top as last
  // drawn, the input time and window focus of its last frame, its pages.
  std::int32_t zoom_step = 0;
  std::optional<std::size_t> scroll_to_page;
  std::vector<float> page_tops;
  double last_input_time = 0;
  bool window_focused_last_frame = true;
  std::shared_ptr<WorkOrderPages> work_order_pages;

  // The job panel's typing. The notes field's text as typed, the job's
  // printable note lines it was last made from, and whether the field has
  // had the keyboard since the notes were last committed; the customer
  // form, and the jobs of the job's folder as listed when it opened (a
  // new last name's day number is looked up in them).
  std::string notes_text;
  std::vector<std::string> notes_snapshot;
  bool notes_typing = false;
  bool notes_focus = false;  // put the keyboard in the notes field the next time it draws
  ui::CustomerForm customer_form;
  std::optional<std::vector<store::FolderJob>> customer_folder_jobs;

  // The product editor and the library picker it opens.
  ProductEditor product_editor;
  LibraryPicker library_picker = LibraryPicker::closed;
  std::string library_search;
  bool focus_library_search = false;          // put the cursor in the search next frame
  std::optional<std::size_t> product_window;  // the job product the picker was opened over
  std::optional<ProductKindRequest> product_kind_request;
  bool kind_question_enter = false;  // a new Enter was taken for the question this frame

  // The carpet layout, kept up to date by update_carpet_layout
  // (carpet_layout.hpp). Everything from `applied_layout` to
  // `waste_changes` belongs to one applied run and is replaced with it;
  // while a newer run is pending the views show it as stale.
  std::optional<PendingLayout> pending_layout;
  std::optional<ui::RepaintHandle> repaint_handle;  // a finished run wakes the window
  AppliedLayout applied_layout;
  std::optional<LayoutRun> last_layout_run;
  std::vector<StripRoll> strip_rolls;
  std::optional<FirstRollSummary> first_roll_summary;
  report::PatternPlan applied_pattern_plan;
  std::vector<plan::PlanGroup> laid_plan_groups;  // the plan the applied seams fit
  std::vector<ProductStamp> layout_products;      // the job's products at the last apply
  std::vector<WasteChange> waste_changes;         // one per strip roll
  std::vector<QueuedCarpetAction> queued_carpet_actions;
  // A run whose layout failed, by its revision and settings, with the
  // sentence the views show: none is started again for them until the
  // user asks to try again; the next change starts one.
  std::optional<LayoutFailure> failed_layout;
  // The revision and settings at which the applied run's inputs were last
  // found to differ from the job's, so that the check runs once for them.
  std::optional<std::pair<std::uint64_t, job::ResolvedSettings>> inputs_differ_at;
  // No thread could start: the frame asks for another try shortly.
  bool layout_retry_wanted = false;
  LayoutHooks layout_hooks;
  // The review items as last worked out (app/jobpanel/needs_a_look_fetch.hpp).
  NeedsALookCache needs_a_look;
  // The needs-a-look list: its Looked at section open, every open item
  // shown (not just the first three), and the doors the plan marks while
  // an item's row is under the pointer (a plan room's id, a door index).
  bool looked_at_open = false;
  bool all_open_items_shown = false;
  std::vector<std::pair<std::string, std::uint64_t>> lit_spots;
  TotalFlash total_flash;     // Carpet to order's square-yard total
  QuoteRowsCache quote_rows;  // the Quote step's rows (app/views/quote_side.hpp)
  // Hover across the roll pictures, the Cuts table and the plan: job-wide
  // cut positions, and a piece as (room offset, room index, piece index).
  std::optional<std::uint64_t> strip_hovered_cut;
  std::optional<std::array<std::uint64_t, 3>> strip_hovered_piece;
  std::optional<std::uint64_t> table_hovered_cut;  // cleared as each frame begins
  std::optional<std::string> picked_flight;        // a measured flight picked by its cut
  // For each room whose seams were moved by hand while it had no shift of
  // its own, where the layout had put them just before (sixteenths): one
  // entry per room, the newest last.
  std::vector<std::pair<std::string, units::Length>> layout_seam_offsets;

  // The plan tools' states.
  std::optional<ByWallSession> by_wall;  // exactly while the tool is Draw by wall
  RoomWallEdit room_wall_edit;
};

// The autosave's last failure, else why this desk has no autosave at all.
inline const std::optional<store::WriteOutcome>& autosave_problem(const AutosaveState& autosave) {
  return autosave.failure ? autosave.failure : autosave.desk_failure;
}

// One of the job panel's forms is open.
inline bool job_panel_form_open(const JobScreen& screen) {
  return screen.product_form_open || screen.customer_form_open || screen.notes_form_open;
}
inline void close_job_panel_forms(JobScreen& screen) {
  screen.product_form_open = false;
  screen.customer_form_open = false;
  screen.notes_form_open = false;
}

// The job's carpet is turned off, or there is no plan to say.
bool job_has_no_carpet(const JobScreen& screen);

}  // namespace session
}  // namespace plyfold::app::screen
