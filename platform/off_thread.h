#pragma once
// Work that may hang (reading a network folder) done on a thread of its own while the window
// goes on answering.
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <thread>

#include "platform/wait.h"

// Runs `work` on a thread of its own and waits for its result as WaitForWork waits. nullopt when
// the wait gave up: the thread is left to end on its own and its result is dropped, so `work`
// must own everything it uses.
template <class T>
std::optional<T> RunOffThread(std::function<T()> work, const Patience& patience) {
  auto promise = std::make_shared<std::promise<T>>();
  std::future<T> result = promise->get_future();
  std::thread([promise, work = std::move(work)] { promise->set_value(work()); }).detach();
  const bool done = WaitForWork(
      [&result](std::chrono::milliseconds wait) {
        return result.wait_for(wait) == std::future_status::ready;
      },
      patience);
  if (!done) return std::nullopt;
  return result.get();
}
