#pragma once

#include "afxwin.h"

#include <optional>
#include <string>

// The file that holds one registry key: "$PANELYTH_REGISTRY_DIR/<key>" when that variable is
// set, else "$XDG_CONFIG_HOME/Lumaret/<key>", else "~/.config/Lumaret/<key>". The key path
// becomes one file name (lower case, percent-encoded, backslashes included), so no key reaches
// outside the folder. The file holds one "name=value" line per value, in UTF-8; a line that
// cannot be read is kept as it is but means nothing.
class RegistryFile
{
public:
    // The normalised key path (empty names, "." and ".." dropped, joined by backslashes) or an
    // empty text when the path names nothing.
    static CString NormalisedKeyPath(const CString& keyPath);

    // The file of a key given by its normalised path; an empty path when there is no
    // configuration folder.
    explicit RegistryFile(const CString& normalisedKeyPath);

    bool Exists() const;
    // The stored text of a value, if the file holds it.
    std::optional<std::string> Read(const CString& name) const;
    // Stores a value through a temporary file renamed over the key's file; false when that
    // fails, the key's file then unchanged.
    bool Write(const CString& name, const std::string& value) const;

private:
    std::string m_folder;
    std::string m_path;
};
