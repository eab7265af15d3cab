#pragma once

// Scratch doubles for one evaluation, internal to the layer: on the stack, on the heap only for
// unusually large orders or dimensions, so that evaluating a point allocates nothing.

#include <cstddef>
#include <vector>

class ON_ScratchDoubles
{
public:
    explicit ON_ScratchDoubles(size_t count)
    {
        if (count > kLocalCount)
        {
            m_heap.resize(count);
            m_data = m_heap.data();
        }
    }
    ON_ScratchDoubles(const ON_ScratchDoubles&) = delete;
    ON_ScratchDoubles& operator=(const ON_ScratchDoubles&) = delete;

    double* Data() { return m_data; }
    const double* Data() const { return m_data; }

private:
    static constexpr size_t kLocalCount = 256;
    double m_local[kLocalCount];
    std::vector<double> m_heap;
    double* m_data = m_local;
};
