#pragma once

// Joining lines end to end into polylines, without a curve object per line.

#include "opennurbs_array.h"
#include "opennurbs_line.h"
#include "opennurbs_memory.h"
#include "opennurbs_polyline.h"

// Joins the lines as ON_JoinCurves joins ON_LineCurve copies of them without preserving
// directions, and appends to polylines, in ON_JoinCurves' output order, the points of each poly
// curve it makes: every segment's start, then the last segment's end. Lines joined to nothing
// and poly curves without segments give nothing.
ON_DECL void ON_JoinLines(const ON_SimpleArray<ON_Line>& lines, double join_tol,
                          ON_ClassArray<ON_Polyline>& polylines);

// ON_JoinLines for lines whose ends the caller has paired: partner[e] is the end sharing end e's
// point (end 2k starts line k, end 2k + 1 ends it), -1 for none, and no end lies within join_tol
// of an end at another point. Gives what ON_JoinLines gives, without searching for the pairs.
ON_DECL void ON_JoinPairedLines(const ON_SimpleArray<ON_Line>& lines,
                                const ON_BlockVector<int>& partner, double join_tol,
                                ON_ClassArray<ON_Polyline>& polylines);
