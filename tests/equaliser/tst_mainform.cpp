// The equaliser host page: its channel's parameter page, chart settings and
// device addresses; chart edits stored, mirrored and sent; reset, bypass,
// refresh and texts.

#include "bandtablefixture.h"
#include "centreout.h"
#include "charttesthelpers.h"
#include "effect.h"
#include "form1ui.h"
#include "hslider.h"
#include "mainform.h"
#include "microphone.h"
#include "music.h"
#include "subwooferout.h"
#include "testmain.h"
#include "translation.h"

#include <QLabel>
#include <QPushButton>

#include <cstring>

namespace {

// One channel's host page in a shown window, filled from the model, with
// what it hands to the link recorded.
struct HostPage {
    explicit HostPage(int channel, bool show = true)
    {
        // The page takes its channel from MainFormCount, which the tests expect to be one higher
        // once the page is built.
        AllData::MainFormCount = channel;
        page = new MainForm(&window);
        window.resize(1000, 620);
        auto *layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(page);
        // The spy is created before the window is shown and before refresh, so anything those
        // steps send is recorded too.
        writes = std::make_unique<QSignalSpy>(page, &MainForm::CommunicationWrite);
        // With show false, the window stays hidden; the drawing test relies on this.
        if (show && !showActive(&window))
            qWarning("the host page's window did not become active");
        page->refresh();
    }

    // The chart is found by object name and the table by type.
    Chartview *chart() const { return page->findChild<Chartview *>("widget_chart"); }
    Form1 *table() const { return page->findChild<Form1 *>(); }
    // The panel beside the band table: the mode, reset and bypass.
    QWidget *panel() const { return page->findChild<QWidget *>("widget_eq"); }
    QPushButton *button(const char *name) const { return panel()->findChild<QPushButton *>(name); }
    QString modeText() const { return panel()->findChild<QLabel *>("label")->text(); }
    MyLineEdit *field(BandKind kind, int band) const
    {
        // qobject_cast gives null when the kind's widget is not a MyLineEdit, such as the slider.
        return qobject_cast<MyLineEdit *>(bandWidget(table()->ui, kind, band));
    }
    DSlider *slider(int band) const { return bandWidgetLookup.gainSlider(band, table()->ui); }

    // What the chart reports after a drag or a wheel step: the selection
    // first, then the values.
    void chartReports(int selection, float gain, float q, int hz)
    {
        // The page applies the values to whatever the last selection names, so the selection must
        // be emitted first. An index of 100 or 200 addresses a filter handle instead of a band.
        emit chart()->selectChang(selection);
        GEQ_Param p;
        p.gain = gain;
        p.q = q;
        p.freq = qint16(hz);
        p.index = qint16(selection);
        emit chart()->valueChange(p);
    }

    QList<SentMessage> sent() const { return sentMessages(*writes); }

    QWidget window;
    MainForm *page = nullptr;
    std::unique_ptr<QSignalSpy> writes;
};

// This is a raw byte copy of the channel's record, compared whole to show that nothing in it
// changed.
QByteArray recordBytes(int channel)
{
    return QByteArray(reinterpret_cast<const char *>(&AllData::EqChannels[channel]),
                      sizeof(EqChannelRecord));
}

} // namespace

class TestMainForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { prepareBandTableTests(); }
    void init() { TestEnvironment::reset(); }

    void channelSetUp_data();
    void channelSetUp();
    void nothingIsDrawnBeforeTheChartIsShown();
    void bandDragIsStoredMirroredAndSent_data();
    void bandDragIsStoredMirroredAndSent();
    void reportsTheChannelDoesNotHaveAreIgnored_data();
    void reportsTheChannelDoesNotHaveAreIgnored();
    void selectionOnAnotherTabSendsNothingHere();
    void handleDragGoesToItsPage_data();
    void handleDragGoesToItsPage();
    void bypassTwice();
    void resetOnTheEffectTab();
    void refreshSendsNothingAndShowsTheMode();
    void graphicModeTakesTheFocusWithoutSending_data();
    void graphicModeTakesTheFocusWithoutSending();
    void retranslate_data();
    void retranslate();
    void aSixthPageStaysEmpty();
};

