/*
 * Hands back read_one as a plain function pointer; the reader itself is not run here.
 */
#include "job/pick.hpp"
namespace plyfold::job {
Reader pick_reader() { return read_one; }
}  // namespace plyfold::job
