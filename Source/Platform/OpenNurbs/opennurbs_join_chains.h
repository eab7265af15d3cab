#pragma once

// Internal to curve joining: which ends join, in what order, into which chains, and the poly
// curve of a chain; shared by ON_JoinCurves and ON_JoinLines.

#include "opennurbs_array.h"
#include "opennurbs_memory.h"
#include "opennurbs_polycurve.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace ON_JoinDetail
{
// The ends of open curve k are numbered 2k (start) and 2k + 1 (end).
constexpr int Start = 0;
constexpr int End = 1;

inline int EndOf(int curve, int side)
{
    return 2 * curve + side;
}

// Two curve ends within the join tolerance: side a_side of curve a and side b_side of curve b.
struct Candidate
{
    double distance;
    int a;
    int a_side;
    int b;
    int b_side;
};

// The curves of a chain from its first to its last, each with its reversed flag.
using Chain = ON_BlockVector<std::pair<int, bool>>;

// Chains of curves joined end to end, grown one candidate at a time. A chain lives in a numbered
// slot (from 1); merging two chains empties one slot. Each curve end records the end it is
// joined to inside its chain (the join that closes a loop is not recorded), so a chain is a path
// that can be walked from either end: reversing it costs nothing, and the reversed flag of every
// curve follows from the end through which the walk enters it. A join only ever reaches a chain
// through a free end, which only the first and last curves of a chain have, so those two alone
// need to know their slot.
class ON_CLASS Chains
{
public:
    explicit Chains(int curve_count);

    // Joins the two ends unless one of them is joined already.
    void Join(const Candidate& c);

    int SlotCount() const { return int(m_slots.size()); }

    // True when neither end of the curve was joined.
    bool IsFree(int curve) const
    {
        return !m_used[size_t(EndOf(curve, Start))] && !m_used[size_t(EndOf(curve, End))];
    }

    // The chain of a slot; empty for an emptied slot.
    void Walk(int slot, Chain& chain) const;

private:
    struct Slot
    {
        int head;
        int tail;
        int count;
    };

    // The slot of the chain holding a joined end, 0 for a free end; the end's curve is the first
    // or last of its chain.
    int Owner(int end) const
    {
        return m_used[size_t(end)] ? m_slot_of_curve[size_t(end / 2)] : 0;
    }
    void Attach(int slot, int partner, int curve);
    void Merge(int slot_a, int a, int slot_b, int b);

    ON_BlockVector<int> m_link;           // per end: the end joined to it inside its chain, or -1
    ON_BlockVector<unsigned char> m_used; // per end: joined
    ON_BlockVector<int> m_slot_of_curve;  // per curve first or last in a chain: its slot
    ON_BlockVector<Slot> m_slots;         // slot s at s - 1
};

// The chains of the curves whose ends (numbered as above) lie within the tolerance: the nearest
// ends join first, equal distances in the order of ON_SimpleArray::HeapSort, on which the chains,
// their directions and the output order depend. Without preserve_direction, starts join starts
// and ends join ends too.
ON_DECL Chains JoinEnds(const ON_BlockVector<ON_3dPoint>& ends, double tolerance,
                        bool preserve_direction);

// JoinEnds through a search of the ends near each end and a heap sort of the candidates found,
// whatever the ends; JoinEnds takes this way where the ends are not paired exactly.
ON_DECL Chains JoinNearestEnds(const ON_BlockVector<ON_3dPoint>& ends, double tolerance,
                               bool preserve_direction);

// True, with partner[e] the end that shares end e's point or -1, when every end that lies within
// the tolerance of another end shares its point (==) with just that one, of another curve. False
// where that does not hold and where it cannot be told from a few cells around each end: a
// tolerance or coordinate out of range (huge, not finite), crowded cells.
ON_DECL bool FindExactPartners(const ON_BlockVector<ON_3dPoint>& ends, double tolerance,
                               ON_BlockVector<int>& partner);

// The chains JoinEnds makes of ends paired as FindExactPartners pairs them.
ON_DECL Chains JoinPartners(const ON_BlockVector<int>& partner, bool preserve_direction);

// Without preserve_direction, reverses a chain in which more than half of the curves are
// reversed.
void Orient(Chain& chain, bool preserve_direction);

// The poly curve of a chain of two or more curves, curve(k) giving open curve k: joined ends meet
// at their midpoint, a chain that falls short of closing by no more than the tolerance is closed
// that way, and a closed one starts with its lowest-numbered curve.
ON_PolyCurve* JoinChain(const Chain& chain,
                        const std::function<std::unique_ptr<ON_Curve>(int)>& curve,
                        double join_tol);

// Closes a curve that is not closed but falls short by no more than the tolerance.
void CloseIfClosable(ON_Curve& curve, double join_tol);
} // namespace ON_JoinDetail
