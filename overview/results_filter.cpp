/*
 * Lets a result through only when each criterion that is set matches: the same child, pattern and
 * kind, and a date within from and to inclusive, compared as text.
 */
#include "overview/results_filter.h"

bool Accepts(const ResultsFilter& filter, const TResult& result) {
  if (filter.child && result.Child != *filter.child) return false;
  if (filter.pattern && result.Pattern != *filter.pattern) return false;
  if (filter.kind && result.Kind != *filter.kind) return false;
  if (!filter.from.empty() && result.Date < filter.from) return false;
  if (!filter.to.empty() && result.Date > filter.to) return false;
  return true;
}
