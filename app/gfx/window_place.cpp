/*
 * Carries the window's placement from frame to frame and decides when it reaches the file.
 * placement_saver seeds the state; placement_on_frame then runs a single screen check that may ask
 * for a new size and corner, derives this frame's placement from the last one, and writes it or
 * books a repaint to write it later. The last normal geometry is kept through maximized, minimized
 * and full-screen frames.
 */
#include "app/gfx/window_place.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace plyfold::app::gfx {

namespace {

constexpr float default_width = 1500;
constexpr float default_height = 920;

// Rounds and clamps to T's range, since converting an out-of-range double to an integer is
// undefined. For std::uint32_t with low 1, a width of 0.3 gives 1.
template <typename T>
T held(double v, double low) {
  const double r = std::round(v);  // halves away from zero
  const double lo = std::max(low, static_cast<double>(std::numeric_limits<T>::min()));
  const double hi = static_cast<double>(std::numeric_limits<T>::max());
  // Negated so that NaN, which fails every comparison, also ends at the lower bound.
  if (!(r >= lo)) return static_cast<T>(lo);
  if (r > hi) return std::numeric_limits<T>::max();
  return static_cast<T>(r);
}

// The inner size and outer corner that centre a window on the monitor.
struct Centred {
  double width, height, x, y;
};
// The corner never goes negative: 1500 × 920 on a 1920 × 1080 monitor lands at 210, 80, while a
// window larger than its monitor starts at 0, 0.
Centred centred(double monitor_w, double monitor_h, double w, double h) {
  return {w, h, std::max((monitor_w - w) / 2, 0.0), std::max((monitor_h - h) / 2, 0.0)};
}

}  // namespace

PlacementSaver placement_saver(std::optional<store::PlacementFile> file,
                               std::optional<store::WindowPlacement> read, bool refused_at_start) {
  PlacementSaver saver;
  saver.file = std::move(file);
  // Counting the read placement as already saved means an unmoved window causes no write.
  saver.saved = read;
  saver.current = read;
  saver.refused_at_start = refused_at_start;
  return saver;
}

void placement_on_frame(PlacementSaver& saver, ui::FrameContext& ctx, PlacementWrite save) {
  const ui::ViewportInfo& v = ctx.viewport;
  // Without a known monitor or window size nothing can be judged; such a frame doesn't use up the
  // first-frame state either.
  if (!saver.file || !(v.monitor_width > 0) || !(v.monitor_height > 0) || !(v.inner.width() > 0) ||
      !(v.outer.width() > 0)) {
    return;
  }
  const bool closing = ctx.out.close || (ctx.close_requested && !ctx.out.cancel_close);
  const double now = ctx.now;
  const bool first = !saver.seen_frame;
  saver.seen_frame = true;
  const bool normal = !v.maximized && !v.full_screen && !v.minimized;

  // The one check against the screen.
  if (normal && !saver.screen_check_done) {
    saver.screen_check_done = true;
    // On later frames a corner more than 2 units from the recorded one means the window has been
    // moved since, and it is then left alone.
    const bool where_put = first || !saver.current ||
                           (std::abs(v.outer.left - saver.current->x) <= 2 &&
                            std::abs(v.outer.top - saver.current->y) <= 2);
    const float x = v.outer.left, y = v.outer.top;
    const float w = v.outer.width(), h = v.outer.height();
    // On a 1920 × 1080 monitor, a left edge past 1820 or a top past 1040 counts as off.
    const bool off = y < -16 || y > v.monitor_height - 40 || x + w < 100 ||
                     x > v.monitor_width - 100 || w > v.monitor_width || h > v.monitor_height;
    if (where_put && (off || saver.refused_at_start)) {
      // A window that is on its screen but had its placement refused keeps its size and is only
      // centred.
      const double iw = off ? std::min<double>(v.monitor_width, default_width) : v.inner.width();
      const double ih = off ? std::min<double>(v.monitor_height, default_height) : v.inner.height();
      const Centred c = centred(v.monitor_width, v.monitor_height, iw, ih);
      ctx.out.inner_size = std::pair{held<int>(c.width, 1), held<int>(c.height, 1)};
      ctx.out.outer_position = std::pair{held<int>(c.x, -1e9), held<int>(c.y, -1e9)};
      // This geometry is about to be replaced, so it is not recorded.
      return;
    }
  }

  // This frame's placement.
  store::WindowPlacement p;
  // Starting from the last placement lets the branches below change only the maximized flag and
  // keep the normal size and corner to restore.
  if (saver.current) {
    p = *saver.current;
  } else {
    const double iw = std::min<double>(v.monitor_width, default_width);
    const double ih = std::min<double>(v.monitor_height, default_height);
    const Centred c = centred(v.monitor_width, v.monitor_height, iw, ih);
    p.x = held<std::int32_t>(c.x, -1e12);
    p.y = held<std::int32_t>(c.y, -1e12);
    p.width = held<std::uint32_t>(iw, 1);
    p.height = held<std::uint32_t>(ih, 1);
    p.screen_width = held<std::uint32_t>(v.monitor_width, 1);
    p.screen_height = held<std::uint32_t>(v.monitor_height, 1);
    p.maximized = false;
  }
  if (v.maximized) {
    p.maximized = true;
  } else if (v.minimized || v.full_screen) {
    p.maximized = false;
  } else {
    p.x = held<std::int32_t>(v.outer.left, -1e12);
    p.y = held<std::int32_t>(v.outer.top, -1e12);
    p.width = held<std::uint32_t>(v.inner.width(), 1);
    p.height = held<std::uint32_t>(v.inner.height(), 1);
    p.screen_width = held<std::uint32_t>(v.monitor_width, 1);
    p.screen_height = held<std::uint32_t>(v.monitor_height, 1);
    p.maximized = false;
  }
  saver.current = p;

  // The longer delay holds only for the very placement that failed. After a failure at 100 s the
  // next try is at 130 s, but a window moved at 105 s is tried at once.
  const double delay = saver.failed == saver.current ? 30 : 1;
  const bool due = !saver.attempted || now - saver.attempt_time >= delay;
  if (saver.saved && *saver.saved == p) return;
  if (due || closing) {
    if (save(*saver.file, p)) {
      saver.saved = p;
      saver.failed.reset();
    } else {
      saver.failed = p;
    }
    saver.attempted = true;
    saver.attempt_time = now;
    return;
  }
  // The loop sleeps between events, so a change held back needs its own wake-up: written at 10.0
  // and changed at 10.4, it asks for a repaint in 0.6 s.
  const double wait = saver.attempted ? std::max(saver.attempt_time + delay - now, 0.05) : 0.05;
  ctx.request_repaint_after(wait);
}

}  // namespace plyfold::app::gfx
