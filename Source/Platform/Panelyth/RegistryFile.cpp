/*
 * Stores registry values as UTF-8 text files, one file per key, under a configuration folder
 * chosen from the environment. NormalisedKeyPath produces the form the constructor expects. The
 * constructor derives the folder and the key's file name once, and Read and Write work only on
 * those two strings. Both read the whole file into Line records through ReadLines and ParseLine.
 * Write rebuilds the text with the value replaced or appended, writes it to a temporary file in
 * the same folder and renames that over the key's file.
 */
#include "RegistryFile.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace
{
// A key file larger than this is not one this library wrote: it reads as damaged and is never
// overwritten.
constexpr std::size_t MaximumFileSize = 1u << 20;
// Longer encoded names are cut and made unique again by a hash of the whole name.
constexpr std::size_t MaximumNameLength = 200;

std::string Environment(const char* name)
{
    // An unset variable and one set to nothing both give an empty string, so callers treat them
    // alike.
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

// Picks the folder by precedence: the override variable as given; then XDG_CONFIG_HOME, but only
// when it is absolute; then HOME, or the password database entry, with /.config. An empty result
// means no folder, and the constructor then leaves the path empty.
std::string ConfigurationFolder()
{
    std::string folder = Environment("PANELYTH_REGISTRY_DIR");
    if (!folder.empty())
    {
        return folder;
    }
    folder = Environment("XDG_CONFIG_HOME");
    // A relative XDG_CONFIG_HOME is ignored, as the XDG base directory rules require.
    if (folder.empty() || folder[0] != '/')
    {
        std::string home = Environment("HOME");
        if (home.empty())
        {
            // HOME unset or empty: fall back to the user's home directory in the password
            // database.
            const passwd* user = getpwuid(getuid());
            home = user != nullptr && user->pw_dir != nullptr ? user->pw_dir : "";
        }
        if (home.empty())
        {
            return "";
        }
        folder = home + "/.config";
    }
    return folder + "/Lumaret";
}

// Only these bytes stay as they are in a file name. Everything else is percent-encoded, including
// '/', the backslash between key names, '%', '#' and '~'. A name therefore cannot leave the
// folder, and it cannot look like a temporary file or a shortened name.
bool IsPlainFileNameByte(unsigned char byte)
{
    return (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') || byte == ' ' ||
           byte == '_' || byte == '.' || byte == '-';
}

// Example: Software\Maker becomes software%5Cmaker. The path is lowered and converted to UTF-8,
// and each byte outside the plain set becomes %XX in upper-case hex.
std::string FileName(const CString& normalisedKeyPath)
{
    CString lower = normalisedKeyPath;
    lower.MakeLower();
    const std::string utf8 = Utf8FromWide(lower.GetString(), std::size_t(lower.GetLength()));
    std::string name;
    for (const char c : utf8)
    {
        const auto byte = static_cast<unsigned char>(c);
        if (IsPlainFileNameByte(byte))
        {
            name += c;
        }
        else
        {
            char escape[4];
            // Three characters and the terminating null fill the four-char buffer exactly.
            std::snprintf(escape, sizeof escape, "%%%02X", byte);
            name += escape;
        }
    }
    // A name over 200 characters keeps its first 183 and gets '~' plus 16 hex digits of a hash of
    // the whole encoded name, 200 in all. Since '~' is never a plain byte, a shortened name cannot
    // equal an unshortened one.
    if (name.size() > MaximumNameLength)
    {
        std::uint64_t hash = 14695981039346656037ull; // FNV-1a
        for (const char c : name)
        {
            hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
        }
        char suffix[18];
        std::snprintf(suffix, sizeof suffix, "~%016llx", static_cast<unsigned long long>(hash));
        name = name.substr(0, MaximumNameLength - 17) + suffix;
    }
    return name;
}

// One line of a key file: a value, or text kept as it is.
struct Line
{
    // The raw line without its newline, written back unchanged when Write keeps the line.
    std::string text;
    CString name;
    // True only when a first unescaped '=' was found and the decoded name before it is non-empty.
    bool isValue = false;
    // Offset in text just past that '=', where the value begins.
    std::size_t valueStart = 0;
};

// Value names escape the characters that end a name or a line.
std::string EscapedName(const CString& name)
{
    // Inverse of ParseLine's unescaping, so the first unescaped '=' in a written line is always
    // the separator. Example: the name a=b is written as a\=b.
    std::string escaped;
    for (const char c : Utf8FromWide(name.GetString(), std::size_t(name.GetLength())))
    {
        switch (c)
        {
        case '\\':
            escaped += "\\\\";
            break;
        case '=':
            escaped += "\\=";
            break;
        case '\n':
            escaped += "\\n";
            break;
        case '\r':
            escaped += "\\r";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

// Undoes the four escapes EscapedName writes. A trailing lone backslash, an unknown escape or a
// line with no '=' leaves isValue false, so the line is kept verbatim but never matches a name.
// The value is not unescaped: it runs from the '=' to the end of the line.
Line ParseLine(const std::string& text)
{
    Line line;
    line.text = text;
    std::string name;
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        const char c = text[i];
        if (c == '=')
        {
            line.name = CString(WideFromUtf8(name.data(), name.size()).c_str());
            // The wide name is taken through c_str, which stops at the first null character, so a
            // name holding a null byte is not treated as a value.
            line.isValue = !name.empty() && name.find('\0') == std::string::npos;
            line.valueStart = i + 1;
            return line;
        }
        if (c != '\\')
        {
            name += c;
            continue;
        }
        if (++i == text.size())
        {
            return line;
        }
        switch (text[i])
        {
        case '\\':
        case '=':
            name += text[i];
            break;
        case 'n':
            name += '\n';
            break;
        case 'r':
            name += '\r';
            break;
        default:
            return line;
        }
    }
    return line;
}

// The lines of the file; nothing when it does not exist; false when it cannot be read or is
// too large to be a key file.
bool ReadLines(const std::string& path, std::vector<Line>& lines)
{
    // Splits on '\n' only. A trailing newline gives no empty last line, empty content gives no
    // lines, and a '\r' stays in the text.
    lines.clear();
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr)
    {
        // A missing file is an empty key, not an error; any other open failure makes Read and
        // Write fail.
        return errno == ENOENT;
    }
    std::string content;
    char buffer[4096];
    std::size_t count = 0;
    // Reading stops once the content passes the limit, so an oversized file costs at most one
    // buffer beyond it before being rejected.
    while ((count = std::fread(buffer, 1, sizeof buffer, file)) > 0 &&
           content.size() <= MaximumFileSize)
    {
        content.append(buffer, count);
    }
    const bool complete = std::ferror(file) == 0 && content.size() <= MaximumFileSize;
    std::fclose(file);
    if (!complete)
    {
        return false;
    }
    std::size_t start = 0;
    while (start < content.size())
    {
        std::size_t end = content.find('\n', start);
        if (end == std::string::npos)
        {
            end = content.size();
        }
        lines.push_back(ParseLine(content.substr(start, end - start)));
        start = end + 1;
    }
    return true;
}

// Creates each prefix ending before a '/' in turn, then the folder itself, with mode 0700,
// accepting ones that already exist. Example: /home/u/.config/Lumaret tries /home, /home/u,
// /home/u/.config, then the whole path. The search starts at index 1 so that a leading '/' gives
// no empty prefix.
bool MakeFolders(const std::string& folder)
{
    for (std::size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1))
    {
        const std::string part = folder.substr(0, slash);
        if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST)
        {
            return false;
        }
        if (slash == std::string::npos)
        {
            return true;
        }
    }
}

// Loops because write may store fewer bytes than asked. An interrupted call is retried, and any
// other zero or negative count fails.
bool WriteAll(int descriptor, const std::string& content)
{
    std::size_t written = 0;
    while (written < content.size())
    {
        const ssize_t count =
            ::write(descriptor, content.data() + written, content.size() - written);
        if (count < 0 && errno == EINTR)
        {
            continue;
        }
        if (count <= 0)
        {
            return false;
        }
        written += std::size_t(count);
    }
    return true;
}
} // namespace

// Splits on both slash kinds and rejoins the surviving names with backslashes. Example:
// /Software//Maker/./x/ gives Software\Maker\x. A path of only separators, '.' or '..' gives an
// empty text.
CString RegistryFile::NormalisedKeyPath(const CString& keyPath)
{
    CString normalised;
    CString name;
    const auto addName = [&normalised, &name]()
    {
        if (!name.IsEmpty() && name != L"." && name != L"..")
        {
            normalised += (normalised.IsEmpty() ? L"" : L"\\") + name;
        }
        name.Empty();
    };
    for (int i = 0; i < keyPath.GetLength(); ++i)
    {
        const WCHAR c = keyPath[i];
        if (c == L'\\' || c == L'/')
        {
            addName();
        }
        else
        {
            name += c;
        }
    }
    addName();
    return normalised;
}

// An empty folder or key path leaves m_path empty, which Exists, Read and Write each check first.
RegistryFile::RegistryFile(const CString& normalisedKeyPath) : m_folder(ConfigurationFolder())
{
    if (!m_folder.empty() && !normalisedKeyPath.IsEmpty())
    {
        m_path = m_folder + "/" + FileName(normalisedKeyPath);
    }
}

bool RegistryFile::Exists() const
{
    struct stat status
    {
    };
    // Only a regular file counts; a folder with that name reads as absent.
    return !m_path.empty() && stat(m_path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

// Scans every line, so with duplicate names the last match wins. Names compare case-insensitively,
// and an unreadable file gives no value.
std::optional<std::string> RegistryFile::Read(const CString& name) const
{
    std::vector<Line> lines;
    if (m_path.empty() || !ReadLines(m_path, lines))
    {
        return std::nullopt;
    }
    std::optional<std::string> value;
    for (const Line& line : lines)
    {
        if (line.isValue && line.name.CompareNoCase(name) == 0)
        {
            value = line.text.substr(line.valueStart);
            if (!value->empty() && value->back() == '\r')
            {
                value->pop_back(); // a line ended the Windows way by hand
            }
        }
    }
    return value;
}

// A value holding '\n' is refused, since it would split into two lines on the next read. Reading
// first keeps unrelated and unparsable lines. The first matching line is replaced in place, later
// duplicates are dropped, and with no match the value is appended.
bool RegistryFile::Write(const CString& name, const std::string& value) const
{
    std::vector<Line> lines;
    if (m_path.empty() || name.IsEmpty() || value.find('\n') != std::string::npos ||
        !ReadLines(m_path, lines) || !MakeFolders(m_folder))
    {
        return false;
    }
    std::string content;
    bool stored = false;
    for (const Line& line : lines)
    {
        if (!(line.isValue && line.name.CompareNoCase(name) == 0))
        {
            content += line.text + "\n";
        }
        else if (!stored)
        {
            content += EscapedName(name) + "=" + value + "\n";
            stored = true;
        }
    }
    if (!stored)
    {
        content += EscapedName(name) + "=" + value + "\n";
    }

    // '#' never occurs in a key's file name, so a temporary file is never taken for a key.
    std::string temporary = m_path + "#XXXXXX";
    // mkstemp replaces the Xs with a unique suffix and creates an owner-only file. It lies in the
    // key's folder, so the rename stays on one file system and swaps the file in one step.
    const int descriptor = mkstemp(temporary.data());
    if (descriptor < 0)
    {
        return false;
    }
    // fsync before the rename, so the new content is on disk before it takes the key file's name.
    const bool written = WriteAll(descriptor, content) && fsync(descriptor) == 0;
    if (close(descriptor) != 0 || !written || std::rename(temporary.c_str(), m_path.c_str()) != 0)
    {
        // On any failure the temporary file is removed; the old key file was never touched.
        unlink(temporary.c_str());
        return false;
    }
    return true;
}
