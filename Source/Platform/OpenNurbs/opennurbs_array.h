#pragma once

// Dynamic arrays.
//
// ON_SimpleArray<T> holds trivially copyable elements (numbers, points, pointers, plain structs)
// and moves them bit-wise. ON_ClassArray<T> holds any copyable class (curves, polylines, meshes):
// elements are copy-constructed, assigned and destroyed through T's own members, and moved to a
// new buffer with T's move (or, lacking one, copy) constructor when the array grows.
//
// Both grow geometrically, so appending is amortised constant time. Indices are ints.
// operator[] is unchecked and never grows the array; First(), Last() and At() return null out of
// range. An element may be appended from the same array: it is copied before any reallocation.
// Comparison callbacks have the C form int compare(const T*, const T*) (negative, zero, positive).

#include "opennurbs_memory.h"
#include "opennurbs_system.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <functional>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

namespace ON_ArrayDetail
{
// Capacity after a full array of count elements of the given size grows: doubling while the
// array is below 128 MiB, then 128 MiB more at a time, so huge arrays do not over-reserve.
inline int NewCapacity(int count, std::size_t element_size)
{
    constexpr std::size_t chunk_bytes = std::size_t(128) << 20;
    if (count < 4)
        return 4;
    const std::size_t bytes = static_cast<std::size_t>(count) * element_size;
    const std::size_t delta =
        bytes <= chunk_bytes ? static_cast<std::size_t>(count) : chunk_bytes / element_size;
    const std::size_t capacity = static_cast<std::size_t>(count) + std::max<std::size_t>(delta, 1);
    return capacity > static_cast<std::size_t>(INT_MAX) ? INT_MAX : static_cast<int>(capacity);
}

template <class T> using Compare = int (*)(const T*, const T*);

// Sifts item down from slot i of the heap a[0..last].
template <class T> void SiftDown(T* a, int i, int last, T& item, Compare<T> compare)
{
    int j = 2 * i + 1;
    while (j <= last)
    {
        if (j < last && compare(&a[j], &a[j + 1]) < 0)
            j++;
        if (!(compare(&item, &a[j]) < 0))
            break;
        a[i] = std::move(a[j]);
        i = j;
        j = 2 * j + 1;
    }
    a[i] = std::move(item);
}

// In-place heap sort. Its order of equal elements is part of the contract (curve joining depends
// on it), so this exact scheme must be kept.
template <class T> void HeapSort(T* a, int count, Compare<T> compare)
{
    if (count < 2)
        return;
    int last = count - 1;
    for (int k = count / 2; k > 0;)
    {
        k--;
        T item(std::move(a[k]));
        SiftDown(a, k, last, item, compare);
    }
    for (;;)
    {
        T item(std::move(a[last]));
        a[last] = std::move(a[0]);
        last--;
        if (last == 0)
        {
            a[0] = std::move(item);
            return;
        }
        SiftDown(a, 0, last, item, compare);
    }
}

template <class T> void QuickSort(T* a, int count, Compare<T> compare)
{
    std::sort(a, a + count, [compare](const T& x, const T& y) { return compare(&x, &y) < 0; });
}

// Index of some element equal to *key in a sorted array, or -1.
template <class T> int BinarySearch(const T* key, const T* a, int count, Compare<T> compare)
{
    int lo = 0;
    int hi = count;
    while (lo < hi)
    {
        const int mid = lo + (hi - lo) / 2;
        const int c = compare(key, &a[mid]);
        if (c < 0)
            hi = mid;
        else if (c > 0)
            lo = mid + 1;
        else
            return mid;
    }
    return -1;
}
} // namespace ON_ArrayDetail

