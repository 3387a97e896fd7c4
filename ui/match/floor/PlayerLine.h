#pragma once

#include "proto/Messages.h"

class QQuickItem;

namespace Engine {
class Label;
}
namespace UI::Meta {
class PlayerProfileButton;
}

namespace UI::Match {

/// A player's name, which opens the profile, and power: a row of an assist table or a tab of the players panel.
class PlayerLine {
public:
    /// `name` carries the profile button, and its first label is the name.
    PlayerLine(QQuickItem* name, Engine::Label* power);

    void Show(const Proto::Match::FloorPlayerState& player) const;
    void ShowEmpty(const QString& caption) const;

    QQuickItem* NameItem() const { return _nameItem; }

private:
    QQuickItem* _nameItem;
    Engine::Label* _name;
    Engine::Label* _power;
    Meta::PlayerProfileButton* _profileButton;
};

} // namespace UI::Match
