/*
 * Turns the frame's queued key presses into small result values by draining ctx.input through
 * predicates. Two kinds of match matter: take_shortcut lets an unnamed Shift or Alt pass, while
 * take_chord compares every modifier. Draining makes call order significant, because the first
 * reader that accepts a press removes it and later readers no longer find it. Readers with a const
 * context can only look. Pointer, wheel and currently held modifiers come from ImGui's IO instead,
 * and the focus helpers weigh the context's own focus against ImGui's WantTextInput.
 */
#include "app/ui/core/input_readers.hpp"

#include <imgui.h>

#include <array>

namespace plyfold::app::ui {
inline namespace core {
namespace {

bool held(const Mods& m, bool shift, bool ctrl, bool alt) {
  return m.shift == shift && m.ctrl == ctrl && m.alt == alt && !m.super;
}

// The job screen's shortcuts: Ctrl exactly as named, Shift and Alt held
// when named and not looked at when not. Where two shortcuts differ only
// by Shift (Ctrl+Shift+Z, Ctrl+Z), the one with Shift is read first and
// takes its presses.
bool shortcut_held(const Mods& m, Mods named) {
  if (m.super || m.ctrl != named.ctrl) return false;
  return (!named.shift || m.shift) && (!named.alt || m.alt);
}

// Ctrl with Equals (bigger, no Shift) or Plus.
bool ctrl_bigger(const KeyEvent& e) {
  if (!e.mods.ctrl || e.mods.alt || e.mods.super) return false;
  if (e.key == Key::plus || e.key == Key::keypad_plus) return true;
  return e.key == Key::equals;
}

bool ctrl_minus(const KeyEvent& e) {
  return e.key == Key::minus && held(e.mods, false, true, false);
}

bool ctrl_digit(const KeyEvent& e, int digit) {
  return digit_of_scancode(e.scancode) == digit && shortcut_held(e.mods, ctrl_mod);
}

bool plain_digit(const KeyEvent& e, int digit) {
  return digit_of_scancode(e.scancode) == digit && shortcut_held(e.mods, no_mods);
}

// Exact match through KeyChord, unlike take_shortcut: with no_mods, a press with Shift held stays
// in the queue. Several presses in one frame collapse into a single true.
bool take_chord(FrameContext& ctx, Key key, Mods mods) { return ctx.input.take_every({key, mods}); }

// Drains all three digits even after a hit, so no leftover digit reaches a later reader. The
// lowest digit wins, not the earliest press: 3 followed by 1 in the same frame gives 0.
std::optional<int> first_of_three(FrameContext& ctx, bool (*match)(const KeyEvent&, int)) {
  std::optional<int> out;
  for (int d = 1; d <= 3; ++d) {
    const bool any = ctx.input.take_all([&](const KeyEvent& e) { return match(e, d); }) > 0;
    if (any && !out) out = d - 1;
  }
  return out;
}

std::optional<UiId> current_focus(const FrameContext& ctx) {
  // focused_before answers only while focused is unset, so a reader that runs before any widget
  // has reported focus still gets an answer.
  return ctx.focused ? ctx.focused : ctx.focused_before;
}

Mods held_mods() {
  const ImGuiIO& io = ImGui::GetIO();
  return {io.KeyShift, io.KeyCtrl, io.KeyAlt, io.KeySuper};
}

// Rewrites the first node already in ctx.log with this id, so the area has to be logged before
// this is called.
bool label_area(FrameContext& ctx, UiId id, Rect rect, std::string_view label) {
  for (AccessNode& n : ctx.log) {
    if (n.id != id) continue;
    n.role = AccessRole::group;
    n.label = label;
    n.rect = rect;
    return true;
  }
  return false;
}

}  // namespace

bool take_shortcut(FrameContext& ctx, Key key, Mods named) {
  return ctx.input.take_all(
             [&](const KeyEvent& e) { return e.key == key && shortcut_held(e.mods, named); }) > 0;
}

// Both directions are drained before either is acted on; if both were pressed, bigger wins. Sizes
// step normal, large, larger and stop at the ends, so Ctrl+Minus at normal returns normal rather
// than nullopt.
std::optional<TextSize> text_size_shortcut(FrameContext& ctx, TextSize current) {
  const bool bigger = ctx.input.take_all(ctrl_bigger) > 0;
  const bool smaller = ctx.input.take_all(ctrl_minus) > 0;
  if (bigger) return current == TextSize::normal ? TextSize::large : TextSize::larger;
  if (smaller) return current == TextSize::larger ? TextSize::large : TextSize::normal;
  return std::nullopt;
}

std::optional<int> ctrl_digit_shortcut(FrameContext& ctx) {
  return first_of_three(ctx, ctrl_digit);
}

std::optional<int> digit_key(FrameContext& ctx) { return first_of_three(ctx, plain_digit); }

SeamNudge seam_nudge_keys(FrameContext& ctx) {
  SeamNudge out;
  out.l = take_chord(ctx, Key::l, no_mods);
  struct Arrow {
    Key key;
    int axis;
    int sign;
  };
  constexpr std::array<Arrow, 4> arrows = {
      {{Key::left, 0, -1}, {Key::right, 0, 1}, {Key::up, 1, -1}, {Key::down, 1, 1}}};
  // Each queued press becomes its own move: two Alt+Left presses give {0, -16} twice, and one
  // Alt+Shift+Down gives {1, 192}. The moves come out in the order of this table, not in the order
  // the keys were pressed.
  for (const Arrow& a : arrows) {
    while (ctx.input.take(KeyChord{a.key, alt_shift})) out.moves.push_back({a.axis, a.sign * 192});
    while (ctx.input.take(KeyChord{a.key, alt_mod})) out.moves.push_back({a.axis, a.sign * 16});
  }
  return out;
}

OpenNew open_new_shortcuts(FrameContext& ctx, bool modal_open) {
  if (modal_open) return {};
  // Braced initialisers run left to right and both takes happen, so both fields can be true in one
  // frame.
  return {take_shortcut(ctx, Key::o, ctrl_mod), take_shortcut(ctx, Key::n, ctrl_mod)};
}

TabKeys tab_keys(FrameContext& ctx) {
  return {take_chord(ctx, Key::tab, no_mods), take_chord(ctx, Key::tab, shift_mod)};
}

GuideKeys guide_keys(FrameContext& ctx) {
  GuideKeys out;
  out.close = take_chord(ctx, Key::escape, no_mods);
  // Enter and Right are taken into separate variables because writing the two calls around ||
  // would skip the second after a hit and leave the Right press for a later reader.
  const bool enter = take_chord(ctx, Key::enter, no_mods);
  const bool right = take_chord(ctx, Key::right, no_mods);
  out.next = enter || right;
  out.back = take_chord(ctx, Key::left, no_mods);
  return out;
}

PreviewZoom preview_zoom_shortcuts(FrameContext& ctx) {
  PreviewZoom out;
  out.zoom_in = ctx.input.take_all(ctrl_bigger) > 0;
  out.zoom_out = ctx.input.take_all(ctrl_minus) > 0;
  out.fit = ctx.input.take_all([](const KeyEvent& e) { return ctrl_digit(e, 0); }) > 0;
  return out;
}

SettingsFindFit settings_find_fit_shortcuts(FrameContext& ctx, bool modal_open, bool keep_ctrl_0) {
  if (modal_open) return {};
  SettingsFindFit out;
  out.settings = take_shortcut(ctx, Key::comma, ctrl_mod);
  out.find = take_shortcut(ctx, Key::f, ctrl_mod);
  // A kept Ctrl+0 stays in the queue, where a reader called later in the frame can still take it.
  if (!keep_ctrl_0) {
    out.fit = ctx.input.take_all([](const KeyEvent& e) { return ctrl_digit(e, 0); }) > 0;
  }
  return out;
}

FlipLock flip_lock_keys(FrameContext& ctx, bool keep_l) {
  FlipLock out;
  // Naming no modifiers only requires Ctrl and Super to be up, so Shift+H counts here too while
  // Ctrl+H stays queued.
  out.h = take_shortcut(ctx, Key::h, no_mods);
  out.v = take_shortcut(ctx, Key::v, no_mods);
  if (!keep_l) out.l = take_shortcut(ctx, Key::l, no_mods);
  return out;
}

EditShortcuts edit_shortcuts(FrameContext& ctx, bool modal_open) {
  if (modal_open) return {};
  EditShortcuts out;
  out.select_all = take_shortcut(ctx, Key::a, ctrl_mod);
  out.duplicate = take_shortcut(ctx, Key::d, ctrl_mod);
  // Taken separately for the same reason as Enter and Right in guide_keys: both keys must leave
  // the queue.
  const bool del = take_shortcut(ctx, Key::delete_, no_mods);
  const bool back = take_shortcut(ctx, Key::backspace, no_mods);
  out.remove = del || back;
  out.merge = take_shortcut(ctx, Key::m, ctrl_mod);
  return out;
}

TypingKeys typing_key_state(const FrameContext& ctx) {
  const auto pressed = [&](Key k) {
    // Modifiers are not compared, so Shift+Tab also reports tab; the caller tells them apart by
    // the shift field, which is the state held now rather than the one stored with the press.
    return ctx.input.look([k](const KeyEvent& e) { return e.key == k; });
  };
  return {pressed(Key::escape), pressed(Key::enter), pressed(Key::tab), ImGui::GetIO().KeyShift};
}

PointerInput plan_pointer_input(const FrameContext& ctx, bool over_plan, bool tool_idle,
                                bool no_drag) {
  (void)ctx;
  const ImGuiIO& io = ImGui::GetIO();
  PointerInput p;
  p.x = io.MousePos.x;
  p.y = io.MousePos.y;
  p.dx = io.MouseDelta.x;
  p.dy = io.MouseDelta.y;
  p.primary_pressed = io.MouseClicked[ImGuiMouseButton_Left];
  p.middle_pressed = io.MouseClicked[ImGuiMouseButton_Middle];
  p.primary_down = io.MouseDown[ImGuiMouseButton_Left];
  p.middle_down = io.MouseDown[ImGuiMouseButton_Middle];
  p.mods = held_mods();
  // Reads the same KeysDown array that hide_keys_from_imgui clears, so once Space has been hidden
  // there it no longer reads as held and cannot start a pan.
  p.space_held = io.KeysDown[scancode_of(Key::space)];
  p.pan = p.space_held && over_plan && tool_idle && no_drag;
  return p;
}

SaveUndoPrint save_undo_print_shortcuts(FrameContext& ctx, SaveUndoPrintAllowed allowed) {
  SaveUndoPrint out;
  if (allowed.save) out.save = take_shortcut(ctx, Key::s, ctrl_mod);
  if (allowed.redo) out.redo = take_shortcut(ctx, Key::z, ctrl_shift);
  if (allowed.undo) out.undo = take_shortcut(ctx, Key::z, ctrl_mod);
  if (allowed.r) out.r = take_shortcut(ctx, Key::r, no_mods);
  if (allowed.print) out.print = take_shortcut(ctx, Key::p, ctrl_mod);
  return out;
}

PanZoomInput pan_zoom_input(const FrameContext& ctx) {
  (void)ctx;
  const ImGuiIO& io = ImGui::GetIO();
  // Two notches give a scroll of 100. Horizontal wheel movement adds nothing to scroll but still
  // sets scrolled.
  return {io.MouseWheel * 50.0f, 1.0f, io.MouseWheel != 0 || io.MouseWheelH != 0};
}

UndoRedo undo_redo_shortcuts(FrameContext& ctx) {
  UndoRedo out;
  out.redo = take_chord(ctx, Key::z, ctrl_shift);
  // take_chord compares Shift as well, so Ctrl+Shift+Z could not pass for undo in any order. The
  // test matters when both chords arrive in one frame: redo wins and the Ctrl+Z press stays
  // queued.
  if (!out.redo) out.undo = take_chord(ctx, Key::z, ctrl_mod);
  return out;
}

bool help_key(FrameContext& ctx) {
  return ctx.input.take_all([](const KeyEvent& e) {
    // The Questionmark key already stands for the finished character, so Shift may be up or down;
    // Slash becomes a question mark only with Shift.
    if (e.key == Key::questionmark) return !e.mods.ctrl && !e.mods.alt && !e.mods.super;
    return e.key == Key::slash && held(e.mods, true, false, false);
  }) > 0;
}

bool delete_keys(FrameContext& ctx) {
  bool pressed = false;
  ctx.input.take_all([&](const KeyEvent& e) {
    const bool match =
        (e.key == Key::delete_ || e.key == Key::backspace) && held(e.mods, false, false, false);
    if (match && !e.repeat) pressed = true;
    // Repeats are matched too and so leave the queue, though they do not set pressed; otherwise a
    // held Delete would reach the next reader.
    return match;
  });
  return pressed;
}

bool any_arrow_key(FrameContext& ctx) {
  return ctx.input.take_all([](const KeyEvent& e) {
    const bool arrow =
        e.key == Key::down || e.key == Key::up || e.key == Key::left || e.key == Key::right;
    return arrow && held(e.mods, false, false, false);
  }) > 0;
}

RibbonDropInput ribbon_drop_input(const FrameContext& ctx, bool open) {
  const ImGuiIO& io = ImGui::GetIO();
  RibbonDropInput out;
  // Goes through ImGui's five mouse buttons. The position is the same whichever was clicked, and
  // press_x and press_y stay empty when none was.
  for (int b = 0; b < 5; ++b) {
    if (!io.MouseClicked[b]) continue;
    out.any_pressed = true;
    out.press_x = io.MousePos.x;
    out.press_y = io.MousePos.y;
  }
  // Only looked at, and only while open, so the press remains for whichever reader consumes
  // Escape.
  if (open) out.escape = ctx.input.look([](const KeyEvent& e) { return e.key == Key::escape; });
  return out;
}

ViewportInfo current_viewport_info(const FrameContext& ctx) { return ctx.viewport; }

bool library_field_focused(const FrameContext& ctx, std::uint8_t field) {
  return current_focus(ctx) == id("library field", field);
}

bool anything_focused(const FrameContext& ctx) {
  return current_focus(ctx).has_value() || ImGui::GetIO().WantTextInput;
}

bool home_search_may_type(const FrameContext& ctx) {
  const auto focus = current_focus(ctx);
  // A focused widget of ours settles the question by itself; WantTextInput is consulted only when
  // there is none, so that typing meant for an ImGui text field is not claimed by the search.
  if (focus) return *focus == id("home-search");
  return !ImGui::GetIO().WantTextInput;
}

bool label_needs_a_look_area(FrameContext& ctx, UiId id, Rect rect) {
  return label_area(ctx, id, rect, "Needs a look");
}

bool label_customer_area(FrameContext& ctx, UiId id, Rect rect) {
  return label_area(ctx, id, rect, "Customer");
}

}  // namespace core
}  // namespace plyfold::app::ui
