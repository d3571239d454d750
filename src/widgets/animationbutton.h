#ifndef ANIMATIONBUTTON_H
#define ANIMATIONBUTTON_H

#include <QString>
#include <QVariant>
#include <QWidget>

class QVariantAnimation;

// Draws an image with a caption under it; the image rests 25 pixels smaller
// than its own size and grows to full size over 200 ms while hovered.
class AnimationButton : public QWidget
{
    Q_OBJECT

public:
    explicit AnimationButton(QWidget *parent = nullptr);
    ~AnimationButton() override;

private slots:
    void enterImageChanged(QVariant index);
    void leaveImageChanged(QVariant index);

public slots:
    void setText(QString text);
    void setImage(QString image);

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool enter = true;
    bool leave = false;
    int imageWidth = 0;
    int imageHeight = 0;
    int pixmapWidth = 0;
    int pixmapHeight = 0;
    QVariantAnimation *enterAnimation = nullptr;
    QVariantAnimation *leaveAnimation = nullptr;
    int targetWidth = 0;
    int targetHeight = 0;
    QString text;
    QString image;
};

#endif // ANIMATIONBUTTON_H
