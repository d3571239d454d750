#pragma once

#include "chartlayout.h"
#include "curvegeometry.h"
#include "eqchartparams.h"
#include "filtertype.h"
#include "geq_param.h"
#include "responsecurve.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QPixmap>
#include <QPointF>
#include <QRectF>
#include <QStringList>
#include <QVector>
#include <QWidget>

class QPainter;

// The response chart of one channel's equaliser: the bands as numbered
// points with hatched fills, the summed response with the high-pass and
// low-pass sections as one curve, and the two filter handles. It edits its
// own copy of the values and reports every edit through valueChange; the
// host page stores and sends it. Everything is painted into off-screen
// images; a paint event only copies the last one.
class Chartview : public QWidget
{
    Q_OBJECT

public:
    // Selection values besides bands 0..30.
    static constexpr int NoSelection = -1;
    static constexpr int HpfHandle = 100;
    static constexpr int LpfHandle = 200;

    explicit Chartview(QWidget *parent = nullptr);
    ~Chartview() override;

    // ---- state shared by all charts ----
    static int selected;
    static int gainMax;
    static int gainMin;
    static int labelStepDb;
    static int lineStepDb;
    static QColor fillColor;
    static QColor curveColor;
    static int selectedIndex();

    // ---- fed by the model and the host page ----
    void setParams(EqChartParams p);
    void setHandleFreq(int which, int hz);
    void setHpfType(int type);
    void setLpfType(int type);
    void setHandlesSelectable(bool hpf, bool lpf);
    void setHpfHandleVisible(bool on);
    void setLpfHandleVisible(bool on);
    void setBypass(bool on);
    void setChartEnabled(bool on);

    // ---- selection and band edits ----
    void setSelected(int index);
    void setSelectedFreq(float hz);
    void setSelectedGain(float db);
    void setSelectedQ(float q);
    // The selection this chart's background image leaves out; BackgroundNone
    // while it has none.
    static constexpr int BackgroundNone = -2;
    int backgroundSelection() const { return backgroundFor; }

    // ---- further operations ----
    void setBandFreqRange(int min, int max);
    void setHpfRange(int min, int max);
    void setLpfRange(int min, int max);
    void setBandType(int index, int type);
    int bandType(int index) const;
    void setBandFreq(int index, int hz);
    void setBandFreqUnlocked(int index, int hz);
    void setFilterType(int type, int which);
    void applyHpfType(int type);
    void applyLpfType(int type);
    void copyParams(EqChartParams *out) const;
    float xAtFreq(float hz) const;
    float freqAtX(float x) const;
    QPointF pointAt(float hz, float db) const;
    int plotLeft() const;
    int plotRight() const;
    int handlePosition(int which) const;
    int setHandlePosition(int which, int pos);
    void setHandleFreqAtX(int which, int x);
    void setSelectedHandleFreq(int which, int hz);

    // ---- drawing ----
    void updateLayout();
    void redraw();
    void redrawSelection();
    void buildTotalCurve();
    // Builds the curve of a band below bandCount; false for any other index.
    bool buildBandCurve(int index);
    const QPixmap &gridImage() const { return gridPixmap; }
    const QPixmap &backgroundImage() const { return backgroundPixmap; }
    const QPixmap &outputImage() const { return outputPixmap; }
    const ChartLayout &layout() const { return geometry; }
    // The read-out for the current selection: "F:" with the frequency, and
    // for a band "Q:" with its Q; empty while it shows nothing.
    QStringList readoutTexts() const;

    bool isChartEnabled() const { return enabled; }
    bool isBypassShown() const { return bypassShown; }
    bool isHandleVisible(int which) const { return which == 0 ? hpfVisible : lpfVisible; }
    bool isHandleSelectable(int which) const { return which == 0 ? hpfSelectable : lpfSelectable; }

    // Drag ranges of the handles, set by the host page.
    int hpfDragMin = 20;
    int hpfDragMax = 20000;
    int lpfDragMin = 20;
    int lpfDragMax = 20000;
    // Graphic equaliser mode: band frequencies and Qs cannot be changed here.
    bool freqLocked = false;

signals:
    void valueChange(GEQ_Param param);
    void RangeChange();
    void selectChang(int index);
    void sizeChange();

public slots:
    void timerPaintIcon();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    bool hasLayout() const;
    bool canDraw() const;
    bool hasData() const;
    // Full redraw without a selection, else the selection redraw.
    void redrawCurrent();
    int bandsDrawn() const;
    // The shared selection when it is a band of this chart, else -1.
    int selectedBand() const;
    bool handleShown(int which) const;
    float handleFreq(int which) const;
    QPointF handleCentre(int which) const;
    // The sections' Qs from the filter types the values carry.
    void takeFilterTypes();
    void rebuildBackground();
    void emitBandValue(int band);
    void emitHandleValue(int which);

    void drawGrid();
    void drawBandFill(QPainter &painter);
    void drawTotalCurve(QPainter &painter);
    void drawBandPoint(QPainter &painter, int index, bool isSelected, qreal penWidth);
    void drawHandle(QPainter &painter, int which, bool isSelected, qreal penWidth);
    void drawReadout(QPainter &painter);
    void drawBypassText(QPainter &painter);
    void drawEmphasis(QPainter &painter, const QPointF &centre, qreal penWidth);

    int hitTest(const QPointF &point);
    void uniteRect(const QRectF &r);
    void dragLeftBand(int band, const QPoint &at);
    bool dragLeftHandle(int which, const QPoint &at);
    void dragRightQ(int band, const QPoint &at);

    EqChartParams params;
    float hpfQ[FilterSections] = {};
    float lpfQ[FilterSections] = {};
    ResponseCurve response;

    QPixmap gridPixmap;
    QPixmap backgroundPixmap;
    QPixmap outputPixmap;
    int backgroundFor = BackgroundNone;

    int bandFreqMin = 20;
    int bandFreqMax = 20000;
    int hpfFreqMin = 20;
    int hpfFreqMax = 20000;
    int lpfFreqMin = 20;
    int lpfFreqMax = 20000;
    bool hpfVisible = true;
    bool lpfVisible = true;
    bool hpfSelectable = false;
    bool lpfSelectable = false;
    bool bypassShown = false;
    bool enabled = true;
    int lowBandMode = 0;
    int highBandMode = 0;
    int dbMax = 12;
    int dbMin = -24;
    ChartLayout::Margins margins;
    float chartWidth = -1;
    float chartHeight = -1;
    ChartLayout geometry;

    QColor bandColors[ChartBandSlots];
    QFont labelFont;
    QFont readoutFont;
    QFont bypassFont;

    // x of every grid point at the current layout.
    double bandGridX[FrequencyGrid::BandPoints] = {};
    double totalGridX[FrequencyGrid::TotalPoints] = {};
    QVector<QPointF> totalCurve;
    QVector<QPointF> bandCurve;
    CurveGeometry::Polylines shapes;
    QVector<QPointF> curveOutline;

    QRectF hitRects[ChartBandSlots];
    QRectF hpfRect;
    QRectF lpfRect;
    QList<int> candidates;
    QRectF cycleRect;
    QPoint pressPoint;
    bool pressed = false;
    bool dragging = false;
    float qAtPress = 0;
};
