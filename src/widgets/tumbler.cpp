/*
 * The picker keeps listValue, currentIndex and currentValue, which the setters keep in step and
 * which signal on each change. A press records the coordinate along the axis, and moves set offset
 * within one slot, a third of the extent. paintEvent folds a full slot of offset into the index
 * and the press position, so painting is where a drag actually changes the selection. Release
 * snaps a part-way drag by comparing currentPos, which drawItem records, with the middle. Clicks
 * into the outer thirds and the wheel step through setCurrentIndex().
 */
#include "tumbler.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

// Starting at -1 means the first drag move on any picker reports its index.
int Tumbler::lastDragIndex = -1;

Tumbler::Tumbler(QWidget *parent)
    : QWidget(parent)
{
    // Default list "1" to "12", its first item current, matching the default index 0.
    for (int i = 1; i <= 12; ++i)
        listValue << QString::number(i);
    currentValue = listValue.first();
    setFont(QFont(QStringLiteral("Arial"), 8));
}

QSize Tumbler::sizeHint() const
{
    return QSize(50, 150);
}

QSize Tumbler::minimumSizeHint() const
{
    return QSize(10, 10);
}

void Tumbler::setListValue(QStringList newList)
{
    // An empty list is ignored, so listValue keeps at least one item.
    if (newList.isEmpty())
        return;
    listValue = newList;
    // If the index is already 0, this call returns without touching currentValue, and
    // setCurrentValue() then sets the new first item; otherwise this call sets it and the next
    // returns on the equal value.
    setCurrentIndex(0);
    setCurrentValue(listValue.first());
    update();
}

void Tumbler::setCurrentIndex(int index)
{
    // Out-of-range or unchanged indexes are ignored without any signal.
    if (index < 0 || index >= listValue.count() || index == currentIndex)
        return;
    currentIndex = index;
    currentValue = listValue.at(index);
    emit currentIndexChanged(currentIndex);
    emit currentValueChanged(currentValue);
    update();
}

void Tumbler::setCurrentValue(QString value)
{
    // With duplicate items indexOf picks the first, so a value always selects its first
    // occurrence.
    if (!listValue.contains(value) || value == currentValue)
        return;
    currentValue = value;
    currentIndex = listValue.indexOf(value);
    emit currentIndexChanged(currentIndex);
    emit currentValueChanged(currentValue);
    update();
}

void Tumbler::setHorizontal(bool value)
{
    if (horizontal == value)
        return;
    horizontal = value;
    update();
}

void Tumbler::setClickEnable(bool value)
{
    if (clickEnable == value)
        return;
    clickEnable = value;
    update();
}

void Tumbler::setForeground(QColor color)
{
    if (foreground == color)
        return;
    foreground = color;
    update();
}

void Tumbler::setBackground(QColor color)
{
    if (background == color)
        return;
    background = color;
    update();
}

void Tumbler::setLineColor(QColor color)
{
    if (lineColor == color)
        return;
    lineColor = color;
    update();
}

void Tumbler::setTextColor(QColor color)
{
    if (textColor == color)
        return;
    textColor = color;
    update();
}

int Tumbler::extent() const
{
    return horizontal ? width() : height();
}

int Tumbler::coordinate(const QMouseEvent *event) const
{
    return horizontal ? event->pos().x() : event->pos().y();
}

void Tumbler::mousePressEvent(QMouseEvent *event)
{
    pressed = true;
    pressedPos = coordinate(event);
}

void Tumbler::mouseMoveEvent(QMouseEvent *event)
{
    // Moves without a prior press, such as with mouse tracking, do nothing.
    if (listValue.count() < 2 || !pressed)
        return;

    const int pos = coordinate(event);
    const int index = listValue.indexOf(currentValue);
    const int last = listValue.count() - 1;
    // Nothing lies before the first item or after the last one.
    if ((index == 0 && pos >= pressedPos) || (index == last && pos <= pressedPos))
        return;

    // Example: height 150 gives a slot of 50; a drag 70 px down clamps offset to 50.
    const int slot = extent() / percent;
    offset = qBound(-slot, pos - pressedPos, slot);

    // index is taken before paint corrects it, and only a change from the last reported index is
    // signalled.
    if (index != lastDragIndex) {
        emit currentIndexChanged(index);
        emit currentValueChanged(listValue.at(index));
        lastDragIndex = index;
    }
    // The paint's index correction moves to the neighbour once the drag
    // passes a whole slot.
    update();
}