void TestMainForm::channelSetUp_data()
{
    QTest::addColumn<int>("channel");
    QTest::addColumn<QString>("pageClass");
    // Channels without drag handles keep the full 20..20000 ranges, filter types 0 and the
    // record's 50 and 20000 Hz positions.
    QTest::addColumn<QList<int>>("dragRanges"); // high-pass min, max, low-pass min, max
    QTest::addColumn<QList<int>>("filterTypes"); // high-pass, low-pass
    QTest::addColumn<QList<bool>>("handles"); // selectable hp, lp; shown hp, lp
    // Where the handles stand with the model's low cut at index 120
    // (140 Hz), the subwoofer's high pass at 120 and low pass at 180 (250 Hz).
    QTest::addColumn<QList<float>>("handleHz");
    QTest::addColumn<SentMessage>("reset");
    QTest::addColumn<SentMessage>("bypassOn");

    const QList<int> noDrag{20, 20000, 20, 20000};
    const QList<bool> noHandles{false, false, false, false};
    const QList<float> recordHz{50, 20000};
    QTest::newRow("music") << 0 << "Music" << noDrag << QList<int>{0, 0} << noHandles << recordHz
                           << byteValueMessage(2, 4, 0) << byteValueMessage(2, 5, 255);
    QTest::newRow("microphone") << 1 << "Microphone" << QList<int>{20, 200, 20, 20000}
                                << QList<int>{6, 0} << QList<bool>{true, false, true, false}
                                << QList<float>{140, 20000}
                                << byteValueMessage(3, 5, 0) << byteValueMessage(3, 6, 255);
    QTest::newRow("effect") << 2 << "Effect" << noDrag << QList<int>{0, 0} << noHandles << recordHz
                            << byteValueMessage(4, 24, 0) << byteValueMessage(4, 25, 255);
    QTest::newRow("centre") << 3 << "CentreOut" << noDrag << QList<int>{0, 0} << noHandles << recordHz
                            << byteValueMessage(6, 5, 0) << byteValueMessage(6, 6, 255);
    QTest::newRow("subwoofer") << 4 << "SubwooferOut" << QList<int>{20, 400, 20, 400}
                               << QList<int>{6, 6} << QList<bool>{true, true, true, true}
                               << QList<float>{140, 250}
                               << byteValueMessage(7, 7, 0) << byteValueMessage(7, 8, 255);
}

void TestMainForm::channelSetUp()
{
    QFETCH(int, channel);
    QFETCH(QString, pageClass);
    QFETCH(QList<int>, dragRanges);
    QFETCH(QList<int>, filterTypes);
    QFETCH(QList<bool>, handles);
    QFETCH(QList<float>, handleHz);
    QFETCH(SentMessage, reset);
    QFETCH(SentMessage, bypassOn);
    // These indices are set before the page exists, because building and refreshing the page
    // places the handles from them.
    AllData::MicLowCut = 120;
    AllData::SubHighPass = 120;
    AllData::SubLowPass = 180;
    HostPage host(channel);

    // Its own channel's page below the equaliser, and no other.
    QWidget *place = host.page->findChild<QWidget *>("widget_change");
    // Only direct children are counted, so widgets nested inside the channel page do not count as
    // extra pages.
    const QList<QWidget *> pages = place->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    QCOMPARE(pages.size(), 1);
    QCOMPARE(QString(pages.first()->metaObject()->className()), pageClass);
    QVERIFY(host.page->findChild<QWidget *>("widget_form1")->isAncestorOf(host.table()));
    // Each page registers its chart in AllData::Charts under its channel.
    QCOMPARE(AllData::Charts[channel], host.chart());
    QCOMPARE(AllData::MainFormCount, channel + 1);

    Chartview *chart = host.chart();
    QCOMPARE((QList<int>{chart->hpfDragMin, chart->hpfDragMax, chart->lpfDragMin, chart->lpfDragMax}),
             dragRanges);
    const EqChartParams held = heldBy(*chart);
    QCOMPARE((QList<int>{held.hpfType, held.lpfType}), filterTypes);
    QCOMPARE((QList<bool>{chart->isHandleSelectable(0), chart->isHandleSelectable(1),
                          chart->isHandleVisible(0), chart->isHandleVisible(1)}),
             handles);
    QCOMPARE((QList<float>{held.hpfFreq, held.lpfFreq}), handleHz);
    QCOMPARE(held.bandCount, AllData::EqChannels[channel].bandCount);

    QTest::mouseClick(host.button("pushButton_2"), Qt::LeftButton);
    QTest::mouseClick(host.button("pushButton"), Qt::LeftButton);
    // Bypass is clicked before reset, which gives the order of the expected messages.
    QCOMPARE(host.sent(), (QList<SentMessage>{bypassOn, reset}));
}

