/*
 * Renders an AnimationButton off-screen and checks it by the bounding box of the pixels that pass
 * a colour test. initTestCase writes one 100x60 red picture into a temporary directory, and the
 * image tests load it through imagePath. Hover is driven by sending bare Enter and Leave events,
 * and the animated size is awaited with retrying comparisons.
 */
#include "animationbutton.h"
#include "widgettesthelpers.h"
#include "testmain.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// Only opaque, strongly red pixels pass, so the box covers the test picture and not the caption or
// anything else drawn.
bool isImage(QRgb p)
{
    return qAlpha(p) > 200 && qRed(p) > 200 && qGreen(p) < 60 && qBlue(p) < 60;
}

// Any pixel with nonzero alpha counts, so an empty box means nothing at all was painted.
bool isDrawn(QRgb p)
{
    return qAlpha(p) != 0;
}

void hover(QWidget *widget, QEvent::Type type)
{
    QEvent event(type);
    QApplication::sendEvent(widget, &event);
}

} // namespace

class TestAnimationButton : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void withoutImageDrawsNothing();
    void imageGrowsOnHoverAndShrinksBack();
    void captionSitsInTheBottomStrip();

private:
    // Lives as long as the test object, so the picture at imagePath stays on disk for every test
    // function.
    QTemporaryDir dir;
    QString imagePath;
};

void TestAnimationButton::initTestCase()
{
    QVERIFY(dir.isValid());
    QImage image(100, 60, QImage::Format_ARGB32);
    image.fill(Qt::red);
    imagePath = dir.filePath("picture.png");
    QVERIFY(image.save(imagePath));
}

void TestAnimationButton::withoutImageDrawsNothing()
{
    AnimationButton button(nullptr);
    button.resize(200, 200);
    button.setText("caption");
    QVERIFY(boundingBox(renderOwn(&button), isDrawn).isEmpty());

    hover(&button, QEvent::Enter);
    // This is long enough for a hover animation to run, yet with no picture set nothing may appear
    // at any stage.
    QTest::qWait(250);
    QVERIFY(boundingBox(renderOwn(&button), isDrawn).isEmpty());
    hover(&button, QEvent::Leave);
    QTest::qWait(250);
    QVERIFY(boundingBox(renderOwn(&button), isDrawn).isEmpty());
}

void TestAnimationButton::imageGrowsOnHoverAndShrinksBack()
{
    AnimationButton button(nullptr);
    button.resize(200, 200);
    button.setImage(imagePath);

    // At rest: scaled into 75x35 keeping 5:3, i.e. 58x35, its box centred
    // 10 pixels above the middle: (199/2 - 75/2, 199/2 - 35/2 - 10).
    const QRect rest(99 - 37, 99 - 17 - 10, 58, 35);
    QCOMPARE(boundingBox(renderOwn(&button), isImage), rest);

    hover(&button, QEvent::Enter);
    // When hovered, the picture reaches its own 100x60 size and stays centred 10 pixels above the
    // middle. The comparison retries while the animation runs.
    QTRY_COMPARE(boundingBox(renderOwn(&button), isImage), QRect(99 - 50, 99 - 30 - 10, 100, 60));

    hover(&button, QEvent::Leave);
    QTRY_COMPARE(boundingBox(renderOwn(&button), isImage), rest);
}

void TestAnimationButton::captionSitsInTheBottomStrip()
{
    AnimationButton button(nullptr);
    button.resize(200, 200);
    button.setImage(imagePath);
    QPalette palette = button.palette();
    palette.setColor(QPalette::WindowText, Qt::blue);
    button.setPalette(palette);
    button.setText("Caption");

    const QRect caption = boundingBox(renderOwn(&button), [](QRgb p) {
        return qAlpha(p) > 100 && qBlue(p) > 100 && qRed(p) < 100;
    });
    QVERIFY(!caption.isEmpty());
    // The blue caption must lie inside the bottom 20-pixel strip and be centred within two pixels.
    QVERIFY(QRect(0, 180, 200, 20).contains(caption));
    QVERIFY(qAbs(caption.center().x() - 100) <= 2);
}

PANEL_TEST_MAIN(TestAnimationButton)
#include "tst_animationbutton.moc"
