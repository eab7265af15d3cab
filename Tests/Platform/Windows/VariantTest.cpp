/*
 * Checks VariantClear on owned text, interface pointers, by-reference and plain values, and
 * unsupported types, plus GUID comparison and HRESULT tests. CountedUnknown is a stack object
 * whose AddRef and Release only move a counter, so a test can read exactly how many releases
 * happened.
 */
#include "Dispatch.h"

#include <gtest/gtest.h>

namespace
{
class CountedUnknown : public IDispatch
{
public:
    virtual ~CountedUnknown() = default;
    HRESULT QueryInterface(REFIID, void**) override { return E_NOINTERFACE; }
    ULONG AddRef() override { return ULONG(++references); }
    // Release never destroys the object, so the counter can go below zero.
    ULONG Release() override { return ULONG(--references); }
    HRESULT GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
    HRESULT GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    HRESULT Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override
    {
        return E_NOTIMPL;
    }
    // Starts at 1, as if one reference were held.
    int references = 1;
};
} // namespace

TEST(Variant, ClearFreesTheTextAndMarksEmpty)
{
    VARIANT value;
    value.vt = VT_BSTR;
    value.bstrVal = SysAllocString(L"owned");
    EXPECT_EQ(VariantClear(&value), S_OK);
    EXPECT_EQ(value.vt, VT_EMPTY);
}

TEST(Variant, ClearReleasesTheInterface)
{
    CountedUnknown object;
    VARIANT value;
    value.vt = VT_DISPATCH;
    value.pdispVal = &object;
    // One release brings the counter from 1 to 0, and the type becomes empty.
    EXPECT_EQ(VariantClear(&value), S_OK);
    EXPECT_EQ(object.references, 0);
    value.vt = VT_UNKNOWN;
    value.punkVal = &object;
    // VT_UNKNOWN releases too, taking the counter from 0 to -1.
    VariantClear(&value);
    EXPECT_EQ(object.references, -1);
    value.vt = VT_DISPATCH;
    value.pdispVal = nullptr;
    // A null interface pointer is cleared without any call.
    EXPECT_EQ(VariantClear(&value), S_OK);
}

TEST(Variant, ClearLeavesReferencesAndValuesAlone)
{
    CountedUnknown object;
    IDispatch* held = &object;
    VARIANT value;
    value.vt = VT_BYREF | VT_DISPATCH;
    value.ppdispVal = &held;
    // A by-reference interface is not owned, so it is not released and the counter stays at 1.
    EXPECT_EQ(VariantClear(&value), S_OK);
    EXPECT_EQ(object.references, 1);
    value.vt = VT_I4;
    value.lVal = 5;
    EXPECT_EQ(VariantClear(&value), S_OK);
    EXPECT_EQ(value.vt, VT_EMPTY);
}

TEST(Variant, AnUnknownTypeIsRefusedAndKept)
{
    VARIANT value;
    value.vt = 0x2000 | VT_I4; // an array, not carried here
    // An unsupported type is refused, and the variant keeps its type unchanged.
    EXPECT_EQ(VariantClear(&value), DISP_E_BADVARTYPE);
    EXPECT_EQ(value.vt, 0x2000 | VT_I4);
    EXPECT_EQ(VariantClear(nullptr), E_INVALIDARG);
}

TEST(Guid, ComparesByValue)
{
    GUID copy = IID_IDispatch;
    EXPECT_EQ(copy, IID_IDispatch);
    // Flipping one bit in the last byte is enough to make the GUIDs unequal.
    copy.Data4[7] ^= 1;
    EXPECT_NE(copy, IID_IDispatch);
    EXPECT_FALSE(IsEqualIID(IID_IUnknown, IID_IDispatch));
    // S_FALSE is a success code even though it is not S_OK.
    EXPECT_TRUE(SUCCEEDED(S_FALSE));
    EXPECT_TRUE(FAILED(E_NOINTERFACE));
}
