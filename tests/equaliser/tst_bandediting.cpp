// Editing in the band table: typed entries, the gain slider, steps by wheel
// and keys, focus moves, leaving a field, and the highlight of the band
// that has the focus. Every edit must reach the model, the chart and the
// link; a refused entry none of them.

#include "bandtablefixture.h"
#include "messagelog.h"
#include "testmain.h"

#include <QLabel>
#include <QLocale>
#include <QWheelEvent>

namespace {

// The band the entry and step tests edit, and its values before the edit.
constexpr int Band = 1;
// Default band values for startValues. The refused-entry rows expect the field to fall back to
// showing them, for example 250 as "250Hz" and Q 1 as "1".
constexpr float StartFreq = 250;
constexpr float StartQ = 1;
constexpr float StartGain = 0;

// The handle colours that movingToAnotherBand looks for in a grabbed slider. They differ by far
// more than pixelsNear's default tolerance of 3, so the image of one slider can show one handle
// without the other.
const QColor HandleLit(0, 151, 251);
const QColor HandleUnlit(69, 155, 237);

// Where a field's own background shows, left of its centred text.
QColor backgroundOf(QWidget *w)
{
    // grab() renders the widget with its current style, so the sampled pixel shows whether the
    // band's highlight background is on.
    const QImage image = w->grab().toImage();
    return image.pixelColor(5, image.height() / 2);
}

// Sends a wheel event of delta angle units to the middle of w. The event goes straight to w, so w
// must already have the focus for the step to count. steps_data uses ±120.
void turnWheel(QWidget *w, int delta)
{
    const QPointF pos = w->rect().center();
    // Local and global positions both point at the centre. There is no pixel delta and only a
    // vertical angle delta, with no buttons, no modifiers, no scroll phase and no inverted
    // scrolling.
    QWheelEvent event(pos, w->mapToGlobal(w->rect().center()), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &event);
}

// One band's values as the chart holds them. Gain is in dB here, while the record holds tenths, so
// a record gain of 30 is held as 3.0.
struct Held {
    float freq;
    float q;
    float gainDb;
};

// Copies the chart's whole parameter set and picks out the three values of band.
Held heldByChart(const Chartview *chart, int band)
{
    EqChartParams p;
    chart->copyParams(&p);
    return {p.freq[band], p.q[band], p.gainDb[band]};
}

} // namespace

// Each test builds a fresh BandTable for one channel. Most tests use the music channel, whose band
// messages carry group 2. sliderScale uses the effect channel, whose messages carry group 4.
class TestBandEditing : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Undoes initTestCase's German default locale.
    void cleanupTestCase() { QLocale::setDefault(QLocale::c()); }
    // Runs before every test function and data row, so the model, the chart selection and other
    // shared state start from the reset each time.
    void init() { TestEnvironment::reset(); }

    void entries_data();
    void entries();
    void sliderScale_data();
    void sliderScale();
    void chartDragWritesWithoutSending();
    void steps_data();
    void steps();
    void stepsNeedTheFocus();
    void focusMoves_data();
    void focusMoves();
    void leavingAfterRefreshSendsOnce();
    void movingToAnotherBand();
    void pressOnTheChartKeepsTheBandSelected();
    void debugLines();

private:
    // The music table with the edited band at its start values.
    static void startValues(BandTable &table, float freq = StartFreq, float q = StartQ,
                            float gain = StartGain);
};

