// The band table's structure: which columns show, the focus chain, refresh,
// the equaliser modes, the texts and focus requests from the chart.

#include "bandtablefixture.h"
#include "form1ui.h"
#include "testmain.h"
#include "translation.h"

#include <QLabel>

namespace {

// These are the expected sampled colours: the panel background, the border of an enabled field and
// the border of a disabled one.
const QColor PanelColour(70, 70, 70);
const QColor NormalBorder(100, 149, 237);
const QColor GreyBorder(190, 190, 190);

QColor borderOf(QWidget *w)
{
    // The pixel at x 1 in the vertical middle of the grab sits just inside the left edge, where
    // the border is drawn. For a field 20 pixels high, that is pixel (1, 10).
    const QImage image = w->grab().toImage();
    return image.pixelColor(1, image.height() / 2);
}

} // namespace

class TestForm1 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { prepareBandTableTests(); }
    // QtTest runs init before each test function, so every test starts from a reset environment
    // whatever the previous test changed.
    void init() { TestEnvironment::reset(); }

    void activeColumns_data();
    void activeColumns();
    void focusChainRunsAlongRows();
    void refreshShowsTheRecord_data();
    void refreshShowsTheRecord();
    void graphicMode();
    void retranslate_data();
    void retranslate();
    void focusBand_data();
    void focusBand();
};

void TestForm1::activeColumns_data()
{
    QTest::addColumn<int>("channel");
    QTest::addColumn<int>("bands");
    // The channel numbers are paired with how many bands each shows: 0 shows seven, 2 shows three
    // and 4 shows three.
    QTest::newRow("music, 7 bands") << 0 << 7;
    QTest::newRow("effect, 3 bands") << 2 << 3;
    QTest::newRow("subwoofer, 3 bands") << 4 << 3;
}

void TestForm1::activeColumns()
{
    QFETCH(int, channel);
    QFETCH(int, bands);
    BandTable table(channel);
    QVERIFY(table.showActive());

    // The Q, gain, slider and label of a band are visible only while the band is active. The
    // frequency field is visible for bands 0..9 whatever the channel, and is enabled only when the
    // band is active. For the effect channel, band 5 has its Q hidden but its frequency shown and
    // disabled.
    for (int b = 0; b < 31; ++b) {
        const bool active = b < bands;
        for (QWidget *w : {table.widget(QField, b), table.widget(GainField, b),
                           table.widget(GainSlider, b),
                           static_cast<QWidget *>(bandWidgetLookup.bandLabel(b, table.form->ui))})
            QVERIFY2(w->isVisible() == active, qPrintable(w->objectName()));
        QWidget *freq = table.widget(FreqField, b);
        QCOMPARE(freq->isVisible(), b < 10);
        if (b < 10)
            QCOMPARE(freq->isEnabled(), active);
        if (!active && b < 10) {
            // A placeholder: the panel's colour throughout, text and border too.
            const QImage image = freq->grab().toImage();
            // pixelsNear must count every pixel of the grab, so the field's text and border are
            // drawn in the panel's colour too.
            QCOMPARE(pixelsNear(image, PanelColour, 1), image.width() * image.height());
        }
    }
}

void TestForm1::focusChainRunsAlongRows()
{
    BandTable table(ChannelMusic);
    QList<QWidget *> expected;
    // The expected tab order runs through all 31 frequency fields, then all Q fields, all gain
    // fields and all sliders, 124 widgets in total, followed from the first one.
    for (BandKind kind : {FreqField, QField, GainField, GainSlider}) {
        for (int b = 0; b < 31; ++b)
            expected << table.widget(kind, b);
    }
    QCOMPARE(tabOrder(expected.first(), expected.size()), expected);
}

