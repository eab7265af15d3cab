#include "opennurbs_join_lines.h"

#include "opennurbs_curve_detail.h"
#include "opennurbs_join_chains.h"
#include "opennurbs_knot.h"
#include "opennurbs_linecurve.h"
#include "opennurbs_polycurve_detail.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>
#include <utility>

using ON_JoinDetail::Chain;
using ON_JoinDetail::Chains;
using ON_JoinDetail::EndOf;

namespace
{

bool IsFinite(const ON_Line& line)
{
    return std::isfinite(line.from.x) && std::isfinite(line.from.y) && std::isfinite(line.from.z) &&
           std::isfinite(line.to.x) && std::isfinite(line.to.y) && std::isfinite(line.to.z);
}

// The segments of a chain's poly curve, laid out without building it: each line reversed as the
// chain runs, with its domain, and each joint moved to the midpoint of the two ends where they
// differ. While every point and parameter is finite, a line's evaluated start and end are its
// points at 0 and 1, joined ends coincide, and the poly curve's closure test and seam follow
// from the lines and the parameters at which the segments meet.
class Segments
{
public:
    // Lays out the chain; false where a point or a parameter is not finite. A line is final once
    // the joint after it is made, and is checked then. With ends_meet, every joint joins ends at
    // one point, where the lines' evaluated ends coincide whenever they are finite.
    bool LayOut(const Chain& chain, const ON_SimpleArray<ON_Line>& lines, bool ends_meet)
    {
        const size_t count = chain.size();
        m_line.resize(count);
        m_domain.resize(count);
        m_t.resize(count + 1);
        bool finite = true;
        m_rising = true;
        for (size_t i = 0; i < count; ++i)
        {
            ON_Line line = lines[chain[i].first];
            ON_Interval domain = ON_CurveDetail::LineDomain(line);
            if (chain[i].second)
            {
                line.Reverse();
                domain.Reverse();
            }
            if (!domain.IsIncreasing())
                return false;
            if (i == 0)
                m_t[0] = domain[0];
            else
            {
                ON_Line& last = m_line[i - 1];
                if (!ends_meet)
                {
                    const ON_3dPoint P = last.PointAt(1.0);
                    const ON_3dPoint Q = line.PointAt(0.0);
                    if (!(P == Q))
                        last.to = line.from = (P + Q) * 0.5;
                }
                finite &= IsFinite(last);
            }
            m_t[i + 1] = ON_PolyCurveDetail::AppendedEnd(m_t[i], domain);
            finite &= std::isfinite(m_t[i + 1]);
            m_rising &= m_t[i + 1] > m_t[i];
            m_line[i] = line;
            m_domain[i] = domain;
        }
        return finite && IsFinite(m_line[count - 1]) && std::isfinite(m_t[0]);
    }

    // ON_PolyCurve::IsClosed: the segments leave no gap, as joined ends coincide.
    bool IsClosed() const
    {
        const ON_Interval domain(m_t.front(), m_t.back());
        if (!domain.IsIncreasing())
            return false;
        // While the parameters rise strictly and are set, the poly curve evaluates at the ends
        // of its domain to the first segment's start and the last segment's end, up to the
        // signs of zeros, which the comparisons do not see.
        const bool ends_direct = m_rising && ON_IsValid(m_t.front()) && ON_IsValid(m_t.back());
        const ON_3dPoint start =
            ends_direct ? m_line.front().from : PointAt(domain.ParameterAt(0.0), 1);
        const ON_3dPoint third = PointAt(domain.ParameterAt(1.0 / 3.0), 0);
        const ON_3dPoint two_thirds = PointAt(domain.ParameterAt(2.0 / 3.0), 0);
        const ON_3dPoint end =
            ends_direct ? m_line.back().to : PointAt(domain.ParameterAt(1.0), -1);
        return ON_CurveDetail::IsClosedThrough(3, &start.x, &third.x, &two_thirds.x, &end.x);
    }

    // ON_PolyCurve::ChangeClosedCurveSeam on the closed curve, at the start of segment seam: the
    // segments from the first one that starts at that parameter come first, the parameters of the
    // ones moved to the back shifted by the length of the domain. False where none moves.
    bool MoveSeam(int seam)
    {
        const size_t count = m_line.size();
        size_t first = 0;
        while (m_t[first] != m_t[size_t(seam)])
            first++;
        if (first == 0)
            return false;
        const double shift = m_t[count] - m_t[0];
        m_rotated.assign(m_t.begin() + std::ptrdiff_t(first), m_t.end());
        for (size_t i = 1; i <= first; ++i)
        {
            m_rising &= m_t[i] + shift > m_rotated.back();
            m_rotated.push_back(m_t[i] + shift);
        }
        m_t.swap(m_rotated);
        std::rotate(m_line.begin(), m_line.begin() + std::ptrdiff_t(first), m_line.end());
        std::rotate(m_domain.begin(), m_domain.begin() + std::ptrdiff_t(first), m_domain.end());
        return true;
    }

