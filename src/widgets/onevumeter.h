#ifndef ONEVUMETER_H
#define ONEVUMETER_H

#include "levelmeter.h"

#include <QString>

// A single vertical level bar with a caption underneath.
class OneVumeter : public LevelMeter
{
    Q_OBJECT

public:
    explicit OneVumeter(QWidget *parent = nullptr);

    QString getText() const { return text; }

public slots:
    void setText(QString text);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // Numeric read-out box above the bar. The paint event leaves it out,
    // so no value text shows and the two value signals stay silent.
    void drawValue(QPainter *painter);

    QString text{QStringLiteral("Text")};
};

#endif // ONEVUMETER_H
