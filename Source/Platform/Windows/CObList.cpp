/*
 * Keeps the list's nodes in blocks of m_nBlockSize owned by m_blocks. Freed nodes go on a free
 * chain linked through pNext and are handed out again before a new block is made. A POSITION is a
 * node's address, so it is valid only while its node is in the list. When the count falls to zero,
 * the list drops all its blocks at once.
 */
#include "CObList.h"

#include <stdexcept>

struct CObList::Node
{
    Node* pNext;
    Node* pPrev;
    CObject* data;
};

namespace
{
template <class Node> POSITION PositionOf(Node* node)
{
    return reinterpret_cast<POSITION>(node);
}
} // namespace

// A block size of zero or less becomes 1.
CObList::CObList(INT_PTR nBlockSize) : m_nBlockSize(nBlockSize > 0 ? nBlockSize : 1) {}

CObList::~CObList() = default;

CObList::Node* CObList::NewNode()
{
    if (m_pNodeFree == nullptr)
    {
        // A new block goes onto the free chain, its first node last.
        auto block = std::make_unique<Node[]>(std::size_t(m_nBlockSize));
        // Linking from the last index down leaves block[0] at the head of the free chain, so nodes
        // are handed out in array order.
        for (INT_PTR i = m_nBlockSize; i-- > 0;)
        {
            block[std::size_t(i)].pNext = m_pNodeFree;
            m_pNodeFree = &block[std::size_t(i)];
        }
        m_blocks.push_back(std::move(block));
    }
    Node* node = m_pNodeFree;
    m_pNodeFree = node->pNext;
    // m_nCount counts nodes in use, which is the number of elements.
    ++m_nCount;
    return node;
}

void CObList::FreeNode(Node* node)
{
    node->pNext = m_pNodeFree;
    m_pNodeFree = node;
    // Removing the last element releases every block and resets the free chain this node was just
    // put on.
    if (--m_nCount == 0)
        RemoveAll();
}

CObject*& CObList::GetHead()
{
    if (m_pNodeHead == nullptr)
        throw std::logic_error("CObList::GetHead on an empty list");
    return m_pNodeHead->data;
}

CObject* CObList::GetHead() const
{
    if (m_pNodeHead == nullptr)
        throw std::logic_error("CObList::GetHead on an empty list");
    return m_pNodeHead->data;
}

POSITION CObList::AddTail(CObject* newElement)
{
    Node* node = NewNode();
    node->data = newElement;
    node->pPrev = m_pNodeTail;
    node->pNext = nullptr;
    if (m_pNodeTail != nullptr)
        m_pNodeTail->pNext = node;
    else
        m_pNodeHead = node;
    m_pNodeTail = node;
    return PositionOf(node);
}

void CObList::RemoveAll()
{
    // The blocks own every node, so clearing them ends every POSITION. The CObjects themselves are
    // not deleted.
    m_pNodeHead = m_pNodeTail = m_pNodeFree = nullptr;
    m_nCount = 0;
    m_blocks.clear();
}

POSITION CObList::GetHeadPosition() const
{
    return PositionOf(m_pNodeHead);
}

CObject*& CObList::GetNext(POSITION& position)
{
    // The position must be a non-null node of this list that is still in it.
    Node* node = reinterpret_cast<Node*>(position);
    position = PositionOf(node->pNext);
    return node->data;
}

CObject* CObList::GetNext(POSITION& position) const
{
    const Node* node = reinterpret_cast<const Node*>(position);
    position = PositionOf(node->pNext);
    return node->data;
}

void CObList::RemoveAt(POSITION position)
{
    Node* node = reinterpret_cast<Node*>(position);
    // Unlinking patches the head or tail pointer when the node is at an end; removing the only
    // node sets both to null.
    if (node == m_pNodeHead)
        m_pNodeHead = node->pNext;
    else
        node->pPrev->pNext = node->pNext;
    if (node == m_pNodeTail)
        m_pNodeTail = node->pPrev;
    else
        node->pNext->pPrev = node->pPrev;
    FreeNode(node);
}

POSITION CObList::Find(CObject* searchValue, POSITION startAfter) const
{
    const Node* node =
        startAfter == nullptr ? m_pNodeHead : reinterpret_cast<const Node*>(startAfter)->pNext;
    for (; node != nullptr; node = node->pNext)
        if (node->data == searchValue)
            return PositionOf(const_cast<Node*>(node));
    return nullptr;
}
