#pragma once
// The one record that crosses from the window host to the app every frame:
// what the frame brings (the clock, the frame number, the screen, the
// theme in force, this frame's keys, files dropped, a close request) and
// what the frame answers (repaint requests, the window's title, focus and
// close, a cursor, a discard, and the log of the widgets drawn). The
// per-id memory lives in it for the whole run. Screens are functions of it;
// nothing here touches SDL, so the host and the headless tests fill it
// alike.
//
// Interface thread only, except RepaintHandle, which any thread may call.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/ui/core/held_keys.hpp"
#include "app/ui/core/input_queue.hpp"
#include "app/ui/core/ui_id.hpp"
#include "app/ui/core/ui_memory.hpp"

namespace plyfold::app::ui {
inline namespace core {

class KeptLayers;
class TextureMaker;

struct Rect {
  float left = 0, top = 0, right = 0, bottom = 0;
  float width() const { return right - left; }
  float height() const { return bottom - top; }
  bool contains(float x, float y) const { return x >= left && x < right && y >= top && y < bottom; }
  friend bool operator==(const Rect&, const Rect&) = default;
};

// A repaint asked for from any thread. The host gives it the way to wake
// its loop; once the window has closed every request is dropped.
class RepaintHandle {
 public:
  RepaintHandle();
  explicit RepaintHandle(std::function<void()> wake);
  // Wakes the window's loop for another frame; nothing once closed.
  void request() const;
  // After this, request() does nothing, on every copy of the handle.
  void close() const;
  bool closed() const;

 private:
  struct State {
    std::mutex mutex;
    std::function<void()> wake;
    bool closed = false;
  };
  std::shared_ptr<State> state_;
};

// What the frame asks of the next ones.
struct RepaintRequests {
  bool now = false;             // another frame at once
  std::optional<double> after;  // the soonest deadline asked for, on the frame clock
};

enum class CursorShape : std::uint8_t {
  arrow,
  text,
  hand,
  resize_horizontal,
  resize_vertical,
  resize_diagonal,
  resize_antidiagonal,
  move,
  crosshair,
  not_allowed,
  grab,
  grabbing,
  copy,
  help,
};

// What the frame asks of the window.
// A panel's fill that the window host paints itself, as a clear of the
// panel's rectangle before the frame's draw lists: on a software
// rasteriser a clear costs a fraction of a filled rectangle, and the
// panels cover the whole window. Opaque colours only (straight bytes);
// the rectangle in screen points.
struct Backdrop {
  Rect rect;
  std::uint8_t r = 0, g = 0, b = 0;
  friend bool operator==(const Backdrop&, const Backdrop&) = default;
};

struct WindowOut {
  std::optional<std::string> title;
  bool focus = false;         // raise the window
  bool close = false;         // close it
  bool cancel_close = false;  // the close asked for this frame does not happen
  bool begin_resize = false;  // start resizing from the bottom-right corner
  // A new inner size, then a new outer position, in the window system's
  // units.
  std::optional<std::pair<int, int>> inner_size;
  std::optional<std::pair<int, int>> outer_position;
  // How many times the plan's picture has been built on this screen, for
  // the test-only frame log.
  std::uint64_t picture_rebuilds = 0;
  // The panels' fills for the host to paint (only when it says it does).
  std::vector<Backdrop> backdrops;
};

enum class AccessRole : std::uint8_t {
  button,
  check_box,
  text_field,
  label,
  heading,
  group,
  segment,
  link,
  tooltip,
  image,
  canvas,  // a surface drawn by the program, aimed at by its rectangle
};

struct AccessState {
  bool disabled = false;
  bool checked = false;
  bool selected = false;
  bool focused = false;
  std::string value;  // a field's text
  friend bool operator==(const AccessState&, const AccessState&) = default;
};

// One widget as drawn this frame, for the tests and PLYFOLD_TEST_NODES.
struct AccessNode {
  UiId id;
  AccessRole role = AccessRole::label;
  std::string label;
  Rect rect;
  AccessState state;
  // The toolkit's id of the top window (a panel, a dialog) it was drawn
  // in; 0 outside a frame.
  std::uint32_t window = 0;
};

using AccessLog = std::vector<AccessNode>;

struct ViewportInfo {
  Rect outer;
  Rect inner;
  float monitor_width = 0;
  float monitor_height = 0;
  bool maximized = false;
  bool full_screen = false;
  bool minimized = false;
  bool focused = true;
  float points_per_pixel = 1;
};

// What the host gathered for one frame.
struct FrameInput {
  double now = 0;  // seconds on the frame clock
  Rect screen{0, 0, 1500, 920};
  bool dark = false;
  bool close_requested = false;
  bool window_focused = true;
  std::vector<std::string> dropped_files;
  // Files dragged over the window and not dropped yet, with their paths when
  // the host knows them (SDL names files only on the drop).
  bool files_hovering = false;
  std::vector<std::string> hovered_files;
  std::vector<KeyEvent> keys;
  // The scancodes held down once the frame's events are taken.
  std::vector<std::uint16_t> held_keys;
  ViewportInfo viewport;
};

// The look the user asked for: follow the desktop's colour scheme, or
// always the light or the dark one. The host turns it into `dark`.
enum class ThemePreference : std::uint8_t { system, light, dark };

struct FrameContext {
  // This frame.
  double now = 0;
  std::uint64_t frame = 0;  // 1 for the first frame
  Rect screen{0, 0, 1500, 920};
  bool dark = false;  // the look in use this frame
  bool close_requested = false;
  bool window_focused = true;
  std::vector<std::string> dropped_files;
  bool files_hovering = false;
  std::vector<std::string> hovered_files;
  InputQueue input;
  ViewportInfo viewport;

  // Kept for the run.
  UiMemory memory;
  float interface_zoom = 1;
  ThemePreference theme_preference = ThemePreference::system;
  RepaintHandle repaint_handle;
  // The host paints WindowOut::backdrops under the draw lists; when false
  // (headless runs, SDL's renderer) every panel fills itself.
  bool host_paints_backdrops = false;
  // The host's kept layers (kept_layers.hpp), owned by the host; none in
  // headless runs and on SDL's renderer, where screens paint straight in.
  KeptLayers* kept_layers = nullptr;
  // The back end's maker of picture textures (textures.hpp), owned by the
  // host; none in headless runs unless a test gives one.
  TextureMaker* textures = nullptr;
  // The keys held through a modal window's close (held_keys.hpp); every
  // modal window marks the frames it shows in.
  HeldKeys held_keys;
  // The widget of ours that had the keyboard focus at the end of the last
  // frame, and the one that has it this frame so far.
  std::optional<UiId> focused_before;
  std::optional<UiId> focused;

  // The frame's answers, cleared when the next frame begins.
  RepaintRequests repaint;
  WindowOut out;
  std::optional<CursorShape> cursor;
  AccessLog log;
  // The last frame's log, for what has to know where this frame's widgets
  // stand before they are all drawn (hover help keeps off their words).
  AccessLog log_before;
  std::optional<std::string> discard_reason;

  void request_repaint() { repaint.now = true; }
  void request_repaint_after(double seconds);
  // Drops this frame's drawing; the host runs one more frame with no new
  // events. The first reason of a frame is kept.
  void discard(std::string reason);
  AccessNode& log_node(UiId id, AccessRole role, std::string label, Rect rect,
                       AccessState state = {});
  // The first node of that role and label, or null.
  const AccessNode* find_node(AccessRole role, std::string_view label) const;
};

// Starts the next frame: its number, its input (less the keys held
// through a modal's close), and empty answers.
void begin_frame(FrameContext& ctx, FrameInput input);

// A frame laid out again after a discard runs without the events of the
// first pass, so what that pass asked of the window (a new title, a close
// stopped over unsaved work, a raise, a repaint) is carried into the
// answers of the pass that is drawn; the drawn pass's own answers win.
void keep_discarded_answers(FrameContext& ctx, const WindowOut& first,
                            const RepaintRequests& first_repaint);

}  // namespace core
}  // namespace plyfold::app::ui
