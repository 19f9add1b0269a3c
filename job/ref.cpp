/*
 * Builds the three forms of a Ref, moving the arguments in so nested trees aren't copied.
 */
#include "job/ref.hpp"

namespace plyfold::job {

Ref ref_name(std::string name) { return Ref{std::move(name)}; }

Ref ref_list(std::vector<Ref> refs) { return Ref{std::move(refs)}; }

Ref ref_through(Ref through, Toward toward, std::optional<std::string> wall) {
  return Ref{Through{std::move(through), toward, std::move(wall)}};
}

}  // namespace plyfold::job
