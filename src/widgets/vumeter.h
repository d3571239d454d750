#ifndef VUMETER_H
#define VUMETER_H

#include "levelmeter.h"

// Two vertical level bars, left and right, labelled "L" and "R".
class Vumeter : public LevelMeter
{
    Q_OBJECT

public:
    explicit Vumeter(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // Numeric read-out boxes above the bars. The paint event leaves them
    // out, so no value text shows and the two value signals stay silent.
    void drawValue(QPainter *painter);
};

#endif // VUMETER_H