template <class T> class ON_SimpleArray
{
    static_assert(std::is_trivially_copyable<T>::value,
                  "ON_SimpleArray copies its elements bit-wise; use ON_ClassArray");

public:
    ON_SimpleArray() = default;
    explicit ON_SimpleArray(int initial_capacity) { SetCapacity(initial_capacity); }
    ON_SimpleArray(const ON_SimpleArray& src) { *this = src; }
    ON_SimpleArray(ON_SimpleArray&& src) noexcept
        : m_a(src.m_a), m_count(src.m_count), m_capacity(src.m_capacity)
    {
        src.m_a = nullptr;
        src.m_count = src.m_capacity = 0;
    }
    ~ON_SimpleArray() { ON_FreeBlock(m_a); }

    ON_SimpleArray& operator=(const ON_SimpleArray& src)
    {
        if (this != &src)
        {
            if (src.m_count > m_capacity)
                SetCapacity(src.m_count);
            if (src.m_count > 0)
                std::memcpy(static_cast<void*>(m_a), src.m_a, Bytes(src.m_count));
            m_count = src.m_count;
        }
        return *this;
    }
    ON_SimpleArray& operator=(ON_SimpleArray&& src) noexcept
    {
        if (this != &src)
        {
            ON_FreeBlock(m_a);
            m_a = src.m_a;
            m_count = src.m_count;
            m_capacity = src.m_capacity;
            src.m_a = nullptr;
            src.m_count = src.m_capacity = 0;
        }
        return *this;
    }

    int Count() const { return m_count; }
    unsigned int UnsignedCount() const { return static_cast<unsigned int>(m_count); }
    int Capacity() const { return m_capacity; }
    unsigned int SizeOfElement() const { return static_cast<unsigned int>(sizeof(T)); }

    T& operator[](int i) { return m_a[i]; }
    const T& operator[](int i) const { return m_a[i]; }
    T* Array() { return m_a; }
    const T* Array() const { return m_a; }
    T* First() { return m_count > 0 ? m_a : nullptr; }
    const T* First() const { return m_count > 0 ? m_a : nullptr; }
    T* Last() { return m_count > 0 ? m_a + (m_count - 1) : nullptr; }
    const T* Last() const { return m_count > 0 ? m_a + (m_count - 1) : nullptr; }
    T* At(int i) { return (i >= 0 && i < m_count) ? m_a + i : nullptr; }
    const T* At(int i) const { return (i >= 0 && i < m_count) ? m_a + i : nullptr; }

    // Appends a value-initialised element (zero for plain data) and returns it.
    T& AppendNew()
    {
        if (m_count == m_capacity)
            Grow();
        T* slot = new (m_a + m_count) T();
        m_count++;
        return *slot;
    }
    void Append(const T& x)
    {
        if (m_count == m_capacity)
        {
            const T copy = x; // x may live in this array
            Grow();
            new (m_a + m_count) T(copy);
        }
        else
            new (m_a + m_count) T(x);
        m_count++;
    }
    void Append(int count, const T* p)
    {
        if (count <= 0 || p == nullptr)
            return;
        if (count > m_capacity - m_count)
        {
            // p may point into this array: keep its offset across the reallocation.
            const std::less<const T*> before;
            const bool inside = m_a != nullptr && !before(p, m_a) && before(p, m_a + m_capacity);
            const std::ptrdiff_t offset = inside ? p - m_a : 0;
            SetCapacity(std::max(m_count + count, ON_ArrayDetail::NewCapacity(m_count, sizeof(T))));
            if (inside)
                p = m_a + offset;
        }
        // The range may reach past the count into the room being written.
        std::memmove(static_cast<void*>(m_a + m_count), p, Bytes(count));
        m_count += count;
    }
    // Inserts x before element i (0 <= i <= Count()); other indices are ignored.
    void Insert(int i, const T& x)
    {
        if (i < 0 || i > m_count)
            return;
        const T copy = x;
        if (m_count == m_capacity)
            Grow();
        std::memmove(static_cast<void*>(m_a + i + 1), m_a + i, Bytes(m_count - i));
        new (m_a + i) T(copy);
        m_count++;
    }
    void Remove() { Remove(m_count - 1); } // removes the last element
    // Removes element i; the later ones move down one place, keeping their order.
    void Remove(int i)
    {
        if (i < 0 || i >= m_count)
            return;
        std::memmove(static_cast<void*>(m_a + i), m_a + i + 1, Bytes(m_count - 1 - i));
        m_count--;
    }
    void Empty() { m_count = 0; } // keeps the memory
    void Destroy()                // frees the memory
    {
        ON_FreeBlock(m_a);
        m_a = nullptr;
        m_count = m_capacity = 0;
    }
    void Zero()
    {
        if (m_count > 0)
            std::memset(static_cast<void*>(m_a), 0, Bytes(m_count));
    }
    void Reverse() { std::reverse(m_a, m_a + m_count); }
    void Swap(int i, int j) { std::swap(m_a[i], m_a[j]); }

    void Reserve(int capacity)
    {
        if (capacity > m_capacity)
            SetCapacity(capacity);
    }
    void Shrink() { SetCapacity(m_count); }
    // Frees the current memory and takes over a, room for capacity elements of which the first
    // count are in use, allocated by ON_AllocateBlock or the std::malloc family.
    void SetArray(T* a, int count, int capacity)
    {
        ON_FreeBlock(m_a);
        m_a = a;
        m_count = count;
        m_capacity = capacity;
    }
    // Reallocates to exactly capacity elements, dropping those beyond it; 0 frees the memory.
    void SetCapacity(int capacity)
    {
        if (capacity == m_capacity)
            return;
        if (capacity <= 0)
        {
            Destroy();
            return;
        }
        if (static_cast<std::size_t>(capacity) > SIZE_MAX / sizeof(T))
            throw std::bad_alloc();
        m_a = static_cast<T*>(ON_ResizeBlock(static_cast<void*>(m_a),
                                             Bytes(std::min(m_count, capacity)), Bytes(capacity)));
        m_capacity = capacity;
        if (m_count > capacity)
            m_count = capacity;
    }
    // Sets the count to 0 <= count <= Capacity() (other values are ignored); new elements are
    // zero bytes.
    void SetCount(int count)
    {
        if (count < 0 || count > m_capacity)
            return;
        if (count > m_count)
            std::memset(static_cast<void*>(m_a + m_count), 0, Bytes(count - m_count));
        m_count = count;
    }

    // Sorts; false when the array is empty or compare is null. QuickSort does not keep the
    // order of equal elements; HeapSort's order of equal elements is fixed.
    bool QuickSort(ON_ArrayDetail::Compare<T> compare)
    {
        if (compare == nullptr || m_count == 0)
            return false;
        ON_ArrayDetail::QuickSort(m_a, m_count, compare);
        return true;
    }
    bool HeapSort(ON_ArrayDetail::Compare<T> compare)
    {
        if (compare == nullptr || m_count == 0)
            return false;
        ON_ArrayDetail::HeapSort(m_a, m_count, compare);
        return true;
    }
    // Index of some element equal to *key in an array sorted by compare, or -1.
    int BinarySearch(const T* key, ON_ArrayDetail::Compare<T> compare) const
    {
        if (key == nullptr || compare == nullptr)
            return -1;
        return ON_ArrayDetail::BinarySearch(key, m_a, m_count, compare);
    }

protected:
    T* m_a = nullptr;
    int m_count = 0;
    int m_capacity = 0;

private:
    static std::size_t Bytes(int count) { return static_cast<std::size_t>(count) * sizeof(T); }
    void Grow() { SetCapacity(ON_ArrayDetail::NewCapacity(m_count, sizeof(T))); }
};

