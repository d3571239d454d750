#include "curvegeometry.h"
#include "testmain.h"

#include <QtTest>

#include <cmath>

using CurveGeometry::Polylines;
using Line = QVector<QPointF>;

class CurveGeometryTest : public QObject
{
    Q_OBJECT

private slots:
    void curveInsideIsOnePieceUpToTheRightEdge();
    void curveAboveTheTopIsCutAndResumesAtTheTop();
    void curveEntersFromTheBottomEdge();
    void fillRunsFromTheZeroLineBackToIt();
    void fillIsHeldInsideThePlotAndSkipsBackwardPoints();
    void fillStartingOnTheZeroLineStartsAtThePoint();
    void strokeOutlineCoversTheLineWithSquareEnds();
};

// Plot: top 15, bottom 225, right edge 695, 0 dB at 85, left edge 25.

void CurveGeometryTest::curveInsideIsOnePieceUpToTheRightEdge()
{
    const Line points{{30, 80}, {300, 90}, {690, 100}, {700, 110}, {710, 120}};
    Polylines pieces;
    CurveGeometry::curvePieces(points, 15, 225, 695, &pieces);
    QCOMPARE(pieces.size(), 1);
    // Ends with the first point at or beyond the right edge.
    QCOMPARE(pieces[0], (Line{{30, 80}, {300, 90}, {690, 100}, {700, 110}}));
    // A point on the right edge is the last one too.
    CurveGeometry::curvePieces(Line{{30, 80}, {695, 90}, {700, 100}}, 15, 225, 695, &pieces);
    QCOMPARE(pieces, (Polylines{Line{{30, 80}, {695, 90}}}));
}

void CurveGeometryTest::curveAboveTheTopIsCutAndResumesAtTheTop()
{
    const Line points{{100, 40}, {110, 20}, {120, 10}, {130, 5}, {140, 12}, {150, 30}, {160, 50}};
    Polylines pieces;
    CurveGeometry::curvePieces(points, 15, 225, 695, &pieces);
    QCOMPARE(pieces.size(), 2);
    // Leaves at the x of the first point outside, comes back at the x of the last.
    QCOMPARE(pieces[0], (Line{{100, 40}, {110, 20}, {120, 15}}));
    QCOMPARE(pieces[1], (Line{{140, 15}, {150, 30}, {160, 50}}));
    // A point exactly on the edge counts as outside.
    Polylines onEdge;
    CurveGeometry::curvePieces(Line{{100, 40}, {110, 15}, {120, 40}}, 15, 225, 695, &onEdge);
    QCOMPARE(onEdge, (Polylines{Line{{100, 40}, {110, 15}}, Line{{110, 15}, {120, 40}}}));
}

void CurveGeometryTest::curveEntersFromTheBottomEdge()
{
    // A steep high-pass: below -24 dB at the start.
    const Line points{{26, 400}, {30, 300}, {40, 230}, {50, 200}, {60, 150}};
    Polylines pieces;
    CurveGeometry::curvePieces(points, 15, 225, 695, &pieces);
    QCOMPARE(pieces, (Polylines{Line{{40, 225}, {50, 200}, {60, 150}}}));
}

void CurveGeometryTest::fillRunsFromTheZeroLineBackToIt()
{
    const Line curve{{26, 84}, {100, 70}, {200, 60}, {300, 84}};
    Polylines outlines;
    CurveGeometry::fillOutlines(curve, 25, 85, 15, 225, 695, &outlines);
    QCOMPARE(outlines,
             (Polylines{Line{{25, 85}, {26, 84}, {100, 70}, {200, 60}, {300, 84}, {695, 85}}}));
}

void CurveGeometryTest::fillIsHeldInsideThePlotAndSkipsBackwardPoints()
{
    const Line curve{{30, 80}, {40, 5}, {40, 3}, {35, 0}, {50, 300}, {60, 85}};
    Polylines outlines;
    CurveGeometry::fillOutlines(curve, 25, 85, 15, 225, 695, &outlines);
    // Ends on the 0 dB line already: no extra point at the right edge.
    QCOMPARE(outlines, (Polylines{Line{{25, 85}, {30, 80}, {40, 15}, {50, 225}, {60, 85}}}));
}

void CurveGeometryTest::fillStartingOnTheZeroLineStartsAtThePoint()
{
    // A flat band: every point on the 0 dB line.
    const Line curve{{26, 85}, {300, 85}, {695, 85}};
    Polylines outlines;
    CurveGeometry::fillOutlines(curve, 25, 85, 15, 225, 695, &outlines);
    QCOMPARE(outlines, (Polylines{Line{{26, 85}, {300, 85}, {695, 85}}}));
}

void CurveGeometryTest::strokeOutlineCoversTheLineWithSquareEnds()
{
    Line outline;
    // 2 px wide: 1 px either side, and 1 px beyond each end.
    CurveGeometry::strokeOutline(Line{{10, 50}, {20, 50}, {30, 50}}, 2, &outline);
    QCOMPARE(outline, (Line{{9, 51}, {20, 51}, {31, 51}, {31, 49}, {20, 49}, {9, 49}}));
    CurveGeometry::strokeOutline(Line{{5, 10}, {5, 0}}, 4, &outline);
    QCOMPARE(outline, (Line{{7, 12}, {7, -2}, {3, -2}, {3, 12}}));
    // At a bend the sides stand across the chord of the neighbours.
    CurveGeometry::strokeOutline(Line{{0, 0}, {10, 0}, {20, 10}}, 2, &outline);
    const double s = 1 / std::sqrt(5.0); // chord (20, 10), unit (2, 1)/sqrt 5
    QVERIFY(qAbs(outline[1].x() - (10 - s)) < 1e-9);
    QVERIFY(qAbs(outline[1].y() - 2 * s) < 1e-9);
    // Fewer than two points draw nothing.
    CurveGeometry::strokeOutline(Line{{5, 5}}, 2, &outline);
    QVERIFY(outline.isEmpty());
}

PANEL_TEST_GUILESS_MAIN(CurveGeometryTest)
#include "tst_curvegeometry.moc"
