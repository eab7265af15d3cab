/*
 * Copies each input, sends closed copies straight to the output, and numbers the open ones so that
 * open curve k owns ends 2k (start) and 2k + 1 (end) for JoinEnds. Each chain of two or more
 * curves is oriented and built into one poly curve that takes its curves out of open. Curves
 * joined to nothing go out after all chains, in input order. Finally every output curve within the
 * tolerance of closing is closed.
 */
#include "opennurbs_join_curves.h"

#include "opennurbs_join_chains.h"

#include <memory>
#include <utility>
#include <vector>

using ON_JoinDetail::Chain;
using ON_JoinDetail::Chains;

int ON_JoinCurves(const ON_SimpleArray<const ON_Curve*>& InCurves,
                  ON_SimpleArray<ON_Curve*>& OutCurves, double join_tol, bool bPreserveDirection,
                  ON_SimpleArray<int>* key)
{
    if (key)
        key->Empty();
    const int in_count = InCurves.Count();
    if (in_count == 0)
        return 0;
    for (int i = 0; i < in_count; ++i)
    {
        // Any null input or dimension mismatch appends nothing, though key has already been
        // emptied.
        if (!InCurves[i] || InCurves[i]->Dimension() != InCurves[0]->Dimension())
            return 0;
    }
    const int base = OutCurves.Count();
    if (key)
    {
        key->Reserve(in_count);
        for (int i = 0; i < in_count; ++i)
            key->Append(-1);
    }
    // Call just before appending the curve holding the input, since it stores the index that
    // append will take.
    auto record = [&](int input)
    {
        if (key)
            (*key)[input] = OutCurves.Count();
    };

    // Closed curves go out as they are; the open ones are numbered in input order.
    std::vector<std::unique_ptr<ON_Curve>> open;
    std::vector<int> origin;
    open.reserve(size_t(in_count));
    origin.reserve(size_t(in_count));
    for (int i = 0; i < in_count; ++i)
    {
        std::unique_ptr<ON_Curve> curve(InCurves[i]->DuplicateCurve());
        if (curve->IsClosed())
        {
            record(i);
            OutCurves.Append(curve.release());
        }
        else
        {
            origin.push_back(i);
            open.push_back(std::move(curve));
        }
    }

    ON_BlockVector<ON_3dPoint> ends;
    ends.reserve(2 * open.size());
    for (const std::unique_ptr<ON_Curve>& curve : open)
    {
        ends.push_back(curve->PointAtStart());
        ends.push_back(curve->PointAtEnd());
    }
    const Chains chains = ON_JoinDetail::JoinEnds(ends, join_tol, bPreserveDirection);
    Chain chain;
    for (int slot = 1; slot <= chains.SlotCount(); ++slot)
    {
        chains.Walk(slot, chain);
        if (chain.size() < 2)
            continue;
        for (const std::pair<int, bool>& c : chain)
            record(origin[size_t(c.first)]);
        ON_JoinDetail::Orient(chain, bPreserveDirection);
        OutCurves.Append(ON_JoinDetail::JoinChain(
            chain, [&](int k) { return std::move(open[size_t(k)]); }, join_tol));
    }
    for (int k = 0; k < int(open.size()); ++k)
    {
        if (chains.IsFree(k))
        {
            record(origin[size_t(k)]);
            OutCurves.Append(open[size_t(k)].release());
        }
    }

    // Every curve of the output array, earlier entries included, that falls short of closing by
    // no more than the tolerance is closed.
    for (int i = 0; i < OutCurves.Count(); ++i)
    {
        if (OutCurves[i])
            ON_JoinDetail::CloseIfClosable(*OutCurves[i], join_tol);
    }
    // base excludes entries OutCurves held before this call.
    return OutCurves.Count() - base;
}