template <class T> class ON_ClassArray
{
public:
    ON_ClassArray() = default;
    explicit ON_ClassArray(int initial_capacity) { SetCapacity(initial_capacity); }
    ON_ClassArray(const ON_ClassArray& src)
    {
        if (src.m_count > 0)
        {
            SetCapacity(src.m_count);
            std::uninitialized_copy(src.m_a, src.m_a + src.m_count, m_a);
            m_count = src.m_count;
        }
    }
    ON_ClassArray(ON_ClassArray&& src) noexcept
        : m_a(src.m_a), m_count(src.m_count), m_capacity(src.m_capacity)
    {
        src.m_a = nullptr;
        src.m_count = src.m_capacity = 0;
    }
    ~ON_ClassArray() { Destroy(); }

    // Elements already present are assigned, so they can reuse their own memory.
    ON_ClassArray& operator=(const ON_ClassArray& src)
    {
        if (this == &src)
            return *this;
        if (src.m_count > m_capacity)
        {
            ON_ClassArray copy(src);
            *this = std::move(copy);
            return *this;
        }
        if (src.m_count <= m_count)
        {
            std::copy(src.m_a, src.m_a + src.m_count, m_a);
            std::destroy(m_a + src.m_count, m_a + m_count);
        }
        else
        {
            std::copy(src.m_a, src.m_a + m_count, m_a);
            std::uninitialized_copy(src.m_a + m_count, src.m_a + src.m_count, m_a + m_count);
        }
        m_count = src.m_count;
        return *this;
    }
    ON_ClassArray& operator=(ON_ClassArray&& src) noexcept
    {
        if (this != &src)
        {
            Destroy();
            m_a = src.m_a;
            m_count = src.m_count;
            m_capacity = src.m_capacity;
            src.m_a = nullptr;
            src.m_count = src.m_capacity = 0;
        }
        return *this;
    }

    int Count() const { return m_count; }
    unsigned int UnsignedCount() const { return static_cast<unsigned int>(m_count); }
    int Capacity() const { return m_capacity; }
    unsigned int SizeOfElement() const { return static_cast<unsigned int>(sizeof(T)); }

    T& operator[](int i) { return m_a[i]; }
    const T& operator[](int i) const { return m_a[i]; }
    T* Array() { return m_a; }
    const T* Array() const { return m_a; }
    T* First() { return m_count > 0 ? m_a : nullptr; }
    const T* First() const { return m_count > 0 ? m_a : nullptr; }
    T* Last() { return m_count > 0 ? m_a + (m_count - 1) : nullptr; }
    const T* Last() const { return m_count > 0 ? m_a + (m_count - 1) : nullptr; }
    T* At(int i) { return (i >= 0 && i < m_count) ? m_a + i : nullptr; }
    const T* At(int i) const { return (i >= 0 && i < m_count) ? m_a + i : nullptr; }

    // Appends a default-constructed element and returns it: fill it in place to avoid a copy.
    T& AppendNew()
    {
        if (m_count == m_capacity)
            Reallocate(ON_ArrayDetail::NewCapacity(m_count, sizeof(T)));
        T* slot = new (m_a + m_count) T();
        m_count++;
        return *slot;
    }
    void Append(const T& x)
    {
        if (m_count == m_capacity)
            // x may live in this array: copy it into the new buffer before the old one goes.
            Reallocate(ON_ArrayDetail::NewCapacity(m_count, sizeof(T)),
                       [&x](T* tail) { new (tail) T(x); });
        else
            new (m_a + m_count) T(x);
        m_count++;
    }
    void Append(int count, const T* p)
    {
        if (count <= 0 || p == nullptr)
            return;
        if (count > m_capacity - m_count)
            Reallocate(std::max(m_count + count, ON_ArrayDetail::NewCapacity(m_count, sizeof(T))),
                       [count, p](T* tail) { std::uninitialized_copy(p, p + count, tail); });
        else
            std::uninitialized_copy(p, p + count, m_a + m_count);
        m_count += count;
    }
    // Inserts x before element i (0 <= i <= Count()); other indices are ignored.
    void Insert(int i, const T& x)
    {
        if (i < 0 || i > m_count)
            return;
        if (i == m_count)
        {
            Append(x);
            return;
        }
        T copy(x); // x may live in this array
        if (m_count == m_capacity)
            Reallocate(ON_ArrayDetail::NewCapacity(m_count, sizeof(T)));
        new (m_a + m_count) T(std::move(m_a[m_count - 1]));
        std::move_backward(m_a + i, m_a + m_count - 1, m_a + m_count);
        m_a[i] = std::move(copy);
        m_count++;
    }
    void Remove() { Remove(m_count - 1); } // removes the last element
    // Removes element i; the later ones move down one place, keeping their order.
    void Remove(int i)
    {
        if (i < 0 || i >= m_count)
            return;
        std::move(m_a + i + 1, m_a + m_count, m_a + i);
        m_count--;
        m_a[m_count].~T();
    }
    // Destroys the elements and keeps the memory.
    void Empty()
    {
        std::destroy(m_a, m_a + m_count);
        m_count = 0;
    }
    // Destroys the elements and frees the memory.
    void Destroy()
    {
        Empty();
        std::allocator<T>().deallocate(m_a, static_cast<std::size_t>(m_capacity));
        m_a = nullptr;
        m_capacity = 0;
    }
    void Reverse() { std::reverse(m_a, m_a + m_count); }
    void Swap(int i, int j) { std::swap(m_a[i], m_a[j]); }

    void Reserve(int capacity)
    {
        if (capacity > m_capacity)
            SetCapacity(capacity);
    }
    void Shrink() { SetCapacity(m_count); }
    // Reallocates to exactly capacity elements, destroying those beyond it; 0 frees the memory.
    void SetCapacity(int capacity)
    {
        if (capacity == m_capacity)
            return;
        if (capacity <= 0)
        {
            Destroy();
            return;
        }
        if (capacity < m_count)
        {
            std::destroy(m_a + capacity, m_a + m_count);
            m_count = capacity;
        }
        Reallocate(capacity);
    }
    // Sets the count to 0 <= count <= Capacity() (other values are ignored): new elements are
    // default-constructed, dropped ones destroyed.
    void SetCount(int count)
    {
        if (count < 0 || count > m_capacity)
            return;
        if (count > m_count)
            std::uninitialized_value_construct(m_a + m_count, m_a + count);
        else
            std::destroy(m_a + count, m_a + m_count);
        m_count = count;
    }

    // Sorts; false when the array is empty or compare is null. QuickSort does not keep the
    // order of equal elements; HeapSort's order of equal elements is fixed.
    bool QuickSort(ON_ArrayDetail::Compare<T> compare)
    {
        if (compare == nullptr || m_count == 0)
            return false;
        ON_ArrayDetail::QuickSort(m_a, m_count, compare);
        return true;
    }
    bool HeapSort(ON_ArrayDetail::Compare<T> compare)
    {
        if (compare == nullptr || m_count == 0)
            return false;
        ON_ArrayDetail::HeapSort(m_a, m_count, compare);
        return true;
    }
    // Index of some element equal to *key in an array sorted by compare, or -1.
    int BinarySearch(const T* key, ON_ArrayDetail::Compare<T> compare) const
    {
        if (key == nullptr || compare == nullptr)
            return -1;
        return ON_ArrayDetail::BinarySearch(key, m_a, m_count, compare);
    }

protected:
    T* m_a = nullptr;
    int m_count = 0;
    int m_capacity = 0;

private:
    // Moves the elements into a new buffer of the given capacity (>= Count()). construct_tail
    // first builds new elements just past them, while the old buffer is still alive.
    template <class ConstructTail = void (*)(T*)>
    void Reallocate(
        int capacity, ConstructTail construct_tail = [](T*) {})
    {
        std::allocator<T> allocator;
        T* a = allocator.allocate(static_cast<std::size_t>(capacity));
        construct_tail(a + m_count);
        std::uninitialized_move(m_a, m_a + m_count, a);
        std::destroy(m_a, m_a + m_count);
        allocator.deallocate(m_a, static_cast<std::size_t>(m_capacity));
        m_a = a;
        m_capacity = capacity;
    }
};

