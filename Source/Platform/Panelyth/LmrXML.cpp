/*
 * Parses XML text into a flat table in which entry 0 stands for the document and every other entry
 * keeps its tag offsets, parent, first child and next sibling. Edits never patch the table:
 * x_AddElem and x_SetAttrib build new text, and x_Replace splices it in, reparses the whole
 * document and finds the cursors again by start offset. Readers take names, attributes and data
 * straight from the text at the table's offsets.
 */
#include "LmrXML.h"

#include <cwchar>
#include <cwctype>
#include <string>
#include <vector>

namespace
{
// Treats every code unit from 0x80 up as a name character, so non-ASCII names pass without further
// checks.
bool IsNameStart(wchar_t c)
{
    return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z') || c == L'_' || c == L':' ||
           c >= 0x80;
}

bool IsNameCharacter(wchar_t c)
{
    return IsNameStart(c) || (c >= L'0' && c <= L'9') || c == L'-' || c == L'.';
}

bool IsWhite(wchar_t c)
{
    return c == L' ' || c == L'\t' || c == L'\r' || c == L'\n';
}

bool IsName(LPCTSTR text)
{
    if (text == nullptr || !IsNameStart(text[0]))
    {
        return false;
    }
    for (const wchar_t* c = text + 1; *c != L'\0'; ++c)
    {
        if (!IsNameCharacter(*c))
        {
            return false;
        }
    }
    return true;
}

bool StartsWith(const wchar_t* text, const wchar_t* prefix)
{
    return std::wcsncmp(text, prefix, std::wcslen(prefix)) == 0;
}

// The position just past the end marker found at or after start, or -1.
int PastMarker(const CString& doc, int start, LPCTSTR marker)
{
    // For "<!--x-->" searched from 4, the marker is found at 5 and 8 is returned.
    const int found = doc.Find(marker, start);
    return found < 0 ? -1 : found + int(std::wcslen(marker));
}

int SkipWhite(LPCTSTR doc, int at)
{
    while (IsWhite(doc[at]))
    {
        ++at;
    }
    return at;
}

CString Escaped(LPCTSTR text)
{
    CString escaped;
    // A null text gives an empty result. All five characters are escaped, so the result fits
    // element text and attributes in either quote.
    for (const wchar_t* c = text != nullptr ? text : L""; *c != L'\0'; ++c)
    {
        switch (*c)
        {
        case L'&':
            escaped += L"&amp;";
            break;
        case L'<':
            escaped += L"&lt;";
            break;
        case L'>':
            escaped += L"&gt;";
            break;
        case L'"':
            escaped += L"&quot;";
            break;
        case L'\'':
            escaped += L"&apos;";
            break;
        default:
            escaped += *c;
        }
    }
    return escaped;
}

// Replaces the five named entities and character references; anything else stays as written.
CString Unescaped(const CString& text)
{
    static const struct
    {
        const wchar_t* entity;
        wchar_t character;
    } entities[] = {
        {L"&amp;", L'&'}, {L"&lt;", L'<'}, {L"&gt;", L'>'}, {L"&quot;", L'"'}, {L"&apos;", L'\''}};
    CString plain;
    const wchar_t* c = text.GetString();
    while (*c != L'\0')
    {
        bool replaced = false;
        for (const auto& named : entities)
        {
            if (StartsWith(c, named.entity))
            {
                plain += named.character;
                c += std::wcslen(named.entity);
                replaced = true;
                break;
            }
        }
        // A reference such as "&#x41;" gives 'A': it is read as hex when an x follows and as
        // decimal otherwise, and an uppercase X is read as neither and left as written.
        if (!replaced && StartsWith(c, L"&#"))
        {
            const bool hexadecimal = c[2] == L'x';
            const wchar_t* digits = c + (hexadecimal ? 3 : 2);
            wchar_t* end = nullptr;
            // The first digit is checked because wcstoul would also skip white space and take a
            // sign, as in "&# 5;" or "&#-5;".
            const bool isDigit = hexadecimal ? std::iswxdigit(wint_t(*digits)) != 0
                                             : (*digits >= L'0' && *digits <= L'9');
            const unsigned long code =
                isDigit ? std::wcstoul(digits, &end, hexadecimal ? 16 : 10) : 0;
            // code is tested before *end, so end, still null when no digits were parsed, is never
            // read. Zero, surrogates and values beyond 0x10FFFF stay as written.
            if (code > 0 && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF) && *end == L';')
            {
                plain += wchar_t(code);
                c = end + 1;
                replaced = true;
            }
        }
        if (!replaced)
        {
            plain += *c++;
        }
    }
    return plain;
}
} // namespace

bool LmrXML::SetDoc(LPCTSTR szDoc)
{
    m_csDoc = szDoc;
    m_csError.Empty();
    const bool parsed = x_ParseDoc();
    ResetPos();
    return parsed;
}

