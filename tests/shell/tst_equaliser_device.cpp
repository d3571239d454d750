#include "alldata.h"
#include "bandwidgetlookup.h"
#include "chartpixels.h"
#include "chartview.h"
#include "communicationthread.h"
#include "deviceimage.h"
#include "devicewindow.h"
#include "devicemessage.h"
#include "dslider.h"
#include "form1.h"
#include "frequencyscale.h"
#include "hslider.h"
#include "mainform.h"
#include "microphone.h"
#include "mousesend.h"
#include "mylineedit.h"
#include "testmain.h"

#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

// The five equaliser tabs behind a real main window, through the real link
// to the fake device on a pseudo-terminal: the download fills every tab's
// band table and chart, and chart drags, bypass and reset reach the device.
namespace {

// Where each channel's bands lie in the parameter image: gains, Qs and
// frequency indices (two bytes each), and how many bands the image holds.
struct BandBytes {
    int gains;
    int qs;
    int freqs;
    int count;
};
const BandBytes kBandBytes[ChannelCount] = {
    {0, 10, 20, 10}, {88, 98, 108, 10}, {130, 133, 136, 3}, {57, 60, 63, 3}, {71, 74, 77, 3}};

int byteAt(const QByteArray &image, int i)
{
    return static_cast<unsigned char>(image.at(i));
}

// The system block: every channel's equaliser parametric (127).
QByteArray parametricBlock5()
{
    QByteArray b(32, '\0');
    b[0] = '\x10';
    b[1] = '\x05';
    b[22] = 127;
    return b;
}

// A left drag on the chart from one pixel to another.
void drag(Chartview *chart, QPoint from, QPoint to)
{
    sendMouse(chart, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    sendMouse(chart, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    sendMouse(chart, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
}

} // namespace

class EqualiserDeviceTest : public QObject, private DeviceWindowFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void downloadFillsEveryTab();
    void musicChartDragSendsTheBand();
    void microphoneHandleSendsTheLowCut();
    void bypassTwice();
    void resetOnTheEffectTab();

private:
    MainForm *page(int channel) const
    {
        return window->findChild<MainForm *>(QString("widget_%1").arg(channel));
    }
    Chartview *chart(int channel) const { return page(channel)->findChild<Chartview *>("widget_chart"); }
    const Ui_Form1 *table(int channel) const { return page(channel)->findChild<Form1 *>()->ui; }
    QPushButton *eqButton(int channel, const char *name) const
    {
        return page(channel)->findChild<QWidget *>("widget_eq")->findChild<QPushButton *>(name);
    }
    // Clicks the channel's tab, as the user picks it.
    void showTab(int channel);
    // Gives the chart a size on which a drag can land on chosen values.
    void sizeChart(int channel, int width, int height);
    bool deviceGot(const QByteArray &frame) const { return device.received().contains(frame); }

    QByteArray image;
};

void EqualiserDeviceTest::initTestCase()
{
    QVERIFY(startDevice());
}

void EqualiserDeviceTest::init()
{
    image = withinControls(distinctImage(EchoPlusEcho, 3));
    // Music band 2 with Q 1.0 and its neighbours far from it on the chart.
    image[10 + 2] = 10;
    image[0 + 1] = static_cast<char>(120 + 100);
    image[0 + 3] = 120 - 100;
    // What a device can send that no edit here makes: effect band 2 with
    // Q 0 and the frequency index 65535, far above the scale's 2855.
    image[133 + 2] = 0;
    image[136 + 4] = static_cast<char>(0xFF);
    image[136 + 5] = static_cast<char>(0xFF);
    QVERIFY(openWindow(image, parametricBlock5()));
    connectDevice();
}

void EqualiserDeviceTest::cleanup()
{
    closeWindow();
}

void EqualiserDeviceTest::cleanupTestCase()
{
    stopDevice();
}

void EqualiserDeviceTest::showTab(int channel)
{
    auto *tabs = window->findChild<QTabWidget *>("tabWidget");
    QTabBar *bar = tabs->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(channel).center());
    QCOMPARE(tabs->currentIndex(), channel);
    QTRY_VERIFY(chart(channel)->isVisible() && !chart(channel)->outputImage().isNull());
}

void EqualiserDeviceTest::sizeChart(int channel, int width, int height)
{
    QVERIFY2(width > 0 && height > 0, "no chart size fits the value");
    chart(channel)->setFixedSize(width, height);
    QTRY_COMPARE(chart(channel)->size(), QSize(width, height));
    QTRY_COMPARE(chart(channel)->outputImage().size(), QSize(width, height));
}

void EqualiserDeviceTest::downloadFillsEveryTab()
{
    for (int channel = 0; channel < ChannelCount; ++channel) {
        showTab(channel);
        const BandBytes &at = kBandBytes[channel];
        const EqChartParams shown = [&] {
            EqChartParams p;
            chart(channel)->copyParams(&p);
            return p;
        }();
        const int bands = channel <= ChannelMic ? 7 : 3;
        QCOMPARE(shown.bandCount, bands);
        for (int b = 0; b < bands; ++b) {
            const int tenths = byteAt(image, at.gains + b) - 120;
            const int qTimesTen = byteAt(image, at.qs + b);
            const int hz = FrequencyScale::freqFromIndex(byteAt(image, at.freqs + 2 * b) << 8
                                                         | byteAt(image, at.freqs + 2 * b + 1));
            const QString where = QString("channel %1 band %2").arg(channel).arg(b);
            QCOMPARE(bandWidgetLookup.freqEdit(b, table(channel))->text(), QString("%1Hz").arg(hz));
            QCOMPARE(bandWidgetLookup.qEdit(b, table(channel))->text(),
                     QString::number(qTimesTen / 10.0));
            QCOMPARE(bandWidgetLookup.gainEdit(b, table(channel))->text(),
                     QString::number(tenths / 10.0, 'f', 1) + "dB");
            QCOMPARE(bandWidgetLookup.gainSlider(b, table(channel))->value(), (tenths + 120) / 2);
            // The chart keeps its bands within 20..20000 Hz.
            QVERIFY2(shown.freq[b] == float(qMin(hz, 20000)), qPrintable(where));
            QVERIFY2(qAbs(shown.gainDb[b] - tenths / 10.0f) < 1e-4f, qPrintable(where));
            QVERIFY2(qAbs(shown.q[b] - qTimesTen / 10.0f) < 1e-4f, qPrintable(where));
        }
    }
    QCOMPARE(device.received(), QList<QByteArray>());
}

void EqualiserDeviceTest::musicChartDragSendsTheBand()
{
    showTab(ChannelMusic);
    const ChartPixels::Spot across = ChartPixels::widthFor(1000, 640, 860);
    const ChartPixels::Spot down = ChartPixels::heightFor(35, 170, 260);
    sizeChart(ChannelMusic, across.size, down.size);

    const EqChannelRecord &r = AllData::EqChannels[ChannelMusic];
    const QPoint band2 = chart(ChannelMusic)->pointAt(r.freq[2], r.gain[2] / 10).toPoint();
    drag(chart(ChannelMusic), band2, QPoint(across.at, down.at));
    QCOMPARE(Chartview::selectedIndex(), 2);

    // Band 2 at 1000 Hz, Q 1.0 (byte 10), 3.5 dB (byte 155): body 02 01 02 0A
    // 9B, the index of 1000 Hz, and the sum's low byte.
    const int index = FrequencyScale::indexFromFreq(1000);
    const int body[] = {2, 1, 2, 10, 155, index >> 8, index & 0xFF};
    QByteArray frame("\xA5t6093\x08", 7);
    int sum = 0;
    for (int byte : body) {
        frame.append(static_cast<char>(byte));
        sum += byte;
    }
    frame.append(static_cast<char>(sum));
    QTRY_VERIFY_WITH_TIMEOUT(deviceGot(frame), 3000);

    QCOMPARE(bandWidgetLookup.freqEdit(2, table(0))->text(), QString("1000Hz"));
    QCOMPARE(bandWidgetLookup.qEdit(2, table(0))->text(), QString("1"));
    QCOMPARE(bandWidgetLookup.gainEdit(2, table(0))->text(), QString("3.5dB"));
    QCOMPARE(bandWidgetLookup.gainSlider(2, table(0))->value(), 77);
    QCOMPARE(r.freq[2], 1000.0f);
    QCOMPARE(r.gain[2], 35.0f);
    QCOMPARE(r.q[2], 1.0f);
}

void EqualiserDeviceTest::microphoneHandleSendsTheLowCut()
{
    showTab(ChannelMic);
    const ChartPixels::Spot across = ChartPixels::widthFor(123, 640, 860);
    sizeChart(ChannelMic, across.size, 220);

    Chartview *mic = chart(ChannelMic);
    const QPointF zeroDb = mic->pointAt(FrequencyScale::freqFromIndex(AllData::MicLowCut), 0);
    // The handle stands 48 px below the 0 dB line.
    const QPoint handle(int(zeroDb.x()), int(zeroDb.y()) + 48);
    drag(mic, handle, QPoint(across.at, handle.y()));
    QCOMPARE(Chartview::selectedIndex(), int(Chartview::HpfHandle));

    // Parameter (3, 2) with index 103: 1 Hz steps from index 0 at 20 Hz.
    const QByteArray frame = QByteArray("\xA5t6093\x04\x03\x02\x67", 10) + char(3 + 2 + 103);
    QTRY_VERIFY_WITH_TIMEOUT(deviceGot(frame), 3000);
    QCOMPARE(AllData::MicLowCut, 103);
    auto *page = window->findChild<Microphone *>();
    QCOMPARE(page->slider(1)->value(), 103);
    QCOMPARE(page->lineEdit(1)->text(), QString("123Hz"));
}

void EqualiserDeviceTest::bypassTwice()
{
    showTab(ChannelMusic);
    QTest::mouseClick(eqButton(ChannelMusic, "pushButton_2"), Qt::LeftButton);
    QVERIFY(chart(ChannelMusic)->isBypassShown());
    QTest::mouseClick(eqButton(ChannelMusic, "pushButton_2"), Qt::LeftButton);
    QVERIFY(!chart(ChannelMusic)->isBypassShown());

    const QByteArray on = QByteArray("\xA5t6093\x04\x02\x05\xFF", 10) + char(2 + 5 + 255);
    const QByteArray off = QByteArray("\xA5t6093\x04\x02\x05\x00", 10) + char(2 + 5);
    QTRY_VERIFY_WITH_TIMEOUT(deviceGot(off), 3000);
    QList<QByteArray> distinct;
    for (const QByteArray &frame : device.received()) {
        if (distinct.isEmpty() || distinct.last() != frame)
            distinct << frame;
    }
    QCOMPARE(distinct, (QList<QByteArray>{on, off}));
}

void EqualiserDeviceTest::resetOnTheEffectTab()
{
    showTab(ChannelEffect);
    QTest::mouseClick(eqButton(ChannelEffect, "pushButton"), Qt::LeftButton);

    const QByteArray reset = QByteArray("\xA5t6093\x04\x04\x18\x00", 10) + char(4 + 24);
    QTRY_VERIFY_WITH_TIMEOUT(deviceGot(reset), 3000);
    QCOMPARE(device.received().first(), reset);
    for (int b = 0; b < 3; ++b) {
        QCOMPARE(AllData::EqChannels[ChannelEffect].gain[b], 0.0f);
        QCOMPARE(AllData::EqChannels[ChannelEffect].q[b], 1.0f);
        QCOMPARE(bandWidgetLookup.gainEdit(b, table(ChannelEffect))->text(), QString("0.0dB"));
    }
}

PANEL_TEST_MAIN(EqualiserDeviceTest)
#include "tst_equaliser_device.moc"
