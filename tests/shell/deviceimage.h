#pragma once

#include <QByteArray>

// A parameter image whose every field differs from the start-up model and
// from an image of another seed: gains, Qs and single bytes below 0x80 (so
// signedness plays no part), frequencies as valid indices, the filler
// between fields 0 as the model builds it, and the given effect mode.
inline QByteArray distinctImage(int effectMode, int seed = 0)
{
    QByteArray image(213, '\0');
    for (int i = 0; i < 171; ++i)
        image[i] = static_cast<char>(0x20 + (i + seed) % 0x50);
    // Band frequencies of music, centre, subwoofer, microphone and effect.
    for (int base : {20, 63, 77, 108, 136}) {
        const int count = (base == 20 || base == 108) ? 10 : 3;
        for (int b = 0; b < count; ++b) {
            const int index = 300 + 97 * b + base + seed;
            image[base + 2 * b] = static_cast<char>(index >> 8);
            image[base + 2 * b + 1] = static_cast<char>(index);
        }
    }
    image[170] = static_cast<char>(effectMode);
    image.replace(41, 13, QByteArray(13, '\0'));
    image.replace(86, 2, QByteArray(2, '\0'));
    return image;
}
