#pragma once

#include "CObject.h"
#include "WindowsTypes.h"

#include <stdexcept>
#include <vector>

// MFC's growable array of values. Elements added by SetSize are value-initialised (zero for
// plain records). An index outside the array throws std::out_of_range.
template <class TYPE, class ARG_TYPE = const TYPE&> class CArray : public CObject
{
public:
    CArray() = default;
    CArray(const CArray&) = delete;
    CArray& operator=(const CArray&) = delete;

    INT_PTR GetSize() const { return INT_PTR(m_elements.size()); }

    // Grows or shrinks to the size; the growth step is accepted for MFC's callers, the storage
    // grows geometrically whatever it is. A negative size throws std::invalid_argument.
    void SetSize(INT_PTR newSize, INT_PTR growBy = -1)
    {
        static_cast<void>(growBy);
        if (newSize < 0)
        {
            throw std::invalid_argument("CArray::SetSize: negative size");
        }
        m_elements.resize(std::size_t(newSize));
    }

    // Appends a copy of the element; returns its index.
    INT_PTR Add(ARG_TYPE element)
    {
        m_elements.push_back(element);
        return GetSize() - 1;
    }

    TYPE& operator[](INT_PTR index) { return m_elements.at(Checked(index)); }
    const TYPE& operator[](INT_PTR index) const { return m_elements.at(Checked(index)); }

    void RemoveAll() { m_elements.clear(); }

    // Becomes a copy of the source.
    void Copy(const CArray& source) { m_elements = source.m_elements; }

private:
    static std::size_t Checked(INT_PTR index)
    {
        if (index < 0)
        {
            throw std::out_of_range("CArray: negative index");
        }
        return std::size_t(index);
    }

    std::vector<TYPE> m_elements;
};
