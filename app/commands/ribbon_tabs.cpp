/*
 * Builds the content of one ribbon tab as plain data: groups of buttons with their captions,
 * icons, hover text and commands, plus lit states and refusal notes where they apply. ribbon_tabs
 * reads a few facts about the job into a RibbonState, then passes it to the builder of the tab
 * asked for. A button starts in make_ribbon_button or tool_button and goes through wrappers that
 * take it by value and return it changed, so the order of nesting decides which setting wins. No
 * command runs here, and nothing is kept between calls: a change on the screen or in the host
 * shows once the groups are built again.
 */
#include "app/commands/ribbon_tabs.hpp"

#include <array>
#include <initializer_list>
#include <tuple>
#include <utility>

#include "app/commands/coded_command.hpp"
#include "app/commands/command_notes.hpp"
#include "app/commands/icon_strokes.hpp"
#include "app/commands/menu_bar.hpp"
#include "app/commands/run_command.hpp"
#include "app/ui/widgets/hover_help.hpp"

namespace plyfold::app::commands {

namespace {

// Both views point at string literals, which live as long as the program, so ribbon_tab_name and
// ribbon_tab_hint can return them without copying.
struct TabText {
  std::string_view name;
  std::string_view hint;
};

// A row is found by the tab's numeric value, so the rows must stay in the order of the RibbonTab
// values; a new tab needs its row here at the matching place.
constexpr std::array<TabText, 5> tab_texts{{
    {"Draw", "The tools that draw rooms, doors and stairs"},
    {"Layout", "The carpet's layout: seams, cuts, the pattern"},
    {"Products", "The job's carpets and hard surfaces"},
    {"Print", "The quote, the work order, printing"},
    {"View", "What the plan shows, and how big the words are"},
}};

// The note replaces a refusal the button already has, and an empty note clears it. The Split
// button shows this: tool_button may have set the failed-job text, and the split note then takes
// its place.
RibbonButton refused(RibbonButton b, const Note& note) {
  b.refusal = note;
  return b;
}

RibbonButton small(RibbonButton b) {
  b.small = true;
  return b;
}

// Sets the lit state along with the toggle mark, so it also overrides a lit state set earlier.
// Plain tool buttons don't come through here: tool_button sets lit and leaves toggle alone.
RibbonButton switch_button(RibbonButton b, bool lit) {
  b.toggle = true;
  b.lit = lit;
  return b;
}

// Has to wrap make_ribbon_button, which sets the id to the caption. A separate id lets the caption
// be short or shared: two buttons are captioned Roll strip, and the one in the Panels group is
// told apart by its id.
RibbonButton with_id(RibbonButton b, std::string_view id) {
  b.id_text = std::string(id);
  return b;
}

// The facts more than one step of a builder may need, worked out once per call in ribbon_tabs so
// that the buttons of a tab agree with each other.
struct RibbonState {
  bool failed = false;
  bool cuts = false;
  bool has_carpet = false;
  bool patterned = false;
};

// An empty note means the job isn't marked as failed. Builders fetch it once and put the same note
// on the buttons that need an opened job.
Note not_open(const RibbonState& s) {
  return s.failed ? Note(std::string(job_failed_text)) : std::nullopt;
}

// A screen with no editor, or a job with no layout yet, counts as having no hard surface, so both
// must be tested before the products are reached. One boxed product is enough to answer true.
bool has_hard_surface(const JobScreen& screen) {
  if (!screen.editor || !screen.editor->job.layout) return false;
  for (const job::Product& p : screen.editor->job.layout->products) {
    if (p.kind == job::ProductKind::boxed) return true;
  }
  return false;
}

// Used by the Layout tab and by the Panels group of the View tab, so both show the same state. In
// the cuts view the button is unlit even when the strip isn't collapsed, and it carries the reason
// it can't be used there.
RibbonButton roll_strip_button(const JobScreen& screen, const RibbonState& s) {
  RibbonButton b = switch_button(
      make_ribbon_button("Roll strip", roll_icon(), code(CommandCode::ToggleRollStrip),
                         "Show or hide the roll under the plan, each cut to scale"),
      !screen.strip_collapsed && !s.cuts);
  if (s.cuts) b.refusal = std::string(cuts_view_text);
  return b;
}

// The refusals are asked for once at the top and then handed out to the buttons. The order of the
// groups in the vector is the order returned, which is why Edit is appended last, after the group
// that may be missing.
std::vector<RibbonGroup> draw_tab(const JobScreen& screen, CommandHost& host,
                                  const RibbonState& s) {
  const CornerNotes corners = command_refusal(screen);
  const CommandNotes notes = edit_command_notes(screen, host);
  const Note align = align_refusal(screen);
  // Tool buttons in this list bring their own refusal from tool_button; the Shape buttons aren't
  // tools and take theirs from the corner notes.
  std::vector<RibbonGroup> groups{
      {"Select", {tool_button(screen, PlanTool::select)}},
      {"Measure", {tool_button(screen, PlanTool::measure)}},
      {"Rooms", {tool_button(screen, PlanTool::by_wall), tool_button(screen, PlanTool::box)}},
      {"Shape",
       {refused(make_ribbon_button("Add point", add_point_icon(), code(CommandCode::AddPoint),
                                   "Add a corner at the middle of the wall picked, then drag it "
                                   "(P)"),
                corners.add_point),
        refused(
            make_ribbon_button("Delete point", delete_point_icon(), code(CommandCode::DeletePoint),
                               "Take out the corner the picked wall's arrow starts from: its "
                               "two walls become one"),
            corners.delete_point),
        refused(make_ribbon_button("Start corner", start_corner_icon(),
                                   code(CommandCode::NextStartCorner),
                                   "Count this room's numbers from its next corner (a room you "
                                   "drew: then from each corner of its box it doesn't reach). On "
                                   "the plan: click a corner, or drag the start mark to one"),
                corners.start_corner)}},
      {"Openings",
       {tool_button(screen, PlanTool::door), tool_button(screen, PlanTool::doorwall),
        tool_button(screen, PlanTool::window), tool_button(screen, PlanTool::stairs)}},
      {"Furnish", {tool_button(screen, PlanTool::furniture)}}};
  // Joists matter for rooms with a nailed or stapled floor, so the whole group is left out, rather
  // than refused, when the job has no boxed product. It lands between Furnish and Edit.
  if (!s.failed && has_hard_surface(screen)) {
    groups.push_back(
        {"Structure",
         {refused(make_ribbon_button("Joists", joists_icon(), code(CommandCode::AskJoists),
                                     "Pick the next nail-down or staple-down room whose joists "
                                     "aren't known yet, and answer in Properties"),
                  joists_command_refusal(screen))}});
  }
  // Wrapped in refused after tool_button, so what counts for Split is the edit note and not the
  // general tool refusal.
  RibbonButton split = small(refused(tool_button(screen, PlanTool::split), notes.split));
  // The button's own command carries Side::none, meaning no side has been chosen; the four sides
  // come from the drop entries set below, whose commands name the side.
  RibbonButton align_button =
      small(refused(make_ribbon_button("Align", ui::align_icon_paths(),
                                       command_with(CommandCode::AlignRooms, Side::none),
                                       "Line the picked rooms up with the first room you picked: "
                                       "left, right, top or bottom"),
                    align));
  align_button.drop_entries =
      align_drop_entries({Side::left, Side::right, Side::top, Side::bottom});
  // split and align_button are moved from here and are empty shells afterwards, so changes to them
  // must be made above this statement.
  groups.push_back(
      {"Edit",
       {std::move(split),
        small(refused(
            make_ribbon_button("Merge", ui::merge_icon_paths(), code(CommandCode::MergeRooms),
                               "Join the picked rooms into one: touching, or through a "
                               "door"),
            notes.merge)),
        small(refused(
            make_ribbon_button("Delete", ui::bin_icon_paths(), code(CommandCode::DeletePicked),
                               "Delete what's picked: rooms you drew, a door, a window, "
                               "furniture or a leftover wall (Delete)"),
            notes.delete_)),
        small(refused(make_ribbon_button("Turn", ui::turn_icon_paths(), code(CommandCode::TurnRoom),
                                         "Turn the room a quarter clockwise, or the furniture "
                                         "picked (R)"),
                      notes.turn)),
        small(refused(make_ribbon_button("Cut out", ui::cut_out_icon_paths(),
                                         code(CommandCode::CutOut), cut_out_tip()),
                      notes.cut_out)),
        small(refused(make_ribbon_button("Cut hole", ui::cut_hole_icon_paths(),
                                         code(CommandCode::CutHole), notes.cut_hole_hint),
                      notes.cut_hole)),
        small(refused(make_ribbon_button("Duplicate", ui::duplicate_icon_paths(),
                                         code(CommandCode::DuplicateRooms),
                                         "A copy of the rooms picked, beside them (" +
                                             ui::shortcut_text(ui::ctrl_mod, ui::Key::d) + ")"),
                      notes.duplicate)),
        std::move(align_button)}});
  return groups;
}

// The Pattern and Seams parts are built first because they need a loop or a late refusal; the rest
// is written in place in the returned list.
std::vector<RibbonGroup> layout_tab(const JobScreen& screen, CommandHost& host,
                                    const RibbonState& s) {
  const CarpetRoomNotes carpet = carpet_command_refusals(screen, host);
  const std::uint8_t lay = picked_room_lay(screen, host);
  // The note is given when the job opened and has no carpet. A failed job leaves it empty, so the
  // no-carpet text is never shown for a job whose products couldn't be judged.
  const Note no_carpet =
      (!s.failed && !s.has_carpet) ? Note(std::string(no_carpet_text)) : std::nullopt;
  RibbonGroup seams{"Seams", {}};
  // One button per entry of seam_steps. The sign of the step picks the arrow's direction and the
  // step itself goes into the command, so a step of 1 and a step of -1 give opposite arrows. The
  // refusal is the one the Turn the carpet button uses.
  for (const auto& [caption, step] : seam_steps) {
    seams.buttons.push_back(refused(
        make_ribbon_button(caption, ui::seam_nudge_arrow_paths(step > 0),
                           Command{CommandCode::MoveSeams, 0, step}, seam_nudge_hint(lay, step)),
        carpet.turn));
  }
  // Lit needs both a patterned carpet and the lines switched on. With pattern_shown true but no
  // patterned carpet, the button is unlit and refused, while the screen's own setting stays as it
  // was.
  RibbonButton pattern = switch_button(
      make_ribbon_button("Pattern", pattern_icon(), code(CommandCode::TogglePattern),
                         screen.pattern_shown
                             ? "Hide the pattern's repeat lines (the printout keeps them)"
                             : "Show where the carpet's pattern repeats on the plan"),
      s.patterned && screen.pattern_shown);
  if (!s.patterned) pattern.refusal = std::string(no_pattern_text);
  return {{"Views",
           {refused(make_ribbon_button("Seams", seams_view_icon(),
                                       command_with(CommandCode::ShowView, JobView::seams),
                                       view_tab_hint(JobView::seams)),
                    no_carpet),
            refused(make_ribbon_button("Cuts", cuts_view_icon(),
                                       command_with(CommandCode::ShowView, JobView::cuts),
                                       view_tab_hint(JobView::cuts)),
                    no_carpet)}},
          {"Room's carpet",
           {refused(make_ribbon_button("Turn the carpet", ui::turn_carpet_icon_paths(),
                                       code(CommandCode::TurnCarpet),
                                       "Turn this room's carpet a quarter: its seams run the other "
                                       "way (L)"),
                    carpet.turn),
            refused(make_ribbon_button("Reset the carpet", ui::reset_carpet_icon_paths(),
                                       code(CommandCode::ResetCarpet),
                                       "Put this room's carpet back the way it was first laid"),
                    carpet.reset)}},
          std::move(seams),
          {"Show", {std::move(pattern), roll_strip_button(screen, s)}},
          {"Rules",
           {make_ribbon_button("Seam rules", rules_icon(), code(CommandCode::OpenSeamRules),
                               "Open Settings: when to add a seam, and the gap between cuts")}}};
}

// n holds the failed-job note for the buttons that change this job. Product library opens the
// shop's list, which doesn't depend on the job, so it gets no refusal.
std::vector<RibbonGroup> products_tab(const JobScreen& screen, CommandHost& host,
                                      const RibbonState& s) {
  const Note n = not_open(s);
  // Decides three things together: whether the switch is lit, which hover text it has, and the
  // command, which carries the opposite state. With carpet on the job, on is true, the button is
  // lit and a click sends OnOff::off.
  const bool on = !s.failed && s.has_carpet;
  return {
      {"This job",
       {refused(
            make_ribbon_button("From the library", library_icon(),
                               code(CommandCode::PickFromLibrary), library_pick_hint(screen, host)),
            n),
        refused(
            make_ribbon_button("Edit product", edit_product_icon(), code(CommandCode::EditProduct),
                               "Change the job's product: its name, roll width, repeat"),
            n)}},
      {"Add",
       {refused(make_ribbon_button("Add carpet", add_carpet_icon(), code(CommandCode::AddCarpet),
                                   "Another carpet on its own roll"),
                n),
        refused(make_ribbon_button("Add hard surface", add_hard_surface_icon(),
                                   code(CommandCode::AddHardSurface),
                                   "A hard surface (LVP, tile, wood) sold by the box"),
                n)}},
      {"Carpet",
       {refused(
           switch_button(make_ribbon_button(
                             "Carpet on this job", roll_icon(),
                             command_with(CommandCode::SetCarpetOnJob, on ? OnOff::off : OnOff::on),
                             on ? "Turn off for a job with no carpet (only LVP, tile or wood)"
                                : "Turn on to lay carpet out on the plan and cut it from the roll"),
                         on),
           n)}},
      {"Shop",
       {make_ribbon_button("Product library", library_icon(), code(CommandCode::OpenProductLibrary),
                           "See and change the carpets and floors you sell")}}};
}

// The Print and Marks groups share the failed-job note. What prints is a choice kept on the
// screen, so its two page buttons have no refusal, and the measure sheet has a reason of its own
// from the host.
std::vector<RibbonGroup> print_tab(const JobScreen& screen, CommandHost& host,
                                   const RibbonState& s) {
  const Note n = not_open(s);
  bool quoted = false;
  bool handed_off = false;
  // The host is asked for the job's progress only when the job didn't fail; otherwise both marks
  // stay false, so their buttons come out unlit and refused.
  if (!s.failed) {
    const store::JobProgress progress = host.job_progress(screen);
    quoted = progress.quoted.has_value();
    handed_off = progress.handed_off.has_value();
  }
  const Note sheet_reason = host.sheet_page_unavailable_reason(screen);
  // The sheet counts as ticked only when it was chosen and can be printed. If it was chosen but
  // the host gives a reason against it, the box is unticked and its command is OnOff::on.
  const bool sheet_lit = screen.measure_sheet_page && !sheet_reason;
  RibbonButton sheet = small(switch_button(
      with_id(make_ribbon_button(
                  "Measure sheet as the last page", page_icon(),
                  command_with(CommandCode::SetSheetAsLastPage, sheet_lit ? OnOff::off : OnOff::on),
                  "Print the job's measure sheet after the other pages, turned "
                  "as its panel shows it"),
              "Print the measure sheet as the last page"),
      sheet_lit));
  // Marks the switch as a tick box. The refusal below is set directly because the button is
  // already finished, and it must be in place before sheet is moved into the list.
  sheet.tick_box = true;
  sheet.refusal = sheet_reason;
  // All pages and Room plan only work as a pair: they are lit by room_plan_only and its opposite,
  // so exactly one is lit, and their commands carry 0 and 1. The two marks send the value they
  // would change to: a quoted job sends 0 to take the mark off, an unquoted one sends 1.
  return {
      {"Print",
       {refused(with_id(make_ribbon_button("Print", print_icon(), code(CommandCode::PrintWorkOrder),
                                           "Print the work order for the installer"),
                        "Print the set"),
                n),
        refused(
            with_id(make_ribbon_button("Save as PDF", save_pdf_icon(), code(CommandCode::SaveAsPdf),
                                       "Save the work order as a PDF file"),
                    "Save the set as PDF"),
            n)}},
      {"What prints",
       {small(switch_button(
            with_id(make_ribbon_button("All pages", all_pages_icon(),
                                       code(CommandCode::SetWhatPrints, 0),
                                       "The work order, the room plan, the seam plan and the cut "
                                       "plan"),
                    "Print all pages"),
            !screen.room_plan_only)),
        small(switch_button(with_id(make_ribbon_button("Room plan only", page_icon(),
                                                       code(CommandCode::SetWhatPrints, 1),
                                                       "The room plan as shown"),
                                    "Print the room plan only"),
                            screen.room_plan_only)),
        std::move(sheet)}},
      {"Marks",
       {refused(switch_button(
                    with_id(make_ribbon_button(
                                "Mark quoted", mark_quoted_icon(),
                                code(CommandCode::MarkQuoted, quoted ? 0 : 1),
                                quoted ? "Take off the quoted mark"
                                       : "Mark the job as quoted today, once the customer has "
                                         "the quote"),
                            "Quoted mark"),
                    quoted),
                n),
        refused(switch_button(
                    with_id(make_ribbon_button(
                                "Mark handed off", handed_off_icon(),
                                code(CommandCode::MarkHandedOff, handed_off ? 0 : 1),
                                handed_off ? "Take off the handed off mark"
                                           : "Mark the job handed off, once the work order goes "
                                             "to the installer"),
                            "Handed off mark"),
                    handed_off),
                n)}}};
}

// The one builder that needs the frame context, and it reads a single thing from it: whether the
// dark look is on.
std::vector<RibbonGroup> view_ribbon_tab(const JobScreen& screen, const ui::FrameContext& ctx,
                                         CommandHost& host, const RibbonState& s) {
  // The screen stores these panels as shut, so the lit state is the opposite of the flag:
  // contents_shut false means a lit Contents button.
  RibbonGroup panels{
      "Panels",
      {small(switch_button(
           with_id(make_ribbon_button("Contents", contents_panel_icon(),
                                      code(CommandCode::ToggleContents),
                                      "Show or hide the plan's layers and the rooms, at the left"),
                   "Contents panel"),
           !screen.contents_shut)),
       small(switch_button(
           with_id(make_ribbon_button(
                       "Properties", properties_panel_icon(), code(CommandCode::ToggleProperties),
                       "Show or hide what's picked and the job summary, at the right"),
                   "Properties panel"),
           !screen.properties_shut)),
       small(with_id(roll_strip_button(screen, s), "Roll strip panel"))}};
  RibbonGroup sheet_group{"Measure sheet", {}};
  // The measure sheet's buttons come from the same rows as its menu, so captions, notes and ticks
  // stay the same in both places.
  const std::vector<MenuEntry> items = host.measure_sheet_menu(screen);
  // The first row goes to Panels and the later ones to the Measure sheet group. Rows that aren't
  // items are skipped but still counted, so with an item, a separator and two items, the first
  // goes to Panels and the last two to the group. An empty menu adds no buttons, and the group is
  // still returned.
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (items[i].kind != MenuRowKind::item) continue;
    (i == 0 ? panels : sheet_group).buttons.push_back(sheet_item_button(items[i]));
  }
  RibbonGroup text{"Text size", {}};
  // The views in the tuples point at literals, so they outlive the temporary list. The percentages
  // in the hints are only words here; the command carries the TextSize value.
  for (const auto& [caption, size, hint] :
       std::initializer_list<std::tuple<std::string_view, ui::TextSize, std::string_view>>{
           {"Normal", ui::TextSize::normal, "Everything at its usual size"},
           {"Large", ui::TextSize::large,
            "Everything 15% bigger: words, buttons, panels and the plan"},
           {"Larger", ui::TextSize::larger,
            "Everything 30% bigger: words, buttons, panels and the plan"}}) {
    // Lit by comparing with the screen's current size, so at most one of the three is lit. The id
    // starts with Text size because a caption such as Large says little by itself.
    text.buttons.push_back(small(switch_button(
        with_id(make_ribbon_button(caption, text_size_icon(),
                                   code(CommandCode::SetTextSize, static_cast<std::uint8_t>(size)),
                                   hint),
                "Text size " + std::string(caption)),
        screen.text_size == size)));
  }
  // Set north is refused when the job failed; Dark mode is about the window and not the job, so it
  // has no refusal.
  return {std::move(panels),
          std::move(sheet_group),
          std::move(text),
          {"Colours",
           {switch_button(
               make_ribbon_button("Dark mode", dark_mode_icon(), code(CommandCode::ToggleDarkMode),
                                  "Use light words on dark panels, until Plyfold Pro "
                                  "closes"),
               ctx.dark)}},
          {"Plan",
           {refused(make_ribbon_button("Set north", north_icon(), code(CommandCode::SetNorth),
                                       "Say which way north is on the house: a compass goes on "
                                       "the plan and the printouts"),
                    not_open(s))}}};
}

}  // namespace

