#pragma once

#include "CObject.h"
#include "WindowsExport.h"
#include "WindowsTypes.h"

#include <memory>
#include <vector>

// A position in a list: it names one element until that element is removed.
struct AfxListPosition;
typedef AfxListPosition* POSITION;

// MFC's doubly linked list of CObject pointers. The list does not own the objects. Its nodes
// are allocated a block at a time and reused once freed.
class WINDOWS_PLATFORM_API CObList : public CObject
{
public:
    explicit CObList(INT_PTR nBlockSize = 10);
    ~CObList() override;
    CObList(const CObList&) = delete;
    CObList& operator=(const CObList&) = delete;

    INT_PTR GetCount() const { return m_nCount; }
    BOOL IsEmpty() const { return m_nCount == 0; }

    // The first element; the list must not be empty.
    CObject*& GetHead();
    CObject* GetHead() const;

    POSITION AddTail(CObject* newElement);
    void RemoveAll();

    POSITION GetHeadPosition() const;
    // The element at the position, which then moves to the next one (null after the last).
    CObject*& GetNext(POSITION& position);
    CObject* GetNext(POSITION& position) const;
    void RemoveAt(POSITION position);

    // The first position after `startAfter` (or from the head when null) whose element is the
    // object, or null.
    POSITION Find(CObject* searchValue, POSITION startAfter = nullptr) const;

private:
    struct Node;

    Node* NewNode();
    void FreeNode(Node* node);

    Node* m_pNodeHead = nullptr;
    Node* m_pNodeTail = nullptr;
    Node* m_pNodeFree = nullptr;
    INT_PTR m_nCount = 0;
    INT_PTR m_nBlockSize;
    std::vector<std::unique_ptr<Node[]>> m_blocks;
};
