/*
 * Turns keys into edits of the plan for three kinds of typed record on the job screen: the size
 * box, the door value and the stairs value. Each frame the keys function of the open record adds
 * the characters that record accepts and handles Backspace, Enter and Escape; Enter leads to the
 * matching apply function, which parses the text, calls an edit on the editor and puts any refusal
 * in message_text. Resetting the record is what closes an entry, so a record still set after Enter
 * is one left open for correcting.
 */
#include "app/commands/typed_values.hpp"

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/commands/refusal_text.hpp"
#include "app/commands/typed_keys.hpp"
#include "base/arith.hpp"
#include "base/text.hpp"
#include "plan/edit/facts/door_edits.hpp"
#include "plan/edit/moves/stairs_edits.hpp"
#include "plan/edit/shapes/reshape.hpp"
#include "plan/rebuild/history.hpp"
#include "plan/snap/small_edits.hpp"
#include "plan/walls/door_commands.hpp"
#include "plan/walls/picking.hpp"

namespace plyfold::app::commands {

namespace {

using base::saturating_add;
using base::saturating_sub;
using geom::PlanPoint;
using plan::RefusalCode;

// Codes held in a typed record's `what`. For a door, 0 is the width and any other value is its
// place along the wall. For stairs the codes run from 0 to 5 and stairs_top_riser must stay the
// highest, because apply_typed_stairs_value drops a record whose code lies above it.
constexpr std::uint8_t door_width = 0;
constexpr std::uint8_t stairs_name = 0;
constexpr std::uint8_t stairs_steps = 1;
constexpr std::uint8_t stairs_width = 2;
constexpr std::uint8_t stairs_tread = 3;
constexpr std::uint8_t stairs_riser = 4;
constexpr std::uint8_t stairs_top_riser = 5;

bool is_length_code_point(char32_t c) {
  // The range test has to come before the narrowing: U+0130 cut down to one byte is 0x30, which
  // would pass as the digit 0.
  return c < 128 && is_length_character(static_cast<char>(c));
}

// The text's characters that the value keeps, appended to `into`; bytes
// that are no UTF-8 are dropped with the rest.
template <class Value>
void add_taken(const Value& value, std::string_view typed, std::string& into) {
  std::size_t pos = 0;
  while (pos < typed.size()) {
    // An undecodable byte gives no code point but still has a size, by which the loop moves on. A
    // kept character is copied as its original bytes, so `into` stays valid UTF-8.
    const base::Decoded d = base::decode_utf8_at(typed, pos);
    if (d.cp && typed_value_takes(value, *d.cp)) into.append(typed.substr(pos, d.size));
    pos += d.size;
  }
}

// Backspace takes off a whole character, not a byte of one.
void remove_last_character(std::string& text) {
  while (!text.empty()) {
    const auto byte = static_cast<unsigned char>(text.back());
    text.pop_back();
    // Continuation bytes have the form 10xxxxxx, so the loop goes on past them and stops once it
    // has removed a lead byte or an ASCII one. For C3 A9 it removes A9, goes on, removes C3 and
    // returns.
    if ((byte & 0xC0) != 0x80) return;
  }
}

// Rounds to the nearest whole number, halves away from zero, and clamps what would not fit, since
// casting an out-of-range double to an integer is undefined. The bound 9.2e18 lies a little under
// 2^63, about 9.223e18. The negated comparison also catches NaN, which gives the maximum.
std::int64_t rounded_saturated(double v) {
  constexpr double top = 9.2e18;
  if (!(v < top)) return std::numeric_limits<std::int64_t>::max();
  if (!(v > -top)) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(std::round(v));
}

// Compares only the lengths of the two lists with those noted when the box opened. The editor must
// be set, as it is dereferenced unchecked. A change that leaves both lengths alone is not seen
// here, which is why cancel_typed_box also compares change_count.
bool lengths_still_match(const JobScreen& screen, const screen::TypedBox& box) {
  const plan::PlanEditor& editor = *screen.editor;
  return editor.undo_steps.size() == box.undo_depth && editor.redo_steps.size() == box.redo_depth;
}

// Escape: a room's box takes its room back for good while the room's own
// undo step is still the last one and unchanged; otherwise it only closes.
void cancel_typed_box(JobScreen& screen) {
  // The box is moved out of the screen first, so it is closed on every path below. The caller must
  // have a box open.
  const screen::TypedBox box = *std::exchange(screen.typed_box, std::nullopt);
  // A box with no room id comes from the tool: nothing has been drawn yet, so there is nothing to
  // take back.
  if (box.room.empty()) {
    screen.message_text.reset();
    return;
  }
  if (!screen.editor) {
    screen.message_text = std::string(box_taken_back_text);
    return;
  }
  plan::PlanEditor& editor = *screen.editor;
  if (!lengths_still_match(screen, box) || editor.change_count != box.made_at_change) {
    screen.message_text.reset();
    return;
  }
  plan::undo_and_forget(editor);
  // The room just undone may still be among the picked ones, so the picks are pruned against the
  // plan as it now stands.
  plan::walls::prune_picked_rooms(screen.picked_rooms, editor.plan);
  screen.message_text = std::string(box_taken_back_text);
}

// A measured door gets its own sentence here; the other codes share the general wording. An empty
// result is what lets apply_typed_door_value close the record.
std::optional<std::string> door_refusal_words(RefusalCode code) {
  if (code == RefusalCode::spot_measured) return std::string(measured_door_width_text);
  return edit_refusal_text(code);
}

// The picked door's edit; 1 (no words) when the pick names no door.
RefusalCode edit_picked_door(JobScreen& screen, CommandHost& host, std::uint8_t what,
                             units::Length length) {
  // The editor and the picked door must both be set; apply_typed_door_value checks them before
  // calling.
  plan::PlanEditor& editor = *screen.editor;
  const screen::OpeningRef& pick = *screen.picked_door;
  // The pick is resolved against the plan as it is now, and the indices it yields are used only
  // within this call, before another edit could shift them.
  const std::optional<OpeningAt> at = host.find_opening_by_ref(editor.plan, pick);
  if (!at) return RefusalCode::nothing_to_do;
  const plan::PlanDoor& door = editor.plan.groups[at->group].rooms[at->room].doors[at->door];
  if (!door.source) return RefusalCode::nothing_to_do;
  const plan::DoorSource& source = *door.source;
  // A drawn door is edited through its room id and opening, for width and place alike. The other
  // doors are resized by a wall command and moved by their index in the plan.
  if (source.drawn) {
    return what == door_width
               ? plan::edit::set_door_width(editor, source.room_id, source.opening, length)
               : plan::edit::move_door_on_room(editor, source.room_id, source.opening, length);
  }
  if (what == door_width) {
    return plan::walls::resize_door_command(editor, source.room_id, source.opening, length);
  }
  // The typed place includes the source's offset_base while move_door takes the distance without
  // it: 250 typed with a base of 100 moves the door to 150. The subtraction saturates rather than
  // wraps.
  return plan::edit::move_door(editor, plan::RoomRef{at->group, at->room}, at->door,
                               saturating_sub(length, source.offset_base));
}

std::optional<std::uint32_t> parse_step_count(std::string_view text) {
  if (text.empty()) return std::nullopt;
  std::uint64_t n = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    n = n * 10 + static_cast<std::uint64_t>(c - '0');
    // Checked after each digit, so n is at most ten times the 32-bit maximum plus 9 and cannot
    // overflow 64 bits. 4294967295 is read and 4294967296 is not. Leading zeros do no harm: "013"
    // gives 13.
    if (n > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
  }
  return static_cast<std::uint32_t>(n);
}

// The flight's change as typed, or the message that says why it does not
// read.
std::expected<plan::edit::StairsChange, std::string> read_stairs_change(std::uint8_t what,
                                                                        std::string_view text) {
  namespace change = plan::edit::stairs_change;
  if (what == stairs_name) return change::Rename{std::string(text)};
  if (what == stairs_steps) {
    const std::optional<std::uint32_t> steps = parse_step_count(text);
    if (!steps) return std::unexpected(std::string(text) + std::string(steps_hint_text));
    return change::Steps{*steps};
  }
  // Tread and riser are parsed with inches_first set, as the top riser is in
  // apply_typed_stairs_value; the flight's width is parsed without it, like a door's.
  const bool inches_first = what != stairs_width;
  const auto length = units::parse_length_input(text, inches_first);
  if (!length) return std::unexpected(length.error());
  if (what == stairs_width) return change::Width{*length};
  if (what == stairs_tread) return change::Tread{*length};
  // Only stairs_riser is left at this point, because the caller handles the top riser itself and
  // turns away higher codes.
  return change::Riser{*length};
}

// Shared by the door and the stairs values: the characters, then the keys
// in order; true when Enter asks for the value to go in.
template <class Value>
bool typed_value_keys(std::optional<Value>& record, ui::FrameContext& ctx) {
  claim_keyboard();
  const TypedInput input = take_typed_input(ctx, false);
  // The frame's text goes in before the keys are walked, so an Enter arriving in the same frame as
  // the last digits applies them too.
  add_taken(*record, input.text, record->text);
  bool enter = false;
  for (const TypedKey& key : input.keys) {
    if (key.key == TypedKeyCode::backspace) {
      remove_last_character(record->text);
    } else if (key.key == TypedKeyCode::enter) {
      enter = true;
    } else if (key.key == TypedKeyCode::escape) {
      // The record is gone from here on and the loop writes through it, so the function must
      // return at once. Returning false also discards an Enter seen earlier in the loop.
      record.reset();
      return false;
    }
  }
  return enter;
}

}  // namespace

bool typed_value_takes(const screen::TypedBox&, char32_t c) {
  return is_length_code_point(c) || c == U'x' || c == U'X';
}

bool typed_value_takes(const screen::TypedDoorValue&, char32_t c) {
  return is_length_code_point(c);
}

bool typed_value_takes(const screen::TypedStairsValue& value, char32_t c) {
  switch (value.what) {
    case stairs_name:
      return c >= 32 && !(c >= 127 && c <= 159);
    case stairs_steps:
      return c >= U'0' && c <= U'9';
    default:
      return is_length_code_point(c);
  }
}

void open_typed_box(JobScreen& screen) {
  screen.door_typing.reset();
  screen.stairs_typing.reset();
  const ui::Rect& pane = screen.canvas_rect;
  const float x = (pane.left + pane.right) / 2 - 120;
  const float y = (pane.top + pane.bottom) / 2 - 30;
  // Without an editor the noted depths stay zero.
  std::size_t undo = 0, redo = 0;
  std::uint64_t change = 0;
  if (screen.editor) {
    undo = screen.editor->undo_steps.size();
    redo = screen.editor->redo_steps.size();
    change = screen.editor->change_count;
  }
  // The room is left empty, which marks this box as one that draws a new room instead of resizing
  // an existing one. The depths and the change count let later calls tell whether the history has
  // moved.
  screen.typed_box = screen::TypedBox{{}, {}, {x, y}, undo, redo, change};
}

void drop_outdated_typed_box(JobScreen& screen) {
  // A box for a new room depends on no earlier edit, so it stays open while the history moves.
  if (!screen.typed_box || screen.typed_box->room.empty() || !screen.editor) return;
  if (!lengths_still_match(screen, *screen.typed_box)) screen.typed_box.reset();
}

void typed_box_keys(JobScreen& screen, ui::FrameContext& ctx) {
  claim_keyboard();
  const TypedInput input = take_typed_input(ctx, true);
  add_taken(*screen.typed_box, input.text, screen.typed_box->text);
  // Enter and Escape are only noted in the loop and acted on after it. Applying or cancelling can
  // reset the box, and a later Backspace in the same frame would then write through an empty
  // optional.
  enum class Asked : std::uint8_t { nothing, apply, cancel };
  Asked asked = Asked::nothing;
  for (const TypedKey& key : input.keys) {
    if (key.key == TypedKeyCode::backspace) {
      remove_last_character(screen.typed_box->text);
    } else if (key.key == TypedKeyCode::enter) {
      asked = Asked::apply;
    } else if (key.key == TypedKeyCode::escape) {
      asked = Asked::cancel;
    }
  }
  if (asked == Asked::apply) apply_typed_box(screen);
  if (asked == Asked::cancel) cancel_typed_box(screen);
}

void typed_door_keys(JobScreen& screen, ui::FrameContext& ctx, CommandHost& host) {
  // The record is still set when this returns true, as Escape, the one key that drops it, returns
  // false.
  if (typed_value_keys(screen.door_typing, ctx)) apply_typed_door_value(screen, host);
}

void typed_stairs_keys(JobScreen& screen, ui::FrameContext& ctx) {
  if (typed_value_keys(screen.stairs_typing, ctx)) apply_typed_stairs_value(screen);
}

geom::PlanPoint typed_box_centre(const JobScreen& screen) {
  const ui::Rect& pane = screen.canvas_rect;
  const double w = static_cast<double>(pane.right) - pane.left;
  const double h = static_cast<double>(pane.bottom) - pane.top;
  // The negated comparisons also turn away a NaN size, which a plain test for zero or less would
  // let through.
  if (!(w > 0) || !(h > 0) || !std::isfinite(w) || !std::isfinite(h)) return {0, 0};
  double scale = screen.view.scale;
  // Keeps the divisor above zero: a scale that is zero, negative or NaN becomes 2^-23 as well.
  if (!(scale >= 0x1p-23)) scale = 0x1p-23;
  // The view places a plan point at point * scale + offset, measured from the pane's own corner,
  // and this solves for the point. With a pane 800 wide, an offset of 100 and a scale of 2, x is
  // (400 - 100) / 2 = 150.
  return {rounded_saturated((w / 2 - screen.view.offset.x) / scale),
          rounded_saturated((h / 2 - screen.view.offset.y) / scale)};
}

void apply_typed_box(JobScreen& screen) {
  if (!screen.typed_box) return;
  screen::TypedBox& box = *screen.typed_box;
  const bool of_room = !box.room.empty();
  // The box of a room whose history has moved is closed without a message, before its text is even
  // read, so a stale size never reaches the room.
  if (of_room && screen.editor && !lengths_still_match(screen, box)) {
    screen.typed_box.reset();
    return;
  }
  if (base::trim(box.text).empty()) {
    screen.typed_box.reset();
    return;
  }
  const auto size = plan::snap::parse_size_w_x_l(box.text);
  // The box stays open with its text, so that only the mistake needs retyping.
  if (!size) {
    screen.message_text = size.error();
    return;
  }
  // The limit of 192'000 for 1000'0 makes 16 units to the inch, so 12'6 is 150 inches or 2400
  // units, well inside it.
  if (size->width > longest_box_side || size->length > longest_box_side) {
    screen.message_text = std::string(box_too_far_text);
    return;
  }
  const PlanPoint centre = typed_box_centre(screen);
  if (!screen.editor) {
    screen.typed_box.reset();
    return;
  }
  plan::PlanEditor& editor = *screen.editor;
  if (of_room) {
    const RefusalCode code =
        plan::edit::resize_box_room(editor, box.room, size->width, size->length);
    screen.message_text = edit_refusal_text(code);
    screen.typed_box.reset();
    return;
  }
  // Half the size is taken off the centre to get the first corner: a centre x of 5000 and a width
  // of 2400 give 3800 before snapping. Only this corner is snapped.
  const PlanPoint first = plan::snap::snap_point_whole_inches(
      editor.plan,
      {saturating_sub(centre.x, size->width / 2), saturating_sub(centre.y, size->length / 2)},
      plan::snap::snap_x | plan::snap::snap_y);
  // The opposite corner is measured from the snapped one, so the room keeps exactly the typed size
  // even when snapping has moved it off centre.
  const PlanPoint opposite{saturating_add(first.x, size->width),
                           saturating_add(first.y, size->length)};
  const std::expected<std::string, RefusalCode> added =
      plan::edit::draw_box_room(editor, first, opposite);
  if (!added) {
    screen.message_text = edit_refusal_text(added.error());
    return;
  }
  // A drawn room's id comes back from the edit. The new room becomes the only one picked and the
  // tool goes back to select.
  plan::walls::set_picked_rooms(screen.picked_rooms, std::vector<std::string>{*added});
  screen.plan_tool = static_cast<std::uint8_t>(PlanTool::select);
  screen.typed_box.reset();
  screen.message_text.reset();
}

void apply_typed_door_value(JobScreen& screen, CommandHost& host) {
  if (!screen.door_typing) return;
  // A copy, because `text` is a view into it and must outlive a reset of the screen's record.
  const screen::TypedDoorValue value = *screen.door_typing;
  const std::string_view text = base::trim(value.text);
  if (text.empty()) {
    screen.door_typing.reset();
    return;
  }
  const auto length = units::parse_length_input(text, false);
  if (!length) {
    screen.message_text = length.error();
    return;
  }
  if (!screen.editor || !screen.picked_door) {
    screen.door_typing.reset();
    return;
  }
  // No words means the edit went in or there was nothing to do, and either one closes the record.
  // Any sentence keeps it open with its text.
  screen.message_text = door_refusal_words(edit_picked_door(screen, host, value.what, *length));
  if (!screen.message_text) screen.door_typing.reset();
}

void apply_typed_stairs_value(JobScreen& screen) {
  if (!screen.stairs_typing) return;
  // Copied for the same reason as the door value: `text` points into it.
  const screen::TypedStairsValue value = *screen.stairs_typing;
  const std::string_view text = base::trim(value.text);
  if (text.empty() || value.what > stairs_top_riser) {
    screen.stairs_typing.reset();
    return;
  }
  RefusalCode code = RefusalCode::nothing_to_do;
  // The top riser has an edit of its own; the other five values go through edit_stairs as one kind
  // of change.
  if (value.what == stairs_top_riser) {
    const auto height = units::parse_length_input(text, true);
    if (!height) {
      screen.message_text = height.error();
      return;
    }
    if (!screen.editor) {
      screen.stairs_typing.reset();
      return;
    }
    code = plan::edit::set_top_riser(*screen.editor, value.stairs_id,
                                     plan::edit::top_riser_change::Height{*height});
  } else {
    const auto change = read_stairs_change(value.what, text);
    if (!change) {
      screen.message_text = change.error();
      return;
    }
    if (!screen.editor) {
      screen.stairs_typing.reset();
      return;
    }
    code = plan::edit::edit_stairs(*screen.editor, value.stairs_id, *change);
  }
  // Assigned even when empty, so a sentence left by an earlier failed Enter is cleared once the
  // value goes in.
  screen.message_text = edit_refusal_text(code);
  if (!screen.message_text) screen.stairs_typing.reset();
}

}  // namespace plyfold::app::commands