void TestMainForm::nothingIsDrawnBeforeTheChartIsShown()
{
    // The window stays hidden, so neither refresh nor bypass may render the chart's images; they
    // appear only once the window is exposed.
    HostPage host(ChannelMusic, false);
    host.page->refresh();
    host.button("pushButton_2")->click();
    QVERIFY(host.chart()->outputImage().isNull());
    QVERIFY(host.chart()->gridImage().isNull());

    host.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host.window));
    QVERIFY(!host.chart()->outputImage().isNull());
}

void TestMainForm::bandDragIsStoredMirroredAndSent_data()
{
    QTest::addColumn<int>("channel");
    QTest::addColumn<int>("band");
    QTest::addColumn<float>("gain");
    QTest::addColumn<float>("q");
    QTest::addColumn<int>("hz");
    QTest::addColumn<int>("tenths");
    QTest::addColumn<float>("storedQ");
    QTest::addColumn<QString>("gainText");
    QTest::addColumn<QString>("qText");
    QTest::addColumn<int>("sliderValue");
    // Gain is stored in whole tenths, so 3.46 becomes 35 and -3.46 becomes -35. Q is rounded to a
    // tenth, so 2.46 becomes 2.5. The slider then reads (35 + 120) / 2 = 77 and (-35 + 120) / 2
    // truncated = 42.
    QTest::newRow("music band 2 to 3.46 dB at 1000 Hz")
        << 0 << 2 << 3.46f << 1.0f << 1000 << 35 << 1.0f << "3.5dB" << "1" << 77;
    QTest::newRow("microphone band 6 down, Q rounded")
        << 1 << 6 << -3.46f << 2.46f << 8000 << -35 << 2.5f << "-3.5dB" << "2.5" << 42;
    QTest::newRow("effect band 0 at the top") << 2 << 0 << 12.0f << 0.3f << 20 << 120 << 0.3f
                                              << "12.0dB" << "0.3" << 120;
    QTest::newRow("subwoofer band 2 at the bottom")
        << 4 << 2 << -12.0f << 15.0f << 20000 << -120 << 15.0f << "-12.0dB" << "15" << 0;
}

void TestMainForm::bandDragIsStoredMirroredAndSent()
{
    QFETCH(int, channel);
    QFETCH(int, band);
    QFETCH(float, gain);
    QFETCH(float, q);
    QFETCH(int, hz);
    QFETCH(int, tenths);
    QFETCH(float, storedQ);
    QFETCH(QString, gainText);
    QFETCH(QString, qText);
    QFETCH(int, sliderValue);
    HostPage host(channel);

    host.chartReports(band, gain, q, hz);

    // The band's slider took the focus when the chart selected the band.
    QVERIFY(host.slider(band)->hasFocus());
    QCOMPARE(host.field(FreqField, band)->text(), QString::number(hz) + "Hz");
    QCOMPARE(host.field(QField, band)->text(), qText);
    QCOMPARE(host.field(GainField, band)->text(), gainText);
    QCOMPARE(host.slider(band)->value(), sliderValue);
    // The exact value, not the slider's step.
    const EqChannelRecord &r = AllData::EqChannels[channel];
    QCOMPARE(r.freq[band], float(hz));
    QCOMPARE(r.gain[band], float(tenths));
    QCOMPARE(r.q[band], storedQ);
    QCOMPARE(host.sent(),
             QList<SentMessage>{bandMessage(groupOf(channel), band, qRound(storedQ * 10), tenths, hz)});
}

