#pragma once
// What an empty list, plan or page shows instead: an icon, a title, a line
// of explanation and up to two actions, centred in a block of its own; and
// the accent button, the app's main-action button, filled with the accent
// colour. The six icons are line drawings in a square.
//
// Interface thread only.
#include <imgui.h>

#include <optional>
#include <string>
#include <utility>

#include "app/ui/core/fonts.hpp"
#include "app/ui/core/frame_context.hpp"
#include "app/ui/widgets/hover_help.hpp"

namespace plyfold::app::ui {
inline namespace widgets {

// Paints lines only, into the square, in the colour.
using IconPainter = void (*)(ImDrawList* painter, const Rect& square, Color color);

void paint_notes_icon(ImDrawList* painter, const Rect& square, Color color);
void paint_carpet_roll_icon(ImDrawList* painter, const Rect& square, Color color);
void paint_room_outline_icon(ImDrawList* painter, const Rect& square, Color color);
void paint_measure_sheet_icon(ImDrawList* painter, const Rect& square, Color color);
void paint_planks_icon(ImDrawList* painter, const Rect& square, Color color);
// A page with its top right corner folded down and four lines of text.
void paint_document_icon(ImDrawList* painter, const Rect& square, Color color);

struct EmptyStateAction {
  std::string label;
  std::string hover;
};

struct EmptyState {
  IconPainter icon = nullptr;
  std::string title;
  std::string text;
  std::optional<EmptyStateAction> main;
  std::optional<EmptyStateAction> second;
};

struct EmptyStateClicks {
  bool main = false;
  bool second = false;
  friend bool operator==(const EmptyStateClicks&, const EmptyStateClicks&) = default;
};

// The button filled with accent (accent-hover under the pointer,
// accent-pressed while held), no edge, its label in the strong style in
// on-accent. A disabled one takes no click.
Response accent_button(FrameContext& ctx, const UiLook& look, const ThemeColors& colors, UiId id,
                       std::string_view label, bool enabled, float width = 0, float height = 0);

// The block laid out W wide at the cursor: icon (s by s, in lead), title,
// text and the actions' row, centred.
EmptyStateClicks empty_state_body(FrameContext& ctx, const UiLook& look, const Theme& theme,
                                  const ThemeColors& colors, UiId id, const EmptyState& state,
                                  float icon_size, float width);

// The block in a fresh area of its own, centred across the width available.
EmptyStateClicks show_list_scope(FrameContext& ctx, const UiLook& look, const Theme& theme,
                                 const ThemeColors& colors, UiId id, const EmptyState& state,
                                 float icon_size, float width);

}  // namespace widgets
}  // namespace plyfold::app::ui
