#pragma once
// Which results the overview shows: those of one child, one pattern, one kind and the days from
// one to another, each of them open when it is not set.
#include <optional>
#include <string>

#include "core/results.h"

struct ResultsFilter {
  std::optional<std::string> child;
  std::optional<std::string> pattern;
  std::optional<TExerciseKind> kind;
  std::string from;  // the first day shown, "2026-12-01"; empty: from the first
  std::string to;    // the last day shown, inclusive; empty: up to the last
  friend bool operator==(const ResultsFilter&, const ResultsFilter&) = default;
};

// Whether the filter lets the result through. Days compare as the results write them
// ("YYYY-MM-DD"), which orders them as the calendar does.
bool Accepts(const ResultsFilter& filter, const TResult& result);