void TestMainForm::reportsTheChannelDoesNotHaveAreIgnored_data()
{
    QTest::addColumn<int>("channel");
    QTest::addColumn<int>("selection");
    // Ignored reports include bands at or beyond the channel's count, -1, band 31, and handle ids
    // 100 or 200 on channels that do not offer that handle; the microphone has no low pass.
    QTest::newRow("music band 7 of 7") << 0 << 7;
    QTest::newRow("music band 10") << 0 << 10;
    QTest::newRow("music band 30") << 0 << 30;
    QTest::newRow("effect band 3 of 3") << 2 << 3;
    QTest::newRow("centre band 6") << 3 << 6;
    QTest::newRow("nothing selected") << 0 << -1;
    QTest::newRow("music high-pass handle") << 0 << 100;
    QTest::newRow("music low-pass handle") << 0 << 200;
    QTest::newRow("effect high-pass handle") << 2 << 100;
    QTest::newRow("microphone low-pass handle") << 1 << 200;
    QTest::newRow("band 31") << 0 << 31;
}

void TestMainForm::reportsTheChannelDoesNotHaveAreIgnored()
{
    QFETCH(int, channel);
    QFETCH(int, selection);
    HostPage host(channel);
    const QByteArray before = recordBytes(channel);
    // MicLowCut is checked as well, so that a handle report on another channel cannot change the
    // microphone's stored low cut.
    const int lowCut = AllData::MicLowCut;

    host.chartReports(selection, 5.0f, 2.0f, 1000);

    QCOMPARE(host.sent(), QList<SentMessage>());
    QVERIFY(recordBytes(channel) == before);
    QCOMPARE(AllData::MicLowCut, lowCut);
    // No hidden slider took the focus.
    QWidget *focused = QApplication::focusWidget();
    // Either nothing has the focus or the focused widget is visible.
    QVERIFY(!focused || focused->isVisible());
}

void TestMainForm::selectionOnAnotherTabSendsNothingHere()
{
    // Two tabs' pages, as the main view holds them.
    HostPage music(ChannelMusic);
    HostPage effect(ChannelEffect);
    auto *effectWrites = effect.writes.get();
    auto *musicWrites = music.writes.get();

    // Band 5 picked on the music chart; the effect channel has three bands.
    press(*music.chart(), pointOf(*music.chart(), AllData::EqChannels[0].freq[5], 0));
    release(*music.chart(), pointOf(*music.chart(), AllData::EqChannels[0].freq[5], 0));
    // The selection is static on Chartview, so the band picked on the music chart is what the
    // effect chart's wheel acts on.
    QCOMPARE(Chartview::selectedIndex(), 5);
    musicWrites->clear();
    const QByteArray before = recordBytes(ChannelEffect);
    // With band 5 selected and the effect channel having only three bands, both wheel steps must
    // change and send nothing.
    wheel(*effect.chart(), 120);
    wheel(*effect.chart(), -120);
    QCOMPARE(effect.sent(), QList<SentMessage>());
    QCOMPARE(music.sent(), QList<SentMessage>());
    QVERIFY(recordBytes(ChannelEffect) == before);

    // Band 1 exists on both: the wheel over the effect chart steps the
    // effect channel's band 1 and sends it to the effect group.
    press(*music.chart(), pointOf(*music.chart(), AllData::EqChannels[0].freq[1], 0));
    release(*music.chart(), pointOf(*music.chart(), AllData::EqChannels[0].freq[1], 0));
    musicWrites->clear();
    wheel(*effect.chart(), 120);
    // One notch of 120 gives the effect channel's band 1 a gain of 2 tenths, which is both stored
    // and sent to group 4 with Q 10 and the band's own frequency.
    QCOMPARE(effect.sent(), QList<SentMessage>{bandMessage(4, 1, 10, 2, int(AllData::EqChannels[2].freq[1]))});
    QCOMPARE(AllData::EqChannels[ChannelEffect].gain[1], 2.0f);
    QCOMPARE(music.sent(), QList<SentMessage>());
    // Exactly one write reaches the effect page, and the music page writes nothing.
    QCOMPARE(effectWrites->size(), 1);
}

