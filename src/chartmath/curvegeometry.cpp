/*
 * Turns sampled curve points, already in pixels, into shapes for painting: clipped pieces of the
 * summed curve, fill outlines of band curves, and a polygon covering a wide stroked line. Each
 * function clears its output before it writes.
 */
#include "curvegeometry.h"

#include <cmath>

namespace {

double held(double y, double top, double bottom)
{
    if (y < top)
        return top;
    if (y > bottom)
        return bottom;
    return y;
}

// The unit vector from a to b; along x where the two coincide.
QPointF direction(const QPointF &a, const QPointF &b)
{
    const QPointF d = b - a;
    const double length = std::hypot(d.x(), d.y());
    // A zero-length chord would divide by zero, so the x direction is used instead.
    return length > 0 ? d / length : QPointF(1, 0);
}

} // namespace

namespace CurveGeometry {

void curvePieces(const QVector<QPointF> &points, double top, double bottom, double rightEdge,
                 Polylines *pieces)
{
    pieces->clear();
    QVector<QPointF> piece;
    bool outside = false;
    QPointF lastOutside;
    for (const QPointF &p : points) {
        // The bounds are strict: a point exactly on top or bottom counts as outside.
        if (p.y() > top && p.y() < bottom) {
            if (piece.isEmpty() && outside)
                piece.append(lastOutside);
            piece.append(p);
            outside = false;
        } else {
            const QPointF onEdge(p.x(), p.y() <= top ? top : bottom);
            if (!piece.isEmpty()) {
                piece.append(onEdge);
                pieces->append(piece);
                piece.clear();
            }
            outside = true;
            lastOutside = onEdge;
        }
        // This is tested after the point is handled, so the first point at or past rightEdge is
        // still joined.
        if (p.x() >= rightEdge)
            break;
    }
    // A piece closed at an edge always holds its point and the edge point; a trailing one-point
    // piece is dropped.
    if (piece.size() > 1)
        pieces->append(piece);
}

void fillOutlines(const QVector<QPointF> &points, double x0, double zeroY, double top,
                  double bottom, double rightEdge, Polylines *outlines)
{
    outlines->clear();
    QVector<QPointF> outline;
    bool started = false;
    double previousX = 0;
    for (const QPointF &p : points) {
        const QPointF kept(p.x(), held(p.y(), top, bottom));
        // While the previous point is at or left of x0, the outline built so far is pushed and a
        // new one begun, so the kept outline starts from the last such point.
        if (!started || previousX <= x0) {
            // Until the curve is inside the plot, every point starts afresh.
            if (!outline.isEmpty())
                outlines->append(outline);
            outline.clear();
            if (p.y() != zeroY)
                outline.append(QPointF(x0, zeroY));
            outline.append(kept);
            previousX = p.x();
            started = true;
            continue;
        }
        if (p.x() <= previousX)
            continue;
        outline.append(kept);
        previousX = p.x();
    }
    if (outline.isEmpty())
        return;
    if (outline.last().y() != zeroY)
        outline.append(QPointF(rightEdge, zeroY));
    outlines->append(outline);
}

void strokeOutline(const QVector<QPointF> &points, double width, QVector<QPointF> *outline)
{
    outline->clear();
    const int n = points.size();
    if (n < 2)
        return;
    const double half = width / 2;
    // The left side fills entries 0..n-1 forwards and the right side fills 2n-1 down to n, so the
    // array runs out along one side and back along the other as one closed polygon.
    outline->resize(2 * n);
    QPointF *left = outline->data();
    QPointF *right = left + 2 * n - 1;
    for (int i = 0; i < n; ++i) {
        // Across the chord of the neighbours: the curve's direction at the point.
        const QPointF along = direction(points[i > 0 ? i - 1 : 0], points[i < n - 1 ? i + 1 : n - 1]);
        const QPointF across(-along.y() * half, along.x() * half);
        QPointF p = points[i];
        // Example: (0,0) to (10,0) with width 2 gives along (1,0) and across (0,1); the ends are
        // pushed out by 1, giving (-1,1), (11,1), (11,-1), (-1,-1).
        if (i == 0)
            p -= along * half;
        else if (i == n - 1)
            p += along * half;
        left[i] = p + across;
        *(right - i) = p - across;
    }
}

} // namespace CurveGeometry
