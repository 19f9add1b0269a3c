/*
 * Lays out lines that pair an amount with its waste share, and the caption-and-button rows of the
 * forms. Most of them measure their texts first, take the tallest as the line's height, set the
 * cursor by hand for each piece and close with end_row, which leaves one item round the whole
 * line. Widths are measured apart from the painting, so a text's style and wording must be the
 * same in both places. roll_rows ties two of them together: roll_line reports whether it found
 * room for the share, and if not roll_waste_line draws it underneath.
 */
#include "app/ui/panel/waste_rows.hpp"

#include <algorithm>
#include <array>
#include <vector>

#include "app/ui/core/imgui_color.hpp"
#include "app/ui/fields/field_widgets.hpp"
#include "app/ui/fields/properties_rows.hpp"
#include "app/ui/panel/panel_helpers.hpp"
#include "app/ui/widgets/button.hpp"

namespace plyfold::app::ui::panel {
namespace {

float space(const Theme& theme, LengthName n) { return theme.length(n); }

// Used both for measuring and for painting the marker, so the two agree: a share of "8%" gives
// "was 8%".
std::string was_text(const EarlierShare& earlier) { return "was " + earlier.share; }

// Steps the cursor past a row drawn from `at`, as one item of that size.
void end_row(ImVec2 at, ImVec2 size) {
  // The pieces moved the cursor by hand, so it goes back to the row's start first; the Dummy then
  // makes ImGui count the full extent and put the next item below it.
  ImGui::SetCursorScreenPos(at);
  ImGui::Dummy({std::max(size.x, 1.0f), std::max(size.y, 1.0f)});
}

// Must measure the same word in the same style as waste_caption paints, or the fit worked out in
// roll_rows is off.
float caption_width(const UiLook& look, const Theme& theme) {
  return text_extent(style_font(look, theme, StyleName::small), "Waste").x;
}

}  // namespace

// Takes off one leading "Waste ", blank included, because the rows paint that word as a caption of
// its own: "Waste 8%" gives "8%", and "8%" comes back unchanged.
std::string share_without_waste_word(std::string_view share) {
  constexpr std::string_view word = "Waste ";
  if (share.starts_with(word)) share.remove_prefix(word.size());
  return std::string(share);
}

// Matches the three codes exactly, capitals included; another unit is shown as it came.
std::string unit_words(std::string_view unit) {
  if (unit == "SY") return "square yards";
  if (unit == "SF") return "square feet";
  if (unit == "LF") return "feet";
  return std::string(unit);
}

// Splits at the last blank, so blanks within the number stay there: "1 250 SY" gives "1 250" and
// "square yards". Without a blank the whole text is the number and there is no unit.
AmountWords amount_words(std::string_view amount) {
  const auto blank = amount.rfind(' ');
  if (blank == std::string_view::npos) return {std::string(amount), std::nullopt};
  return {std::string(amount.substr(0, blank)), unit_words(amount.substr(blank + 1))};
}

Rect waste_trend_triangle(ImDrawList* painter, const ThemeColors& colors, ImVec2 centre,
                          bool went_down) {
  // The triangle is as wide as the box but only 0.8 of its height, 0.4 either side of the centre.
  const float half = trend_box / 2;
  const float rise = 0.4f * trend_box;
  if (went_down) {
    // Both triangles list their corners clockwise on screen, the order ImGui's anti-aliased fill
    // expects; keep it when changing the points.
    painter->AddTriangleFilled({centre.x - half, centre.y - rise},
                               {centre.x + half, centre.y - rise}, {centre.x, centre.y + rise},
                               im_color(colors.ok_ink));
  } else {
    painter->AddTriangleFilled({centre.x, centre.y - rise}, {centre.x + half, centre.y + rise},
                               {centre.x - half, centre.y + rise}, im_color(colors.warn_ink));
  }
  // The whole square is returned, not the triangle's tighter bounds.
  return {centre.x - half, centre.y - half, centre.x + half, centre.y + half};
}

// Adds up the same three parts earlier_waste_marker lays out: the triangle's box, space-1 and the
// words. Callers reserve room by this sum, so a change to one belongs in the other.
float earlier_waste_marker_width(const UiLook& look, const Theme& theme,
                                 const EarlierShare& earlier) {
  return trend_box + space(theme, LengthName::space_1) +
         text_extent(style_font(look, theme, StyleName::body), was_text(earlier)).x;
}

void earlier_waste_marker(FrameContext& ctx, const UiLook& look, const Theme& theme,
                          const ThemeColors& colors, UiId id, const EarlierShare& earlier) {
  ImFont* body = style_font(look, theme, StyleName::body);
  const std::string words = was_text(earlier);
  const ImVec2 text = text_extent(body, words);
  const float box_height = theme.style(StyleName::body).font.size;
  // Callers that centre the marker on a line work out this same maximum themselves; if the two
  // differ, the marker sits off the line's middle.
  const float height = std::max(box_height, text.y);
  const ImVec2 at = ImGui::GetCursorScreenPos();
  // The triangle is only painted and makes no item, so the end_row below is what gives it room in
  // the layout.
  waste_trend_triangle(ImGui::GetWindowDrawList(), colors,
                       {at.x + trend_box / 2, at.y + height / 2}, earlier.went_down);
  ImGui::SetCursorScreenPos(
      {at.x + trend_box + space(theme, LengthName::space_1), at.y + (height - text.y) / 2});
  styled_label(ctx, body, colors.muted, words, id.with("was"));
  end_row(at, {earlier_waste_marker_width(look, theme, earlier), height});
}

Response waste_caption(FrameContext& ctx, const UiLook& look, const Theme& theme,
                       const ThemeColors& colors, UiId id) {
  return styled_label(ctx, style_font(look, theme, StyleName::small), colors.muted, "Waste", id);
}

Response body_text_label(FrameContext& ctx, const UiLook& look, const Theme& theme,
                         std::string_view text, Color color, UiId id) {
  return styled_label(ctx, style_font(look, theme, StyleName::body), color, text, id);
}

// Tries key before title and takes the first that fits together with the caption and space-2. With
// a caption of 30, a space-2 of 8 and 100 available, a share 70 wide in key needs 108 and fails,
// while 55 in title needs 93 and is chosen. An exact fit counts; nullopt means neither fits.
std::optional<StyleName> pick_text_style_that_fits(const UiLook& look, const Theme& theme,
                                                   std::string_view share, float caption_width,
                                                   float available) {
  for (const StyleName style : {StyleName::key, StyleName::title}) {
    const float width = caption_width + space(theme, LengthName::space_2) +
                        text_extent(style_font(look, theme, style), share).x;
    if (width <= available) return style;
  }
  return std::nullopt;
}

void waste_row(FrameContext& ctx, const UiLook& look, const Theme& theme, const ThemeColors& colors,
               UiId area, UiId row, const WasteShare& share, std::string_view hover) {
  const float width = ImGui::GetContentRegionAvail().x;
  const Response r = properties_row(ctx, theme, area, row, width, 34, RowSense::hover);
  // The row's item has already moved the cursor on. The pieces below are placed back over the row,
  // so this position is kept and restored at the end.
  const ImVec2 after = ImGui::GetCursorScreenPos();
  const float middle = (r.rect.top + r.rect.bottom) / 2;
  ImFont* small = style_font(look, theme, StyleName::small);
  ImFont* body = style_font(look, theme, StyleName::body);

  const ImVec2 caption = text_extent(small, "Waste");
  ImGui::SetCursorScreenPos({r.rect.left, middle - caption.y / 2});
  waste_caption(ctx, look, theme, colors, row.with("caption"));

  const std::string shown = share_without_waste_word(share.share);
  const ImVec2 text = text_extent(body, shown);
  const float space_1 = space(theme, LengthName::space_1);
  // Two space-1 are counted: one between the share and the marker, one inside the marker between
  // the triangle and its words.
  const float reserve =
      share.earlier ? 2 * space_1 + trend_box + text_extent(body, was_text(*share.earlier)).x : 0;
  const float start = r.rect.left + caption.x + ImGui::GetStyle().ItemSpacing.x;
  // Pushes the share right until it and the marker end at the row's edge. With a start of 38, an
  // edge at 200, a text of 25 and no marker, 137 goes into take_back_step. When the room is too
  // small the 0 keeps the share from sliding left over the caption.
  const float gap = take_back_step(std::max(r.rect.right - start - text.x - reserve, 0.0f));
  ImGui::SetCursorScreenPos({start + gap, middle - text.y / 2});
  styled_label(ctx, body, colors.ink, shown, row.with("share"));
  if (share.earlier) {
    const float marker_height = std::max(theme.style(StyleName::body).font.size,
                                         text_extent(body, was_text(*share.earlier)).y);
    // A space-1 of space, then the marker: the triangle, space-1, its words.
    ImGui::SetCursorScreenPos({start + gap + text.x + space_1, middle - marker_height / 2});
    earlier_waste_marker(ctx, look, theme, colors, row.with("earlier"), *share.earlier);
  }
  paint_properties_rule(colors, r.rect);
  // Uses the row's response rather than a label's, so the help belongs to the whole row.
  with_hover_help(ctx, r, hover, look.font(look.text.small));
  ImGui::SetCursorScreenPos(after);
}

RollLineDrawn roll_line(FrameContext& ctx, const UiLook& look, const Theme& theme,
                        const ThemeColors& colors, UiId id, const RollLine& roll) {
  RollLineDrawn out;
  ImFont* strong = style_font(look, theme, StyleName::strong);
  ImFont* body = style_font(look, theme, StyleName::body);
  ImFont* key = style_font(look, theme, StyleName::key);
  ImFont* small = style_font(look, theme, StyleName::small);
  const ImVec2 at = ImGui::GetCursorScreenPos();
  const float right = at.x + ImGui::GetContentRegionAvail().x;
  // Stripped once here, so that the measuring and both ways of placing the share below work on the
  // same text.
  const std::optional<std::string> share =
      roll.share ? std::optional(share_without_waste_word(*roll.share)) : std::nullopt;

  const ImVec2 name = text_extent(strong, roll.product);
  const ImVec2 amount = text_extent(body, roll.amount);
  const ImVec2 caption = text_extent(small, "Waste");
  float height = std::max({swatch_size, name.y, amount.y});
  // Counts the share in key even if it later takes the smaller style or finds no room, so the
  // line's height doesn't depend on the width available.
  if (share) height = std::max({height, caption.y, text_extent(key, *share).y});
  if (share && roll.share_on_line && roll.earlier) {
    height = std::max(height, theme.style(StyleName::body).font.size);
  }
  const auto top_for = [&](float h) { return at.y + (height - h) / 2; };

  constexpr float spacing = 6;
  color_swatch(ImGui::GetWindowDrawList(), {at.x + swatch_size / 2, at.y + height / 2}, roll.swatch,
               colors);
  float x = at.x + swatch_size + spacing;
  ImGui::SetCursorScreenPos({x, top_for(name.y)});
  styled_label(ctx, strong, roll.text, roll.product, id.with("name"));
  x += name.x + spacing;
  ImGui::SetCursorScreenPos({x, top_for(amount.y)});
  // Only the amount is a copyable value; its answer travels out through roll_rows as the
  // function's result.
  out.copied = copyable_value(ctx, look, id.with("amount"),
                              LabelRun{roll.amount, theme.style(StyleName::body).font, roll.text},
                              roll.amount);
  x += amount.x;

  if (share && roll.share_on_line) {
    const float space_2 = space(theme, LengthName::space_2);
    // Part of space-6 is already covered by the line's spacing of 6, hence the subtraction; the 0
    // keeps the caption from moving back over the amount if space-6 is the smaller.
    x += take_back_step(std::max(space(theme, LengthName::space_6) - spacing, 0.0f)) + space_2;
    ImGui::SetCursorScreenPos({x, top_for(caption.y)});
    waste_caption(ctx, look, theme, colors, id.with("caption"));
    x += caption.x + space_2;
    const ImVec2 words = text_extent(key, *share);
    ImGui::SetCursorScreenPos({x, top_for(words.y)});
    const Response r = styled_label(ctx, key, roll.text, *share, id.with("share"));
    with_hover_help(ctx, r, share_hover, small);
    x += words.x;
    if (roll.earlier) {
      const float marker_height = std::max(theme.style(StyleName::body).font.size,
                                           text_extent(body, was_text(*roll.earlier)).y);
      ImGui::SetCursorScreenPos({x + space(theme, LengthName::space_1), top_for(marker_height)});
      earlier_waste_marker(ctx, look, theme, colors, id.with("earlier"), *roll.earlier);
    }
    // Set without asking for the width: share_on_line puts the share here even on a narrow line,
    // and roll_rows then adds no second one.
    out.share_placed = true;
  } else if (share) {
    // What is left for caption and share after the amount, with the spacing and space-3 kept
    // clear. With right at 300, x at 180 and a space-3 of 12 it is 300 - 186 - 12 = 102. A
    // negative room fits no style.
    const float room = right - (x + spacing) - space(theme, LengthName::space_3);
    if (const auto style = pick_text_style_that_fits(look, theme, *share, caption.x, room)) {
      // Right to left: the share at the line's end, "Waste" before it.
      ImFont* font = style_font(look, theme, *style);
      const ImVec2 words = text_extent(font, *share);
      const float share_left = right - words.x;
      ImGui::SetCursorScreenPos({share_left, top_for(words.y)});
      const Response r = styled_label(ctx, font, roll.text, *share, id.with("share"));
      with_hover_help(ctx, r, share_hover, small);
      ImGui::SetCursorScreenPos(
          {share_left - space(theme, LengthName::space_2) - caption.x, top_for(caption.y)});
      waste_caption(ctx, look, theme, colors, id.with("caption"));
      // When no style fits this stays false, which is how roll_rows learns that the share still
      // has to be drawn.
      out.share_placed = true;
    }
  }
  // Spans the full width available, however short the texts are.
  end_row(at, {right - at.x, height});
  return out;
}

void roll_waste_line(FrameContext& ctx, const UiLook& look, const Theme& theme,
                     const ThemeColors& colors, UiId id, const RollLine& roll, StyleName style) {
  // Returns before adding an item, so a roll without a share leaves no empty line.
  if (!roll.share) return;
  const std::string share = share_without_waste_word(*roll.share);
  ImFont* font = style_font(look, theme, style);
  const ImVec2 caption = text_extent(style_font(look, theme, StyleName::small), "Waste");
  const ImVec2 words = text_extent(font, share);
  const float height = std::max(caption.y, words.y);
  const ImVec2 at = ImGui::GetCursorScreenPos();
  ImGui::SetCursorScreenPos({at.x, at.y + (height - caption.y) / 2});
  waste_caption(ctx, look, theme, colors, id.with("caption"));
  ImGui::SetCursorScreenPos(
      {at.x + caption.x + space(theme, LengthName::space_2), at.y + (height - words.y) / 2});
  const Response r = styled_label(ctx, font, roll.text, share, id.with("share"));
  with_hover_help(ctx, r, share_hover, look.font(look.text.small));
  // Unlike roll_line's, this item is only as wide as its texts.
  end_row(at, {caption.x + space(theme, LengthName::space_2) + words.x, height});
}

bool roll_rows(FrameContext& ctx, const UiLook& look, const Theme& theme, const ThemeColors& colors,
               UiId id, const RollLine& roll) {
  const RollLineDrawn line = roll_line(ctx, look, theme, colors, id, roll);
  if (roll.share && !line.share_placed) {
    const std::string share = share_without_waste_word(*roll.share);
    // The second line has the full width to itself, so the larger style gets another chance. If
    // even title is too wide it is used all the same, so the share is never dropped.
    const StyleName style =
        pick_text_style_that_fits(look, theme, share, caption_width(look, theme),
                                  ImGui::GetContentRegionAvail().x)
            .value_or(StyleName::title);
    // The extra id step keeps this line's "caption" and "share" apart from labels of the same
    // names under roll_line's id.
    roll_waste_line(ctx, look, theme, colors, id.with("waste line"), roll, style);
  }
  return line.copied;
}

// Sets amount, rest and share end to end by their measured widths, so that they read as one
// sentence; ImGui's own spacing would open gaps between them. Each stays a separate item because
// each answers the pointer differently: the amount copies, while the rest and the share carry
// their own help.
bool order_line(FrameContext& ctx, const UiLook& look, const Theme& theme, UiId id,
                const OrderLine& line) {
  ImFont* body = style_font(look, theme, StyleName::body);
  const ImVec2 at = ImGui::GetCursorScreenPos();
  float x = at.x;
  const bool copied = copyable_value(
      ctx, look, id.with("amount"),
      LabelRun{line.amount, theme.style(StyleName::body).font, line.color}, line.amount);
  x += text_extent(body, line.amount).x;
  ImGui::SetCursorScreenPos({x, at.y});
  const Response rest = body_text_label(ctx, look, theme, line.rest, line.color, id.with("rest"));
  if (!line.rest_hover.empty())
    with_hover_help(ctx, rest, line.rest_hover, look.font(look.text.small));
  x += text_extent(body, line.rest).x;
  if (line.share) {
    ImGui::SetCursorScreenPos({x, at.y});
    // A label of its own, so that the share's help appears over the share and not over the comma.
    body_text_label(ctx, look, theme, ", ", line.color, id.with("comma"));
    x += text_extent(body, ", ").x;
    ImGui::SetCursorScreenPos({x, at.y});
    const Response share =
        body_text_label(ctx, look, theme, *line.share, line.color, id.with("share"));
    with_hover_help(ctx, share, share_hover, look.font(look.text.small));
    x += text_extent(body, *line.share).x;
  }
  // The amount's height stands for the line, as all the pieces are in body.
  end_row(at, {x - at.x, text_extent(body, line.amount).y});
  return copied;
}

// Hands the left part of the width to draw_line and puts the marker at the right. The callback
// must draw from the current cursor and leave it below its last item, because the line's height is
// read from where the cursor ends up.
bool order_line_with_earlier_waste(FrameContext& ctx, const UiLook& look, const Theme& theme,
                                   const ThemeColors& colors, UiId id, const EarlierShare& earlier,
                                   const std::function<bool(float width)>& draw_line) {
  const ImVec2 at = ImGui::GetCursorScreenPos();
  const float width = ImGui::GetContentRegionAvail().x;
  const float marker = earlier_waste_marker_width(look, theme, earlier);
  // The line gives way to the marker but keeps at least half the width. Of 200, with a space-3 of
  // 12, a marker of 70 leaves 118; a marker of 120 would leave 68, so the line gets 100.
  const float line_width =
      std::max(width - marker - space(theme, LengthName::space_3), 0.5f * width);
  // Cuts the line only at its sides: the huge vertical limits are intersected with the clip
  // already in force, so a scrolled panel still clips at its top and bottom.
  ImGui::PushClipRect({at.x, -1e9f}, {at.x + line_width, 1e9f}, true);
  const bool answer = draw_line(line_width);
  ImGui::PopClipRect();
  // The last item also moved the cursor by the item spacing, which isn't part of the line. This
  // must be read before the cursor is set for the marker.
  const float line_height = ImGui::GetCursorScreenPos().y - at.y - ImGui::GetStyle().ItemSpacing.y;
  const float marker_height =
      std::max(theme.style(StyleName::body).font.size,
               text_extent(style_font(look, theme, StyleName::body), was_text(earlier)).y);
  const float height = std::max(line_height, marker_height);
  // With the half-width rule in force the remainder can be negative; the gap is then 0 and the
  // marker starts right at the line's end.
  const float gap = take_back_step(std::max(width - line_width - marker, 0.0f));
  ImGui::SetCursorScreenPos({at.x + line_width + gap, at.y + (height - marker_height) / 2});
  earlier_waste_marker(ctx, look, theme, colors, id.with("earlier"), earlier);
  end_row(at, {width, height});
  return answer;
}

// Sets the number large, its unit smaller and an optional "Updating" note in one line, aligned at
// the bottom rather than centred.
bool area_value_row(FrameContext& ctx, const UiLook& look, const Theme& theme,
                    const ThemeColors& colors, UiId id, std::string_view amount, Color color,
                    bool updating) {
  const AmountWords words = amount_words(amount);
  ImFont* big = style_font(look, theme, StyleName::big);
  ImFont* title = style_font(look, theme, StyleName::title);
  ImFont* small = style_font(look, theme, StyleName::small);
  constexpr float spacing = 6;
  const ImVec2 number = text_extent(big, words.number);
  const ImVec2 unit = words.unit ? text_extent(title, *words.unit) : ImVec2{0, 0};
  // The unit's box reaches below its text so that its baseline stands
  // level with the number's when the bottoms line up.
  const float unit_box = words.unit ? unit.y + 0.3f * (theme.style(StyleName::big).font.size -
                                                       theme.style(StyleName::title).font.size)
                                    : 0;
  const ImVec2 pending = updating ? text_extent(small, "Updating") : ImVec2{0, 0};
  const float height = std::max({number.y, unit_box, pending.y});
  const ImVec2 at = ImGui::GetCursorScreenPos();

  ImGui::SetCursorScreenPos({at.x, at.y + height - number.y});
  // The label shows the number alone, but the last argument is the whole amount with its unit.
  const bool clicked =
      copyable_value(ctx, look, id.with("number"),
                     LabelRun{words.number, theme.style(StyleName::big).font, color}, amount);
  float x = at.x + number.x;
  // Without a unit neither its width nor the spacing before it is added, so "Updating" follows the
  // number directly.
  if (words.unit) {
    x += spacing;
    ImGui::SetCursorScreenPos({x, at.y + height - unit_box});
    styled_label(ctx, title, color, *words.unit, id.with("unit"));
    x += unit.x;
  }
  if (updating) {
    x += spacing;
    ImGui::SetCursorScreenPos({x, at.y + height - pending.y});
    styled_label(ctx, small, colors.muted, "Updating", id.with("updating"));
    x += pending.x;
  }
  end_row(at, {x - at.x, height});
  return clicked;
}

// Here the share comes first and the caption after it. The share is painted as given, so the word
// "Waste" has to be off it already.
void waste_share_line(FrameContext& ctx, const UiLook& look, const Theme& theme,
                      const ThemeColors& colors, UiId id, std::string_view share, StyleName style,
                      Color color) {
  ImFont* font = style_font(look, theme, style);
  const ImVec2 words = text_extent(font, share);
  const ImVec2 caption = text_extent(style_font(look, theme, StyleName::small), "Waste");
  const float gap = ImGui::GetStyle().ItemSpacing.x;
  const float height = std::max(words.y, caption.y);
  const ImVec2 at = ImGui::GetCursorScreenPos();
  // Both are centred on the line's height.
  ImGui::SetCursorScreenPos({at.x, at.y + (height - words.y) / 2});
  const Response r = styled_label(ctx, font, color, share, id.with("share"));
  with_hover_help(ctx, r, share_hover, look.font(look.text.small));
  ImGui::SetCursorScreenPos({at.x + words.x + gap, at.y + (height - caption.y) / 2});
  waste_caption(ctx, look, theme, colors, id.with("caption"));
  end_row(at, {words.x + gap + caption.x, height});
}

// Answers with cartons_text in the frame the number is clicked, else with nullopt. What it returns
// is the caller's text, not the number handed to copyable_value.
std::optional<std::string> carton_count_cell(FrameContext& ctx, const UiLook& look,
                                             const Theme& theme, const ThemeColors& colors, UiId id,
                                             std::uint64_t count, std::string_view cartons_text) {
  const std::string number = std::to_string(count);
  // Only exactly 1 is singular, so a count of 0 reads "0 cartons".
  const std::string_view word = count == 1 ? "carton" : "cartons";
  ImFont* big = style_font(look, theme, StyleName::big);
  ImFont* key = style_font(look, theme, StyleName::key);
  constexpr float spacing = 6;
  const ImVec2 figure = text_extent(big, number);
  const ImVec2 words = text_extent(key, word);
  const float height = std::max(figure.y, words.y);
  const ImVec2 at = ImGui::GetCursorScreenPos();
  ImGui::SetCursorScreenPos({at.x, at.y + height - figure.y});
  const bool clicked =
      copyable_value(ctx, look, id.with("count"),
                     LabelRun{number, theme.style(StyleName::big).font, colors.ink}, number);
  ImGui::SetCursorScreenPos({at.x + figure.x + spacing, at.y + height - words.y});
  styled_label(ctx, key, colors.ink, word, id.with("word"));
  end_row(at, {figure.x + spacing + words.x, height});
  if (!clicked) return std::nullopt;
  return std::string(cartons_text);
}

// Looks the key up by exact match, not the caption on the button, so a changed key falls to the
// general tip at the end. The views returned point at string literals and stay valid after the
// call.
std::string_view form_button_tip(std::string_view key) {
  struct Tip {
    std::string_view key, tip;
  };
  // The count has to follow the list: one entry too many doesn't compile, and one too few leaves
  // an entry with an empty key and tip.
  static constexpr std::array<Tip, 7> tips = {{
      {"Add notes", "Write notes that print for the installer"},
      {"Edit notes", "Change the notes that print for the installer"},
      {"Edit customer", "Change the customer's name, address or entry code"},
      {"Add the customer", "Type the customer's name, address and entry code"},
      {"Done with the notes", "Keep the notes and close the box"},
      {"Done with the product", "Keep what you typed and close the form"},
      {"Done with the customer", "Keep what you typed and close the form"},
  }};
  for (const Tip& t : tips) {
    if (t.key == key) return t.tip;
  }
  return "Open this to change it";
}

bool form_toggle_button(FrameContext& ctx, const UiLook& look, const ThemeColors& colors,
                        std::string_view caption, std::string_view key) {
  // The id is built from the key, so the caption can change while the button keeps its identity.
  const Response r = frameless_text_button(ctx, look.font(look.text.body), colors.accent, caption,
                                           id("form button", key));
  // Over its row: under it the section shows its own text (the notes, the
  // form's note), which the help must leave in view.
  with_hover_help_above(ctx, r, form_button_tip(key), look.font(look.text.small));
  return r.clicked;
}

bool form_header_row(FrameContext& ctx, const UiLook& look, const Theme& theme,
                     const ThemeColors& colors, UiId id, std::string_view caption,
                     std::string_view button, std::string_view key) {
  ImFont* strong = style_font(look, theme, StyleName::strong);
  const ImVec2 title = text_extent(strong, caption);
  // Measured in the font form_toggle_button paints with; another font here would move the button
  // off the right edge.
  const ImVec2 knob = text_extent(look.font(look.text.body), button);
  const float height = std::max(title.y, knob.y);
  const ImVec2 at = ImGui::GetCursorScreenPos();
  const float width = ImGui::GetContentRegionAvail().x;
  ImGui::SetCursorScreenPos({at.x, at.y + (height - title.y) / 2});
  styled_label(ctx, strong, colors.ink, caption, id.with("caption"));
  ImGui::SetCursorScreenPos({at.x + width - knob.x, at.y + (height - knob.y) / 2});
  bool clicked = false;
  {
    // Lets two rows use the same key without their buttons sharing an id.
    ScopedId scope(id);
    clicked = form_toggle_button(ctx, look, colors, button, key);
  }
  end_row(at, {width, height});
  return clicked;
}

// Puts the label at the left and the buttons against the right edge, and answers with the clicked
// entry's index in the order given, or nullopt.
std::optional<std::size_t> label_with_text_buttons(FrameContext& ctx, const UiLook& look,
                                                   const Theme& theme, const ThemeColors& colors,
                                                   UiId id, std::string_view label,
                                                   std::span<const TextButtonEntry> entries) {
  ImFont* body = style_font(look, theme, StyleName::body);
  const ImVec2 words = text_extent(body, label);
  float height = std::max(28.0f, words.y);
  std::vector<ImVec2> sizes;
  for (const TextButtonEntry& e : entries) {
    // One size per entry, in the same order, since the loop below reads both lists by the same
    // index.
    sizes.push_back(text_extent(look.font(look.text.body), e.text));
    height = std::max(height, sizes.back().y);
  }
  const ImVec2 at = ImGui::GetCursorScreenPos();
  const float width = ImGui::GetContentRegionAvail().x;
  ImGui::SetCursorScreenPos({at.x, at.y + (height - words.y) / 2});
  body_text_label(ctx, look, theme, label, colors.ink, id.with("label"));

  std::optional<std::size_t> clicked;
  const float gap = ImGui::GetStyle().ItemSpacing.x;
  float right = at.x + width;
  // From the last to the first, so that they read in the order given.
  for (std::size_t i = entries.size(); i-- > 0;) {
    right -= sizes[i].x;
    ImGui::SetCursorScreenPos({right, at.y + (height - sizes[i].y) / 2});
    // The index goes into the scope because the button's identity is its text, and two entries may
    // have the same text.
    ScopedId scope(id.with(std::to_string(i)));
    if (text_link_button(ctx, look, theme, colors, entries[i].text, entries[i].text,
                         entries[i].hover)) {
      clicked = i;
    }
    // Moves past the spacing only after the button is placed, so the last entry ends exactly at
    // the right edge.
    right -= gap;
  }
  end_row(at, {width, height});
  return clicked;
}

}  // namespace plyfold::app::ui::panel