    // Every segment's start, then the last segment's end.
    void Points(ON_Polyline& polyline) const
    {
        polyline.Reserve(int(m_line.size()) + 1);
        for (const ON_Line& line : m_line)
            polyline.Append(line.PointAt(0.0));
        polyline.Append(m_line.back().PointAt(1.0));
    }

private:
    ON_3dPoint PointAt(double t, int side) const
    {
        const int i = ON_NurbsSpanIndex(2, int(m_t.size()), m_t.data(), t, side, 0);
        const ON_Interval own(m_t[size_t(i)], m_t[size_t(i) + 1]);
        const ON_Interval& domain = m_domain[size_t(i)];
        // A line curve on this increasing domain evaluates to this.
        return ON_CurveDetail::LinePointAt(m_line[size_t(i)], domain,
                                           ON_PolyCurveDetail::SegmentParameter(own, domain, t));
    }

    ON_BlockVector<ON_Line> m_line;
    ON_BlockVector<ON_Interval> m_domain;
    ON_BlockVector<double> m_t; // segment i runs from m_t[i] to m_t[i + 1]
    ON_BlockVector<double> m_rotated;
    bool m_rising = false; // m_t rises strictly
};

// The points of a poly curve: every segment's start, then the last segment's end.
void PointsOf(const ON_PolyCurve& joined, ON_Polyline& polyline)
{
    polyline.Reserve(joined.Count() + 1);
    for (int i = 0; i < joined.Count(); ++i)
        polyline.Append(joined.SegmentCurve(i)->PointAtStart());
    polyline.Append(joined.LastSegmentCurve()->PointAtEnd());
}
// The polylines of the chains, in slot order; ends_meet as for Segments::LayOut.
void AppendPolylines(const ON_SimpleArray<ON_Line>& lines, const Chains& chains, bool ends_meet,
                     double join_tol, ON_ClassArray<ON_Polyline>& polylines)
{
    Chain chain;
    Segments segments;
    for (int slot = 1; slot <= chains.SlotCount(); ++slot)
    {
        chains.Walk(slot, chain);
        if (chain.size() < 2)
            continue;
        ON_JoinDetail::Orient(chain, false);
        // A closed chain starts with its lowest-numbered line; the last pass over the output
        // leaves it as it is while it is still closed then.
        const int seam = int(std::min_element(chain.begin(), chain.end()) - chain.begin());
        bool closed = segments.LayOut(chain, lines, ends_meet) && segments.IsClosed();
        if (closed && segments.MoveSeam(seam))
            closed = segments.IsClosed();
        ON_Polyline polyline;
        if (closed)
            segments.Points(polyline);
        else
        {
            // Ends that meet only within the tolerance, open chains, points that are not finite
            // and curves that pass through their start: the poly curve decides.
            const std::unique_ptr<ON_PolyCurve> joined(ON_JoinDetail::JoinChain(
                chain, [&](int k) { return std::make_unique<ON_LineCurve>(lines[k]); }, join_tol));
            ON_JoinDetail::CloseIfClosable(*joined, join_tol);
            if (joined->Count() == 0)
                continue;
            PointsOf(*joined, polyline);
        }
        polylines.AppendNew() = std::move(polyline);
    }
}
} // namespace

void ON_JoinLines(const ON_SimpleArray<ON_Line>& lines, double join_tol,
                  ON_ClassArray<ON_Polyline>& polylines)
{
    const int count = lines.Count();
    ON_BlockVector<ON_3dPoint> ends(2 * size_t(count));
    for (int k = 0; k < count; ++k)
    {
        // A line curve's domain starts at 0, where it evaluates to the line's point at 0.
        ends[size_t(EndOf(k, ON_JoinDetail::Start))] = lines[k].PointAt(0.0);
        ends[size_t(EndOf(k, ON_JoinDetail::End))] = lines[k].PointAt(1.0);
    }
    AppendPolylines(lines, ON_JoinDetail::JoinEnds(ends, join_tol, false), false, join_tol,
                    polylines);
}

void ON_JoinPairedLines(const ON_SimpleArray<ON_Line>& lines, const ON_BlockVector<int>& partner,
                        double join_tol, ON_ClassArray<ON_Polyline>& polylines)
{
    AppendPolylines(lines, ON_JoinDetail::JoinPartners(partner, false), true, join_tol, polylines);
}
