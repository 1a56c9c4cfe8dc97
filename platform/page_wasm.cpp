// The browser (Qt for WebAssembly): page.h.
#include "page.h"

#include <emscripten/val.h>

namespace page {

namespace {

void callPage(const char *name)
{
    emscripten::val function = emscripten::val::global(name);
    if (function.typeOf().as<std::string>() == "function")
        function();
}

} // namespace

void windowShown()
{
    callPage("timerulerShown");
}

void windowClosed()
{
    callPage("timerulerEnded");
}

} // namespace page
