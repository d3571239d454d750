#include "alldata.h"
#include "deviceaddress.h"
#include "pendingvaluerequests.h"
#include "testmain.h"

#include <QtTest>

// Which requests wait for an answer. The link drops what is sent while it
// is not open, so nothing sent then may wait: over a long session offline,
// every mode recall clicked would otherwise stay waiting until the next
// connect, and every later message would be marked in each of them.
class tst_PendingValueRequests : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestEnvironment::reset(); }
    void requestsWaitOnlyWhileTheLinkIsOpen();
    void editsHeldForEveryRequestButAnswersForNone();
};

void tst_PendingValueRequests::requestsWaitOnlyWhileTheLinkIsOpen()
{
    PendingValueRequests pending;

    // Before the first connect: however many are sent, none waits, and an
    // edit made meanwhile is held for none of them.
    for (int i = 0; i < 3; ++i)
        pending.requested(EchoPlusRev);
    AllData::MicLowCut = 77;
    QVERIFY(pending.keptByOldest().isEmpty());
    QCOMPARE(pending.programmeOfOldest(), DeviceReply::CurrentProgramme);

    // Open: requests wait, oldest first, and hold what is edited after them.
    pending.linkOpened();
    pending.requested(EchoPlusRev);
    pending.requested(EchoPlusEcho);
    QCOMPARE(pending.programmeOfOldest(), int(EchoPlusRev));
    AllData::MicLowCut = 78;
    QVERIFY(pending.keptByOldest().contains('\x01'));
    pending.answered();
    QCOMPARE(pending.programmeOfOldest(), int(EchoPlusEcho));

    // Closed again (a disconnect, a pulled cable, a give-up): what waited is
    // forgotten, and what is sent from now on waits for nothing.
    pending.linkClosed();
    QCOMPARE(pending.programmeOfOldest(), DeviceReply::CurrentProgramme);
    for (int i = 0; i < 3; ++i)
        pending.requested(EchoPlusEcho);
    AllData::MicLowCut = 79;
    QVERIFY(pending.keptByOldest().isEmpty());
    QCOMPARE(pending.programmeOfOldest(), DeviceReply::CurrentProgramme);

    // The next opening starts afresh.
    pending.linkOpened();
    pending.requested(EchoPlusEcho);
    QCOMPARE(pending.programmeOfOldest(), int(EchoPlusEcho));
}

void tst_PendingValueRequests::editsHeldForEveryRequestButAnswersForNone()
{
    PendingValueRequests pending;
    pending.linkOpened();

    // An edit made while two requests wait reaches the device after both:
    // each answer leaves it alone (image byte 128 is the microphone's low
    // cut).
    pending.requested();
    pending.requested();
    AllData::MicLowCut = 77;
    QVERIFY(pending.keptByOldest().at(128) != 0);
    pending.answered();
    QVERIFY(pending.keptByOldest().at(128) != 0);
    pending.answered();

    // What the first answer writes (byte 129, the high curve) is the
    // device's, not an edit: the second answer may replace it.
    pending.requested();
    pending.requested();
    QCOMPARE(pending.keptByOldest().at(129), '\0');
    AllData::MicHCurve += 1;
    pending.answered();
    QCOMPARE(pending.keptByOldest().at(129), '\0');
}

PANEL_TEST_GUILESS_MAIN(tst_PendingValueRequests)
#include "tst_pendingvaluerequests.moc"
