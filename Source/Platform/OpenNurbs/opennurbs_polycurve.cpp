/*
 * A curve made of a chain of segment curves, each placed on its own span of one shared parameter
 * range. m_segment holds the segment pointers, and m_t holds Count()+1 increasing breakpoints,
 * with segment i occupying [m_t[i], m_t[i+1]]; Insert, Remove, SetDomain, Reverse and
 * ChangeClosedCurveSeam edit both arrays together. SegmentIndex finds the segment for a parameter,
 * SegmentParameter maps into that segment's own domain and PolyParameter maps back. Most tests and
 * conversions ask every segment and combine the answers, and a null segment makes most of them
 * fail.
 */
#include "opennurbs_polycurve.h"

#include "opennurbs_knot.h"
#include "opennurbs_nurbscurve.h"
#include "opennurbs_polycurve_detail.h"

#include <algorithm>
#include <vector>

ON_OBJECT_IMPLEMENT(ON_PolyCurve, ON_Curve);

ON_PolyCurve::ON_PolyCurve() = default;

// Breakpoints always number one more than segments, hence capacity + 1.
ON_PolyCurve::ON_PolyCurve(int capacity) : m_segment(capacity), m_t(capacity + 1) {}

ON_PolyCurve::ON_PolyCurve(const ON_PolyCurve& src)
    : ON_Curve(src), m_segment(src.m_segment), m_t(src.m_t)
{
}

ON_PolyCurve& ON_PolyCurve::operator=(const ON_PolyCurve& src)
{
    if (this != &src)
    {
        m_segment = src.m_segment;
        m_t = src.m_t;
    }
    return *this;
}

int ON_PolyCurve::Count() const
{
    return m_segment.Count();
}

ON_Curve* ON_PolyCurve::SegmentCurve(int i) const
{
    return (i >= 0 && i < Count()) ? m_segment[i] : nullptr;
}

ON_Curve* ON_PolyCurve::operator[](int i) const
{
    return SegmentCurve(i);
}

ON_Curve* ON_PolyCurve::FirstSegmentCurve() const
{
    return SegmentCurve(0);
}

ON_Curve* ON_PolyCurve::LastSegmentCurve() const
{
    return SegmentCurve(Count() - 1);
}

ON_Interval ON_PolyCurve::SegmentDomain(int i) const
{
    if (i < 0 || i >= Count())
        return ON_Interval();
    return ON_Interval(m_t[i], m_t[i + 1]);
}

bool ON_PolyCurve::Append(ON_Curve* c)
{
    return Insert(Count(), c);
}

bool ON_PolyCurve::Prepend(ON_Curve* c)
{
    return Insert(0, c);
}

// The pointer is stored, not copied, and Remove later deletes it. A null curve, the poly curve
// itself, an index outside 0..Count() or a domain that does not increase is refused.
bool ON_PolyCurve::Insert(int i, ON_Curve* c)
{
    if (!c || c == this || i < 0 || i > Count())
        return false;
    const ON_Interval d = c->Domain();
    if (!d.IsIncreasing())
        return false;
    // The first segment keeps its own domain as the chain's breakpoints.
    if (Count() == 0)
    {
        m_t.Empty();
        m_t.Append(d[0]);
        m_t.Append(d[1]);
        m_segment.Append(c);
        return true;
    }
    const double length = d[1] - d[0];
    if (i == 0)
    {
        // Before the first segment: the parameters run up to where the chain starts.
        const double start = m_t[0];
        // A segment already ending where the chain starts keeps its own start; otherwise it gets a
        // span of its own width ending there. Example: m_t {0,1} and domain [5,7] give {-2,0,1}.
        m_t.Insert(0, d[1] == start ? d[0] : start - length);
        m_segment.Insert(0, c);
        return true;
    }
    const double start = m_t[i];
    // The new segment takes [start, end], and every later breakpoint moves by its width. Example:
    // m_t {0,1,3} with i = 1 and end 1.5 shifts 3 to 3.5, then inserts 1.5, giving {0,1,1.5,3.5}.
    const double end = ON_PolyCurveDetail::AppendedEnd(start, d);
    const double shift = end - start;
    for (int k = i + 1; k < m_t.Count(); ++k)
        m_t[k] += shift;
    m_t.Insert(i + 1, end);
    m_segment.Insert(i, c);
    return true;
}

