// The browser (Qt for WebAssembly): the page's element with the id
// "announcements", marked aria-live (liveregion.h).
#include "liveregion.h"

#include <emscripten/val.h>

using emscripten::val;

namespace liveregion {

namespace {

val region()
{
    const val document = val::global("document");
    if (document.isUndefined())
        return val::null();
    return document.call<val>("getElementById", std::string("announcements"));
}

} // namespace

bool present()
{
    // Asked at every step of the lesson; the page has its region from the start.
    static const bool present = !region().isNull();
    return present;
}

void say(const QString &sentence)
{
    val element = region();
    if (element.isNull())
        return;
    // A reader speaks a changed text; the same sentence twice is a change
    // too once the region has been emptied.
    element.set("textContent", std::string());
    element.set("textContent", sentence.toStdString());
}

} // namespace liveregion
