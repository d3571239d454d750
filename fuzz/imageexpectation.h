#pragma once

#include <QByteArray>

class ModelSnapshot;

// What the fuzz targets expect the 213 bytes of a parameter image to put
// into the model, written out here on its own terms from the image's
// description, so that a fault in the model's own reading shows up as a
// difference instead of being repeated.
class ImageExpectation
{
public:
    static constexpr int ImageSize = 213;
    // The highest frequency index of the scale (20000 Hz).
    static constexpr int TopFrequencyIndex = 2855;

    enum class From {
        File,   // every single byte unsigned
        Device, // single bytes signed, except the three filter positions
    };

    // Writes into `model` the value of every field that lies wholly in image
    // bytes [first, end), image byte n being bytes[offset + n] (0 past the
    // end). oneEffectTable: the bytes of the first effect table go to the
    // table of the mode that the same bytes carry (the mode is read first),
    // and the second table's bytes are not read.
    static void read(ModelSnapshot &model, const QByteArray &bytes, int offset, int first,
                     int end, From from, bool oneEffectTable = false);

    // A file the panel takes: exactly one image long, every band that its
    // channel uses with a Q above 0 and a frequency index on the scale.
    static bool acceptableFile(const QByteArray &file);
};
