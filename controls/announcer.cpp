#include "announcer.h"

#include "liveregion.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QTimer>
#include <QWidget>

namespace {

const QString Separator = QStringLiteral("，");

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
const QString StatusLineName = QStringLiteral("announcementStatus");
const QString LineName = QStringLiteral("announcement");

// The status line and its notification, to a reader. A notification in a
// status bar is read without its role's name, only the sentence.
QAccessibleInterface *statusLineInterface(const QString &className, QObject *object)
{
    if (className != QLatin1String("QWidget") || !object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    if (widget->objectName() == StatusLineName)
        return new QAccessibleWidget(widget, QAccessible::StatusBar);
    if (widget->objectName() == LineName)
        return new QAccessibleWidget(widget, QAccessible::Notification);
    return nullptr;
}
#endif

} // namespace

Announcer::Announcer(QWidget *window)
    : QObject(window)
    , m_window(window)
{
}

bool Announcer::listening()
{
    return QAccessible::isActive() || liveregion::present();
}

void Announcer::announce(const QString &sentence)
{
    if (sentence.isEmpty() || !listening())
        return;
    if (m_pending.isEmpty())
        QTimer::singleShot(0, this, &Announcer::flush);
    else
        m_pending += Separator;
    m_pending += sentence;
}

void Announcer::flush()
{
    const QString sentence = std::exchange(m_pending, QString());
    if (sentence.isEmpty() || !m_window)
        return;
    liveregion::say(sentence);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent event(m_window->window(), sentence);
    QAccessible::updateAccessibility(&event);
#else
    if (!m_line) {
        // Made at the first sentence: no reader, no status line.
        static const bool installed = [] {
            QAccessible::installFactory(statusLineInterface);
            return true;
        }();
        Q_UNUSED(installed);
        // No size and no paint: the eye sees nothing of it, the mouse passes through.
        auto *status = new QWidget(m_window->window());
        status->setObjectName(StatusLineName);
        status->setGeometry(0, 0, 0, 0);
        status->setAttribute(Qt::WA_TransparentForMouseEvents);
        status->show();
        m_line = new QWidget(status);
        m_line->setObjectName(LineName);
        m_line->setGeometry(0, 0, 0, 0);
    }
    m_line->hide();
    m_line->setAccessibleName(sentence);
    m_line->show();
#endif
    emit announced(sentence);
}
