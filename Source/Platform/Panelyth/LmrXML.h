#pragma once

#include "PanelythExport.h"
#include "afxwin.h"

// An XML document kept as its text, with an index of its elements and three positions in it:
// the parent, the main element and its child. Positions are element numbers in document order
// from 1; 0 is none. Adding elements and attributes edits the text in place; elements are added
// as the last child of the parent (main position) or of the main element (child position).
class PANELYTH_CLASS LmrXML
{
public:
    LmrXML() { SetDoc(nullptr); }
    LmrXML(LPCTSTR szDoc) { SetDoc(szDoc); }
    LmrXML(const LmrXML& markup) { operator=(markup); }
    virtual ~LmrXML() {}

    // Replaces the document (null: empty) and resets the positions; false, with the reason in
    // GetError, when the text is not well-formed (the text is kept, without elements).
    bool SetDoc(LPCTSTR szDoc);
    LmrXML& operator=(const LmrXML& markup);

    CString GetDoc() const { return m_csDoc; }
    CString GetError() const { return m_csError; }

    // Add an element with optional text data after the main element (AddElem) or after the
    // child (AddChildElem), making it the main, respectively child, element. False for a name
    // that is not an XML name, a second root element, or a child without a main element.
    bool AddElem(LPCTSTR szName, LPCTSTR szData = nullptr)
    {
        return x_AddElem(szName, szData, false, false);
    }
    bool AddChildElem(LPCTSTR szName, LPCTSTR szData = nullptr)
    {
        return x_AddElem(szName, szData, false, true);
    }
    // Set (or add) an attribute of the main element, respectively the child.
    bool AddAttrib(LPCTSTR szAttrib, LPCTSTR szValue)
    {
        return x_SetAttrib(m_iPos, szAttrib, szValue);
    }
    bool SetAttrib(LPCTSTR szAttrib, LPCTSTR szValue)
    {
        return x_SetAttrib(m_iPos, szAttrib, szValue);
    }
    bool AddChildAttrib(LPCTSTR szAttrib, LPCTSTR szValue)
    {
        return x_SetAttrib(m_iPosChild, szAttrib, szValue);
    }
    bool SetChildAttrib(LPCTSTR szAttrib, LPCTSTR szValue)
    {
        return x_SetAttrib(m_iPosChild, szAttrib, szValue);
    }

    // Texts of the main element and of the child; empty when there is none.
    CString GetData() const { return x_GetData(m_iPos); }
    CString GetChildData() const { return x_GetData(m_iPosChild); }
    CString GetChildTagName() const { return x_GetTagName(m_iPosChild); }
    CString GetAttrib(LPCTSTR szAttrib) const { return x_GetAttrib(m_iPos, szAttrib); }
    CString GetChildAttrib(LPCTSTR szAttrib) const { return x_GetAttrib(m_iPosChild, szAttrib); }

    void ResetPos()
    {
        m_iPosParent = 0;
        m_iPos = 0;
        m_iPosChild = 0;
        m_nNodeType = 0;
    }
    void ResetMainPos()
    {
        m_iPos = 0;
        m_iPosChild = 0;
        m_nNodeType = 0;
    }
    void ResetChildPos()
    {
        m_iPosChild = 0;
        m_nNodeType = m_iPos != 0 ? 1 : 0;
    }

    // Where an element lies in the document text: its start tag from '<' to '>' and its end
    // tag likewise (an empty element <a/> has an end tag of no length: nEndR == nStartR), and
    // its links. Entry 0 stands for the document; its child is the root element.
    struct ElemPos
    {
        int nStartL;
        int nStartR;
        int nEndL;
        int nEndR;
        int iElemParent;
        int iElemChild; // first child
        int iElemNext;  // next sibling
    };

protected:
    void x_SetPos(int iPosParent, int iPos, int iPosChild)
    {
        m_iPosParent = iPosParent;
        m_iPos = iPos;
        m_iPosChild = iPosChild;
        m_nNodeType = iPos != 0 ? 1 : 0;
    }

    bool x_AddElem(LPCTSTR szName, LPCTSTR szValue, bool bInsert, bool bAddChild);
    bool x_SetAttrib(int iPos, LPCTSTR szAttrib, LPCTSTR szValue);
    CString x_GetData(int iPos) const;
    CString x_GetTagName(int iPos) const;
    CString x_GetAttrib(int iPos, LPCTSTR szAttrib) const;

private:
    bool x_ParseDoc();
    bool x_IsElement(int iPos) const;
    bool x_FindAttrib(int iPos, const CString& name, int& valueStart, int& valueEnd) const;
    // Replaces part of the text, indexes it again and keeps the three positions on their
    // elements. Returns the element that starts at newElementStart (0 for none).
    int x_Replace(int start, int removed, const CString& inserted, int newElementStart);

    CString m_csDoc;
    CString m_csError;
    CArray<ElemPos, ElemPos&> m_aPos;
    int m_iPosParent = 0;
    int m_iPos = 0;
    int m_iPosChild = 0;
    int m_nNodeType = 0; // 1 (an element) while a main position is set, else 0
};
