#include "sheet.h"

#include "destination.h"
#include "fonts.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

namespace worksheet {

namespace {

// Sizes in millimetres and points: a school printer's margins, and type an
// eight-year-old reads at the desk.
constexpr qreal MarginMm = 15;
constexpr qreal TitlePt = 20;
constexpr qreal TextPt = 14;
constexpr qreal QuestionPt = 16;
constexpr qreal RowMm = 11.5;
constexpr qreal BoxMm = 7.5;
constexpr qreal WideBoxMm = 22;
constexpr qreal HintPt = 9;
constexpr qreal AnswerMm = 94; // where the answer's boxes begin

const QString Colon = QStringLiteral(":");

QFont faceAt(qreal points, bool bold = false)
{
    QFont font = fonts::face(fonts::Ming, 16);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// Draws in millimetres on a device that counts in its own dots.
class Page
{
public:
    Page(QPainter &painter, const QPagedPaintDevice *device)
        : m_painter(painter)
        , m_dotsPerMm(device->logicalDpiX() / 25.4)
        , m_width(device->width() / m_dotsPerMm)
        , m_height(device->height() / m_dotsPerMm)
    {
    }

    qreal width() const { return m_width; }
    qreal height() const { return m_height; }
    qreal dots(qreal mm) const { return mm * m_dotsPerMm; }

    // Text with its left end at x and its middle at y; returns the x after it.
    qreal text(qreal x, qreal y, const QString &text, const QFont &font)
    {
        m_painter.setFont(font);
        const QFontMetricsF metrics(font, m_painter.device());
        const qreal baseline = dots(y) + (metrics.ascent() - metrics.descent()) / 2;
        m_painter.drawText(QPointF(dots(x), baseline), text);
        return x + metrics.horizontalAdvance(text) / m_dotsPerMm;
    }

    qreal centred(qreal y, const QString &line, const QFont &font)
    {
        const QFontMetricsF metrics(font, m_painter.device());
        return text((m_width - metrics.horizontalAdvance(line) / m_dotsPerMm) / 2, y, line, font);
    }

    // A box to write in, w wide, its middle at y; returns the x after it.
    qreal box(qreal x, qreal y, qreal w)
    {
        m_painter.setPen(QPen(Qt::black, dots(0.3)));
        m_painter.setBrush(Qt::NoBrush);
        m_painter.drawRect(QRectF(dots(x), dots(y - BoxMm / 2), dots(w), dots(BoxMm)));
        return x + w + 1;
    }

    // A box for the half of the day, its two words printed faintly in it to
    // circle one.
    qreal choice(qreal x, qreal y, const QString &words)
    {
        const qreal after = box(x, y, WideBoxMm);
        const QFont font = faceAt(HintPt);
        const QFontMetricsF metrics(font, m_painter.device());
        m_painter.setPen(Qt::darkGray);
        text(x + (WideBoxMm - metrics.horizontalAdvance(words) / m_dotsPerMm) / 2, y, words, font);
        m_painter.setPen(Qt::black);
        return after;
    }

    // A line to write on, w wide, under the text's middle at y.
    qreal line(qreal x, qreal y, qreal w)
    {
        m_painter.setPen(QPen(Qt::black, dots(0.3)));
        m_painter.drawLine(QPointF(dots(x), dots(y + 3)), QPointF(dots(x + w), dots(y + 3)));
        return x + w + 3;
    }

private:
    QPainter &m_painter;
    qreal m_dotsPerMm;
    qreal m_width;
    qreal m_height;
};

// The title and the pupil's lines; returns where the questions begin.
qreal header(Page &page, const QString &title)
{
    page.centred(6, title, faceAt(TitlePt, true));
    const QFont font = faceAt(TextPt);
    qreal x = 0;
    const std::pair<QString, qreal> fields[] = {{QStringLiteral("班級："), 22}, {QStringLiteral("座號："), 16},
                                                {QStringLiteral("姓名："), 40}, {QStringLiteral("日期："), 30}};
    for (const auto &[label, width] : fields)
        x = page.line(page.text(x, 20, label, font), 20, width);
    return 34;
}

// The boxes of an answer, shaped like it.
void answerBoxes(Page &page, qreal x, qreal y, const Question &q, const QFont &font)
{
    if (q.direction == exercise::Direction::Ask24) {
        x = page.box(page.box(x, y, BoxMm), y, BoxMm);
        x = page.text(x, y, Colon, font) + 1;
        page.box(page.box(x, y, BoxMm), y, BoxMm);
    } else if (q.language == TextLanguage::Chinese) {
        x = page.choice(x, y, QStringLiteral("上午／下午")) + 1;
        x = page.box(page.box(x, y, BoxMm), y, BoxMm);
        x = page.text(x, y, QStringLiteral("時"), font) + 1;
        x = page.box(page.box(x, y, BoxMm), y, BoxMm);
        page.text(x, y, QStringLiteral("分"), font);
    } else {
        x = page.box(page.box(x, y, BoxMm), y, BoxMm);
        x = page.text(x, y, Colon, font) + 1;
        x = page.box(page.box(x, y, BoxMm), y, BoxMm) + 1;
        page.choice(x, y, QStringLiteral("a.m./p.m."));
    }
}

QString askedWords(const Question &q)
{
    return q.direction == exercise::Direction::Ask24 ? QStringLiteral("寫成24小時制") : QStringLiteral("寫成12小時制");
}

} // namespace

bool paint(const Sheet &sheet, QPagedPaintDevice *device)
{
    QPainter painter;
    if (!painter.begin(device))
        return false;
    Page page(painter, device);
    const QFont number = faceAt(QuestionPt), question = faceAt(QuestionPt), small = faceAt(TextPt);

    // The questions, as many pages as they need, each with the pupil's lines.
    qreal y = header(page, sheet.title);
    for (std::size_t i = 0; i < sheet.questions.size(); ++i) {
        if (y + RowMm > page.height()) {
            device->newPage();
            y = header(page, sheet.title);
        }
        const Question &q = sheet.questions[i];
        const qreal middle = y + RowMm / 2;
        page.text(0, middle, QStringLiteral("%1.").arg(i + 1), number);
        page.text(12, middle, QString::fromStdString(q.given()), question);
        const qreal after = page.text(58, middle, askedWords(q), small);
        answerBoxes(page, std::max<qreal>(after + 3, AnswerMm), middle, q, question);
        y += RowMm;
    }

    // The key: every answer by its number, as the window would show it.
    if (sheet.key) {
        device->newPage();
        page.centred(6, sheet.title + QStringLiteral("　答案"), faceAt(TitlePt, true));
        const int perColumn = 25;
        const qreal columnMm = page.width() / 3;
        for (std::size_t i = 0; i < sheet.questions.size(); ++i) {
            const qreal x = columnMm * qreal(i / perColumn);
            const qreal yy = 22 + 9 * qreal(i % perColumn);
            page.text(x, yy, QStringLiteral("%1. %2").arg(i + 1).arg(QString::fromStdString(sheet.questions[i].answer())),
                      small);
        }
    }
    return painter.end();
}

QByteArray pdf(const Sheet &sheet)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setTitle(sheet.title);
    writer.setCreator(QCoreApplication::applicationName());
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(MarginMm, MarginMm, MarginMm, MarginMm), QPageLayout::Millimeter));
    if (!paint(sheet, &writer))
        return {};
    return buffer.data();
}

bool writePdf(const Sheet &sheet, const QString &path, QString *error)
{
    const QByteArray bytes = pdf(sheet);
    if (bytes.isEmpty()) {
        *error = QStringLiteral("the sheet could not be drawn");
        return false;
    }
    return writeTo(path, bytes, error);
}

} // namespace worksheet
