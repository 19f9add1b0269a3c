/*
 * Keeps what has been painted on the current page: the items in paint order, the open clips, the
 * polylines, the legend keys and the box around the content. The state is one object per thread,
 * so a page has to be painted and taken on the same thread. `reset_page_state` empties it, the
 * other functions add to it as shapes are drawn, and `take_page_text_state` reads out the legend
 * part.
 */
#include <cmath>

#include "base/arith.hpp"
#include "report/pdf/doc/page_record.hpp"

namespace plyfold::report::pdf {
inline namespace doc {

// The product counts only for kind 1: two keys of kind 5 with products 2 and 3 are the same key,
// two of kind 1 are not.
bool same_key(const LegendKey& a, const LegendKey& b) {
  if (a.kind != b.kind) return false;
  return a.kind != 1 || a.product == b.product;
}

BorrowGuarded<PageState>& this_thread_page_state() {
  thread_local BorrowGuarded<PageState> state;
  return state;
}

PageState page_state_copy() {
  return with_page_state([](PageState& s) { return s; });
}

void reset_page_state() {
  with_page_state([](PageState& s) { s = PageState{}; });
}

// Trims the rectangle to each open clip, then widens the box by what is left. With a clip at x 10
// of width 50, a shape from 0 to 100 counts as 10 to 60; one wholly outside adds nothing.
void grow_content_box(float left, float top, float right, float bottom) {
  with_page_state([&](PageState& s) {
    for (const PageRect& clip : s.clips) {
      // A NaN side takes the clip's; std::fmax/fmin pass NaN over so.
      left = std::fmax(left, clip.x);
      top = std::fmax(top, clip.y);
      right = std::fmin(right, clip.x + clip.width);
      bottom = std::fmin(bottom, clip.y + clip.height);
    }
    if (right < left || bottom < top) return;
    // A side still NaN after the clips slips through the comparisons above, so it has to be caught
    // before it reaches the box.
    if (std::isnan(left) || std::isnan(top) || std::isnan(right) || std::isnan(bottom)) return;
    if (!s.content_box) {
      s.content_box = BoxF{left, top, right, bottom};
      return;
    }
    BoxF& b = *s.content_box;
    b.left = std::fmin(b.left, left);
    b.top = std::fmin(b.top, top);
    b.right = std::fmax(b.right, right);
    b.bottom = std::fmax(b.bottom, bottom);
  });
}

void push_page_item(PageItem item) {
  with_page_state([&](PageState& s) { s.items.push_back(std::move(item)); });
}

void push_clip_record(const PageRect& rect) {
  with_page_state([&](PageState& s) {
    s.clips.push_back(rect);
    s.items.push_back(item::Clip{rect});
  });
}

void pop_clip_record() {
  with_page_state([](PageState& s) {
    if (!s.clips.empty()) s.clips.pop_back();
    s.items.push_back(item::Unclip{});
  });
}

void record_polyline_points(const std::vector<PagePoint>& points) {
  std::vector<WholePoint> whole;
  whole.reserve(points.size());
  for (const PagePoint& p : points) {
    // Halves round away from zero: 2.5 becomes 3 and -2.5 becomes -3.
    whole.push_back({base::saturating_i64(std::round(p.x)), base::saturating_i64(std::round(p.y))});
  }
  with_page_state([&](PageState& s) { s.polylines.push_back(std::move(whole)); });
}

void add_drawn_key(const LegendKey& key) {
  with_page_state([&](PageState& s) {
    for (const LegendKey& k : s.drawn_keys) {
      if (same_key(k, key)) return;
    }
    s.drawn_keys.push_back(key);
  });
}

void set_page_legend_keys(const std::vector<LegendKey>& keys) {
  with_page_state([&](PageState& s) { s.legend_keys = keys; });
}

std::vector<LegendKey> recorded_legend_kinds(const std::vector<LegendKey>& given,
                                             const std::vector<LegendKey>& recorded) {
  std::vector<LegendKey> kept;
  // The result follows the order of `given` and holds its keys, whatever order the shapes were
  // drawn in.
  for (const LegendKey& g : given) {
    for (const LegendKey& r : recorded) {
      if (same_key(g, r)) {
        kept.push_back(g);
        break;
      }
    }
  }
  return kept;
}

TakenPageText take_page_text_state(const std::vector<LegendKey>& kinds) {
  return with_page_state([&](PageState& s) {
    TakenPageText out;
    out.kept = recorded_legend_kinds(kinds, s.drawn_keys);
    // Moves the legend keys out and leaves that list empty; the drawn keys stay.
    out.taken = std::exchange(s.legend_keys, {});
    return out;
  });
}

}  // namespace doc
}  // namespace plyfold::report::pdf
