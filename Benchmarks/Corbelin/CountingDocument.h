#pragma once

#include "HostDocument.h"

// A document that takes every sketch line and keeps only their count and the sum of their
// coordinates, so that a benchmark measures the sender and not the host. Each line hands back the
// document itself as the entity reference; References() is zero once every one is released.
class CountingDocument final : public HostDocument
{
public:
    long long Lines() const { return m_lines; }
    double CoordinateSum() const { return m_sum; }
    long long References() const { return m_references; }

    HRESULT QueryInterface(REFIID, void** object) override
    {
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG AddRef() override { return ULONG(++m_references); }
    ULONG Release() override { return ULONG(--m_references); }
    HRESULT GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
    HRESULT GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    HRESULT Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override
    {
        return E_NOTIMPL;
    }

    HRESULT GetType(LONG*) override { return E_NOTIMPL; }
    HRESULT SetLengthUnit(LONG) override { return E_NOTIMPL; }
    HRESULT PrepareNewPart(LONG) override { return E_NOTIMPL; }
    HRESULT PrepareEntityInput(LONG) override { return E_NOTIMPL; }
    HRESULT Toggle3DSketch(LONG) override { return E_NOTIMPL; }
    HRESULT FinishSketchEntities() override { return E_NOTIMPL; }
    HRESULT FinishPartFirst() override { return E_NOTIMPL; }
    HRESULT FinishPartSecond() override { return E_NOTIMPL; }

    HRESULT SketchLine(double x1, double y1, double z1, double x2, double y2, double z2,
                       IUnknown** entity) override
    {
        ++m_lines;
        m_sum += x1 + y1 + z1 + x2 + y2 + z2;
        AddRef();
        *entity = this;
        return S_OK;
    }
    HRESULT SketchCircle(double, double, double, double, IUnknown**) override { return E_NOTIMPL; }
    HRESULT SketchArc(double, double, double, double, double, double, double, double, double, LONG,
                      IUnknown**) override
    {
        return E_NOTIMPL;
    }
    HRESULT SketchSplineThroughPoints(LONG, const double*, IUnknown**) override
    {
        return E_NOTIMPL;
    }
    HRESULT SketchSplineByParams(const LONG*, const double*, const double*, IUnknown**) override
    {
        return E_NOTIMPL;
    }

private:
    long long m_lines = 0;
    double m_sum = 0.0;
    long long m_references = 0;
};
