/*
 * Holds the program's shared model as statics (device parameters, user-interface state, the
 * per-channel EQ records, the icon font and the button styles) and turns values into the byte
 * frames the link sends. It also builds the markers that mark a reply as the answer to a frame.
 * setStartValues() runs before main() from a namespace-scope initializer and can be run again, and
 * init() then fills the EQ records and loads the icon font. Most frames are the fixed prefix, one
 * length byte and a body that usually ends in a checksum. The file also holds helpers for whole
 * files and INI settings.
 */
#include "alldata.h"

#include "frequencyscale.h"
#include "imagelayout.h"
#include "paneldebug.h"
#include "replylength.h"

#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QSaveFile>
#include <QSettings>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <iterator>

// Every static of the model. Their values at start-up are set in one place,
// setStartValues(), which runs before main() and again whenever something
// wants the model as the program starts with it.
// ---- device parameters ----
int AllData::MusicVolume;
int AllData::MusicOutLimit;
int AllData::MusicExciter;
int AllData::MusicKey;
int AllData::MusicInput;
int AllData::MicVolume;
int AllData::MicLowCut;
int AllData::MicFeedback;
int AllData::MicHCurve;
int AllData::EffectVolume;
int AllData::ReverbLowCut;
int AllData::ReverbHighCut;
int AllData::EchoLowCut;
int AllData::EchoHighCut;
int AllData::EffectMode;
int AllData::Effect1Values[10];
int AllData::Effect2Values[10];
int AllData::CentreMusicVolume;
int AllData::CentreMicVolume;
int AllData::CentreEffectIn;
int AllData::SubHighPass;
int AllData::SubLowPass;
int AllData::SubMicOnVolume;
int AllData::SubVolume;
int AllData::SubInvert;
int AllData::MusicPowerOnVolume;
int AllData::MusicMaxVolume;
int AllData::MicPowerOnVolume;
int AllData::MicMaxVolume;
int AllData::EffectPowerOnVolume;
int AllData::EffectMaxVolume;
int AllData::Mute;
int AllData::PanelLock;
int AllData::CurrentMode;
int AllData::SystemValue1;
int AllData::SystemValue2;
int AllData::SystemValue3;
int AllData::SystemValue4;
int AllData::SystemValue5;
int AllData::SystemValue6;

// ---- shared user-interface state ----
int AllData::CurrentChannel;
int AllData::Language;
bool AllData::CommandPending;
bool AllData::FactoryResetPending;
int AllData::WindowState;
int AllData::MainFormCount;
Chartview *AllData::Charts[ChannelCount];
EqChannelRecord AllData::EqChannels[ChannelCount];

// ---- the object statics ----
QFont AllData::IconFont;
QString AllData::DeviceIp;
QString AllData::DevicePort;
QByteArray AllData::ImageBuffer;
QString AllData::StyleNormal;
QString AllData::StyleSelected;

