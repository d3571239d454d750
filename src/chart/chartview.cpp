/*
 * Draws one channel's response over a dB and log-frequency grid, and lets the user pick and drag
 * bands and the two filter handles. A resize computes the layout, caches the x of every curve grid
 * point and paints gridPixmap. redraw() draws the whole picture from the grid with nothing
 * selected. The selected path first builds backgroundPixmap (grid plus every unselected band's
 * fill, for the selection in backgroundFor) and then adds the selected band, the total curve,
 * points, handles and read-out. paintEvent only copies outputPixmap. Selection, gain limits and
 * colours are static, so they are shared by every chart. Hit squares are recorded while points and
 * handles are drawn, so presses use the positions of the last drawing pass.
 */
#include "chartview.h"

#include "chartguards.h"
#include "charttext.h"
#include "wheelturn.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QResizeEvent>
#include <QWheelEvent>

#include <cmath>

using ChartGuards::truncated;

// Static, so selecting on one chart changes the selection seen by every chart.
int Chartview::selected = Chartview::NoSelection;
// These bound gains set by dragging and by the wheel; setSelectedGain does not apply them.
int Chartview::gainMax = 12;
int Chartview::gainMin = -12;
int Chartview::labelStepDb = 6;
int Chartview::lineStepDb = 3;
QColor Chartview::fillColor(255, 0, 0, 80);
QColor Chartview::curveColor(0, 255, 0, 255);