// Runs once, before any row.
void TestBandEditing::initTestCase()
{
    prepareBandTableTests();
    // A locale that writes a decimal comma: typed numbers read the same.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

// Writes the edited band's values into the channel record, and reload pushes them into the chart
// and the table. The spy is cleared last, so only the messages of the edit under test are counted.
void TestBandEditing::startValues(BandTable &table, float freq, float q, float gain)
{
    table.record().freq[Band] = freq;
    table.record().q[Band] = q;
    table.record().gain[Band] = gain;
    table.reload();
    table.writes->clear();
}

// Each row types into one field of band 1 and presses Return. The freq, q and gain columns give
// the record afterwards, with gain in tenths of a dB. Shown is the field's text afterwards, slider
// is the gain slider's value, and sent says whether exactly one band message went out.
void TestBandEditing::entries_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<float>("freq"); // the band's values afterwards
    QTest::addColumn<float>("q");
    QTest::addColumn<int>("gain");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("slider");
    QTest::addColumn<bool>("sent");

    // The values a row leaves unchanged.
    const float f = StartFreq;
    const float q = StartQ;
    // The unit suffix is read in any case and always shown as "Hz".
    QTest::newRow("1000Hz") << int(FreqField) << "1000Hz" << 1000.f << q << 0 << "1000Hz" << 60 << true;
    QTest::newRow("1000hz") << int(FreqField) << "1000hz" << 1000.f << q << 0 << "1000Hz" << 60 << true;
    QTest::newRow("1000HZ") << int(FreqField) << "1000HZ" << 1000.f << q << 0 << "1000Hz" << 60 << true;
    // Frequencies are clamped to 20–20000 Hz. So 25000 becomes 20000, and both 5 and -300 become
    // 20.
    QTest::newRow("25000") << int(FreqField) << "25000" << 20000.f << q << 0 << "20000Hz" << 60 << true;
    QTest::newRow("5") << int(FreqField) << "5" << 20.f << q << 0 << "20Hz" << 60 << true;
    QTest::newRow("-300") << int(FreqField) << "-300" << 20.f << q << 0 << "20Hz" << 60 << true;
    // Fractions round to the nearest hertz: 1000.5 gives 1001, and 1000.4 gives 1000.
    QTest::newRow("1000.5") << int(FreqField) << "1000.5" << 1001.f << q << 0 << "1001Hz" << 60 << true;
    QTest::newRow("1000.4Hz") << int(FreqField) << "1000.4Hz" << 1000.f << q << 0 << "1000Hz" << 60 << true;
    QTest::newRow("freq abc") << int(FreqField) << "abc" << f << q << 0 << "250Hz" << 60 << false;
    QTest::newRow("freq empty") << int(FreqField) << "" << f << q << 0 << "250Hz" << 60 << false;
    // The default locale is German, yet "1,000" is refused, so the comma is not read as a
    // separator here.
    QTest::newRow("freq 1,000") << int(FreqField) << "1,000" << f << q << 0 << "250Hz" << 60 << false;

    // Q is clamped to 0.3–15. A typed 20 is shown as "15", without a decimal.
    QTest::newRow("Q 20") << int(QField) << "20" << f << 15.f << 0 << "15" << 60 << true;
    QTest::newRow("Q 0.1") << int(QField) << "0.1" << f << 0.3f << 0 << "0.3" << 60 << true;
    QTest::newRow("Q 2.5") << int(QField) << "2.5" << f << 2.5f << 0 << "2.5" << 60 << true;
    QTest::newRow("Q abc") << int(QField) << "abc" << f << q << 0 << "1" << 60 << false;
    QTest::newRow("Q empty") << int(QField) << "" << f << q << 0 << "1" << 60 << false;
    // "2,5" is refused although the German locale writes it so. Only a decimal point is accepted.
    QTest::newRow("Q 2,5") << int(QField) << "2,5" << f << q << 0 << "1" << 60 << false;

    // Gain is stored in tenths, and the slider shows (tenths + 120) / 2 with integer division. For
    // example 30 gives 75, and -25 gives 95 / 2 = 47.
    QTest::newRow("gain 3") << int(GainField) << "3" << f << q << 30 << "3.0dB" << 75 << true;
    QTest::newRow("gain -2.5dB") << int(GainField) << "-2.5dB" << f << q << -25 << "-2.5dB" << 47 << true;
    QTest::newRow("gain 5dB") << int(GainField) << "5dB" << f << q << 50 << "5.0dB" << 85 << true;
    QTest::newRow("gain 5db") << int(GainField) << "5db" << f << q << 50 << "5.0dB" << 85 << true;
    QTest::newRow("gain 5DB") << int(GainField) << "5DB" << f << q << 50 << "5.0dB" << 85 << true;
    // 1.25 dB rounds to 13 tenths, shown as "1.3dB", with slider (13 + 120) / 2 = 66. For -1.25 dB
    // the values are -13 and 53.
    QTest::newRow("gain 1.25") << int(GainField) << "1.25" << f << q << 13 << "1.3dB" << 66 << true;
    QTest::newRow("gain -1.25") << int(GainField) << "-1.25" << f << q << -13 << "-1.3dB" << 53 << true;
    // Gain is clamped to ±12 dB, which puts the slider at its ends, 120 and 0.
    QTest::newRow("gain 20") << int(GainField) << "20" << f << q << 120 << "12.0dB" << 120 << true;
    QTest::newRow("gain -20dB") << int(GainField) << "-20dB" << f << q << -120 << "-12.0dB" << 0 << true;
    QTest::newRow("gain 3.") << int(GainField) << "3." << f << q << 30 << "3.0dB" << 75 << true;
    QTest::newRow("gain abc") << int(GainField) << "abc" << f << q << 0 << "0.0dB" << 60 << false;
    QTest::newRow("gain empty") << int(GainField) << "" << f << q << 0 << "0.0dB" << 60 << false;
    // A suffix without a number is refused like any other non-number.
    QTest::newRow("gain dB alone") << int(GainField) << "dB" << f << q << 0 << "0.0dB" << 60 << false;
}

