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
  EXPECT_EQ(env.product_value("JOBS"), "/b");
  EXPECT_EQ(env.product_value("RENDERER"), "opengl");
  EXPECT_EQ(env.product_value("TRIED"), "\xff\xfe");
  EXPECT_EQ(env.product_value("NONE"), std::nullopt);
  EXPECT_EQ(env.value("PLYFOLD_JOBS"), std::nullopt);
}

TEST(Env, FromTheProcess) {
  ::setenv("PLYFOLD_TEST_ENV_VALUE", "a=b", 1);
  EXPECT_EQ(Env::from_process().value("PLYFOLD_TEST_ENV_VALUE"), "a=b");
  ::unsetenv("PLYFOLD_TEST_ENV_VALUE");
}

}  // namespace
}  // namespace plyfold::app::os
