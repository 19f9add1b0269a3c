// The about window's content and its notices, driven headless: the widths,
// the header with and without the icon, the toggle, and the notices drawn
// paragraph by paragraph.
#include "app/settings/about_contents.hpp"

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <string>
#include <utility>

#include "app/os/start_log.hpp"
#include "app/settings/notices_layout.hpp"
#include "app/settings/shortcuts_window.hpp"
#include "app/ui/core/fonts.hpp"
#include "app/ui/core/ui_harness.hpp"
#include "base/text.hpp"
#include "logged_node.hpp"
#include "report/notices.hpp"

namespace plyfold::app::settings {
namespace {

// The characters drawn this frame, in the order drawn, read back from the
// glyph quads of the draw lists (white space draws nothing, so it is not
// there).
std::string drawn_text() {
  // A vertex carries no character, just its place in the atlas, so each visible glyph is filed
  // under the UV of its top left corner. Exact floats work as keys because ImGui copies a glyph's
  // UVs into its quad unchanged unless it clips the glyph itself.
  std::map<std::pair<float, float>, ImWchar> glyphs;
  for (const ImFont* font : ImGui::GetIO().Fonts->Fonts) {
    for (const ImFontGlyph& g : font->Glyphs) {
      if (g.Visible) glyphs[{g.U0, g.V0}] = static_cast<ImWchar>(g.Codepoint);
    }
  }
  std::string out;
  const ImDrawData* data = ImGui::GetDrawData();
  for (int i = 0; i < data->CmdListsCount; ++i) {
    const ImVector<ImDrawVert>& v = data->CmdLists[i]->VtxBuffer;
    // Stopping at k + 3 keeps the look ahead inside the buffer. A vertex that starts no glyph
    // moves on by one and a glyph by four, since the shapes between the texts need not come in
    // fours.
    for (int k = 0; k + 3 < v.Size; ++k) {
      const auto it = glyphs.find({v[k].uv.x, v[k].uv.y});
      // A glyph's quad: its corners' UVs are the glyph's, in order.
      if (it == glyphs.end() || v[k + 1].uv.y != v[k].uv.y || v[k + 3].uv.x != v[k].uv.x) {
        continue;
      }
      // Characters beyond ASCII are left out, as without_space leaves them out of the text this is
      // compared with.
      if (it->second < 0x80) out += static_cast<char>(it->second);
      k += 3;
    }
  }
  return out;
}

std::string without_space(std::string_view text) {
  std::string out;
  for (const char c : text) {
    // Where char is signed, bytes from 0x80 up are negative and would pass for ASCII without the
    // cast.
    if (static_cast<unsigned char>(c) >= 0x80) continue;
    if (std::isspace(static_cast<unsigned char>(c)) == 0) out += c;
  }
  return out;
}

// Every vertex reachable from its command's offset with 16-bit indices.
void expect_16_bit_reach() {
  const ImDrawData* data = ImGui::GetDrawData();
  for (int i = 0; i < data->CmdListsCount; ++i) {
    const ImDrawList& list = *data->CmdLists[i];
    for (int c = 0; c < list.CmdBuffer.Size; ++c) {
      // Commands that share an offset share a block of vertices, which runs to the next different
      // offset or to the buffer's end. With offsets 0, 0 and 60000 in a buffer of 70000, the
      // blocks are 60000, 60000 and 10000 long.
      const unsigned int from = list.CmdBuffer[c].VtxOffset;
      unsigned int to = static_cast<unsigned int>(list.VtxBuffer.Size);
      for (int d = c + 1; d < list.CmdBuffer.Size; ++d) {
        if (list.CmdBuffer[d].VtxOffset != from) {
          to = list.CmdBuffer[d].VtxOffset;
          break;
        }
      }
      EXPECT_LT(to - from, 65536u) << "draw list " << i << ", command " << c;
    }
  }
}

// Draws the about window's contents with the flags its host would hold. A click changes those
// flags in place and they last from frame to frame, so a test can read them after a click or set
// them before a frame.
class About : public ::testing::Test {
 protected:
  void draw(ui::FrameContext&) {
    about_contents(ui.ctx, ui.look, ui.theme(), ui.colors(), notices_shown, close_asked, icon);
  }
  void frames(int n = 3) {
    for (int i = 0; i < n; ++i) ui.frame([&](ui::FrameContext& ctx) { draw(ctx); });
  }
  // The button's place comes from the last frame's log, so a frame showing it must have been drawn
  // first.
  void click(std::string_view button) {
    const ui::Rect r = node(ui::AccessRole::button, button).rect;
    ui.click(r, [&](ui::FrameContext& ctx) { draw(ctx); });
  }
  // Refers to a node of the logged frame: copy what you need from it before drawing another.
  const ui::AccessNode& node(ui::AccessRole role, std::string_view label) {
    return test::logged_node(ui.ctx, role, label);
  }
  float width() { return node(ui::AccessRole::group, "about").rect.width(); }

