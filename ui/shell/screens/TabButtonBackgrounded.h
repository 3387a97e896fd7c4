#pragma once

#include "engine/widgets/Picture.h"
#include "ui/shell/screens/TabButton.h"

namespace UI {

/// A tab that shows its state on a picture of its own. A state without a sprite leaves that picture transparent.
class TabButtonBackgrounded : public UI::TabButton {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Picture* imageObject MEMBER _imageObject)
    Q_PROPERTY(QUrl spriteSelected MEMBER _spriteSelected)
    Q_PROPERTY(QUrl spriteNonSelected MEMBER _spriteNonSelected)

private:
    void OnSubScreenShow(SubScreen* shown) override;

    Engine::Picture* _imageObject = nullptr;
    QUrl _spriteSelected;
    QUrl _spriteNonSelected;
};

} // namespace UI
