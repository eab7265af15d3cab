#include "opennurbs_join_chains.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace ON_JoinDetail
{
namespace
{
int CompareDistance(const Candidate* x, const Candidate* y)
{
    return x->distance < y->distance ? -1 : (y->distance < x->distance ? 1 : 0);
}

// Finds the curve ends that may lie within the tolerance of an end, so that the candidates come
// out of a linear number of comparisons instead of one per pair of curves. Ends are binned in
// cubic cells whose side is a power of two greater than the tolerance: the binning is then exact,
// and ends two or more cells apart along an axis differ there by more than the tolerance, so
// their distance does too. The neighbourhood of every occupied cell is gathered in one sweep over
// the cells in dictionary order, with a cursor per neighbouring column that only moves forward.
// Ends with a coordinate that is not finite have no cell; they are offered to every query, and a
// query from such an end is offered every end.
class EndIndex
{
public:
    EndIndex(const ON_BlockVector<ON_3dPoint>& ends, double tolerance)
        : m_end_count(int(ends.size())), m_cell_of_end(ends.size(), -1)
    {
        int exponent = 0;
        if (tolerance > 0.0)
        {
            if (std::isinf(tolerance))
                exponent = 1100; // every finite coordinate falls in cell -1 or 0
            else
                std::frexp(tolerance, &exponent); // 2^exponent > tolerance
        }
        // Scaling by a power of two is exact, so a multiplication does it when the factor is a
        // double.
        const double scale =
            exponent >= -1023 && exponent <= 1074 ? std::ldexp(1.0, -exponent) : 0.0;
        ON_BlockVector<std::pair<Cell, int>> binned;
        binned.reserve(ends.size());
        for (int e = 0; e < m_end_count; ++e)
        {
            Cell cell;
            if (CellOf(ends[size_t(e)], exponent, scale, cell))
                binned.emplace_back(cell, e);
            else
                m_unbinned.push_back(e);
        }
        std::sort(binned.begin(), binned.end(),
                  [](const std::pair<Cell, int>& a, const std::pair<Cell, int>& b)
                  {
                      const Cell& p = a.first;
                      const Cell& q = b.first;
                      if (p[0] != q[0])
                          return p[0] < q[0];
                      if (p[1] != q[1])
                          return p[1] < q[1];
                      return p[2] != q[2] ? p[2] < q[2] : a.second < b.second;
                  });

        // Occupied cells in order, each as the run of its ends.
        ON_BlockVector<int> first_end;
        first_end.reserve(binned.size() + 1);
        for (size_t i = 0; i < binned.size(); ++i)
        {
            if (i == 0 || !Same(binned[i].first, binned[i - 1].first))
                first_end.push_back(int(i));
            m_cell_of_end[size_t(binned[i].second)] = int(first_end.size()) - 1;
        }
        const size_t cell_count = first_end.size();
        first_end.push_back(int(binned.size()));
        auto cell = [&](size_t k) -> const Cell& { return binned[size_t(first_end[k])].first; };

        // The 3 x 3 columns around a cell, each three cells deep along z.
        std::array<size_t, 9> cursor{};
        m_near_begin.reserve(cell_count + 1);
        m_near.reserve(binned.size()); // ends apart from others list their own cell only
        for (size_t center = 0; center < cell_count; ++center)
        {
            m_near_begin.push_back(int(m_near.size()));
            for (size_t column = 0; column < 9; ++column)
            {
                const std::int64_t dx = std::int64_t(column / 3) - 1;
                const std::int64_t dy = std::int64_t(column % 3) - 1;
                const Cell& at = cell(center);
                const Cell low = {at[0] + dx, at[1] + dy, at[2] - 1};
                const Cell high = {at[0] + dx, at[1] + dy, at[2] + 1};
                size_t& c = cursor[column];
                while (c < cell_count && Less(cell(c), low))
                    ++c;
                for (size_t k = c; k < cell_count && !Less(high, cell(k)); ++k)
                    for (int i = first_end[k]; i < first_end[k + 1]; ++i)
                        m_near.push_back(binned[size_t(i)].second);
            }
        }
        m_near_begin.push_back(int(m_near.size()));
    }

    // Appends the ends that may lie within the tolerance of end e (and others).
    void Near(int e, ON_BlockVector<int>& near) const
    {
        const int cell = m_cell_of_end[size_t(e)];
        if (cell < 0)
        {
            for (int other = 0; other < m_end_count; ++other)
                near.push_back(other);
            return;
        }
        near.insert(near.end(), m_near.begin() + m_near_begin[size_t(cell)],
                    m_near.begin() + m_near_begin[size_t(cell) + 1]);
        near.insert(near.end(), m_unbinned.begin(), m_unbinned.end());
    }

private:
    using Cell = std::array<std::int64_t, 3>;

    // Compared element by element: std::array's own comparisons go through memcmp.
    static bool Same(const Cell& a, const Cell& b)
    {
        return a[0] == b[0] && a[1] == b[1] && a[2] == b[2];
    }
    // Dictionary order of cells.
    static bool Less(const Cell& a, const Cell& b)
    {
        if (a[0] != b[0])
            return a[0] < b[0];
        return a[1] != b[1] ? a[1] < b[1] : a[2] < b[2];
    }

    // Clamping keeps neighbouring cells neighbours, so huge coordinates stay correct. scale is
    // 2^-exponent, or 0 when that is not a double.
    static bool CellOf(const ON_3dPoint& p, int exponent, double scale, Cell& cell)
    {
        constexpr double limit = 4611686018427387904.0; // 2^62
        for (int i = 0; i < 3; ++i)
        {
            if (!std::isfinite(p[i]))
                return false;
            const double scaled =
                std::floor(scale != 0.0 ? p[i] * scale : std::ldexp(p[i], -exponent));
            cell[size_t(i)] = std::int64_t(std::clamp(scaled, -limit, limit));
        }
        return true;
    }

    int m_end_count;
    ON_BlockVector<int> m_cell_of_end; // index of the end's cell, -1 for an end without one
    ON_BlockVector<int> m_near_begin;  // per cell: where its neighbourhood starts in m_near
    ON_BlockVector<int> m_near;        // the ends in the 27 cells around each cell
    ON_BlockVector<int> m_unbinned;
};

// Every pair of ends within the tolerance, in the order of a loop over curves a and, inside it,
// curves b: start of a with end of b; without preserve_direction, for a < b, also start with
// start and end with end.
ON_SimpleArray<Candidate> FindCandidates(const ON_BlockVector<ON_3dPoint>& ends, double tolerance,
                                         bool preserve_direction)
{
    const int curve_count = int(ends.size() / 2);
    ON_SimpleArray<Candidate> candidates(curve_count); // a chain or a loop has about one per curve
    const EndIndex index(ends, tolerance);
    ON_BlockVector<int> near;
    ON_BlockVector<int> partners;
    auto consider = [&](int a, int a_side, int b, int b_side)
    {
        const double d = ends[size_t(EndOf(a, a_side))].DistanceTo(ends[size_t(EndOf(b, b_side))]);
        if (d <= tolerance)
            candidates.Append({d, a, a_side, b, b_side});
    };
    for (int a = 0; a < curve_count; ++a)
    {
        partners.clear();
        near.clear();
        index.Near(EndOf(a, Start), near);
        for (int e : near)
        {
            const int b = e / 2;
            if (b != a && (e % 2 == End || (!preserve_direction && b > a)))
                partners.push_back(b);
        }
        if (!preserve_direction)
        {
            near.clear();
            index.Near(EndOf(a, End), near);
            for (int e : near)
            {
                if (e % 2 == End && e / 2 > a)
                    partners.push_back(e / 2);
            }
        }
        std::sort(partners.begin(), partners.end());
        partners.erase(std::unique(partners.begin(), partners.end()), partners.end());
        for (int b : partners)
        {
            consider(a, Start, b, End);
            if (!preserve_direction && a < b)
            {
                consider(a, Start, b, Start);
                consider(a, End, b, End);
            }
        }
    }
    return candidates;
}

ON_3dPoint PointAtSide(const ON_Curve& curve, int side)
{
    return side == End ? curve.PointAtEnd() : curve.PointAtStart();
}

bool MoveSide(ON_Curve& curve, int side, const ON_3dPoint& point)
{
    return side == End ? curve.SetEndPoint(point) : curve.SetStartPoint(point);
}

// Moves two curve ends to their midpoint; where one curve cannot move its end, the other end
// moves onto it.
void MatchEnds(ON_Curve& c0, int side0, ON_Curve& c1, int side1)
{
    const ON_3dPoint P = PointAtSide(c0, side0);
    const ON_3dPoint Q = PointAtSide(c1, side1);
    if (P == Q)
        return;
    const ON_3dPoint M = (P + Q) * 0.5;
    const bool moved0 = MoveSide(c0, side0, M);
    if (!MoveSide(c1, side1, moved0 ? M : P) && moved0)
        MoveSide(c0, side0, Q);
}

// A poly curve contributes copies of its segments.
void AppendSegments(ON_PolyCurve& chain, std::unique_ptr<ON_Curve> curve)
{
    if (const ON_PolyCurve* poly = ON_PolyCurve::Cast(curve.get()))
    {
        for (int i = 0; i < poly->Count(); ++i)
            AppendSegments(chain,
                           std::unique_ptr<ON_Curve>(poly->SegmentCurve(i)->DuplicateCurve()));
    }
    else if (chain.Append(curve.get()))
        curve.release();
}

} // namespace

Chains::Chains(int curve_count)
    : m_link(size_t(2 * curve_count), -1), m_used(size_t(2 * curve_count), 0),
      m_slot_of_curve(size_t(curve_count), 0)
{
}

void Chains::Join(const Candidate& c)
{
    const int end_a = EndOf(c.a, c.a_side);
    const int end_b = EndOf(c.b, c.b_side);
    if (m_used[size_t(end_a)] || m_used[size_t(end_b)])
        return;
    const int ca = Owner(EndOf(c.a, 1 - c.a_side));
    const int cb = Owner(EndOf(c.b, 1 - c.b_side));
    m_used[size_t(end_a)] = m_used[size_t(end_b)] = 1;
    if (ca != 0 && ca == cb)
        return; // the chain closes on itself
    if (ca == 0 && cb == 0)
    {
        m_slots.push_back(c.a_side == End ? Slot{c.a, c.b, 2} : Slot{c.b, c.a, 2});
        m_slot_of_curve[size_t(c.a)] = m_slot_of_curve[size_t(c.b)] = int(m_slots.size());
    }
    else if (ca == 0)
        Attach(cb, c.b, c.a);
    else if (cb == 0)
        Attach(ca, c.a, c.b);
    else
        Merge(ca, c.a, cb, c.b);
    m_link[size_t(end_a)] = end_b;
    m_link[size_t(end_b)] = end_a;
}

void Chains::Walk(int slot, Chain& chain) const
{
    chain.clear();
    const Slot& s = m_slots[size_t(slot - 1)];
    if (s.count < 2)
        return;
    int curve = s.head;
    int entry = m_link[size_t(EndOf(curve, Start))] < 0 ? Start : End;
    for (;;)
    {
        chain.emplace_back(curve, entry == End);
        if (curve == s.tail || int(chain.size()) == s.count)
            return;
        const int next = m_link[size_t(EndOf(curve, 1 - entry))];
        curve = next / 2;
        entry = next % 2;
    }
}

// A free curve joins the chain at whichever end its partner curve sits.
void Chains::Attach(int slot, int partner, int curve)
{
    Slot& s = m_slots[size_t(slot - 1)];
    if (s.head == partner)
        s.head = curve;
    else
        s.tail = curve;
    s.count++;
    m_slot_of_curve[size_t(curve)] = slot;
}

// Joins chain A, ending in curve a, to chain B, ending in curve b. The result stays in A's
// slot unless A starts with a and B does not start with b, when A is appended to B.
void Chains::Merge(int slot_a, int a, int slot_b, int b)
{
    Slot& A = m_slots[size_t(slot_a - 1)];
    Slot& B = m_slots[size_t(slot_b - 1)];
    const int count = A.count + B.count;
    int target = slot_a;
    if (A.head == a && B.head == b)
    {
        A.head = A.tail; // A reversed, then B after it
        A.tail = B.tail;
    }
    else if (A.head == a)
    {
        B.tail = A.tail; // A after B
        target = slot_b;
    }
    else if (B.head == b)
        A.tail = B.tail; // B after A
    else
        A.tail = B.head; // B reversed after A
    Slot& merged = target == slot_a ? A : B;
    Slot& emptied = target == slot_a ? B : A;
    merged.count = count;
    emptied = Slot{-1, -1, 0};
    m_slot_of_curve[size_t(merged.head)] = m_slot_of_curve[size_t(merged.tail)] = target;
}

Chains JoinEnds(const ON_BlockVector<ON_3dPoint>& ends, double tolerance, bool preserve_direction)
{
    ON_BlockVector<int> partner;
    if (!FindExactPartners(ends, tolerance, partner))
        return JoinNearestEnds(ends, tolerance, preserve_direction);
    return JoinPartners(partner, preserve_direction);
}

// Every candidate pairs an end with its partner at distance 0. Curve a has at most two, in the
// order of b and, for the same b, its start's first; the heap sort of equal distances moves the
// first candidate to the back and keeps the others in order.
Chains JoinPartners(const ON_BlockVector<int>& partner, bool preserve_direction)
{
    const int curve_count = int(partner.size() / 2);
    Chains chains(curve_count);
    bool first_held = false;
    Candidate first{};
    auto join = [&](const Candidate& c)
    {
        if (first_held)
            chains.Join(c);
        else
        {
            first = c;
            first_held = true;
        }
    };
    for (int a = 0; a < curve_count; ++a)
    {
        const int from_start = partner[size_t(EndOf(a, Start))];
        const int from_end = partner[size_t(EndOf(a, End))];
        Candidate at_start{0.0, a, Start, from_start / 2, from_start % 2};
        Candidate at_end{0.0, a, End, from_end / 2, End};
        const bool start_joins =
            from_start >= 0 && (at_start.b_side == End || (!preserve_direction && at_start.b > a));
        const bool end_joins =
            from_end >= 0 && !preserve_direction && from_end % 2 == End && at_end.b > a;
        if (start_joins && end_joins && at_end.b < at_start.b)
        {
            join(at_end);
            join(at_start);
            continue;
        }
        if (start_joins)
            join(at_start);
        if (end_joins)
            join(at_end);
    }
    if (first_held)
        chains.Join(first);
    return chains;
}

Chains JoinNearestEnds(const ON_BlockVector<ON_3dPoint>& ends, double tolerance,
                       bool preserve_direction)
{
    ON_SimpleArray<Candidate> candidates = FindCandidates(ends, tolerance, preserve_direction);
    candidates.HeapSort(CompareDistance);
    Chains chains(int(ends.size() / 2));
    for (int c = 0; c < candidates.Count(); ++c)
        chains.Join(candidates[c]);
    return chains;
}

void Orient(Chain& chain, bool preserve_direction)
{
    const int reversed = int(std::count_if(chain.begin(), chain.end(),
                                           [](const std::pair<int, bool>& c) { return c.second; }));
    if (!preserve_direction && 2 * reversed > int(chain.size()))
    {
        std::reverse(chain.begin(), chain.end());
        for (std::pair<int, bool>& c : chain)
            c.second = !c.second;
    }
}

ON_PolyCurve* JoinChain(const Chain& chain,
                        const std::function<std::unique_ptr<ON_Curve>(int)>& curve_of,
                        double join_tol)
{
    const int lowest = std::min_element(chain.begin(), chain.end())->first;
    auto poly = std::make_unique<ON_PolyCurve>(int(chain.size()));
    int seam = 0;
    for (const std::pair<int, bool>& c : chain)
    {
        std::unique_ptr<ON_Curve> curve = curve_of(c.first);
        if (c.second)
            curve->Reverse();
        // The last segment's end is the poly curve's: met there without evaluating the chain.
        if (poly->Count() > 0)
            MatchEnds(*poly->LastSegmentCurve(), End, *curve, Start);
        if (c.first == lowest)
            seam = poly->Count();
        AppendSegments(*poly, std::move(curve));
    }
    // Moving the seam succeeds exactly on a closed curve (with seam 0 it only asks), so the
    // question is asked once for each state of the ends.
    const double seam_start = poly->SegmentDomain(seam)[0];
    if (!poly->ChangeClosedCurveSeam(seam_start) && poly->IsClosable(join_tol))
    {
        MatchEnds(*poly, End, *poly, Start);
        poly->ChangeClosedCurveSeam(seam_start);
    }
    return poly.release();
}

void CloseIfClosable(ON_Curve& curve, double join_tol)
{
    if (!curve.IsClosed() && curve.IsClosable(join_tol))
        curve.SetEndPoint(curve.PointAtStart());
}
} // namespace ON_JoinDetail
