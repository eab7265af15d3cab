#pragma once

// The host application: the object an add-in receives in InitUserDLL3. It is also the host's
// event source (IProvideClassInfo2, IConnectionPointContainer; see HostAppEvents.h).
//
// Every operation returns a status (S_OK for success) and hands its results back through
// out pointers, which must not be null. An object handed back is a counted reference that the
// caller releases. Texts are wide; integers are 32-bit.

#include "Com.h"

struct HostDocument;
struct HostFrame;
struct HostPart;

struct HostApp : IDispatch
{
    // The active document, or null when no document is open.
    virtual HRESULT GetActiveDocument(HostDocument** document) = 0;
    virtual HRESULT GetFrame(HostFrame** frame) = 0;
    // A new part document, which becomes the active document.
    virtual HRESULT NewPart(HostPart** part) = 0;
    // "major.minor.service"; the caller frees the text with SysFreeString.
    virtual HRESULT GetRevision(BSTR* revision) = 0;

    // A file type in the host's File Open. callback: "module@export", called with the path of
    // the chosen file; description: the extension, a line feed, the text shown.
    virtual HRESULT AddFileOpenItem(LPCOLESTR callback, LPCOLESTR description,
                                    VARIANT_BOOL* added) = 0;
    virtual HRESULT RemoveFileOpenItem(LPCOLESTR callback, LPCOLESTR description,
                                       VARIANT_BOOL* removed) = 0;

    // Menus of the menu bar shown for a document type (HostDocumentType; HostDocNone when no
    // document is open). result: the position taken, or -1.
    virtual HRESULT AddMenu(LONG documentType, LPCOLESTR menu, LONG position, LONG* result) = 0;
    // item: "item@menu"; callback: "module@export", optionally followed by ", " and a hint.
    // Position -1 appends.
    virtual HRESULT AddMenuItem(LONG documentType, LPCOLESTR item, LONG position,
                                LPCOLESTR callback, LONG* result) = 0;
    // Removes one item of the menu, or the whole menu when item is null.
    virtual HRESULT RemoveMenu(LONG documentType, LPCOLESTR menu, LPCOLESTR item, LONG* result) = 0;

protected:
    ~HostApp() = default;
};

inline constexpr IID IID_HostApp = {
    0xC82EB298, 0xEC29, 0x4C37, {0x96, 0xD1, 0xC9, 0xF3, 0x69, 0x7E, 0xE6, 0x50}};