// Typing alone does not commit; the Return key below is what makes the table act on the text.
void TestBandEditing::entries()
{
    QFETCH(int, kind);
    QFETCH(QString, typed);
    QFETCH(float, freq);
    QFETCH(float, q);
    QFETCH(int, gain);
    QFETCH(QString, shown);
    QFETCH(int, slider);
    QFETCH(bool, sent);
    BandTable table(ChannelMusic);
    startValues(table);
    // Clearing the selection first means a selected band 1 afterwards can only come from the
    // entry.
    Chartview::selected = Chartview::NoSelection;

    MyLineEdit *field = table.field(BandKind(kind), Band);
    field->setText(typed);
    QTest::keyClick(field, Qt::Key_Return);

    // The record holds gain as a float count of tenths, hence the conversion of the int column.
    QCOMPARE(table.record().freq[Band], freq);
    QCOMPARE(table.record().q[Band], q);
    QCOMPARE(table.record().gain[Band], float(gain));
    QCOMPARE(field->text(), shown);
    QCOMPARE(table.slider(Band)->value(), slider);
    const Held held = heldByChart(table.chart, Band);
    if (sent) {
        QCOMPARE(table.sent(), (QList<SentMessage>{
                                   bandMessage(2, Band, qRound(q * 10), gain, int(freq))}));
        QCOMPARE(Chartview::selectedIndex(), Band);
        QCOMPARE(held.freq, freq);
        QCOMPARE(held.q, q);
        QCOMPARE(held.gainDb, gain / 10.f);
    } else {
        QCOMPARE(table.sent(), QList<SentMessage>());
        QCOMPARE(Chartview::selectedIndex(), int(Chartview::NoSelection));
        // A refused entry sends nothing and selects no band, and the chart keeps the start
        // frequency.
        QCOMPARE(held.freq, StartFreq);
    }
}

// Slider value v stands for 2v − 120 tenths. So 77 gives 34, shown as "3.4dB", and 47 gives −26.
// Slider steps therefore reach only even tenths.
void TestBandEditing::sliderScale_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("tenths");
    QTest::addColumn<QString>("shown");
    QTest::newRow("77") << 77 << 34 << "3.4dB";
    QTest::newRow("0") << 0 << -120 << "-12.0dB";
    QTest::newRow("120") << 120 << 120 << "12.0dB";
    QTest::newRow("60") << 60 << 0 << "0.0dB";
    QTest::newRow("47") << 47 << -26 << "-2.6dB";
}

void TestBandEditing::sliderScale()
{
    QFETCH(int, value);
    QFETCH(int, tenths);
    QFETCH(QString, shown);
    BandTable table(ChannelEffect);
    // Away from every value of the table, so each one is a change.
    startValues(table, 1000, 2, 51);

    table.slider(Band)->setValue(value);

    QCOMPARE(table.record().gain[Band], float(tenths));
    QCOMPARE(table.field(GainField, Band)->text(), shown);
    QCOMPARE(heldByChart(table.chart, Band).gainDb, tenths / 10.f);
    // The effect channel's group is 4. The unchanged Q of 2 goes out as 20, and the frequency
    // stays at 1000.
    QCOMPARE(table.sent(), QList<SentMessage>{bandMessage(4, Band, 20, tenths, 1000)});
}

// While updatingFromChart is set, the slider and the gain entry update the record and the field
// but send nothing.
void TestBandEditing::chartDragWritesWithoutSending()
{
    BandTable table(ChannelMusic);
    startValues(table);
    table.form->updatingFromChart = true;
    table.slider(Band)->setValue(77);
    table.field(GainField, Band)->setText("3.5dB");
    QTest::keyClick(table.field(GainField, Band), Qt::Key_Return);
    table.form->updatingFromChart = false;

    // The slider's own step is stored; the host stores the exact value next.
    QCOMPARE(table.record().gain[Band], 34.f);
    QCOMPARE(table.field(GainField, Band)->text(), QStringLiteral("3.5dB"));
    QCOMPARE(table.sent(), QList<SentMessage>());
}

