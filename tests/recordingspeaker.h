#pragma once

// An engine that records what it is asked to say, for the window's tests.
#include "speaker.h"

#include <QHash>
#include <QList>

class RecordingSpeaker : public Speaker
{
public:
    using Speaker::Speaker;
    void start() override {}
    void say(const QString &text, TextLanguage language) override { said.append({text, language}); }
    void stop() override { ++stops; }
    QString unavailable(TextLanguage language) const override { return missing.value(language); }

    QList<std::pair<QString, TextLanguage>> said;
    int stops = 0;
    QHash<TextLanguage, QString> missing; // the languages it has no voice for, and why
};
