/*
 * Paints SVG drawings through function pointers looked up in librsvg at run time, so the program
 * need not link to it. `Loaded` fills one process-wide table of calls on first use and gives null
 * if that failed; all other calls into the library go through that table. A `Document` parses its
 * drawing and settles its size in the constructor, and `Paint` renders the kept handle into the
 * caller's pixels. A drawing without a usable size leaves no `Reading`, which makes `Size` empty
 * and `Paint` return false.
 */
#include "engine/widgets/Rsvg.h"

#include "engine/Log.h"
#include "engine/async/Worker.h"

#include <cairo.h>
#include <dlfcn.h>

#include <atomic>
#include <memory>
#include <mutex>

namespace Engine::Rsvg {
namespace {

constexpr auto kLibrary = "librsvg-2.so.2";

// librsvg's own header brings in GLib's, which clash with Qt's keywords; these few declarations are all it takes.
struct Handle;
struct Error;
struct Rectangle {
    double x, y, width, height;
};
using Boolean = int;

/// The calls that painting needs, found in librsvg and in the libraries that it loads.
struct Library {
    Handle* (*newFromData)(const unsigned char* data, size_t length, Error** error) = nullptr;
    Boolean (*sizeInPixels)(Handle* handle, double* width, double* height) = nullptr;
    void (*dimensions)(Handle* handle, Boolean* hasWidth, void* width, Boolean* hasHeight, void* height,
                       Boolean* hasViewBox, Rectangle* viewBox) = nullptr;
    Boolean (*renderDocument)(Handle* handle, cairo_t* cairo, const Rectangle* viewport, Error** error) = nullptr;
    void (*unref)(void* object) = nullptr;
    void (*freeError)(Error* error) = nullptr;
    cairo_surface_t* (*surfaceForData)(unsigned char* data, cairo_format_t format, int width, int height,
                                       int stride) = nullptr;
    void (*flushSurface)(cairo_surface_t* surface) = nullptr;
    void (*destroySurface)(cairo_surface_t* surface) = nullptr;
    cairo_t* (*create)(cairo_surface_t* target) = nullptr;
    void (*translate)(cairo_t* cairo, double x, double y) = nullptr;
    void (*scale)(cairo_t* cairo, double x, double y) = nullptr;
    void (*destroy)(cairo_t* cairo) = nullptr;
};

template <typename Function>
bool Resolve(void* library, const char* name, Function*& function) {
    // `dlsym` gives an untyped address, so the cast takes the signature from the field in
    // `Library`. Nothing checks it against the real function: a field declared wrongly still
    // resolves.
    function = reinterpret_cast<Function*>(dlsym(library, name));
    return function != nullptr;
}

/// Null when the library or one of its calls is missing.
const Library* Loaded() {
    static std::once_flag loading;
    // Never destroyed: the drawings that caches keep let their handles go through it as the process exits.
    static const Library* loaded = nullptr;
    // Callers that arrive during the first load wait here until it ends. The outcome sticks either
    // way: after a failure the pointer stays null and no later call tries again.
    std::call_once(loading, [] {
        void* library = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
        auto calls = std::make_unique<Library>();
        // Stops at the first failure, so a null library never reaches `dlsym` and `dlerror` below
        // still tells why `dlopen` failed. The cairo and GLib names resolve too, because `dlsym`
        // on a handle also searches the library's dependencies.
        const bool complete =
            library && Resolve(library, "rsvg_handle_new_from_data", calls->newFromData) &&
            Resolve(library, "rsvg_handle_get_intrinsic_size_in_pixels", calls->sizeInPixels) &&
            Resolve(library, "rsvg_handle_get_intrinsic_dimensions", calls->dimensions) &&
            Resolve(library, "rsvg_handle_render_document", calls->renderDocument) &&
            Resolve(library, "g_object_unref", calls->unref) && Resolve(library, "g_error_free", calls->freeError) &&
            Resolve(library, "cairo_image_surface_create_for_data", calls->surfaceForData) &&
            Resolve(library, "cairo_surface_flush", calls->flushSurface) &&
            Resolve(library, "cairo_surface_destroy", calls->destroySurface) &&
            Resolve(library, "cairo_create", calls->create) && Resolve(library, "cairo_translate", calls->translate) &&
            Resolve(library, "cairo_scale", calls->scale) && Resolve(library, "cairo_destroy", calls->destroy);
        if (complete)
            loaded = calls.release();
        else
            Log::Warning("Cannot load {0}, so drawings that clip or mask may show wrongly: {1}", kLibrary,
                         library ? "a call is missing" : dlerror());
    });
    return loaded;
}

/// A drawing read into a handle of its own, let go with it.
class Parsed {
public:
    Parsed(const Library& library, const QByteArray& svg) : _library(library) {
        Error* error = nullptr;
        _handle =
            library.newFromData(reinterpret_cast<const unsigned char*>(svg.constData()), size_t(svg.size()), &error);
        if (error)
            library.freeError(error);
    }
    ~Parsed() {
        if (_handle)
            _library.unref(_handle);
    }
    Parsed(const Parsed&) = delete;
    Parsed& operator=(const Parsed&) = delete;

