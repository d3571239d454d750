// The parameter model as the program finds it when it starts: this process
// reads the statics before anything resets them, and then checks that the
// tests' own reset gives back exactly those values.

#include "alldata.h"
#include "testenvironment.h"

#include <QApplication>
#include <QtTest>

#include <cstring>

namespace {

// An int static of AllData with its name and the value it starts with, so one table drives
// reading, moving and checking each one.
struct IntStatic {
    const char *name;
    int *value;
    int atStart; // the value the program starts with
};

// Model::take reads these in this order, so ints[i] belongs to kInts[i].
const IntStatic kInts[] = {
    {"MusicVolume", &AllData::MusicVolume, 0},
    {"MusicOutLimit", &AllData::MusicOutLimit, 0},
    {"MusicExciter", &AllData::MusicExciter, 0},
    {"MusicKey", &AllData::MusicKey, 5},
    {"MusicInput", &AllData::MusicInput, 1},
    {"MicVolume", &AllData::MicVolume, 0},
    {"MicLowCut", &AllData::MicLowCut, 10},
    {"MicFeedback", &AllData::MicFeedback, 0},
    {"MicHCurve", &AllData::MicHCurve, 0},
    {"EffectVolume", &AllData::EffectVolume, 0},
    {"ReverbLowCut", &AllData::ReverbLowCut, 0},
    {"ReverbHighCut", &AllData::ReverbHighCut, 0},
    {"EchoLowCut", &AllData::EchoLowCut, 0},
    {"EchoHighCut", &AllData::EchoHighCut, 0},
    {"EffectMode", &AllData::EffectMode, 0},
    {"CentreMusicVolume", &AllData::CentreMusicVolume, 0},
    {"CentreMicVolume", &AllData::CentreMicVolume, 0},
    {"CentreEffectIn", &AllData::CentreEffectIn, 0},
    {"SubHighPass", &AllData::SubHighPass, 10},
    {"SubLowPass", &AllData::SubLowPass, 255},
    {"SubMicOnVolume", &AllData::SubMicOnVolume, 0},
    {"SubVolume", &AllData::SubVolume, 0},
    {"SubInvert", &AllData::SubInvert, 0},
    {"MusicPowerOnVolume", &AllData::MusicPowerOnVolume, 0},
    {"MusicMaxVolume", &AllData::MusicMaxVolume, 80},
    {"MicPowerOnVolume", &AllData::MicPowerOnVolume, 0},
    {"MicMaxVolume", &AllData::MicMaxVolume, 80},
    {"EffectPowerOnVolume", &AllData::EffectPowerOnVolume, 0},
    {"EffectMaxVolume", &AllData::EffectMaxVolume, 80},
    {"Mute", &AllData::Mute, 0},
    {"PanelLock", &AllData::PanelLock, 255},
    {"CurrentMode", &AllData::CurrentMode, 1},
    {"SystemValue1", &AllData::SystemValue1, 0},
    {"SystemValue2", &AllData::SystemValue2, 0},
    {"SystemValue3", &AllData::SystemValue3, 0},
    {"SystemValue4", &AllData::SystemValue4, 1},
    {"SystemValue5", &AllData::SystemValue5, 0},
    {"SystemValue6", &AllData::SystemValue6, 0},
    {"CurrentChannel", &AllData::CurrentChannel, 0},
    {"Language", &AllData::Language, 0},
    {"WindowState", &AllData::WindowState, 3},
    {"MainFormCount", &AllData::MainFormCount, 0},
};

// Every value of the model that the reset is to restore.
struct Model {
    QVector<int> ints;
    QVector<int> effect1;
    QVector<int> effect2;
    bool commandPending = false;
    bool factoryResetPending = false;
    // Kept only as addresses to compare with.
    QVector<const void *> charts;
    QByteArray records; // the five equaliser records, byte for byte
    QByteArray imageBuffer;
    QString devicePort;

