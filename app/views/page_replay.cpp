/*
 * Redraws recorded pages on screen by replaying their marks in order through an ImGui draw list.
 * The list function works out one geometry for all pages, then for each page draws a caption and
 * the sheet and reports where the sheet landed. Page coordinates become screen coordinates by one
 * scale and the sheet's corner, with an optional quarter turn applied last. Clips and turns are
 * state that lasts from one mark to the next, so the marks can't be reordered or skipped at will.
 * Text is refitted to its recorded width because the screen fonts may measure differently, and
 * picture textures are kept in the frame context's memory between frames.
 */
#include "app/views/page_replay.hpp"

#include <imgui_internal.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <variant>

#include "app/canvas/painters/outline_fill.hpp"
#include "app/ui/core/imgui_color.hpp"
#include "app/ui/core/textures.hpp"
#include "app/ui/widgets/hover_help.hpp"
#include "app/views/to_32nd.hpp"
#include "base/text.hpp"
#include "picture/image_codec.hpp"
#include "picture/resize.hpp"

namespace plyfold::app::views {

namespace {

namespace item = report::pdf::item;

// A dashed line of a few points can't ask for millions of dashes.
constexpr std::size_t most_dashes = 20'000;

// Rounds to the nearest half: 9.3 gives 9.5 and 9.2 gives 9.
float to_half(float v) { return std::round(v * 2) / 2; }

// Counts the bytes that don't continue a UTF-8 sequence, so a two-byte letter such as é counts
// once.
std::size_t code_points(std::string_view text) {
  return static_cast<std::size_t>(std::ranges::count_if(
      text, [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// Recorded colours carry no alpha, so marks are drawn fully opaque.
ImU32 page_colour(job::Rgb c) { return IM_COL32(c.red, c.green, c.blue, 255); }

// A face's font nearest the size, with the em size it was baked at (the
// toolkit's own size is the em times the font's line height).
struct FaceFont {
  ImFont* font = nullptr;
  float em = 0;
  // A face baked at 16 and wanted at 12 scales its glyphs by 0.75. An unknown em gives 0, and the
  // callers check `em` before using the result.
  float scale(float size) const { return em > 0 ? size / em : 0; }
};

// The look hands back a font without saying which size it chose, so the entry holding the same
// font pointer supplies the baked size. A font not in the entries falls back to its own FontSize,
// and no font gives an em of 0.
FaceFont face_font(const ui::UiLook& look, int face, float size) {
  ImFont* font = look.font(ui::FontId{ui::font_family_by_number(face), size});
  for (const ui::FontEntry& e : look.fonts.entries) {
    if (e.font == font) return {font, e.id.size};
  }
  return {font, font != nullptr ? font->FontSize : 0};
}

// Each glyph's advance at the size, plus the spacing after each glyph, as
// on paper.
float glyph_run_width(const FaceFont& face, std::string_view text, float size, float spacing) {
  ImFont* font = face.font;
  if (font == nullptr || !(face.em > 0)) return 0;
  const float scale = face.scale(size);
  const char* s = text.data();
  const char* end = s + text.size();
  float width = 0;
  std::size_t glyphs = 0;
  while (s < end) {
    unsigned int c = 0;
    s += ImTextCharFromUtf8(&c, s, end);
    if (c == 0) break;
    const ImFontGlyph* g = font->FindGlyphNoFallback(static_cast<ImWchar>(c));
    if (g == nullptr) continue;
    width += g->AdvanceX * scale;
    ++glyphs;
  }
  // The spacing after the last glyph counts too: three glyphs at 0.5 add 1.5.
  return width + spacing * static_cast<float>(glyphs);
}

// A quarter turn anticlockwise as seen on screen, where y grows downwards. About (100, 100) the
// point (110, 100) goes to (100, 90), so text that ran to the right now runs upwards.
ScreenPoint turned(ScreenPoint p, std::optional<ScreenPoint> turn) {
  if (!turn) return p;
  return {turn->x + (p.y - turn->y), turn->y - (p.x - turn->x)};
}

ImVec2 im(ScreenPoint p) { return {p.x, p.y}; }

// The glyphs one by one from the line's top left, turned about the turn's
// centre when inside one: a turned text can't go through AddText, which
// drops glyphs outside the unturned clip.
void draw_glyph_run(ImDrawList& draw, const FaceFont& face, float size, ScreenPoint at,
                    std::string_view text, float spacing, ImU32 colour,
                    std::optional<ScreenPoint> turn) {
  ImFont* font = face.font;
  if (font == nullptr || !(face.em > 0) || font->ContainerAtlas == nullptr) return;
  const float scale = face.scale(size);
  const char* s = text.data();
  const char* end = s + text.size();
  float x = at.x;
  // The quads below take their texture coordinates from the font atlas, so the atlas has to be the
  // current texture until the matching pop.
  draw.PushTextureID(font->ContainerAtlas->TexID);
  while (s < end) {
    unsigned int c = 0;
    s += ImTextCharFromUtf8(&c, s, end);
    if (c == 0) break;
    const ImFontGlyph* g = font->FindGlyph(static_cast<ImWchar>(c));
    if (g == nullptr) continue;
    if (g->Visible) {
      const float x0 = x + g->X0 * scale, x1 = x + g->X1 * scale;
      const float y0 = at.y + g->Y0 * scale, y1 = at.y + g->Y1 * scale;
      // One quad is two triangles: six indices and four vertices, which PrimQuadUV then fills.
      // Each corner is turned on its own, while the pen `x` moves along the unturned line.
      draw.PrimReserve(6, 4);
      draw.PrimQuadUV(im(turned({x0, y0}, turn)), im(turned({x1, y0}, turn)),
                      im(turned({x1, y1}, turn)), im(turned({x0, y1}, turn)), {g->U0, g->V0},
                      {g->U1, g->V0}, {g->U1, g->V1}, {g->U0, g->V1}, colour);
    }
    x += g->AdvanceX * scale + spacing;
  }
  draw.PopTextureID();
}

// Walks the path and switches between dash and gap whenever `left` runs out. `left` carries over
// from one segment to the next, so the pattern runs on around corners: with 4 on and 2 off, a
// segment of 10 draws 0 to 4 and 6 to 10, and the next segment starts with the gap. `points` must
// not be empty when `closed` is set.
void draw_dashes(ImDrawList& draw, std::vector<ImVec2> points, bool closed, float on, float off,
                 float thickness, ImU32 colour) {
  if (closed) points.push_back(points.front());
  // A dash length that isn't positive, a negative gap or a NaN gives no pattern to walk, so the
  // line is drawn solid.
  if (!(on > 0) || !(off >= 0)) {
    draw.AddPolyline(points.data(), static_cast<int>(points.size()), colour, 0, thickness);
    return;
  }
  bool drawing = true;
  float left = on;  // of the dash or gap under way
  std::size_t dashes = 0;
  // Both loops watch the count, so on reaching the limit the rest of the path is left undrawn.
  for (std::size_t i = 1; i < points.size() && dashes < most_dashes; ++i) {
    ImVec2 a = points[i - 1];
    const ImVec2 b = points[i];
    float length = std::hypot(b.x - a.x, b.y - a.y);
    while (length > 0 && dashes < most_dashes) {
      const float step = std::min(left, length);
      const ImVec2 to{a.x + (b.x - a.x) * step / length, a.y + (b.y - a.y) * step / length};
      if (drawing) draw.AddLine(a, to, colour, thickness);
      a = to;
      length -= step;
      left -= step;
      if (left <= 0) {
        drawing = !drawing;
        left = drawing ? on : off;
        if (drawing) ++dashes;
        if (left <= 0) left = on;  // no gap: the next dash at once
      }
    }
  }
}

ImVec4 intersect(const ImVec4& a, const ImVec4& b) {
  return {std::max(a.x, b.x), std::max(a.y, b.y), std::min(a.z, b.z), std::min(a.w, b.w)};
}

// Replays the marks of one page whose corner is at (left, top).
void replay_marks(ImDrawList& draw, ui::FrameContext& ctx, const ui::UiLook& look,
                  const report::pdf::PageRecord& page, float left, float top, float L) {
  // The bottom entry is the clip in force on entry, which the caller has already narrowed to the
  // page. `clips` mirrors what this function pushes on the draw list, plus that one entry.
  std::vector<ImVec4> clips{draw._ClipRectStack.back()};
  std::optional<ScreenPoint> turn;
  // Captures `turn` by reference, so each mark is placed with the turn in force when it is
  // replayed.
  const auto on_screen = [&](report::pdf::PagePoint p) {
    return page_point_on_screen(left, top, L, p, turn);
  };
  const TextMeasure measure = [&](std::string_view text, int face, float size, float spacing) {
    return glyph_run_width(face_font(look, face, size), text, size, spacing);
  };
  for (const report::pdf::PageItem& mark : page.items) {
    if (const auto* fill = std::get_if<item::Polygon>(&mark)) {
      // Fewer than three points enclose no area.
      if (fill->points.size() <= 2) continue;
      std::vector<canvas::FloatPoint> pts;
      pts.reserve(fill->points.size());
      for (const auto& p : fill->points) {
        const ScreenPoint s = on_screen(p);
        pts.push_back({s.x, s.y});
      }
      canvas::fill_outline(draw, pts, page_colour(fill->colour));
    } else if (const auto* path = std::get_if<item::Polyline>(&mark)) {
      // Widths and dash lengths are recorded in page units and scale with the page.
      const float thickness = path->style.width * L;
      if (path->points.size() < 2 || !(thickness > 0)) continue;
      std::vector<ImVec2> pts;
      // One spare place for the first point, which draw_dashes appends again to close the path.
      pts.reserve(path->points.size() + 1);
      for (const auto& p : path->points) pts.push_back(im(on_screen(p)));
      const ImU32 colour = page_colour(path->colour);
      if (path->style.dashed != 0) {
        draw_dashes(draw, std::move(pts), path->closed != 0, path->style.dash_on * L,
                    path->style.dash_off * L, thickness, colour);
      } else {
        draw.AddPolyline(pts.data(), static_cast<int>(pts.size()), colour,
                         path->closed != 0 ? ImDrawFlags_Closed : 0, thickness);
      }
    } else if (const auto* text = std::get_if<item::Text>(&mark)) {
      const ScreenTextLayout laid = screen_text_layout(*text, L, measure);
      if (laid.skipped) continue;
      const FaceFont face = face_font(look, text->font, laid.size);
      if (face.font == nullptr || !(face.em > 0)) continue;
      // Laid out unturned from the page's corner; the glyphs turn after.
      const ScreenPoint at{left + text->x * L, top + text->y * L};
      float line_top = at.y;
      if (laid.width > 0)
        line_top = at.y + text->ascent * L - face.font->Ascent * face.scale(laid.size);
      draw_glyph_run(draw, face, laid.size, {at.x, line_top}, text->text, laid.spacing,
                     page_colour(text->colour), turn);
    } else if (const auto* clip = std::get_if<item::Clip>(&mark)) {
      const ScreenPoint a = on_screen({clip->rect.x, clip->rect.y});
      const ScreenPoint b =
          on_screen({clip->rect.x + clip->rect.width, clip->rect.y + clip->rect.height});
      // A quarter turn keeps the rectangle upright but can swap which corner is top left, so the
      // edges are sorted again.
      const ImVec4 rect{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x),
                        std::max(a.y, b.y)};
      clips.push_back(intersect(clips.back(), rect));
      // The rectangle is already cut to the clip below it, so ImGui is told not to intersect it
      // again.
      draw.PushClipRect({clips.back().x, clips.back().y}, {clips.back().z, clips.back().w}, false);
    } else if (std::holds_alternative<item::Unclip>(mark)) {
      // The page's own clip stays.
      if (clips.size() > 1) {
        clips.pop_back();
        draw.PopClipRect();
      }
    } else if (const auto* t = std::get_if<item::Turn>(&mark)) {
      // The centre is placed without the turn in force, so a second turn replaces the first and
      // doesn't add to it.
      turn = page_point_on_screen(left, top, L, {t->x, t->y}, std::nullopt);
    } else if (std::holds_alternative<item::Unturn>(mark)) {
      turn.reset();
    } else if (const auto* pic = std::get_if<item::Picture>(&mark)) {
      // Which of the two texture slots a picture uses depends on its alpha: with an alpha plane it
      // goes to the logo's, without one to the measure sheet's.
      const bool logo = pic->picture && pic->picture->alpha != nullptr;
      const ImTextureID texture = page_picture_texture(
          ctx,
          logo ? ui::PictureName::work_order_shop_logo : ui::PictureName::work_order_measure_sheet,
          pic->picture);
      if (texture == nullptr) continue;
      const report::pdf::PageRect& r = pic->place;
      // All four corners go through the turn, clockwise from the top left, so a turned picture
      // rotates with its page content.
      draw.AddImageQuad(texture, im(on_screen({r.x, r.y})), im(on_screen({r.x + r.width, r.y})),
                        im(on_screen({r.x + r.width, r.y + r.height})),
                        im(on_screen({r.x, r.y + r.height})));
    }
  }
  // Clips the page left open are popped here, so that the caller's own PopClipRect removes the
  // page's clip and not one of these.
  while (clips.size() > 1) {
    clips.pop_back();
    draw.PopClipRect();
  }
}

// The picture as straight RGBA at most `side` on its longer side.
std::optional<picture::RgbaImage> texture_pixels(const report::pdf::PdfPicture& pic,
                                                 std::uint32_t side) {
  if (!pic.pixels || pic.width == 0 || pic.height == 0) return std::nullopt;
  const std::size_t n = static_cast<std::size_t>(pic.width) * pic.height;
  // The colours must be exactly three bytes a pixel, or the copy below would run past their end.
  if (pic.pixels->size() != n * 3) return std::nullopt;
  picture::RgbaImage rgba{pic.width, pic.height, std::vector<std::uint8_t>(n * 4)};
  // An alpha plane of the wrong size is ignored and the picture is made opaque.
  const bool alpha = pic.alpha && pic.alpha->size() == n;
  for (std::size_t i = 0; i < n; ++i) {
    rgba.pixels[i * 4] = (*pic.pixels)[i * 3];
    rgba.pixels[i * 4 + 1] = (*pic.pixels)[i * 3 + 1];
    rgba.pixels[i * 4 + 2] = (*pic.pixels)[i * 3 + 2];
    rgba.pixels[i * 4 + 3] = alpha ? (*pic.alpha)[i] : 255;
  }
  side = std::max<std::uint32_t>(side, 1);
  if (pic.width <= side && pic.height <= side) return rgba;
  // Both sides shrink by one factor, set by the longer side. With a limit of 2048, 4000 by 3000
  // becomes 2048 by 1536. A very thin picture keeps at least 1 on its short side.
  const double shrink =
      static_cast<double>(side) / static_cast<double>(std::max(pic.width, pic.height));
  const auto scaled = [&](std::uint32_t v) {
    return std::max<std::uint32_t>(
        1, std::min<std::uint32_t>(side, static_cast<std::uint32_t>(std::lround(v * shrink))));
  };
  return picture::resize_rgba(rgba, scaled(pic.width), scaled(pic.height),
                              picture::ResizeFilter::triangle);
}

}  // namespace

// The 48 is two margins of 24. With 848 available, zoom 1 gives a page of 800 with margins of 24;
// zoom 1.25 gives a page of 1000 in a row of 1048, wider than the view; zoom 0.8 gives a page of
// 640 centred with margins of 104. Before zooming a page is at least 160 wide.
PageListGeometry page_list_geometry(float available, float zoom) {
  PageListGeometry g;
  g.page_width = std::fmax(available - 48, 160.0f) * zoom;
  g.row_width = std::isnan(available) ? available : std::max(available, g.page_width + 48);
  g.margin = std::fmax((g.row_width - g.page_width) / 2, 24.0f);
  return g;
}

// The recorded page is 816 by 1056 units, swapped for landscape. A portrait page drawn 408 wide
// has a scale of 0.5 and a height of 528.
PageScreenGeometry page_screen_geometry(bool landscape, float width) {
  const float L = width / (landscape ? 1056.0f : 816.0f);
  return {L, (landscape ? 816.0f : 1056.0f) * L};
}

// `turn` is a centre in screen coordinates, not page units, since it is applied after the scaling.
// With the corner at (100, 50) and scale 0.5, the point (200, 40) lands on (200, 70) when there is
// no turn.
ScreenPoint page_point_on_screen(float left, float top, float scale, report::pdf::PagePoint p,
                                 std::optional<ScreenPoint> turn) {
  return turned({left + p.x * scale, top + p.y * scale}, turn);
}

ScreenTextLayout screen_text_layout(const report::pdf::item::Text& text, float scale,
                                    const TextMeasure& measure) {
  ScreenTextLayout laid;
  const float size = to_half(text.size * scale);
  // Text under size 1 or made only of blanks is returned before `skipped` is cleared, and
  // replay_marks passes over it.
  if (!(size >= 1) || base::trim(text.text).empty()) return laid;
  laid.skipped = false;
  laid.size = size;
  laid.spacing = text.tracking * scale;
  laid.width = measure(text.text, text.font, size, laid.spacing);
  const float paper = text.width * scale;
  // A width within 3 percent of the paper's is left alone. Beyond that the size is scaled by the
  // ratio: size 10 measuring 50 against 55 on paper becomes 11. A single character is not
  // refitted.
  if (code_points(text.text) > 1 && paper > 0 && laid.width > 0 &&
      std::fabs(laid.width - paper) > 0.03f * paper) {
    // Never past four times the mark's own size, whatever the font says.
    laid.size = std::min(to_half(size * (paper / laid.width)), 4 * size);
    // Measured again because rounding to halves and the unscaled spacing can leave the new width a
    // little off the paper's.
    laid.width = measure(text.text, text.font, laid.size, laid.spacing);
  }
  return laid;
}

std::string page_caption_text(std::size_t index, std::string_view title) {
  return "Page " + std::to_string(index + 1) + ": " + std::string(title);
}

// Each name keeps one texture at a time, so asking for another picture under the same name
// releases the former texture. Pictures are compared by address, not by content.
ImTextureID page_picture_texture(ui::FrameContext& ctx, ui::PictureName name,
                                 const std::shared_ptr<const report::pdf::PdfPicture>& picture) {
  const ui::UiId id = ui::picture_id(name);
  const std::optional<ui::PageTexture> kept = ctx.memory.stored<ui::PageTexture>(id);
  if (kept && kept->picture.get() == static_cast<const void*>(picture.get())) return kept->texture;
  if (kept && kept->texture != nullptr && ctx.textures != nullptr) {
    ctx.textures->release_texture(kept->texture);
  }
  ui::PageTexture made{picture, nullptr};
  if (picture && ctx.textures != nullptr) {
    if (const auto pixels = texture_pixels(*picture, ui::usable_texture_side(ctx.textures))) {
      made.texture =
          ctx.textures->picture_texture_from_rgba(pixels->pixels, pixels->width, pixels->height);
    }
  }
  // A failed texture is stored as null as well, so the same picture isn't converted again every
  // frame.
  ctx.memory.store(id, made);
  return made.texture;
}

void page_caption(ui::FrameContext& ctx, const ui::UiLook& look, float row_width, float margin,
                  std::string_view text, const ui::TypeStyle& style, ui::Color colour) {
  ImFont* font = look.font(style.font);
  const float size = style.font.size;
  const ImVec2 at = ImGui::GetCursorScreenPos();
  float h = size;
  if (font != nullptr) {
    h = font->CalcTextSizeA(size, FLT_MAX, 0, text.data(), text.data() + text.size()).y;
    ImGui::GetWindowDrawList()->AddText(font, size, {at.x + margin, at.y}, ui::im_color(colour),
                                        text.data(), text.data() + text.size());
  }
  ctx.log_node(ui::id("page caption", text), ui::AccessRole::label, std::string(text),
               {at.x + margin, at.y, at.x + row_width, at.y + h});
  // The 6 is the space between the caption and its page.
  ImGui::Dummy({row_width, h + 6});
}

ui::Response draw_page_on_screen(ui::FrameContext& ctx, const ui::UiLook& look,
                                 const ui::Theme& theme, const ui::ThemeColors& colors,
                                 const report::pdf::PageRecord& page, std::size_t index,
                                 float width, float row_width, float margin) {
  (void)theme;
  const PageScreenGeometry g = page_screen_geometry(page.landscape, width);
  const ImVec2 row = ImGui::GetCursorScreenPos();
  const ui::UiId id = ui::id("page", index);
  // The whole row is reserved as one item, even for a page out of view, so the scroll range and
  // the pages below keep their places. The response's rectangle is then narrowed to the sheet
  // itself.
  ImGui::Dummy({row_width, g.height});
  ui::Response r = ui::last_item_response(id);
  const float left = row.x + margin;
  const float top = row.y;
  r.rect = {left, top, left + width, top + g.height};
  ctx.log_node(id, ui::AccessRole::image, page_caption_text(index, page.title), r.rect);
  // A page out of view is logged and returned like the others, but its marks are not replayed.
  if (!ImGui::IsRectVisible({left, top}, {left + width, top + g.height})) return r;
  ImDrawList& draw = *ImGui::GetWindowDrawList();
  draw.AddRectFilled({left, top}, {left + width, top + g.height}, IM_COL32_WHITE);
  // Intersected with the clip in force, so marks stay inside both the sheet and the scroll area.
  // replay_marks takes this clip as its base, so it must be pushed first.
  draw.PushClipRect({left, top}, {left + width, top + g.height}, true);
  replay_marks(draw, ctx, look, page, left, top, g.scale);
  draw.PopClipRect();
  // The border comes after the marks and outside the page's clip, so marks can't cover it and its
  // outer half isn't cut off.
  draw.AddRect({left, top}, {left + width, top + g.height}, ui::im_color(colors.border), 0, 0,
               static_cast<float>(colors.stroke_rule));
  return r;
}

// Appends to `tops` and `rects` without clearing them, so the caller passes them empty to have
// their indices match the pages'.
void work_order_pages_list(ui::FrameContext& ctx, const ui::UiLook& look, const ui::Theme& theme,
                           const ui::ThemeColors& colors, float zoom,
                           const std::vector<report::pdf::PageRecord>& pages,
                           std::optional<PageRequest> request, std::vector<float>& tops,
                           std::vector<ui::Rect>& rects) {
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, {0, 0});
  const float list_top = ImGui::GetCursorScreenPos().y;
  const PageListGeometry g = page_list_geometry(ImGui::GetContentRegionAvail().x, zoom);
  const ui::TypeStyle& caption = theme.style(ui::StyleName::small);
  const float gap = to_32nd(theme.length(ui::LengthName::space_3));
  for (std::size_t i = 0; i < pages.size(); ++i) {
    page_caption(ctx, look, g.row_width, g.margin, page_caption_text(i, pages[i].title), caption,
                 colors.muted);
    const ui::Response r = draw_page_on_screen(ctx, look, theme, colors, pages[i], i, g.page_width,
                                               g.row_width, g.margin);
    // Puts the sheet's top at the window's top, with its caption just above the edge. With the
    // scroll at 100, the window at 200 and the sheet at 650, the new scroll is 550. ImGui applies
    // it when the window next begins, so this frame still shows the old position.
    if (request && request->index == i && !request->already_scrolled) {
      ImGui::SetScrollY(ImGui::GetScrollY() + (r.rect.top - ImGui::GetWindowPos().y));
    }
    // `list_top` moves with the scroll just as the sheets do, so the difference doesn't depend on
    // the scroll position and can serve as a scroll target in a later frame.
    tops.push_back(r.rect.top - list_top);
    rects.push_back(r.rect);
    ImGui::Dummy({0, gap});
  }
  ImGui::PopStyleVar();
}

}  // namespace plyfold::app::views
