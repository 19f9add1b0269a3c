#pragma once
// A corner coordinate given as a reference to the measured numbers: a mark
// or start point name, several references for one coordinate, or a point
// on the far side of a wall. The type is recursive and is still a plain
// value: copies are deep and equality compares the whole tree.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "job/field_table.hpp"
#include "job/names_fields.hpp"
#include "job/names_words.hpp"

namespace plyfold::job {

// Holds one T on the heap so that a record can contain its own kind.
// Copies are deep and equality compares the held values. As with the
// standard's indirect values, a moved-from box holds nothing and may only
// be assigned to or destroyed; moving is cheap and never throws, so lists
// of records grow without deep copies.
template <typename T>
class Box {
 public:
  Box() : held_(std::make_unique<T>()) {}
  Box(T value)
      : held_(std::make_unique<T>(std::move(value))) {}  // NOLINT: a box stands for its value
  Box(const Box& other) : held_(other.held_ ? std::make_unique<T>(*other.held_) : nullptr) {}
  Box(Box&& other) noexcept = default;
  Box& operator=(const Box& other) {
    if (this != &other) {
      // Copy before letting go: the source may live inside this box.
      auto copy = other.held_ ? std::make_unique<T>(*other.held_) : nullptr;
      held_ = std::move(copy);
    }
    return *this;
  }
  Box& operator=(Box&& other) noexcept = default;
  Box& operator=(T value) {
    held_ = std::make_unique<T>(std::move(value));
    return *this;
  }
  ~Box() = default;

  const T& operator*() const { return *held_; }
  T& operator*() { return *held_; }
  const T* operator->() const { return held_.get(); }
  T* operator->() { return held_.get(); }
  bool valueless_after_move() const { return held_ == nullptr; }

  friend bool operator==(const Box& a, const Box& b) {
    if (!a.held_ || !b.held_) return a.held_ == b.held_;
    return *a.held_ == *b.held_;
  }

 private:
  std::unique_ptr<T> held_;
};

// The side toward which a coordinate lies past a wall. Left and right
// belong to the x axis, up and down to the y axis.
enum class Toward : std::uint8_t { left = 0, right = 1, up = 2, down = 3 };
template <>
struct EnumSpec<Toward> {
  static constexpr auto& words = toward_words;
};

struct Ref;

// A coordinate on the far side of a wall that stands on `through`.
struct Through {
  Box<Ref> through;
  Toward toward = Toward::left;
  // The wall's thickness as a length text; absent, the solver assumes one.
  std::optional<std::string> wall;

  bool operator==(const Through&) const = default;
};

struct Ref {
  // An empty list is kept as it is: it gives no number, and the job check
  // says so.
  std::variant<std::string, std::vector<Ref>, Through> form;

  bool operator==(const Ref&) const = default;

  const std::string* as_name() const { return std::get_if<std::string>(&form); }
  std::string* as_name() { return std::get_if<std::string>(&form); }
  const std::vector<Ref>* as_list() const { return std::get_if<std::vector<Ref>>(&form); }
  std::vector<Ref>* as_list() { return std::get_if<std::vector<Ref>>(&form); }
  const Through* as_through() const { return std::get_if<Through>(&form); }
  Through* as_through() { return std::get_if<Through>(&form); }
};

Ref ref_name(std::string name);
Ref ref_list(std::vector<Ref> refs);
Ref ref_through(Ref through, Toward toward, std::optional<std::string> wall = std::nullopt);

template <>
struct RecordSpec<Through> {
  static constexpr std::string_view name = "Through";
  static constexpr std::array fields{
      Field{"through", Written::always},
      Field{"toward", Written::always},
      Field{"wall", Written::present},
  };
};

static_assert(keys_are<Through>(through_keys));

}  // namespace plyfold::job
