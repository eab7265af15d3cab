#pragma once

#include <malloc.h>

#include <fstream>
#include <string>

// The peak resident memory of the process over a stretch of code: the kernel's high-water mark,
// reset when the stretch starts (after handing freed heap back, so that earlier work does not
// lend the stretch its memory). Zero where the kernel keeps no mark that can be reset.
class ResidentPeak
{
public:
    ResidentPeak()
    {
        malloc_trim(0);
        std::ofstream("/proc/self/clear_refs") << "5";
        m_start = StatusKilobytes("VmRSS:");
    }

    // The rise of the high-water mark over the resident memory at the start.
    double RiseBytes() const
    {
        const long long peak = StatusKilobytes("VmHWM:");
        return peak > m_start ? 1024.0 * double(peak - m_start) : 0.0;
    }

private:
    // A line of /proc/self/status in kilobytes; 0 when it is missing.
    static long long StatusKilobytes(const std::string& field)
    {
        std::ifstream status("/proc/self/status");
        std::string name;
        long long kilobytes = 0;
        while (status >> name)
        {
            if (name == field && status >> kilobytes)
                return kilobytes;
            status.ignore(1 << 12, '\n');
        }
        return 0;
    }

    long long m_start = 0;
};
