#include "padkeys.h"

#include "answerkeys.h"
#include "buttons.h"
#include "controls.h"
#include "tform1.h"

#include <QApplication>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <algorithm>
#include <utility>

namespace {

// The pad's tiles (the labels that count every press), in reading order.
QList<TLabel *> tilesOf(const TPanel *pane)
{
    QList<TLabel *> tiles;
    for (TLabel *label : pane->findChildren<TLabel *>(Qt::FindDirectChildrenOnly)) {
        if (label->clicksOnEveryPress())
            tiles.append(label);
    }
    std::ranges::stable_sort(tiles, {}, [](const QWidget *w) { return std::pair(w->y(), w->x()); });
    return tiles;
}

} // namespace

PadKeys::PadKeys(TForm1 *form)
    : QObject(form)
    , m_form(form)
{
    m_pads = {{
        {form->pane12, form->btn12Okay, form->Button4, tilesOf(form->pane12)},
        {form->pane24, form->btn24okay, form->Button3, tilesOf(form->pane24)},
    }};
    for (const Pad &pad : m_pads) {
        QWidget *previous = pad.cancel;
        for (TLabel *tile : pad.tiles) {
            tile->setKeyPressable(true);
            QWidget::setTabOrder(previous, tile);
            previous = tile;
        }
    }
    qApp->installEventFilter(this);
}

const PadKeys::Pad *PadKeys::padInView() const
{
    for (const Pad &pad : m_pads) {
        // A marked panel is cut off above its buttons: its pad is out of view.
        if (pad.pane && !pad.pane->isHidden() && pad.pane->rect().contains(pad.submit->geometry()))
            return &pad;
    }
    return nullptr;
}

bool PadKeys::inForm(QObject *watched) const
{
    auto *widget = qobject_cast<QWidget *>(watched);
    return widget && widget->window() == m_form;
}

namespace {

exercise::Key keyOf(int key)
{
    switch (key) {
    case Qt::Key_Backspace: return exercise::Key::Backspace;
    case Qt::Key_Delete: return exercise::Key::Delete;
    case Qt::Key_Return: return exercise::Key::Return;
    case Qt::Key_Enter: return exercise::Key::Enter;
    case Qt::Key_Escape: return exercise::Key::Escape;
    default: return exercise::Key::Other;
    }
}

} // namespace

bool PadKeys::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        return inForm(watched) && keyPress(watched, static_cast<QKeyEvent *>(event));
    case QEvent::InputMethod:
        return inForm(watched) && inputMethod(static_cast<QInputMethodEvent *>(event));
    case QEvent::InputMethodQuery: {
        // Text from an input method reaches the window only while it says
        // that it takes some.
        auto *query = static_cast<QInputMethodQueryEvent *>(event);
        if (query->queries() == Qt::ImEnabled && inForm(watched) && padInView()) {
            query->setValue(Qt::ImEnabled, true);
            query->accept();
            return true;
        }
        return false;
    }
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::Resize:
        for (const Pad &pad : m_pads) {
            if (watched == pad.pane)
                QGuiApplication::inputMethod()->update(Qt::ImEnabled);
        }
        return false;
    default:
        return false;
    }
}

bool PadKeys::keyPress(QObject *watched, QKeyEvent *event)
{
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const Pad *pad = padInView();
    if (!pad)
        return false;
    const exercise::PadKey key = exercise::padKeyFor(keyOf(event->key()), event->text().toStdString());
    switch (key.press) {
    case exercise::PadPress::None:
        return false;
    case exercise::PadPress::Tile:
        return pressTile(*pad, key.tile);
    case exercise::PadPress::Submit:
        if (qobject_cast<QPushButton *>(watched))
            return false; // a focused button is pressed by Return itself
        if (!event->isAutoRepeat())
            pad->submit->click();
        return true;
    case exercise::PadPress::Cancel:
        if (!event->isAutoRepeat())
            pad->cancel->click();
        return true;
    }
    return false;
}

bool PadKeys::inputMethod(QInputMethodEvent *event)
{
    const Pad *pad = padInView();
    if (!pad || event->commitString().isEmpty())
        return false;
    const exercise::PadKey key = exercise::padKeyFor(exercise::Key::Other, event->commitString().toStdString());
    if (key.press != exercise::PadPress::Tile)
        return false;
    return pressTile(*pad, key.tile);
}

// A tile pressed from the keyboard raises the click that the mouse raises.
bool PadKeys::pressTile(const Pad &pad, const std::string &caption)
{
    for (TLabel *tile : pad.tiles) {
        if (tile->caption().toStdString() == caption) {
            emit tile->onClick(tile);
            return true;
        }
    }
    return false;
}
