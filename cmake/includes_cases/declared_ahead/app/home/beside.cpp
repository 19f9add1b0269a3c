/*
 * Counts one more than the app's jobs, so an app without jobs gives 1.
 */
#include "app/home/beside.hpp"
namespace plyfold::app {
int count_beside(const App& app) { return app.jobs + 1; }
}  // namespace plyfold::app
