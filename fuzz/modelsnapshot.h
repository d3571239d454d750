#pragma once

#include "eqchannelrecord.h"

#include <QByteArray>
#include <QString>

#include <vector>

// Every value of the parameter model at one moment: the int statics (each
// effect-table element counted as one), the two pending-command flags, the
// five equaliser records and the image buffer. A fuzz target takes one
// before an input, writes into a copy what the input may change, and
// compares that copy with the model afterwards.
class ModelSnapshot
{
public:
    static ModelSnapshot take();
    // Writes every kept value back into the model.
    void restore() const;

    // The kept value of one int static of AllData, given by its address.
    int &value(const int *modelStatic);
    int value(const int *modelStatic) const;

    EqChannelRecord records[ChannelCount];
    bool commandPending = false;
    bool factoryResetPending = false;
    QByteArray imageBuffer;

    // Names the first value in which this snapshot differs from `expected`
    // (and from `alternative`, where one is given, which may hold another
    // acceptable value for any of them); empty when every value agrees.
    // Floats are compared bit for bit, so NaN equals itself.
    QString differenceFrom(const ModelSnapshot &expected,
                           const ModelSnapshot *alternative = nullptr) const;

private:
    std::vector<int> ints; // in the order of the statics table
};