// Each row applies one key press or one wheel turn to a focused field of band 1. From and to are
// record values: hertz, Q, or gain tenths.
void TestBandEditing::steps_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("how"); // Qt::Key_Up, Qt::Key_Down, or a wheel delta
    QTest::addColumn<float>("from");
    QTest::addColumn<float>("to");
    QTest::addColumn<QString>("shown");

    const int up = Qt::Key_Up;
    const int down = Qt::Key_Down;
    const int away = 120;    // the wheel turned away from the user
    const int towards = -120;
    // Frequency keys step by 1 Hz. A wheel notch moves 1000 Hz down by 5, but 150 Hz up by only 2.
    QTest::newRow("1000 Hz up") << int(FreqField) << up << 1000.f << 1001.f << "1001Hz";
    QTest::newRow("1000 Hz wheel down") << int(FreqField) << towards << 1000.f << 995.f << "995Hz";
    QTest::newRow("150 Hz wheel up") << int(FreqField) << away << 150.f << 152.f << "152Hz";
    QTest::newRow("150 Hz down") << int(FreqField) << down << 150.f << 149.f << "149Hz";
    QTest::newRow("20000 Hz up") << int(FreqField) << up << 20000.f << 20000.f << "20000Hz";
    QTest::newRow("20 Hz down") << int(FreqField) << down << 20.f << 20.f << "20Hz";
    // Starting far above the top, one step down lands on 20000 Hz.
    QTest::newRow("index 65535 down") << int(FreqField) << down << 646800.f << 20000.f << "20000Hz";
    QTest::newRow("0 Hz up") << int(FreqField) << up << 0.f << 20.f << "20Hz";

    // Q steps by 0.1 from the value rounded to a tenth, so 1.26 goes up to 1.4. At the top the
    // field shows "15.0", where a typed entry shows "15".
    QTest::newRow("Q 1.0 up") << int(QField) << up << 1.f << 1.1f << "1.1";
    QTest::newRow("Q 2.0 wheel down") << int(QField) << towards << 2.f << 1.9f << "1.9";
    QTest::newRow("Q 1.26 up, to a tenth") << int(QField) << up << 1.26f << 1.4f << "1.4";
    QTest::newRow("Q 15 up") << int(QField) << up << 15.f << 15.f << "15.0";
    QTest::newRow("Q 0.3 down") << int(QField) << down << 0.3f << 0.3f << "0.3";
    QTest::newRow("Q 0 wheel up") << int(QField) << away << 0.f << 0.3f << "0.3";

    // Gain steps by 2 tenths, that is 0.2 dB. An out-of-range 13.5 dB goes up to 12.0 and down to
    // 11.8, as if first clamped to 12.0.
    QTest::newRow("gain 0 up") << int(GainField) << up << 0.f << 2.f << "0.2dB";
    QTest::newRow("gain 3.5 wheel down") << int(GainField) << towards << 35.f << 33.f << "3.3dB";
    QTest::newRow("gain 12 wheel up") << int(GainField) << away << 120.f << 120.f << "12.0dB";
    QTest::newRow("gain -12 down") << int(GainField) << down << -120.f << -120.f << "-12.0dB";
    QTest::newRow("gain 13.5 up") << int(GainField) << up << 135.f << 120.f << "12.0dB";
    QTest::newRow("gain 13.5 down") << int(GainField) << down << 135.f << 118.f << "11.8dB";
}