bool ON_PolyCurve::Remove(int i)
{
    if (i < 0 || i >= Count())
        return false;
    // Removing the first segment drops m_t[0], so the chain simply starts later. Otherwise later
    // breakpoints close the gap: {0,1,1.5,3.5} with i = 1 becomes {0,1,3}.
    const double shift = m_t[i + 1] - m_t[i];
    delete m_segment[i];
    m_segment.Remove(i);
    if (i == 0)
        m_t.Remove(0);
    else
    {
        m_t.Remove(i + 1);
        for (int k = i + 1; k < m_t.Count(); ++k)
            m_t[k] -= shift;
    }
    // Removing the last segment would leave a single breakpoint, so m_t is cleared.
    if (Count() == 0)
        m_t.Empty();
    return true;
}

// Returns the index of the first segment whose start differs from the previous segment's end, or 0
// when every joint matches. A null segment on either side of a joint counts as a gap.
int ON_PolyCurve::HasGap() const
{
    // ON_3dPoint carries only three coordinates, so higher dimensions are compared up to 3.
    const int dim = std::min(Dimension(), 3);
    for (int i = 0; i + 1 < Count(); ++i)
    {
        if (!m_segment[i] || !m_segment[i + 1])
            return i + 1;
        const ON_3dPoint end = m_segment[i]->PointAtEnd();
        const ON_3dPoint start = m_segment[i + 1]->PointAtStart();
        if (ON_ComparePoint(dim, false, &end.x, &start.x) != 0)
            return i + 1;
    }
    return 0;
}

int ON_PolyCurve::Dimension() const
{
    int dim = 0;
    for (int i = 0; i < Count(); ++i)
    {
        if (m_segment[i])
            dim = std::max(dim, m_segment[i]->Dimension());
    }
    return dim;
}

ON_BOOL32 ON_PolyCurve::IsValid(ON_TextLog*) const
{
    if (Count() < 1 || m_t.Count() != Count() + 1)
        return false;
    for (int i = 0; i < Count(); ++i)
    {
        // The negated test also rejects a NaN breakpoint.
        if (!m_segment[i] || !m_segment[i]->IsValid() || !(m_t[i] < m_t[i + 1]))
            return false;
    }
    return true;
}

ON_BOOL32 ON_PolyCurve::GetBBox(double* boxmin, double* boxmax, ON_BOOL32 bGrowBox) const
{
    bool any = false;
    for (int i = 0; i < Count(); ++i)
    {
        // The first segment that yields a box starts it (unless the caller asked to grow); every
        // later one grows it.
        if (m_segment[i] && m_segment[i]->GetBBox(boxmin, boxmax, bGrowBox || any))
            any = true;
    }
    return any;
}

ON_BOOL32 ON_PolyCurve::Transform(const ON_Xform& xform)
{
    bool ok = true;
    // The call comes before ok so that one failure does not stop the remaining segments from being
    // transformed.
    for (int i = 0; i < Count(); ++i)
        ok = m_segment[i] && m_segment[i]->Transform(xform) && ok;
    return ok;
}

ON_Interval ON_PolyCurve::Domain() const
{
    if (Count() < 1 || !(m_t[0] < m_t[Count()]))
        return ON_Interval();
    return ON_Interval(m_t[0], m_t[Count()]);
}

ON_BOOL32 ON_PolyCurve::SetDomain(double t0, double t1)
{
    const ON_Interval old = Domain();
    if (!(t0 < t1) || !old.IsIncreasing())
        return false;
    const ON_Interval target(t0, t1);
    // Interior breakpoints move by their normalized position in the old domain, and the ends are
    // set exactly to t0 and t1 so that rounding cannot shift the domain.
    for (int k = 1; k < Count(); ++k)
        m_t[k] = target.ParameterAt(old.NormalizedParameterAt(m_t[k]));
    m_t[0] = t0;
    m_t[Count()] = t1;
    return true;
}

int ON_PolyCurve::SpanCount() const
{
    int count = 0;
    for (int i = 0; i < Count(); ++i)
    {
        if (!m_segment[i])
            return 0;
        count += m_segment[i]->SpanCount();
    }
    return count;
}

// span_vector must hold SpanCount()+1 values.
ON_BOOL32 ON_PolyCurve::GetSpanVector(double* span_vector) const
{
    if (!span_vector || Count() < 1)
        return false;
    int n = 0;
    // Each segment adds its interior breaks mapped into poly parameters, then its end taken
    // straight from m_t. Shared breakpoints appear once and match m_t exactly. Two segments of 2
    // and 1 spans write 1 + 2 + 1 = 4 values.
    span_vector[n++] = m_t[0];
    for (int i = 0; i < Count(); ++i)
    {
        const ON_Curve* segment = m_segment[i];
        const int spans = segment ? segment->SpanCount() : 0;
        if (spans < 1)
            return false;
        std::vector<double> s(static_cast<size_t>(spans + 1));
        if (!segment->GetSpanVector(s.data()))
            return false;
        for (int k = 1; k < spans; ++k)
            span_vector[n++] = PolyParameter(i, s[static_cast<size_t>(k)]);
        span_vector[n++] = m_t[i + 1];
    }
    return true;
}

