/*
 * Checks that each DeviceMessage builder returns the expected marker (the bytes its reply begins
 * with) and the expected frame to write. builders_data holds one builder per row, wrapped in a
 * std::function, so builders() can call it after fetching the row. imageLoadCarriesTheImage covers
 * the one builder that reads the shared AllData::ImageBuffer.
 */
#include "devicemessage.h"

#include "alldata.h"
#include "deviceaddress.h"

#include <QtTest>

// Registers std::function<DeviceMessage()> as a metatype so it can serve as a QTest data column.
Q_DECLARE_METATYPE(std::function<DeviceMessage()>)

namespace {

QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

// Start byte, identifier, then LEN and body as written out.
QByteArray framed(const char *lenAndBody)
{
    // Rows give only the part after the shared leading bytes; QByteArray::fromHex skips the spaces
    // rows put in for reading.
    return QByteArray("\xA5t6093") + hex(lenAndBody);
}

} // namespace

// Every message builder against its marker and frame written out byte by
// byte: a sender that names a message gets exactly these two halves.
class DeviceMessageTest : public QObject
{
    Q_OBJECT

private slots:
    void builders_data();
    void builders();
    void imageLoadCarriesTheImage();
};

void DeviceMessageTest::builders_data()
{
    using Build = std::function<DeviceMessage()>;
    QTest::addColumn<Build>("build");
    QTest::addColumn<QByteArray>("flag");
    QTest::addColumn<QByteArray>("frame");

    QTest::newRow("byte value") << Build([] { return DeviceMessage::byteValue(3, 4, 12); })
                                << hex("35820304") << framed("04 03040C13");
    // A value of -1 goes out as the byte FF.
    QTest::newRow("byte value -1") << Build([] { return DeviceMessage::byteValue(2, 3, -1); })
                                   << hex("35820203") << framed("04 0203FF04");
    QTest::newRow("word value") << Build([] { return DeviceMessage::wordValue(4, 3, 1400); })
                                << hex("35820403") << framed("05 0403057884");
    QTest::newRow("equaliser band")
        << Build([] { return DeviceMessage::eqBand(GroupMusic, 0, 1.0f, 0.0f, 57); })
        << hex("35820201") << framed("08 0201000A780025AA");
    // Band 0 of the music group and band 5 of the mic group both end their markers in 01. Only the
    // group changes the marker, not the band.
    QTest::newRow("another band, same marker")
        << Build([] { return DeviceMessage::eqBand(GroupMic, 5, 1.4f, -35.0f, 1000); })
        << hex("35820301") << framed("08 0301050E5501D744");
    // Both programmes share marker 3582041B and differ only in the frame.
    QTest::newRow("effect programme echo + echo")
        << Build([] { return DeviceMessage::effectModeSelect(EchoPlusEcho); })
        << hex("3582041B") << framed("04 041B001F");
    QTest::newRow("effect programme echo + reverb")
        << Build([] { return DeviceMessage::effectModeSelect(EchoPlusRev); })
        << hex("3582041B") << framed("04 041B0423");
    QTest::newRow("mode recall") << Build([] { return DeviceMessage::modeRecall(3); })
                                 << hex("35820903") << framed("05 0903100108");
    QTest::newRow("factory reset") << Build([] { return DeviceMessage::factoryReset(); })
                                   << hex("358208FF") << framed("03 08FF07");
    QTest::newRow("link open") << Build([] { return DeviceMessage::linkOpen(); })
                               << hex("3582017F") << framed("02 017F");
    QTest::newRow("link close") << Build([] { return DeviceMessage::linkClose(); })
                                << hex("35820100") << framed("02 0100");
    // Block markers are 10, then the block number, then 0x01 padding: 90 bytes for block 1 and 32
    // for block 5.
    QTest::newRow("block 1") << Build([] { return DeviceMessage::blockRead(1); })
                             << hex("1001") + QByteArray(88, '\x01') << framed("05 0000100108");
    QTest::newRow("block 5") << Build([] { return DeviceMessage::blockRead(5); })
                             << hex("1005") + QByteArray(30, '\x01') << framed("05 0000100508");
}

void DeviceMessageTest::builders()
{
    QFETCH(std::function<DeviceMessage()>, build);
    QFETCH(QByteArray, flag);
    QFETCH(QByteArray, frame);

    const DeviceMessage m = build();
    // Comparing spaced hex text makes a failing row print readable bytes.
    QCOMPARE(m.flag.toHex(' '), flag.toHex(' '));
    QCOMPARE(m.frame.toHex(' '), frame.toHex(' '));
}

void DeviceMessageTest::imageLoadCarriesTheImage()
{
    QByteArray image;
    // The char cast wraps i * 7 modulo 256. Since 7 and 256 share no factor, the 213 bytes are all
    // distinct, so a shifted or cut copy would fail.
    for (int i = 0; i < 213; ++i)
        image.append(static_cast<char>(i * 7));
    // ImageBuffer is shared state, so it is cleared right after building and later tests start
    // without it.
    AllData::ImageBuffer = image;
    const DeviceMessage m = DeviceMessage::imageLoad();
    AllData::ImageBuffer.clear();

    QCOMPARE(m.flag, hex("358213D5"));
    // Unlike the framed() rows, the image follows two fixed bytes straight after the shared
    // leading bytes.
    QCOMPARE(m.frame, QByteArray("\xA5t6093\xD5\x13") + image);
}

QTEST_APPLESS_MAIN(DeviceMessageTest)
#include "tst_devicemessage.moc"
