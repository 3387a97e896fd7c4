#pragma once

#include "engine/scene/Component.h"

namespace UI::Meta {

/// Stands in a button, such as a player's name in a list row, and opens that player's profile.
class PlayerProfileButton : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Raised once StateManager::CurrentViewedPlayer names the button's player.
    static inline Engine::Event<> Clicked;

    using Component::Component;

    /// Empty for a slot without a player.
    void Render(const QString& userId) { _userId = userId; }

protected:
    void Created() override;

private:
    void OpenProfile();

    QString _userId;
};

} // namespace UI::Meta
