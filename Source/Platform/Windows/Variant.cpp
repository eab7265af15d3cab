/*
 * Releases what a VARIANT owns. After IsKnownType has accepted the tag, VariantClear frees a BSTR
 * or releases an interface pointer according to that tag. By-reference tags are accepted but free
 * nothing, since the switch matches only the plain tags. An unknown tag returns before the value
 * is touched.
 */
#include "Variant.h"
#include "Dispatch.h"

namespace
{
bool IsKnownType(VARTYPE type)
{
    switch (type & ~VARTYPE(VT_BYREF))
    {
    case VT_EMPTY:
    case VT_NULL:
    case VT_I2:
    case VT_I4:
    case VT_R4:
    case VT_R8:
    case VT_BSTR:
    case VT_DISPATCH:
    case VT_ERROR:
    case VT_BOOL:
    case VT_UNKNOWN:
    case VT_I1:
    case VT_UI1:
    case VT_UI2:
    case VT_UI4:
    case VT_INT:
    case VT_UINT:
        return true;
    case VT_VARIANT:
        // A variant holds another variant only by reference.
        return (type & VT_BYREF) != 0;
    default:
        return false;
    }
}
} // namespace

void VariantInit(VARIANTARG* value)
{
    // Only the tag is written; the union keeps whatever bits it held.
    value->vt = VT_EMPTY;
}

HRESULT VariantClear(VARIANTARG* value)
{
    if (value == nullptr)
        return E_INVALIDARG;
    if (!IsKnownType(value->vt))
        return DISP_E_BADVARTYPE;
    switch (value->vt)
    {
    case VT_BSTR:
        SysFreeString(value->bstrVal);
        break;
    case VT_UNKNOWN:
        if (value->punkVal != nullptr)
            value->punkVal->Release();
        break;
    case VT_DISPATCH:
        if (value->pdispVal != nullptr)
            value->pdispVal->Release();
        break;
    default:
        break;
    }
    // Once the tag is empty, a second call on the same value frees nothing.
    value->vt = VT_EMPTY;
    return S_OK;
}
