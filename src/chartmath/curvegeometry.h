#pragma once

#include <QPointF>
#include <QVector>

// How sampled curves become the shapes the chart paints, in pixels. Each
// shape is a list of polylines (or outlines); y grows downwards.
namespace CurveGeometry {

using Polylines = QVector<QVector<QPointF>>;

// The summed curve inside the plot: only points strictly between top and
// bottom are joined. Where the curve leaves through an edge, the piece ends on
// that edge at the x of the first point outside; where it comes back, the next
// piece starts on that edge at the x of the last point outside. The curve ends
// after the first point at or beyond rightEdge.
void curvePieces(const QVector<QPointF> &points, double top, double bottom, double rightEdge,
                 Polylines *pieces);

// Outline of a band's fill between its curve and the 0 dB line at zeroY. The
// outline starts on the 0 dB line at the plot's left edge x0, follows the
// curve (x strictly growing, y held within [top, bottom]) and comes back to
// the 0 dB line at rightEdge; filling it closes it along the 0 dB line.
void fillOutlines(const QVector<QPointF> &points, double x0, double zeroY, double top,
                  double bottom, double rightEdge, Polylines *outlines);

// The outline of a line of the given width through points, with square
// ends. Filled with the winding rule it covers what a pen of that width
// covers along a smooth curve; Qt fills it several times faster than it
// strokes a polyline of hundreds of points.
void strokeOutline(const QVector<QPointF> &points, double width, QVector<QPointF> *outline);

} // namespace CurveGeometry
