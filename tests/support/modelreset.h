#pragma once

// Puts every static of the parameter model back to the value it has when
// the program starts, so each test begins from a known model. The one exception is the device
// address, which points at loopback. Needs the GUI application object,
// since the start-up values include registering the icon font.
class ModelReset
{
public:
    static void resetAll();
};