int ON_PolyCurve::Degree() const
{
    int degree = 0;
    for (int i = 0; i < Count(); ++i)
    {
        const int segment_degree = m_segment[i] ? m_segment[i]->Degree() : 0;
        // Any segment with no positive degree, or a null one, makes the whole degree 0.
        if (segment_degree <= 0)
            return 0;
        degree = std::max(degree, segment_degree);
    }
    return degree;
}

ON_BOOL32 ON_PolyCurve::IsLinear(double tolerance) const
{
    if (Count() == 1)
        return m_segment[0] && m_segment[0]->IsLinear(tolerance);
    for (int i = 0; i < Count(); ++i)
    {
        if (!m_segment[i] || !m_segment[i]->IsLinear(tolerance))
            return false;
    }
    // Straight segments can still bend at their joints, so the whole chain is tested as well.
    return Count() > 0 && ON_Curve::IsLinear(tolerance);
}

int ON_PolyCurve::IsPolyline(ON_SimpleArray<ON_3dPoint>* pline_points,
                             ON_SimpleArray<double>* pline_t) const
{
    // Both outputs are emptied first and are only filled on success.
    if (pline_points)
        pline_points->Empty();
    if (pline_t)
        pline_t->Empty();
    ON_SimpleArray<ON_3dPoint> points;
    ON_SimpleArray<double> parameters;
    for (int i = 0; i < Count(); ++i)
    {
        ON_SimpleArray<ON_3dPoint> segment_points;
        ON_SimpleArray<double> segment_t;
        if (!m_segment[i] || m_segment[i]->IsPolyline(&segment_points, &segment_t) < 2)
            return 0;
        // After the first segment, each segment's first point repeats the previous end and is
        // dropped.
        for (int k = (i == 0 ? 0 : 1); k < segment_points.Count(); ++k)
        {
            points.Append(segment_points[k]);
            parameters.Append(PolyParameter(i, segment_t[k]));
        }
    }
    const int count = points.Count();
    if (count == 0)
        return 0;
    // For a closed chain the last point is made exactly equal to the first.
    if (Count() > 1 && count > 3 && IsClosed())
        points[count - 1] = points[0];
    if (pline_points)
        *pline_points = points;
    if (pline_t)
        *pline_t = parameters;
    return count;
}

ON_BOOL32 ON_PolyCurve::IsArc(const ON_Plane* plane, ON_Arc* arc, double tolerance) const
{
    return Count() == 1 && m_segment[0] && m_segment[0]->IsArc(plane, arc, tolerance);
}

ON_BOOL32 ON_PolyCurve::IsInPlane(const ON_Plane& plane, double tolerance) const
{
    if (Count() < 1)
        return false;
    for (int i = 0; i < Count(); ++i)
    {
        if (!m_segment[i] || !m_segment[i]->IsInPlane(plane, tolerance))
            return false;
    }
    return true;
}

ON_BOOL32 ON_PolyCurve::IsClosed() const
{
    // One segment decides alone; a chain also needs matching joints.
    if (Count() == 1)
        return m_segment[0] && m_segment[0]->IsClosed();
    return Count() > 1 && HasGap() == 0 && ON_Curve::IsClosed();
}

ON_BOOL32 ON_PolyCurve::Reverse()
{
    if (Count() < 1)
        return false;
    for (int i = 0; i < Count(); ++i)
    {
        if (!m_segment[i] || !m_segment[i]->Reverse())
            return false;
    }
    // The order is reversed and parameters are negated, which keeps them increasing with the same
    // widths: {0,1,3} becomes {-3,-1,0}.
    m_segment.Reverse();
    m_t.Reverse();
    for (int i = 0; i < m_t.Count(); ++i)
        m_t[i] = -m_t[i];
    return true;
}

ON_BOOL32 ON_PolyCurve::SetStartPoint(ON_3dPoint start_point)
{
    // Only the first segment moves; the joint with its neighbour is left as it is.
    ON_Curve* first = FirstSegmentCurve();
    return first && first->SetStartPoint(start_point);
}

ON_BOOL32 ON_PolyCurve::SetEndPoint(ON_3dPoint end_point)
{
    ON_Curve* last = LastSegmentCurve();
    return last && last->SetEndPoint(end_point);
}

