#include "base/panic_guard.hpp"

namespace plyfold::base {
namespace {

thread_local bool guarded = false;

}  // namespace

bool panic_guarded() { return guarded; }

PanicGuardScope::PanicGuardScope() : before_(guarded) { guarded = true; }

PanicGuardScope::~PanicGuardScope() { guarded = before_; }

}  // namespace plyfold::base
