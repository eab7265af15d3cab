/*
 * Packs four 8-bit channels into one unsigned int, red in the lowest byte and alpha in the
 * highest. The accessors shift and mask single bytes out of it. SetRGBA is the one writer after
 * construction, and SetRGB and the channel constructor both go through it.
 */
#pragma once

// A colour stored as 0xAABBGGRR: red in the low byte, alpha (0 = opaque) in the high byte.

#include "opennurbs_system.h"

class ON_CLASS ON_Color
{
public:
    ON_Color() = default;
    ON_Color(unsigned int colorref) : m_color(colorref) {}
    // Each channel is taken modulo 256.
    ON_Color(int red, int green, int blue, int alpha = 0) { SetRGBA(red, green, blue, alpha); }

    operator unsigned int() const { return m_color; }

    int Red() const { return static_cast<int>(m_color & 0xFFu); }
    int Green() const { return static_cast<int>((m_color >> 8) & 0xFFu); }
    int Blue() const { return static_cast<int>((m_color >> 16) & 0xFFu); }
    // No mask is needed here: with a 32-bit unsigned int, shifting by 24 leaves only the top byte.
    int Alpha() const { return static_cast<int>(m_color >> 24); }

    void SetRGB(int red, int green, int blue) { SetRGBA(red, green, blue, 0); }
    void SetRGBA(int red, int green, int blue, int alpha)
    {
        // Each channel is masked to 8 bits before it is shifted into its byte. For example,
        // SetRGBA(255, 128, 0, 0) gives 0x000080FF.
        m_color = (static_cast<unsigned int>(red) & 0xFFu) |
                  ((static_cast<unsigned int>(green) & 0xFFu) << 8) |
                  ((static_cast<unsigned int>(blue) & 0xFFu) << 16) |
                  ((static_cast<unsigned int>(alpha) & 0xFFu) << 24);
    }

private:
    unsigned int m_color = 0;
};
