#pragma once
// The per-thread cache of worked-out joist layouts, keyed by the request's
// `room_id`.
//
// Each room id holds one entry, its last request and the result worked out
// for it; storing a new request for a room replaces the room's entry, so a
// drag that changes the request every frame never grows the cache. When a
// new room would make it hold more than 1,024 rooms the whole cache is
// emptied first. Equal requests (compared with the request's `==`) give
// the stored result back.
//
// Thread rule: one cache per thread and per request type, created empty on
// first use and dropped with the thread; nothing is shared or locked.
#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>

namespace plyfold::plan::draw {

inline constexpr std::size_t joist_cache_rooms = 1024;

template <class Request, class Result>
using JoistCacheMap = std::map<std::string, std::pair<Request, Result>, std::less<>>;

template <class Request, class Result>
JoistCacheMap<Request, Result>& joist_cache_of_thread() {
  thread_local JoistCacheMap<Request, Result> cache;
  return cache;
}

// A copy of the result stored for an equal request, or nothing.
template <class Result, class Request>
std::optional<Result> joist_cache_lookup(const Request& request) {
  const auto& cache = joist_cache_of_thread<Request, Result>();
  const auto found = cache.find(request.room_id);
  if (found == cache.end() || !(found->second.first == request)) return std::nullopt;
  return found->second.second;
}

template <class Request, class Result>
void joist_cache_store(const Request& request, Result result) {
  auto& cache = joist_cache_of_thread<Request, Result>();
  const auto found = cache.find(request.room_id);
  if (found != cache.end()) {
    found->second = {request, std::move(result)};
    return;
  }
  if (cache.size() >= joist_cache_rooms) cache.clear();
  cache.emplace(request.room_id, std::pair<Request, Result>{request, std::move(result)});
}

// How many rooms this thread's cache holds.
template <class Request, class Result>
std::size_t joist_cache_size() {
  return joist_cache_of_thread<Request, Result>().size();
}

// Tests only: empties this thread's cache.
template <class Request, class Result>
void joist_cache_clear_for_tests() {
  joist_cache_of_thread<Request, Result>().clear();
}

}  // namespace plyfold::plan::draw