// The remainder keeps the index inside the table for a value cast from a stored number: 7 would
// give 7 % 5 = 2, the Products row, instead of reading past the end.
std::string_view ribbon_tab_name(RibbonTab tab) {
  return tab_texts[static_cast<std::size_t>(tab) % tab_texts.size()].name;
}
std::string_view ribbon_tab_hint(RibbonTab tab) {
  return tab_texts[static_cast<std::size_t>(tab) % tab_texts.size()].hint;
}

// Caption and hover text are copied into the button, so a caller may pass a string put together on
// the spot, as Duplicate does with its shortcut. The id starts equal to the caption; refusal,
// small, toggle and lit keep their defaults until a wrapper sets them.
RibbonButton make_ribbon_button(std::string_view caption, RibbonIcon icon, Command command,
                                std::string_view tooltip) {
  RibbonButton b;
  b.caption = std::string(caption);
  b.id_text = b.caption;
  b.icon = std::move(icon);
  b.tooltip = std::string(tooltip);
  b.command = command;
  return b;
}

// The word tool is added to the id, so a tool's id differs from that of a plain button with the
// same caption.
RibbonButton tool_button(const JobScreen& screen, PlanTool tool) {
  RibbonButton b = make_ribbon_button(tool_label(tool), tool_icon_shape(tool),
                                      command_with(CommandCode::SetTool, tool), tool_hint(tool));
  b.id_text = std::string(tool_label(tool)) + " tool";
  const auto current = static_cast<PlanTool>(screen.plan_tool);
  // Box select has no button in these tabs, so the Select button is lit for it too; without the
  // second test no tool would look chosen while box select is on.
  b.lit = current == tool || (tool == PlanTool::select && current == PlanTool::box_select);
  if (job_failed(screen)) b.refusal = std::string(job_failed_text);
  return b;
}

