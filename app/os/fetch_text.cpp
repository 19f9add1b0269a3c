#include "app/os/fetch_text.hpp"

#include <chrono>

#include "app/os/env.hpp"
#include "base/text.hpp"

namespace plyfold::app::os {

std::optional<std::string> fetch_text_with(std::string_view address, std::string_view path_value,
                                           const Spawner& spawn) {
  auto program = find_program("curl", path_value);
  if (!program) return std::nullopt;
  SpawnRequest request;
  request.program = std::move(*program);
  request.args = {"-fsS", "--max-time", "5", std::string(address)};
  request.output = ChildOutput::pipe;
  request.group = ChildGroup::own;
  request.output_cap = std::size_t{1} << 20;  // the largest body taken
  auto child = spawn(request);
  if (!child) return std::nullopt;
  // curl stops itself at 5 s; the extra second only guards against one
  // that doesn't.
  std::optional<ExitStatus> status =
      child->wait_for(std::chrono::milliseconds(6000), std::chrono::milliseconds(20));
  if (!status) {
    child->kill();
    status = child->wait();
  }
  child->join_output(std::chrono::milliseconds(1000));
  if (!status->success()) return std::nullopt;
  // A body past the cap is no text: its kept tail could pass for one.
  if (child->output_truncated()) return std::nullopt;
  std::string text = child->output();
  if (!base::is_valid_utf8(text)) return std::nullopt;
  return text;
}

std::optional<std::string> fetch_text(std::string_view address) {
  const std::string path_value = process_env().get("PATH").value_or("/usr/bin:/bin");
  return fetch_text_with(address, path_value, Process::spawn);
}

}  // namespace plyfold::app::os
