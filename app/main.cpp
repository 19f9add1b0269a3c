/*
 * Passes the arguments and create_app to app_main, whose result is the exit code.
 */
#include "app/create_app.hpp"
#include "app/gfx/app_main.hpp"

int main(int argc, char** argv) {
  return plyfold::app::gfx::app_main(argc, argv, plyfold::app::create_app);
}
