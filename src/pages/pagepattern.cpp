#include "pagepattern.h"

#include "alldata.h"
#include "communicationthread.h"
#include "mapperconnector.h"
#include "switchbutton.h"

#include <QPushButton>
#include <QSignalMapper>

PagePattern::PagePattern(Emitter emitter)
    : emitter(std::move(emitter))
{
}

void PagePattern::connectToLink(QObject *page)
{
    QObject::connect(page, SIGNAL(CommunicationWrite(QByteArray,QByteArray)),
                     CommunicationThread::getInstance(), SLOT(Write(QByteArray,QByteArray)));
}

QSignalMapper *PagePattern::mapRow(QObject *page, const QList<QObject *> &controls,
                                   MapOperation operation, const char *slot, int firstId)
{
    auto *mapper = new QSignalMapper(page);
    int id = firstId;
    for (QObject *control : controls)
        (mapperConnector.*operation)(control, mapper, id++);
    QObject::connect(mapper, SIGNAL(mapped(int)), page, slot);
    return mapper;
}

void PagePattern::markChoice(const QList<QPushButton *> &buttons, int chosen)
{
    for (QPushButton *button : buttons)
        button->setStyleSheet(AllData::StyleNormal);
    if (chosen >= 0 && chosen < buttons.size())
        buttons.at(chosen)->setStyleSheet(AllData::StyleSelected);
}

void PagePattern::refreshSwitch(SwitchButton *button, bool on)
{
    button->setChecked(on);
    button->ChangeBug();
}

int PagePattern::typedValue(const QString &text, const QString &unit)
{
    QString number = text.trimmed();
    if (!unit.isEmpty() && number.endsWith(unit))
        number.chop(unit.size());
    return number.trimmed().toInt(nullptr, 10);
}

bool PagePattern::send(const DeviceMessage &message) const
{
    if (noSend)
        return false;
    emitter(message.flag, message.frame);
    return true;
}