// Gives every static its start value. A rerun puts the model back as the program starts with it,
// and Charts becomes all null: pointers held before are dropped here, not deleted.
void AllData::setStartValues()
{
    // ---- device parameters ----
    MusicVolume = 0;
    MusicOutLimit = 0;
    MusicExciter = 0;
    MusicKey = 5;
    MusicInput = 1;
    MicVolume = 0;
    MicLowCut = 10;
    MicFeedback = 0;
    MicHCurve = 0;
    EffectVolume = 0;
    ReverbLowCut = 0;
    ReverbHighCut = 0;
    EchoLowCut = 0;
    EchoHighCut = 0;
    EffectMode = 0;
    // std::fill over begin/end covers each of the ten slots, whatever the arrays' length becomes.
    std::fill(std::begin(Effect1Values), std::end(Effect1Values), 0);
    std::fill(std::begin(Effect2Values), std::end(Effect2Values), 0);
    CentreMusicVolume = 0;
    CentreMicVolume = 0;
    CentreEffectIn = 0;
    SubHighPass = 10;
    SubLowPass = 255;
    SubMicOnVolume = 0;
    SubVolume = 0;
    SubInvert = 0;
    MusicPowerOnVolume = 0;
    MusicMaxVolume = 80;
    MicPowerOnVolume = 0;
    MicMaxVolume = 80;
    EffectPowerOnVolume = 0;
    EffectMaxVolume = 80;
    Mute = 0;
    PanelLock = 255;
    CurrentMode = 1;
    SystemValue1 = 0;
    SystemValue2 = 0;
    SystemValue3 = 0;
    SystemValue4 = 1;
    SystemValue5 = 0;
    SystemValue6 = 0;

    // ---- shared user-interface state ----
    CurrentChannel = 0;
    Language = 0;
    CommandPending = false;
    FactoryResetPending = false;
    WindowState = 3;
    MainFormCount = 0;
    std::fill(std::begin(Charts), std::end(Charts), nullptr);
    // The records stay empty until init() fills them.
    std::fill(std::begin(EqChannels), std::end(EqChannels), EqChannelRecord{});

    // ---- the object statics, in the order the rest of start-up relies on ----
    IconFont = QFont();
    DeviceIp = QStringLiteral("192.168.16.254");
    DevicePort = QStringLiteral("8080");
    ImageBuffer.clear();
    StyleNormal = QStringLiteral(
        "QPushButton{border:1px solid #0097FB;border-radius:3px;color:#1E1E1E;"
        "background:qconicalgradient(cx:0.5, cy:0.5, angle:180, stop:0.49999 rgb(69,155,237), "
        "stop:0.50001 rgb(99,184,255));}"
        "QPushButton:hover{border:1px solid #0097FB;color:#141414;"
        "background:qconicalgradient(cx:0.2, cy:0.2, angle:180, stop:0.49999 rgb(69,175,237), "
        "stop:0.50001 rgb(99,164,255));}"
        "QPushButton:pressed{background:rgb(69,145,237);border:1px solid #0097FB;color:#141414;}");
    StyleSelected = QStringLiteral(
        "QPushButton{border:1px solid #FA8C00;border-radius:3px;color:#1E1E1E;"
        "background:qconicalgradient(cx:0.5, cy:0.5, angle:180, stop:0.49999 rgb(250,140,0), "
        "stop:0.50001 rgb(250,140,0));}"
        "QPushButton:hover{color:#1E1E1E;"
        "background:qconicalgradient(cx:0.5, cy:0.5, angle:180, stop:0.49999 rgb(250,140,0), "
        "stop:0.50001 rgb(250,140,0));}");
}

namespace {
// The model holds its start values before main() runs.
const bool startValuesSet = (AllData::setStartValues(), true);
} // namespace

namespace {

// The bytes that open every frame. wrapFrame() adds one length byte after them, so a body begins
// at FrameBodyOffset, as the static_assert below holds.
const char kPrefix[] = {'\xA5', 't', '6', '0', '9', '3'};
constexpr int kPrefixSize = sizeof(kPrefix);
static_assert(kPrefixSize + 1 == AllData::FrameBodyOffset, "a frame's body follows the prefix and its length");

// init() builds each channel's frequency list from three pieces: one of the three seven-entry
// tables, chosen by channel, then kUpperFreqs, then kGraphicFreqs. Together they fill freq[0] to
// freq[30].
const float kMusicMicFreqs[7] = {57, 134, 400, 1000, 2500, 6300, 16000};
const float kEffectCentreFreqs[7] = {100, 1001, 6300, 400, 629, 1001, 2500};
const float kSubFreqs[7] = {63, 120, 250, 400, 629, 1001, 2500};
const float kUpperFreqs[3] = {6300, 10000, 16000};
const float kGraphicFreqs[21] = {200, 250, 315, 400, 500, 630, 800, 1000, 1250, 1600, 2000,
                                 2500, 3150, 4000, 5000, 6300, 8000, 10000, 12500, 16000, 20000};

// Values become wire bytes by truncation toward zero, then only the low
// byte (or word) survives; a value that no integer can hold gives 0.
long long truncated(double v)
{
    // The 9.0e18 bound keeps the value inside long long's range, so the cast below is defined. For
    // example, truncated(-2.7) is -2, and low(-2) gives the byte 0xFE.
    if (!std::isfinite(v) || std::fabs(v) > 9.0e18)
        return 0;
    return static_cast<long long>(std::trunc(v));
}

char low(long long v)
{
    return static_cast<char>(v & 0xFF);
}

// The sum is taken over unsigned bytes and only its low byte is kept. For example, the body bytes
// 0x01, 0x02 and 0xFF add up to 0x102, so the checksum is 0x02.
char checksum(const char *body, int count)
{
    int sum = 0;
    for (int i = 0; i < count; ++i)
        sum += static_cast<unsigned char>(body[i]);
    return low(sum);
}

} // namespace

