// Writes the fuzz targets' seed corpora, each input from the protocol's own
// pieces: the panel's messages built by its message builders and answered by
// the fake device, parameter files saved from a model, and numbers a user
// types. Run by make-seeds.sh; its output is committed under seeds/.
//
//   fuzz_seeds <folder>   writes <folder>/<target>/<name> for every target

#include "alldata.h"
#include "chartblock.h"
#include "devicemessage.h"
#include "filtertype.h"
#include "fakedeviceserver.h"
#include "testenvironment.h"

#include <QApplication>
#include <QDir>
#include <QFile>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

namespace {

QString outFolder;
bool failed = false;

void write(const QString &target, const QString &name, const QByteArray &bytes)
{
    QDir().mkpath(outFolder + '/' + target);
    QFile file(outFolder + '/' + target + '/' + name);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
        failed = true;
    }
}

QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out.append(static_cast<char>(v));
    return out;
}

// A model that differs from the start-up values almost everywhere and that
// every page can show.
void varyModel()
{
    TestEnvironment::resetModel();
    for (int c = 0; c < ChannelCount; ++c) {
        EqChannelRecord &rec = AllData::EqChannels[c];
        for (int b = 0; b < 10; ++b) {
            rec.gain[b] = float((b * 37 + c * 11) % 241 - 120);
            rec.q[b] = float(1 + (b * 7 + c) % 99) / 10.0f;
            rec.freq[b] = float(AllData::freqFromIndex((b * 283 + c * 97) % 2856));
        }
    }
    AllData::MusicOutLimit = 4;
    AllData::CentreMusicVolume = 20;
    AllData::CentreMicVolume = 30;
    AllData::CentreEffectIn = 1;
    AllData::SubHighPass = 12;
    AllData::SubLowPass = 200;
    AllData::SubVolume = 40;
    AllData::SubMicOnVolume = 1;
    AllData::SubInvert = 1;
    AllData::MicLowCut = 33;
    AllData::MicHCurve = 2;
    for (int i = 0; i < 10; ++i) {
        AllData::Effect1Values[i] = 3 * i + 1;
        AllData::Effect2Values[i] = 50 - 4 * i;
    }
    AllData::EchoLowCut = 120;
    AllData::EchoHighCut = 9000;
    AllData::ReverbLowCut = 200;
    AllData::ReverbHighCut = 12000;
    AllData::EffectMode = 4;
}

// The block-5 record as the device sends it.
QByteArray block5()
{
    QByteArray b = bytes({0x10, 0x05, 30, 70, 20, 25, 60, 10, 20, 50, 15, 3, 0, 0, 0, 1, 0, 0,
                          0, 2, 1, 0, 127, 5, 255});
    b.append(QByteArray(32 - b.size(), '\0'));
    return b;
}

// Reply chunks as the reply target reads them: each one length byte, then
// the chunk.
QByteArray chunks(const QList<QByteArray> &replies)
{
    QByteArray out;
    for (const QByteArray &r : replies)
        out += char(qMin(r.size(), 255)) + r.left(255);
    return out;
}

void replySeeds(const QByteArray &image)
{
    const auto answer = [&image](const DeviceMessage &m) {
        return FakeDeviceServer::replyTo(m.frame, image, block5());
    };
    QList<QByteArray> download{answer(DeviceMessage::linkOpen())};
    for (int k = 1; k <= 5; ++k)
        download << answer(DeviceMessage::blockRead(k));
    write("devicereply", "connect-download", chunks(download));
    for (int k = 1; k <= 5; ++k)
        write("devicereply", QStringLiteral("block-%1").arg(k), chunks({download[k]}));
    write("devicereply", "factory-reset",
          chunks({answer(DeviceMessage::factoryReset()), answer(DeviceMessage::modeRecall(3)),
                  answer(DeviceMessage::blockRead(5))}));
    write("devicereply", "mode-recall", chunks({answer(DeviceMessage::modeRecall(6))}));
    write("devicereply", "mode-recall-cut-short",
          chunks({answer(DeviceMessage::modeRecall(2)).left(50)}));
    write("devicereply", "effect-mode-echo", chunks({answer(DeviceMessage::effectModeSelect(0))}));
    write("devicereply", "effect-mode-reverb",
          chunks({download[3], answer(DeviceMessage::effectModeSelect(4))}));
    write("devicereply", "link-close", chunks({answer(DeviceMessage::linkClose())}));
    write("devicereply", "parameter-ack", chunks({answer(DeviceMessage::byteValue(3, 4, 12))}));
    write("devicereply", "image-load-ack", chunks({answer(DeviceMessage::imageLoad())}));
    // The device's own notice that it stored a mode.
    write("devicereply", "mode-stored", chunks({bytes({0x35, 0x82, 0x12, 0x01})}));
}

