/*
 * Draws products as rows and cards, along with the field rows, buttons and color picker that go
 * with them, and hands back what was clicked in the frame. product_pick_list walks the own
 * products and then the starters, and calls product_pick_row for each, which draws its words
 * through library_product_card. Whether a pick comes from a "Use" button in the row or from
 * invisible buttons laid over it depends on choice.present. Positions are mostly set by hand, so
 * blocks put the cursor back themselves, and within_right_edge limits how far their words run.
 */
#include "app/library/product_rows.hpp"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <string>

#include "app/library/product_values.hpp"
#include "app/library/row_look_parts.hpp"
#include "app/shop/product_list.hpp"
#include "app/ui/core/imgui_color.hpp"
#include "app/ui/core/widget_look.hpp"
#include "app/ui/fields/field_widgets.hpp"
#include "app/ui/fields/properties_rows.hpp"
#include "app/ui/panel/panel_helpers.hpp"
#include "app/ui/widgets/button.hpp"
#include "app/ui/widgets/empty_state.hpp"
#include "base/text.hpp"
#include "job/derived/lookup_words.hpp"
#include "job/derived/number_words.hpp"
#include "job/derived/numbers.hpp"
#include "job/derived/product_numbers.hpp"
#include "job/derived/product_words.hpp"

namespace plyfold::app::library {

namespace {

using ui::LengthName;
using ui::StyleName;

constexpr float swatch_side = 28;
constexpr float column_width = 344;
// The narrowest a card gets when the box's words take up the row; at that point the words may meet
// the card.
constexpr float least_column = 120;
constexpr float row_pad = 4;  // inside the band, above and below a row's content
constexpr std::string_view clash_note = "Another product on this job already has this name.";
constexpr std::string_view clash_refusal =
    "This job has a product by that name already: rooms would mix them up.";

// The text trimmed; nothing when absent or blank.
std::optional<std::string> typed(const std::optional<std::string>& text) {
  // Absent and blank text give the same answer, so callers have one "not set" case to handle.
  if (!text) return std::nullopt;
  const std::string_view t = base::trim(*text);
  if (t.empty()) return std::nullopt;
  return std::string(t);
}

float text_width(ImFont* font, std::string_view text) {
  // Without a font the current one measures. Both ends of the text are passed because a
  // string_view need not end in a zero.
  if (font == nullptr) return ImGui::CalcTextSize(text.data(), text.data() + text.size()).x;
  return font->CalcTextSizeA(font->FontSize, FLT_MAX, 0, text.data(), text.data() + text.size()).x;
}

// Runs the body with the window's right content edge moved in to `right`,
// so wrapping and "the width left" stop there.
template <typename Body>
void within_right_edge(float right, Body&& body) {
  // Both edges are moved, and both are put back as they were found, so calls can nest: the list
  // sets the row's edge and the card a narrower one inside it. The body has to return normally,
  // since nothing else restores them.
  ImGuiWindow* window = ImGui::GetCurrentWindow();
  const float kept_region = window->ContentRegionRect.Max.x;
  const float kept_work = window->WorkRect.Max.x;
  window->ContentRegionRect.Max.x = right;
  window->WorkRect.Max.x = right;
  body();
  window->ContentRegionRect.Max.x = kept_region;
  window->WorkRect.Max.x = kept_work;
}

void rule(const RowLook& rl, float left, float right) {
  const ImVec2 at = ImGui::GetCursorScreenPos();
  // At least one pixel, so a very thin stroke still shows.
  const float h = std::max(1.0f, length(rl, LengthName::stroke_rule));
  ImGui::GetWindowDrawList()->AddRectFilled({left, at.y}, {right, at.y + h},
                                            ui::im_color(rl.colors.row_border));
  ImGui::SetCursorScreenPos({left, at.y});
  // Drawing takes up no layout space; this makes what follows start below the line.
  ImGui::Dummy({std::max(1.0f, right - left), h});
}

void focus_ring(const RowLook& rl, const ui::Rect& r) {
  const float out = length(rl, LengthName::focus_gap);
  ImGui::GetWindowDrawList()->AddRect(
      {r.left - out, r.top - out}, {r.right + out, r.bottom + out}, ui::im_color(rl.colors.accent),
      token_radius(length(rl, LengthName::radius_md)), 0, length(rl, LengthName::focus_ring));
}

// An invisible button over the rectangle under our id; its answer.
ui::Response hit_button(ui::UiId id, const ui::Rect& r) {
  // Takes the cursor with it, so callers set their own position afterwards. InvisibleButton
  // doesn't accept a zero size, hence the least side of 1.
  ImGui::SetCursorScreenPos({r.left, r.top});
  bool pressed = false;
  {
    const ui::ScopedId scope(id);
    pressed =
        ImGui::InvisibleButton("hit", {std::max(1.0f, r.width()), std::max(1.0f, r.height())});
  }
  ui::Response out = ui::last_item_response(id);
  out.clicked = pressed;
  return out;
}

std::string hard_surface_sizes(const job::Product& p) {
  const std::optional<std::string> carton_text = typed(p.box_sf);
  const std::string carton = carton_text ? *carton_text + " SF a carton" : "SF per carton not set";
  std::string waste;
  // The order decides: a typed figure beats the suggested one, and the herringbone words appear
  // only when there is neither. A carton of "22.5" with waste "10" and no plank size reads "22.5
  // SF a carton, 10% waste."
  if (const auto w = typed(p.waste)) {
    waste = *w + "% waste";
  } else if (const auto s = job::suggested_waste_tenths(p)) {
    waste = job::tenths_as_percent(*s) + " waste";
  } else if (p.laid == job::Laid::herringbone) {
    waste = "herringbone waste by floor";
  } else {
    waste = "waste not set";
  }
  if (const auto plank = job::plank_size(p)) {
    return job::inches_text(plank->width) + " x " + job::inches_text(plank->length) + " plank, " +
           carton + ", " + waste + ".";
  }
  return carton + ", " + waste + ".";
}

std::string carpet_sizes(const job::Product& p) {
  std::string roll = "Roll width not set";
  if (const auto r = typed(p.roll)) {
    // A width that can't be parsed ends the text here, leaving the repeat out. The input parser is
    // then asked for its reason; if it accepts the text, the general words stand in.
    if (!job::parse_roll_width(*r)) {
      const auto read = parse_roll_width_input(*r);
      return "Roll width " + *r + " won't do. " +
             (read ? std::string("It isn't a width.") : read.error());
    }
    roll = *r + " roll";
  }
  std::string repeat = "plain";
  if (const auto length_repeat = typed(p.length_repeat)) {
    // A pattern without a stated match reads as straight.
    const std::string_view match = !p.match || *p.match == job::Match::straight ? "straight"
                                   : *p.match == job::Match::half_drop          ? "half-drop"
                                                                                : "none";
    repeat = *length_repeat + " repeat, " + std::string(match);
    // A width repeat shows only beside a length repeat: 27" and 18" with a half-drop give 27" x
    // 18" repeat, half-drop. Without the length repeat the carpet reads as plain.
    if (const auto width_repeat = typed(p.width_repeat)) repeat = *width_repeat + " x " + repeat;
  }
  return roll + ", " + repeat + ".";
}

}  // namespace

// Whole pixels from 0 to 255: 6.4 gives 6 and 300 gives 255. NaN has to be caught first, as clamp
// would let it through.
float token_radius(float r) {
  if (!std::isfinite(r)) return 0;
  return std::clamp(std::round(r), 0.0f, 255.0f);
}

// Rounds to the nearest 1/32: 8.02 x 32 = 256.64 becomes 257, so 8.03125. Unlike a radius, a gap
// has no upper or lower limit here.
float token_gap(float g) {
  if (!std::isfinite(g)) return 0;
  return std::round(g * 32) / 32;
}

std::string product_sizes_text(const job::Product& product) {
  return job::is_hard_surface(product) ? hard_surface_sizes(product) : carpet_sizes(product);
}

void library_product_card(ui::FrameContext& ctx, const RowLook& rl, ui::UiId id,
                          const job::Product& product, std::string_view display_name, float width,
                          bool clashes) {
  const ImVec2 at = ImGui::GetCursorScreenPos();
  // The group makes the card a single item for the caller, with one rectangle around all its
  // lines.
  ImGui::BeginGroup();
  within_right_edge(at.x + width, [&] {
    text_line(ctx, rl, id.with("name"), StyleName::strong, rl.colors.ink, display_name);
    if (job::nonblank_text(product.name)) {
      if (const auto details = job::product_details_text(product)) {
        if (!base::trim(*details).empty())
          text_line(ctx, rl, id.with("details"), StyleName::body, rl.colors.ink, *details);
      }
    }
    text_line(ctx, rl, id.with("sizes"), StyleName::body, rl.colors.muted,
              product_sizes_text(product));
    if (clashes)
      ui::note_label(ctx, rl.look, rl.colors, rl.theme.style(StyleName::small).font, clash_note);
  });
  // The column keeps its width whatever its words take.
  ImGui::SetCursorScreenPos(at);
  // With no height it widens the group to the full column without making it longer.
  ImGui::Dummy({width, 0});
  ImGui::EndGroup();
}

// Swatch on the left, card beside it, and a "Use" button only when there is no rooms choice. With
// a choice the row returns nothing, and product_pick_list takes the click through its own buttons.
// The whole row is one group, whose rectangle the list reads afterwards.
std::optional<job::Product> product_pick_row(ui::FrameContext& ctx, const RowLook& rl, ui::UiId id,
                                             const job::Product& product,
                                             std::string_view display_name, bool clashes,
                                             const RoomsOnlyChoice& choice, float box_text_width) {
  const float s3 = token_gap(length(rl, LengthName::space_3));
  const ImVec2 at = ImGui::GetCursorScreenPos();
  const float avail = ImGui::GetContentRegionAvail().x;
  std::optional<job::Product> picked;
  ImGui::BeginGroup();

  const bool hard = job::is_hard_surface(product);
  ui::Color fill = hard ? rl.colors.room_fill_hard : rl.colors.room_fill;
  // The product's own color, when it has one, replaces the default for its kind.
  if (const auto rgb = job::product_color_rgb(product))
    fill = ui::opaque(rgb->red, rgb->green, rgb->blue);
  const ui::Rect swatch{at.x, at.y, at.x + swatch_side, at.y + swatch_side};
  ui::panel::paint_rounded_box(ImGui::GetWindowDrawList(), swatch,
                               token_radius(length(rl, LengthName::radius_sm)), fill, hard,
                               rl.colors);
  ctx.log_node(id.with("swatch"), ui::AccessRole::image, std::string(display_name), swatch);
  // The swatch is only painted, so this reserves its place in the row's group.
  ImGui::Dummy({swatch_side, swatch_side});

  float width = column_width;
  if (choice.present && choice.box) {
    // Leaves room for the box's words. With 480 available, gaps of 12 and words 100 wide: 480 - 28
    // - 12 - 100 - 24 = 316. With 260 available the sum is 96, raised to 120.
    width =
        std::clamp(avail - swatch_side - s3 - box_text_width - 2 * s3, least_column, column_width);
  }
  ImGui::SetCursorScreenPos({at.x + swatch_side + s3, at.y});
  library_product_card(ctx, rl, id.with("card"), product, display_name, width, clashes);

  if (!choice.present) {
    const ui::UiId use = id.with("use");
    ImGui::SetCursorScreenPos({at.x + swatch_side + s3 + width + s3, at.y});
    const ui::Response r = ui::text_button(ctx, rl.look, use, "Use", !clashes);
    // Every row's button says "Use", so its node gets the product's name. The id test keeps
    // another node from being renamed if the button logged none.
    if (!ctx.log.empty() && ctx.log.back().id == use)
      ctx.log.back().label = "Use: " + std::string(display_name);
    ui::with_hover_help(ctx, r, clashes ? clash_refusal : "Use this product on the job",
                        ui::style_font(rl.look, rl.theme, StyleName::small));
    if (r.clicked) picked = product;
  }
  ImGui::EndGroup();
  return picked;
}

// One index runs over both lists, which keeps row ids distinct between them: with 3 own products,
// n = 3 is starters[0]. The ids follow the position and not the product, so a changed list gives a
// row's id to another product.
PickResult product_pick_list(ui::FrameContext& ctx, const RowLook& rl,
                             std::span<const job::Product> own,
                             std::span<const job::Product> starters, const RoomsOnlyChoice& choice,
                             const ClashTest& clashes) {
  PickResult result;
  ImDrawList* dl = ImGui::GetWindowDrawList();
  const float left = ImGui::GetCursorScreenPos().x;
  const float right = left + std::max(1.0f, ImGui::GetContentRegionAvail().x);
  const float s2 = token_gap(length(rl, LengthName::space_2));
  const float radius_md = token_radius(length(rl, LengthName::radius_md));
  ImFont* body = ui::style_font(rl.look, rl.theme, StyleName::body);
  const bool with_box = choice.present && choice.box.has_value();
  const float box_text = with_box ? text_width(body, choice.box->label) : 0;

  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, {0, 0});
  const std::size_t total = own.size() + starters.size();
  for (std::size_t n = 0; n < total; ++n) {
    const bool starter = n >= own.size();
    const job::Product& product = starter ? starters[n - own.size()] : own[n];
    // Drawn once, ahead of the first starter; with no starters the loop never gets here.
    if (starter && n == own.size()) {
      if (!own.empty()) ImGui::Dummy({1, s2});
      ImGui::SetCursorScreenPos({left, ImGui::GetCursorScreenPos().y});
      text_line(ctx, rl, ui::id("starter heading"), StyleName::strong, rl.colors.ink, "Starter");
      text_line(ctx, rl, ui::id("starter note"), StyleName::small, rl.colors.muted,
                "Built in, to use until you add your own. Copy one to your products to change it.");
      rule(rl, left, right);
    }
    const std::string name = shop::product_display_name(product);
    const bool clash = clashes && clashes(product);
    const float band_top = ImGui::GetCursorScreenPos().y;

    ImDrawListSplitter splitter;
    // Whether the row is hovered is known only after its content is drawn, yet the hover band
    // belongs behind it. Content goes to channel 1 and the band to channel 0, and the merge puts
    // channel 0 underneath.
    splitter.Split(dl, 2);
    splitter.SetCurrentChannel(dl, 1);
    ImGui::SetCursorScreenPos({left + row_pad, band_top + row_pad});
    std::optional<job::Product> used;
    within_right_edge(right, [&] {
      used =
          product_pick_row(ctx, rl, ui::id("pick row", n), product, name, clash, choice, box_text);
    });
    // The rectangle of the group that product_pick_row closed last, so no item may be submitted in
    // between.
    const ImVec2 content_min = ImGui::GetItemRectMin();
    const ImVec2 content_max = ImGui::GetItemRectMax();
    // The first pick in the frame stays. Checking both fields here and below means at most one of
    // them is ever set.
    if (used && !result.picked && !result.picked_for_rooms) result.picked = std::move(used);

    const ui::Rect area{content_min.x - 4, content_min.y - 2, right, content_max.y + 2};
    bool hovered = false;
    // A clashing row gets no buttons over it, so it neither lights up nor answers a click; the
    // card's note gives the reason.
    if (choice.present && !clash) {
      if (with_box) {
        const float text_x = right - s2 - box_text;
        const float line = body ? body->FontSize : ImGui::GetTextLineHeight();
        const float text_y = area.top + (area.height() - line) / 2;
        const ui::Rect box{text_x - s2, area.top, right, area.bottom};
        const ui::UiId box_id = ui::id("first pick only", n);
        // Submitted before the row's button, which covers the same place: ImGui gives the pointer
        // to the first of two overlapping items, so the other order would turn a click on the box
        // into a pick for the whole job.
        const ui::Response r = hit_button(box_id, box);
        ui::with_hover_help(ctx, r, choice.box->hover,
                            ui::style_font(rl.look, rl.theme, StyleName::small));
        ctx.log_node(box_id, ui::AccessRole::button, choice.box->label + ": " + name, box);
        // A null font and a size of 0 make ImGui use its current font and size, which matches the
        // line height measured above.
        dl->AddText(body, body ? body->FontSize : 0, {text_x, text_y}, ui::im_color(rl.colors.ink),
                    choice.box->label.data(), choice.box->label.data() + choice.box->label.size());
        hovered = hovered || r.hovered;
        if (ImGui::IsItemFocused())
          focus_ring(rl, {text_x - 3, text_y - 3, text_x + box_text + 3, text_y + line + 3});
        if (r.clicked && !result.picked && !result.picked_for_rooms)
          result.picked_for_rooms = product;
      }
      const ui::UiId row_id = ui::id("first pick", n);
      const ui::Response r = hit_button(row_id, area);
      ctx.log_node(row_id, ui::AccessRole::button, name, area);
      hovered = hovered || r.hovered;
      if (ImGui::IsItemFocused()) focus_ring(rl, area);
      if (r.clicked && !result.picked && !result.picked_for_rooms) result.picked = product;
    }
    // Either button counts, so pointing at the box lights the whole row.
    if (hovered) {
      ctx.cursor = ui::CursorShape::hand;
      splitter.SetCurrentChannel(dl, 0);
      dl->AddRectFilled({area.left, area.top}, {area.right, area.bottom},
                        ui::im_color(rl.colors.subtle), radius_md);
    }
    splitter.Merge(dl);
    // The buttons above moved the cursor, so the next position comes from the content: content 44
    // high puts the rule 4 + 44 + 4 = 52 below the band's top.
    ImGui::SetCursorScreenPos({left, content_max.y + row_pad});
    rule(rl, left, right);
  }
  ImGui::PopStyleVar();
  return result;
}

