#pragma once

class QQuickWindow;

namespace Engine {

/// After each frame that `window` draws, lets its renderer's batches give back vertex and index buffers far larger
/// than what they hold. Qt reuses batches for whatever comes next and only ever grows their buffers, so that, as the
/// scene changes, every batch ends up as large as the largest one has been. Every few seconds it also lets the graphics
/// layer release the upload lists that it keeps.
void KeepBatchBuffersTight(QQuickWindow& window);

} // namespace Engine