void Tumbler::mouseReleaseEvent(QMouseEvent *event)
{
    if (!pressed)
        return;
    pressed = false;
    releasePos = coordinate(event);
    if (listValue.count() < 2)
        return;

    const int span = extent();
    const int last = listValue.count() - 1;

    // A click is a release at the exact press coordinate. With extent 150, at 50 or less it steps
    // back, at 100 or more forward; the middle third neither steps nor emits clicked, while the
    // ends still emit it.
    if (clickEnable && releasePos == pressedPos) {
        if (releasePos <= span / 3) {
            if (currentIndex > 0)
                setCurrentIndex(currentIndex - 1);
            emit clicked();
        } else if (releasePos >= (2 * span) / 3) {
            if (currentIndex < last)
                setCurrentIndex(currentIndex + 1);
            emit clicked();
        }
    }

    // Snap a part-way drag onto a whole item.
    if (offset < 0 && currentPos <= span / 2) {
        offset = 0;
        setCurrentIndex(qMin(currentIndex + 1, last));
        update();
    } else if (offset >= 0 && currentPos >= span / 2) {
        offset = 0;
        setCurrentIndex(qMax(currentIndex - 1, 0));
        update();
    }
}

void Tumbler::wheelEvent(QWheelEvent *event)
{
    // Sideways scrolling is swallowed; only the vertical wheel picks.
    const QPoint delta = event->angleDelta();
    if (qAbs(delta.x()) > qAbs(delta.y()))
        return;

    // angleDelta counts eighths of a degree, 120 per standard notch, so a partial notch gives 0
    // and keeps the index. A positive turn picks earlier items: two notches up from index 5 gives
    // 3, bounded to the list.
    const int notches = delta.y() / 120;
    int index = currentIndex - notches;
    if (notches > 0)
        index = qMax(index, 0);
    else
        index = qMin(index, listValue.count() - 1);
    setCurrentIndex(index);
}

void Tumbler::paintEvent(QPaintEvent *)
{
    const int count = listValue.count();
    if (count < 2)
        return;

    const int span = extent();
    const int slot = span / percent;

    int index = listValue.indexOf(currentValue);
    // If currentValue is no longer in the list, the bounded index stands in.
    if (index < 0)
        index = qBound(0, currentIndex, count - 1);
    // offset reaches a full slot only at the clamp; moving pressedPos by the same slot keeps later
    // drag offsets relative to the new current item.
    if (offset >= slot && index > 0) {
        pressedPos += slot;
        offset -= slot;
        --index;
    }
    if (offset <= -span / percent && index < count - 1) {
        pressedPos -= slot;
        offset += slot;
        ++index;
    }
    // Writes the corrected selection back without any signal; the next drag move reports the new
    // index.
    currentIndex = index;
    currentValue = listValue.at(index);

    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);

    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(background);
    painter.drawRect(rect());
    painter.restore();

    drawLines(&painter);

    // All three items shift with offset, the neighbours a slot before and after.
    drawItem(&painter, currentValue, offset, true);
    if (index > 0)
        drawItem(&painter, listValue.at(index - 1), offset - slot, false);
    if (index < count - 1)
        drawItem(&painter, listValue.at(index + 1), offset + slot, false);
}

void Tumbler::drawLines(QPainter *painter)
{
    painter->save();
    painter->setBrush(Qt::NoBrush);
    QPen pen = painter->pen();
    pen.setWidth(3);
    pen.setColor(lineColor);
    pen.setCapStyle(Qt::RoundCap);
    painter->setPen(pen);

    const int w = width();
    const int h = height();
    if (horizontal) {
        const int third = w / 3;
        // Divider lines sit at the thirds, 10 px short of each edge.
        painter->drawLine(third, 10, third, h - 10);
        painter->drawLine(2 * third, 10, 2 * third, h - 10);
    } else {
        const int third = h / 3;
        painter->drawLine(10, third, w - 10, third);
        painter->drawLine(10, 2 * third, w - 10, 2 * third);
    }
    painter->restore();
}

void Tumbler::drawItem(QPainter *painter, const QString &itemText, int displacement, bool current)
{
    painter->save();
    painter->setPen(current ? textColor : foreground);

    // A tiny widget would ask for a zero pixel size, which QFont refuses.
    QFont itemFont;
    // The text shrinks with distance from the middle: with extent 150 the current item gets 18 px
    // and a neighbour a slot away 12 px.
    itemFont.setPixelSize(qMax(1, (extent() - qAbs(displacement)) / 8));
    // The pixel size set here wins, and everything else comes from the widget's font.
    painter->setFont(itemFont.resolve(font()));
    const QFontMetrics metrics = painter->fontMetrics();

    const int w = width();
    const int h = height();
    if (horizontal) {
        const int textWidth = metrics.horizontalAdvance(itemText);
        const int x = displacement + w / 2 - textWidth / 2;
        painter->drawText(QRect(x, 0, textWidth, h), Qt::AlignCenter, itemText);
        // Recorded for mouseReleaseEvent's snap decision.
        if (current)
            currentPos = x;
    } else {
        const int lineHeight = metrics.height();
        const int y = displacement + h / 2 - lineHeight / 2;
        painter->drawText(QRect(0, y, w, lineHeight), Qt::AlignCenter, itemText);
        if (current)
            currentPos = y;
    }
    painter->restore();
}