    // Copies each listed static as it stands at the moment of the call, without resetting or
    // changing any of them.
    static Model take()
    {
        Model m;
        for (const IntStatic &s : kInts)
            m.ints << *s.value;
        m.effect1 = QVector<int>(std::begin(AllData::Effect1Values), std::end(AllData::Effect1Values));
        m.effect2 = QVector<int>(std::begin(AllData::Effect2Values), std::end(AllData::Effect2Values));
        m.commandPending = AllData::CommandPending;
        m.factoryResetPending = AllData::FactoryResetPending;
        for (const Chartview *chart : AllData::Charts)
            m.charts << chart;
        // Copying the records as raw bytes lets a later comparison catch any byte that differs,
        // not just the fields checked by name.
        m.records = QByteArray(reinterpret_cast<const char *>(AllData::EqChannels),
                               sizeof AllData::EqChannels);
        m.imageBuffer = AllData::ImageBuffer;
        m.devicePort = AllData::DevicePort;
        return m;
    }
};

} // namespace

// Qt runs the slots in the order they are declared, so initTestCase takes both snapshots first,
// and resetGivesBackTheStartValues, which moves every value, runs last.
class TestModelStart : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void startValues();
    void initFillsTheChannelDefaults();
    void resetGivesBackTheStartValues();

private:
    Model atLoad;     // before anything ran
    Model afterInit;  // after AllData::init(), as the main window leaves it
    QString deviceIp; // the address the program starts with
};

void TestModelStart::initTestCase()
{
    // The first code of this process that touches the model.
    atLoad = Model::take();
    // DeviceIp is kept apart from Model, because after the reset the tests expect loopback instead
    // of this address.
    deviceIp = AllData::DeviceIp;
    // init fills the equaliser records, so afterInit holds the records that resetModel must give
    // back.
    AllData::init();
    afterInit = Model::take();
}

void TestModelStart::startValues()
{
    // A failure names the static and the value it started with, e.g. "MusicKey starts at 0".
    for (int i = 0; i < int(std::size(kInts)); ++i)
        QVERIFY2(atLoad.ints.at(i) == kInts[i].atStart,
                 qPrintable(QStringLiteral("%1 starts at %2").arg(kInts[i].name).arg(atLoad.ints.at(i))));
    QCOMPARE(atLoad.effect1, QVector<int>(10, 0));
    QCOMPARE(atLoad.effect2, QVector<int>(10, 0));
    QVERIFY(!atLoad.commandPending);
    QVERIFY(!atLoad.factoryResetPending);
    // No chart exists at start: all ChannelCount pointers are null.
    QCOMPARE(atLoad.charts, QVector<const void *>(ChannelCount, nullptr));
    QVERIFY(atLoad.imageBuffer.isEmpty());
    QCOMPARE(deviceIp, QStringLiteral("192.168.16.254"));
    QCOMPARE(atLoad.devicePort, QStringLiteral("8080"));
    QVERIFY(AllData::StyleNormal.contains(QStringLiteral("#0097FB")));
    QVERIFY(AllData::StyleSelected.contains(QStringLiteral("#FA8C00")));
}

