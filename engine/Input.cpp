/*
 * Collects key and pointer events into shared static state that game code can query during a
 * frame. Presses and releases are dropped at the end of the frame, while held keys are kept across
 * frames to pair a later release with its press.
 */
#include "engine/Input.h"

#include <QKeyEvent>
#include <QOperatingSystemVersion>
#include <QQuickItem>
#include <QQuickWindow>

namespace Engine {
namespace {

bool IsTyping(const QKeyEvent& key, const QQuickWindow& window) {
    const QQuickItem* focus = window.activeFocusItem();
    // Qt numbers character keys below Escape, so Escape, arrows and function keys still count
    // while the player types.
    return key.key() < Qt::Key_Escape && focus && focus->flags().testFlag(QQuickItem::ItemAcceptsInputMethod);
}

} // namespace

bool Input::SystemBackDown() {
    return QOperatingSystemVersion::currentType() == QOperatingSystemVersion::Android &&
           (KeyDown(Qt::Key_Back) || KeyDown(Qt::Key_Escape));
}

void Input::Observe(const QEvent& event, const QQuickWindow& window) {
    if (event.type() == QEvent::KeyPress || event.type() == QEvent::KeyRelease) {
        const auto& key = static_cast<const QKeyEvent&>(event);
        // A key held down repeats its events, which would otherwise look like new presses.
        if (key.isAutoRepeat())
            return;
        if (event.type() == QEvent::KeyRelease) {
            // A release counts only if its press did, so a letter typed into a text field reports
            // neither.
            if (_keysHeld.remove(key.key()))
                _keysUp.insert(key.key());
        } else if (!IsTyping(key, window)) {
            _keysDown.insert(key.key());
            _keysHeld.insert(key.key());
        }
    } else if (event.isPointerEvent() && event.type() != QEvent::Wheel) {
        if (event.type() == QEvent::MouseButtonPress || event.type() == QEvent::TouchBegin)
            _pointerDown = true;
        else if (event.type() == QEvent::MouseButtonRelease || event.type() == QEvent::TouchEnd)
            _pointerUp = true;
    } else if (event.type() == QEvent::FocusOut) {
        // The release may go elsewhere once focus is lost, so held keys are forgotten without
        // being reported as released.
        _keysHeld.clear();
    }
}

void Input::EndFrame() {
    _keysDown.clear();
    _keysUp.clear();
    _pointerDown = _pointerUp = false;
}

void Input::Reset() {
    EndFrame();
    _keysHeld.clear();
}

} // namespace Engine
