// The band widget lookup: band index to widget in a band table's form, and
// the range operations over bands.

#include "bandwidgetlookup.h"
#include "dslider.h"
#include "form1ui.h"
#include "mylineedit.h"
#include "testmain.h"

#include <QLabel>
#include <QtTest>

namespace {

// The five lookups by kind, with the name stem of their widgets.
QWidget *lookUp(int kind, int band, const Ui_Form1 *form)
{
    // The kind number picks the lookup: 0 frequency edit, 1 Q edit, 2 gain edit, 3 gain slider,
    // and any other value the band label. Stems, Classes and the kind field of Ranges are all
    // indexed by this same number, so their order must follow this switch.
    switch (kind) {
    case 0: return bandWidgetLookup.freqEdit(band, form);
    case 1: return bandWidgetLookup.qEdit(band, form);
    case 2: return bandWidgetLookup.gainEdit(band, form);
    case 3: return bandWidgetLookup.gainSlider(band, form);
    default: return bandWidgetLookup.bandLabel(band, form);
    }
}

// Each stem plus the one-based band number is the object name the lookup must return. For example,
// kind 2 at band 8 expects "lineEdit_Gain_9".
const char *const Stems[] = {"lineEdit_Freq_", "lineEdit_QValue_", "lineEdit_Gain_",
                             "Slider__Gain_", "label"};
// These are the class names that metaObject must report for each kind, in the same order as Stems.
const char *const Classes[] = {"MyLineEdit", "MyLineEdit", "MyLineEdit", "DSlider", "QLabel"};

using RangeOperation = void (BandWidgetLookup::*)(int, int, const Ui_Form1 *, bool) const;

// Each range operation, the kind it acts on and whether it sets visibility
// (else the enabled state).
const struct {
    // This is a pointer to a const member function, called through .* with the range ends, the
    // form and the on/off flag.
    RangeOperation operation;
    // The kind selects which lookup the ranges test uses to read back every band after the
    // operation.
    int kind;
    // When true, the test checks isHidden; when false, it checks that the widget is not enabled.
    bool visibility;
} Ranges[] = {
    {&BandWidgetLookup::setFreqEditsVisible, 0, true},
    {&BandWidgetLookup::setQEditsVisible, 1, true},
    {&BandWidgetLookup::setGainEditsVisible, 2, true},
    {&BandWidgetLookup::setGainSlidersVisible, 3, true},
    {&BandWidgetLookup::setBandLabelsVisible, 4, true},
    {&BandWidgetLookup::setFreqEditsEnabled, 0, false},
    {&BandWidgetLookup::setQEditsEnabled, 1, false},
    {&BandWidgetLookup::setGainEditsEnabled, 2, false},
    {&BandWidgetLookup::setGainSlidersEnabled, 3, false},
    {&BandWidgetLookup::setBandLabelsEnabled, 4, false},
};

} // namespace

class TestBandWidgetLookup : public QObject
{
    Q_OBJECT

private slots:
    // The form is built once on owner and shared, because lookups only reads it; ranges builds a
    // form of its own since it changes widget state.
    void initTestCase() { form.setupUi(&owner); }
    void lookups_data();
    void lookups();
    void ranges_data();
    void ranges();

private:
    QWidget owner;
    Ui_Form1 form;
};

// Each kind gets five rows. Bands 0, 8 and 30 map to the one-based names 1, 9 and 31. Bands 31 and
// -1 lie outside the 31 bands, so they carry an empty name, meaning a null result is expected.
void TestBandWidgetLookup::lookups_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("band");
    QTest::addColumn<QString>("name"); // empty: no widget
    for (int kind = 0; kind < 5; ++kind) {
        const QString stem = QString::fromLatin1(Stems[kind]);
        QTest::addRow("%s band 0", Stems[kind]) << kind << 0 << stem + "1";
        QTest::addRow("%s band 8", Stems[kind]) << kind << 8 << stem + "9";
        QTest::addRow("%s band 30", Stems[kind]) << kind << 30 << stem + "31";
        QTest::addRow("%s band 31", Stems[kind]) << kind << 31 << QString();
        QTest::addRow("%s band -1", Stems[kind]) << kind << -1 << QString();
    }
}

void TestBandWidgetLookup::lookups()
{
    QFETCH(int, kind);
    QFETCH(int, band);
    QFETCH(QString, name);
    QWidget *w = lookUp(kind, band, &form);
    if (name.isEmpty()) {
        QVERIFY(w == nullptr);
        return;
    }
    QVERIFY(w != nullptr);
    QCOMPARE(w->objectName(), name);
    QCOMPARE(w->metaObject()->className(), Classes[kind]);
    // findChild checks that the widget returned is the very one named so under owner, not merely
    // another widget with the same name.
    QCOMPARE(owner.findChild<QWidget *>(name), w);
}

// The first and last columns give the bands expected to be touched, with from and to clamped to
// 0..30. The range -3..2 becomes 0..2 and 29..40 becomes 29..30. The reversed range 5..4 touches
// nothing, encoded as first 1 and last 0 so that no band passes the touched test.
void TestBandWidgetLookup::ranges_data()
{
    QTest::addColumn<int>("operation");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("first"); // bands first..last are touched
    QTest::addColumn<int>("last");
    // There are ten operations with five rows each, so 50 rows in all.
    for (int op = 0; op < int(std::size(Ranges)); ++op) {
        const char *stem = Stems[Ranges[op].kind];
        const char *what = Ranges[op].visibility ? "visible" : "enabled";
        QTest::addRow("%s%s 7..30", stem, what) << op << 7 << 30 << 7 << 30;
        QTest::addRow("%s%s 5..4", stem, what) << op << 5 << 4 << 1 << 0;
        QTest::addRow("%s%s 10..10", stem, what) << op << 10 << 10 << 10 << 10;
        QTest::addRow("%s%s -3..2", stem, what) << op << -3 << 2 << 0 << 2;
        QTest::addRow("%s%s 29..40", stem, what) << op << 29 << 40 << 29 << 30;
    }
}

void TestBandWidgetLookup::ranges()
{
    QFETCH(int, operation);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(int, first);
    QFETCH(int, last);
    // Each row gets a fresh form so that widgets hidden or disabled by earlier rows do not leak
    // into this one.
    QWidget host;
    Ui_Form1 fresh;
    fresh.setupUi(&host);
    const auto &range = Ranges[operation];

    (bandWidgetLookup.*range.operation)(from, to, &fresh, false);

    // All 31 bands are checked, so bands outside first..last must have kept their original state.
    for (int band = 0; band < 31; ++band) {
        QWidget *w = lookUp(range.kind, band, &fresh);
        const bool touched = band >= first && band <= last;
        // isHidden is used because host is never shown, and isVisible would be false for every
        // band; isHidden reports only an explicit hide.
        const bool off = range.visibility ? w->isHidden() : !w->isEnabled();
        QVERIFY2(off == touched, qPrintable(w->objectName()));
    }
    // And back again for the same bands.
    (bandWidgetLookup.*range.operation)(from, to, &fresh, true);
    // After the call with true, all 31 bands must be visible or enabled again, including the ones
    // the range never touched.
    for (int band = 0; band < 31; ++band) {
        QWidget *w = lookUp(range.kind, band, &fresh);
        QVERIFY(range.visibility ? !w->isHidden() : w->isEnabled());
    }
}

PANEL_TEST_MAIN(TestBandWidgetLookup)
#include "tst_bandwidgetlookup.moc"
