#pragma once

#include "engine/scene/Objects.h"
#include "engine/widgets/Label.h"
#include "ui/localization/format/SpritesInText.h"

namespace UI::Meta {

/// An amount followed by its icon.
inline QString EnergyText(int energy) {
    return QString::number(energy) + SpritesInText::Get(TxtSprite::Energy);
}

inline QString GemsText(int gems) {
    return QString::number(gems) + SpritesInText::Get(TxtSprite::Gem);
}

/// The first label on or under the object at `path`. Throws when there is none.
inline Engine::Label* LabelAt(QQuickItem* from, const QString& path) {
    auto* label = Engine::FindInChildren<Engine::Label>(Engine::Find(from, path));
    return label ? label : Engine::Find<Engine::Label>(from, path);
}

} // namespace UI::Meta
