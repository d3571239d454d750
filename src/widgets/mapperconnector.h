#ifndef MAPPERCONNECTOR_H
#define MAPPERCONNECTOR_H

class QObject;
class QSignalMapper;

// Wires one control of a row into a QSignalMapper: registers the control under
// its index and connects the control's signal to the mapper's map() slot.
// There is one operation per signal kind so that each signature is written
// once, here. The helper keeps no state; the mappers belong to the caller.
class MapperConnector
{
public:
    // Trivial on purpose: a global instance is then constant-initialised and
    // usable from any other static initialiser, whatever the link order.
    MapperConnector() = default;

    // Qt's own signals.
    void mapEditingFinished(QObject *sender, QSignalMapper *mapper, int id) const;
    void mapClicked(QObject *sender, QSignalMapper *mapper, int id) const;
    void mapSliderValueChanged(QObject *sender, QSignalMapper *mapper, int id) const;
    void mapGainSliderValueChanged(QObject *sender, QSignalMapper *mapper, int id) const;

    // MyLineEdit's signals.
    void mapEditInSelected(QObject *sender, QSignalMapper *mapper, int id) const;
    void mapEditOutSelected(QObject *sender, QSignalMapper *mapper, int id) const;
    void mapIswheelTo(QObject *sender, QSignalMapper *mapper, int id) const;
    void mapIswheelDown(QObject *sender, QSignalMapper *mapper, int id) const;
    void mapKeyPressTo(QObject *sender, QSignalMapper *mapper, int id) const;
    void mapKeyPressDown(QObject *sender, QSignalMapper *mapper, int id) const;
    void mapKeyPressPgUp(QObject *sender, QSignalMapper *mapper, int id) const;
    void mapKeyPressPgDn(QObject *sender, QSignalMapper *mapper, int id) const;
    void mapKeyPressHome(QObject *sender, QSignalMapper *mapper, int id) const;
    void mapKeyPressEnd(QObject *sender, QSignalMapper *mapper, int id) const;
    void mapEditKeyPressLeft(QObject *sender, QSignalMapper *mapper, int id) const;
    void mapEditKeyPressRight(QObject *sender, QSignalMapper *mapper, int id) const;

    // DSlider's signals.
    void mapSliderInSelected(QObject *sender, QSignalMapper *mapper, int id) const;
    void mapSliderOutSelected(QObject *sender, QSignalMapper *mapper, int id) const;
    void mapSliderKeyPressLeft(QObject *sender, QSignalMapper *mapper, int id) const;
    void mapSliderKeyPressRight(QObject *sender, QSignalMapper *mapper, int id) const;

    // Generic kinds.
    void mapTriggered(QObject *sender, QSignalMapper *mapper, int id) const;
    void mapValueChanged(QObject *sender, QSignalMapper *mapper, int id) const;
};

// The process-wide instance through which the parameter pages wire their rows.
extern MapperConnector mapperConnector;

#endif // MAPPERCONNECTOR_H
