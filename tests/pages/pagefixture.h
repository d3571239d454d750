#pragma once

#include "pagetestsupport.h"
#include "registeredchart.h"
#include "switchbutton.h"
#include "testenvironment.h"

#include <QLabel>
#include <QSignalSpy>
#include <QString>
#include <QtTest>

#include <functional>
#include <initializer_list>
#include <memory>

// What the tests of a channel page share: every test function starts from
// the model as the program starts with it, with a page of its own (made
// after the channel's response chart, for a page that moves a chart's
// handles) and a spy on the messages the page hands to the link. A test
// class derives from QObject first and from this second; its init() calls
// openPage() and its cleanup() closePage().
template<typename Page>
class PageFixture
{
protected:
    // chartChannel: the channel whose chart is registered for the test
    // function; -1 for none.
    void openPage(int chartChannel = -1)
    {
        TestEnvironment::reset();
        if (chartChannel >= 0)
            chart = std::make_unique<RegisteredChart>(chartChannel);
        page = std::make_unique<Page>(nullptr);
        writes = std::make_unique<QSignalSpy>(page.get(), &Page::CommunicationWrite);
    }

    // The page goes before its chart, as in the equaliser page.
    void closePage()
    {
        writes.reset();
        page.reset();
        chart.reset();
    }

    QList<SentMessage> sent() const { return sentMessages(*writes); }

    QLabel *label(const char *name) const { return page->template findChild<QLabel *>(name); }

    // Field id set to text and finished with Return, without the focus.
    void type(int id, const QString &text)
    {
        page->lineEdit(id)->setText(text);
        QTest::keyClick(page->lineEdit(id), Qt::Key_Return);
    }

    // For a page with a chart: runs step on the chart as the equaliser page
    // leaves it between two draws (not drawn, with `selection` chosen), then
    // checks that handle `which` stands at hz and the other where it stood,
    // and that the page drew the chart, which clears the selection, exactly
    // when redrawn.
    void checkHandleFollows(int selection, int which, int hz, bool redrawn,
                            const std::function<void()> &step)
    {
        chart->chart.setChartEnabled(false);
        Chartview::selected = selection;
        const float otherHz = chart->handleHz(1 - which);
        step();
        QCOMPARE(chart->handleHz(which), float(hz));
        QCOMPARE(chart->handleHz(1 - which), otherHz);
        QCOMPARE(chart->chart.isChartEnabled(), redrawn);
        QCOMPARE(Chartview::selectedIndex(), redrawn ? int(Chartview::NoSelection) : selection);
    }

    // A text typed into field id and whether its validator lets it finish.
    struct FieldCase {
        const char *name;
        int id;
        const char *text;
        bool accepted;
    };
    // The rows of a test of the fields' validators: every case under the C
    // locale, then every case under German, whose separators are others.
    static void addFieldCases(std::initializer_list<FieldCase> cases)
    {
        QTest::addColumn<bool>("german");
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        for (const bool german : {false, true}) {
            for (const FieldCase &c : cases) {
                QTest::addRow("%s%s", german ? "German: " : "C: ", c.name)
                    << german << c.id << QString::fromLatin1(c.text) << c.accepted;
            }
        }
    }
    // The test of one such row, on a page made under its locale.
    static void checkFieldCase()
    {
        QFETCH(bool, german);
        QFETCH(int, id);
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        const QLocale locale = german ? QLocale(QLocale::German, QLocale::Germany) : QLocale::c();
        QCOMPARE(acceptedUnder<Page>(locale, id, text), accepted);
    }

    // The test of a row (model, afterClick) for the page's switch (named
    // widget_ONOFF on every page): the switch's model static set to model
    // and the page refreshed, which keeps the value and sends nothing; then
    // a click, which sends afterClick as the byte value (group, item).
    void checkSwitchFromRefresh(int &modelStatic, int group, int item)
    {
        QFETCH(int, model);
        QFETCH(int, afterClick);
        modelStatic = model;
        page->refresh();
        QCOMPARE(modelStatic, model);
        QTest::mouseClick(page->template findChild<QWidget *>(QStringLiteral("widget_ONOFF")),
                          Qt::LeftButton);
        QCOMPARE(sent(), QList<SentMessage>{byteValueMessage(group, item, afterClick)});
    }

    // The page's switch (widget_ONOFF on every page) looks, off and on, as
    // the reference switch set up as the page's switch is to be.
    void checkSwitchLooks(SwitchButton &reference)
    {
        auto *own = page->template findChild<SwitchButton *>(QStringLiteral("widget_ONOFF"));
        reference.setFont(own->font());
        own->grab(); // lays the page out
        reference.resize(own->size());
        for (const bool on : {true, false}) {
            own->setChecked(on);
            reference.setChecked(on);
            QCOMPARE(own->grab().toImage(), reference.grab().toImage());
        }
    }

    // The same for the pages' common on/off switch: "OFF" in dark grey and
    // "ON" in blue, the knob inside a capsule.
    void checkOnOffSwitchLooks()
    {
        QWidget holder; // a child, as the page's own
        SwitchButton reference(&holder);
        reference.setText(QStringLiteral("OFF"), QStringLiteral("ON"));
        reference.setTextColor(QColor(55, 55, 55), QColor(0, 151, 251));
        reference.setButtonStyle(SwitchButton::ButtonStyle_CircleIn);
        checkSwitchLooks(reference);
    }

    std::unique_ptr<RegisteredChart> chart;
    std::unique_ptr<Page> page;
    std::unique_ptr<QSignalSpy> writes;
};
