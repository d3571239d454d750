/*
 * Defines the global mapperConnector and its wiring calls. Each call hands one sender, a
 * caller-owned mapper and an id to wire, together with the signature of a single signal. After
 * wiring, the sender's signal runs the mapper's map(), which the mapper turns into its own mapped
 * signal carrying the id. Several calls differ only in name and wire the same signature.
 */
#include "mapperconnector.h"

#include <QObject>
#include <QSignalMapper>

// Holds no data, so this one instance serves every caller.
MapperConnector mapperConnector;

namespace {

// SIGNAL() strings are matched at run time: a sender without the named signal still compiles, and
// only the connect fails, with a warning.
void wire(QObject *sender, QSignalMapper *mapper, int id, const char *signal)
{
    mapper->setMapping(sender, id);
    QObject::connect(sender, signal, mapper, SLOT(map()));
}

} // namespace

void MapperConnector::mapEditingFinished(QObject *sender, QSignalMapper *mapper, int id) const
{
    wire(sender, mapper, id, SIGNAL(editingFinished()));
}

void MapperConnector::mapClicked(QObject *sender, QSignalMapper *mapper, int id) const
{
    wire(sender, mapper, id, SIGNAL(clicked()));
}

void MapperConnector::mapSliderValueChanged(QObject *sender, QSignalMapper *mapper, int id) const
{
    // mapSliderValueChanged, mapGainSliderValueChanged and mapValueChanged all wire
    // valueChanged(int). The value itself is dropped because map() takes no argument, so the
    // receiver learns only the id.
    wire(sender, mapper, id, SIGNAL(valueChanged(int)));
}

void MapperConnector::mapGainSliderValueChanged(QObject *sender, QSignalMapper *mapper, int id) const
{
    wire(sender, mapper, id, SIGNAL(valueChanged(int)));
}

void MapperConnector::mapEditInSelected(QObject *sender, QSignalMapper *mapper, int id) const
{
    // Wires the same signature as mapSliderInSelected; HSlider emits InSelected and OutSelected
    // when it gains and loses focus.
    wire(sender, mapper, id, SIGNAL(InSelected()));
}

void MapperConnector::mapEditOutSelected(QObject *sender, QSignalMapper *mapper, int id) const
{
    wire(sender, mapper, id, SIGNAL(OutSelected()));
}

void MapperConnector::mapIswheelTo(QObject *sender, QSignalMapper *mapper, int id) const
{
    wire(sender, mapper, id, SIGNAL(IswheelTo()));
}

void MapperConnector::mapIswheelDown(QObject *sender, QSignalMapper *mapper, int id) const
{
    wire(sender, mapper, id, SIGNAL(IswheelDown()));
}

void MapperConnector::mapKeyPressTo(QObject *sender, QSignalMapper *mapper, int id) const
{
    wire(sender, mapper, id, SIGNAL(keyPressTo()));
}

void MapperConnector::mapKeyPressDown(QObject *sender, QSignalMapper *mapper, int id) const
{
    wire(sender, mapper, id, SIGNAL(keyPressDown()));
}

void MapperConnector::mapKeyPressPgUp(QObject *sender, QSignalMapper *mapper, int id) const
{
    wire(sender, mapper, id, SIGNAL(keyPressPgUp()));
}

void MapperConnector::mapKeyPressPgDn(QObject *sender, QSignalMapper *mapper, int id) const
{
    wire(sender, mapper, id, SIGNAL(keyPressPgDn()));
}

void MapperConnector::mapKeyPressHome(QObject *sender, QSignalMapper *mapper, int id) const
{
    wire(sender, mapper, id, SIGNAL(keyPressHome()));
}

void MapperConnector::mapKeyPressEnd(QObject *sender, QSignalMapper *mapper, int id) const
{
    wire(sender, mapper, id, SIGNAL(keyPressEnd()));
}

// keyPressLeft and keyPressRight are what HSlider emits for Up and Down, so an HSlider wired here
// reports those keys under its id.
void MapperConnector::mapEditKeyPressLeft(QObject *sender, QSignalMapper *mapper, int id) const
{
    wire(sender, mapper, id, SIGNAL(keyPressLeft()));
}

void MapperConnector::mapEditKeyPressRight(QObject *sender, QSignalMapper *mapper, int id) const
{
    wire(sender, mapper, id, SIGNAL(keyPressRight()));
}

void MapperConnector::mapSliderInSelected(QObject *sender, QSignalMapper *mapper, int id) const
{
    wire(sender, mapper, id, SIGNAL(InSelected()));
}

void MapperConnector::mapSliderOutSelected(QObject *sender, QSignalMapper *mapper, int id) const
{
    wire(sender, mapper, id, SIGNAL(OutSelected()));
}

void MapperConnector::mapSliderKeyPressLeft(QObject *sender, QSignalMapper *mapper, int id) const
{
    wire(sender, mapper, id, SIGNAL(keyPressLeft()));
}

void MapperConnector::mapSliderKeyPressRight(QObject *sender, QSignalMapper *mapper, int id) const
{
    wire(sender, mapper, id, SIGNAL(keyPressRight()));
}

void MapperConnector::mapTriggered(QObject *sender, QSignalMapper *mapper, int id) const
{
    wire(sender, mapper, id, SIGNAL(triggered()));
}

void MapperConnector::mapValueChanged(QObject *sender, QSignalMapper *mapper, int id) const
{
    wire(sender, mapper, id, SIGNAL(valueChanged(int)));
}
