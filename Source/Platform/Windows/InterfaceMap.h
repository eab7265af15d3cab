/*
 * Lets a command target class declare, in one static table per class, which interface ids it
 * answers and how to reach the member object that implements each. DECLARE_INTERFACE_MAP goes in
 * the class body. BEGIN_INTERFACE_MAP, any number of INTERFACE_PART entries and END_INTERFACE_MAP
 * go in one source file and together define both functions. Each table ends with a null entry and
 * links to its base class's getter, so a lookup can walk from the class toward its bases.
 */
#pragma once

#include "Unknown.h"

class CCmdTarget;

// MFC's interface maps: a command target lists the COM interfaces it implements as parts (member
// objects named m_x<Part>), each table linked to its base class's, so that QueryInterface
// searches up the class tree.
struct AFX_INTERFACEMAP_ENTRY
{
    // The interface id; null ends the table.
    const IID* piid;
    // The part of the target that implements it.
    IUnknown* (*pfnGetPart)(CCmdTarget* target);
};

struct AFX_INTERFACEMAP
{
    const AFX_INTERFACEMAP* (*pfnGetBaseMap)();
    const AFX_INTERFACEMAP_ENTRY* pEntry;
};

// GetInterfaceMap is an override, so it answers for the object's dynamic class, while
// GetThisInterfaceMap answers for this class alone. The base class must provide both.
#define DECLARE_INTERFACE_MAP()                                                                    \
protected:                                                                                         \
    static const AFX_INTERFACEMAP* GetThisInterfaceMap();                                          \
    const AFX_INTERFACEMAP* GetInterfaceMap() const override;

#define BEGIN_INTERFACE_MAP(theClass, baseClass)                                                   \
    const AFX_INTERFACEMAP* theClass::GetInterfaceMap() const                                      \
    {                                                                                              \
        return GetThisInterfaceMap();                                                              \
    }                                                                                              \
    const AFX_INTERFACEMAP* theClass::GetThisInterfaceMap()                                        \
    {                                                                                              \
        typedef theClass ThisClass;                                                                \
        typedef baseClass TheBaseClass;                                                            \
        static const AFX_INTERFACEMAP_ENTRY interfaceEntries[] = {

// The getter casts the target to theClass, so the entry holds only for objects of that class or
// its descendants. localClass names the member m_x##localClass; Dispatch, for example, gives
// m_xDispatch.
#define INTERFACE_PART(theClass, iid, localClass)                                                  \
    {&(iid), [](CCmdTarget* target) -> IUnknown* {                                                 \
         return &static_cast<theClass*>(target)->m_x##localClass;                                  \
     }},

// sizeof(ThisClass) requires the class to be complete here. Both tables are function-local
// statics, built on the first call.
#define END_INTERFACE_MAP()                                                                        \
    {                                                                                              \
        nullptr, nullptr                                                                           \
    }                                                                                              \
    }                                                                                              \
    ;                                                                                              \
    static_cast<void>(sizeof(ThisClass));                                                          \
    static const AFX_INTERFACEMAP interfaceMap = {&TheBaseClass::GetThisInterfaceMap,              \
                                                  &interfaceEntries[0]};                           \
    return &interfaceMap;                                                                          \
    }
