#pragma once

#include <QImage>
#include <QWidget>

// The window's two pictures. Qt's QLabel shows a pixmap at one pixel ratio;
// these stay sharp at the screen's, and the ruler's canvas takes presses at
// a point of the day.

// The size a picture takes when shrunk or stretched to fill a box in one
// direction with its proportions kept; drawn from the box's top-left corner.
QSize fitPicture(QSize picture, QSize box);

// A picture kept as bare 32-bit pixels of the given size and format (by
// default premultiplied ARGB32), rows top to bottom, read without any image
// decoder; null if it is not that. A resource stored uncompressed is shown
// where it lies, without a copy.
QImage rawPicture(const QString &resource, QSize size,
                  QImage::Format format = QImage::Format_ARGB32_Premultiplied);

// A picture file shown fitted to the box, from its top-left corner. Only
// the fitted copy stays in memory; the file is read again if the screen's
// pixel ratio changes. A copy already fitted at 96 DPI (`prefitted`, bare
// pixels) is shown as it is while it fits, so that a start decodes nothing.
class Picture : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString picture READ picture WRITE setPicture)
    Q_PROPERTY(QSize pictureSize READ pictureSize WRITE setPictureSize)
    Q_PROPERTY(QString prefitted READ prefitted WRITE setPrefitted)

public:
    explicit Picture(QWidget *parent = nullptr);

    QString picture() const { return m_file; }
    void setPicture(const QString &file);
    // The picture's size in pixels; read from the file where not given.
    QSize pictureSize() const;
    void setPictureSize(QSize size);
    QString prefitted() const { return m_prefittedFile; }
    void setPrefitted(const QString &resource);

    QSize fittedSize() const { return fitPicture(pictureSize(), size()); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void loadFitted();

    QString m_file;
    mutable QSize m_pictureSize; // read from the file when first needed, if not given
    QString m_prefittedFile;
    QImage m_fitted; // the picture at its shown size and pixel ratio
};

// The ruler's day: a drawing surface made at its first use with the
// widget's size at that moment and shown unscaled from the top-left corner.
// A press of any mouse button, the second of a double click too, says where.
class RulerPicture : public QWidget
{
    Q_OBJECT

public:
    explicit RulerPicture(QWidget *parent = nullptr);

    // The drawing surface, created on first use. Its device pixel ratio is
    // the screen's, so the picture stays sharp under high-DPI scaling.
    QImage &canvas();
    bool hasCanvas() const { return !m_canvas.isNull(); }
    // Makes a ready picture the canvas, if it has the canvas's size in device
    // pixels at the screen's pixel ratio; a null picture drops the canvas, so
    // that the next use makes a new one. Returns whether the picture is in.
    bool setCanvas(const QImage &picture);

signals:
    void pressed(QPoint at);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    QImage m_canvas;
};