// The points written here lie between 1.5 and 18.5 both ways, so a new icon should keep to that
// range to match the others in size. Box select and split have no shape here; tool_icon_shape
// supplies them.
RibbonIcon ribbon_icon_shape(PlanTool tool) {
  switch (tool) {
    case PlanTool::select:
      return {{closed({{5, 2.5f},
                       {5, 16.5f},
                       {8.6f, 13},
                       {11.2f, 18},
                       {13.4f, 17},
                       {10.8f, 12},
                       {15.5f, 12}})}};
    // A ruler with four marks down from its edge: the ones at 5 and 11 are 3.5 long, the ones at 8
    // and 14 are 2 long.
    case PlanTool::measure:
      return {{closed({{2, 7}, {18, 7}, {18, 13.5f}, {2, 13.5f}}), open({{5, 7}, {5, 10.5f}}),
               open({{8, 7}, {8, 9}}), open({{11, 7}, {11, 10.5f}}), open({{14, 7}, {14, 9}})}};
    case PlanTool::box:
      return {{closed({{3.5f, 5}, {16.5f, 5}, {16.5f, 15}, {3.5f, 15}}), open({{10, 8}, {10, 12}}),
               open({{8, 10}, {12, 10}})}};
    case PlanTool::by_wall:
      return {
          {closed({{3.5f, 16.5f}, {3.5f, 3.5f}, {12, 3.5f}, {12, 9}, {16.5f, 9}, {16.5f, 16.5f}}),
           icon_circle(3.5f, 16.5f, 1.8f, 24)}};
    // The wall is broken from 6 to 14, and the door leaf runs from 16 up to 8 at the left end of
    // the gap. Both are 8 long, so the leaf would just close the opening; change one and the other
    // has to follow.
    case PlanTool::door:
      return {{open({{2, 16}, {6, 16}}), open({{14, 16}, {18, 16}}), open({{6, 16}, {6, 8}}),
               IconStroke{door_swing_arc(0, 12), false}}};
    // Two sliding panels, one on each side of the wall's line at 10, overlapping from 9 to 11.
    case PlanTool::doorwall:
      return {{open({{1.5f, 10}, {3.5f, 10}}), open({{16.5f, 10}, {18.5f, 10}}),
               closed({{3.5f, 7.5f}, {11, 7.5f}, {11, 10}, {3.5f, 10}}),
               closed({{9, 10}, {16.5f, 10}, {16.5f, 12.5f}, {9, 12.5f}})}};
    case PlanTool::window:
      return {{open({{1.5f, 5}, {18.5f, 5}}), open({{4, 7}, {16, 7}}),
               open({{1.5f, 9}, {18.5f, 9}}), open({{5, 11}, {2.5f, 17.5f}}),
               open({{15, 11}, {17.5f, 17.5f}})}};
    case PlanTool::stairs:
      return {{open({{3, 17}, {3, 13}, {7.5f, 13}, {7.5f, 9}, {12, 9}, {12, 5}, {17, 5}})}};
    case PlanTool::furniture:
      return {{closed({{2.5f, 6}, {17.5f, 6}, {17.5f, 15.5f}, {2.5f, 15.5f}}),
               open({{2.5f, 9}, {17.5f, 9}}), open({{5.5f, 9}, {5.5f, 15.5f}}),
               open({{14.5f, 9}, {14.5f, 15.5f}}), open({{10, 9}, {10, 15.5f}})}};
    // An empty icon for these two. They are named instead of left to a default so that a compiler
    // that checks switches can point out a tool added later and not handled.
    case PlanTool::box_select:
    case PlanTool::split:
      break;
  }
  return {};
}

