/*
 * Icon engine over a multi-size image file: the constructor records each distinct size the file
 * holds, and frames keeps one pixmap slot per size, null until decoded. A request goes through
 * bestIndex to choose a slot, decoded to fill it from the file on first use, actualSize to fit it,
 * and pixmap to scale and restyle it; paint routes through pixmap.
 */
#include "lazyiconengine.h"

#include <QApplication>
#include <QImageReader>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace {

int area(const QSize &size)
{
    return size.width() * size.height();
}

} // namespace

LazyIconEngine::LazyIconEngine(const QString &fileName)
    : fileName(fileName)
{
    QImageReader reader(fileName);
    // At least one pass is made, so a file whose reader reports no count still has its first
    // image's size read; duplicate sizes are kept once.
    const int count = qMax(reader.imageCount(), 1);
    for (int i = 0; i < count; ++i) {
        if (i > 0 && !reader.jumpToImage(i))
            break;
        const QSize size = reader.size();
        if (size.isValid() && !sizes.contains(size))
            sizes << size;
    }
    frames.resize(sizes.size());
}

// Picks the smallest area at least as large as asked, else the largest. For 32x32 (area 1024)
// among squares of 16, 48 and 256: 48 beats 16 because 16 is too small, and stays ahead of 256
// because both are large enough and 48 is smaller. With no sizes the result is -1.
int LazyIconEngine::bestIndex(const QSize &size) const
{
    const int wanted = area(size);
    int best = -1;
    for (int i = 0; i < sizes.size(); ++i) {
        if (best < 0) {
            best = i;
            continue;
        }
        const int a = area(sizes.at(best));
        const int b = area(sizes.at(i));
        const bool bothLarge = qMin(a, b) >= wanted;
        if ((bothLarge && b < a) || (!bothLarge && b > a))
            best = i;
    }
    return best;
}

QPixmap LazyIconEngine::decoded(int index)
{
    // Reopens the file and decodes the first image of the slot's size; if none is found, the slot
    // stays null and the next call searches again.
    if (frames.at(index).isNull()) {
        QImageReader reader(fileName);
        for (int i = 0; i < reader.imageCount(); ++i) {
            if (!reader.jumpToImage(i))
                break;
            if (reader.size() == sizes.at(index)) {
                frames[index] = QPixmap::fromImage(reader.read());
                break;
            }
        }
    }
    return frames.at(index);
}

QSize LazyIconEngine::actualSize(const QSize &size, QIcon::Mode, QIcon::State)
{
    const int index = bestIndex(size);
    if (index < 0)
        return QSize();
    QSize actual = sizes.at(index);
    // Only shrinks: 64x32 asked as 32x32 becomes 32x16, while 16x16 asked as 32x32 stays 16x16.
    if (actual.width() > size.width() || actual.height() > size.height())
        actual.scale(size, Qt::KeepAspectRatio);
    return actual;
}

QPixmap LazyIconEngine::pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    const int index = bestIndex(size);
    if (index < 0)
        return QPixmap();
    QPixmap pm = decoded(index);
    const QSize actual = actualSize(size, mode, state);
    if (!pm.isNull() && pm.size() != actual)
        pm = pm.scaled(actual, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Modes other than Normal get the style's derived pixmap, built with the application palette.
    if (mode != QIcon::Normal && !pm.isNull()) {
        QStyleOption option;
        option.palette = QGuiApplication::palette();
        pm = QApplication::style()->generatedIconPixmap(mode, pm, &option);
    }
    return pm;
}

void LazyIconEngine::paint(QPainter *painter, const QRect &rect, QIcon::Mode mode,
                           QIcon::State state)
{
    // With high-DPI pixmaps on, a 16x16 rect on a ratio-2 device asks for 32x32, which is then
    // drawn back into the 16x16 rect.
    const qreal ratio = qApp->testAttribute(Qt::AA_UseHighDpiPixmaps)
                            ? painter->device()->devicePixelRatioF()
                            : 1.0;
    painter->drawPixmap(rect, pixmap(rect.size() * ratio, mode, state));
}

QList<QSize> LazyIconEngine::availableSizes(QIcon::Mode, QIcon::State) const
{
    return sizes.toList();
}

QString LazyIconEngine::key() const
{
    return QStringLiteral("LazyIconEngine");
}

QIconEngine *LazyIconEngine::clone() const
{
    return new LazyIconEngine(*this);
}

int LazyIconEngine::decodedCount() const
{
    int count = 0;
    for (const QPixmap &frame : frames)
        count += frame.isNull() ? 0 : 1;
    return count;
}
