/*
 * Declares the picker with its list, selection, orientation, click handling and colours as
 * properties, plus the drag state shared by the mouse handlers, paintEvent and drawItem.
 */
#ifndef TUMBLER_H
#define TUMBLER_H

#include <QColor>
#include <QStringList>
#include <QWidget>

class QPainter;

// Rolling value picker: the current item sits in the middle slot with its
// neighbours before and after it; dragging, the wheel or a click into the
// first or last third moves through the list.
class Tumbler : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int currentIndex READ getCurrentIndex WRITE setCurrentIndex)
    Q_PROPERTY(QString currentValue READ getCurrentValue WRITE setCurrentValue)
    Q_PROPERTY(bool horizontal READ getHorizontal WRITE setHorizontal)
    Q_PROPERTY(bool clickEnable READ getClickEnable WRITE setClickEnable)
    Q_PROPERTY(QColor foreground READ getForeground WRITE setForeground)
    Q_PROPERTY(QColor background READ getBackground WRITE setBackground)
    Q_PROPERTY(QColor lineColor READ getLineColor WRITE setLineColor)
    Q_PROPERTY(QColor textColor READ getTextColor WRITE setTextColor)

public:
    explicit Tumbler(QWidget *parent = nullptr);

    QStringList getListValue() const { return listValue; }
    int getCurrentIndex() const { return currentIndex; }
    QString getCurrentValue() const { return currentValue; }
    bool getHorizontal() const { return horizontal; }
    bool getClickEnable() const { return clickEnable; }
    QColor getForeground() const { return foreground; }
    QColor getBackground() const { return background; }
    QColor getLineColor() const { return lineColor; }
    QColor getTextColor() const { return textColor; }

    // The 50x150 hint gives three 50-px slots in the vertical layout.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void clicked();
    void currentIndexChanged(int currentIndex);
    // Emitted by the setters on a change and, during a drag, for the index current when the move
    // began.
    void currentValueChanged(QString currentValue);

public slots:
    void setListValue(QStringList listValue);
    void setCurrentIndex(int currentIndex);
    void setCurrentValue(QString currentValue);
    void setHorizontal(bool horizontal);
    void setClickEnable(bool clickEnable);
    void setForeground(QColor foreground);
    void setBackground(QColor background);
    void setLineColor(QColor lineColor);
    void setTextColor(QColor textColor);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // Height, or width when horizontal: the length along which the items move.
    int extent() const;
    // The event's position along that same axis.
    int coordinate(const QMouseEvent *event) const;
    void drawLines(QPainter *painter);
    void drawItem(QPainter *painter, const QString &itemText, int displacement, bool current);

    QStringList listValue;
    // Kept matching currentValue by the setters and by paintEvent.
    int currentIndex = 0;
    QString currentValue;
    bool horizontal = false;
    bool clickEnable = true;
    QColor foreground{140, 140, 140};
    QColor background{40, 40, 40};
    QColor lineColor{46, 142, 180, 200};
    QColor textColor{255, 255, 255};

    // Number of slots along the extent; extent()/percent is both the slot size and the drag limit.
    int percent = 3;
    // Drag displacement of the items, within one slot; negative means moved up or left from
    // pressedPos.
    int offset = 0;
    bool pressed = false;
    // Press coordinate along the axis, shifted a slot by paintEvent each time it folds offset into
    // the index.
    int pressedPos = 0;
    int releasePos = 0;
    // Top or left edge of the current item's text at the last paint.
    int currentPos = 0;

    // Index last reported while dragging, shared by every picker.
    static int lastDragIndex;
};

#endif // TUMBLER_H
