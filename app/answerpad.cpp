/*
 * Runs the panel on which an answer is put together: setUp makes the tile buttons from one table,
 * and their clicks, like those of submit and cancel, leave as the pad's signals. Keys go through
 * press, which clicks the same buttons, so mouse and keyboard share one path. Marking shrinks the
 * pad and hides and disables its controls. setUp must run once, at full height, before setMarked,
 * since it stores the pointers and the height used there.
 */
#include "answerpad.h"

#include "fonts.h"
#include "layout.h"
#include "padtile.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QPushButton>

namespace {

using exercise::Tile;

// The tiles of both pads in reading order: where each stands in the 12-hour
// and the 24-hour pad, and its width where it keeps one (the others take
// their text's).
struct TilePlace
{
    Tile tile;
    QPoint at12;
    QPoint at24;
    int fixedWidth; // 0: as wide as its text
};

// The order here is also the Tab order. The 24-hour places are the 12-hour ones moved by (8, 8),
// except Delete, which moves by (1, 8): 328 becomes 329.
constexpr TilePlace TilePlaces[] = {
    {Tile::Morning, {20, 272}, {28, 280}, 0},   {Tile::Afternoon, {100, 272}, {108, 280}, 0},
    {Tile::Hour, {180, 272}, {188, 280}, 0},    {Tile::Minute, {228, 272}, {236, 280}, 0},
    {Tile::Delete, {328, 272}, {329, 280}, 0},  {Tile::AM, {20, 319}, {28, 327}, 0},
    {Tile::PM, {100, 319}, {108, 327}, 0},      {Tile::Colon, {180, 319}, {188, 327}, 32},
    {Tile::Digit0, {20, 364}, {28, 372}, 25},   {Tile::Digit1, {56, 364}, {64, 372}, 25},
    {Tile::Digit2, {93, 364}, {101, 372}, 25},  {Tile::Digit3, {130, 364}, {138, 372}, 25},
    {Tile::Digit4, {167, 364}, {175, 372}, 25}, {Tile::Digit5, {204, 364}, {212, 372}, 25},
    {Tile::Digit6, {241, 364}, {249, 372}, 25}, {Tile::Digit7, {278, 364}, {286, 372}, 25},
    {Tile::Digit8, {315, 364}, {323, 372}, 25}, {Tile::Digit9, {352, 364}, {360, 372}, 25},
};
constexpr int TileHeight = 39;

} // namespace

AnswerPad::AnswerPad(QWidget *parent)
    : ClickFrame(parent)
{
}

void AnswerPad::setUp(lesson::Notation notation, QWidget *face, QAbstractButton *submit, QAbstractButton *cancel)
{
    m_face = face;
    // Taken before any cut, because setMarked(false) returns to this height.
    m_openHeight = height();
    m_submit = submit;
    m_cancel = cancel;
    m_tiles = new QButtonGroup(this);
    // The group only maps ids to buttons; no tile's state may depend on another's.
    m_tiles->setExclusive(false);

    QPalette look = palette();
    look.setColor(QPalette::Button, layout::colors::LightGreen);
    look.setColor(QPalette::ButtonText, layout::colors::Blue);
    const QFont font = fonts::face(fonts::Tahoma, 32);
    const bool twelve = notation == lesson::Notation::Twelve;
    QWidget *previous = cancel; // Tab reaches the tiles after cancel
    for (const TilePlace &place : TilePlaces) {
        const std::string_view text = exercise::tileText(place.tile);
        auto *tile = new PadTile(QString::fromUtf8(text.data(), qsizetype(text.size())), this);
        tile->setObjectName(QStringLiteral("tile%1_%2").arg(twelve ? 12 : 24).arg(int(place.tile)));
        tile->setFont(font);
        tile->setPalette(look);
        // Asked after setFont, because the hint depends on the font; only its width is used.
        const QSize size = tile->sizeHint();
        tile->setGeometry(QRect(twelve ? place.at12 : place.at24,
                                QSize(place.fixedWidth ? place.fixedWidth : size.width(), TileHeight)));
        // The id is the enum value, which tile() looks up and the idClicked handler casts back.
        m_tiles->addButton(tile, int(place.tile));
        QWidget::setTabOrder(previous, tile);
        previous = tile;
    }

    connect(m_tiles, &QButtonGroup::idClicked, this, [this](int id) { emit tilePressed(Tile(id)); });
    connect(submit, &QAbstractButton::clicked, this, &AnswerPad::submitPressed);
    connect(cancel, &QAbstractButton::clicked, this, &AnswerPad::cancelPressed);
}

void AnswerPad::setMarked(bool marked)
{
    if (marked == m_marked)
        return;
    m_marked = marked;
    // The cut lies two pixels above submit: with submit at y 186, the pad becomes 184 high.
    const int h = marked ? m_submit->y() - 2 : m_openHeight;
    resize(width(), h);
    m_face->resize(m_face->width(), h);
    QList<QAbstractButton *> controls = m_tiles->buttons();
    // These two are not in the group, so buttons() doesn't return them.
    controls << m_submit << m_cancel;
    for (QAbstractButton *control : std::as_const(controls)) {
        control->setHidden(marked);
        control->setEnabled(!marked);
    }
}

QAbstractButton *AnswerPad::tile(exercise::Tile tile) const
{
    // Null before setUp has made the group, and for a value that has no button in it.
    return m_tiles ? m_tiles->button(int(tile)) : nullptr;
}

bool AnswerPad::press(const exercise::PadKey &key, bool autoRepeat, const QObject *focus)
{
    switch (key.press) {
    case exercise::PadPress::None:
        return false;
    case exercise::PadPress::Tile:
        // A held key repeats its tile, whereas submit and cancel below swallow the repeats and
        // still report the key as the pad's.
        if (QAbstractButton *button = tile(key.tile))
            button->click();
        return true;
    case exercise::PadPress::Submit:
        if (qobject_cast<const QPushButton *>(focus))
            return false; // a focused button is pressed by Return itself
        if (!autoRepeat)
            m_submit->click();
        return true;
    case exercise::PadPress::Cancel:
        if (!autoRepeat)
            m_cancel->click();
        return true;
    }
    return false;
}
