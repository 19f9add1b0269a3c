/*
 * Checks that the first name of a variable pair wins unless it is empty or unset, and that values
 * come through byte for byte.
 */
#include "app/os/env.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>

namespace plyfold::app::os {
namespace {

TEST(Env, ProductPairsAndEmptyValues) {
  const Env env{{{"PLYFOLD_JOBS", ""},
                 {"LATHWORK_JOBS", "/b"},
                 {"PLYFOLD_RENDERER", "opengl"},
                 {"LATHWORK_RENDERER", "warp"},
                 {"LATHWORK_TRIED", "\xff\xfe"}}};
  EXPECT_EQ(env_either(env, kJobsVar, kJobsVarOld), "/b");
  EXPECT_EQ(env_either(env, kRendererVar, kRendererVarOld), "opengl");
  EXPECT_EQ(env_either(env, kTriedVar, kTriedVarOld), "\xff\xfe");
  EXPECT_EQ(env_either(env, "PLYFOLD_NONE", "LATHWORK_NONE"), std::nullopt);
  EXPECT_EQ(env.non_empty("PLYFOLD_JOBS"), std::nullopt);
}

TEST(Env, FromTheProcess) {
  ::setenv("PLYFOLD_TEST_ENV_VALUE", "a=b", 1);
  // The value holds an "=" itself, so only the first one in "PLYFOLD_TEST_ENV_VALUE=a=b" may end
  // the name.
  EXPECT_EQ(read_process_env().non_empty("PLYFOLD_TEST_ENV_VALUE"), "a=b");
  ::unsetenv("PLYFOLD_TEST_ENV_VALUE");
}

}  // namespace
}  // namespace plyfold::app::os
