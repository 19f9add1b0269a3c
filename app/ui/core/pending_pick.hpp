#pragma once
// A pick of a file or a folder in progress: whoever starts one holds its
// PendingPick and polls it once a frame. A poll says "not yet" until the
// picker closes, then, exactly once, gives the answer: the chosen path, or
// nothing when the user cancelled. A pick that has answered is finished:
// drop it, never poll it again.
//
// The picker answers through a PickAnswer, which it owns. A PickAnswer
// dropped without answering (the picker taken away with the window)
// answers nothing, so no pick waits for ever.
//
// Interface thread only: our picker is drawn in the window's own frames.
// A native dialog could stand behind the same type, its answer handed over
// to the interface thread before it is polled.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace plyfold::app::ui {
inline namespace core {

// What the picker is asked for: its title, one filter (a name and the
// extensions it lets through, without dots), or a folder.
struct PickRequest {
  std::string title;
  std::string filter_name;
  std::vector<std::string> extensions;
  bool folder = false;
  friend bool operator==(const PickRequest&, const PickRequest&) = default;
};

// The answer of a finished pick: a path, or nothing for a cancel.
using PickResult = std::optional<std::filesystem::path>;

struct PickChannel {
  bool answered = false;
  bool taken = false;
  PickResult result;
};

class PendingPick {
 public:
  explicit PendingPick(std::shared_ptr<PickChannel> channel);
  PendingPick(PendingPick&&) noexcept = default;
  PendingPick& operator=(PendingPick&&) noexcept = default;
  PendingPick(const PendingPick&) = delete;
  PendingPick& operator=(const PendingPick&) = delete;

  // None while not yet; the answer once.
  std::optional<PickResult> poll();

 private:
  std::shared_ptr<PickChannel> channel_;
};

class PickAnswer {
 public:
  PickAnswer() = default;  // answers nobody
  explicit PickAnswer(std::shared_ptr<PickChannel> channel);
  PickAnswer(PickAnswer&&) noexcept = default;
  PickAnswer& operator=(PickAnswer&& other) noexcept;
  PickAnswer(const PickAnswer&) = delete;
  PickAnswer& operator=(const PickAnswer&) = delete;
  ~PickAnswer();

  // The first answer counts; later ones are ignored.
  void answer(PickResult result);
  bool answered() const;

 private:
  std::shared_ptr<PickChannel> channel_;
};

// A new pick's two ends.
struct PickEnds {
  PendingPick pending;
  PickAnswer answer;
};
PickEnds new_pick();

}  // namespace core
}  // namespace plyfold::app::ui
