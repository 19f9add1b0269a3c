/*
 * Draws the by-wall side panel from top to bottom and turns at most one click per frame into a
 * change of the tool. The helpers that draw rows only report what was clicked, as an optional
 * action, way or wall index, and draw_by_wall_panel keeps the first report it gets. After the last
 * row that action goes to apply_by_wall_panel_action, which hands it to the tool's own functions
 * or writes the few fields the panel sets itself. Wall numbers are zero-based in the actions and
 * the session and become one-based only in text.
 */
#include "app/commands/by_wall_panel.hpp"

#include <imgui.h>

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "app/commands/by_wall_tool.hpp"
#include "app/ui/core/fonts.hpp"
#include "app/ui/fields/properties_rows.hpp"
#include "app/ui/widgets/button.hpp"
#include "app/ui/widgets/cards.hpp"
#include "app/ui/widgets/controls.hpp"
#include "app/ui/widgets/hover_help.hpp"
#include "plan/rebuild/editor.hpp"
#include "plan/walls/by_wall.hpp"
#include "plan/walls/wall_words.hpp"

namespace plyfold::app::commands {

namespace {

using Action = ByWallPanelAction;
using plan::walls::PreviewKind;
using screen::ByWallSession;
using screen::ByWallStartMode;
using ui::LengthName;
using ui::StyleName;

// Matched by index with snap_steps, so both lists must keep the same order and length: index 1 is
// the 6" label and the step of 96 sixteenths.
constexpr std::string_view snap_labels[] = {"1\"", "6\"", "1'"};

std::size_t walls_drawn(const ByWallSession& s) {
  // Corners include the start, so three corners mean two walls. A drawing must hold at least its
  // start corner, since the subtraction is unsigned and would wrap on an empty list.
  return s.drawing ? s.drawing->corners.size() - 1 : 0;
}

bool off_corner(const ByWallSession& s) {
  return s.start_mode.kind == ByWallStartMode::Kind::OffCorner;
}

void gap(const ByWallLook& bl, LengthName space) {
  ImGui::Dummy({0, ui::take_back_step(bl.theme.length(space))});
}

// The next button on this line when it fits there.
void same_line_if_fits(const ByWallLook& bl, std::string_view label) {
  // The line has to be joined first: only then does the available width mean the room right of the
  // last item. NewLine undoes the join when the button is too wide. The label passed here must be
  // the one the next button shows, or the measurement is for the wrong width.
  ImGui::SameLine();
  if (ImGui::GetContentRegionAvail().x < ui::button_width(bl.look, label)) ImGui::NewLine();
}

void line(ui::FrameContext& ctx, const ByWallLook& bl, std::string_view id, StyleName style,
          ui::Color colour, std::string_view text) {
  ui::wrapped_text(ctx, bl.look, bl.theme, style, colour, text, ui::id("by wall line", id));
}

// The typed value: the Length row, or the angled entry's two rows.
std::optional<WallWay> typed_rows(ui::FrameContext& ctx, const ByWallLook& bl,
                                  const ByWallSession& s) {
  if (!s.angled_entry) {
    // The row answers none when no arrow was clicked; that becomes an empty optional, so the
    // caller doesn't take it for a way to set.
    const WallWay w = by_wall_length_row(ctx, bl, s.typed_length, s.way);
    return w == WallWay::none ? std::nullopt : std::optional(w);
  }
  // Both rows are drawn before either answer is looked at, so a click on one doesn't make the
  // other vanish for a frame. Only the entry with the focus shows the caret.
  const plan::walls::AngledEntry& e = *s.angled_entry;
  const WallWay across = start_offset_row(ctx, bl, "Across", e.across_text, e.across_way,
                                          e.focus == plan::walls::EntryFocus::across, true);
  const WallWay down = start_offset_row(ctx, bl, "Down", e.down_text, e.down_way,
                                        e.focus == plan::walls::EntryFocus::down, false);
  // Across and Down share one result, because the arrow's direction already tells which row it
  // came from: left and right belong to Across, up and down to Down.
  if (down != WallWay::none) return down;
  if (across != WallWay::none) return across;
  return std::nullopt;
}

std::optional<Action> between_rooms(ui::FrameContext& ctx, const ByWallLook& bl,
                                    const JobScreen& screen, const ByWallSession& s) {
  panel_paragraph(ctx, bl, "Between rooms");
  // The thickness is only for the hover text. Without an editor it is 0, and a negative setting is
  // raised to 0 as well.
  const units::Length wall =
      screen.editor
          ? std::max<units::Length>(plan::editor_settings_in_force(*screen.editor).wall, 0)
          : 0;
  std::array<ui::SegmentItem, 2> items;
  items[0].label = "Wall between";
  items[0].hover_help = "A wall " + plan::walls::length_label(wall) +
                        " thick between this room and the others (the job's wall setting): it "
                        "starts past their walls";
  items[1].label = "Open floor, no wall";
  items[1].hover_help =
      "No wall between: it starts on their wall lines, open to them, as one floor";
  // Segment 0 is the wall and segment 1 the open floor; the selected index here and the test on
  // the clicked index below both rely on that order.
  const std::optional<std::size_t> clicked = ui::segmented_choice(
      ctx, bl.look, bl.theme, bl.colors, ui::id("by wall between"), items, s.open_floor ? 1u : 0u,
      ui::SegmentedFit{true, ImGui::GetContentRegionAvail().x,
                       bl.theme.length(LengthName::control_h)},
      ui::SegmentedLook{
          bl.theme.style(StyleName::strong).font,
          ui::Stroke{bl.theme.length(LengthName::stroke_control), bl.colors.field_border}});
  if (!clicked) return std::nullopt;
  Action a{Action::Kind::between_rooms};
  a.open_floor = *clicked == 1;
  return a;
}

// The framed note of the to-close state with its two ways out.
std::optional<Action> to_close_note(ui::FrameContext& ctx, const ByWallLook& bl,
                                    const ByWallSession& s) {
  // Needs a drawing: the caller shows this note only when the session has one and is closing. If
  // no closing walls come back, the gap is worded from a zero vector.
  const std::optional<plan::walls::ClosingWalls> walls = plan::walls::closing_walls(*s.drawing);
  const plan::PlanVector gap_left = walls ? walls->step : plan::PlanVector{};
  std::optional<Action> chosen;
  ImFont* small = ui::style_font(bl.look, bl.theme, StyleName::small);
  ui::accent_card_frame(bl.theme, bl.colors, [&] {
    line(ctx, bl, "short", StyleName::body, bl.colors.ink,
         "The last corner isn't on the start: " +
             plan::walls::short_by_text(gap_left.x, gap_left.y) + ".");
    line(ctx, bl, "never stretches", StyleName::small, bl.colors.muted,
         "It never stretches a wall to make it fit.");
    // The card's contents run inside the frame's callback, so a click is carried out through the
    // captured optional instead of a return value.
    const ui::Response fix = ui::text_button(ctx, bl.look, ui::id("by wall fix"), "Fix a wall");
    ui::with_hover_help_and_key(ctx, fix, "Pick a wall and type its length again", "F", small);
    same_line_if_fits(bl, "Close with one more wall");
    const ui::Response close =
        ui::text_button(ctx, bl.look, ui::id("by wall one more"), "Close with one more wall");
    ui::with_hover_help_and_key(
        ctx, close, "Add a wall from the last corner straight back to the start", "C", small);
    // Offers the last wall drawn, as a zero-based index: with four walls drawn it asks to fix wall
    // 3, which the panel shows as wall 4.
    if (fix.clicked) chosen = Action{Action::Kind::fix_wall, walls_drawn(s) - 1};
    if (close.clicked) chosen = Action{Action::Kind::close};
  });
  return chosen;
}

std::optional<Action> snap_to(ui::FrameContext& ctx, const ByWallLook& bl,
                              const JobScreen& screen) {
  panel_paragraph(ctx, bl, "Snap to");
  std::array<ui::SegmentItem, 3> items;
  // Stays empty when the current snap is none of the offered steps; then no segment is passed as
  // selected, rather than a wrong one.
  std::optional<std::size_t> picked;
  for (std::size_t i = 0; i < items.size(); ++i) {
    items[i].label = std::string(snap_labels[i]);
    items[i].hover_help = "Clicked corners land on this step";
    if (screen.wall_snap == snap_steps[i]) picked = i;
  }
  const std::optional<std::size_t> clicked = ui::segmented_choice(
      ctx, bl.look, bl.theme, bl.colors, ui::id("by wall snap"), items, picked,
      ui::SegmentedFit{false, 0, bl.theme.length(LengthName::control_h)},
      ui::SegmentedLook{
          bl.theme.style(StyleName::strong).font,
          ui::Stroke{bl.theme.length(LengthName::stroke_control), bl.colors.field_border}});
  if (!clicked) return std::nullopt;
  Action a{Action::Kind::snap_step};
  a.snap_step = snap_steps[*clicked];
  return a;
}

}  // namespace

void apply_by_wall_panel_action(JobScreen& screen, CommandHost& host, ui::UiMemory& memory,
                                const ByWallPanelAction& action) {
  // Handled ahead of the session check because the snap step belongs to the screen. It is written
  // twice: to the screen for use now and to the UI memory, which takes it as an unsigned number.
  if (action.kind == Action::Kind::snap_step) {
    screen.wall_snap = action.snap_step;
    ui::store_walls_snap(memory, static_cast<std::uint64_t>(action.snap_step));
    return;
  }
  if (!screen.by_wall) return;
  ByWallSession& s = *screen.by_wall;
  switch (action.kind) {
    case Action::Kind::angled_entry:
      toggle_angled_entry(screen);
      return;
    case Action::Kind::take_back:
      take_back_last_wall(s);
      return;
    case Action::Kind::fix_wall:
      pick_wall_to_fix(screen, true, action.wall);
      return;
    case Action::Kind::close:
      close_by_wall_room(screen, host);
      return;
    case Action::Kind::way:
      set_by_wall_way(s, action.way);
      return;
    case Action::Kind::stop:
      // The offer is taken out of the session before the click runs, so by_wall_click starts with
      // no offer pending and works on a local copy. Without an offer this does nothing. The point
      // is then placed as an ordinary click would be.
      if (const std::optional<plan::PlanVector> offer = std::exchange(s.stop_offer, std::nullopt))
        by_wall_click(screen, host, *offer);
      return;
    case Action::Kind::between_rooms:
      // Changing the choice also drops the message on show, so the next frame has no message row
      // unless something sets one again.
      s.open_floor = action.open_floor;
      s.message.reset();
      return;
    // Already dealt with before the session check; the case is here so that the switch names each
    // kind.
    case Action::Kind::snap_step:
      return;
  }
}

std::string by_wall_state_line(const ByWallSession& s,
                               const std::optional<plan::walls::ByWallPreview>& preview,
                               std::span<const plan::walls::NamedPoint> corners) {
  // The tests run from the most specific state to the most general, and the first that holds gives
  // the line. Starting off a corner therefore wins over fixing a wall, and fixing wins over the
  // next wall.
  if (off_corner(s)) {
    // The candidate is an index into a list built separately for this frame, and that list is
    // empty when there is no editor. Out of range it falls back to a general word instead of
    // reading past the end.
    const std::string corner = s.start_mode.candidate < corners.size()
                                   ? corners[s.start_mode.candidate].name
                                   : std::string("a corner");
    return "Start off " + corner +
           ": type how far across and down from it, an arrow each way, then Enter. Tab: another "
           "corner.";
  }
  if (s.fixing_wall) {
    return "Fixing wall " + std::to_string(*s.fixing_wall + 1) +
           ": type its length, Enter puts it in. Tab: the next wall.";
  }
  if (!s.drawing) {
    // The wording about a wall needs a start preview that also has a place; a start preview
    // without one gets the general hint below.
    if (preview && preview->kind == PreviewKind::start && preview->place) {
      return "Click to start here, against this wall, or type how far along from the corner and "
             "Enter.";
    }
    return "Click where the room starts: by another room's wall, it goes against that wall. Or "
           "Tab to start off a room's corner, or just type the first wall.";
  }
  // The wall about to be drawn comes after those already there: two walls drawn gives "Wall 3".
  const std::string n = std::to_string(walls_drawn(s) + 1);
  if (s.angled_entry) return "Wall " + n + ", angled: how far across and how far down.";
  return "Wall " + n +
         ": type its length, an arrow sets the way, Enter puts it in. Or click its corner.";
}

std::optional<ByWallPanelAction> by_wall_button_row(ui::FrameContext& ctx, const ByWallLook& bl,
                                                    const ByWallSession& s) {
  // One small font serves the hovers of the whole row. The lambda below writes the clicked action
  // into the optional declared here, which is returned once the buttons are drawn.
  ImFont* small = ui::style_font(bl.look, bl.theme, StyleName::small);
  std::optional<Action> chosen;
  // A disabled button's hover says why.
  const auto button = [&](std::string_view id, std::string_view label, bool enabled,
                          std::string_view help, std::string_view key, std::string_view reason,
                          Action::Kind kind) {
    const ui::Response r = ui::text_button(ctx, bl.look, ui::id("by wall", id), label, enabled);
    if (enabled) {
      ui::with_hover_help_and_key(ctx, r, help, key, small);
    } else {
      ui::with_hover_help(ctx, r, reason, small);
    }
    if (r.clicked) chosen = Action{kind};
  };
  // Needs a start corner to measure from, and is also disabled while the start is still being set
  // off another room's corner.
  button("angled", "Angled\u2026", s.drawing && !off_corner(s),
         "Draw an angled wall by how far across and how far down", "A",
         "Set the start corner first.", Action::Kind::angled_entry);
  same_line_if_fits(bl, "Take back the last wall");
  button("take back", "Take back the last wall", walls_drawn(s) >= 1, "Take the last wall back",
         "Backspace", "No wall to take back yet.", Action::Kind::take_back);
  // In the to-close state this button is left out, since the framed note then has its own button
  // for the same action. Before the start there is nothing to close, so it isn't shown either.
  if (s.drawing && !s.closing) {
    same_line_if_fits(bl, "Close the room");
    // Two walls means three corners, the fewest that can enclose a room; below that the button
    // stays visible but disabled, with the reason in its hover.
    button("close", "Close the room", walls_drawn(s) >= 2, "Close the room back to its start", "C",
           too_few_walls_text, Action::Kind::close);
  }
  return chosen;
}

std::optional<std::size_t> by_wall_walls_section(
    ui::FrameContext& ctx, const ByWallLook& bl, const ByWallSession& s,
    const std::optional<plan::walls::ByWallPreview>& preview) {
  if (!s.drawing) return std::nullopt;
  panel_paragraph(ctx, bl, "Walls");
  std::optional<std::size_t> clicked;
  // The steps are worked out from the corners on each call, and the position in this list is the
  // wall index that a click reports.
  const std::vector<plan::PlanVector> steps = plan::walls::wall_tool_steps(s.drawing->corners);
  for (std::size_t i = 0; i < steps.size(); ++i) {
    // An empty fixing_wall never equals an index, so no row is highlighted unless a wall is being
    // fixed.
    if (by_wall_wall_row(ctx, bl, i, steps[i], s.fixing_wall == i, true).clicked) clicked = i;
  }
  // While a wall is being fixed the typed length goes to that wall, so no row for a next wall is
  // added.
  if (s.fixing_wall) return clicked;
  if (preview && preview->kind == PreviewKind::next_wall) {
    // The previewed wall takes the next index, one past the last wall drawn. It isn't clickable,
    // as there is no wall yet to fix, and its response is dropped.
    by_wall_wall_row(ctx, bl, steps.size(), preview->step, true, false);
  } else {
    by_wall_next_hint(ctx, bl, steps.size());
  }
  return clicked;
}

void draw_by_wall_panel(JobScreen& screen, ui::FrameContext& ctx, const screen::PanelArgs& args,
                        CommandHost& host) {
  if (!screen.by_wall) return;
  const ByWallSession s = *screen.by_wall;
  // Worked out once and passed on, so the state line and the walls list describe the same preview
  // within a frame.
  const std::optional<plan::walls::ByWallPreview> preview = by_wall_preview(screen);
  std::vector<plan::walls::NamedPoint> corners;
  // Without an editor the list stays empty, which by_wall_state_line allows for.
  if (screen.editor) corners = plan::walls::plan_corner_points(screen.editor->plan);
  const ByWallLook bl{args.look, args.theme, args.theme.colors(args.kind)};
  std::optional<Action> chosen;
  // The first action wins and later ones are dropped, so the order of the rows is also their order
  // of precedence. Each row is still drawn whether or not something was chosen before it.
  const auto choose = [&](std::optional<Action> a) {
    if (a && !chosen) chosen = std::move(a);
  };

  line(ctx, bl, "title", StyleName::title, bl.colors.ink, "By wall");
  gap(bl, LengthName::space_2);
  line(ctx, bl, "state", StyleName::body, bl.colors.ink, by_wall_state_line(s, preview, corners));
  gap(bl, LengthName::space_2);
  if (const std::optional<WallWay> way = typed_rows(ctx, bl, s)) {
    Action a{Action::Kind::way};
    a.way = *way;
    choose(a);
  }
  if (s.message) {
    gap(bl, LengthName::space_2);
    line(ctx, bl, "message", StyleName::body, bl.colors.warn_ink, *s.message);
  }
  // The button's hover words the offered point as a direction and distance. The click only records
  // the wish; the offer itself is read again from the live session when the action is applied.
  if (s.stop_offer) {
    gap(bl, LengthName::space_2);
    const ui::Response stop =
        ui::text_button(ctx, bl.look, ui::id("by wall stop"), "Stop at its wall");
    ui::with_hover_help_and_key(
        ctx, stop,
        "Put in the wall that ends on that room's wall: " +
            plan::walls::offset_direction_text(s.stop_offer->x, s.stop_offer->y),
        "Enter", ui::style_font(bl.look, bl.theme, StyleName::small));
    if (stop.clicked) choose(Action{Action::Kind::stop});
  }
  // The wall or open floor choice is shown only until a start corner exists; from then on its
  // place is taken by the walls list and the closing text further down.
  if (!s.drawing) {
    gap(bl, LengthName::space_2);
    choose(between_rooms(ctx, bl, screen, s));
  }
  gap(bl, LengthName::space_2);
  choose(by_wall_button_row(ctx, bl, s));
  // Tests the drawing as well as the closing flag, because the note reads the drawing without
  // checking it.
  if (s.drawing && s.closing) {
    gap(bl, LengthName::space_2);
    choose(to_close_note(ctx, bl, s));
  }
  if (s.drawing) {
    gap(bl, LengthName::space_2);
    if (const std::optional<std::size_t> wall = by_wall_walls_section(ctx, bl, s, preview)) {
      choose(Action{Action::Kind::fix_wall, *wall});
    }
    gap(bl, LengthName::space_2);
    panel_paragraph(ctx, bl, "To close");
    // The optional goes in as it is, so the wording for a missing result is left to
    // by_wall_start_text.
    line(ctx, bl, "to close", StyleName::body, bl.colors.ink,
         plan::walls::by_wall_start_text(plan::walls::closing_walls(*s.drawing)));
    line(ctx, bl, "says by how much", StyleName::small, bl.colors.muted,
         "If the walls don't meet the start, it says by how much. It never stretches a wall.");
  }
  gap(bl, LengthName::space_2);
  choose(snap_to(ctx, bl, screen));
  gap(bl, LengthName::space_2);
  line(ctx, bl, "click", StyleName::small, bl.colors.muted,
       "A click puts a corner in. Shift keeps the wall square.");
  line(ctx, bl, "typed", StyleName::small, bl.colors.muted,
       "A typed length beats the pointer: it goes the way you point.");
  line(ctx, bl, "close", StyleName::small, bl.colors.muted,
       "Click the start, or C, to close. Esc: one step back.");

  // Last on purpose: applying can change or end the session, and by now no row is left to draw
  // from it.
  if (chosen) apply_by_wall_panel_action(screen, host, ctx.memory, *chosen);
}

}  // namespace plyfold::app::commands