void TestMainForm::handleDragGoesToItsPage_data()
{
    QTest::addColumn<int>("channel");
    QTest::addColumn<int>("handle");
    QTest::addColumn<int>("hz");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("row");
    QTest::addColumn<SentMessage>("message");
    // Up to 150 Hz the device's scale runs in 1 Hz steps from index 0 at 20 Hz.
    QTest::newRow("microphone low cut at 123 Hz") << 1 << 100 << 123 << 103 << 1
                                                  << byteValueMessage(3, 2, 103);
    QTest::newRow("subwoofer high pass at 60 Hz") << 4 << 100 << 60 << 40 << 0
                                                  << byteValueMessage(7, 2, 40);
    QTest::newRow("subwoofer low pass at 140 Hz") << 4 << 200 << 140 << 120 << 1
                                                  << byteValueMessage(7, 3, 120);
}

void TestMainForm::handleDragGoesToItsPage()
{
    QFETCH(int, channel);
    QFETCH(int, handle);
    QFETCH(int, hz);
    QFETCH(int, index);
    QFETCH(int, row);
    QFETCH(SentMessage, message);
    HostPage host(channel);
    const QByteArray before = recordBytes(channel);
    const EqChartParams handlesBefore = heldBy(*host.chart());
    HSlider *slider = nullptr;
    MyLineEdit *field = nullptr;
    QObject *page = nullptr;
    if (auto *mic = host.page->findChild<Microphone *>()) {
        slider = mic->slider(row);
        field = mic->lineEdit(row);
        page = mic;
    } else {
        auto *sub = host.page->findChild<SubwooferOut *>();
        slider = sub->slider(row);
        field = sub->lineEdit(row);
        page = sub;
    }
    // The channel page itself must not emit anything; the single message comes from the host page.
    QSignalSpy pageWrites(page, SIGNAL(CommunicationWrite(QByteArray,QByteArray)));

    host.chartReports(handle, 0, 0, hz);

    // The stored value is the microphone's low cut, or the subwoofer's high pass or low pass
    // depending on the handle.
    const int stored = channel == ChannelMic ? AllData::MicLowCut
                       : handle == 100       ? AllData::SubHighPass
                                             : AllData::SubLowPass;
    QCOMPARE(stored, index);
    QCOMPARE(slider->value(), index);
    QCOMPARE(field->text(), QString::number(hz) + "Hz");
    QCOMPARE(pageWrites.count(), 0);
    QCOMPARE(host.sent(), QList<SentMessage>{message});
    // A handle drag leaves the band record untouched.
    QVERIFY(recordBytes(channel) == before);
    // The page's slider moved without moving the handles itself: they are
    // where the chart keeps them.
    const EqChartParams held = heldBy(*host.chart());
    QCOMPARE(held.hpfFreq, handlesBefore.hpfFreq);
    QCOMPARE(held.lpfFreq, handlesBefore.lpfFreq);
}

void TestMainForm::bypassTwice()
{
    HostPage host(ChannelMusic);
    QPushButton *bypass = host.button("pushButton_2");

    QTest::mouseClick(bypass, Qt::LeftButton);
    QVERIFY(host.chart()->isBypassShown());
    // Bypass alternates between 255 and 0 in the record, and a refresh keeps the chart's bypass
    // display in line with it.
    QCOMPARE(AllData::EqChannels[0].bypass, 255);
    host.page->refresh();
    QVERIFY(host.chart()->isBypassShown());

    QTest::mouseClick(bypass, Qt::LeftButton);
    QVERIFY(!host.chart()->isBypassShown());
    QCOMPARE(AllData::EqChannels[0].bypass, 0);
    host.page->refresh();
    QVERIFY(!host.chart()->isBypassShown());

    // Both clicks go to group 2, item 5, first with 255 and then with 0.
    QCOMPARE(host.sent(), (QList<SentMessage>{byteValueMessage(2, 5, 255), byteValueMessage(2, 5, 0)}));
}

