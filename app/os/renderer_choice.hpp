#pragma once
// Which back end the window starts with, and whether another may be tried
// when it fails, from the command line, the renderer variables, the
// attempts that came with a restart and the back end graphics.txt
// remembers.
//
// A restart (a --renderer value together with an attempt list) takes the
// named back end if it is in the fallback order and untried, else the next
// untried one (the last of the order, with no fallback, when every one was
// tried). Any other start drops the attempts and takes the first of the
// --renderer value and the variable that names a back end (the user asked
// for it: no fallback), else the remembered one when it is in the order,
// else the first of the order. A word that is no back end never stops the
// start: it becomes a message. Pure.
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/os/env.hpp"
#include "app/os/renderer.hpp"

namespace plyfold::app::os {

// A renderer variable's value and the name of the variable it came from.
struct EnvRenderer {
  std::string value;
  std::string variable;
};

struct RendererChoice {
  std::vector<Attempt> tried;         // the earlier failed starts of this start
  std::vector<std::string> messages;  // refusals met while choosing, in order
  bool no_fallback = false;
  Renderer renderer = Renderer::dx12;
  friend bool operator==(const RendererChoice&, const RendererChoice&) = default;
};

RendererChoice renderer_from_args(std::span<const Renderer> order,
                                  const std::optional<std::string>& command_line_renderer,
                                  const std::optional<EnvRenderer>& environment_renderer,
                                  const std::optional<std::vector<Attempt>>& tried,
                                  std::optional<Renderer> remembered);

// PLYFOLD_RENDERER, else LATHWORK_RENDERER, by the pair rule; a chosen value
// that isn't UTF-8 counts as none (the other one is then not read).
std::optional<EnvRenderer> environment_renderer(const Env& env);

}  // namespace plyfold::app::os