void fileSeeds(const QByteArray &image)
{
    write("paramfile", "saved", image);
    TestEnvironment::resetModel();
    write("paramfile", "start-up", AllData::saveImage());
    write("paramfile", "one-byte-short", image.left(212));
    write("paramfile", "one-byte-long", image + '\0');
    QByteArray noQ = image;
    noQ[98 + 4] = 0; // microphone band 4
    write("paramfile", "q-zero", noQ);
    QByteArray offScale = image;
    offScale[136 + 2] = char(0x0B); // effect band 1: index 2856
    offScale[136 + 3] = char(0x28);
    write("paramfile", "frequency-off-scale", offScale);
}

// Edits of one field, one a line: the field's letter (see the typed-fields
// target's list), then what is typed; "\r" among the keys is a Return.
QByteArray edits(char field, const QList<QByteArray> &typed)
{
    QByteArray lines;
    for (const QByteArray &t : typed)
        lines += field + t + '\n';
    return lines;
}

void typedSeeds()
{
    const auto seed = [](const char *name, const QByteArray &lines) { write("typedfields", QLatin1String(name), lines); };
    // The strip's volumes and the settings' maxima and power-on volumes.
    const QList<QByteArray> volume{"0", "40", "80", "81", "-1", " 7", "007", "1e2", "abc"};
    const char *volumeFields[] = {"strip-music-volume",   "strip-microphone-volume",  "strip-effect-volume",
                                  "music-maximum",        "microphone-maximum",       "effect-maximum",
                                  "music-power-on",       "microphone-power-on",      "effect-power-on"};
    for (char field = 'A'; field <= 'I'; ++field)
        seed(volumeFields[field - 'A'], edits(field, volume));
    // A maximum lowered under a volume, then the volume typed above it.
    seed("maximum-then-volume", edits('A', {"40"}) + edits('D', {"10"}) + edits('A', {"30"}) + edits('G', {"20"}));
    // The band table's frequency, Q and gain of the music channel's band 2.
    const QList<QByteArray> band{"1000Hz", "1000hz", "1000.5", "25000", "5", "2.5", "0.1", "20",
                                 "-2.5dB", "1.25", "3.", "1e3", "abc", ""};
    seed("band-frequency", edits('J', band));
    seed("band-q", edits('K', band));
    seed("band-gain", edits('L', band));
    // The music page's output limit only shows its value.
    seed("music-output-limit", edits('M', {"3", "abc"}));
    // Frequencies: steps of 1 Hz up to 150, of 2 Hz above.
    seed("microphone-low-cut", edits('N', {"20", "100", "151", "200", "201", "19", "0100", "+30", "1,00", "100Hz",
                                           "100\r\r", ""}));
    const QList<QByteArray> pass{"20", "150", "151", "290", "291", "400", "401", "19", "400Hz"};
    seed("subwoofer-high-pass", edits('O', pass));
    seed("subwoofer-low-pass", edits('P', pass));
    // The high pass kept at or below the low pass, the low pass at or above.
    seed("subwoofer-order", edits('P', {"290"}) + edits('O', {"300", "290", "291"}) + edits('P', {"280", "400"}));
    const QList<QByteArray> pageVolume{"0", "40", "80", "81", "+40", "040", "-1", "4 0", "40\r"};
    seed("subwoofer-volume", edits('Q', pageVolume));
    seed("subwoofer-microphone-on-volume", edits('R', pageVolume));
    seed("centre-music-volume", edits('S', pageVolume));
    seed("centre-microphone-volume", edits('T', pageVolume));
    // The effect page's cuts: whole Hz 20..1001, and decimal kHz 4..18.
    const QList<QByteArray> lowCut{"20", "501", "1001", "1002", "19", "1,001", "1.001", "+1001", "0020", "500Hz"};
    seed("reverb-low-cut", edits('U', lowCut));
    seed("echo-low-cut", edits('W', lowCut));
    const QList<QByteArray> highCut{"4", "4.29", "4.29KHz", "4.1", "10.5", "10.50", "17.99", "18", "18.001",
                                    "3.99", "4.295", "1e1", "1.05e+1", "nan", "inf", "-4", "10.5khz",
                                    " 10.5 ", "10,5", "abc", "", "10.5\r7"};
    seed("reverb-high-cut", edits('V', highCut));
    seed("echo-high-cut", edits('X', highCut));
    // The save-slot dialog's field, which no parameter stands behind.
    seed("save-slot", edits('Y', {"5", "0", "abc", "99999999999"}));
    // The microphone's H-curve, hidden but there.
    seed("microphone-h-curve", edits('Z', {"0", "3", "4", "1dB", "+2"}));
}

// Reply matching: the marker's kind and parameters as the target reads
// them, then the device's answer in reads of the given lengths.
QByteArray matchSeed(const QByteArray &marker, const QByteArray &answer, QList<int> cuts)
{
    QByteArray out = marker;
    int from = 0;
    cuts << answer.size();
    for (int cut : cuts) {
        const QByteArray read = answer.mid(from, cut - from);
        out += char(read.size()) + read;
        from = cut;
    }
    return out;
}

