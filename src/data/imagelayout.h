#pragma once

#include <QByteArray>

// The one description of the 213-byte parameter image. Parameter files, the
// image-load frame, download blocks 1 to 3 and mode-recall replies all carry
// these fields; only where the bytes start and how single bytes are signed
// differ between them.
class ImageLayout
{
public:
    static constexpr int Size = 213;

    struct Reading {
        // Device replies carry single-byte values as signed bytes, except the
        // three filter positions, which are frequency indices.
        bool signedBytes = false;
        // Block 3 carries one effect table only: the one of the mode it
        // also carries. Otherwise both tables are read where they stand.
        bool effectTableOfMode = false;
    };

    // The image built from the model.
    static QByteArray build();

    // Writes into the model every field whose image offset lies in
    // [first, end), reading image byte n from source[sourceOffset + n].
    // Bytes past the end of the source read as 0. A field element at an
    // image byte that `kept` marks (nonzero; see changedSince) keeps the
    // model's value, a band its frequency, Q and gain together; an empty
    // `kept` marks none.
    static void read(const QByteArray &source, int sourceOffset, int first, int end,
                     Reading reading, const QByteArray &kept = QByteArray());

    // Marks every image byte at which the model now differs from `before`,
    // an image built from it earlier; empty when `before` is. A reply that
    // answers a request sent when `before` was built must not undo what the
    // user changed since: the device got those changes after the request.
    static QByteArray changedSince(const QByteArray &before);

    // Marks in `marks` (grown to Size with zeros where shorter) the image
    // bytes whose values a message sets on the device, from its marker and
    // frame: a single value or an echo/reverb table value, a band (at its
    // gain byte, which keeps it whole in read()), every band of a channel
    // for its equaliser reset, and the whole image for the image load.
    static void markSetBy(const QByteArray &flag, const QByteArray &frame, QByteArray &marks);

    // Writes the table of effect programme `programme` (none for a
    // programme without one) into the model, its values read unsigned from
    // source[sourceOffset] on, except where `kept` marks the table's image
    // bytes, as read() does.
    static void readEffectTable(const QByteArray &source, int sourceOffset, int programme,
                                const QByteArray &kept = QByteArray());

    // Where the two echo/reverb tables start, and their length.
    static constexpr int Effect1Offset = 142;
    static constexpr int Effect2Offset = 152;
    static constexpr int EffectTableSize = 10;

    // Highest 16-bit frequency index of the scale (20000 Hz).
    static constexpr int MaxFreqIndex = 2855;

    // True when the image is complete and every equaliser band it carries
    // that its channel uses (the record's band count) has a Q above 0 and a
    // frequency index within 0..MaxFreqIndex: values the pages and the
    // response chart can hold (a Q of 0 would make the chart divide by
    // zero). The bands beyond the count are not looked at.
    static bool holdsValidBands(const QByteArray &image);
};
