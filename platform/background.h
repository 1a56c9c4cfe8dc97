#pragma once

// Work started ahead of its use, on a thread of its own where Qt has threads.
// Qt for WebAssembly is built without them (a page's threads need headers
// that a plain web server does not send): there the work runs when its
// result is first asked for.
#include <QtCore/qglobal.h>
#include <future>
#include <utility>

namespace background {

template<typename Function, typename... Args>
auto start(Function &&function, Args &&...args)
{
#if QT_CONFIG(thread)
    constexpr auto policy = std::launch::async;
#else
    constexpr auto policy = std::launch::deferred;
#endif
    return std::async(policy, std::forward<Function>(function), std::forward<Args>(args)...);
}

} // namespace background