AllData::AllData() = default;

// Rebuilds every EQ record from scratch. Channels up to ChannelMic take the music/mic table and 7
// active bands; ChannelSub takes the sub table, and the rest take the effect/centre table, both
// with 3 bands. Every band starts flat, with gain 0 and Q 1.0.
void AllData::init()
{
    for (int ch = 0; ch < ChannelCount; ++ch) {
        EqChannelRecord &rec = EqChannels[ch];
        rec = EqChannelRecord{};
        const float *first = ch <= ChannelMic ? kMusicMicFreqs
                             : ch == ChannelSub ? kSubFreqs
                                                : kEffectCentreFreqs;
        for (int b = 0; b < 7; ++b)
            rec.freq[b] = first[b];
        for (int b = 0; b < 3; ++b)
            rec.freq[7 + b] = kUpperFreqs[b];
        for (int b = 0; b < 21; ++b)
            rec.freq[10 + b] = kGraphicFreqs[b];
        for (int b = 0; b < MaxBands; ++b) {
            rec.gain[b] = 0;
            rec.q[b] = 1.0f;
            rec.bandFlags[b] = 0;
        }
        rec.hpfFreq = 50;
        rec.lpfFreq = 20000;
        rec.hpfOn = 1;
        rec.lpfOn = 0;
        rec.bandCount = ch <= ChannelMic ? 7 : 3;
        for (unsigned char &flag : rec.showFlags)
            flag = 1;
        rec.channel = ch;
        rec.bypass = 0;
        rec.eqMode = 127;
    }
    for (int &v : Effect1Values)
        v = 0;

    // addApplicationFont() returns -1 when the resource cannot be loaded. IconFont then keeps the
    // default QFont set by setStartValues().
    const int id = QFontDatabase::addApplicationFont(QStringLiteral(":/form/form/iconfont.ttf"));
    if (id >= 0) {
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        if (!families.isEmpty()) {
            IconFont = QFont(families.first());
            IconFont.setPointSize(10);
            // Every glyph of the icon font is one em wide, so the font
            // counts as fixed-pitch, and Qt would take the words beside an
            // icon ("上传数据到电脑") from monospaced fallback faces: a
            // typewriter look next to the rest of the panel, and two more
            // faces loaded (one of them a second 3 MB mapping of the CJK
            // collection). The words come from the panel's sans-serif faces.
            IconFont.setStyleHint(QFont::SansSerif);
        }
    }
}