LmrXML& LmrXML::operator=(const LmrXML& markup)
{
    if (this != &markup)
    {
        m_csDoc = markup.m_csDoc;
        m_csError = markup.m_csError;
        m_aPos.Copy(markup.m_aPos);
        m_iPosParent = markup.m_iPosParent;
        m_iPos = markup.m_iPos;
        m_iPosChild = markup.m_iPosChild;
        m_nNodeType = markup.m_nNodeType;
    }
    return *this;
}

bool LmrXML::x_IsElement(int iPos) const
{
    return iPos > 0 && iPos < m_aPos.GetSize();
}

bool LmrXML::x_ParseDoc()
{
    ElemPos document{};
    m_aPos.RemoveAll();
    m_aPos.Add(document);
    // On any failure the table shrinks to the document entry alone and the reason with its offset
    // goes to m_csError, which x_AddElem then treats as a refusal.
    const auto fail = [this](LPCTSTR reason, int at)
    {
        m_csError.Format(L"%s at character %d", reason, at);
        ElemPos empty{};
        m_aPos.RemoveAll();
        m_aPos.Add(empty);
        return false;
    };

    LPCTSTR doc = m_csDoc;
    const int length = m_csDoc.GetLength();
    std::vector<int> open{0};      // elements whose end tag is still ahead; 0 the document
    std::vector<int> lastChild{0}; // the last child met so far of each open element
    int i = 0;
    while (i < length)
    {
        // Only white space may stand outside the root element; an empty or all-white document
        // parses with no root.
        const bool atTopLevel = open.size() == 1;
        if (doc[i] != L'<')
        {
            if (atTopLevel && !IsWhite(doc[i]))
            {
                return fail(L"Text outside the root element", i);
            }
            ++i;
            continue;
        }
        int next = -1;
        if (StartsWith(doc + i, L"<?"))
        {
            next = PastMarker(m_csDoc, i + 2, L"?>");
        }
        else if (StartsWith(doc + i, L"<!--"))
        {
            next = PastMarker(m_csDoc, i + 4, L"-->");
        }
        else if (StartsWith(doc + i, L"<![CDATA["))
        {
            // CDATA is allowed only inside an element and a document type declaration only outside
            // it, so -1 here becomes an error below.
            next = atTopLevel ? -1 : PastMarker(m_csDoc, i + 9, L"]]>");
        }
        else if (StartsWith(doc + i, L"<!"))
        {
            // A document type declaration, its internal subset in brackets included.
            int depth = 0;
            for (next = i + 2; next < length && (doc[next] != L'>' || depth > 0); ++next)
            {
                depth += doc[next] == L'[' ? 1 : doc[next] == L']' ? -1 : 0;
            }
            next = atTopLevel && next < length ? next + 1 : -1;
        }
        // Every markup beginning "<?" or "<!" is either skipped whole or failed. At the last
        // character, doc[i + 1] is the terminating nul, which matches none of these.
        if (doc[i + 1] == L'?' || doc[i + 1] == L'!')
        {
            if (next < 0)
            {
                return fail(L"Unterminated markup", i);
            }
            i = next;
            continue;
        }

        if (doc[i + 1] == L'/')
        {
            int nameEnd = i + 2;
            while (IsNameCharacter(doc[nameEnd]))
            {
                ++nameEnd;
            }
            const int close = SkipWhite(doc, nameEnd);
            if (doc[close] != L'>')
            {
                return fail(L"Malformed end tag", i);
            }
            // The end tag must name the innermost open element. In "<a></a>" the end tag at 3
            // closes entry 1 with end offsets 3 and 6.
            if (atTopLevel || x_GetTagName(open.back()) != m_csDoc.Mid(i + 2, nameEnd - i - 2))
            {
                return fail(L"End tag without its start tag", i);
            }
            m_aPos[open.back()].nEndL = i;
            m_aPos[open.back()].nEndR = close;
            open.pop_back();
            lastChild.pop_back();
            i = close + 1;
            continue;
        }

        if (!IsNameStart(doc[i + 1]))
        {
            return fail(L"Malformed tag", i);
        }
        int close = i + 1;
        // Quoted values are skipped whole, so a '>' inside an attribute value does not end the
        // tag, while a bare '<' fails it.
        for (; close < length && doc[close] != L'>'; ++close)
        {
            if (doc[close] == L'"' || doc[close] == L'\'')
            {
                const wchar_t* quote = std::wcschr(doc + close + 1, doc[close]);
                if (quote == nullptr)
                {
                    return fail(L"Unterminated attribute value", close);
                }
                close = int(quote - doc);
            }
            else if (doc[close] == L'<')
            {
                return fail(L"Malformed tag", i);
            }
        }
        if (close >= length)
        {
            return fail(L"Unterminated tag", i);
        }
        if (atTopLevel && m_aPos[0].iElemChild != 0)
        {
            return fail(L"More than one root element", i);
        }
        const bool empty = doc[close - 1] == L'/';
        // For an empty tag the end offsets are close + 1 and close. The latter equals the start
        // tag's own close, which is how x_AddElem and x_SetAttrib recognise an empty element.
        ElemPos element{i, close, empty ? close + 1 : -1, empty ? close : -1, open.back(), 0, 0};
        const int index = int(m_aPos.Add(element));
        // The new entry becomes the parent's first child when it has none yet, else the next
        // sibling of the last one met.
        int& previous = lastChild.back();
        (previous == 0 ? m_aPos[open.back()].iElemChild : m_aPos[previous].iElemNext) = index;
        previous = index;
        if (!empty)
        {
            open.push_back(index);
            lastChild.push_back(0);
        }
        i = close + 1;
    }
    if (open.size() > 1)
    {
        return fail(L"Element not closed", m_aPos[open.back()].nStartL);
    }
    return true;
}