void TestMainForm::resetOnTheEffectTab()
{
    // The record as the environment reset left it is copied, then its three bands are changed
    // before the page is built, so the page first shows -5.5 dB.
    const EqChannelRecord start = AllData::EqChannels[ChannelEffect];
    EqChannelRecord &r = AllData::EqChannels[ChannelEffect];
    for (int b = 0; b < 3; ++b) {
        r.freq[b] = 5000 + b;
        r.gain[b] = -55;
        r.q[b] = 7.5f;
    }
    HostPage host(ChannelEffect);
    QCOMPARE(host.field(GainField, 1)->text(), QString("-5.5dB"));

    QTest::mouseClick(host.button("pushButton"), Qt::LeftButton);

    // Reset sends a single group message and no per-band messages, yet locally it restores each
    // band's starting frequency, gain 0 and Q 1, in the fields and in the chart alike.
    QCOMPARE(host.sent(), QList<SentMessage>{byteValueMessage(4, 24, 0)});
    const EqChartParams held = heldBy(*host.chart());
    for (int b = 0; b < 3; ++b) {
        QCOMPARE(r.freq[b], start.freq[b]);
        QCOMPARE(r.gain[b], 0.0f);
        QCOMPARE(r.q[b], 1.0f);
        QCOMPARE(host.field(FreqField, b)->text(), QString::number(start.freq[b]) + "Hz");
        QCOMPARE(host.field(QField, b)->text(), QString("1"));
        QCOMPARE(host.field(GainField, b)->text(), QString("0.0dB"));
        QCOMPARE(held.gainDb[b], 0.0f);
        QCOMPARE(held.freq[b], start.freq[b]);
    }
}

void TestMainForm::refreshSendsNothingAndShowsTheMode()
{
    HostPage host(ChannelMusic);
    // The music record starts in parametric mode.
    QCOMPARE(host.modeText(), QString("参量"));
    host.chartReports(2, 3.0f, 1.0f, 1000);
    QCOMPARE(Chartview::selectedIndex(), 2);
    host.writes->clear();

    // An eqMode of 0 is graphic. The refresh clears the chart selection to -1, locks the chart's
    // frequencies and disables the frequency and Q fields, while the gain fields stay enabled, and
    // it sends nothing.
    AllData::EqChannels[ChannelMusic].eqMode = 0;
    host.page->refresh();
    QCOMPARE(host.sent(), QList<SentMessage>());
    QCOMPARE(Chartview::selectedIndex(), -1);
    QCOMPARE(host.modeText(), QString("图示"));
    QVERIFY(host.chart()->freqLocked);
    QVERIFY(!host.field(FreqField, 0)->isEnabled());
    QVERIFY(!host.field(QField, 6)->isEnabled());
    QVERIFY(host.field(GainField, 6)->isEnabled());

    AllData::EqChannels[ChannelMusic].eqMode = 127;
    host.page->refresh();
    QCOMPARE(host.modeText(), QString("参量"));
    QVERIFY(!host.chart()->freqLocked);
    QVERIFY(host.field(FreqField, 0)->isEnabled());
    // Any mode but 0 is parametric.
    AllData::EqChannels[ChannelMusic].eqMode = 1;
    host.page->refresh();
    QCOMPARE(host.modeText(), QString("参量"));
    QVERIFY(!host.chart()->freqLocked);
    QCOMPARE(host.sent(), QList<SentMessage>());
}

void TestMainForm::graphicModeTakesTheFocusWithoutSending_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("band");
    // The kind and band name the field holding the focus when the mode changes; band 6 is music's
    // last active band.
    QTest::newRow("frequency of band 3") << int(FreqField) << 2;
    QTest::newRow("Q of band 1") << int(QField) << 0;
    QTest::newRow("Q of the last band") << int(QField) << 6;
}