void TestForm1::refreshShowsTheRecord_data()
{
    QTest::addColumn<float>("freq");
    QTest::addColumn<float>("q");
    QTest::addColumn<float>("gain");
    QTest::addColumn<QString>("freqText");
    QTest::addColumn<QString>("qText");
    QTest::addColumn<QString>("gainText");
    QTest::addColumn<int>("sliderValue");
    // Gain is held in tenths of a dB, so -115 shows as "-11.5dB". The slider values fit (tenths +
    // 120) / 2 truncated and kept within 0..120: -115 gives 2, 35 gives 77, 0 gives 60, and 135 is
    // held at 120.
    QTest::newRow("63 Hz, Q 1, -11.5 dB") << 63.f << 1.f << -115.f << "63Hz" << "1" << "-11.5dB" << 2;
    QTest::newRow("odd tenths") << 1000.f << 2.5f << 35.f << "1000Hz" << "2.5" << "3.5dB" << 77;
    QTest::newRow("extremes") << 20000.f << 15.f << 120.f << "20000Hz" << "15" << "12.0dB" << 120;
    // What a device can send that the table never sets itself.
    QTest::newRow("Q 0") << 1000.f << 0.f << 0.f << "1000Hz" << "0" << "0.0dB" << 60;
    QTest::newRow("index 65535") << 646800.f << 1.f << 0.f << "646800Hz" << "1" << "0.0dB" << 60;
    QTest::newRow("gain byte 255") << 1000.f << 1.f << 135.f << "1000Hz" << "1" << "13.5dB" << 120;
    QTest::newRow("gain below range") << 1000.f << 1.f << -125.f << "1000Hz" << "1" << "-12.5dB" << 0;
}

void TestForm1::refreshShowsTheRecord()
{
    QFETCH(float, freq);
    QFETCH(float, q);
    QFETCH(float, gain);
    QFETCH(QString, freqText);
    QFETCH(QString, qText);
    QFETCH(QString, gainText);
    QFETCH(int, sliderValue);
    BandTable table(ChannelMusic);
    // An active band and one the channel does not show.
    for (int band : {1, 20}) {
        // Band 1 is active on the music channel and band 20 is not; both must still show the
        // record's values.
        table.record().freq[band] = freq;
        table.record().q[band] = q;
        table.record().gain[band] = gain;
    }
    table.reload();

    for (int band : {1, 20}) {
        QCOMPARE(table.field(FreqField, band)->text(), freqText);
        QCOMPARE(table.field(QField, band)->text(), qText);
        QCOMPARE(table.field(GainField, band)->text(), gainText);
        QCOMPARE(table.slider(band)->value(), sliderValue);
        // Moving the slider did not write its coarser step back.
        QCOMPARE(table.record().gain[band], gain);
    }
    // A reload only displays the record and must send nothing to the device.
    QCOMPARE(table.sent(), QList<SentMessage>());
}

void TestForm1::graphicMode()
{
    BandTable table(ChannelMusic);
    table.record().freq[2] = 1000;
    table.reload();
    QVERIFY(table.showActive());

    // Mode 2 disables the frequency and Q fields of the seven active bands and greys their
    // borders, while the gain field and slider stay usable.
    table.form->setEqMode(2);
    for (int b = 0; b < 7; ++b) {
        for (BandKind kind : {FreqField, QField}) {
            QWidget *w = table.widget(kind, b);
            QVERIFY(!w->isEnabled());
            QCOMPARE(borderOf(w), GreyBorder);
        }
        QVERIFY(table.widget(GainField, b)->isEnabled());
        QVERIFY(table.widget(GainSlider, b)->isEnabled());
    }
    table.widget(FreqField, 2)->setFocus(Qt::OtherFocusReason);
    // Qt does not give focus to a disabled widget, so this setFocus has no effect.
    QVERIFY(!table.widget(FreqField, 2)->hasFocus());
    // The gain still takes an entry and goes out.
    table.writes->clear();
    table.field(GainField, 2)->setText("3");
    QTest::keyClick(table.field(GainField, 2), Qt::Key_Return);
    // The message carries group 2, band 2, Q 10 (1.0 times ten), gain 30 tenths from the entered
    // "3", and the 1000 Hz set above.
    QCOMPARE(table.sent(), QList<SentMessage>{bandMessage(2, 2, 10, 30, 1000)});

    // Other values leave the mode as it is.
    for (int other : {0, 3, -1}) {
        table.form->setEqMode(other);
        QVERIFY(!table.widget(QField, 4)->isEnabled());
    }

    table.form->setEqMode(1);
    for (int b = 0; b < 7; ++b) {
        for (BandKind kind : {FreqField, QField}) {
            QWidget *w = table.widget(kind, b);
            QVERIFY(w->isEnabled());
            QCOMPARE(borderOf(w), NormalBorder);
        }
    }
    // The placeholders stay what they are.
    QVERIFY(!table.widget(FreqField, 8)->isEnabled());
    table.form->setEqMode(0);
    // Mode 0 leaves the parametric state that mode 1 set, so Q stays enabled.
    QVERIFY(table.widget(QField, 4)->isEnabled());
}

