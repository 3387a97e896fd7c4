#include "engine/BatchBuffers.h"

#include <QQuickWindow>
#include <QtGui/private/qrhi_p.h>
#include <private/qquickwindow_p.h>
#include <private/qsgbatchrenderer_p.h>

namespace Engine {
namespace {

using QSGBatchRenderer::Batch;
using QSGBatchRenderer::Buffer;
using QSGBatchRenderer::Renderer;
using Batches = QDataBuffer<Batch*>;

/// The graphics layer keeps the data of every upload in its pooled lists of updates, which only ever grow, until it is
/// asked to let its caches go. The pipelines stay; only one made later compiles its shaders again.
constexpr int kFramesBetweenReleases = 240;
/// What a buffer may hold beyond twice its contents. Drawing a few antialiased rounded rectangles takes this much.
constexpr int kSlackBytes = 8 * 1024;

/// The renderer keeps its lists of batches to itself. An explicit instantiation may name a private member, and hands
/// its address to the function that the tag declares.
template <class Tag, Batches Renderer::*Member>
struct Reach {
    friend Batches Renderer::*MemberOf(Tag) { return Member; }
};
struct Pooled {
    friend Batches Renderer::*MemberOf(Pooled);
};
struct Opaque {
    friend Batches Renderer::*MemberOf(Opaque);
};
struct Blended {
    friend Batches Renderer::*MemberOf(Blended);
};
template struct Reach<Pooled, &Renderer::m_batchPool>;
template struct Reach<Opaque, &Renderer::m_opaqueBatches>;
template struct Reach<Blended, &Renderer::m_alphaBatches>;

bool Oversized(const Buffer& buffer, int heldBytes) {
    return buffer.buf && buffer.buf->size() > 2 * heldBytes + kSlackBytes;
}

/// The buffer goes at the end of the frame that may still draw from it. A batch without one makes a new one, of the
/// size that it needs, the next time that it uploads.
void Release(Buffer& buffer) {
    if (buffer.buf)
        std::exchange(buffer.buf, nullptr)->deleteLater();
}

void Tighten(Renderer& renderer) {
    // A batch in the pool holds nothing until it is used again, for contents of any size.
    Batches& pooled = renderer.*MemberOf(Pooled());
    for (int index = 0; index < pooled.size(); ++index) {
        Batch& batch = *pooled.at(index);
        if (Oversized(batch.vbo, 0))
            Release(batch.vbo);
        if (Oversized(batch.ibo, 0))
            Release(batch.ibo);
    }
    for (Batches* drawn : {&(renderer.*MemberOf(Opaque())), &(renderer.*MemberOf(Blended()))}) {
        for (int index = 0; index < drawn->size(); ++index) {
            Batch& batch = *drawn->at(index);
            if (batch.isRenderNode || !(Oversized(batch.vbo, batch.vbo.size) || Oversized(batch.ibo, batch.ibo.size)))
                continue;
            Release(batch.vbo);
            Release(batch.ibo);
            batch.needsUpload = true;
        }
    }
}

} // namespace

void KeepBatchBuffersTight(QQuickWindow& window) {
    QObject::connect(
        &window, &QQuickWindow::afterRendering, &window,
        [&window] {
            // The renderer is made with the scene graph and made anew should the graph be lost.
            if (auto* renderer = dynamic_cast<Renderer*>(QQuickWindowPrivate::get(&window)->renderer))
                Tighten(*renderer);
        },
        Qt::DirectConnection);
    // Outside a frame, as the graphics layer asks.
    QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [&window, frames = 0]() mutable {
        QRhi* rhi = QQuickWindowPrivate::get(&window)->rhi;
        frames = (frames + 1) % kFramesBetweenReleases;
        if (rhi && frames == 0)
            rhi->releaseCachedResources();
    });
}

} // namespace Engine
