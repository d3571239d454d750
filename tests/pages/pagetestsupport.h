#pragma once

#include <QApplication>
#include <QByteArray>
#include <QLineEdit>
#include <QList>
#include <QLocale>
#include <QSignalSpy>
#include <QString>
#include <QValidator>
#include <QVariant>
#include <QWidget>
#include <QtTest>

// One message a page handed to the link.
struct SentMessage {
    QByteArray flag;
    QByteArray frame;
    bool operator==(const SentMessage &o) const { return flag == o.flag && frame == o.frame; }
};

Q_DECLARE_METATYPE(SentMessage)

inline char *toString(const SentMessage &m)
{
    return qstrdup(QByteArray("flag " + m.flag.toHex(' ') + " frame " + m.frame.toHex(' ')).constData());
}

// The messages a CommunicationWrite spy has recorded, in order.
inline QList<SentMessage> sentMessages(const QSignalSpy &spy)
{
    QList<SentMessage> out;
    for (const QList<QVariant> &args : spy)
        out.append({args.at(0).toByteArray(), args.at(1).toByteArray()});
    return out;
}

// A byte-value message written out by hand: A5 "t6093" 04, group, item,
// value, the low byte of their sum; marker 35 82 group item.
inline SentMessage byteValueMessage(int group, int item, int value)
{
    const char body[] = {char(group), char(item), char(value), char(group + item + value)};
    return {QByteArray("\x35\x82", 2) + char(group) + char(item),
            QByteArray("\xA5t6093\x04", 7) + QByteArray(body, 4)};
}

// A message written out from the body the device reads, e.g. "04 07 03 0E":
// A5 "t6093", the body's length, the body; the marker 35 82 and the body's
// first two bytes.
inline SentMessage messageWithBody(const char *hexBody)
{
    const QByteArray body = QByteArray::fromHex(hexBody);
    return {QByteArray("\x35\x82", 2) + body.left(2),
            QByteArray("\xA5t6093", 6) + char(body.size()) + body};
}

// The widgets that Tab reaches, in order, starting at first: the focus
// chain without the widgets that take no focus.
inline QList<QWidget *> tabOrder(QWidget *first, int count)
{
    QList<QWidget *> order{first};
    for (QWidget *w = first->nextInFocusChain(); order.size() < count && w != first;
         w = w->nextInFocusChain()) {
        if (w->focusPolicy() & Qt::TabFocus)
            order << w;
    }
    return order;
}

// Whether field id of a page built while locale is the default locale
// accepts text as it stands.
template<typename Page>
bool acceptedUnder(const QLocale &locale, int id, QString text)
{
    const QLocale before;
    QLocale::setDefault(locale);
    Page page(nullptr);
    QLocale::setDefault(before);
    int pos = 0;
    return page.lineEdit(id)->validator()->validate(text, pos) == QValidator::Acceptable;
}

// Shows the window and makes it the active one, so that focus, keys and the
// wheel work in it; false when it did not become active.
inline bool showActive(QWidget *window)
{
    window->show();
    QApplication::setActiveWindow(window);
    return QTest::qWaitForWindowActive(window);
}

// Shows the window as showActive() does and gives the field the focus, as a
// user's click does; false when the window or the field did not get it.
inline bool focusIn(QWidget *window, QWidget *field)
{
    if (!showActive(window))
        return false;
    field->setFocus();
    return QTest::qWaitFor([field] { return field->hasFocus(); });
}

// Gives the field the focus as focusIn() does and types text over what it
// shows, then Return, as a user does; false when the window or the field did
// not get the focus.
inline bool typeAndReturn(QWidget *window, QLineEdit *field, const QString &text)
{
    if (!focusIn(window, field))
        return false;
    field->selectAll();
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Return);
    return true;
}