// Passing -1 means the current channel; any other value must be a valid channel index. The first
// seven frequencies are reset. The upper three are reset only when the record shows 10 bands. Gain
// and Q are reset only for the bands in use.
void AllData::resetChannelBands(int channel)
{
    if (channel == -1)
        channel = CurrentChannel;
    EqChannelRecord &rec = EqChannels[channel];
    static const float kMiddle[4] = {400, 630, 1000, 2500};
    if (channel <= ChannelMic) {
        for (int b = 0; b < 7; ++b)
            rec.freq[b] = kMusicMicFreqs[b];
    } else {
        const float *head = channel == ChannelSub ? kSubFreqs : kEffectCentreFreqs;
        for (int b = 0; b < 3; ++b)
            rec.freq[b] = head[b];
        // Here non-music/mic channels take four middle frequencies rather than the last four of
        // their own table. For an effect channel, freq[4] becomes 630 where init() set 629.
        for (int b = 0; b < 4; ++b)
            rec.freq[3 + b] = kMiddle[b];
    }
    if (rec.bandCount == 10) {
        for (int b = 0; b < 3; ++b)
            rec.freq[7 + b] = kUpperFreqs[b];
    }
    for (int b = 0; b < rec.bandCount && b < MaxBands; ++b) {
        rec.q[b] = 1.0f;
        rec.gain[b] = 0;
    }
}

// Lays out the prefix, then the low byte of length, then length bytes read from body; body must
// hold at least that many. For example, a five-byte body gives a 6 + 1 + 5 = 12-byte frame.
QByteArray AllData::wrapFrame(int length, const char *body)
{
    QByteArray frame(kPrefix, kPrefixSize);
    frame.append(low(length));
    frame.append(body, length);
    return frame;
}

// The block number goes in the fourth body byte. The body has no checksum.
QByteArray AllData::makeReadRequest(int block)
{
    const char body[] = {0x00, 0x00, 0x10, low(block), 0x08};
    return wrapFrame(5, body);
}

QByteArray AllData::makeShortFrame(int first, int second, int fourth)
{
    const char body[] = {low(first), low(second), 0x10, low(fourth), 0x08};
    return wrapFrame(5, body);
}

// Builds one frame by type. The named cases are tried first, then the numbered ones. Each case
// uses only the parameters it needs, and an unknown type gives an empty QByteArray.
QByteArray AllData::makeFrame(int type, int group, int item, float value, float gain, int freq,
                              int x1, int x2, int x3)
{
    const char g = low(group);
    const char i = low(item);
    switch (type) {
    case ByteValue: {
        // The value is truncated, narrowed to 16 bits and cut to its low byte. For example, 300.7
        // becomes 300, which is sent as 0x2C.
        char body[4] = {g, i, low(static_cast<qint16>(truncated(value))), 0};
        body[3] = checksum(body, 3);
        return wrapFrame(4, body);
    }
    case WordValue: {
        // The word goes high byte first. For example, 1000 is sent as 0x03 then 0xE8.
        const qint32 w = static_cast<qint32>(truncated(value));
        char body[5] = {g, i, low(w >> 8), low(w), 0};
        body[4] = checksum(body, 4);
        return wrapFrame(5, body);
    }
    case EqBand: {
        // The frequency travels as its scale index in two bytes, high first. Q travels in tenths,
        // and gain is offset by 120 before truncation. For example, a gain of 3.5 becomes 123.5
        // and is sent as 123.
        const int index = indexFromFreq(freq);
        char body[8] = {g, 0x01, i, static_cast<char>(qToByte(value)),
                        low(truncated(static_cast<double>(gain) + 120.0)),
                        low(index >> 8), low(index), 0};
        body[7] = checksum(body, 7);
        return wrapFrame(8, body);
    }
    case EffectModeSelect: {
        char body[4] = {0x04, g, i, 0};
        body[3] = checksum(body, 3);
        return wrapFrame(4, body);
    }
    // The recall value sits in the fourth body byte, between fixed bytes, with no checksum.
    case ModeRecall: {
        const char body[5] = {g, i, 0x10, low(truncated(value)), 0x08};
        return wrapFrame(5, body);
    }
    case FactoryReset: {
        char body[3] = {g, i, 0};
        body[2] = checksum(body, 2);
        return wrapFrame(3, body);
    }
    // No length byte here: two fixed bytes follow the prefix, then ImageBuffer exactly as it
    // stands.
    case ImageLoad: {
        QByteArray frame(kPrefix, kPrefixSize);
        frame.append('\xD5');
        frame.append('\x13');
        frame.append(ImageBuffer);
        return frame;
    }
    case LinkControl: {
        const char body[2] = {g, i};
        return wrapFrame(2, body);
    }
    // The group argument is taken as the block number.
    case BlockRead:
        return makeReadRequest(group);
    // These types write the type number itself into the second body byte, with item third.
    case 1: case 2: case 5: case 6: case 8: case 9: case 10: case 11: case 13: case 14: {
        char body[4] = {g, low(type), i, 0};
        body[3] = checksum(body, 3);
        return wrapFrame(4, body);
    }
    case 4: case 7: {
        // Here item is a frequency in Hz, converted to a scale index that is sent in two bytes.
        const int index = indexFromFreq(item);
        char body[5] = {g, low(type), low(index >> 8), low(index), 0};
        body[4] = checksum(body, 4);
        return wrapFrame(5, body);
    }
    case 12: {
        char body[7] = {g, 0x0C, low(x1), 0x00, low(x2), low(x3), 0};
        body[6] = checksum(body, 6);
        return wrapFrame(7, body);
    }
    case 15: {
        const char body[2] = {0x12, g};
        return wrapFrame(2, body);
    }
    case 17: {
        char body[4] = {g, 0x0F, 0x7F, 0};
        body[3] = checksum(body, 3);
        return wrapFrame(4, body);
    }
    case 18: {
        char body[4] = {g, 0x02, i, 0};
        body[3] = checksum(body, 3);
        return wrapFrame(4, body);
    }
    case 22: {
        char body[7] = {g, i, low(static_cast<qint16>(truncated(value))),
                        low(static_cast<qint16>(truncated(gain))), low(freq), low(x1), 0};
        body[6] = checksum(body, 6);
        return wrapFrame(7, body);
    }
    // Swaps the argument roles: item becomes the second byte and group the fourth, behind a fixed
    // first byte.
    case -3:
        return makeShortFrame(0x11, item, group);
    default:
        return QByteArray();
    }
}

