/*
 * Carries the state of one frame into the next and collects what the frame asks for. begin_frame
 * takes the host's input and empties the answers; while widgets draw, they add nodes, deadlines
 * and perhaps a discard reason to the context. After a discarded pass, keep_discarded_answers
 * folds its requests into the pass that replaces it. RepaintHandle stands apart, with a
 * mutex-guarded state shared by its copies.
 */
#include "app/ui/core/frame_context.hpp"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>

namespace plyfold::app::ui {
inline namespace core {

RepaintHandle::RepaintHandle() : RepaintHandle(std::function<void()>{}) {}

RepaintHandle::RepaintHandle(std::function<void()> wake) : state_(std::make_shared<State>()) {
  state_->wake = std::move(wake);
}

// The wake function runs under the lock, so none is still running once close() returns. It must
// not call back into this handle, since the mutex is not recursive.
void RepaintHandle::request() const {
  std::lock_guard lock(state_->mutex);
  if (!state_->closed && state_->wake) state_->wake();
}

void RepaintHandle::close() const {
  std::lock_guard lock(state_->mutex);
  state_->closed = true;
  state_->wake = nullptr;
}

bool RepaintHandle::closed() const {
  std::lock_guard lock(state_->mutex);
  return state_->closed;
}

// The soonest deadline wins: at now = 10, requests for 2 and then 0.5 seconds leave 10.5. A
// negative delay counts as zero.
void FrameContext::request_repaint_after(double seconds) {
  const double at = now + std::max(0.0, seconds);
  if (!repaint.after || at < *repaint.after) repaint.after = at;
}

void FrameContext::discard(std::string reason) {
  if (!discard_reason) discard_reason = std::move(reason);
}

// The reference is good only until the next node is logged, as the vector may reallocate.
AccessNode& FrameContext::log_node(UiId id, AccessRole role, std::string label, Rect rect,
                                   AccessState state) {
  std::uint32_t window = 0;
  if (ImGui::GetCurrentContext() != nullptr) {
    if (const ImGuiWindow* w = ImGui::GetCurrentContext()->CurrentWindow; w && w->RootWindow) {
      window = w->RootWindow->ID;
    }
  }
  log.push_back(AccessNode{id, role, std::move(label), rect, std::move(state), window});
  return log.back();
}

const AccessNode* FrameContext::find_node(AccessRole role, std::string_view label) const {
  for (const AccessNode& n : log) {
    if (n.role == role && n.label == label) return &n;
  }
  return nullptr;
}

void begin_frame(FrameContext& ctx, FrameInput input) {
  ctx.now = input.now;
  ++ctx.frame;
  ctx.screen = input.screen;
  ctx.dark = input.dark;
  ctx.close_requested = input.close_requested;
  ctx.window_focused = input.window_focused;
  ctx.dropped_files = std::move(input.dropped_files);
  ctx.files_hovering = input.files_hovering;
  ctx.hovered_files = std::move(input.hovered_files);
  ctx.input.clear();
  for (KeyEvent& e : input.keys) ctx.input.push(std::move(e));
  // Runs after the queue is filled, because it tells fresh presses from repeats by this frame's
  // events.
  settle_held_keys(ctx.held_keys, input.held_keys, ctx.input,
                   ImGui::GetCurrentContext() ? &ImGui::GetIO() : nullptr);
  ctx.viewport = input.viewport;
  ctx.focused_before = ctx.focused;
  ctx.focused.reset();
  ctx.repaint = {};
  ctx.out = {};
  ctx.cursor.reset();
  // Copied, not moved: the log keeps its storage from frame to frame.
  ctx.log_before = ctx.log;
  ctx.log.clear();
  ctx.discard_reason.reset();
  forget_undrawn_typing(ctx.memory, ctx.frame);
}

void keep_discarded_answers(FrameContext& ctx, const WindowOut& first,
                            const RepaintRequests& first_repaint) {
  // begin_frame empties these answers, so the merge must come after it.
  WindowOut& out = ctx.out;
  if (!out.title) out.title = first.title;
  out.focus = out.focus || first.focus;
  out.close = out.close || first.close;
  out.cancel_close = out.cancel_close || first.cancel_close;
  out.begin_resize = out.begin_resize || first.begin_resize;
  if (!out.inner_size) out.inner_size = first.inner_size;
  if (!out.outer_position) out.outer_position = first.outer_position;
  out.picture_rebuilds += first.picture_rebuilds;
  ctx.repaint.now = ctx.repaint.now || first_repaint.now;
  if (first_repaint.after && (!ctx.repaint.after || *first_repaint.after < *ctx.repaint.after)) {
    ctx.repaint.after = first_repaint.after;
  }
}

}  // namespace core
}  // namespace plyfold::app::ui
