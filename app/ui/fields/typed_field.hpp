#pragma once
// The one widget through which panels take typed values. The user types
// freely; the text is read only when the field is left (Enter, Tab, Escape
// or a click elsewhere). A text that reads is handed back once as the new
// value; one that does not stays in the field with its message and a
// red-pen edge, keeping the focus on Enter or Tab. While typing, the field
// says what a good text will be read as ("= 12'6").
//
// Each instance gives the parse step: a text → its value with the text the
// program prints for it, or one sentence. The state between frames is a
// TypingState under field.with("typing") in the frame's memory; it exists
// only while the typed text differs from the value (trimmed) or a message
// is held. A field not drawn in a frame has its state forgotten when the
// next frame begins (begin_frame sees to it), so typing never comes back
// on a field that left the screen. Field ids should be made of the panel,
// the item's key and the field, so that one item's typing never shows on
// another.
//
// Dear ImGui 1.86 facts absorbed here: Tab moves the focus one frame after
// the press, so Tab and Shift are latched on the press frame; Escape is read
// from our queue, not from ImGui's revert; 1.86 cannot right-align an
// InputText, so a right-aligned field draws its value itself while idle and
// places a frameless InputText at the right while typed into.
//
// Interface thread only.
#include <expected>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "app/ui/core/fonts.hpp"
#include "app/ui/core/frame_context.hpp"
#include "app/ui/widgets/hover_help.hpp"

namespace plyfold::app::ui {
inline namespace fields {

struct EntryFieldOptions {
  float width = 0;  // 0: the width available
  float min_height = 0;
  bool right_aligned = false;
};

enum class TabExit : std::uint8_t { NotByTab, Forward, Backward };

template <typename T>
struct Parsed {
  T value;
  std::string shown;  // the value as the program prints it
};

template <typename T>
using ParseStep = std::function<std::expected<Parsed<T>, std::string>(std::string_view)>;

template <typename T>
struct TypedFieldOutcome {
  std::optional<std::string> pending_text;
  std::optional<std::string> message;
  std::optional<std::string> echo;
  std::optional<T> committed;
  Response response;
  TabExit tab_exit = TabExit::NotByTab;
};

// What the field does without knowing the value's type: the parse step
// answers with the shown text or the message.
struct FieldFrame {
  std::optional<std::string> pending_text;
  std::optional<std::string> message;
  std::optional<std::string> echo;
  std::optional<std::string> commit_text;  // the text that read, to commit
  Response response;
  TabExit tab_exit = TabExit::NotByTab;
};
using ShownOrMessage = std::function<std::expected<std::string, std::string>(std::string_view)>;
FieldFrame typed_field_frame(FrameContext& ctx, const UiLook& look, const ThemeColors& colors,
                             UiId field, std::string_view value_text,
                             const EntryFieldOptions& options, const ShownOrMessage& parse);

template <typename T>
TypedFieldOutcome<T> typed_entry_field(FrameContext& ctx, const UiLook& look,
                                       const ThemeColors& colors, UiId field,
                                       std::string_view value_text,
                                       const EntryFieldOptions& options,
                                       const ParseStep<T>& parse) {
  const ShownOrMessage shown =
      [&](std::string_view text) -> std::expected<std::string, std::string> {
    auto p = parse(text);
    if (!p) return std::unexpected(std::move(p.error()));
    return std::move(p->shown);
  };
  FieldFrame f = typed_field_frame(ctx, look, colors, field, value_text, options, shown);
  TypedFieldOutcome<T> out;
  out.pending_text = std::move(f.pending_text);
  out.message = std::move(f.message);
  out.echo = std::move(f.echo);
  out.response = f.response;
  out.tab_exit = f.tab_exit;
  if (f.commit_text) {
    if (auto p = parse(*f.commit_text)) out.committed = std::move(p->value);
  }
  return out;
}

// The field shows its value again (its TypingState is removed).
void clear_typing_text(FrameContext& ctx, UiId field);
// The same by the caller's widget id, for rows numbered by position: call
// it for a row taken off and every row after it.
void forget_typing(FrameContext& ctx, UiId field);

// The trimmed text is the value and its shown text; never a message.
std::expected<Parsed<std::string>, std::string> parse_typed_text(std::string_view text);

}  // namespace fields
}  // namespace plyfold::app::ui