void TestForm1::retranslate_data()
{
    QTest::addColumn<QString>("qm");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("English") << ":/language/en.qm" << QStringList{"Num", "Fre:", "Q:", "Gain:"};
    QTest::newRow("Chinese") << ":/language/ch.qm" << QStringList{"标号", "频率：", "Q值：", "增益："};
}

void TestForm1::retranslate()
{
    QFETCH(QString, qm);
    QFETCH(QStringList, texts);
    BandTable table(ChannelMusic);
    QVERIFY(withTranslation(qm, [&] { table.form->retranslate(); }));
    const Ui_Form1 *ui = table.form->ui;
    // The four header labels take their texts from the loaded translation.
    QCOMPARE((QStringList{ui->label->text(), ui->label_2->text(), ui->label_3->text(),
                          ui->label_4->text()}),
             texts);
    // The band numbers read the same in every language.
    QCOMPARE(bandWidgetLookup.bandLabel(6, ui)->text(), QStringLiteral("7"));
}

void TestForm1::focusBand_data()
{
    QTest::addColumn<int>("channel");
    QTest::addColumn<int>("band");
    QTest::addColumn<bool>("taken");
    // Only the bands the channel shows can take the focus: 0..6 for music and 0..2 for effect.
    // Out-of-range indices are refused.
    QTest::newRow("music band 2") << 0 << 2 << true;
    QTest::newRow("music band 6, the last") << 0 << 6 << true;
    QTest::newRow("music band 7, not shown") << 0 << 7 << false;
    QTest::newRow("effect band 3, not shown") << 2 << 3 << false;
    QTest::newRow("band -1") << 0 << -1 << false;
    QTest::newRow("band 31") << 0 << 31 << false;
}

void TestForm1::focusBand()
{
    QFETCH(int, channel);
    QFETCH(int, band);
    QFETCH(bool, taken);
    BandTable table(channel);
    QVERIFY(table.showActive());
    // A slider, which has no text to apply when it loses the focus.
    QWidget *before = table.widget(GainSlider, 0);
    QVERIFY(table.focus(before));
    QCOMPARE(Chartview::selectedIndex(), 0);
    table.writes->clear();

    table.form->focusBand(band);
    // processEvents delivers the focus events before the checks are made.
    QApplication::processEvents();

    // When the band is taken, its slider has the focus and the chart selection follows. Otherwise
    // both the focus and the selection stay on band 0. In neither case is anything sent.
    if (taken) {
        QVERIFY(table.slider(band)->hasFocus());
        QCOMPARE(Chartview::selectedIndex(), band);
    } else {
        QVERIFY(before->hasFocus());
        QCOMPARE(Chartview::selectedIndex(), 0);
    }
    QCOMPARE(table.sent(), QList<SentMessage>());
}

PANEL_TEST_MAIN(TestForm1)
#include "tst_form1.moc"
