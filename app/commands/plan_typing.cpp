/*
 * Turns one frame's key presses into plan edits, with one taker for the keyboard chosen by what
 * the screen has open. plan_typing tests the gate first, then the draw-by-wall session, then the
 * typed entries and the picked wall, and last the digit and the Tab that open an entry. Drawing
 * keeps its state in screen.by_wall, and the loops test that session again before going on, since
 * a handler may end it. The picked wall keeps its state in room_wall_edit and sends its edits
 * through CommandHost. Both handle a frame's characters before its keys, so a length and an Enter
 * arriving together work as typed.
 */
#include "app/commands/plan_typing.hpp"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "app/commands/by_wall_tool.hpp"
#include "app/commands/refusal_text.hpp"
#include "app/commands/run_command.hpp"
#include "app/commands/typed_keys.hpp"
#include "app/commands/typed_values.hpp"
#include "app/ui/core/input_readers.hpp"
#include "base/arith.hpp"
#include "base/text.hpp"
#include "plan/snap/small_edits.hpp"
#include "plan/walls/by_wall.hpp"
#include "plan/walls/typed_wall.hpp"
#include "plan/walls/wall_start.hpp"
#include "plan/walls/wall_words.hpp"
#include "solve/exact_queries.hpp"

namespace plyfold::app::commands {

namespace {

using base::saturating_add;
using base::saturating_sub;
using geom::PlanPoint;
using plan::PlanVector;
using plan::walls::WallWay;
using screen::ByWallSession;
using screen::ByWallStartMode;
using screen::WallEditState;

// The most characters a draw-by-wall box holds, the angled entry's two boxes included; a full box
// ignores further ones.
constexpr std::size_t box_limit = 16;
// Lengths count sixteenths of an inch, so 16 is one inch and 576 is 3'0.
constexpr units::Length inch = 16;

// The session is tested before its leave_for is read, because there may be none.
bool gate_holds(const JobScreen& screen) {
  return !screen.shortcut_sheet_shown && !screen.leave_question && !screen.save_conflict &&
         !screen.north_dialog && screen.library_picker == screen::LibraryPicker::closed &&
         !screen.requests.covered && !(screen.by_wall && screen.by_wall->leave_for);
}

bool blank(std::string_view text) { return base::trim(text).empty(); }

// Empty without a pointer. Plan y grows downwards while a step's y counts upwards, hence the
// swapped subtraction: from a corner at y 300 to a pointer at y 100 the step is +200.
std::optional<PlanVector> pointer_step(const ByWallSession& s, PlanPoint from) {
  if (!s.pointer) return std::nullopt;
  return PlanVector{saturating_sub(s.pointer->at.x, from.x),
                    saturating_sub(from.y, s.pointer->at.y)};
}

std::int64_t sign_of(std::int64_t v) { return (v > 0) - (v < 0); }

// ---- Draw by wall: characters and keys.

void by_wall_character(JobScreen& screen, CommandHost& host, char c) {
  ByWallSession& s = *screen.by_wall;
  if (c == '?') {
    screen.shortcut_sheet_shown = true;
  } else if (c == 'a' || c == 'A') {
    toggle_angled_entry(screen);
  } else if (c == 'c' || c == 'C') {
    close_by_wall_room(screen, host);
  } else if (c == 'f' || c == 'F') {
    pick_wall_to_fix(screen, false, 0);
  } else if (is_length_character(c)) {
    // The text goes to the angled entry's focused box while that entry is open, else to the plain
    // length.
    std::string* box = &s.typed_length;
    if (s.angled_entry) {
      box = s.angled_entry->focus == plan::walls::EntryFocus::down ? &s.angled_entry->down_text
                                                                   : &s.angled_entry->across_text;
    }
    if (box->size() < box_limit && !(c == ' ' && box->empty())) box->push_back(c);
    // Typing withdraws the stop offer, so a later Enter goes by the text and not by the offer.
    s.stop_offer.reset();
    s.message.reset();
  }
}

// Takes back one thing a press: a typed character, else the pick of a wall to fix, else the last
// corner. An open angled entry keeps the press to itself: an empty down box hands the focus to
// across, and an empty across box does nothing, so no corner is lost by holding the key.
void by_wall_backspace(ByWallSession& s) {
  if (s.angled_entry) {
    plan::walls::AngledEntry& e = *s.angled_entry;
    if (e.focus == plan::walls::EntryFocus::down && e.down_text.empty()) {
      e.focus = plan::walls::EntryFocus::across;
    } else {
      std::string& box = e.focus == plan::walls::EntryFocus::down ? e.down_text : e.across_text;
      if (!box.empty()) box.pop_back();
    }
    return;
  }
  if (!s.typed_length.empty()) {
    s.typed_length.pop_back();
    return;
  }
  if (s.fixing_wall) {
    s.fixing_wall.reset();
    return;
  }
  // The way and the closing mark belong to the outline as it was, so they go along with its last
  // corner.
  s.closing = false;
  s.message.reset();
  s.way = WallWay::none;
  take_back_last_corner(s);
}

// Tab has three meanings, tested in this order: the next wall while one is being fixed, the next
// plan corner to start off while nothing is drawn, and otherwise the other box of the angled
// entry.
void by_wall_tab(JobScreen& screen, bool shift) {
  ByWallSession& s = *screen.by_wall;
  if (s.fixing_wall && s.drawing) {
    // Corners in a row have one wall fewer between them; the lower bound of 1 keeps a single
    // corner from making the remainders divide by 0. With 5 corners there are 4 walls, and
    // Shift+Tab from wall 0 gives (0 + 4 - 1) % 4 = 3.
    const std::size_t walls = std::max<std::size_t>(s.drawing->corners.size() - 1, 1);
    const std::size_t i = *s.fixing_wall % walls;
    pick_wall_to_fix(screen, true, shift ? (i + walls - 1) % walls : (i + 1) % walls);
    return;
  }
  if (!s.drawing) {
    std::vector<plan::walls::NamedPoint> candidates;
    if (screen.editor) candidates = plan::walls::plan_corner_points(screen.editor->plan);
    if (candidates.empty()) {
      s.message = std::string(no_room_to_start_off_text);
      return;
    }
    const std::size_t n = candidates.size();
    if (s.start_mode.kind == ByWallStartMode::Kind::OffCorner) {
      // The candidates are gathered afresh at each press, so the kept index may lie past the end;
      // the remainder brings it into range before the step.
      const std::size_t i = s.start_mode.candidate % n;
      s.start_mode.candidate = shift ? (i + n - 1) % n : (i + 1) % n;
    } else {
      // The first Tab takes the corner nearest the pointer, or the first in the list without a
      // pointer; later presses go on from there in list order.
      s.start_mode = {ByWallStartMode::Kind::OffCorner,
                      s.pointer ? nearest_candidate(candidates, s.pointer->at) : 0};
    }
    // The distance from the corner is typed in the angled entry, so one must be open; one already
    // open keeps its text.
    if (!s.angled_entry) s.angled_entry = plan::walls::AngledEntry{};
    s.message.reset();
    return;
  }
  if (s.angled_entry) {
    s.angled_entry->focus = s.angled_entry->focus == plan::walls::EntryFocus::across
                                ? plan::walls::EntryFocus::down
                                : plan::walls::EntryFocus::across;
  }
}

// Enter on a drawing: the next wall as typed or pointed.
void enter_next_wall(JobScreen& screen, CommandHost& host) {
  // The last corner is read below without a check, so a drawing must exist when this is called.
  ByWallSession& s = *screen.by_wall;
  if (s.angled_entry) {
    const auto step = plan::walls::parse_start_offset(*s.angled_entry,
                                                      pointer_step(s, s.drawing->corners.back()));
    if (!step) {
      s.message = step.error();
      return;
    }
    by_wall_click(screen, host, *step);
    return;
  }
  // Two layers: the outer one fails on text that can't be read, the inner one is empty when no
  // length was given.
  const auto typed = plan::walls::parse_typed_length(s.typed_length);
  if (!typed) {
    s.message = typed.error();
    return;
  }
  // Enter puts in the step the preview holds, so the wall that goes in is the one being shown.
  const std::optional<plan::walls::ByWallPreview> preview = by_wall_preview(screen);
  const bool wall = preview && preview->kind == plan::walls::PreviewKind::next_wall;
  if (*typed) {
    // A typed length goes in only when the preview is marked as typed; otherwise the message asks
    // for the way, and the typed text stays.
    if (wall && preview->typed) {
      by_wall_click(screen, host, preview->step);
    } else {
      s.message = std::string(pick_the_way_text);
    }
    return;
  }
  if (wall) {
    by_wall_click(screen, host, preview->step);
  } else {
    s.message = std::string(type_the_wall_text);
  }
}

// Gives one wall of the drawing a new step, from the angled entry if open, else from the typed
// length and a way. Needs both the picked wall and the drawing to be set.
void enter_fixed_wall(JobScreen& screen, CommandHost& host) {
  ByWallSession& s = *screen.by_wall;
  const std::size_t i = *s.fixing_wall;
  const std::vector<PlanVector> steps = plan::walls::wall_tool_steps(s.drawing->corners);
  // The drawing may have fewer walls than when this one was picked; a stale pick is dropped before
  // it can index past the steps.
  if (i >= steps.size()) {
    s.fixing_wall.reset();
    return;
  }
  PlanVector step;
  if (s.angled_entry) {
    // Without the pointer's step, unlike a new wall: where the mouse happens to rest doesn't count
    // for a wall already drawn.
    const auto offset = plan::walls::parse_start_offset(*s.angled_entry, std::nullopt);
    if (!offset) {
      s.message = offset.error();
      return;
    }
    step = *offset;
  } else {
    const auto typed = plan::walls::parse_typed_length(s.typed_length);
    if (!typed) {
      s.message = typed.error();
      return;
    }
    if (!*typed) {
      s.message = std::string(type_new_length_text);
      return;
    }
    const units::Length length = **typed;
    const PlanVector now = steps[i];
    // An arrow's way wins; without one a level or upright wall keeps its own. A step of (-480, 0)
    // with 160 typed becomes (-160, 0). A slanted wall has no single way to keep, so the message
    // asks for one.
    if (s.way != WallWay::none) {
      step = plan::walls::way_step(s.way, length);
    } else if (now.x != 0 && now.y == 0) {
      step = {sign_of(now.x) < 0 ? saturating_sub(0, length) : length, 0};
    } else if (now.x == 0 && now.y != 0) {
      step = {0, sign_of(now.y) < 0 ? saturating_sub(0, length) : length};
    } else {
      s.message = std::string(pick_the_way_text);
      return;
    }
  }
  plan::walls::ByWallStep answer = plan::walls::by_wall_edit_wall(*s.drawing, i, step.x, step.y);
  switch (answer.code) {
    case plan::walls::ByWallCode::added:
      // All the typing state goes at once, so that no leftover length or way is applied to the
      // next wall.
      s.fixing_wall.reset();
      s.typed_length.clear();
      s.way = WallWay::none;
      s.angled_entry.reset();
      s.closing = false;
      s.message.reset();
      return;
    case plan::walls::ByWallCode::closed:
      commit_by_wall_room(screen, host, *s.drawing);
      return;
    case plan::walls::ByWallCode::refused:
      // The pick and the typed text stay, here and in the cases below, so the length can be
      // corrected and entered again.
      s.message = std::move(answer.sentence);
      return;
    case plan::walls::ByWallCode::runs_into:
    case plan::walls::ByWallCode::could_stop:
      if (answer.runs_into) {
        s.message = plan::walls::runs_into_text(answer.runs_into->room_name,
                                                answer.runs_into->thickness, false);
      }
      return;
  }
}

void enter_off_corner(JobScreen& screen) {
  ByWallSession& s = *screen.by_wall;
  std::vector<plan::walls::NamedPoint> candidates;
  if (screen.editor) candidates = plan::walls::plan_corner_points(screen.editor->plan);
  // The plan may have lost corners since Tab chose this one; the start mode is then reset instead
  // of another corner being taken.
  if (s.start_mode.candidate >= candidates.size()) {
    s.start_mode = {};
    return;
  }
  const PlanPoint corner = candidates[s.start_mode.candidate].point;
  const auto offset = plan::walls::parse_start_offset(
      s.angled_entry.value_or(plan::walls::AngledEntry{}), pointer_step(s, corner));
  if (!offset) {
    s.message = offset.error();
    return;
  }
  // The offset's y counts upwards, so it is subtracted: corner (1000, 500) with offset (32, 48)
  // starts the room at (1032, 452).
  if (by_wall_start_at(
          screen, {saturating_add(corner.x, offset->x), saturating_sub(corner.y, offset->y)})) {
    screen.by_wall->start_mode = {};
    screen.by_wall->angled_entry.reset();
    screen.by_wall->start_offset = *offset;
  }
}

// Enter with nothing drawn yet. A lone length beside a wall gives the place of the start on that
// wall; otherwise the room starts at the previewed or the default point, and what was typed
// becomes its first wall in the same press.
void enter_start(JobScreen& screen, CommandHost& host) {
  ByWallSession& s = *screen.by_wall;
  const std::optional<plan::walls::ByWallPreview> preview = by_wall_preview(screen);
  const bool start_shown = preview && preview->kind == plan::walls::PreviewKind::start;
  const auto typed = plan::walls::parse_typed_length(s.typed_length);
  // An arrow or an open angled entry means the number is the first wall's length, so it must not
  // be read as a place on the wall.
  if (typed && *typed && s.way == WallWay::none && !s.angled_entry && start_shown) {
    if (const auto wall = preview_wall_snap(*preview)) {
      const auto on = plan::walls::typed_start_on_wall(*wall, **typed);
      if (!on) {
        set_by_wall_message(screen, on.error());
      } else if (by_wall_start_at(screen, *on)) {
        screen.by_wall->typed_length.clear();
      }
      return;
    }
  }
  if (!screen.editor) return;
  const PlanPoint start =
      start_shown ? preview->end : default_by_wall_start(screen.editor->plan, screen.wall_snap);
  // Worked out before the start is made, so it doesn't depend on what starting does to the
  // session's text.
  const bool typed_something = !blank(s.typed_length) || s.angled_entry.has_value();
  if (by_wall_start_at(screen, start) && typed_something) enter_next_wall(screen, host);
}

void by_wall_enter(JobScreen& screen, CommandHost& host) {
  ByWallSession& s = *screen.by_wall;
  if (blank(s.typed_length) && !s.angled_entry) {
    // The exchange empties the offer before the click runs, so it is used once at most and the
    // click is free to leave a new one. It is reached only with nothing typed: typed text wins
    // over the offer.
    const std::optional<PlanVector> offer = std::exchange(s.stop_offer, std::nullopt);
    if (offer) {
      by_wall_click(screen, host, *offer);
      return;
    }
  }
  if (s.start_mode.kind == ByWallStartMode::Kind::OffCorner) {
    enter_off_corner(screen);
  } else if (s.fixing_wall && s.drawing) {
    enter_fixed_wall(screen, host);
  } else if (!s.drawing) {
    enter_start(screen, host);
  } else {
    enter_next_wall(screen, host);
  }
}

// Backspace, Delete and Tab withdraw the stop offer here; Enter must not, because by_wall_enter is
// what takes it.
void by_wall_key(JobScreen& screen, CommandHost& host, TypedKey key) {
  ByWallSession& s = *screen.by_wall;
  switch (key.key) {
    case TypedKeyCode::arrow_down:
      set_by_wall_way(s, WallWay::down);
      return;
    case TypedKeyCode::arrow_up:
      set_by_wall_way(s, WallWay::up);
      return;
    case TypedKeyCode::arrow_left:
      set_by_wall_way(s, WallWay::left);
      return;
    case TypedKeyCode::arrow_right:
      set_by_wall_way(s, WallWay::right);
      return;
    case TypedKeyCode::backspace:
    case TypedKeyCode::delete_:
      s.stop_offer.reset();
      by_wall_backspace(s);
      return;
    case TypedKeyCode::tab:
      s.stop_offer.reset();
      by_wall_tab(screen, key.shift);
      return;
    case TypedKeyCode::enter:
      by_wall_enter(screen, host);
      return;
    case TypedKeyCode::escape:
      by_wall_escape(screen);
      return;
    default:
      return;
  }
}

TypingHold draw_by_wall_keys(JobScreen& screen, ui::FrameContext& ctx, CommandHost& host) {
  claim_keyboard();
  if (screen.by_wall->drawing) {
    // Ctrl+Shift+Z is taken and then does nothing, which keeps it from later readers of the frame
    // while a room is being drawn.
    const bool redo = ctx.input.take(ui::KeyChord{ui::Key::z, ui::ctrl_shift});
    if (!redo && ctx.input.take(ui::KeyChord{ui::Key::z, ui::ctrl_mod})) {
      take_back_last_wall(*screen.by_wall);
    }
  }
  const TypedInput input = take_typed_input(ctx, true);
  for (const char c : input.text) {
    // An earlier character may have ended the session. The rest of the input is then dropped, and
    // Held keeps the plan's shortcuts out for this frame.
    if (!screen.by_wall) return TypingHold::Held;
    by_wall_character(screen, host, c);
  }
  for (const TypedKey& key : input.keys) {
    if (!screen.by_wall) return TypingHold::Held;
    by_wall_key(screen, host, key);
  }
  return TypingHold::Held;
}

// ---- The picked room's wall.

void leave_wall_editing(JobScreen& screen) {
  screen.room_wall_edit.state = {};
  screen.room_wall_edit.room_id.clear();
  screen.room_wall_edit.typed.clear();
}

// Empty for a code without words; assigned to the message strip, that clears the old text.
std::optional<std::string> refusal_words(plan::RefusalCode code) { return edit_refusal_text(code); }

// Characters come first, then the keys in order. P and Delete are only noted on the way and acted
// on after the loop, so an Escape or a length that fails on Tab drops them.
TypingHold picked_wall_keys(JobScreen& screen, ui::FrameContext& ctx, CommandHost& host) {
  screen::RoomWallEdit& edit = screen.room_wall_edit;
  if (!screen.editor) return TypingHold::Held;
  const auto corners = host.room_corners_for_edit(*screen.editor, edit.room_id);
  // The room may be gone since it was picked. No key has been taken yet, so Free leaves them all
  // to the plan's shortcuts.
  if (!corners || corners->empty()) {
    leave_wall_editing(screen);
    return TypingHold::Free;
  }
  const std::size_t n = corners->size();
  // The room may have fewer corners than before; a wall index past the end falls back to the whole
  // room.
  if (edit.state.wall >= n) edit.state = {WallEditState::Kind::Room, 0};
  claim_keyboard();
  const TypedInput input = take_typed_input(ctx, true);
  // Asked anew at each use, because Tab can pick a wall in the middle of the loop.
  const auto picked = [&] { return edit.state.kind == WallEditState::Kind::Wall; };
  bool add_point = false;
  for (const char c : input.text) {
    if (c == 'f' || c == 'F') {
      edit.keep_start = !edit.keep_start;
    } else if (c == 'p' || c == 'P') {
      add_point = true;
    } else if (is_length_character(c) && picked()) {
      edit.typed.push_back(c);
    }
  }
  std::optional<plan::RefusalCode> kept;
  bool delete_asked = false;
  // Puts in the typed length; the text to show when it did not go in.
  const auto put_in = [&]() -> std::optional<std::string> {
    // The two failures stay apart: unreadable text comes back as words, while the host's answer to
    // the edit goes into kept, so a caller that must stop on a refusal has to look at both.
    const auto length = units::parse_length_input(base::trim(edit.typed), false);
    if (!length) return length.error();
    kept = host.set_wall_length(*screen.editor, edit.room_id, edit.state.wall, *length,
                                edit.keep_start);
    return std::nullopt;
  };
  for (const TypedKey& key : input.keys) {
    switch (key.key) {
      case TypedKeyCode::escape:
        edit.state = {WallEditState::Kind::Room, 0};
        edit.typed.clear();
        return TypingHold::Held;
      case TypedKeyCode::tab:
        if (!picked()) {
          edit.state = {WallEditState::Kind::Wall, key.shift ? n - 1 : 0};
          edit.typed.clear();
          break;
        }
        // The length goes in before the pick moves on. If it fails, the same wall stays picked
        // with its text, ready to be corrected.
        if (!blank(edit.typed)) {
          if (auto problem = put_in()) {
            screen.message_text = std::move(*problem);
            return TypingHold::Held;
          }
          if (kept && *kept != plan::RefusalCode::done) {
            screen.message_text = refusal_words(*kept);
            return TypingHold::Held;
          }
          // This edit went through and needs no report after the loop.
          kept.reset();
          screen.message_text.reset();
        }
        // Adding n - 1 steps back without going below 0: with 4 walls, Shift+Tab from wall 0 gives
        // (0 + 3) % 4 = 3.
        edit.state.wall = key.shift ? (edit.state.wall + n - 1) % n : (edit.state.wall + 1) % n;
        edit.typed.clear();
        break;
      case TypedKeyCode::enter:
        if (picked() && !blank(edit.typed)) {
          if (auto problem = put_in()) {
            screen.message_text = std::move(*problem);
            return TypingHold::Held;
          }
          // Unlike with Tab, the text goes even when the host refuses the length; the refusal is
          // shown after the loop.
          edit.typed.clear();
        }
        break;
      case TypedKeyCode::backspace:
        if (picked() && !edit.typed.empty()) edit.typed.pop_back();
        break;
      case TypedKeyCode::delete_:
        // With text typed, Delete does nothing, so a wall can't be deleted in the middle of typing
        // its length.
        if (picked() && edit.typed.empty()) delete_asked = true;
        break;
      case TypedKeyCode::arrow_up:
      case TypedKeyCode::arrow_down: {
        if (!picked()) break;
        // Measured at each press, since an earlier key of the frame may have changed the wall: two
        // presses of ArrowUp from 160 ask for 176 and, once that is in, 192.
        const units::Length now =
            wall_length_now(*screen.editor, host, edit.room_id, edit.state.wall);
        const bool longer = key.key == TypedKeyCode::arrow_up;
        // A 0 may also mean that the length couldn't be worked out, and shortening it would ask
        // for a negative one.
        if (!longer && now == 0) break;
        kept = host.set_wall_length(*screen.editor, edit.room_id, edit.state.wall,
                                    longer ? saturating_add(now, inch) : saturating_sub(now, inch),
                                    edit.keep_start);
        break;
      }
      default:
        break;
    }
  }
  // After the keys, so a Tab in the same frame decides which wall gets the point. Its answer
  // replaces that of an earlier length edit.
  if (add_point && picked()) kept = host.add_corner(*screen.editor, edit.room_id, edit.state.wall);
  if (kept) screen.message_text = refusal_words(*kept);
  // Comes last, so its message stands over one set just above.
  if (delete_asked && !host.remove_picked_leftover_wall(screen)) {
    screen.message_text = std::string(own_wall_text);
  }
  return TypingHold::Held;
}

void tab_starts_wall_editing(JobScreen& screen, ui::FrameContext& ctx, CommandHost& host) {
  screen::RoomWallEdit& edit = screen.room_wall_edit;
  // These tests and the corner check come before the Tab is taken, so a Tab with no use here stays
  // for later readers.
  if (ui::anything_focused(ctx) || edit.state.kind == WallEditState::Kind::Off || !screen.editor) {
    return;
  }
  const auto corners = host.room_corners_for_edit(*screen.editor, edit.room_id);
  if (!corners || corners->empty()) return;
  // Shift is let through because it picks the last wall instead of the first.
  const auto tab = ctx.input.take(
      [](const ui::KeyEvent& e) { return e.key == ui::Key::tab && !e.mods.ctrl && !e.mods.alt; });
  if (!tab) return;
  edit.state = {WallEditState::Kind::Wall, tab->mods.shift ? corners->size() - 1 : 0};
  edit.typed.clear();
}

}  // namespace

TypingHold plan_typing(JobScreen& screen, ui::FrameContext& ctx, CommandHost& host) {
  if (!gate_holds(screen)) return TypingHold::Gated;
  if (screen.plan_tool == static_cast<std::uint8_t>(PlanTool::by_wall)) {
    if (!screen.by_wall) start_draw_by_wall(screen);
    if (screen.by_wall && !typing_in_field(ctx) && on_the_plan(screen)) {
      return draw_by_wall_keys(screen, ctx, host);
    }
  } else if (screen.by_wall) {
    // Leaving may not end the session at once; until it has ended, the other entries don't get the
    // keys.
    leave_draw_by_wall(screen);
    if (screen.by_wall) return TypingHold::Gated;
  }
  // The other entries: a typed door value, then a typed stairs value, then
  // the size box, then the picked wall; each holds the keyboard.
  drop_outdated_typed_box(screen);
  // Read after outdated typed boxes are dropped, so the choice below rests on what is still open.
  const bool wall_picked = screen.room_wall_edit.state.kind == WallEditState::Kind::Wall;
  if ((screen.door_typing || screen.stairs_typing || screen.typed_box || wall_picked) &&
      on_the_plan(screen)) {
    // A focused text field gets the keys itself; Held keeps its letters from also working as plan
    // shortcuts.
    if (typing_in_field(ctx)) return TypingHold::Held;
    if (screen.door_typing) {
      typed_door_keys(screen, ctx, host);
    } else if (screen.stairs_typing) {
      typed_stairs_keys(screen, ctx);
    } else if (screen.typed_box) {
      typed_box_keys(screen, ctx);
    } else {
      return picked_wall_keys(screen, ctx, host);
    }
    return TypingHold::Held;
  }
  if (screen.plan_tool == static_cast<std::uint8_t>(PlanTool::box) && screen.editor &&
      on_the_plan(screen) && !screen.canvas_drag && !ui::anything_focused(ctx) &&
      digit_typed(ctx)) {
    open_typed_box(screen);
    // Run in the same frame, so the digit that opened the box can still be read as its first
    // character.
    typed_box_keys(screen, ctx);
    return TypingHold::Held;
  }
  tab_starts_wall_editing(screen, ctx, host);
  return TypingHold::Free;
}

units::Length wall_length_now(const plan::PlanEditor& editor, CommandHost& host,
                              std::string_view room_id, std::size_t wall) {
  const auto corners = host.room_corners_for_edit(editor, room_id);
  if (!corners || corners->empty()) return 0;
  const auto [a, b] = plan::snap::wall_ends(corners->size(), wall);
  // Covers a wall index that doesn't fit the room's present corners.
  if (a >= corners->size() || b >= corners->size()) return 0;
  const PlanPoint p = (*corners)[a];
  const PlanPoint q = (*corners)[b];
  return solve::point_distance(p.x, p.y, q.x, q.y).value_or(0);
}

std::size_t nearest_candidate(std::span<const plan::walls::NamedPoint> candidates, PlanPoint p) {
  std::size_t best = 0;
  std::uint64_t best_gap = std::numeric_limits<std::uint64_t>::max();
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    // Saturating, so a far-off candidate can't wrap round to a small gap. From (0, 0), a corner at
    // (30, 40) has gap 70 and loses to one at (0, 60) with gap 60, though it is nearer in a
    // straight line.
    const std::uint64_t gap =
        base::saturating_add_u(base::magnitude(saturating_sub(candidates[i].point.x, p.x)),
                               base::magnitude(saturating_sub(candidates[i].point.y, p.y)));
    if (gap < best_gap) {
      best = i;
      best_gap = gap;
    }
  }
  return best;
}