void matchSeeds(const QByteArray &image)
{
    const auto answer = [&image](const DeviceMessage &m) {
        return FakeDeviceServer::replyTo(m.frame, image, block5());
    };
    write("replymatch", "parameter", matchSeed(bytes({0, 3, 4}), answer(DeviceMessage::byteValue(3, 4, 12)), {}));
    write("replymatch", "block-3-in-two-reads", matchSeed(bytes({1, 3}), answer(DeviceMessage::blockRead(3)), {20}));
    write("replymatch", "block-1-broken-off", matchSeed(bytes({1, 1}), answer(DeviceMessage::blockRead(1)).left(60), {}));
    write("replymatch", "mode-recall-in-three-reads",
          matchSeed(bytes({2, 6}), answer(DeviceMessage::modeRecall(6)), {3, 100}));
    write("replymatch", "effect-mode", matchSeed(bytes({3, 1}), answer(DeviceMessage::effectModeSelect(4)), {}));
    write("replymatch", "image-load-after-stray-bytes",
          matchSeed(bytes({4}), bytes({0x00, 0x35, 0x82}) + answer(DeviceMessage::imageLoad()), {3}));
    write("replymatch", "link-open", matchSeed(bytes({5}), answer(DeviceMessage::linkOpen()), {}));
    write("replymatch", "factory-reset-answered-twice",
          matchSeed(bytes({7}), answer(DeviceMessage::factoryReset()).repeated(2), {4}));
    write("replymatch", "any-marker", matchSeed(bytes({8, 3, 0x35, 0x82, 0x07, 0x01}), bytes({0x35, 0x82, 0x07, 0x01}), {}));
}

// The chart's values of one channel as the model's bridge hands them over.
EqChartParams chartParams(int channel)
{
    return chartBlockOf(AllData::EqChannels[channel]);
}

QByteArray wordsOf(const EqChartParams &p)
{
    return QByteArray(reinterpret_cast<const char *>(&p), sizeof p);
}

// The values no input from outside should reach the painter as: a Q of 0,
// not a number, infinities, frequencies far off the scale.
EqChartParams unusable(EqChartParams p)
{
    p.q[0] = 0;
    p.gainDb[1] = std::numeric_limits<float>::quiet_NaN();
    p.freq[2] = 1e9f;
    p.q[3] = std::numeric_limits<float>::infinity();
    p.freq[4] = -5;
    p.gainDb[5] = -std::numeric_limits<float>::infinity();
    p.hpfFreq = std::numeric_limits<float>::quiet_NaN();
    p.lpfFreq = 0;
    p.hpfType = LinkwitzRiley48;
    p.lpfType = 77;
    return p;
}

void chartSeeds()
{
    // Size 710 x 245, dB +12..-24, +12 at the top, as the pages lay it out.
    const QByteArray layout = bytes({0xC6, 0x02, 0xF5, 0x00, 12, -24, 12});
    varyModel();
    const EqChartParams music = chartParams(ChannelMusic);
    write("chartmath", "music", wordsOf(music) + layout);
    write("chartmath", "unusable-values", wordsOf(unusable(music)) + layout);
    write("chartmath", "tiny-plot", wordsOf(chartParams(ChannelSub)) + bytes({40, 0, 35, 0, 12, -24, 12}));

    // Operations (see the chart target): select band 2 and drag it, wheel,
    // right-drag its Q, take a handle, feed the model's record from device
    // bytes with a Q byte 0 and a frequency index 0xFFFF, shrink the chart.
    QByteArray ops = bytes({1, 3, 10, 0x40, 0x01, 0x50, 0x00, 0, 11, 0x80, 0x01, 0x30, 0x00, 0,
                            13, 0x78, 0x00, 10, 0x40, 0x01, 0x50, 0x00, 1, 11, 0x60, 0x01, 0x50,
                            0x00, 1, 12, 0, 0, 0, 0, 0, 1, 32, 17, 0, 0x00, 0x01, 22, 8});
    for (int b = 0; b < 10; ++b)
        ops += bytes({120 + b, b == 3 ? 0 : 10 + b, b == 5 ? 0xFF : 0x02, b == 5 ? 0xFF : 0x10});
    ops += bytes({10, 0x0B, 0x28, 1, 1, 0, 0, 0x28, 0x00, 0x23, 0x00, 1, 5});
    write("chart", "edits", wordsOf(music) + ops);
    write("chart", "unusable-values", wordsOf(unusable(music)) + bytes({1, 1, 4, 0, 0, 0, 0, 13, 0x88, 0xFF}));
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv); // the model's start-up values register a font
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    outFolder = QString::fromLocal8Bit(argv[1]);
    varyModel();
    const QByteArray image = AllData::saveImage();
    replySeeds(image);
    fileSeeds(image);
    typedSeeds();
    matchSeeds(image);
    chartSeeds();
    return failed ? 1 : 0;
}
