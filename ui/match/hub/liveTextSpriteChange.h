#pragma once

#include "engine/scene/Component.h"

namespace UI::Match {

/// The live mark of a match tile, whose glow is as wide as the word is long.
class liveTextSpriteChange : public Engine::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(LiveTextSpriteChange)
    /// Three glows, from the narrowest to the widest.
    Q_PROPERTY(QList<QUrl> sprites MEMBER sprites)

public:
    void Render();

private:
    void Created() override;

    QList<QUrl> sprites;
};

} // namespace UI::Match
