#pragma once
// Whether the work running on this thread is under a panic guard: work that
// catches a program fault in itself and carries on (the jobs list reads each
// job file so). The panic hook only records a fault raised under a guard;
// it neither keeps it as the last panic nor saves work for it.
//
// Threads: one flag per thread, false at first.
namespace plyfold::base {

bool panic_guarded();

// Sets the flag for as long as it lives and then gives it back its former
// value, so guards nest.
class PanicGuardScope {
 public:
  PanicGuardScope();
  ~PanicGuardScope();
  PanicGuardScope(const PanicGuardScope&) = delete;
  PanicGuardScope& operator=(const PanicGuardScope&) = delete;

 private:
  bool before_;
};

}  // namespace plyfold::base
