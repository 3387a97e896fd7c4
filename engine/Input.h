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
    /// The game clock's time of the last press of the pointer or of a key, typing included; 0 before the first.
    static double LastPressTime() { return _lastPressTime; }
    /// The longest span without a press from the time given to `MeasurePausesFrom` up to the last press.
    static double LongestPause() { return _longestPause; }
    static void MeasurePausesFrom(double time);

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
    static inline double _lastPressTime = 0;
    static inline double _pausesFrom = 0;
    static inline double _longestPause = 0;
    static void Pressed();
};

} // namespace Engine
