// The browser (Qt for WebAssembly): page.h.
#include "page.h"

#include <emscripten/val.h>

namespace page {

void windowShown()
{
    emscripten::val shown = emscripten::val::global("timerulerShown");
    if (shown.typeOf().as<std::string>() == "function")
        shown();
}

} // namespace page
