#ifndef LAZYICONENGINE_H
#define LAZYICONENGINE_H

#include <QIconEngine>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QVector>

// An icon over an image file of several sizes (a Windows icon): it reads the
// sizes the file holds up front and decodes a size only when a pixmap first
// needs it, where a QIcon made from the file name decodes every size at
// once. It picks and scales a size as such a QIcon does: the smallest that
// is at least as large as asked for (else the largest), scaled down with
// its aspect ratio kept.
class LazyIconEngine : public QIconEngine
{
public:
    explicit LazyIconEngine(const QString &fileName);

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode,
               QIcon::State state) override;
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) const override;
    QString key() const override;
    QIconEngine *clone() const override;

    // How many of the file's sizes have been decoded so far.
    int decodedCount() const;

private:
    int bestIndex(const QSize &size) const;
    QPixmap decoded(int index);

    QString fileName;
    QVector<QSize> sizes;
    QVector<QPixmap> frames;
};

#endif // LAZYICONENGINE_H