    Handle* operator*() const { return _handle; }
    explicit operator bool() const { return _handle != nullptr; }

private:
    const Library& _library;
    Handle* _handle = nullptr;
};

QSizeF SizeOf(const Library& library, const Parsed& document) {
    double width = 0;
    double height = 0;
    if (library.sizeInPixels(*document, &width, &height))
        return {width, height};
    // A drawing that states no size of its own is as large as its view box.
    Boolean hasViewBox = false;
    Rectangle viewBox{};
    // Only the view box is asked for: "0 0 24 16" gives 24 by 16. Without one, the default size
    // makes `Document` reject the drawing.
    library.dimensions(*document, nullptr, nullptr, nullptr, nullptr, &hasViewBox, &viewBox);
    return hasViewBox ? QSizeF(viewBox.width, viewBox.height) : QSizeF();
}

} // namespace

bool Available() {
    return Loaded() != nullptr;
}

void LoadAhead() {
    static std::atomic<bool> asked = false;
    // `exchange` lets just the first caller start a worker. A drawing made meanwhile waits in
    // `Loaded` for that load to end.
    if (!asked.exchange(true))
        Workers::Start([] { Loaded(); });
}

struct Document::Reading {
    Reading(const Library& library, const QByteArray& svg) : library(library), parsed(library, svg) {}

    const Library& library;
    Parsed parsed;
    QSizeF size;
};

Document::Document(const QByteArray& svg) {
    const Library* library = Loaded();
    if (!library)
        return;
    auto reading = std::make_unique<Reading>(*library, svg);
    if (reading->parsed)
        reading->size = SizeOf(*library, reading->parsed);
    // A default `QSizeF` is empty, so this turns away a failed parse as well as a zero width or
    // height. `Paint` relies on it when it divides by the size.
    if (!reading->size.isEmpty())
        _reading = std::move(reading);
}

// Defined here because `unique_ptr` needs the complete `Reading` to delete it.
Document::~Document() = default;

QSizeF Document::Size() const {
    return _reading ? _reading->size : QSizeF();
}

bool Document::Paint(QImage& rows, const QSize& whole, int top) const {
    if (!_reading || rows.format() != QImage::Format_ARGB32_Premultiplied)
        return false;
    const Library& library = _reading->library;
    const QSizeF natural = _reading->size;
    // Cairo's premultiplied ARGB is Qt's, a native 32-bit word a pixel.
    cairo_surface_t* surface =
        library.surfaceForData(rows.bits(), CAIRO_FORMAT_ARGB32, rows.width(), rows.height(), int(rows.bytesPerLine()));
    cairo_t* cairo = library.create(surface);
    // Translating before scaling keeps `top` in pixels of the whole image. With a 50 by 50
    // drawing, `whole` 200 by 100 and `top` 40, the scale is 4 by 2 and the drawing's y of 20
    // lands on row 0.
    library.translate(cairo, 0, -top);
    // Stretched as a whole, where librsvg would keep the drawing's proportions within the viewport.
    library.scale(cairo, whole.width() / natural.width(), whole.height() / natural.height());
    const Rectangle viewport{0, 0, natural.width(), natural.height()};
    Error* error = nullptr;
    const bool painted = library.renderDocument(*_reading->parsed, cairo, &viewport, &error);
    if (error)
        library.freeError(error);
    // The surface borrows the pixels of `rows`: the context goes first, the flush then writes out
    // what is pending, and the surface is gone before the caller reads the image.
    library.destroy(cairo);
    library.flushSurface(surface);
    library.destroySurface(surface);
    return painted;
}

} // namespace Engine::Rsvg