// Builds the marker the link looks for in a reply. Most kinds give four bytes: the two fixed bytes
// that ReplyMatch takes as an acknowledgement, then two bytes chosen per kind from p1, p3, p4 or
// constants. An unknown kind gives an empty marker.
QByteArray AllData::makeFlag(int p1, int kind, int p3, int p4)
{
    QByteArray flag;
    const auto ack = [&flag](int a, int b) {
        flag.append('\x35');
        flag.append('\x82');
        flag.append(low(a));
        flag.append(low(b));
    };
    switch (kind) {
    case 19: case 22: case 23: case 24:
        ack(p3, p4);
        break;
    case -1:
        ack(p1, p3);
        break;
    case 1:
        ack(p1, 0x01);
        break;
    case 2: case 18:
        ack(p1, 0x02);
        break;
    case 3:
        ack(p3, 0x01);
        break;
    case 4: case 5: case 6: case 7: case 8: case 9: case 10: case 11: case 12: case 13: case 14:
        // The kind itself is the fourth byte. For example, makeFlag(0x20, 7, 0, 0) gives 35 82 20
        // 07.
        ack(p1, kind);
        break;
    case 15:
        ack(0x12, p3);
        break;
    case 16:
        ack(0x13, 0xD5);
        break;
    case 17:
        ack(p1, 0x0F);
        break;
    case 21:
        ack(0x08, 0xFF);
        break;
    // ReplyMatch counts a marker as a block only when its size equals ReplyLength::block(). The
    // 0x01 filler pads it to that length: a 40-byte block gives the head plus 38 filler bytes.
    // When the length is not positive, the marker stays two bytes.
    case -2: case -3: {
        // A block is accepted once the reply is as long as the block.
        flag.append('\x10');
        flag.append(low(p1));
        const int length = ReplyLength::block(p1 & 0xFF);
        if (length > 0)
            flag.append(QByteArray(length - flag.size(), '\x01'));
        break;
    }
    default:
        break;
    }
    return flag;
}

