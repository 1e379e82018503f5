/*
 * Every thread, the caller among them, claims the next index from a shared atomic counter until no
 * part is left; the helpers are joined afterwards.
 */
#include "platform/side_by_side.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

void RunSideBySide(int parts, const std::function<void(int)>& part, int threads) {
  const int processors = static_cast<int>(std::max(std::thread::hardware_concurrency(), 1u));
  // The caller counts as one of the threads; zero parts or threads give a negative count, and no
  // helper starts.
  const int helpers = std::min({threads, processors, parts}) - 1;
  std::atomic<int> next{0};
  const auto work = [&] {
    for (int i = next++; i < parts; i = next++) part(i);
  };
  std::vector<std::thread> running;
  running.reserve(static_cast<std::size_t>(std::max(helpers, 0)));
  for (int t = 0; t < helpers; ++t) running.emplace_back(work);
  work();
  for (std::thread& thread : running) thread.join();
}