namespace {

// Indexed by band number; copied into bandColors by the constructor.
const QRgb kBandColors[ChartBandSlots] = {
    qRgb(170, 0, 0),    qRgb(0, 85, 0),     qRgb(170, 0, 127),  qRgb(0, 0, 127),
    qRgb(85, 0, 0),     qRgb(85, 0, 255),   qRgb(170, 85, 0),   qRgb(170, 85, 127),
    qRgb(255, 85, 0),   qRgb(0, 170, 127),  qRgb(85, 170, 0),   qRgb(85, 170, 127),
    qRgb(129, 129, 0),  qRgb(61, 91, 45),   qRgb(94, 62, 94),   qRgb(130, 0, 0),
    qRgb(0, 115, 0),    qRgb(140, 0, 157),  qRgb(0, 0, 157),    qRgb(115, 0, 0),
    qRgb(115, 0, 225),  qRgb(140, 35, 0),   qRgb(140, 35, 97),  qRgb(225, 55, 0),
    qRgb(0, 140, 97),   qRgb(55, 140, 0),   qRgb(55, 140, 97),  qRgb(99, 99, 0),
    qRgb(31, 121, 65),  qRgb(114, 32, 94),  qRgb(64, 92, 94),
};

const QString kFontFamily = QStringLiteral("Norasi");
const QColor kBackground(45, 45, 45);
const QColor kFaintWhite(255, 255, 255, 100);

// Points and handles: the disc, the emphasis behind it and the hit square.
constexpr qreal kDiscRadius = 8;
constexpr qreal kEmphasisRadius = 11;
// This gives a 20 by 20 hit square around a point's centre.
constexpr qreal kHitHalf = 10;
// Handles stand this far below the 0 dB line.
constexpr qreal kHandleDrop = 48;
constexpr qreal kCurveWidth = 2;
// Read-out: frequency and Q start at the x of these frequencies.
constexpr double kReadoutFreqAt = 25;
constexpr double kReadoutQAt = 120;

// The upper bound for a right-drag Q; the lower bound is ChartGuards::LowestQ.
constexpr float kQMax = 15.0f;
constexpr float kWheelStepDb = 0.2f;

QPen linePen(const QColor &colour, qreal width)
{
    return QPen(colour, width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

// The centre is truncated first. For example, (100.7, 50.2) gives the square (90, 40, 20, 20).
QRectF hitSquare(const QPointF &centre)
{
    return QRectF(truncated(centre.x()) - kHitHalf, truncated(centre.y()) - kHitHalf,
                  2 * kHitHalf, 2 * kHitHalf);
}

// Never below 1, so a plot with little or no height still yields a positive pixel size for the
// fonts.
int pixelSize(double px)
{
    const int size = truncated(px);
    return size < 1 ? 1 : size;
}

// A new range [min, max] for a value within [floor, ceiling]. A min below
// the floor only sets the range's lower end to the floor, a max above the
// ceiling only its upper end to the ceiling; otherwise both are taken.
void narrowRange(int min, int max, int floor, int ceiling, int &rangeMin, int &rangeMax)
{
    // Only one end may change. For example, narrowRange(10, 500, 20, 20000) sets only the lower
    // end to 20 and keeps the upper end as it was.
    if (min < floor) {
        rangeMin = floor;
    } else if (max > ceiling) {
        rangeMax = ceiling;
    } else {
        rangeMin = min;
        rangeMax = max;
    }
}

} // namespace

Chartview::Chartview(QWidget *parent)
    : QWidget(parent)
{
    params = EqChartParams{};
    // A band count of -1 means no data, so drawing shows only the grid until setParams gives one
    // of 0 or more.
    params.bandCount = -1;
    for (int i = 0; i < ChartBandSlots; ++i)
        bandColors[i] = QColor(kBandColors[i]);
    labelFont = QFont(kFontFamily, 8, QFont::Normal);
    readoutFont = QFont(kFontFamily);
    readoutFont.setWeight(QFont::Normal);
    bypassFont = QFont(kFontFamily);
    bypassFont.setBold(true);
    totalCurve.reserve(FrequencyGrid::TotalPoints);
    bandCurve.reserve(FrequencyGrid::BandPoints);
    // chartWidth and chartHeight stay 0 until a resizeEvent arrives, so every drawing call does
    // nothing before that.
    resize(670, 210);
    applyHpfType(Butterworth12);
    applyLpfType(Butterworth12);
}

Chartview::~Chartview() = default;

int Chartview::selectedIndex()
{
    return selected;
}

// ---- fed by the model and the host page ----

void Chartview::setParams(EqChartParams p)
{
    params = p;
    // Only drawn bands are clamped, into the current band range. The full redraw that follows
    // draws no emphasis and no read-out, even with a selection.
    for (int j = 0; j < bandsDrawn(); ++j)
        params.freq[j] = ChartGuards::clampedFreq(params.freq[j], bandFreqMin, bandFreqMax);
    redraw();
}

void Chartview::setHandleFreq(int which, int hz)
{
    // 0 is the high-pass handle and 1 the low-pass handle; any other value is ignored.
    if (which != 0 && which != 1)
        return;
    const int max = which == 0 ? hpfFreqMax : lpfFreqMax;
    const int min = which == 0 ? hpfFreqMin : lpfFreqMin;
    // The value is clamped to that handle's own range. Nothing is redrawn here; every caller
    // redraws afterwards.
    if (hz > max)
        hz = max;
    if (hz < min)
        hz = min;
    (which == 0 ? params.hpfFreq : params.lpfFreq) = float(hz);
}

void Chartview::setHpfType(int type)
{
    params.hpfType = type;
    // This recomputes the high-pass section Qs from the type before the redraw uses them.
    setFilterType(type, 0);
    redrawCurrent();
}

void Chartview::setLpfType(int type)
{
    params.lpfType = type;
    setFilterType(type, 1);
    redrawCurrent();
}

void Chartview::setHandlesSelectable(bool hpf, bool lpf)
{
    // These flags are only read by the next hit test and the next drawing pass.
    hpfSelectable = hpf;
    lpfSelectable = lpf;
}

void Chartview::setHpfHandleVisible(bool on)
{
    hpfVisible = on;
}

void Chartview::setLpfHandleVisible(bool on)
{
    lpfVisible = on;
}

void Chartview::setBypass(bool on)
{
    bypassShown = on;
    redrawCurrent();
}

void Chartview::setChartEnabled(bool on)
{
    // Disabling only stops drawing; the last image stays on screen, because paintEvent keeps
    // copying it. Enabling clears the shared selection.
    if (!on) {
        enabled = false;
        return;
    }
    enabled = true;
    selected = NoSelection;
    redraw();
}

// ---- selection and band edits ----

void Chartview::setSelected(int index)
{
    // The shared selection is set even when this chart cannot draw. backgroundFor then differs
    // from it, so the next selected redraw rebuilds the background.
    selected = index;
    if (!canDraw())
        return;
    if (index == NoSelection) {
        redraw();
        return;
    }
    rebuildBackground();
    redrawSelection();
}

void Chartview::setSelectedFreq(float hz)
{
    const int band = selectedBand();
    if (band < 0)
        return;
    // A locked frequency is left alone, but the chart still redraws.
    if (!freqLocked)
        setBandFreq(band, truncated(hz));
    redrawSelection();
}

void Chartview::setSelectedGain(float db)
{
    const int band = selectedBand();
    if (band < 0)
        return;
    // The gain is stored as given; only drawing passes it through drawableGain.
    params.gainDb[band] = db;
    redrawSelection();
}

void Chartview::setSelectedQ(float q)
{
    const int band = selectedBand();
    if (band < 0)
        return;
    params.q[band] = q;
    redrawSelection();
}

// ---- further operations ----

void Chartview::setBandFreqRange(int min, int max)
{
    // The band range stays inside the full scale, and the handle ranges below stay inside the band
    // range. Frequencies already stored are not clamped again.
    narrowRange(min, max, ChartGuards::LowestFreq, ChartGuards::HighestFreq, bandFreqMin,
                bandFreqMax);
}

void Chartview::setHpfRange(int min, int max)
{
    narrowRange(min, max, bandFreqMin, bandFreqMax, hpfFreqMin, hpfFreqMax);
}

void Chartview::setLpfRange(int min, int max)
{
    narrowRange(min, max, bandFreqMin, bandFreqMax, lpfFreqMin, lpfFreqMax);
}

void Chartview::setBandType(int index, int type)
{
    // Only indexes 0 to 4 can be set, while bandType reads any slot below ChartBandSlots.
    if (index < 0 || index > 4)
        return;
    params.type[index] = type;
    redrawCurrent();
}

int Chartview::bandType(int index) const
{
    if (index < 0 || index >= ChartBandSlots)
        return 0;
    return params.type[index];
}

void Chartview::setBandFreq(int index, int hz)
{
    // These limits apply before the index check and before clamping to the band range. For
    // example, with lowBandMode 1, band 0 at 2500 Hz becomes 1000 Hz; with highBandMode 4, band 3
    // at 800 Hz becomes 4000 Hz.
    if (lowBandMode == 1 && index == 0 && hz > 1000)
        hz = 1000;
    if (highBandMode == 4 && index == 3 && hz < 4000)
        hz = 4000;
    if (index < 0 || index >= bandsDrawn())
        return;
    params.freq[index] = ChartGuards::clampedFreq(hz, bandFreqMin, bandFreqMax);
}

void Chartview::setBandFreqUnlocked(int index, int hz)
{
    if (!freqLocked)
        setBandFreq(index, hz);
}

void Chartview::setFilterType(int type, int which)
{
    // which 0 fills hpfQ, which 1 fills lpfQ, and any other value changes nothing.
    if (which == 0)
        filterSectionQs(type, hpfQ);
    else if (which == 1)
        filterSectionQs(type, lpfQ);
}

// This neither stores the type in params nor redraws. The next full redraw recomputes the Qs from
// params.hpfType through takeFilterTypes.
void Chartview::applyHpfType(int type)
{
    setFilterType(type, 0);
}

void Chartview::applyLpfType(int type)
{
    setFilterType(type, 1);
}

void Chartview::copyParams(EqChartParams *out) const
{
    if (out)
        *out = params;
}

float Chartview::xAtFreq(float hz) const
{
    return float(geometry.xAtFreq(hz));
}

float Chartview::freqAtX(float x) const
{
    return float(geometry.freqAtX(x));
}

QPointF Chartview::pointAt(float hz, float db) const
{
    return QPointF(geometry.xAtFreq(hz), geometry.yAtDb(db));
}

int Chartview::plotLeft() const
{
    return truncated(geometry.x0);
}

int Chartview::plotRight() const
{
    return geometry.rightEdge;
}

// Gives the handle's place in thousandths of the plot width, from its clamped frequency:
// LowestFreq gives 0. A plot whose width is not positive gives 0.
int Chartview::handlePosition(int which) const
{
    if (!(geometry.plotW > 0) || (which != 0 && which != 1))
        return 0;
    const double hz = handleFreq(which);
    return truncated((std::log(hz) - std::log(double(ChartGuards::LowestFreq))) * geometry.pxPerLn
                     / (geometry.plotW / 1000.0));
}

int Chartview::setHandlePosition(int which, int pos)
{
    if (which != 0 && which != 1)
        return 0;
    // The handle moves only while a handle is selected, whichever one that is; otherwise only its
    // current frequency is returned. Positions 0 and 1000 map straight to the scale ends rather
    // than through freqAtX.
    if (selected == HpfHandle || selected == LpfHandle) {
        int hz;
        if (pos == 0)
            hz = ChartGuards::LowestFreq;
        else if (pos == 1000)
            hz = ChartGuards::HighestFreq;
        else
            hz = truncated(geometry.freqAtX(geometry.x0 + geometry.plotW * pos / 1000.0));
        setHandleFreq(which, hz);
        redrawSelection();
    }
    return truncated(which == 0 ? params.hpfFreq : params.lpfFreq);
}

void Chartview::setHandleFreqAtX(int which, int x)
{
    if (selected != HpfHandle && selected != LpfHandle)
        return;
    if (which != 0 && which != 1)
        return;
    const float current = which == 0 ? params.hpfFreq : params.lpfFreq;
    int hz;
    // Past a plot edge the handle snaps to that end. If it is already there, nothing is redrawn.
    if (x <= geometry.x0) {
        if (current == ChartGuards::LowestFreq)
            return;
        hz = ChartGuards::LowestFreq;
    } else if (x >= geometry.x0 + geometry.plotW) {
        if (current == ChartGuards::HighestFreq)
            return;
        hz = ChartGuards::HighestFreq;
    } else {
        hz = truncated(geometry.freqAtX(x));
    }
    setHandleFreq(which, hz);
    redrawSelection();
}

void Chartview::setSelectedHandleFreq(int which, int hz)
{
    if (selected != HpfHandle && selected != LpfHandle)
        return;
    setHandleFreq(which, hz);
    redrawSelection();
}

void Chartview::timerPaintIcon()
{
}

// ---- state helpers ----

bool Chartview::hasLayout() const
{
    return chartWidth > 0 && chartHeight > 0;
}

bool Chartview::canDraw() const
{
    return enabled && hasLayout();
}

bool Chartview::hasData() const
{
    return params.bandCount >= 0;
}

int Chartview::bandsDrawn() const
{
    return ChartGuards::bandsOf(params.bandCount);
}

int Chartview::selectedBand() const
{
    // Returns the selection only when it names a drawn band; a handle or an out-of-range index
    // gives NoSelection.
    return selected >= 0 && selected < bandsDrawn() ? selected : NoSelection;
}

bool Chartview::handleShown(int which) const
{
    return hasData() && (which == 0 ? hpfVisible : lpfVisible);
}

float Chartview::handleFreq(int which) const
{
    // Clamped for placing the handle only; the stored frequency is left as it is.
    return ChartGuards::clampedFreq(which == 0 ? params.hpfFreq : params.lpfFreq,
                                    ChartGuards::LowestFreq, ChartGuards::HighestFreq);
}

QPointF Chartview::handleCentre(int which) const
{
    // A handle's height is fixed at kHandleDrop below the 0 dB line, whatever its gain.
    return QPointF(geometry.xAtFreq(handleFreq(which)), geometry.zeroDbY + kHandleDrop);
}

// This keeps the emphasis and read-out when something is selected.
void Chartview::redrawCurrent()
{
    if (selected == NoSelection)
        redraw();
    else
        redrawSelection();
}

void Chartview::emitBandValue(int band)
{
    GEQ_Param param;
    param.gain = params.gainDb[band];
    param.q = params.q[band];
    // The frequency is truncated to a whole Hz before it is narrowed to qint16.
    param.freq = qint16(truncated(params.freq[band]));
    param.index = qint16(band);
    emit valueChange(param);
}

void Chartview::emitHandleValue(int which)
{
    GEQ_Param param;
    param.freq = qint16(truncated(which == 0 ? params.hpfFreq : params.lpfFreq));
    param.index = qint16(which == 0 ? HpfHandle : LpfHandle);
    emit valueChange(param);
}

// ---- layout and drawing ----

void Chartview::updateLayout()
{
    // Each grid frequency's x is worked out once here, so each drawing pass only computes y
    // values.
    geometry = ChartLayout::compute(chartWidth, chartHeight, margins, dbMax, dbMin, gainMax);
    const double *bandGrid = FrequencyGrid::bandCurveGrid();
    for (int n = 0; n < FrequencyGrid::BandPoints; ++n)
        bandGridX[n] = geometry.xAtFreq(bandGrid[n]);
    const double *totalGrid = FrequencyGrid::totalCurveGrid();
    for (int n = 0; n < FrequencyGrid::TotalPoints; ++n)
        totalGridX[n] = geometry.xAtFreq(totalGrid[n]);
    // The read-out font is 3 dB tall and the bypass text 20 dB tall on the current scale.
    readoutFont.setPixelSize(pixelSize(3.0 * geometry.pxPerDb));
    bypassFont.setPixelSize(pixelSize(20.0 * geometry.pxPerDb));
    drawGrid();
    emit RangeChange();
}

void Chartview::drawGrid()
{
    if (!hasLayout())
        return;
    const ChartLayout &g = geometry;
    QPixmap image(truncated(chartWidth), truncated(chartHeight));
    image.fill(kBackground);
    QPainter painter(&image);
    painter.setFont(labelFont);
    const int bottom = g.bottomEdge();
    const int left = truncated(g.x0);

    // Lines run from dbMax down in lineStepDb steps, and a label is drawn every labelStepDb. For
    // example, 12 to -24 in 3 dB steps gives 13 lines, labelled every 6 dB at 12, 6, 0, -6, -12,
    // -18, -24. The top, 0 dB and bottom lines are solid white.
    for (int db = dbMax; db >= dbMin; db -= lineStepDb) {
        const double y = g.yAtDb(db);
        if (labelStepDb != 0 && db % labelStepDb == 0) {
            painter.setPen(linePen(Qt::white, 0.5));
            drawChartText(painter, QRectF(g.x0 - 20, y - 8, 20, 16), Qt::AlignHCenter,
                          QString::number(db));
        }
        const bool strong = db == dbMax || db == 0 || db == dbMin;
        painter.setPen(linePen(strong ? QColor(Qt::white) : kFaintWhite, 0.8));
        painter.drawLine(left, truncated(y), g.rightEdge, truncated(y));
        // With a step of 0 or less, the loop would never pass dbMin; one line is drawn and the
        // loop stops.
        if (lineStepDb <= 0)
            break;
    }

    painter.setPen(linePen(Qt::white, 0.5));
    painter.drawText(QPoint(truncated(g.x0 - 5), bottom + 18), QStringLiteral("20"));
    painter.setPen(linePen(Qt::white, 0.8));
    painter.drawLine(QPointF(g.x0, g.y0), QPointF(g.x0, bottom));

    static const int kLines[] = {30,   40,   50,   60,   70,   80,   90,   100,  200,
                                 300,  400,  500,  600,  700,  800,  900,  1000, 2000,
                                 3000, 4000, 5000, 6000, 7000, 8000, 9000, 10000, 20000};
    for (int hz : kLines) {
        double x;
        // The highest frequency sits exactly on the plot's right edge. Every other line is at x0
        // plus a truncated log offset.
        if (hz == ChartGuards::HighestFreq) {
            x = double(g.x0) + double(g.plotW);
            painter.setPen(linePen(Qt::white, 0.8));
        } else {
            x = g.x0 + truncated((std::log(double(hz)) - std::log(double(ChartGuards::LowestFreq)))
                                 * g.pxPerLn);
            painter.setPen(linePen(kFaintWhite, 0.8));
        }
        painter.drawLine(QPointF(x, g.y0), QPointF(x, bottom));
        if (hz == 50 || hz == 100 || hz == 200 || hz == 500 || hz == 1000 || hz == 2000
            || hz == 5000 || hz == 10000 || hz == 20000) {
            // From 2000 Hz up the label is in kHz, so 5000 becomes "5k".
            const QString text = hz >= 2000 ? QString::number(hz / 1000) + QLatin1Char('k')
                                            : QString::number(hz);
            painter.setPen(linePen(Qt::white, 0.5));
            painter.drawText(QPoint(truncated(x - 8), bottom + 18), text);
        }
    }
    painter.end();
    // The grid replaces the old one only after the painter has finished with the new image.
    gridPixmap = image;
}

bool Chartview::buildBandCurve(int index)
{
    // On false, bandCurve keeps its last points, so callers fill only when this succeeds.
    if (index < 0 || index >= bandsDrawn())
        return false;
    double db[FrequencyGrid::BandPoints];
    response.bandCurve(index, db);
    bandCurve.resize(FrequencyGrid::BandPoints);
    for (int n = 0; n < FrequencyGrid::BandPoints; ++n)
        bandCurve[n] = QPointF(bandGridX[n], geometry.yAtDb(db[n]));
    return true;
}

void Chartview::buildTotalCurve()
{
    double db[FrequencyGrid::TotalPoints];
    response.summedCurve(db);
    totalCurve.resize(FrequencyGrid::TotalPoints);
    for (int n = 0; n < FrequencyGrid::TotalPoints; ++n)
        totalCurve[n] = QPointF(totalGridX[n], geometry.yAtDb(db[n]));
}

void Chartview::drawBandFill(QPainter &painter)
{
    // shapes is scratch space shared with drawTotalCurve. Each outline becomes a subpath of one
    // path, which is filled once with a dense pattern and no pen.
    CurveGeometry::fillOutlines(bandCurve, geometry.x0, geometry.zeroDbY, geometry.y0,
                                geometry.bottomEdge(), geometry.rightEdge, &shapes);
    QPainterPath path;
    for (const QVector<QPointF> &outline : qAsConst(shapes)) {
        path.moveTo(outline.first());
        for (int n = 1; n < outline.size(); ++n)
            path.lineTo(outline[n]);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(QBrush(fillColor, Qt::Dense3Pattern));
    painter.drawPath(path);
}

void Chartview::drawTotalCurve(QPainter &painter)
{
    CurveGeometry::curvePieces(totalCurve, geometry.y0, geometry.bottomEdge(), geometry.rightEdge,
                               &shapes);
    // A 2 px line along each piece, filled as its outline (see strokeOutline).
    painter.setPen(Qt::NoPen);
    painter.setBrush(curveColor);
    for (const QVector<QPointF> &piece : qAsConst(shapes)) {
        CurveGeometry::strokeOutline(piece, kCurveWidth, &curveOutline);
        // Winding fill keeps the places where a piece's outline overlaps itself filled.
        painter.drawPolygon(curveOutline.constData(), curveOutline.size(), Qt::WindingFill);
    }
}

void Chartview::drawEmphasis(QPainter &painter, const QPointF &centre, qreal penWidth)
{
    painter.setPen(linePen(Qt::green, penWidth));
    painter.setBrush(Qt::black);
    painter.drawEllipse(centre, kEmphasisRadius, kEmphasisRadius);
}

void Chartview::drawBandPoint(QPainter &painter, int index, bool isSelected, qreal penWidth)
{
    // The frequency is truncated, then clamped to the full scale only to place the point.
    const float hz = ChartGuards::clampedFreq(truncated(params.freq[index]), ChartGuards::LowestFreq,
                                              ChartGuards::HighestFreq);
    const QPointF centre(geometry.xAtFreq(hz),
                         geometry.yAtDb(ChartGuards::drawableGain(params.gainDb[index])));
    // The hit square is recorded during drawing, so hit testing uses the position of the last
    // drawing pass.
    hitRects[index] = hitSquare(centre);
    if (isSelected)
        drawEmphasis(painter, centre, penWidth);
    painter.setPen(linePen(Qt::white, 1));
    painter.setBrush(bandColors[index]);
    painter.drawEllipse(centre, kDiscRadius, kDiscRadius);
    painter.setFont(labelFont);
    // Bands are labelled from 1.
    drawChartText(painter,
                  QRectF(centre.x() - kDiscRadius, centre.y() - kDiscRadius, 2 * kDiscRadius,
                         2 * kDiscRadius),
                  Qt::AlignHCenter | Qt::AlignTop, QString::number(index + 1));
}

void Chartview::drawHandle(QPainter &painter, int which, bool isSelected, qreal penWidth)
{
    if (!handleShown(which))
        return;
    const QPointF centre = handleCentre(which);
    (which == 0 ? hpfRect : lpfRect) = hitSquare(centre);
    if (isSelected)
        drawEmphasis(painter, centre, penWidth);
    QRadialGradient gradient(centre, kDiscRadius);
    gradient.setColorAt(0, Qt::white);
    gradient.setColorAt(0.895735, which == 0 ? Qt::red : Qt::green);
    gradient.setColorAt(1, Qt::transparent);
    painter.setPen(linePen(Qt::white, 1));
    painter.setBrush(gradient);
    painter.drawEllipse(centre, kDiscRadius, kDiscRadius);
}

QStringList Chartview::readoutTexts() const
{
    const int band = selectedBand();
    // A band shows F and Q (Q to one decimal); a shown handle shows only F; anything else shows no
    // read-out.
    if (band >= 0) {
        return {QStringLiteral("F:") + QString::number(truncated(params.freq[band])),
                QStringLiteral("Q:") + QString::number(params.q[band], 'f', 1)};
    }
    if ((selected == HpfHandle && handleShown(0)) || (selected == LpfHandle && handleShown(1))) {
        const float hz = selected == HpfHandle ? params.hpfFreq : params.lpfFreq;
        return {QStringLiteral("F:") + QString::number(truncated(hz))};
    }
    return {};
}

void Chartview::drawReadout(QPainter &painter)
{
    const QStringList texts = readoutTexts();
    if (texts.isEmpty())
        return;
    painter.setFont(readoutFont);
    painter.setPen(linePen(Qt::white, 1));
    // The texts start at the x of 25 Hz and 120 Hz, so they scale with the plot.
    painter.drawText(QPointF(geometry.xAtFreq(kReadoutFreqAt), geometry.readoutY), texts.first());
    if (texts.size() > 1)
        painter.drawText(QPointF(geometry.xAtFreq(kReadoutQAt), geometry.readoutY), texts.at(1));
}

void Chartview::drawBypassText(QPainter &painter)
{
    painter.setFont(bypassFont);
    painter.setPen(linePen(Qt::white, 1));
    painter.drawText(QRectF(geometry.x0, geometry.y0, geometry.plotW, geometry.plotH),
                     Qt::AlignCenter, QStringLiteral("EQ BYPASS"));
}

void Chartview::redraw()
{
    if (!canDraw())
        return;
    // hpfQ and lpfQ must follow the stored filter types before the response uses them.
    takeFilterTypes();
    outputPixmap = gridPixmap;
    if (hasData()) {
        response.setParams(params, hpfQ, lpfQ);
        QPainter painter(&outputPixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        const int bands = bandsDrawn();
        // All fills come first, then the total curve, then points over them, then handles, and the
        // bypass text over everything.
        for (int j = 0; j < bands; ++j) {
            buildBandCurve(j);
            drawBandFill(painter);
        }
        buildTotalCurve();
        drawTotalCurve(painter);
        for (int j = 0; j < bands; ++j)
            drawBandPoint(painter, j, false, 2);
        drawHandle(painter, 0, false, 2);
        drawHandle(painter, 1, false, 2);
        if (bypassShown)
            drawBypassText(painter);
    }
    update();
}

void Chartview::takeFilterTypes()
{
    setFilterType(params.hpfType, 0);
    setFilterType(params.lpfType, 1);
}

void Chartview::rebuildBackground()
{
    if (!hasLayout())
        return;
    backgroundPixmap = gridPixmap;
    // The selection this background leaves out; redrawSelection compares it with the current
    // selection to see whether the background is stale.
    backgroundFor = selected;
    // Without data the background is the bare grid.
    if (!hasData())
        return;
    response.setParams(params, hpfQ, lpfQ);
    QPainter painter(&backgroundPixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int j = 0; j < bandsDrawn(); ++j) {
        if (j != selected && buildBandCurve(j))
            drawBandFill(painter);
    }
}

void Chartview::redrawSelection()
{
    if (!canDraw())
        return;
    // The background leaves out the band it was built for; after a selection
    // made elsewhere (another chart, or before this one had a size) that is
    // not the band emphasised now.
    if (backgroundFor != selected || backgroundPixmap.isNull())
        rebuildBackground();
    outputPixmap = backgroundPixmap;
    if (hasData()) {
        response.setParams(params, hpfQ, lpfQ);
        QPainter painter(&outputPixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        // The selected band's fill goes over the background. The selected handle is drawn after
        // the other handle, and the selected band's point is drawn last, so the emphasised item
        // lies on top.
        const int band = selectedBand();
        if (band >= 0 && buildBandCurve(band))
            drawBandFill(painter);
        buildTotalCurve();
        drawTotalCurve(painter);
        for (int j = 0; j < bandsDrawn(); ++j) {
            if (j != band)
                drawBandPoint(painter, j, false, 2);
        }
        if (selected == HpfHandle) {
            drawHandle(painter, 1, false, 2);
            drawHandle(painter, 0, true, 2);
        } else if (selected == LpfHandle) {
            drawHandle(painter, 0, false, 2);
            drawHandle(painter, 1, true, 2);
        } else {
            drawHandle(painter, 0, false, 2);
            drawHandle(painter, 1, false, 2);
        }
        if (band >= 0)
            drawBandPoint(painter, band, true, 2);
        drawReadout(painter);
        if (bypassShown)
            drawBypassText(painter);
    }
    update();
}

// ---- events ----

void Chartview::paintEvent(QPaintEvent *)
{
    // Nothing is painted until a drawing pass has made an image.
    if (outputPixmap.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, outputPixmap);
}

void Chartview::resizeEvent(QResizeEvent *event)
{
    chartWidth = event->size().width();
    chartHeight = event->size().height();
    updateLayout();
    // Drawn once for the new size: with a selection, its background and
    // its image, with the filter types a full redraw takes.
    if (selected == NoSelection) {
        redraw();
    } else if (canDraw()) {
        takeFilterTypes();
        rebuildBackground();
        redrawSelection();
    }
    emit sizeChange();
}

void Chartview::uniteRect(const QRectF &r)
{
    // cycleRect gathers the hit squares of the candidates found by one hit test; an empty or
    // degenerate rect is simply replaced.
    if (!(cycleRect.width() > 0) || !(cycleRect.height() > 0)) {
        cycleRect = r;
    } else if (r.left() < cycleRect.left()) {
        cycleRect.setLeft(r.left());
    } else if (r.top() < cycleRect.top()) {
        cycleRect.setTop(r.top());
    } else if (r.right() > cycleRect.right()) {
        cycleRect.setRight(r.right());
    } else if (r.bottom() > cycleRect.bottom()) {
        cycleRect.setBottom(r.bottom());
    }
}

int Chartview::hitTest(const QPointF &point)
{
    candidates.clear();
    cycleRect = QRectF();
    // Candidates are collected as bands in ascending order, then the high-pass handle, then the
    // low-pass handle. The last one is returned and removed; the rest stay for later presses.
    for (int i = 0; i < bandsDrawn(); ++i) {
        if (hitRects[i].contains(point)) {
            candidates.append(i);
            uniteRect(hitRects[i]);
        }
    }
    if (hpfSelectable && hpfRect.contains(point)) {
        candidates.append(HpfHandle);
        uniteRect(hpfRect);
    }
    if (lpfSelectable && lpfRect.contains(point)) {
        candidates.append(LpfHandle);
        uniteRect(lpfRect);
    }
    if (candidates.isEmpty())
        return NoSelection;
    return candidates.takeLast();
}

void Chartview::mousePressEvent(QMouseEvent *event)
{
    pressed = true;
    pressPoint = event->localPos().toPoint();
    const QPointF at(pressPoint);
    int selection;
    // Pressing again inside cycleRect steps down the remaining candidates. For example, with [2,
    // 5, LpfHandle], the first press takes LpfHandle, then 5, then 2; once the list is empty a new
    // hit test runs.
    if (!candidates.isEmpty() && cycleRect.contains(at))
        selection = candidates.takeLast();
    else
        selection = hitTest(at);
    // The shared selection is set directly and the background rebuilt. The background needs only a
    // layout, not an enabled chart.
    selected = selection;
    rebuildBackground();
    emit selectChang(selection);
    if (selection == NoSelection) {
        redraw();
        dragging = false;
        setFocus(Qt::OtherFocusReason);
        return;
    }
    dragging = true;
    const int band = selectedBand();
    // A right-drag sets Q relative to this value and to pressPoint.
    qAtPress = band >= 0 ? params.q[band] : 0.0f;
    redrawSelection();
}

void Chartview::mouseReleaseEvent(QMouseEvent *)
{
    pressed = false;
}

void Chartview::mouseMoveEvent(QMouseEvent *event)
{
    if (!pressed || !dragging || selected == NoSelection)
        return;
    const QPoint at = event->localPos().toPoint();
    // Only a left button alone or a right button alone drags; both together do nothing.
    if (event->buttons() == Qt::LeftButton) {
        if (selected >= 0 && selected <= 99)
            dragLeftBand(selected, at);
        else if (selected == HpfHandle || selected == LpfHandle)
            dragLeftHandle(selected == LpfHandle ? 1 : 0, at);
    } else if (event->buttons() == Qt::RightButton) {
        dragRightQ(selected, at);
    }
}

void Chartview::dragLeftBand(int band, const QPoint &at)
{
    if (band >= bandsDrawn())
        return;
    const ChartLayout &g = geometry;
    if (!freqLocked) {
        int hz;
        // Past a plot edge the band snaps to the scale end.
        if (at.x() <= g.x0)
            hz = ChartGuards::LowestFreq;
        else if (at.x() >= g.x0 + g.plotW)
            hz = ChartGuards::HighestFreq;
        else
            hz = truncated(g.freqAtX(at.x()));
        setBandFreq(band, hz);
    }
    // A plot without height has no gain scale: the gain stays as it is.
    float gain = params.gainDb[band];
    if (g.pxPerDb != 0)
        gain = float(g.topDb - (at.y() - g.y0) / g.pxPerDb);
    if (std::isnan(gain))
        gain = params.gainDb[band];
    if (gain > gainMax)
        gain = float(gainMax);
    if (gain < gainMin)
        gain = float(gainMin);
    params.gainDb[band] = gain;
    redrawSelection();
    emitBandValue(band);
}

bool Chartview::dragLeftHandle(int which, const QPoint &at)
{
    const ChartLayout &g = geometry;
    const float hpf = params.hpfFreq;
    const float lpf = params.lpfFreq;
    const float h = which == 0 ? hpf : lpf;
    const int dragMin = which == 0 ? hpfDragMin : lpfDragMin;
    const int dragMax = which == 0 ? hpfDragMax : lpfDragMax;
    // Past a plot edge the handle goes to its limit, but never past the other
    // handle, here as inside the plot. Handles that have met still part: only
    // a handle already at its limit stays where it is.
    if (at.x() <= g.x0) {
        // For example, with the high-pass handle at 200 Hz, dragging the low-pass handle past the
        // left edge stops it at max(lpfDragMin, 200).
        const int target = which == 1 ? qMax(dragMin, truncated(hpf)) : dragMin;
        // Returning false here skips both the redraw and the signal.
        if (h == target || h == dragMin || h == ChartGuards::LowestFreq)
            return false;
        setHandleFreq(which, target);
    } else if (at.x() >= g.x0 + g.plotW) {
        const int target = which == 0 ? qMin(dragMax, truncated(lpf)) : dragMax;
        if (h == target || h == dragMax || h == ChartGuards::HighestFreq)
            return false;
        setHandleFreq(which, target);
    } else {
        double v = g.freqAtX(at.x());
        // Inside the plot a handle may meet the other handle but not pass it. For example, a
        // high-pass drag to 500 Hz with the low-pass handle at 300 Hz gives 300 Hz.
        if (which == 0)
            v = v >= lpf ? lpf : qBound<double>(hpfDragMin, v, hpfDragMax);
        else
            v = v <= hpf ? hpf : qBound<double>(lpfDragMin, v, lpfDragMax);
        setHandleFreq(which, truncated(v));
    }
    redrawSelection();
    emitHandleValue(which);
    return true;
}

void Chartview::dragRightQ(int band, const QPoint &at)
{
    if (freqLocked || band < 0 || band >= bandsDrawn())
        return;
    const int dx = at.x() - pressPoint.x();
    // Moving 1 pixel or less keeps Q as it is but still redraws and emits. For example, Q 0.7 at
    // the press with dx 3 gives trunc(10.0 + 1e-4) / 10 = 1.0.
    if (std::abs(dx) > 1) {
        // 0.1 of Q per pixel from the press, truncated to one decimal; the
        // small allowance keeps a sum like 0.7 + 0.3 from truncating to 0.9.
        float q = float(std::trunc((double(qAtPress) + dx / 10.0) * 10.0 + 1e-4) / 10.0);
        if (q < ChartGuards::LowestQ)
            q = ChartGuards::LowestQ;
        if (q > kQMax)
            q = kQMax;
        params.q[band] = q;
    }
    redrawSelection();
    emitBandValue(band);
}

void Chartview::wheelEvent(QWheelEvent *event)
{
    // The event is always accepted, so it never reaches a parent widget.
    event->accept();
    const int band = selectedBand();
    if (!hasLayout() || band < 0)
        return;
    const float gain = params.gainDb[band];
    float stepped = gain;
    // Each notch moves the gain 0.2 dB, stopping at the limit. For example, 11.9 with gainMax 12
    // becomes 12. Both signals are emitted even when the gain did not change.
    if (wheelTurn(event) > 0) {
        if (gain < gainMax)
            stepped = qMin(gain + kWheelStepDb, float(gainMax));
    } else if (gain > gainMin) {
        stepped = qMax(gain - kWheelStepDb, float(gainMin));
    }
    if (stepped != gain) {
        params.gainDb[band] = stepped;
        redrawSelection();
    }
    emit selectChang(band);
    emitBandValue(band);
}
