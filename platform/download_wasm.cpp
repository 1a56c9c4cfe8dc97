// The browser (Qt for WebAssembly): download.h.
//
// Qt's QFileDialog::saveFileContent asks for a place with the browser's
// save picker where the browser has one (Chrome, Edge), which a pupil's
// Chromebook may not allow and which never opens the PDF. A link to the
// file, clicked, is a download in every browser: the file goes where the
// browser keeps downloads and opens in its own viewer.
#include "download.h"

#include <emscripten/val.h>

using emscripten::val;

namespace download {

void offer(const QByteArray &content, const QString &name)
{
    // A copy out of the program's memory, which may move as it grows.
    const val bytes = val::global("Uint8Array").new_(emscripten::typed_memory_view(
        size_t(content.size()), reinterpret_cast<const unsigned char *>(content.constData())));
    val parts = val::array();
    parts.call<void>("push", bytes);
    val type = val::object();
    type.set("type", name.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive) ? "application/pdf"
                                                                                : "application/octet-stream");
    const val url = val::global("URL").call<val>("createObjectURL", val::global("Blob").new_(parts, type));

    val document = val::global("document");
    val link = document.call<val>("createElement", std::string("a"));
    link.set("href", url);
    link.set("download", name.toStdString());
    link["style"].set("display", "none");
    document["body"].call<void>("appendChild", link);
    link.call<void>("click");
    link.call<void>("remove");
    // The browser reads the file once the page is back at work; a minute on,
    // its memory is let go.
    val::global("setTimeout")(val::global("URL")["revokeObjectURL"].call<val>("bind", val::global("URL"), url),
                              60000);
}

} // namespace download
