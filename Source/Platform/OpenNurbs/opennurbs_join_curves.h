#pragma once

// Joining curves end to end into poly curves.

#include "opennurbs_array.h"
#include "opennurbs_curve.h"

// Joins copies of the curves whose ends lie within join_tol of each other into chains, and
// appends to OutCurves (never emptied) new curves that the caller deletes: the closed inputs, then
// one ON_PolyCurve per chain of two or more curves, then the curves joined to nothing. Ends that
// are joined meet at their midpoint. Without bPreserveDirection curves may be reversed (a chain
// then runs the way fewer of them were); a closed chain starts with its lowest-numbered curve.
// key, when given, is emptied and receives for each input the index in OutCurves of the curve
// that holds it. Returns the number of curves appended: 0, nothing appended, for no input, a null
// input or inputs of different dimensions.
ON_DECL int ON_JoinCurves(const ON_SimpleArray<const ON_Curve*>& InCurves,
                          ON_SimpleArray<ON_Curve*>& OutCurves, double join_tol,
                          bool bPreserveDirection = false, ON_SimpleArray<int>* key = nullptr);