// Base of the arrays that own what their pointers point to (entries may be null): a copy holds
// the objects' duplicates, made by Duplicate; emptying, destroying or deleting the array deletes
// them.
template <class T, T* (T::*Duplicate)() const>
class ON_OwnedPointerArray : public ON_SimpleArray<T*>
{
public:
    ON_OwnedPointerArray() = default;
    explicit ON_OwnedPointerArray(int initial_capacity) : ON_SimpleArray<T*>(initial_capacity) {}
    ON_OwnedPointerArray(const ON_OwnedPointerArray& src) : ON_SimpleArray<T*>() { *this = src; }
    ON_OwnedPointerArray& operator=(const ON_OwnedPointerArray& src)
    {
        if (this == &src)
            return *this;
        Empty();
        this->Reserve(src.Count());
        for (int i = 0; i < src.Count(); ++i)
            this->Append(src[i] ? (src[i]->*Duplicate)() : nullptr);
        return *this;
    }
    ~ON_OwnedPointerArray() { Destroy(); }

    // Deletes the objects; Empty keeps the memory, Destroy frees it.
    void Empty()
    {
        for (int i = 0; i < this->Count(); ++i)
            delete (*this)[i];
        ON_SimpleArray<T*>::Empty();
    }
    void Destroy()
    {
        Empty();
        ON_SimpleArray<T*>::Destroy();
    }
};