// The lookup tool_button uses. It answers for box select and split itself and passes the rest on,
// so it must not be called back from ribbon_icon_shape, or the default case would go round without
// end.
RibbonIcon tool_icon_shape(PlanTool tool) {
  switch (tool) {
    case PlanTool::box_select: {
      // A box whose upright sides are whole and whose top and bottom are
      // dashed.
      RibbonIcon icon;
      // Three dashes with gaps of 3 between them: 3 to 6, 9 to 11 and 14 to 17. The outer ones end
      // at 3 and 17, where the whole sides stand, so the corners stay closed.
      for (const float y : {4.0f, 16.0f}) {
        icon.strokes.push_back(open({{3, y}, {6, y}}));
        icon.strokes.push_back(open({{9, y}, {11, y}}));
        icon.strokes.push_back(open({{14, y}, {17, y}}));
      }
      icon.strokes.push_back(open({{3, 4}, {3, 16}}));
      icon.strokes.push_back(open({{17, 4}, {17, 16}}));
      return icon;
    }
    // The dividing line runs from 2 to 18 and so sticks out 2 beyond the box at both ends, which
    // makes it read as a cut and not as an inner wall.
    case PlanTool::split:
      return {{closed({{3, 4}, {17, 4}, {17, 16}, {3, 16}}), open({{10, 2}, {10, 18}})}};
    default:
      return ribbon_icon_shape(tool);
  }
}

