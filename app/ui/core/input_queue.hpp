#pragma once
// This frame's key presses and typed text, in the order they came. A reader
// that takes a press removes it, so nothing after it in the frame reacts to
// that press; a reader that only looks leaves it. ImGui's widgets keep their
// own view of the keyboard; the app's shortcuts read only this queue.
//
// Interface thread only.
#include <cstddef>
#include <optional>
#include <vector>

#include "app/ui/core/keys.hpp"

namespace plyfold::app::ui {
inline namespace core {

// A press of one key with exactly these modifiers (Super never matches).
struct KeyChord {
  Key key = Key::none;
  Mods mods;
  bool matches(const KeyEvent& e) const { return e.key == key && e.mods == mods; }
};

class InputQueue {
 public:
  void push(KeyEvent e) { events_.push_back(std::move(e)); }
  void clear() { events_.clear(); }
  const std::vector<KeyEvent>& events() const { return events_; }

  // Takes the first event the predicate accepts.
  template <typename Pred>
  std::optional<KeyEvent> take(Pred&& accepts) {
    for (std::size_t i = 0; i < events_.size(); ++i) {
      if (accepts(events_[i])) {
        KeyEvent e = std::move(events_[i]);
        events_.erase(events_.begin() + static_cast<std::ptrdiff_t>(i));
        return e;
      }
    }
    return std::nullopt;
  }
  // Takes every event the predicate accepts; gives how many.
  template <typename Pred>
  std::size_t take_all(Pred&& accepts) {
    std::size_t n = 0;
    while (take(accepts)) ++n;
    return n;
  }
  template <typename Pred>
  bool look(Pred&& accepts) const {
    for (const KeyEvent& e : events_) {
      if (accepts(e)) return true;
    }
    return false;
  }

  bool take(KeyChord chord) {
    return take([chord](const KeyEvent& e) { return chord.matches(e); }).has_value();
  }
  // Takes every press of the chord: whether there was any.
  bool take_every(KeyChord chord) {
    return take_all([chord](const KeyEvent& e) { return chord.matches(e); }) > 0;
  }
  bool look(KeyChord chord) const {
    return look([chord](const KeyEvent& e) { return chord.matches(e); });
  }

 private:
  std::vector<KeyEvent> events_;
};

}  // namespace core
}  // namespace plyfold::app::ui
