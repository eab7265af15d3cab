#include "opennurbs_join_chains.h"

#include <array>
#include <cmath>
#include <cstdint>

namespace ON_JoinDetail
{
namespace
{
using Cell = std::array<std::int64_t, 3>;

// A cell holding more ends than this is left to the general search.
constexpr int kMostEndsInACell = 8;

// Compared element by element: std::array's own comparison goes through memcmp.
bool Same(const Cell& a, const Cell& b)
{
    return a[0] == b[0] && a[1] == b[1] && a[2] == b[2];
}

// Ends binned in cubic cells of side 2^k > 16 x tolerance, in an open-addressing table that
// holds each occupied cell as the list of its ends.
class CellTable
{
public:
    explicit CellTable(size_t end_count)
        : m_cell(end_count, Cell{}), m_next(end_count, -1),
          m_slot(size_t(1) << SlotBits(end_count), -1), m_shift(64 - SlotBits(end_count))
    {
    }

    // Puts the end, at the given cell, into the table; returns the first of the ends already
    // there, -1 for none.
    int Insert(int end, const Cell& cell)
    {
        m_cell[size_t(end)] = cell;
        int& first = m_slot[Find(cell)];
        const int before = first;
        m_next[size_t(end)] = before;
        first = end;
        return before;
    }

    // The first end of a cell, -1 for none; the others follow through Next.
    int First(const Cell& cell) const { return m_slot[Find(cell)]; }
    int Next(int end) const { return m_next[size_t(end)]; }
    const Cell& CellOf(int end) const { return m_cell[size_t(end)]; }

private:
    // At most half of the slots are used.
    static int SlotBits(size_t end_count)
    {
        int bits = 4;
        while ((size_t(1) << bits) < 2 * end_count)
            bits++;
        return bits;
    }

    // The slot of the cell, or the empty slot where it would go.
    size_t Find(const Cell& cell) const
    {
        // The high bits of a product mix every bit of the cell, whose low bits may all be zero.
        const std::uint64_t mixed =
            (std::uint64_t(cell[0]) * 0x9E3779B97F4A7C15u ^
             std::uint64_t(cell[1]) * 0xC2B2AE3D27D4EB4Fu ^ std::uint64_t(cell[2])) *
            0x165667B19E3779F9u;
        const size_t mask = m_slot.size() - 1;
        for (size_t s = size_t(mixed >> m_shift);; s = (s + 1) & mask)
        {
            const int end = m_slot[s];
            if (end < 0 || Same(m_cell[size_t(end)], cell))
                return s;
        }
    }

    ON_BlockVector<Cell> m_cell; // per end
    ON_BlockVector<int> m_next;  // per end: the next end of its cell, -1 after the last
    ON_BlockVector<int> m_slot;  // the first end of a cell, -1 for an empty slot
    int m_shift;
};
} // namespace

// The cells are shifted by half a cell, so that round coordinates sit in the middle of one. In
// cell units, where the tolerance is at most 1/16, an end that lies farther than the margin of
// twice the tolerance from the faces of its cell has every end closer to it than the tolerance
// in its own cell; one nearer a face may have some across that face too. The shift adds 2^41 as
// well, so that a conversion to an integer cuts the shifted coordinate down to its cell: with
// scaled coordinates below 2^40 the sum rounds by at most 2^-12 of a cell, which the margin
// covers.
bool FindExactPartners(const ON_BlockVector<ON_3dPoint>& ends, double tolerance,
                       ON_BlockVector<int>& partner)
{
    if (!(tolerance >= 0x1p-1000 && tolerance <= 0x1p1000))
        return false;
    int exponent = 0;
    std::frexp(16.0 * tolerance, &exponent); // 2^exponent > 16 x tolerance
    const double scale = std::ldexp(1.0, -exponent);
    const double margin = 2.0 * tolerance * scale;
    const double shift = 0x1p41 + 0.5;

    const int end_count = int(ends.size());
    CellTable cells(ends.size());
    partner.assign(ends.size(), -1);
    struct NearFaces
    {
        int end;
        std::array<std::int8_t, 3> side; // per axis: -1 or 1 near the low or high face, else 0
    };
    ON_BlockVector<NearFaces> near_faces;
    for (int e = 0; e < end_count; ++e)
    {
        const ON_3dPoint& P = ends[size_t(e)];
        Cell cell;
        NearFaces near{e, {}};
        bool near_any = false;
        for (int i = 0; i < 3; ++i)
        {
            const double scaled = P[i] * scale;
            if (!(std::fabs(scaled) < 0x1p40))
                return false;
            const double shifted = scaled + shift;
            cell[size_t(i)] = std::int64_t(shifted);
            const double offset = shifted - double(cell[size_t(i)]);
            // Without branches: which side an end is near does not follow a pattern.
            const int side = int(offset >= 1.0 - margin) - int(offset <= margin);
            near.side[size_t(i)] = std::int8_t(side);
            near_any = near_any || side != 0;
        }
        if (near_any)
            near_faces.push_back(near);
        // The ends of its own cell: its partner, and none other within the tolerance.
        int seen = 0;
        for (int f = cells.Insert(e, cell); f >= 0; f = cells.Next(f))
        {
            if (++seen > kMostEndsInACell)
                return false;
            const ON_3dPoint& Q = ends[size_t(f)];
            if (P == Q)
            {
                if (partner[size_t(e)] >= 0 || partner[size_t(f)] >= 0 || e / 2 == f / 2)
                    return false;
                partner[size_t(e)] = f;
                partner[size_t(f)] = e;
            }
            else if (P.DistanceTo(Q) <= tolerance)
                return false;
        }
    }

    // Ends near a face against those across it, and across the edges and corners between such
    // faces: none within the tolerance.
    for (const NearFaces& near : near_faces)
    {
        const ON_3dPoint& P = ends[size_t(near.end)];
        const Cell& cell = cells.CellOf(near.end);
        int faces = 0;
        for (int i = 0; i < 3; ++i)
            faces |= near.side[size_t(i)] != 0 ? 1 << i : 0;
        for (int across = faces; across != 0; across = (across - 1) & faces)
        {
            const Cell beyond = {cell[0] + (across & 1 ? near.side[0] : 0),
                                 cell[1] + (across & 2 ? near.side[1] : 0),
                                 cell[2] + (across & 4 ? near.side[2] : 0)};
            int seen = 0;
            for (int f = cells.First(beyond); f >= 0; f = cells.Next(f))
            {
                if (++seen > kMostEndsInACell || P.DistanceTo(ends[size_t(f)]) <= tolerance)
                    return false;
            }
        }
    }
    return true;
}
} // namespace ON_JoinDetail
