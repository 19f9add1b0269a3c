/*
 * Checks how a start settles on a renderer, from the words a user may type to the final choice.
 * The command line is parsed first, the environment is cut down to one variable, and
 * renderer_from_args weighs both against the tries of an earlier start and the remembered
 * renderer. The two larger tests are tables: each row gives raw input and the whole expected
 * result, and the trace names the row that failed. As the choice table runs the real parser and
 * the real environment lookup, a failing row there may come from any of the three steps.
 */
#include "app/os/renderer_choice.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/os/command_line.hpp"
#include "app/os/renderer.hpp"

namespace plyfold::app::os {
namespace {

using Args = std::vector<std::string>;

TEST(Renderer, WordsNamesAndLines) {
  EXPECT_EQ(renderer_words_text(), "dx12, opengl, warp or auto");
  EXPECT_EQ(renderer_display_name(Renderer::dx12), "OpenGL (graphics card)");
  EXPECT_EQ(renderer_display_name(Renderer::opengl), "OpenGL");
  EXPECT_EQ(renderer_display_name(Renderer::warp), "Software (built in)");
  EXPECT_EQ(renderer_display_name(Renderer::auto_pick), "auto");
  // parse_renderer drops white space around the word and ignores case, so "  WaRp \n" reads as
  // warp. An empty text or a word outside the four, such as gl, gives nullopt.
  EXPECT_EQ(parse_renderer("  WaRp \n"), Renderer::warp);
  EXPECT_EQ(parse_renderer("OPENGL"), Renderer::opengl);
  EXPECT_EQ(parse_renderer("Auto"), Renderer::auto_pick);
  EXPECT_EQ(parse_renderer(""), std::nullopt);
  EXPECT_EQ(parse_renderer("gl"), std::nullopt);
  // renderer_from_word wants the exact lower-case word: it refuses Auto, which parse_renderer
  // takes.
  EXPECT_EQ(renderer_from_word("auto"), Renderer::auto_pick);
  EXPECT_EQ(renderer_from_word("Auto"), std::nullopt);
  // The reason is trimmed at both ends, so a line break at its end can't split the line.
  EXPECT_EQ(attempt_line({Renderer::opengl, "  no GL 3.3\n"}), "OpenGL (opengl): no GL 3.3");
  // The graphics card's OpenGL is named as what it is, not by the word of
  // another system's back end.
  EXPECT_EQ(attempt_line({Renderer::dx12, "no card"}), "OpenGL (graphics card): no card");
  EXPECT_EQ(renderer_log_name(Renderer::warp), "Software (built in) (warp)");
  EXPECT_EQ(usage_text(), "usage: lathwork [--renderer dx12|opengl|warp|auto] [<job.json>]");
}

TEST(CommandLine, Parses) {
  // The cases fill want in this order: job arguments, the value of --renderer, the value of
  // --probe-one, and whether --probe-graphics was given.
  struct Case {
    const char* name;
    Args args;
    CommandLine want;
  };
  // An option that takes a value swallows the next argument whatever it looks like: in the last
  // row --probe-graphics becomes the renderer's text and the probe flag stays false. Option names
  // match by exact case, and what matches none is kept as a job argument in its place in the
  // order.
  const Case cases[] = {
      {"nothing", {}, {}},
      {"renderer and a job", {"--renderer", "warp", "a.json"}, {{"a.json"}, "warp", {}, false}},
      {"the equals form", {"--renderer=warp"}, {{}, "warp", {}, false}},
      {"an empty equals form", {"--renderer="}, {{}, "", {}, false}},
      {"the later renderer wins",
       {"--renderer", "dx12", "--renderer=opengl"},
       {{}, "opengl", {}, false}},
      {"probe one", {"--probe-one", "dx12"}, {{}, {}, "dx12", false}},
      {"probe graphics with two jobs",
       {"a.json", "--probe-graphics", "b.json"},
       {{"a.json", "b.json"}, {}, {}, true}},
      {"unknown options are job arguments",
       {"--verbose", "-x"},
       {{"--verbose", "-x"}, {}, {}, false}},
      {"case matters", {"--Renderer", "warp"}, {{"--Renderer", "warp"}, {}, {}, false}},
      {"not text", {"caf\xe9.json"}, {{"caf\xe9.json"}, {}, {}, false}},
      {"the value is taken as it is",
       {"--renderer", "--probe-graphics"},
       {{}, "--probe-graphics", {}, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto got = parse_command_line(c.args);
    // Must be an ASSERT: *got on the next line needs a value.
    ASSERT_TRUE(got.has_value()) << got.error();
    EXPECT_EQ(*got, c.want);
  }
  // A missing value is an error when the option comes last, also after a job file.
  EXPECT_EQ(parse_command_line(Args{"a.json", "--renderer"}).error(),
            "--renderer takes a name: dx12, opengl, warp or auto");
  EXPECT_EQ(parse_command_line(Args{"--probe-one"}).error(), "--probe-one takes a name");
}

TEST(RendererChoice, Chooses) {
  struct Case {
    const char* name;
    Args args;
    Env env;
    // No value and an empty list mean different things. With --renderer given, even an empty list
    // marks a restart, and the flag in the result is false; without a list the same argument is a
    // choice by name and the flag is true.
    std::optional<std::vector<Attempt>> tried;
    std::optional<Renderer> remembered;
    // Filled in this order: the tries carried over, the lines to report, the flag, and the
    // renderer. In these cases the flag is true when a valid word named the renderer outside a
    // restart, or when a restart has none left to try.
    RendererChoice want;
  };
  const std::vector<Attempt> dx12_failed{{Renderer::dx12, "no card"}};
  // Covers dx12, opengl and warp, so a restart that brings this list has nothing left and stays
  // with the word it was given.
  const std::vector<Attempt> all_failed{
      {Renderer::dx12, "a"}, {Renderer::opengl, "b"}, {Renderer::warp, "c"}};
  // Quotes the trimmed word, so "bogus" and " bogus " expect the same line. The message about a
  // word already tried keeps the spaces, as the " warp " case shows.
  const char* const not_a_renderer =
      "--renderer bogus: not a renderer (dx12, opengl, warp or auto).";
  // Outside a restart the order is command line, variable, remembered renderer, then dx12 as the
  // first to try. A blank --renderer counts as not given, and a bad word is reported and passed
  // over. A bad PLYFOLD_RENDERER still hides LATHWORK_RENDERER: with nope and warp the result is
  // dx12, not warp. In a restart the variables don't count, and a word that was tried, or auto,
  // gives way to the first untried renderer: after dx12 failed, that is opengl.
  const Case cases[] = {
      {"first start", {}, {}, {}, {}, {{}, {}, false, Renderer::dx12}},
      {"an empty value",
       {"--renderer", ""},
       {},
       {},
       Renderer::opengl,
       {{}, {}, false, Renderer::opengl}},
      {"spaces only", {"--renderer", "  "}, {}, {}, {}, {{}, {}, false, Renderer::dx12}},
      {"an empty equals form", {"--renderer="}, {}, {}, {}, {{}, {}, false, Renderer::dx12}},
      {"spaces after equals", {"--renderer=  "}, {}, {}, {}, {{}, {}, false, Renderer::dx12}},
      {"DX12", {"--renderer", "DX12"}, {}, {}, Renderer::warp, {{}, {}, true, Renderer::dx12}},
      {"auto by name", {"--renderer=auto"}, {}, {}, {}, {{}, {}, true, Renderer::auto_pick}},
      {"the old variable",
       {},
       {{{"PLYFOLD_RENDERER", ""}, {"LATHWORK_RENDERER", "warp"}}},
       {},
       {},
       {{}, {}, true, Renderer::warp}},
      {"the product's variable first",
       {},
       {{{"PLYFOLD_RENDERER", "opengl"}, {"LATHWORK_RENDERER", "warp"}}},
       {},
       {},
       {{}, {}, true, Renderer::opengl}},
      {"bogus, remembered",
       {"--renderer", "bogus"},
       {},
       {},
       Renderer::opengl,
       {{}, {not_a_renderer}, false, Renderer::opengl}},
      {"bogus, nothing remembered",
       {"--renderer", " bogus "},
       {},
       {},
       {},
       {{}, {not_a_renderer}, false, Renderer::dx12}},
      {"bogus, then the variable",
       {"--renderer", "bogus"},
       {{{"PLYFOLD_RENDERER", "nope"}, {"LATHWORK_RENDERER", "warp"}}},
       {},
       {},
       {{},
        {not_a_renderer, "PLYFOLD_RENDERER nope: not a renderer (dx12, opengl, warp or auto)."},
        false,
        Renderer::dx12}},
      {"the variable when the command line says nothing",
       {"--renderer", ""},
       {{{"LATHWORK_RENDERER", " OpenGL "}}},
       {},
       {},
       {{}, {}, true, Renderer::opengl}},
      {"graphics.txt names auto", {}, {}, {}, Renderer::auto_pick, {{}, {}, false, Renderer::dx12}},
      {"tries without a --renderer are dropped",
       {},
       {},
       dx12_failed,
       Renderer::warp,
       {{}, {}, false, Renderer::warp}},
      {"a restart",
       {"--renderer", "opengl"},
       {{{"PLYFOLD_RENDERER", "dx12"}}},
       dx12_failed,
       {},
       {dx12_failed, {}, false, Renderer::opengl}},
      {"a restart whose word was tried",
       {"--renderer", "dx12"},
       {},
       dx12_failed,
       {},
       {dx12_failed,
        {"--renderer dx12 came with the start's earlier tries, but isn't one left to try."},
        false,
        Renderer::opengl}},
      {"a restart naming auto",
       {"--renderer", "auto"},
       {},
       dx12_failed,
       {},
       {dx12_failed,
        {"--renderer auto came with the start's earlier tries, but isn't one left to try."},
        false,
        Renderer::opengl}},
      {"every word tried",
       {"--renderer", " warp "},
       {},
       all_failed,
       {},
       {all_failed,
        {"--renderer  warp  came with the start's earlier tries, but isn't one left to try."},
        true,
        Renderer::warp}},
      {"an empty list with a --renderer is a restart",
       {"--renderer", "warp"},
       {},
       std::vector<Attempt>{},
       {},
       {{}, {}, false, Renderer::warp}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto line = parse_command_line(c.args);
    ASSERT_TRUE(line.has_value());
    // renderer_from_args sees one variable at most, so the rows with two variables also check
    // which one environment_renderer hands on.
    EXPECT_EQ(renderer_from_args(kFallbackOrder, line->renderer, environment_renderer(c.env),
                                 c.tried, c.remembered),
              c.want);
  }
}

TEST(RendererChoice, VariablesThatAreNotText) {
  // The byte e4 followed by r isn't valid UTF-8. Unlike an empty PLYFOLD_RENDERER, which lets the
  // second variable through, this one ends the search with nothing.
  const Env env{{{"PLYFOLD_RENDERER", "w\xe4rp"}, {"LATHWORK_RENDERER", "warp"}}};
  EXPECT_EQ(environment_renderer(env), std::nullopt);  // the other is not read
  const Env named{{{"LATHWORK_RENDERER", "warp"}}};
  const auto got = environment_renderer(named);
  ASSERT_TRUE(got.has_value());
  // The name travels with the value because messages quote it, as in "PLYFOLD_RENDERER nope: not a
  // renderer".
  EXPECT_EQ(got->variable, "LATHWORK_RENDERER");
  EXPECT_EQ(got->value, "warp");
}

}  // namespace
}  // namespace plyfold::app::os
