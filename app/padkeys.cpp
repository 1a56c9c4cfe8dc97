/*
 * Takes key presses and input-method text from the whole application before their receivers see
 * them, and gives them to the answer pad that accepts keys. eventFilter() sorts the events and
 * leaves input to other windows alone; keyPress() and inputMethod() find the pad, turn the input
 * into a pad key and press it. Returning true ends the event there, returning false lets it go on.
 */
#include "padkeys.h"

#include "answerkeys.h"
#include "answerpad.h"

#include <QApplication>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QKeyEvent>

PadKeys::PadKeys(QWidget *window, std::array<AnswerPad *, 2> pads)
    : QObject(window)
    , m_window(window)
    , m_pads(pads)
{
    qApp->installEventFilter(this);
}

AnswerPad *PadKeys::padInView() const
{
    for (AnswerPad *pad : m_pads) {
        if (pad->takesKeys())
            return pad;
    }
    return nullptr;
}

// An application filter also sees events sent to QWindow objects and other non-widgets. The cast
// gives null for these, so a key is not taken before it reaches a widget.
bool PadKeys::inWindow(QObject *watched) const
{
    auto *widget = qobject_cast<QWidget *>(watched);
    return widget && widget->window() == m_window;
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
        return inWindow(watched) && keyPress(watched, static_cast<QKeyEvent *>(event));
    case QEvent::InputMethod:
        return inWindow(watched) && inputMethod(static_cast<QInputMethodEvent *>(event));
    case QEvent::InputMethodQuery: {
        // Text from an input method reaches the window only while it says
        // that it takes some.
        auto *query = static_cast<QInputMethodQueryEvent *>(event);
        if (query->queries() == Qt::ImEnabled && inWindow(watched) && padInView()) {
            query->setValue(Qt::ImEnabled, true);
            query->accept();
            return true;
        }
        return false;
    }
    case QEvent::Show:
    case QEvent::Hide:
        // A pad coming or going can change the answer to ImEnabled, so the input method has to ask
        // again.
        for (const AnswerPad *pad : m_pads) {
            if (watched == pad)
                QGuiApplication::inputMethod()->update(Qt::ImEnabled);
        }
        return false;
    default:
        return false;
    }
}

bool PadKeys::keyPress(QObject *watched, QKeyEvent *event)
{
    // Shift is left out, so shifted characters still reach the pad, while Ctrl, Alt and Meta
    // combinations go on to their receiver.
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    AnswerPad *pad = padInView();
    if (!pad)
        return false;
    const exercise::PadKey key = exercise::padKeyFor(keyOf(event->key()), event->text().toStdString());
    return pad->press(key, event->isAutoRepeat(), watched);
}

bool PadKeys::inputMethod(QInputMethodEvent *event)
{
    AnswerPad *pad = padInView();
    // Text still being composed has an empty commit string and is left to its receiver.
    if (!pad || event->commitString().isEmpty())
        return false;
    const exercise::PadKey key = exercise::padKeyFor(exercise::Key::Other, event->commitString().toStdString());
    return key.press == exercise::PadPress::Tile && pad->press(key, false, nullptr);
}