// A download or a mode recall that turns the equaliser graphic while the
// user is in a frequency or Q field: disabling the field moves the focus on
// through the fields not yet disabled, and each of them ends its editing on
// the way. Their texts are the ones the refresh has just written, so the
// device must not be sent anything.
void TestMainForm::graphicModeTakesTheFocusWithoutSending()
{
    QFETCH(int, kind);
    QFETCH(int, band);
    HostPage host(ChannelMusic);
    MyLineEdit *field = host.field(BandKind(kind), band);
    QVERIFY(focusIn(&host.window, field));
    // The band table sends its own edits.
    QSignalSpy tableWrites(host.table(), &Form1::CommunicationWrite);
    host.writes->clear();
    const QByteArray before = recordBytes(ChannelMusic);

    AllData::EqChannels[ChannelMusic].eqMode = 0;
    host.page->refresh();
    QCOMPARE(host.sent(), QList<SentMessage>());
    QCOMPARE(sentMessages(tableWrites), QList<SentMessage>());
    // The field that held the focus is now disabled and has lost the focus.
    QVERIFY(!field->isEnabled());
    QVERIFY(!field->hasFocus());
    // eqMode is set back to 127 so the byte comparison only shows changes made by the focus moves.
    AllData::EqChannels[ChannelMusic].eqMode = 127;
    QCOMPARE(recordBytes(ChannelMusic), before);
    QCOMPARE(Chartview::selectedIndex(), -1);
}

void TestMainForm::retranslate_data()
{
    QTest::addColumn<QString>("qm");
    QTest::addColumn<QStringList>("texts"); // reset, bypass, parametric, graphic
    QTest::newRow("English") << ":/language/en.qm" << QStringList{"EQ-Reset", "EQ-BYPASS", "PEQ", "GEQ"};
    // Each row gives the reset, bypass, parametric and graphic texts the language must produce.
    QTest::newRow("Chinese") << ":/language/ch.qm" << QStringList{"EQ-复位", "EQ-直通", "參量", "圖示"};
}

void TestMainForm::retranslate()
{
    QFETCH(QString, qm);
    QFETCH(QStringList, texts);
    HostPage host(ChannelMusic);
    QVERIFY(withTranslation(qm, [&] { host.page->retranslate(); }));
    QCOMPARE(host.button("pushButton")->text(), texts.at(0));
    QCOMPARE(host.button("pushButton_2")->text(), texts.at(1));
    QCOMPARE(host.modeText(), texts.at(2));
    // The band table's texts follow too.
    QCOMPARE(host.table()->ui->label_2->text(), qm.contains("en") ? QString("Fre:") : QString("频率："));

    // Once mode 0 is stored, retranslating shows the graphic mode's text.
    AllData::EqChannels[ChannelMusic].eqMode = 0;
    QVERIFY(withTranslation(qm, [&] { host.page->retranslate(); }));
    QCOMPARE(host.modeText(), texts.at(3));
}

void TestMainForm::aSixthPageStaysEmpty()
{
    {
        // The five pages of a window, then one more.
        QWidget window;
        QList<MainForm *> five;
        // These pages take the channels up to ChannelCount through the counter, so the sixth one
        // finds the counter at 5.
        for (int channel = 0; channel < ChannelCount; ++channel)
            five << new MainForm(&window);
        HostPage sixth(5);
        // The sixth page has no band table, leaves the counter at 5 and does not replace the
        // subwoofer chart. Its chart reports, buttons and retranslate all send nothing.
        QVERIFY(!sixth.table());
        QCOMPARE(AllData::MainFormCount, 5);
        QCOMPARE(AllData::Charts[ChannelSub], five.last()->findChild<Chartview *>("widget_chart"));
        sixth.chartReports(1, 3.0f, 1.0f, 1000);
        QTest::mouseClick(sixth.button("pushButton"), Qt::LeftButton);
        QTest::mouseClick(sixth.button("pushButton_2"), Qt::LeftButton);
        sixth.page->retranslate();
        QCOMPARE(sixth.sent(), QList<SentMessage>());
    }
    // Gone pages leave no chart behind.
    for (Chartview *chart : AllData::Charts)
        QVERIFY(!chart);
}

PANEL_TEST_MAIN(TestMainForm)
#include "tst_mainform.moc"
