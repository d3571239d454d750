#ifndef PLAININTVALIDATOR_H
#define PLAININTVALIDATOR_H

#include <QIntValidator>

// An integer validator that reads numbers the same way in every locale: plain
// digits only, no group separators. A validator that follows the system
// locale lets "1,001" (or "1.001" in German) through, and QString::toInt,
// which the pages convert with, then reads it as 0.
class PlainIntValidator : public QIntValidator
{
    Q_OBJECT

public:
    PlainIntValidator(int bottom, int top, QObject *parent);
};

#endif // PLAININTVALIDATOR_H
