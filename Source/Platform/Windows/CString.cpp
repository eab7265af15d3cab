/*
 * Wraps a std::wstring behind CString's calls. A null wide pointer is taken as empty text, and
 * narrow text is read as UTF-8. Substring calls clamp their arguments into the text instead of
 * failing, so GetAt is the one call here that throws. GetBuffer and ReleaseBuffer expose the
 * storage for writing in place and then fix the length.
 */
#include "CString.h"
#include "TextEncoding.h"

#include <algorithm>
#include <cstring>
#include <cwchar>
#include <cwctype>
#include <ostream>
#include <stdexcept>

namespace
{
LPCWSTR OrEmpty(LPCWSTR text)
{
    return text != nullptr ? text : L"";
}

bool IsSpace(wchar_t character)
{
    return std::iswspace(wint_t(character)) != 0;
}
} // namespace

CString::CString(LPCWSTR text) : m_text(OrEmpty(text)) {}

// A negative length keeps nothing; a positive length must not exceed the characters available at
// text.
CString::CString(LPCWSTR text, int length)
    : m_text(OrEmpty(text), text != nullptr ? std::size_t(std::max(length, 0)) : 0u)
{
}

// Narrow text is decoded as UTF-8 over its strlen bytes.
CString::CString(const char* text)
    : m_text(text != nullptr ? WideFromUtf8(text, std::strlen(text)) : std::wstring())
{
}

CString& CString::operator=(LPCWSTR text)
{
    m_text = OrEmpty(text);
    return *this;
}

CString& CString::operator=(const char* text)
{
    return *this = CString(text);
}

WCHAR CString::GetAt(int position) const
{
    if (position < 0 || position >= GetLength())
    {
        throw std::out_of_range("CString::GetAt: position outside the text");
    }
    return m_text[std::size_t(position)];
}

CString& CString::operator+=(const CString& text)
{
    m_text += text.m_text;
    return *this;
}

CString& CString::operator+=(LPCWSTR text)
{
    m_text += OrEmpty(text);
    return *this;
}

CString& CString::operator+=(WCHAR character)
{
    m_text += character;
    return *this;
}

int CString::Compare(LPCWSTR text) const
{
    return std::wcscmp(m_text.c_str(), OrEmpty(text));
}

int CString::CompareNoCase(LPCWSTR text) const
{
    // Case-insensitive through wcscasecmp, which follows the current C locale.
    return wcscasecmp(m_text.c_str(), OrEmpty(text));
}

CString CString::Left(int count) const
{
    return Mid(0, count);
}

CString CString::Right(int count) const
{
    // "abcdef".Right(2): kept is 2 and Mid(4, 2) gives "ef"; a count above the length keeps the
    // whole text.
    const int kept = std::clamp(count, 0, GetLength());
    return Mid(GetLength() - kept, kept);
}

CString CString::Mid(int first) const
{
    return Mid(first, GetLength());
}

CString CString::Mid(int first, int count) const
{
    // Mid(4, 10) on "abcdef": start is 4 and kept is min(10, 2) = 2, giving "ef"; a negative first
    // starts at 0.
    const int start = std::clamp(first, 0, GetLength());
    const int kept = std::clamp(count, 0, GetLength() - start);
    CString part;
    part.m_text = m_text.substr(std::size_t(start), std::size_t(kept));
    return part;
}

int CString::ReverseFind(WCHAR character) const
{
    const std::size_t found = m_text.rfind(character);
    return found == std::wstring::npos ? -1 : int(found);
}

int CString::Find(WCHAR character, int start) const
{
    // A start at or past the end finds nothing.
    if (start < 0 || start >= GetLength())
    {
        return -1;
    }
    const std::size_t found = m_text.find(character, std::size_t(start));
    return found == std::wstring::npos ? -1 : int(found);
}

int CString::Find(LPCWSTR text, int start) const
{
    // Here start may equal the length, so an empty text is found at the end.
    if (start < 0 || start > GetLength())
    {
        return -1;
    }
    const std::size_t found = m_text.find(OrEmpty(text), std::size_t(start));
    return found == std::wstring::npos ? -1 : int(found);
}

CString& CString::MakeUpper()
{
    for (wchar_t& character : m_text)
    {
        // Case mapping goes character by character through towupper under the current locale.
        character = wchar_t(std::towupper(wint_t(character)));
    }
    return *this;
}

CString& CString::MakeLower()
{
    for (wchar_t& character : m_text)
    {
        character = wchar_t(std::towlower(wint_t(character)));
    }
    return *this;
}

CString& CString::Trim()
{
    return TrimRight().TrimLeft();
}

CString& CString::TrimLeft()
{
    // Whitespace is decided per character by iswspace; text that is all spaces becomes empty.
    m_text.erase(m_text.begin(), std::find_if_not(m_text.begin(), m_text.end(), IsSpace));
    return *this;
}

CString& CString::TrimRight()
{
    // The reverse search stops at the last non-space character; its base() is one past it, where
    // erasing starts.
    m_text.erase(std::find_if_not(m_text.rbegin(), m_text.rend(), IsSpace).base(), m_text.end());
    return *this;
}

LPTSTR CString::GetBuffer(int minLength)
{
    if (minLength > GetLength())
    {
        // The buffer only grows; when it is already long enough it keeps its length and its text.
        m_text.resize(std::size_t(minLength));
    }
    return m_text.data();
}

void CString::ReleaseBuffer(int newLength)
{
    if (newLength < 0)
    {
        // -1 takes the length up to the first null written into the buffer; a given length can
        // only shorten the text.
        m_text.resize(std::wcslen(m_text.c_str()));
    }
    else
    {
        m_text.resize(std::min(std::size_t(newLength), m_text.size()));
    }
}

CString operator+(const CString& left, const CString& right)
{
    CString sum(left);
    return sum += right;
}

CString operator+(const CString& left, LPCWSTR right)
{
    CString sum(left);
    return sum += right;
}

CString operator+(LPCWSTR left, const CString& right)
{
    CString sum(left);
    return sum += right;
}

CString operator+(const CString& left, WCHAR right)
{
    CString sum(left);
    return sum += right;
}

CString operator+(WCHAR left, const CString& right)
{
    CString sum;
    sum += left;
    return sum += right;
}

std::ostream& operator<<(std::ostream& stream, const CString& text)
{
    // The stream receives UTF-8 bytes.
    return stream << Utf8FromWide(text.GetString(), std::size_t(text.GetLength()));
}