int LmrXML::x_Replace(int start, int removed, const CString& inserted, int newElementStart)
{
    // Cursors are remembered by start offset, since a reparse may renumber every entry. Those at
    // or after the edited range shift by its change in length: an element at 20 is found again at
    // 26 after 6 characters are inserted at 10.
    int* const positions[] = {&m_iPosParent, &m_iPos, &m_iPosChild};
    int starts[3];
    for (int k = 0; k < 3; ++k)
    {
        starts[k] = x_IsElement(*positions[k]) ? m_aPos[*positions[k]].nStartL : -1;
        if (starts[k] >= start + removed)
        {
            starts[k] += inserted.GetLength() - removed;
        }
    }
    m_csDoc = m_csDoc.Left(start) + inserted + m_csDoc.Mid(start + removed);
    x_ParseDoc(); // an edit of a well-formed document leaves it well-formed

    const auto elementAt = [this](int elementStart)
    {
        for (int index = 1; index < m_aPos.GetSize(); ++index)
        {
            if (m_aPos[index].nStartL == elementStart)
            {
                return index;
            }
        }
        return 0;
    };
    for (int k = 0; k < 3; ++k)
    {
        *positions[k] = elementAt(starts[k]);
    }
    return elementAt(newElementStart);
}

bool LmrXML::x_AddElem(LPCTSTR szName, LPCTSTR szValue, bool bInsert, bool bAddChild)
{
    // A document that is not well-formed takes no new elements.
    if (!m_csError.IsEmpty() || !IsName(szName) || (bAddChild && !x_IsElement(m_iPos)))
    {
        return false;
    }
    // With bAddChild the new element goes under the current element beside the child cursor;
    // otherwise it goes under the parent beside the current element.
    const int parent = bAddChild ? m_iPos : m_iPosParent;
    const int current = bAddChild ? m_iPosChild : m_iPos;
    const CString name(szName);
    // An empty or null value gives a self-closing element; a value is escaped as text.
    CString element = szValue != nullptr && szValue[0] != L'\0'
                          ? L"<" + name + L">" + Escaped(szValue) + L"</" + name + L">"
                          : L"<" + name + L"/>";
    int start = 0;
    int removed = 0;
    int elementStart = 0;
    if (parent == 0)
    {
        if (m_aPos[0].iElemChild != 0)
        {
            return false; // one root element only
        }
        // The root is appended at the end of the document text.
        start = elementStart = m_csDoc.GetLength();
    }
    else if (m_aPos[parent].nEndR == m_aPos[parent].nStartR)
    {
        // <parent/> becomes <parent><name/></parent>.
        start = m_aPos[parent].nStartR - 1;
        // For "<p/>" at 0, the '/' at 2 and the '>' are replaced, giving "<p><n/></p>" with the
        // new element at 3.
        removed = 2;
        element = L">" + element + L"</" + x_GetTagName(parent) + L">";
        elementStart = start + 1;
    }
    else if (x_IsElement(current) && m_aPos[current].iElemParent == parent)
    {
        // Inserting goes before the current element's start tag; adding goes just after its final
        // '>'.
        start = elementStart = bInsert ? m_aPos[current].nStartL : m_aPos[current].nEndR + 1;
    }
    else
    {
        // With no current sibling, inserting makes the element the parent's first child and adding
        // makes it the last.
        start = elementStart = bInsert ? m_aPos[parent].nStartR + 1 : m_aPos[parent].nEndL;
    }
    const int added = x_Replace(start, removed, element, elementStart);
    if (bAddChild)
    {
        m_iPosChild = added;
    }
    else
    {
        x_SetPos(m_iPosParent, added, 0);
    }
    return added != 0;
}