int AllData::freqFromIndex(int index)
{
    return FrequencyScale::freqFromIndex(index);
}

int AllData::indexFromFreq(int hz)
{
    return FrequencyScale::indexFromFreq(hz);
}

// Adds the same 120 offset used for EQ gain in frames. For example, -35 becomes 85, and
// gainFromByte(85) gives -35 back. Each call also writes a debug line.
int AllData::gainToByte(int tenths)
{
    markedDebug(__FILE__, __LINE__) << "EQ增益转换：" << tenths;
    return tenths + 120;
}

int AllData::gainFromByte(int byte)
{
    markedDebug(__FILE__, __LINE__) << "EQ上传转换：" << byte;
    return byte - 120;
}

// Q travels in tenths, rounded to the nearest: a Q of 1.4 held in single
// precision is 13.99999..., and cutting it would send 1.3.
int AllData::qToByte(float q)
{
    return static_cast<int>(truncated(std::round(static_cast<double>(q) * 10.0)) & 0xFF);
}

// Raw values are tenths offset by 12 dB: 0 is -12 dB, 120 is 0 dB and 240 is +12 dB. dbToRaw()
// reverses this.
float AllData::rawToDb(double x)
{
    return static_cast<float>(x / 10.0 - 12.0);
}

float AllData::rawToDb(float x)
{
    return x / 10.0f - 12.0f;
}

float AllData::dbToRaw(float x)
{
    return (x + 12.0f) * 10.0f;
}

int AllData::identity(int x)
{
    return x;
}

QByteArray AllData::saveImage()
{
    return ImageLayout::build();
}

// The whole image is handed to ImageLayout::read with value-initialised Reading options.
void AllData::loadImage(QByteArray image)
{
    ImageLayout::read(image, 0, 0, ImageLayout::Size, ImageLayout::Reading{});
}

// Same layout as the ImageLoad frame, but built from a fresh saveImage() instead of ImageBuffer.
QByteArray AllData::makeImageFrame()
{
    QByteArray frame(kPrefix, kPrefixSize);
    frame.append('\xD5');
    frame.append('\x13');
    frame.append(saveImage());
    return frame;
}

// QSaveFile writes to a temporary file and replaces the target only on commit(). Any failure
// cancels, and an existing file at path is left as it was.
bool AllData::writeFile(const QString &path, const QByteArray &data)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // The bytes leave the buffer here, where a short write still shows;
    // commit() would flush them itself but keep a cut-off file as if whole.
    if (file.write(data) != data.size() || !file.flush()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

// data is cleared first, so a failure leaves it empty. isFile() rejects missing paths and
// directories. A file longer than maxBytes gives its first maxBytes bytes and still returns true.
bool AllData::readFile(const QString &path, QByteArray *data, qint64 maxBytes)
{
    data->clear();
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return false;
    *data = file.read(maxBytes);
    return file.error() == QFileDevice::NoError;
}

// Reads key under the config group of an INI file. A missing key gives an empty value but still
// returns true; only an empty file or key returns false.
bool AllData::readSetting(QString file, QString key, QString *value)
{
    *value = QString();
    if (file.isEmpty() || key.isEmpty())
        return false;
    QSettings settings(file, QSettings::IniFormat);
    *value = settings.value(QStringLiteral("config/") + key).toString();
    return true;
}

// sync() writes the file now, so status() can report a failed write to the caller.
bool AllData::writeSetting(QString file, QString key, QString value)
{
    if (file.isEmpty() || key.isEmpty())
        return false;
    QSettings settings(file, QSettings::IniFormat);
    settings.beginGroup(QStringLiteral("config"));
    settings.setValue(key, value);
    settings.endGroup();
    settings.sync();
    return settings.status() == QSettings::NoError;
}
