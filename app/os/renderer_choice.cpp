/*
 * Settles on one back end from several sources and returns it with the messages gathered on the
 * way. renderer_from_args has two paths: the restart branch, which returns by itself, and the
 * ordinary start, which walks a list of named sources before it looks at the remembered back end.
 * environment_renderer prepares one of the inputs.
 */
#include "app/os/renderer_choice.hpp"

#include "base/text.hpp"

namespace plyfold::app::os {

namespace {

std::optional<Renderer> first_untried(std::span<const Renderer> order,
                                      std::span<const Attempt> tried) {
  for (const Renderer r : order) {
    if (!was_tried(tried, r)) return r;
  }
  return std::nullopt;
}

}  // namespace

RendererChoice renderer_from_args(std::span<const Renderer> order,
                                  const std::optional<std::string>& command_line_renderer,
                                  const std::optional<EnvRenderer>& environment_renderer,
                                  const std::optional<std::vector<Attempt>>& tried,
                                  std::optional<Renderer> remembered) {
  RendererChoice choice;
  if (command_line_renderer && tried) {
    choice.tried = *tried;
    const std::optional<Renderer> named = parse_renderer(*command_line_renderer);
    // With dx12 and opengl in the attempts, a named `warp` passes all three tests; a named
    // `opengl` fails the last one, leaves a message, and first_untried then gives warp.
    if (named && in_order(order, *named) && !was_tried(choice.tried, *named)) {
      choice.renderer = *named;
      return choice;
    }
    choice.messages.push_back("--renderer " + *command_line_renderer +
                              " came with the start's earlier tries, but isn't one left to try.");
    if (const auto next = first_untried(order, choice.tried)) {
      choice.renderer = *next;
    } else {
      // back() on an empty span is undefined, so an empty order gets warp instead.
      choice.renderer = order.empty() ? Renderer::warp : order.back();
      choice.no_fallback = true;
    }
    return choice;
  }

  struct Source {
    std::string name;
    std::string value;
  };
  // The order of this list is the precedence: the first value that parses returns, while a bad
  // --renderer leaves its message and the variable still gets its turn.
  std::vector<Source> sources;
  if (command_line_renderer) sources.push_back({"--renderer", *command_line_renderer});
  if (environment_renderer) {
    sources.push_back({environment_renderer->variable, environment_renderer->value});
  }
  for (const Source& source : sources) {
    const std::string_view value = base::trim(source.value);
    if (value.empty()) continue;
    if (const auto r = parse_renderer(value)) {
      choice.renderer = *r;
      choice.no_fallback = true;
      return choice;
    }
    choice.messages.push_back(source.name + " " + std::string(value) + ": not a renderer (" +
                              renderer_words_text() + ").");
  }
  // A remembered `auto` fails this test against kFallbackOrder, which doesn't hold it. With an
  // empty order the struct's default, dx12, stays.
  if (remembered && in_order(order, *remembered)) {
    choice.renderer = *remembered;
  } else if (!order.empty()) {
    choice.renderer = order.front();
  }
  return choice;
}

std::optional<EnvRenderer> environment_renderer(const Env& env) {
  std::string variable(kRendererVar);
  std::optional<std::string> value = env.non_empty(kRendererVar);
  if (!value) {
    variable = kRendererVarOld;
    value = env.non_empty(kRendererVarOld);
  }
  if (!value || !base::is_valid_utf8(*value)) return std::nullopt;
  return EnvRenderer{std::move(*value), std::move(variable)};
}

}  // namespace plyfold::app::os