ON_BOOL32 ON_PolyCurve::ChangeClosedCurveSeam(double t)
{
    const int count = Count();
    int seam = 0;
    // The seam must equal one of m_t[0..count-1] exactly; t equal to the domain end is not found.
    while (seam < count && m_t[seam] != t)
        seam++;
    if (seam == count || !IsClosed())
        return false;
    if (seam == 0)
        return true;
    // Segments seam..count-1 keep their parameters; the ones before follow on, shifted by the
    // length of the domain.
    const double shift = m_t[count] - m_t[0];
    // Example: m_t {0,1,3} with seam t = 1 and shift 3 becomes {1,3,4}, with the old second
    // segment now first.
    ON_SimpleArray<double> t_rotated(count + 1);
    for (int i = seam; i <= count; ++i)
        t_rotated.Append(m_t[i]);
    for (int i = 1; i <= seam; ++i)
        t_rotated.Append(m_t[i] + shift);
    std::rotate(m_segment.Array(), m_segment.Array() + seam, m_segment.Array() + count);
    m_t = t_rotated;
    return true;
}

int ON_PolyCurve::SegmentIndex(double t, int side) const
{
    // The breakpoints act as the knot vector of an order-2 spline, so each span index is a segment
    // index and side picks a segment at a shared breakpoint.
    return ON_NurbsSpanIndex(2, m_t.Count(), m_t.Array(), t, side, 0);
}

// Expects a valid i with a non-null segment; nothing is checked here.
double ON_PolyCurve::SegmentParameter(int i, double t) const
{
    return ON_PolyCurveDetail::SegmentParameter(ON_Interval(m_t[i], m_t[i + 1]),
                                                m_segment[i]->Domain(), t);
}

double ON_PolyCurve::PolyParameter(int i, double s) const
{
    const ON_Interval own(m_t[i], m_t[i + 1]);
    const ON_Interval segment = m_segment[i]->Domain();
    // When the two domains match exactly, s is returned untouched to avoid rounding.
    if (own == segment)
        return s;
    return own.ParameterAt(segment.NormalizedParameterAt(s));
}

ON_BOOL32 ON_PolyCurve::Evaluate(double t, int der_count, int v_stride, double* v, int side,
                                 int* hint) const
{
    if (Count() < 1 || m_t.Count() != Count() + 1 || der_count < 0 || !v)
        return false;
    const int i = SegmentIndex(t, side);
    const ON_Curve* segment = m_segment[i];
    if (!segment || v_stride < segment->Dimension())
        return false;
    // hint receives the segment index used.
    if (hint)
        *hint = i;
    const ON_Interval own(m_t[i], m_t[i + 1]);
    const ON_Interval domain = segment->Domain();
    // At the segment's ends the limit from inside the segment.
    const int segment_side = t <= own[0] ? 1 : (t >= own[1] ? -1 : side);
    if (!segment->Evaluate(SegmentParameter(i, t), der_count, v_stride, v, segment_side))
        return false;
    const int dim = segment->Dimension();
    // The poly curve's dimension takes a pass over the segments: asked only when room is left.
    for (int c = dim; c < v_stride && c < Dimension(); ++c)
        for (int d = 0; d <= der_count; ++d)
            v[d * v_stride + c] = 0.0;
    // Segment parameters change by domain.Length()/own.Length() per unit of t, so the d-th
    // derivative is scaled by that ratio to the power d. Example: domain [0,1] on own [2,4] gives
    // 0.5 for first and 0.25 for second derivatives.
    if (own != domain)
    {
        const double chain = domain.Length() / own.Length();
        double factor = 1.0;
        for (int d = 1; d <= der_count; ++d)
        {
            factor *= chain;
            for (int c = 0; c < dim; ++c)
                v[d * v_stride + c] *= factor;
        }
    }
    return true;
}

ON_BOOL32 ON_PolyCurve::GetLength(double* length, double fractional_tolerance,
                                  const ON_Interval* sub_domain) const
{
    if (!length || Count() < 1)
        return false;
    if (sub_domain && (!sub_domain->IsValid() || sub_domain->IsDecreasing()))
        return false;
    double total = 0.0;
    for (int i = 0; i < Count(); ++i)
    {
        if (!m_segment[i])
            return false;
        ON_Interval part(m_t[i], m_t[i + 1]);
        // With sub_domain, each segment's span is clipped to it, spans that miss it are skipped,
        // and the clipped part is mapped into segment parameters.
        if (sub_domain && !part.Intersection(*sub_domain))
            continue;
        const ON_Interval segment_part(SegmentParameter(i, part[0]), SegmentParameter(i, part[1]));
        double segment_length = 0.0;
        if (!m_segment[i]->GetLength(&segment_length, fractional_tolerance,
                                     sub_domain ? &segment_part : nullptr))
            return false;
        total += segment_length;
    }
    *length = total;
    return true;
}

