/*
 * Lets a caller obtain an int-to-int function as a pointer and call it later.
 */
#pragma once
namespace plyfold::job {
using Reader = int (*)(int);
Reader pick_reader();
}  // namespace plyfold::job
