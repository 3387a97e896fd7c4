#pragma once

#include <QSet>

class QEvent;
class QQuickWindow;

namespace Engine {

/// Keys and the pointer as a frame sees them, whichever control they went to. A press or release counts for exactly
/// one frame. Keys that type are left out while a text field has the focus.
class Input {
public:
    static bool KeyDown(Qt::Key key) { return _keysDown.contains(key); }
    static bool KeyUp(Qt::Key key) { return _keysUp.contains(key); }
    /// The back key of a phone that has one; elsewhere Escape means nothing.
    static bool SystemBackDown();
    static bool PointerDown() { return _pointerDown; }
    static bool PointerUp() { return _pointerUp; }

private:
    friend class Runtime;

    static void Observe(const QEvent& event, const QQuickWindow& window);
    static void EndFrame();
    static void Reset();

    static inline QSet<int> _keysDown;
    static inline QSet<int> _keysUp;
    static inline QSet<int> _keysHeld;
    static inline bool _pointerDown = false;
    static inline bool _pointerUp = false;
};

} // namespace Engine