// Wording comes from the line-up menu's rows, so the drop and the menu say the same. Entries keep
// the order of the sides given, a side given twice appears twice, and an empty list gives no
// entries. The row's note isn't carried over; the refusal sits on the Align button.
std::vector<RibbonDropEntry> align_drop_entries(const std::vector<Side>& sides) {
  std::vector<RibbonDropEntry> entries;
  for (const Side side : sides) {
    const MenuEntry row = line_up_menu_entry(side, std::nullopt);
    entries.push_back({row.label, command_with(CommandCode::AlignRooms, side), row.hint});
  }
  return entries;
}

// The icon follows the row's command: choosing a sheet, showing it, or otherwise the bin. A new
// kind of row in that menu would therefore get the bin until it has a case here.
RibbonButton sheet_item_button(const MenuEntry& item) {
  RibbonIcon icon = item.command.code == CommandCode::ChooseMeasureSheet   ? choose_sheet_icon()
                    : item.command.code == CommandCode::ToggleMeasureSheet ? sheet_icon()
                                                                           : ui::bin_icon_paths();
  RibbonButton b = make_ribbon_button(item.label, std::move(icon), item.command, item.hint);
  b.refusal = item.note;
  b.small = true;
  // A row that can be ticked becomes a switch, lit when the tick is on, and its id gets the word
  // panel. A row with no tick stays a plain button and keeps its label as id.
  if (item.tick != MenuTick::none) {
    b.toggle = true;
    b.lit = item.tick == MenuTick::on;
    b.id_text = item.label + " panel";
  }
  return b;
}

// The state is filled in before the switch because all five builders take it. Only the chosen
// tab's groups are built, so host questions that belong to another tab aren't asked.
std::vector<RibbonGroup> ribbon_tabs(const JobScreen& screen, const ui::FrameContext& ctx,
                                     CommandHost& host, RibbonTab tab) {
  RibbonState s;
  s.failed = job_failed(screen);
  s.cuts = current_job_view(screen) == JobView::cuts;
  s.has_carpet = !job_has_no_carpet(screen);
  s.patterned = host.has_patterned_carpet(screen);
  switch (tab) {
    case RibbonTab::draw:
      return draw_tab(screen, host, s);
    case RibbonTab::layout:
      return layout_tab(screen, host, s);
    case RibbonTab::products:
      return products_tab(screen, host, s);
    case RibbonTab::print:
      return print_tab(screen, host, s);
    case RibbonTab::view:
      return view_ribbon_tab(screen, ctx, host, s);
  }
  // Reached only by a value that is none of the five tabs; the ribbon then has no groups.
  return {};
}

}  // namespace plyfold::app::commands
