// Builds without a speech engine: every time text is unspeakable, and says why.
#include "speaker.h"

namespace {

class NoSpeaker : public Speaker
{
public:
    using Speaker::Speaker;
    void start() override {}
    void say(const QString &, TextLanguage) override {}
    void stop() override {}
    QString unavailable(TextLanguage) const override { return speech::noEngine(); }
};

} // namespace

Speaker *speech::makeSpeaker(QObject *parent)
{
    return new NoSpeaker(parent);
}
