#pragma once

#include "engine/scene/Component.h"

Q_MOC_INCLUDE("engine/widgets/Label.h")

namespace Engine {
class Label;
}

namespace UI {

/// Stands inside a label and shows another label's text, or one part of it.
class CopiedText : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Engine::Label* sourceText READ SourceText WRITE SetSourceText NOTIFY changed)
    Q_PROPERTY(bool split MEMBER _split NOTIFY changed)
    /// Each of these characters ends a part.
    Q_PROPERTY(QString splitBy MEMBER _splitBy NOTIFY changed)
    /// While there is no such part, the label keeps what it shows.
    Q_PROPERTY(int splitIndex MEMBER _splitIndex NOTIFY changed)

public:
    using Component::Component;

    Engine::Label* SourceText() const;
    void SetSourceText(Engine::Label* source);

signals:
    void changed();

private:
    void Created() override;
    void EveryFrame() override;

    Engine::Label* _label = nullptr;
    QPointer<Engine::Label> _sourceText;
    bool _split = false;
    QString _splitBy = QStringLiteral(" ");
    int _splitIndex = 0;
};

} // namespace UI
