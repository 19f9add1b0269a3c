#include "app/shop/held_move.hpp"

#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <thread>
#include <utility>

#include "app/seams/test_switches.hpp"

namespace plyfold::app::shop {

namespace {

namespace fs = std::filesystem;

// The road across disks, each copy let through by the check that holds
// the move: it waits until the gate file holds a count above the copies
// begun before it.
class HeldMove final : public FolderOps {
 public:
  explicit HeldMove(fs::path gate) : gate_(std::move(gate)) {}
  os::SysResult<void> rename_over(const fs::path&, const fs::path&) override {
    return std::unexpected(os::SysError{EXDEV});
  }
  os::SysResult<std::uint64_t> copy_file(const fs::path& from, const fs::path& to) override {
    while (let_through() <= begun_) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ++begun_;
    return FolderOps::copy_file(from, to);
  }

 private:
  // The count the gate holds; 0 while it is missing, or half written.
  std::uint64_t let_through() {
    const os::SysResult<std::string> text = files().read_all(gate_, 64);
    std::uint64_t n = 0;
    if (text) std::from_chars(text->data(), text->data() + text->size(), n);
    return n;
  }
  fs::path gate_;
  std::uint64_t begun_ = 0;
};

}  // namespace

std::unique_ptr<FolderOps> program_move_ops() {
  if (const std::optional<fs::path>& gate = seams::test_switches().hold_move) {
    return std::make_unique<HeldMove>(*gate);
  }
  return std::make_unique<FolderOps>();
}

}  // namespace plyfold::app::shop