ON_BOOL32 ON_PolyCurve::GetNormalizedArcLengthPoint(double s, double* t,
                                                    double fractional_tolerance,
                                                    const ON_Interval* sub_domain) const
{
    const ON_Interval domain = sub_domain ? *sub_domain : Domain();
    if (!t || !(s >= 0.0 && s <= 1.0) || !domain.IsValid() || domain.IsDecreasing())
        return false;
    // Both ends are answered exactly, without measuring.
    if (s == 0.0 || s == 1.0)
    {
        *t = domain[s == 0.0 ? 0 : 1];
        return true;
    }
    // A part left default-constructed marks a segment outside the domain, and the walk below
    // passes over it.
    std::vector<double> lengths(static_cast<size_t>(Count()), 0.0);
    std::vector<ON_Interval> parts(static_cast<size_t>(Count()));
    double total = 0.0;
    for (int i = 0; i < Count(); ++i)
    {
        ON_Interval part(m_t[i], m_t[i + 1]);
        if (!m_segment[i])
            return false;
        if (!part.Intersection(domain))
            continue;
        parts[static_cast<size_t>(i)] =
            ON_Interval(SegmentParameter(i, part[0]), SegmentParameter(i, part[1]));
        if (!m_segment[i]->GetLength(&lengths[static_cast<size_t>(i)], fractional_tolerance,
                                     &parts[static_cast<size_t>(i)]))
            return false;
        total += lengths[static_cast<size_t>(i)];
    }
    // The walk subtracts whole segment lengths until the remainder fits. Example: lengths 2 and 6
    // with s = 0.5 give remainder 4, which passes the first segment and leaves 2 of 6 in the
    // second, a fraction of 1/3.
    double remainder = s * total;
    int last = -1;
    for (int i = 0; i < Count(); ++i)
    {
        if (!parts[static_cast<size_t>(i)].IsValid())
            continue;
        last = i;
        const double length = lengths[static_cast<size_t>(i)];
        if (remainder <= length)
            break;
        remainder -= length;
    }
    if (last < 0)
        return false;
    const double length = lengths[static_cast<size_t>(last)];
    // The clamp covers a remainder left past the last segment by rounding; a zero-length segment
    // gives its start.
    const double fraction = length > 0.0 ? std::min(remainder / length, 1.0) : 0.0;
    double segment_t = 0.0;
    if (!m_segment[last]->GetNormalizedArcLengthPoint(fraction, &segment_t, fractional_tolerance,
                                                      &parts[static_cast<size_t>(last)]))
        return false;
    *t = PolyParameter(last, segment_t);
    return true;
}

int ON_PolyCurve::GetNurbForm(ON_NurbsCurve& nurbs_curve, double tolerance,
                              const ON_Interval* subdomain) const
{
    if (Count() < 1)
        return 0;
    ON_NurbsCurve joined;
    int result = 1;
    for (int i = 0; i < Count(); ++i)
    {
        ON_NurbsCurve segment;
        const int segment_result = m_segment[i] ? m_segment[i]->GetNurbForm(segment, tolerance) : 0;
        // Each segment's NURBS form is moved onto its own span before joining. Any failure returns
        // 0 and leaves nurbs_curve unchanged.
        if (!segment_result || !segment.SetDomain(m_t[i], m_t[i + 1]) || !joined.Append(segment))
            return 0;
        result = std::max(result, segment_result);
    }
    // The subdomain is applied once, to the joined curve, not to each segment.
    if (subdomain && !joined.Trim(*subdomain))
        return 0;
    nurbs_curve = joined;
    return result;
}

int ON_PolyCurve::HasNurbForm() const
{
    // Zero for an empty chain or when any segment is null or has no form; otherwise the largest
    // segment result.
    int result = 0;
    for (int i = 0; i < Count(); ++i)
    {
        const int segment_result = m_segment[i] ? m_segment[i]->HasNurbForm() : 0;
        if (!segment_result)
            return 0;
        result = std::max(result, segment_result);
    }
    return result;
}

ON_BOOL32 ON_PolyCurve::ChangeDimension(int desired_dimension)
{
    bool ok = Count() > 0;
    // Every segment is tried even after a failure; an empty chain gives false.
    for (int i = 0; i < Count(); ++i)
        ok = m_segment[i] && m_segment[i]->ChangeDimension(desired_dimension) && ok;
    return ok;
}

ON_Curve* ON_PolyCurve::DuplicateCurve() const
{
    // The caller owns the returned copy.
    return new ON_PolyCurve(*this);
}
