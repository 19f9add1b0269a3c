/*
 * Builds the seven menus of the job screen's menu bar as plain data: rows with a label, shortcut
 * text, hint, tick, coded command and, when the row can't run now, a note saying why. menu_bar
 * first reads the screen and the host into one MenuState and a few sets of notes, then hands these
 * to one builder per menu, so the menus agree with each other. Nothing here runs a command or
 * changes the job; a row just carries the code and argument for the dispatcher. The view rows come
 * from one helper that the View, Layout and Print menus share.
 */
#include "app/commands/menu_bar.hpp"

#include <array>
#include <optional>
#include <string_view>
#include <utility>

#include "app/commands/coded_command.hpp"
#include "app/commands/command_notes.hpp"
#include "app/commands/run_command.hpp"
#include "app/store/files/title_text.hpp"
#include "app/ui/widgets/hover_help.hpp"

namespace plyfold::app::commands {

namespace {

using ui::Key;

constexpr std::string_view rooms_hidden_text =
    "The rooms are hidden: tick Rooms in Contents first.";
// Shown for any count but two, so it has to make sense both with nothing picked and with three
// rooms picked.
constexpr std::string_view cut_out_pick_text =
    "Pick just two rooms, one over the other, first. Hold Alt as you drag to place a room over "
    "another.";

// Gives just the words shown at the row's right; the key press itself isn't handled here, so
// changing a key in a row changes what the menu says and not what the key does.
std::string ctrl(Key key) { return ui::shortcut_text(ui::ctrl_mod, key); }

// Never gives MenuTick::none: a row that passes through here is one that can be ticked, even while
// it is off. Rows that can't be ticked leave out row's last argument and keep none.
MenuTick tick(bool on) { return on ? MenuTick::on : MenuTick::off; }

// An item with its shortcut (none for an empty text), note and tick.
MenuEntry row(std::string_view label, std::string_view shortcut, Command command,
              std::string_view hint, const Note& note = std::nullopt,
              MenuTick ticked = MenuTick::none) {
  // The optional view borrows the note's text instead of copying it. Many callers pass a note, and
  // some a hint, that is a temporary living just until the end of their own expression, so don't
  // keep either view in this function beyond the call.
  MenuEntry entry =
      menu_entry_with_note(menu_entry_with_shortcut(menu_item(label, hint, command), shortcut),
                           note ? std::optional<std::string_view>(*note) : std::nullopt);
  entry.tick = ticked;
  return entry;
}

// The condition is the reason to refuse, not the reason to allow. With when(picked == 0,
// pick_a_room_text), 0 picked gives the note and disables the row, while 1 picked gives none and
// the row may run.
Note when(bool condition, std::string_view text) {
  return condition ? Note(std::string(text)) : std::nullopt;
}

// What several menus need to know about the screen, read once per menu_bar call. The defaults
// matter: for a job that failed to open, the undo, redo, quoted and handed off flags are never
// filled in and stay false.
struct MenuState {
  bool failed = false;
  bool on_plan = true;
  JobView view = JobView::plan;
  bool drawing_walls = false;
  bool undo_steps = false;
  bool redo_steps = false;
  bool has_carpet = false;
  bool rooms_hidden = false;
  // The raw number of the current plan tool, compared with PlanTool values cast to the same type
  // in tool_row.
  std::uint8_t tool = 0;
  bool quoted = false;
  bool handed_off = false;
};

MenuState state_of(const JobScreen& screen, CommandHost& host) {
  MenuState s;
  s.failed = job_failed(screen);
  s.on_plan = on_the_plan(screen);
  s.view = current_job_view(screen);
  // Counts as drawing only once a corner has been placed: By wall with a started but empty outline
  // is still false. Each pointer is tested before it is followed, so the order of these conditions
  // must stay.
  s.drawing_walls = s.on_plan && screen.by_wall && screen.by_wall->drawing &&
                    !screen.by_wall->drawing->corners.empty();
  // A failed job leaves the screen without a job, so the editor must not be followed and the host
  // isn't asked for progress here. Keep new reads of the editor inside this block.
  if (!s.failed) {
    s.undo_steps = !screen.editor->undo_steps.empty();
    s.redo_steps = !screen.editor->redo_steps.empty();
    const store::JobProgress progress = host.job_progress(screen);
    s.quoted = progress.quoted.has_value();
    s.handed_off = progress.handed_off.has_value();
  }
  // Asked for a failed job too, so has_carpet alone doesn't prove there is a job: view_rows and
  // layout_menu test failed beside it.
  s.has_carpet = !job_has_no_carpet(screen);
  // The lowest bit of the mask stands for the Rooms layer. A mask of 5 (binary 101) has the rooms
  // hidden; a mask of 4 (binary 100) hides another layer and leaves them showing.
  s.rooms_hidden = (screen.hidden_layers & 1u) != 0;
  s.tool = screen.plan_tool;
  return s;
}

Note failed_note(const MenuState& s) { return when(s.failed, job_failed_text); }

// New job, Jobs, Product library and Settings carry no note, so they stay usable when the job's
// file didn't open and the user can still get away from it. The rows that need an open job share
// n1.
Menu file_menu(const MenuState& s) {
  const Note n1 = failed_note(s);
  return {
      {row("New job", ctrl(Key::n), code(CommandCode::NewJob),
           "Start a new job (this one is kept)"),
       row("Jobs", ctrl(Key::o), code(CommandCode::GoToJobs), "Go back to the list of jobs"),
       menu_separator(), row("Save", ctrl(Key::s), code(CommandCode::SaveJob), "Save the job", n1),
       row(store::with_dots("Save as PDF"), "", code(CommandCode::SaveAsPdf),
           "Save the work order as a PDF file", n1),
       row(store::with_dots("Print"), ctrl(Key::p), code(CommandCode::PrintWorkOrder),
           "Print the work order for the installer", n1),
       menu_separator(),
       row("Customer...", "", code(CommandCode::EditCustomer),
           "Type the customer's name, address and entry code", n1),
       row(store::with_dots("Product library"), "", code(CommandCode::OpenProductLibrary),
           "See and change the carpets and floors you sell"),
       row("Settings...", ctrl(Key::comma), code(CommandCode::OpenSettings),
           "Change this job's and the shop's settings")},
      "File",
      "New job, the list of jobs, save, print, the customer, settings"};
}

// Select every room and Box select: off the plan, a failed job, hidden rooms.
Note select_all_note(const MenuState& s) {
  // The first reason that applies wins, as a row has room for one note. Off the plan with the
  // rooms hidden, the user is told to go to the Plan first, and hears about the hidden rooms once
  // there.
  if (!s.on_plan) return std::string(go_to_plan_text);
  if (s.failed) return std::string(job_failed_text);
  return when(s.rooms_hidden, rooms_hidden_text);
}

Menu edit_menu(const JobScreen& screen, const MenuState& s, const CommandNotes& notes,
               const Note& align, std::size_t picked) {
  // Serves both Flip rows and also Lock or unlock, which need the same thing: the plan showing and
  // something picked.
  const Note flip =
      !s.on_plan ? Note(std::string(go_to_plan_text)) : when(picked == 0, pick_a_room_text);
  // Walls being drawn change both of these rows. With two corners placed and no undo steps, Undo
  // is still open, because the drawing itself can be stepped back; Redo is refused for as long as
  // the drawing lasts, even if redo steps are waiting.
  std::vector<MenuEntry> rows{
      row("Undo", ctrl(Key::z), code(CommandCode::Undo), "Undo your last change",
          when(!(s.undo_steps || s.drawing_walls), "Nothing to undo yet.")),
      row("Redo", "Shift+" + ctrl(Key::z), code(CommandCode::Redo), "Redo the change you undid",
          when(!s.redo_steps || s.drawing_walls, "Nothing to redo: undo something first.")),
      menu_separator(),
      row("Delete", "Delete", code(CommandCode::DeletePicked),
          "Delete what's picked: rooms you drew, a door, a window, furniture or a leftover wall",
          notes.delete_),
      row("Duplicate", ctrl(Key::d), code(CommandCode::DuplicateRooms),
          "A copy of the rooms picked, beside them", notes.duplicate)};
  // One refusal covers all four sides, since align_refusal is worked out without knowing the side;
  // the rows differ just in what line_up_menu_entry makes of the side.
  for (const Side side : {Side::left, Side::right, Side::top, Side::bottom}) {
    rows.push_back(line_up_menu_entry(side, align));
  }
  // Needs exactly two picked: 1 or 3 gives the note, 2 gives none.
  const Note cut_out =
      !s.on_plan ? Note(std::string(go_to_plan_text)) : when(picked != 2, cut_out_pick_text);
  // Lock or unlock shows L except while the seams view flag is on, because there L belongs to Turn
  // the carpet in the Layout menu. The flag is on for both Seams and Cuts.
  const std::vector<MenuEntry> rest{
      row("Merge", ctrl(Key::m), code(CommandCode::MergeRooms),
          "Join the picked rooms into one: touching, or through a door", notes.merge),
      row("Cut out", "", code(CommandCode::CutOut), cut_out_tip(), cut_out),
      row("Cut hole", "", code(CommandCode::CutHole), notes.cut_hole_hint, notes.cut_hole),
      menu_separator(),
      row("Turn", "R", code(CommandCode::TurnRoom),
          "Turn the room, or the furniture picked, a quarter clockwise", notes.turn),
      row("Flip side to side", "H", code(CommandCode::FlipSideToSide),
          "Flip the room you drew side to side", flip),
      row("Flip top to bottom", "V", code(CommandCode::FlipTopToBottom),
          "Flip the room you drew top to bottom", flip),
      row("Lock or unlock", screen.seams_view ? "" : "L", code(CommandCode::LockOrUnlock),
          "Lock the rooms picked so a drag can't move them, or unlock them", flip),
      menu_separator(),
      row("Select every room", ctrl(Key::a), code(CommandCode::SelectEveryRoom),
          "Select every room on the plan", select_all_note(s))};
  rows.insert(rows.end(), rest.begin(), rest.end());
  return {std::move(rows), "Edit", "Undo, redo, and what to do with the rooms picked"};
}

// Rows come out in the order the views are given, so each menu picks its own subset and order
// while labels, shortcuts, hints and ticks stay the same everywhere.
std::vector<MenuEntry> view_rows(const MenuState& s, std::initializer_list<JobView> views) {
  std::vector<MenuEntry> rows;
  for (const JobView v : views) {
    const bool carpet_view = v == JobView::seams || v == JobView::cuts;
    // Only Seams and Cuts depend on carpet. On a job with none, these two are refused while Plan,
    // Quote and Work order stay open. A failed job gets no note here, as "no carpet" would be the
    // wrong reason.
    const Note n5 = when(carpet_view && !s.failed && !s.has_carpet, no_carpet_text);
    rows.push_back(row(view_label(v), view_shortcut_text(v), command_with(CommandCode::ShowView, v),
                       view_hint(v), n5, tick(s.view == v)));
  }
  return rows;
}

Menu view_menu(const JobScreen& screen, const ui::FrameContext& ctx, CommandHost& host,
               const MenuState& s) {
  std::vector<MenuEntry> rows = view_rows(
      s, {JobView::plan, JobView::seams, JobView::cuts, JobView::quote, JobView::work_order});
  // Asked for even when the job failed, unlike the progress in state_of, because the hint of the
  // first row below is built from open_items in every case.
  const store::JobProgress progress = host.job_progress_now(screen);
  const Note n1 = failed_note(s);
  const bool on_plan_view = s.view == JobView::plan;
  const bool cuts = s.view == JobView::cuts;
  // Show what needs a look is refused only when both counts are zero: 0 open items but 2 numbers
  // off leaves it open. The two number rows are ticked only on the Plan, so on Quote neither is,
  // whatever numbers_mode holds. The panel flags say shut or collapsed, hence the negated ticks;
  // on Cuts the roll strip is never ticked, since the cuts table takes its place.
  std::vector<MenuEntry> more{
      menu_separator(),
      row("Show what needs a look", "", code(CommandCode::ShowWhatNeedsALook),
          needs_a_look_hint(progress.open_items),
          s.failed
              ? n1
              : when(progress.open_items == 0 && progress.numbers_off == 0, "Nothing to look at.")),
      menu_separator(),
      menu_heading("Numbers on the plan"),
      row("Running", "1", code(CommandCode::SetPlanNumbers, 0),
          "Show running numbers: how far each wall is from the room's start corner", n1,
          tick(on_plan_view && screen.numbers_mode == 0)),
      row("Wall lengths", "2", code(CommandCode::SetPlanNumbers, 1), "Show each wall's own length",
          n1, tick(on_plan_view && screen.numbers_mode == 1)),
      row("Fit plan", ctrl(Key::num0), code(CommandCode::FitPlan), "Fit every room in view", n1),
      row("Set north...", "", code(CommandCode::SetNorth),
          "Say which way north is on the house: a compass goes on the plan and the printouts", n1),
      menu_separator(),
      row("Contents", "", code(CommandCode::ToggleContents),
          "Show or hide the plan's layers and the rooms, at the left", std::nullopt,
          tick(!screen.contents_shut)),
      row("Properties", "", code(CommandCode::ToggleProperties),
          "Show or hide what's picked and the job summary, at the right", std::nullopt,
          tick(!screen.properties_shut)),
      row("Roll strip", "", code(CommandCode::ToggleRollStrip),
          "Show or hide the roll under the plan, each cut to scale",
          when(cuts, "On Cuts the cuts table is in the roll strip's place."),
          tick(!screen.strip_collapsed && !cuts))};
  rows.insert(rows.end(), more.begin(), more.end());
  // Each row is taken by value because it is changed before it goes in. The host's own headings
  // and separators are dropped, so its items follow straight on from Roll strip.
  for (MenuEntry sheet : host.measure_sheet_menu(screen)) {
    if (sheet.kind != MenuRowKind::item) continue;
    if (sheet.command.code == CommandCode::ChooseMeasureSheet) {
      sheet.label = store::with_dots(sheet.label);
    }
    // Clear first, then set: whatever shortcut the host gave is thrown away, and "[" is shown only
    // on a row that can be ticked, whether it is on or off. Swapping the two lines would lose the
    // "[".
    sheet.shortcut.reset();
    if (sheet.tick != MenuTick::none) sheet.shortcut = "[";
    rows.push_back(std::move(sheet));
  }
  // The text size is ticked from the screen, but dark mode from the frame context, which holds
  // what this frame is drawn with.
  const std::vector<MenuEntry> look{
      menu_separator(),
      menu_heading("Text size"),
      row("Normal", "", code(CommandCode::SetTextSize, 0), "Everything at its usual size",
          std::nullopt, tick(screen.text_size == ui::TextSize::normal)),
      row("Large", "", code(CommandCode::SetTextSize, 1),
          "Everything 15% bigger: words, buttons, panels and the plan", std::nullopt,
          tick(screen.text_size == ui::TextSize::large)),
      row("Larger", "", code(CommandCode::SetTextSize, 2),
          "Everything 30% bigger: words, buttons, panels and the plan", std::nullopt,
          tick(screen.text_size == ui::TextSize::larger)),
      row("Dark mode", "", code(CommandCode::ToggleDarkMode),
          "Use light words on dark panels, until Plyfold Pro closes", std::nullopt,
          tick(ctx.dark))};
  rows.insert(rows.end(), look.begin(), look.end());
  return {std::move(rows), "View",
          "The views, the plan's numbers, the panels, the text size, dark"};
}

MenuEntry tool_row(PlanTool tool, const MenuState& s, const Note& note) {
  // Box select counts as a form of Select, so while it is the current tool both rows are ticked:
  // Select through the second test and Box select through the first. For other tools just the one
  // row matches.
  const bool on =
      s.tool == static_cast<std::uint8_t>(tool) ||
      (tool == PlanTool::select && s.tool == static_cast<std::uint8_t>(PlanTool::box_select));
  return row(tool_label(tool), tool_key_text(tool), command_with(CommandCode::SetTool, tool),
             tool_hint(tool), note, tick(on));
}

Menu draw_menu(const JobScreen& screen, const MenuState& s, const CommandNotes& notes,
               const CornerNotes& corners) {
  std::vector<MenuEntry> rows;
  // These nine tools are refused only by a failed job. Split and Box select have further
  // conditions and notes of their own, so they are added below instead of in this loop.
  for (const PlanTool tool :
       {PlanTool::select, PlanTool::measure, PlanTool::by_wall, PlanTool::box, PlanTool::door,
        PlanTool::doorwall, PlanTool::window, PlanTool::stairs, PlanTool::furniture}) {
    rows.push_back(tool_row(tool, s, failed_note(s)));
  }
  const std::vector<MenuEntry> rest{
      row("Joists...", "", code(CommandCode::AskJoists),
          "Pick the next nail-down or staple-down room whose joists aren't known yet, and answer "
          "in Properties",
          joists_command_refusal(screen)),
      menu_separator(),
      tool_row(PlanTool::split, s, notes.split),
      tool_row(PlanTool::box_select, s, select_all_note(s)),
      menu_separator(),
      menu_heading("Shape"),
      row("Add point", "P", code(CommandCode::AddPoint),
          "Add a corner at the middle of the wall picked, then drag it (P)", corners.add_point),
      row("Delete point", "", code(CommandCode::DeletePoint),
          "Take out the corner the picked wall's arrow starts from: its two walls become one",
          corners.delete_point),
      row("Start corner", "", code(CommandCode::NextStartCorner),
          "Count this room's numbers from its next corner (a room you drew: then from each corner "
          "of its box it doesn't reach). On the plan: click a corner, or drag the start mark to "
          "one",
          corners.start_corner)};
  rows.insert(rows.end(), rest.begin(), rest.end());
  return {std::move(rows), "Draw", "The tools that draw rooms, doors and stairs"};
}

Menu layout_menu(const JobScreen& screen, CommandHost& host, const MenuState& s) {
  std::vector<MenuEntry> rows = view_rows(s, {JobView::seams, JobView::cuts});
  const CarpetRoomNotes carpet = carpet_command_refusals(screen, host);
  // Used only to word the seam hints: the value 2 (no lay) reaches seam_nudge_hint as it is, so
  // that function has to cope with it.
  const std::uint8_t lay = picked_room_lay(screen, host);
  const bool patterned = host.has_patterned_carpet(screen);
  const Note n1 = failed_note(s);
  // False for a failed job whatever has_carpet says. The last row then offers to turn the carpet
  // on, but n1 keeps it disabled.
  const bool carpet_on = !s.failed && s.has_carpet;
  std::vector<MenuEntry> more{
      menu_separator(),
      row("Turn the carpet", "L", code(CommandCode::TurnCarpet),
          "Turn this room's carpet a quarter: its seams run the other way (L)", carpet.turn),
      row("Reset the carpet", "", code(CommandCode::ResetCarpet),
          "Put this room's carpet back the way it was first laid", carpet.reset),
      menu_separator(), menu_heading("Move seams")};
  // The step travels in the command's third field, with the second left at 0. If the carpet can't
  // be turned, its seams can't be moved either, so these rows share the note of Turn the carpet.
  for (const auto& [label, step] : seam_steps) {
    more.push_back(row(label, "", Command{CommandCode::MoveSeams, 0, step},
                       seam_nudge_hint(lay, step), carpet.turn));
  }
  // Pattern's tick needs both the setting and a patterned carpet: pattern_shown can stay on while
  // the job has no such carpet, and the row then shows unticked and refused. Carpet on this job
  // sends the state wanted, not a toggle: with the carpet on it carries OnOff::off, and its hint
  // changes to match.
  const std::vector<MenuEntry> rest{
      menu_separator(),
      row("Pattern", "", code(CommandCode::TogglePattern),
          "Show where the carpet's pattern repeats on the plan",
          when(!patterned, "No patterned carpet on this job's rooms."),
          tick(screen.pattern_shown && patterned)),
      row("Seam rules...", "", code(CommandCode::OpenSeamRules),
          "Open Settings: when to add a seam, and the gap between cuts"),
      menu_separator(),
      menu_heading("Products"),
      row(store::with_dots("From the library"), "", code(CommandCode::PickFromLibrary),
          library_pick_hint(screen, host), n1),
      row(store::with_dots("Edit product"), "", code(CommandCode::EditProduct),
          "Change the job's product: its name, roll width, repeat", n1),
      row("Add carpet...", "", code(CommandCode::AddCarpet), "Another carpet on its own roll", n1),
      row("Add hard surface...", "", code(CommandCode::AddHardSurface),
          "A hard surface (LVP, tile, wood) sold by the box", n1),
      row("Carpet on this job", "",
          command_with(CommandCode::SetCarpetOnJob, carpet_on ? OnOff::off : OnOff::on),
          carpet_on ? "Turn off for a job with no carpet (only LVP, tile or wood)"
                    : "Turn on to lay carpet out on the plan and cut it from the roll",
          n1, tick(carpet_on))};
  more.insert(more.end(), rest.begin(), rest.end());
  rows.insert(rows.end(), more.begin(), more.end());
  return {std::move(rows), "Layout",
          "The carpet's seams and cuts, its pattern, the seam rules, the job's products"};
}

// The two marks send the new state as their argument: 1 sets the mark and 0 takes it off, so a
// quoted job's row carries 0. What prints is a setting of the screen and not of the job, so its
// two rows have no note and exactly one is ticked.
Menu print_menu(const JobScreen& screen, const MenuState& s) {
  std::vector<MenuEntry> rows = view_rows(s, {JobView::quote, JobView::work_order});
  const Note n1 = failed_note(s);
  const std::vector<MenuEntry> rest{
      menu_separator(),
      row(store::with_dots("Print"), ctrl(Key::p), code(CommandCode::PrintWorkOrder),
          "Print the work order for the installer", n1),
      row(store::with_dots("Save as PDF"), "", code(CommandCode::SaveAsPdf),
          "Save the work order as a PDF file", n1),
      menu_separator(),
      menu_heading("What prints"),
      row("All pages", "", code(CommandCode::SetWhatPrints, 0),
          "The work order, the room plan, the seam plan and the cut plan", std::nullopt,
          tick(!screen.room_plan_only)),
      row("Room plan only", "", code(CommandCode::SetWhatPrints, 1), "The room plan as shown",
          std::nullopt, tick(screen.room_plan_only)),
      menu_separator(),
      row("Mark quoted", "", code(CommandCode::MarkQuoted, s.quoted ? 0 : 1),
          s.quoted ? "Take off the quoted mark"
                   : "Mark the job as quoted today, once the customer has the quote",
          n1, tick(s.quoted)),
      row("Mark handed off", "", code(CommandCode::MarkHandedOff, s.handed_off ? 0 : 1),
          s.handed_off ? "Take off the handed off mark"
                       : "Mark the job handed off, once the work order goes to the installer",
          n1, tick(s.handed_off))};
  rows.insert(rows.end(), rest.begin(), rest.end());
  return {std::move(rows), "Print", "The quote, the work order, printing and the marks"};
}

// Takes no state and gives no notes, so help can be opened on any view and for a failed job.
Menu help_menu() {
  return {{row("Show the getting-started guide", "", code(CommandCode::ShowGuide),
               "Learn the basics in 9 short steps"),
           row("Help and keyboard shortcuts", "?", code(CommandCode::ShowShortcuts),
               "Every keyboard shortcut, and what the plan's colours mean"),
           menu_separator(),
           row("About Plyfold Pro", "", code(CommandCode::ShowAbout),
               "See Plyfold Pro's version, its maker and its licenses")},
          "Help",
          "Help, every keyboard shortcut, About"};
}

}  // namespace

// The flags can be on together, so the order decides. Quote beats work order, and both beat the
// seams flags: with quote_view and seams_view on, the answer is quote. cuts_view counts only along
// with seams_view; on its own it gives plan.
JobView current_job_view(const JobScreen& screen) {
  if (screen.quote_view) return JobView::quote;
  if (screen.work_order_view) return JobView::work_order;
  if (screen.seams_view && screen.cuts_view) return JobView::cuts;
  return screen.seams_view ? JobView::seams : JobView::plan;
}

// The order of the list is the order of the menus on the bar. The notes are worked out once and
// passed on, so Edit and Draw can't disagree about what is picked. Everything is read from the
// screen as it stands during this call, so the result should be built again after the job or the
// picks change.
std::vector<Menu> menu_bar(const JobScreen& screen, const ui::FrameContext& ctx,
                           CommandHost& host) {
  const MenuState s = state_of(screen, host);
  const CommandNotes notes = edit_command_notes(screen, host);
  const CornerNotes corners = command_refusal(screen);
  const Note align = align_refusal(screen);
  return {file_menu(s),
          edit_menu(screen, s, notes, align, notes.picked_count),
          view_menu(screen, ctx, host, s),
          draw_menu(screen, s, notes, corners),
          layout_menu(screen, host, s),
          print_menu(screen, s),
          help_menu()};
}

}  // namespace plyfold::app::commands