void TestModelStart::initFillsTheChannelDefaults()
{
    // The start table for music and microphone; effect, centre and subwoofer take the same table
    // with its first seven entries replaced below.
    const float musicMic[MaxBands] = {57, 134, 400, 1000, 2500, 6300, 16000, 6300, 10000, 16000,
                                      200, 250, 315, 400, 500, 630, 800, 1000, 1250, 1600, 2000,
                                      2500, 3150, 4000, 5000, 6300, 8000, 10000, 12500, 16000, 20000};
    float effectCentre[MaxBands];
    float sub[MaxBands];
    std::copy(std::begin(musicMic), std::end(musicMic), effectCentre);
    std::copy(std::begin(musicMic), std::end(musicMic), sub);
    const float effectCentreFirst[7] = {100, 1001, 6300, 400, 629, 1001, 2500};
    const float subFirst[7] = {63, 120, 250, 400, 629, 1001, 2500};
    std::copy(std::begin(effectCentreFirst), std::end(effectCentreFirst), effectCentre);
    std::copy(std::begin(subFirst), std::end(subFirst), sub);
    const float *freqs[ChannelCount] = {musicMic, musicMic, effectCentre, effectCentre, sub};
    const int bandCounts[ChannelCount] = {7, 7, 3, 3, 3};

    EqChannelRecord records[ChannelCount];
    // Copying the bytes back into records makes the fields readable by name again.
    std::memcpy(records, afterInit.records.constData(), sizeof records);
    for (int ch = 0; ch < ChannelCount; ++ch) {
        const EqChannelRecord &rec = records[ch];
        // Every band up to MaxBands is checked, not only the bandCount in use.
        for (int b = 0; b < MaxBands; ++b) {
            QCOMPARE(rec.freq[b], freqs[ch][b]);
            QCOMPARE(rec.gain[b], 0.0f);
            QCOMPARE(rec.q[b], 1.0f);
        }
        QCOMPARE(rec.hpfFreq, 50.0f);
        QCOMPARE(rec.lpfFreq, 20000.0f);
        QCOMPARE(rec.hpfOn, 1);
        QCOMPARE(rec.lpfOn, 0);
        QCOMPARE(rec.bandCount, bandCounts[ch]);
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(rec.showFlags), 4), QByteArray(4, '\x01'));
        // Each record's channel field equals its index in EqChannels.
        QCOMPARE(rec.channel, ch);
        QCOMPARE(rec.bypass, 0);
        QCOMPARE(rec.eqMode, 127);
    }
    QCOMPARE(afterInit.effect1, QVector<int>(10, 0));
}

void TestModelStart::resetGivesBackTheStartValues()
{
    // Every value moved away from where the program starts.
    for (const IntStatic &s : kInts)
        *s.value += 7;
    std::fill(std::begin(AllData::Effect1Values), std::end(AllData::Effect1Values), 3);
    std::fill(std::begin(AllData::Effect2Values), std::end(AllData::Effect2Values), 4);
    AllData::CommandPending = true;
    AllData::FactoryResetPending = true;
    // Any non-null pointer will do here; the array's own address is only compared with, never
    // followed.
    std::fill(std::begin(AllData::Charts), std::end(AllData::Charts),
              reinterpret_cast<Chartview *>(&AllData::Charts));
    // Puts 0x5A in every byte of the records, so any byte the reset leaves unwritten differs from
    // afterInit.
    std::memset(static_cast<void *>(AllData::EqChannels), 0x5A, sizeof AllData::EqChannels);
    AllData::ImageBuffer = "left over";
    AllData::DevicePort = QStringLiteral("1");

    TestEnvironment::resetModel();
    const Model reset = Model::take();
    for (int i = 0; i < int(std::size(kInts)); ++i)
        QVERIFY2(reset.ints.at(i) == atLoad.ints.at(i), kInts[i].name);
    QCOMPARE(reset.effect1, atLoad.effect1);
    QCOMPARE(reset.effect2, atLoad.effect2);
    QCOMPARE(reset.commandPending, atLoad.commandPending);
    QCOMPARE(reset.factoryResetPending, atLoad.factoryResetPending);
    QCOMPARE(reset.charts, atLoad.charts);
    // The records are compared with the state after init rather than at load, because init is what
    // fills them.
    QVERIFY(reset.records == afterInit.records);
    QCOMPARE(reset.imageBuffer, atLoad.imageBuffer);
    QCOMPARE(reset.devicePort, atLoad.devicePort);
    // The one value the tests choose otherwise: they talk to loopback only.
    QCOMPARE(AllData::DeviceIp, QStringLiteral("127.0.0.1"));
}

// The test main of every other test resets the model first; this one must
// read it untouched.
int main(int argc, char *argv[])
{
    TestEnvironment::prepare();
    QApplication app(argc, argv);
    int failures = 0;
    {
        // The test object lives only in this block, so it is destroyed before finish runs.
        TestModelStart test;
        failures = TestEnvironment::run(&test, argc, argv);
    }
    // finish gets the failure count, and its result becomes the exit status.
    return TestEnvironment::finish(failures);
}
#include "tst_modelstart.moc"
