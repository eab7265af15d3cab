#pragma once

#include "PanelythExport.h"
#include "afxwin.h"

// Values under one key of the user's registry. Here a key is one file in the user's
// configuration folder (see RegistryFile.h); a missing or damaged file reads as absent values.
// Key and value names are compared without regard to case, as the registry compares them.
class PANELYTH_CLASS LmrRegistry
{
public:
    // A registry object below the current user's root, with no key open.
    LmrRegistry();
    ~LmrRegistry();
    LmrRegistry(const LmrRegistry& other)
        : m_hRootKey(other.m_hRootKey), m_csCurrentPath(other.m_csCurrentPath)
    {
    }
    LmrRegistry& operator=(const LmrRegistry& other)
    {
        m_hRootKey = other.m_hRootKey;
        m_csCurrentPath = other.m_csCurrentPath;
        return *this;
    }

    // Opens the key at a path of names separated by backslashes. With create nonzero a key that
    // does not exist yet is made by the first write; with 0 it must exist. 1 when the key is
    // open; else 0 and no key is open (a path that names nothing, a missing key).
    int SetKey(CString keyPath, int create);

    // The stored value, else the default (no key open, no such value, or a value of another
    // kind). ReadBool gives 1 for any nonzero stored value.
    int ReadInt(CString name, int defaultValue);
    int ReadBool(CString name, int defaultValue);
    double ReadFloat(CString name, double defaultValue);

    // Store a value; 1 on success, 0 when no key is open or the file cannot be written (the key
    // then keeps its former values). WriteBool stores 1 for any nonzero value.
    int WriteInt(CString name, int value);
    int WriteBool(CString name, int value);
    int WriteFloat(CString name, double value);

    int PathIsValid() const { return m_csCurrentPath.IsEmpty() ? 0 : 1; }
    CString GetCurrentPath() const { return m_csCurrentPath; }
    HKEY GetRootKey() const { return m_hRootKey; }

private:
    HKEY m_hRootKey;
    CString m_csCurrentPath; // the open key's path, empty while none is open
};