std::optional<plan::snap::RoomOnWall> preview_wall_snap(const plan::walls::ByWallPreview& preview) {
  return preview.place;
}

PlanPoint default_by_wall_start(const plan::Plan& plan, units::Length snap) {
  PlanPoint job_point{384, -2688};
  bool any = false;
  std::int64_t right = 0;
  std::int64_t top = 0;
  for (const plan::PlanGroup& group : plan.groups) {
    for (const plan::PlanRoom& room : group.rooms) {
      for (const PlanPoint& c : room.outline) {
        // The first corner sets both values; starting from the zeros would be wrong for a plan
        // wholly left of 0 or below it.
        right = any ? std::max(right, c.x) : c.x;
        top = any ? std::min(top, c.y) : c.y;
        any = true;
      }
    }
  }
  // The top is the smallest y, since y grows downwards. A right edge at 1000 and a top at -500
  // give (1576, -500).
  if (any) job_point = {saturating_add(right, 576), top};
  // The snap steps count from the centre, so the point is moved into that frame before rounding;
  // the other order could leave it between steps.
  const PlanPoint p = plan::snap::to_snap_frame(plan.centre, job_point);
  return {plan::walls::round_to_step(p.x, snap), plan::walls::round_to_step(p.y, snap)};
}

}  // namespace plyfold::app::commands
