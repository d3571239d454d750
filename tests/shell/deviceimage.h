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

// The image as a device sends it: every value that a page shows on a slider
// within that slider's range (all start at 0). A page bounds a value beyond
// its slider when it is refreshed, and the model then holds the bounded
// value, so only such an image comes through a download unchanged.
inline QByteArray withinControls(QByteArray image)
{
    struct Range {
        int offset;
        int max;
    };
    // Output limit; centre music and microphone volumes; subwoofer volumes;
    // microphone low cut and H-curve; both echo/reverb tables.
    static const Range bytes[] = {
        {40, 6},    {54, 80},   {55, 80},   {83, 80},   {84, 80},   {128, 155}, {129, 3},
        {142, 15},  {143, 15},  {144, 80},  {145, 80},  {146, 100}, {147, 127}, {148, 100},
        {149, 127}, {152, 15},  {153, 15},  {154, 80},  {155, 80},  {156, 60},  {157, 60},
        {158, 60},  {159, 40},  {160, 100}, {161, 100},
    };
    for (const Range &r : bytes)
        image[r.offset] = static_cast<char>(static_cast<unsigned char>(image.at(r.offset)) % (r.max + 1));
    // The echo and reverb cut frequencies, high byte first.
    static const Range words[] = {{162, 472}, {164, 1400}, {166, 472}, {168, 1400}};
    for (const Range &r : words) {
        const int word = (static_cast<unsigned char>(image.at(r.offset)) << 8
                          | static_cast<unsigned char>(image.at(r.offset + 1)))
            % (r.max + 1);
        image[r.offset] = static_cast<char>(word >> 8);
        image[r.offset + 1] = static_cast<char>(word);
    }
    return image;
}