ui::Response library_field_row(ui::FrameContext& ctx, const RowLook& rl, std::string_view label,
                               std::string_view hint, float editor_width, const FieldEditor& editor,
                               const FieldLabel& label_column) {
  (void)ctx;
  const ImVec2 at = ImGui::GetCursorScreenPos();
  const float w = std::max(0.0f, ImGui::GetContentRegionAvail().x);
  const float h = length(rl, LengthName::control_h);
  ui::Response answer;
  ImGui::SetCursorScreenPos({at.x + w - editor_width, at.y});
  ImGui::BeginGroup();
  // The editor is drawn first, though it stands on the right, because the label column is given
  // its response. Without an editor the label gets an empty response.
  if (editor) answer = editor();
  ImGui::EndGroup();

  // Keeps 16 clear between the label and the editor: a row 520 wide with an editor of 240 leaves
  // the label 264.
  const float label_w = std::max(0.0f, w - editor_width - 16);
  float label_h = 0;
  ImGui::SetCursorScreenPos(at);
  ImGui::BeginGroup();
  within_right_edge(at.x + label_w, [&] {
    if (label_column) label_column(label, hint, h, answer);
  });
  ImGui::EndGroup();
  label_h = std::min(10'000.0f, ImGui::GetItemRectSize().y);

  ImGui::SetCursorScreenPos(at);
  // Both groups were placed by hand, so one item over the full width claims the row: as high as a
  // control, or higher when the label wraps.
  ImGui::Dummy({std::max(1.0f, w), std::max(h, label_h)});
  return answer;
}

// Text 90 wide with a frame padding of 12 gives 90 + 24 = 114.
float button_width_for_text(const RowLook& rl, StyleName style, std::string_view text) {
  return text_width(ui::style_font(rl.look, rl.theme, style), text) +
         2 * rl.look.light.style.FramePadding.x;
}

bool fitted_action_button(ui::FrameContext& ctx, const RowLook& rl, ui::UiId id,
                          const FittedLabels& labels, const std::optional<std::string>& disabled,
                          float room) {
  constexpr std::string_view plain = "Use in this job";
  std::string label = labels.label;
  std::string hover = labels.hover;
  // The room is measured only when a shorter label could help: a label equal to the short one, or
  // the plain words, stays however little room there is.
  const bool long_fits = labels.label == labels.short_label || labels.label == plain ||
                         room >= button_width_for_text(rl, StyleName::strong, labels.label);
  if (!long_fits) {
    label = labels.short_label;
    // The plain words drop what the long label said, so the hover text starts with it.
    if (labels.short_label == plain) hover = labels.label + ". " + labels.hover;
  }
  const ui::Response r =
      ui::accent_button(ctx, rl.look, rl.colors, id, label, !disabled.has_value(), 0,
                        length(rl, LengthName::control_h));
  // A reason in `disabled` both turns the button off and replaces its hover text.
  ui::with_hover_help(ctx, r, disabled ? *disabled : hover,
                      ui::style_font(rl.look, rl.theme, StyleName::small));
  return r.clicked;
}

bool secondary_action_button(ui::FrameContext& ctx, const RowLook& rl, ui::UiId id,
                             std::string_view label, std::string_view hover) {
  ui::ButtonStyle style =
      ui::plain_button_style(rl.look, ctx.dark ? ui::ThemeKind::dark : ui::ThemeKind::light);
  style.font = rl.theme.style(StyleName::strong).font;
  // Set for all three states, or the text would change color under the pointer.
  style.rest.text = rl.colors.ink;
  style.hovered.text = rl.colors.ink;
  style.pressed.text = rl.colors.ink;
  const ui::Response r = ui::styled_button(ctx, rl.look, id, label, style, true,
                                           button_width_for_text(rl, StyleName::strong, label),
                                           length(rl, LengthName::control_h));
  ui::with_hover_help(ctx, r, hover, ui::style_font(rl.look, rl.theme, StyleName::small));
  return r.clicked;
}

void swatch_color_picker(ui::FrameContext& ctx, ui::UiId id, job::Rgb current,
                         std::optional<job::Rgb>& out) {
  float rgb[3] = {current.red / 255.0f, current.green / 255.0f, current.blue / 255.0f};
  bool changed = false;
  {
    const ui::ScopedId scope(id);
    changed = ImGui::ColorPicker3("##swatch", rgb, ImGuiColorEditFlags_NoAlpha);
  }
  const ui::Response r = ui::last_item_response(id);
  ctx.log_node(id, ui::AccessRole::group, "Swatch color", r.rect);
  // Without an edit `out` keeps what it held, so a caller can tell "no change" from a color.
  if (!changed) return;
  const auto byte = [](float v) {
    // Rounds rather than cuts, so an untouched channel comes back as it was: 128 / 255 x 255 is
    // 128 again. The clamp comes before the narrowing, as a value past 255 would wrap round in a
    // byte.
    return static_cast<std::uint8_t>(std::clamp(std::lround(v * 255.0f), 0L, 255L));
  };
  out = job::Rgb{byte(rgb[0]), byte(rgb[1]), byte(rgb[2])};
}

void text_line(ui::FrameContext& ctx, const RowLook& rl, ui::UiId id, StyleName style,
               ui::Color color, std::string_view text) {
  ui::wrapped_text(ctx, rl.look, rl.theme, style, color, text, id);
}

}  // namespace plyfold::app::library