  ui::test::UiHarness ui;
  bool notices_shown = false;
  bool close_asked = false;
  std::optional<ImTextureID> icon;
};

TEST_F(About, TheFirstFrameIs440WideWithoutTheNotices) {
  frames(1);
  EXPECT_EQ(width(), 440);
  EXPECT_EQ(ui.ctx.find_node(ui::AccessRole::group, "notices"), nullptr);
  EXPECT_NE(ui.ctx.find_node(ui::AccessRole::button, "Third-party licenses"), nullptr);
  EXPECT_NE(ui.ctx.find_node(ui::AccessRole::heading, "Plyfold Pro"), nullptr);
  EXPECT_NE(ui.ctx.find_node(ui::AccessRole::label, "Version " + std::string(os::version_text())),
            nullptr);
  // Pins the release number, so this line has to change along with it.
  EXPECT_TRUE(std::string(os::version_text()).starts_with("1.0.0 ("));
  EXPECT_NE(ui.ctx.find_node(
                ui::AccessRole::label,
                "From a blank page to the work order, for flooring salespeople and estimators. "
                "Check every measurement and cut before it's ordered or installed."),
            nullptr);
  EXPECT_NE(ui.ctx.find_node(
                ui::AccessRole::label,
                "Built with open-source software and fonts, each used under its own license."),
            nullptr);
  // The middle of the line is left open, so its two ends are looked for over the whole log instead
  // of one fixed label.
  bool rights = false;
  for (const ui::AccessNode& n : ui.ctx.log) {
    rights = rights || (n.label.starts_with("\u00A9 ") && n.label.ends_with(" Plyfold, LLC"));
  }
  EXPECT_TRUE(rights) << "the maker's rights line";
}

TEST_F(About, TheToggleUnfoldsTheNoticesAt640InAScrollAreaOfAtMost380) {
  frames(1);
  click("Third-party licenses");
  EXPECT_TRUE(notices_shown);
  frames();
  EXPECT_EQ(width(), 640);
  const ui::Rect area = node(ui::AccessRole::group, "notices").rect;
  EXPECT_LE(area.height(), 380);
  EXPECT_GT(area.height(), 300) << "the notices fill their area";
  EXPECT_NE(ui.ctx.find_node(ui::AccessRole::button, "Hide the licenses"), nullptr);
  click("Hide the licenses");
  EXPECT_FALSE(notices_shown);
  frames(1);
  EXPECT_EQ(width(), 440);
}

TEST_F(About, CloseAsksAndTheHostOpensItAgainFolded) {
  notices_shown = true;
  frames();
  click("Close");
  // The contents just ask to be closed; nothing here closes a window or folds the notices.
  EXPECT_TRUE(close_asked);
  // The host drops both flags together when it closes the window.
  notices_shown = false;
  close_asked = false;
  frames(1);
  EXPECT_EQ(width(), 440);
  EXPECT_NE(ui.ctx.find_node(ui::AccessRole::button, "Third-party licenses"), nullptr);
}

TEST_F(About, WithoutTheIconTheNameAndVersionStartAtTheLeftEdge) {
  frames(1);
  const float left = node(ui::AccessRole::group, "about").rect.left;
  EXPECT_EQ(node(ui::AccessRole::heading, "Plyfold Pro").rect.left, left);
  EXPECT_EQ(ui.ctx.find_node(ui::AccessRole::image, "icon-small"), nullptr);
  // The fonts' atlas is a texture that is already there. Which picture it shows doesn't matter, as
  // only the places of the nodes are checked.
  icon = ImGui::GetIO().Fonts->TexID;
  frames(1);
  const ui::AccessNode& image = node(ui::AccessRole::image, "icon-small");
  EXPECT_EQ(image.rect.width(), 64);
  EXPECT_EQ(image.rect.height(), 64);
  EXPECT_EQ(node(ui::AccessRole::heading, "Plyfold Pro").rect.left, left + 64 + 12);
}

TEST_F(About, TheTogglesAndCloseHoverHelp) {
  frames(1);
  // Ten frames of a tenth of a second make a full second of hovering, time enough for the tooltip
  // to come up.
  ui.delta = 0.1f;
  const auto hover = [&](std::string_view label) {
    const ui::Rect r = node(ui::AccessRole::button, label).rect;
    ui.move_to((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    frames(10);
    for (const ui::AccessNode& n : ui.ctx.log) {
      if (n.role == ui::AccessRole::tooltip) return n.label;
    }
    // With no tooltip the empty text fails the comparison, which then shows the help that was
    // expected.
    return std::string();
  };
  EXPECT_EQ(hover("Third-party licenses"),
            "Show the licenses of the free software inside Plyfold Pro");
  EXPECT_EQ(hover("Close"), "Close this\u00A0(Esc)");
  notices_shown = true;
  // The button changes its caption with the flag, so a frame must log the new one before it can be
  // hovered.
  frames(1);
  EXPECT_EQ(hover("Hide the licenses"), "Hide the list of licenses");
}

TEST(NoticeParagraphs, SplitAtBlankLines) {
  // Two empty lines stand before "Three". The line of a space, a tab and a carriage return counts
  // as blank too, and the break at the very end starts no paragraph.
  const std::string_view text = "One\nline two\n\n\nThree\n \t\r\nFour\n";
  const std::vector<NoticeParagraph> ps = notice_paragraphs(text);
  ASSERT_EQ(ps.size(), 3u);
  // A paragraph is a start and a size within the text, not a copy, so it means something only
  // beside the text it was split from.
  EXPECT_EQ(text.substr(ps[0].start, ps[0].size), "One\nline two");
  EXPECT_EQ(ps[0].blank_lines_before, 0u);
  EXPECT_EQ(text.substr(ps[1].start, ps[1].size), "Three");
  EXPECT_EQ(ps[1].blank_lines_before, 2u);
  EXPECT_EQ(text.substr(ps[2].start, ps[2].size), "Four");
  EXPECT_EQ(ps[2].blank_lines_before, 1u);
  EXPECT_TRUE(notice_paragraphs("").empty());
  EXPECT_TRUE(notice_paragraphs("\n\n").empty());
  EXPECT_EQ(notice_paragraphs("\nA").front().blank_lines_before, 1u);
}

TEST(NoticesLayout, EveryByteOfTheTextLiesInAParagraphOrABlankLine) {
  const std::string text = report::notices_text();
  std::string joined;
  for (const NoticeParagraph& p : notice_paragraphs(text)) {
    // One break ends the paragraph before and each blank line adds another, so two blank lines
    // give three breaks. The first paragraph has none before it to end.
    joined += std::string(p.blank_lines_before + (joined.empty() ? 0 : 1), '\n');
    joined += text.substr(p.start, p.size);
  }
  EXPECT_EQ(without_space(joined), without_space(text)) << "nothing is cut";
}

TEST(NoticesLayout, TheParagraphsInViewAreThoseMeetingTheBand) {
  // Three paragraphs of 10, 20 and 30, a blank line of 5 before the last
  // two: tops 0, 15 and 40.
  const std::vector<float> heights = {10, 20, 30};
  std::size_t next = 0;
  // The heights are handed out in the order asked for, so the layout must measure each paragraph
  // once, from the top down; a fourth call would read past the list. The tops follow as 10 + 5 =
  // 15 and 15 + 20 + 5 = 40, and the height as 40 + 30 = 70.
  const NoticesLayout layout =
      lay_out_notices("a\n\nb\n\nc", 100, 12, 5, [&](std::string_view) { return heights[next++]; });
  EXPECT_EQ(layout.tops, (std::vector<float>{0, 15, 40}));
  EXPECT_EQ(layout.height, 70);
  struct Case {
    float top, bottom;
    ParagraphRange want;
  };
  // A range is the first paragraph and one past the last, and touching an edge is not meeting it:
  // a band ending at 15 misses the paragraph that starts there, one ending at 16 takes it in. A
  // band within a blank line gives an empty range at the paragraph below, and one past the end
  // gives {3, 3}.
  const Case cases[] = {{0, 5, {0, 1}},   {0, 15, {0, 1}},  {0, 16, {0, 2}},
                        {10, 15, {1, 1}}, {12, 14, {1, 1}}, {34, 41, {1, 3}},
                        {35, 40, {2, 2}}, {0, 100, {0, 3}}, {70, 90, {3, 3}}};
  for (const Case& c : cases) {
    EXPECT_EQ(notices_in_view(layout, c.top, c.bottom), c.want) << c.top << " " << c.bottom;
  }
}

// The notices alone in their area, as the about window shows them.
class Notices : public ::testing::Test {
 protected:
  // Gives back how many paragraphs the area painted.
  std::size_t frame() {
    return ui.frame([&](ui::FrameContext& ctx) {
      return notices_area(ctx, ui::id("about contents").with("notices"), text, small,
                          ui.colors().ink, 640, 380);
    });
  }
  // Needs a frame drawn before it, as the area's place is read from the log without a check for
  // null. The pointer has to be over the area for the wheel to scroll it, and the second frame
  // lets the scroll show in what is painted. Negative notches go down.
  void wheel(float notches) {
    const ui::Rect r = ui.ctx.find_node(ui::AccessRole::group, "notices")->rect;
    ui.move_to(r.left + 20, r.top + 20);
    ui.wheel = notches;
    frame();
    frame();
  }

  ui::test::UiHarness ui;
  // The fields are set up in the order declared: this one needs ui above it, and paragraphs needs
  // text.
  ImFont* small = ui.look.font(ui.theme().style(ui::StyleName::small).font);
  std::string text = report::notices_text();
  std::vector<NoticeParagraph> paragraphs = notice_paragraphs(text);
};

TEST_F(Notices, ATextOfNinetyThousandCharactersStaysWithin16BitIndices) {
  // Long enough that one wrapped label would reserve past 65,536 vertices.
  const std::string once = text;
  // The text is eight copies of the notices and one last line. The check on its size keeps the
  // test telling if the notices themselves get shorter.
  for (int i = 0; i < 7; ++i) text += "\n\n" + once;
  text += "\n\nThe very last paragraph of a long text.";
  ASSERT_GT(text.size(), 80000u);
  // The old starts and sizes belong to the shorter text.
  paragraphs = notice_paragraphs(text);
  frame();
  frame();
  expect_16_bit_reach();
  // Far more than the text is high, so the scroll stops at its end.
  wheel(-1000000);
  EXPECT_NE(drawn_text().find("Theverylastparagraphofalongtext."), std::string::npos);
  expect_16_bit_reach();
}

TEST_F(Notices, ScrolledToTheEndTheLastParagraphIsDrawnWithin16BitIndices) {
  frame();
  frame();
  wheel(-100000);
  const NoticeParagraph& last = paragraphs.back();
  const std::string words = without_space(text.substr(last.start, last.size));
  // Keeps the subtraction below from wrapping around. Only the last 20 characters are looked for,
  // as a long paragraph may begin above the view.
  ASSERT_GT(words.size(), 20u);
  EXPECT_NE(drawn_text().find(words.substr(words.size() - 20)), std::string::npos)
      << "the last words of the notices are drawn";
  expect_16_bit_reach();
  const std::string first = without_space(text.substr(paragraphs[0].start, paragraphs[0].size));
  EXPECT_EQ(drawn_text().find(first), std::string::npos) << "the first paragraph is out of view";
}

TEST_F(Notices, AFrameInTheMiddlePaintsOnlyTheParagraphsInView) {
  frame();
  const std::size_t at_top = frame();
  EXPECT_GT(at_top, 0u);
  EXPECT_LT(at_top, paragraphs.size());
  wheel(-6);
  const std::size_t in_middle = frame();
  EXPECT_GT(in_middle, 0u);
  EXPECT_LT(in_middle, paragraphs.size() / 2) << "of " << paragraphs.size();
  const std::string first = without_space(text.substr(paragraphs[0].start, paragraphs[0].size));
  // The first paragraph being gone proves that the wheel moved the text, so the count was not
  // taken at the top again.
  EXPECT_EQ(drawn_text().find(first), std::string::npos);
}

// Every code point the list and the notices show is in the fonts' atlas.
TEST(GlyphRanges, HoldTheNoticesAndTheShortcutList) {
  const std::span<const ImWchar> ranges = ui::built_in_glyph_ranges();
  const auto in_ranges = [&](char32_t c) {
    // ImGui's ranges are pairs of first and last code point, both included, ended by a zero: the
    // pair 0x20, 0xFF would hold U+00E9.
    for (std::size_t i = 0; i + 1 < ranges.size() && ranges[i] != 0; i += 2) {
      if (c >= ranges[i] && c <= ranges[i + 1]) return true;
    }
    return false;
  };
  std::string texts = report::notices_text();
  for (const ShortcutGroup& g : shortcut_groups()) {
    texts += g.title;
    for (const ShortcutEntry& e : g.entries) texts += e.keys + e.what;
  }
  const std::optional<std::u32string> points = base::decode_utf8(texts);
  ASSERT_TRUE(points.has_value()) << "the texts are UTF-8";
  for (const char32_t c : *points) {
    // Line breaks and tabs move the text along and need no glyph. Any other character missing from
    // the ranges would be drawn as the font's fallback.
    if (c == U'\n' || c == U'\t') continue;
    EXPECT_TRUE(in_ranges(c)) << "U+" << std::hex << static_cast<std::uint32_t>(c);
  }
}

}  // namespace
}  // namespace plyfold::app::settings