// The nested conditional picks the one of freq, q or gain that the row's kind edits. The other two
// keep their start values; gain starts at 40 tenths.
void TestBandEditing::steps()
{
    QFETCH(int, kind);
    QFETCH(int, how);
    QFETCH(float, from);
    QFETCH(float, to);
    QFETCH(QString, shown);
    BandTable table(ChannelMusic);
    float freq = StartFreq;
    float q = StartQ;
    float gain = 40;
    (kind == FreqField ? freq : kind == QField ? q : gain) = from;
    startValues(table, freq, q, gain);
    // The step handlers act only with the focus on the field. stepsNeedTheFocus shows that nothing
    // happens without it.
    QVERIFY(table.showActive());
    MyLineEdit *field = table.field(BandKind(kind), Band);
    QVERIFY(table.focus(field));
    // Cleared after focusing, so only the step's message is counted.
    table.writes->clear();

    if (how == Qt::Key_Up || how == Qt::Key_Down)
        QTest::keyClick(field, Qt::Key(how));
    else
        turnWheel(field, how);

    (kind == FreqField ? freq : kind == QField ? q : gain) = to;
    QCOMPARE(table.record().freq[Band], freq);
    QCOMPARE(table.record().q[Band], q);
    QCOMPARE(table.record().gain[Band], gain);
    QCOMPARE(field->text(), shown);
    // Gain 40 tenths puts the slider at (40 + 120) / 2 = 80.
    QCOMPARE(table.slider(Band)->value(), (int(gain) + 120) / 2);
    const Held held = heldByChart(table.chart, Band);
    QCOMPARE(held.freq, qBound(20.f, freq, 20000.f));
    QCOMPARE(held.q, q);
    QCOMPARE(held.gainDb, gain / 10);
    // At the ends too: the band goes out again.
    QCOMPARE(table.sent(), (QList<SentMessage>{bandMessage(2, Band, qRound(q * 10), int(gain),
                                                           int(freq))}));
}

// The focus stays on band 0's slider while the keys go straight to band 1's fields. The record
// must not change and nothing may be sent.
void TestBandEditing::stepsNeedTheFocus()
{
    BandTable table(ChannelMusic);
    startValues(table);
    QVERIFY(table.showActive());
    QVERIFY(table.focus(table.slider(0)));
    table.writes->clear();
    for (BandKind kind : {FreqField, QField, GainField}) {
        QTest::keyClick(table.field(kind, Band), Qt::Key_Up);
        QTest::keyClick(table.field(kind, Band), Qt::Key_Down);
    }
    QCOMPARE(table.record().freq[Band], StartFreq);
    QCOMPARE(table.record().q[Band], StartQ);
    QCOMPARE(table.record().gain[Band], StartGain);
    QCOMPARE(table.sent(), QList<SentMessage>());
}

// Channel 0 has seven bands and channel 2 has three. Left and Right wrap around the row, and Home
// and End jump to the first and last band. Page Up cycles gain → Q → frequency → gain within a
// column, and Page Down goes the other way.
void TestBandEditing::focusMoves_data()
{
    QTest::addColumn<int>("channel");
    QTest::addColumn<bool>("graphic");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("band");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("toKind");
    QTest::addColumn<int>("toBand");

    // Short names for the four rows of a band's column.
    const int f = FreqField, q = QField, g = GainField, s = GainSlider;
    // Seven bands: columns 1 to 7.
    QTest::newRow("7: Left on column 1") << 0 << false << f << 0 << int(Qt::Key_Left) << f << 6;
    QTest::newRow("7: Right on column 7") << 0 << false << f << 6 << int(Qt::Key_Right) << f << 0;
    QTest::newRow("7: Home on column 1") << 0 << false << f << 0 << int(Qt::Key_Home) << f << 0;
    QTest::newRow("7: End on column 7") << 0 << false << q << 6 << int(Qt::Key_End) << q << 6;
    QTest::newRow("7: Home on column 5") << 0 << false << g << 4 << int(Qt::Key_Home) << g << 0;
    QTest::newRow("7: End on column 2") << 0 << false << q << 1 << int(Qt::Key_End) << q << 6;
    QTest::newRow("7: Left on column 4") << 0 << false << q << 3 << int(Qt::Key_Left) << q << 2;
    QTest::newRow("7: Right on column 3") << 0 << false << g << 2 << int(Qt::Key_Right) << g << 3;
    QTest::newRow("7: PgUp on gain") << 0 << false << g << 3 << int(Qt::Key_PageUp) << q << 3;
    QTest::newRow("7: PgUp on Q") << 0 << false << q << 3 << int(Qt::Key_PageUp) << f << 3;
    QTest::newRow("7: PgUp on freq") << 0 << false << f << 3 << int(Qt::Key_PageUp) << g << 3;
    QTest::newRow("7: PgDn on freq") << 0 << false << f << 5 << int(Qt::Key_PageDown) << q << 5;
    QTest::newRow("7: PgDn on Q") << 0 << false << q << 5 << int(Qt::Key_PageDown) << g << 5;
    QTest::newRow("7: PgDn on gain") << 0 << false << g << 5 << int(Qt::Key_PageDown) << f << 5;
    // The slider row wraps around just like the fields do.
    QTest::newRow("7: slider Left on column 1") << 0 << false << s << 0 << int(Qt::Key_Left) << s << 6;
    QTest::newRow("7: slider Right on column 7") << 0 << false << s << 6 << int(Qt::Key_Right) << s << 0;
    QTest::newRow("7: slider Left on column 5") << 0 << false << s << 4 << int(Qt::Key_Left) << s << 3;
    QTest::newRow("7: slider Right on column 5") << 0 << false << s << 4 << int(Qt::Key_Right) << s << 5;
    // Three bands: the placeholders of columns 4 to 10 are never reached.
    QTest::newRow("3: Right on column 3") << 2 << false << f << 2 << int(Qt::Key_Right) << f << 0;
    QTest::newRow("3: Left on column 1") << 2 << false << s << 0 << int(Qt::Key_Left) << s << 2;
    QTest::newRow("3: End on column 1") << 2 << false << g << 0 << int(Qt::Key_End) << g << 2;
    QTest::newRow("3: Right on column 2") << 2 << false << q << 1 << int(Qt::Key_Right) << q << 2;
    QTest::newRow("3: Left on column 2") << 2 << false << f << 1 << int(Qt::Key_Left) << f << 0;
    // Graphic mode: the gain row moves as before.
    QTest::newRow("graphic: Left on column 1") << 0 << true << g << 0 << int(Qt::Key_Left) << g << 6;
    QTest::newRow("graphic: Right on column 4") << 0 << true << g << 3 << int(Qt::Key_Right) << g << 4;
}