bool LmrXML::x_FindAttrib(int iPos, const CString& name, int& valueStart, int& valueEnd) const
{
    LPCTSTR doc = m_csDoc;
    // The scan begins just after the tag name and ends at the first text that is not a name, '='
    // and quoted value, such as the '/' or '>' closing the tag.
    int at = m_aPos[iPos].nStartL + 1 + x_GetTagName(iPos).GetLength();
    for (;;)
    {
        at = SkipWhite(doc, at);
        const int nameStart = at;
        while (IsNameCharacter(doc[at]))
        {
            ++at;
        }
        if (at == nameStart)
        {
            return false; // the end of the tag, or text that is no attribute
        }
        const int nameEnd = at;
        at = SkipWhite(doc, at);
        if (doc[at] != L'=')
        {
            return false;
        }
        at = SkipWhite(doc, at + 1);
        if (doc[at] != L'"' && doc[at] != L'\'')
        {
            return false;
        }
        valueStart = at + 1;
        // Any element in the table comes from a successful parse, which checked that every quote
        // inside a tag is closed.
        valueEnd = int(std::wcschr(doc + valueStart, doc[at]) - doc);
        if (m_csDoc.Mid(nameStart, nameEnd - nameStart) == name)
        {
            return true;
        }
        at = valueEnd + 1;
    }
}

bool LmrXML::x_SetAttrib(int iPos, LPCTSTR szAttrib, LPCTSTR szValue)
{
    if (!x_IsElement(iPos) || !IsName(szAttrib))
    {
        return false;
    }
    const CString value = Escaped(szValue);
    int valueStart = 0;
    int valueEnd = 0;
    if (x_FindAttrib(iPos, szAttrib, valueStart, valueEnd))
    {
        // An existing value is replaced in place and keeps its quote character; Escaped encodes
        // both quote kinds, so either kind stays closed.
        x_Replace(valueStart, valueEnd - valueStart, value, -1);
        return true;
    }
    const ElemPos& element = m_aPos[iPos];
    // A new attribute goes before the '/' of an empty tag or the '>' of any other, so "<a/>"
    // becomes "<a x="1"/>".
    const int before = element.nEndR == element.nStartR ? element.nStartR - 1 : element.nStartR;
    x_Replace(before, 0, L" " + CString(szAttrib) + L"=\"" + value + L"\"", -1);
    return true;
}

CString LmrXML::x_GetData(int iPos) const
{
    if (!x_IsElement(iPos) || m_aPos[iPos].iElemChild != 0)
    {
        return CString();
    }
    // Text and CDATA sections, without comments and processing instructions.
    LPCTSTR doc = m_csDoc;
    const int end = m_aPos[iPos].nEndL;
    CString data;
    CString text;
    for (int at = m_aPos[iPos].nStartR + 1; at < end;)
    {
        int skipTo = -1;
        if (StartsWith(doc + at, L"<![CDATA["))
        {
            // Text gathered so far is unescaped before the CDATA content, which stays verbatim, is
            // appended: "x&amp;<![CDATA[&lt;]]>" yields "x&&lt;".
            data += Unescaped(text);
            text.Empty();
            skipTo = PastMarker(m_csDoc, at + 9, L"]]>");
            // skipTo - 3 is where "]]>" begins, so only the content between the markers is taken.
            data += m_csDoc.Mid(at + 9, skipTo - 3 - (at + 9));
        }
        else if (StartsWith(doc + at, L"<!--"))
        {
            skipTo = PastMarker(m_csDoc, at + 4, L"-->");
        }
        else if (StartsWith(doc + at, L"<?"))
        {
            skipTo = PastMarker(m_csDoc, at + 2, L"?>");
        }
        if (skipTo < 0)
        {
            text += doc[at++];
        }
        else
        {
            at = skipTo;
        }
    }
    return data + Unescaped(text);
}

CString LmrXML::x_GetTagName(int iPos) const
{
    if (!x_IsElement(iPos))
    {
        return CString();
    }
    LPCTSTR doc = m_csDoc;
    const int start = m_aPos[iPos].nStartL + 1;
    int end = start;
    while (IsNameCharacter(doc[end]))
    {
        ++end;
    }
    return m_csDoc.Mid(start, end - start);
}

CString LmrXML::x_GetAttrib(int iPos, LPCTSTR szAttrib) const
{
    int valueStart = 0;
    int valueEnd = 0;
    if (!x_IsElement(iPos) || szAttrib == nullptr ||
        !x_FindAttrib(iPos, szAttrib, valueStart, valueEnd))
    {
        return CString();
    }
    // A missing attribute and an empty one both give an empty string.
    return Unescaped(m_csDoc.Mid(valueStart, valueEnd - valueStart));
}
