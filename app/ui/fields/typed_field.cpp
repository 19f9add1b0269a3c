/*
 * Runs one frame of a text box whose typing is kept apart from the value until the field is left.
 * Each frame picks the text to edit, draws the box, works out whether and how the focus went, then
 * commits, drops or holds the text and stores the outcome for the next frame. Unfinished text, the
 * last focused frame and a Tab press live in the per-id memory, so the field must be drawn in
 * consecutive frames for a loss of focus to be noticed.
 */
#include "app/ui/fields/typed_field.hpp"

#include <imgui.h>
#include <imgui_internal.h>
#include <imgui_stdlib.h>

#include <algorithm>

#include "app/ui/core/imgui_color.hpp"
#include "app/ui/core/input_readers.hpp"
#include "app/ui/fields/im_point.hpp"
#include "app/ui/fields/typing_box.hpp"
#include "app/ui/widgets/button.hpp"
#include "base/text.hpp"

namespace plyfold::app::ui {
inline namespace fields {
namespace {

// The frame in which the field last ended with the keyboard focus.
struct FocusedIn {
  // Counts only in the very next frame (frame + 1 == ctx.frame), so an old note needs no erasing.
  std::uint64_t frame = 0;
};

// Tab seen while the field had the focus; ImGui moves the focus a frame
// later, when the press is gone from the queue.
struct TabLatch {
  std::uint64_t frame = 0;
  bool shift = false;
};

// Blanks at the ends are no edit: " 12 " is the same as "12".
bool same_trimmed(std::string_view a, std::string_view b) { return base::trim(a) == base::trim(b); }

}  // namespace

FieldFrame typed_field_frame(FrameContext& ctx, const UiLook& look, const ThemeColors& colors,
                             UiId field, std::string_view value_text,
                             const EntryFieldOptions& options, const ShownOrMessage& parse) {
  FieldFrame out;
  UiMemory& memory = ctx.memory;
  const UiId focus_key = field.with("typing focus");
  const UiId latch_key = field.with("typing tab");
  note_typing_field_drawn(memory, field, ctx.frame);

  // 1-2: what the box edits.
  std::optional<TypingState> state = typing_text(memory, field);
  const ScopedId scope(field);
  const bool imgui_focus = typing_box_active();
  const auto focused_in = memory.stored<FocusedIn>(focus_key);
  const bool was_focused = focused_in && focused_in->frame + 1 == ctx.frame;
  std::string edit;
  std::optional<std::string> held;
  // Kept text survives while the box is active or the value is still the one it was typed over. If
  // "13x" was held over "12" and the value becomes "15" meanwhile, an inactive box drops it and
  // shows "15".
  if (state && (imgui_focus || state->base == value_text)) {
    edit = state->typed;
    held = state->message;
  } else {
    state.reset();
    edit = std::string(value_text);
  }

  // 3: the box, red-penned while a message is held.
  const ImGuiStyle& style = ImGui::GetStyle();
  const TypingBoxOptions box_options{options.width, options.min_height, style.FramePadding.x,
                                     options.right_aligned};
  const TypingBox drawn = typing_box(look, held, colors, edit, field, box_options);
  const bool changed = drawn.response.changed;
  const bool active = drawn.active;
  out.response = drawn.response;
  const Rect box = drawn.response.rect;
  const WidgetLook& widgets = look.look(colors.is_dark ? ThemeKind::dark : ThemeKind::light);
  const float radius = widgets.states.rest.radius;
  ImDrawList* dl = ImGui::GetWindowDrawList();

  const bool focused = active && ctx.window_focused;
  // 4: the focus ring, outside the box grown by focus-gap.
  if (focused && colors.focus_ring > 0) {
    const float grow = colors.focus_gap + colors.focus_ring / 2.0f;
    dl->AddRect(im(box.left - grow, box.top - grow), im(box.right + grow, box.bottom + grow),
                im_color(colors.accent), radius + grow, 0, colors.focus_ring);
  }

  // 5-6: the keys, and how the field was left.
  const TypingKeys keys = typing_key_state(ctx);
  // Tab with Shift in frame 40 stores {40, true}; when the focus is gone in frame 41, the latch
  // still gives a Backward exit. The latched Shift outranks the current one, which may be released
  // by then.
  if (active && keys.tab) memory.store(latch_key, TabLatch{ctx.frame, keys.shift});
  const auto latch = memory.stored<TabLatch>(latch_key);
  const bool latched = latch && latch->frame + 1 == ctx.frame;
  const bool tab = keys.tab || latched;
  const bool shift = latched ? latch->shift : keys.shift;
  // Only a field active in the frame just before can be lost; one that went undrawn for a frame
  // commits nothing here.
  const bool lost = was_focused && !active;
  if (lost && tab) out.tab_exit = shift ? TabExit::Backward : TabExit::Forward;

  if (lost) {
    // 7: read the text the field was left with.
    if (keys.escape || same_trimmed(edit, value_text)) {
      state.reset();
    } else if (auto shown = parse(edit)) {
      // The commit carries the text as typed, not the form parse would show.
      out.commit_text = edit;
      state.reset();
    } else {
      // Rejected text stays in the box with its message. After Enter or Tab the focus is sent
      // back, -1 meaning the item just submitted, so no other item may come between the box and
      // this call. The exit is withdrawn too; a click elsewhere keeps the message but lets the
      // focus go.
      state = TypingState{edit, std::string(value_text), shown.error()};
      if (keys.enter || tab) {
        ImGui::SetKeyboardFocusHere(-1);
        out.tab_exit = TabExit::NotByTab;
      }
    }
  } else if (changed) {
    // 8: typing clears a held message.
    state = TypingState{edit, std::string(value_text), std::nullopt};
  } else if (focused) {
    state = TypingState{edit, std::string(value_text), held};
  }

  // 9: what is being typed, and what it will be read as.
  if (focused && !same_trimmed(edit, value_text)) {
    out.pending_text = edit;
    // If parse shows "24" for a typed "12+12", the echo is "= 24". A text that fails to parse
    // gives no echo, and its message waits until the field is left.
    if (auto shown = parse(edit); shown && !same_trimmed(*shown, edit)) out.echo = "= " + *shown;
  }
  // 10-11.
  if (state) out.message = state->message;
  // Text equal to the value is forgotten unless a message goes with it, so an untouched field
  // follows later changes of the value.
  if (!state || (same_trimmed(state->typed, value_text) && !state->message)) {
    forget_typing_text(memory, field);
  } else {
    set_typing_text(memory, field, *state);
  }

  // Noted even while the window itself is unfocused, so switching windows isn't a loss as long as
  // ImGui keeps the box active.
  if (active) {
    memory.store(focus_key, FocusedIn{ctx.frame});
    ctx.focused = field;
  }
  AccessState access;
  access.focused = focused;
  access.value = edit;
  ctx.log_node(field, AccessRole::text_field, out.message.value_or(""), box, access);
  return out;
}

// Drops the typed text and its message but not the focus note or the Tab latch.
void clear_typing_text(FrameContext& ctx, UiId field) { forget_typing_text(ctx.memory, field); }

void forget_typing(FrameContext& ctx, UiId field) { forget_typing_text(ctx.memory, field); }

// Never fails: blank input gives an empty string.
std::expected<Parsed<std::string>, std::string> parse_typed_text(std::string_view text) {
  const std::string trimmed(base::trim(text));
  return Parsed<std::string>{trimmed, trimmed};
}

}  // namespace fields
}  // namespace plyfold::app::ui