// Besides the new focus, every row expects the chart to select the band the focus moved to.
void TestBandEditing::focusMoves()
{
    QFETCH(int, channel);
    QFETCH(bool, graphic);
    QFETCH(int, kind);
    QFETCH(int, band);
    QFETCH(int, key);
    QFETCH(int, toKind);
    QFETCH(int, toBand);
    BandTable table(channel);
    if (graphic)
        table.form->setEqMode(2);
    QVERIFY(table.showActive());
    QWidget *start = table.widget(BandKind(kind), band);
    QVERIFY(table.focus(start));

    QTest::keyClick(start, Qt::Key(key));

    QWidget *expected = table.widget(BandKind(toKind), toBand);
    // The focus may change only after queued events, so the check is polled. On failure it reports
    // the object name of the widget that has the focus.
    QTRY_VERIFY2(expected->hasFocus(), qPrintable(QApplication::focusWidget()->objectName()));
    QCOMPARE(Chartview::selectedIndex(), toBand);
}

// Band 1 starts at 1000 Hz, Q 2.5 and −3.5 dB, and the refresh is the reload in startValues. The
// frequency field is then left twice without an edit, yet exactly one message of these values is
// expected, and the text stays "1000Hz".
void TestBandEditing::leavingAfterRefreshSendsOnce()
{
    BandTable table(ChannelMusic);
    startValues(table, 1000, 2.5f, -35);
    QVERIFY(table.showActive());
    QVERIFY(table.focus(table.slider(0)));
    MyLineEdit *freq = table.field(FreqField, Band);
    QVERIFY(table.focus(freq));
    table.writes->clear();

    QVERIFY(table.focus(table.slider(0)));
    QVERIFY(table.focus(freq));
    QVERIFY(table.focus(table.slider(0)));

    QCOMPARE(table.sent(), QList<SentMessage>{bandMessage(2, Band, 25, -35, 1000)});
    QCOMPARE(freq->text(), QStringLiteral("1000Hz"));
}

