#pragma once

// The root of every COM interface: identity, interface lookup and reference counting.
// Interfaces have protected destructors: an object ends through Release, never through delete.

#include "ComResult.h"
#include "Guid.h"

struct IUnknown
{
    // On success *object holds a counted reference to the asked interface; on failure it is null.
    virtual HRESULT QueryInterface(REFIID iid, void** object) = 0;
    // Both return the new count, meant for diagnostics only.
    virtual ULONG AddRef() = 0;
    virtual ULONG Release() = 0;

protected:
    ~IUnknown() = default;
};
typedef IUnknown* LPUNKNOWN;

inline constexpr IID IID_IUnknown = {
    0x00000000, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
