// The integer validator that reads the same in every locale.

#include "plainintvalidator.h"
#include "testmain.h"

#include <QtTest>

class TestPlainIntValidator : public QObject
{
    Q_OBJECT

private slots:
    void validate_data();
    void validate();
};

void TestPlainIntValidator::validate_data()
{
    QTest::addColumn<bool>("german");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("state");

    // Every row is added once for the C locale and once for German with the same expected state,
    // so the result must not depend on the default locale. Neither a comma nor a dot is taken as a
    // group separator.
    for (const bool german : {false, true}) {
        const char *const where = german ? "German: " : "C: ";
        QTest::addRow("%s1,001", where) << german << "1,001" << int(QValidator::Invalid);
        QTest::addRow("%s1.001", where) << german << "1.001" << int(QValidator::Invalid);
        QTest::addRow("%s1001", where) << german << "1001" << int(QValidator::Acceptable);
        QTest::addRow("%s20", where) << german << "20" << int(QValidator::Acceptable);
        // 19 and 1002 lie outside 20..1001 yet are Intermediate, not Invalid.
        QTest::addRow("%s19", where) << german << "19" << int(QValidator::Intermediate);
        QTest::addRow("%s1002", where) << german << "1002" << int(QValidator::Intermediate);
    }
}

void TestPlainIntValidator::validate()
{
    QFETCH(bool, german);
    QFETCH(QString, text);
    QFETCH(int, state);
    // The default locale is changed only around construction and restored at once, so the
    // validator is built under the chosen locale and later tests see the old default.
    const QLocale before;
    QLocale::setDefault(german ? QLocale(QLocale::German, QLocale::Germany) : QLocale::c());
    PlainIntValidator validator(20, 1001, nullptr);
    QLocale::setDefault(before);
    int pos = 0;
    QCOMPARE(int(validator.validate(text, pos)), state);
}

PANEL_TEST_MAIN(TestPlainIntValidator)
#include "tst_plainintvalidator.moc"