void TestBandEditing::movingToAnotherBand()
{
    BandTable table(ChannelMusic);
    table.record().freq[2] = 400;
    table.reload();
    QVERIFY(table.showActive());
    MyLineEdit *gain2 = table.field(GainField, 2);
    QVERIFY(table.focus(gain2));
    // Selecting all first makes the typed "3" replace the "0.0dB" text rather than add to it.
    gain2->selectAll();
    QTest::keyClicks(gain2, "3");
    // Cleared after typing, so the expected message comes only from the focus leaving band 2.
    table.writes->clear();

    QVERIFY(table.focus(table.slider(5)));

    // Leaving band 2 commits the uncommitted "3" as 30 tenths, with its Q 1 sent as 10, and
    // selects band 5 on the chart.
    QCOMPARE(table.sent(), QList<SentMessage>{bandMessage(2, 2, 10, 30, 400)});
    QCOMPARE(Chartview::selectedIndex(), 5);
    // Band 2 back to the normal look, its number now white.
    for (BandKind kind : {FreqField, QField, GainField})
        QCOMPARE(backgroundOf(table.widget(kind, 2)), QColor(235, 235, 235));
    // The tolerance of 60 lets anti-aliased text pixels count as the label's white or red.
    const QImage label2 = bandWidgetLookup.bandLabel(2, table.form->ui)->grab().toImage();
    QVERIFY(pixelsNear(label2, Qt::white, 60) > 0);
    QCOMPARE(pixelsNear(label2, QColor(236, 36, 36), 60), 0);
    // Band 5 highlighted: light blue fields, a red number, and the lit handle
    // also while another widget of the band has the focus.
    QVERIFY(table.focus(table.field(GainField, 5)));
    for (BandKind kind : {FreqField, QField, GainField})
        QCOMPARE(backgroundOf(table.widget(kind, 5)), QColor(189, 224, 255));
    const QImage label5 = bandWidgetLookup.bandLabel(5, table.form->ui)->grab().toImage();
    QVERIFY(pixelsNear(label5, QColor(236, 36, 36), 60) > 0);
    const QImage slider5 = table.slider(5)->grab().toImage();
    QVERIFY(pixelsNear(slider5, HandleLit) > 0);
    QCOMPARE(pixelsNear(slider5, HandleUnlit), 0);
    // Any other band's slider keeps the unlit handle.
    const QImage slider4 = table.slider(4)->grab().toImage();
    QVERIFY(pixelsNear(slider4, HandleUnlit) > 0);
    QCOMPARE(pixelsNear(slider4, HandleLit), 0);
}

// The press is at pointAt(5000, -20) on the chart. The slider of band 2 has the focus beforehand.
void TestBandEditing::pressOnTheChartKeepsTheBandSelected()
{
    BandTable table(ChannelMusic);
    QVERIFY(table.showActive());
    QVERIFY(table.focus(table.slider(2)));
    QCOMPARE(Chartview::selectedIndex(), 2);
    // A press on empty plot selects nothing and takes the focus to the
    // chart; the slider that loses it selects its band on the chart again.
    QTest::mousePress(table.chart, Qt::LeftButton, Qt::NoModifier,
                      table.chart->pointAt(5000, -20).toPoint());
    QVERIFY(table.chart->hasFocus());
    QCOMPARE(Chartview::selectedIndex(), 2);
    // After the press the chart still shows two readout texts.
    QCOMPARE(table.chart->readoutTexts().size(), 2);
}

// The effect channel's first gain is set to −35 only to appear in the refresh line. The table
// under test is on the music channel.
void TestBandEditing::debugLines()
{
    BandTable table(ChannelMusic);
    startValues(table);
    AllData::EqChannels[ChannelEffect].gain[0] = -35;
    MessageLog log(MessageLog::DebugLines);

    table.form->refresh();
    table.field(GainField, Band)->setText("3dB");
    QTest::keyClick(table.field(GainField, Band), Qt::Key_Return);
    table.slider(Band)->setValue(77);

    // Each begins with where it was written, then the values the table
    // worked with: the effect channel's first gain for a refresh, the text
    // and the tenths read from it for an entry, and for the slider its
    // value, the tenths, the stored gain, the channel and the band.
    const QStringList expected{"Eq更新值： -35 -35.0 -115", "Eq键入1： 3dB", "Eq键入2： 30",
                               "Eq增益1： 77 34 34 0 1"};
    // The link traces what it is handed; the table's own lines are these.
    const QStringList lines = log.lines().filter(QStringLiteral("form1.cpp"));
    // Checking the count first fails on a missing or extra line before any line is matched.
    QCOMPARE(lines.size(), expected.size());
    for (int i = 0; i < lines.size(); ++i) {
        // The pattern accepts any path before form1.cpp and any line number. The expected text is
        // escaped because it contains dots.
        const QRegularExpression line("^【.*form1\\.cpp:\\d+】 " + QRegularExpression::escape(expected.at(i)) + "$");
        QVERIFY2(line.match(lines.at(i)).hasMatch(), qPrintable(lines.at(i)));
    }
}

PANEL_TEST_MAIN(TestBandEditing)
#include "tst_bandediting.moc"
