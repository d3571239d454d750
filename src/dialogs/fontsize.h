#pragma once

#include <QtGlobal>

// The primary screen's logical dots per inch; 96 when there is no screen.
qreal screenDotsPerInch();

// Pixel size of a font of the given point size on a screen of the given
// logical resolution, truncated to whole pixels: the forms size their texts
// from the screen's dots per inch, not from their own size.
inline int pixelSizeForPoints(qreal dotsPerInch, int points)
{
    return static_cast<int>(dotsPerInch * points / 72.0);
}
