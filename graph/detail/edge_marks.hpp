// The end marks of an edge-mark matrix, the form in which partial ancestral
// graphs are stored: entry (r, c) is the mark that the edge between r and c
// bears at its c end. The pair r -> c is a directed edge when entry (r, c) is
// an arrowhead and entry (c, r) a tail; it is a possibly directed step when
// entry (r, c) is any mark and entry (c, r) no arrowhead (a circle or a tail).
// Every test is exact: an entry is a mark when its bits are the mark's
// (detail::isExactly), so NaN, and a value that merely lies near a mark, match
// nothing.
#pragma once

namespace graph {

constexpr double kCircle = 1.0;
constexpr double kArrowhead = 2.0;
constexpr double kTail = 3.0;

}  // namespace graph
