#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Label;
}

namespace UI {

/// Stands inside a label and keeps it in the current language: its term, its font and its right-to-left form.
class LocalizedText : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString key READ Key WRITE SetKey NOTIFY changed)
    Q_PROPERTY(UI::LocalizedText::Role role READ GetRole WRITE SetRole NOTIFY changed)
    Q_PROPERTY(bool autoRender MEMBER autoRender NOTIFY changed)
    Q_PROPERTY(bool dontChangeFont MEMBER dontChangeFont NOTIFY changed)

public:
    enum class Role {
        Active,  ///< The label shows the term of the key.
        Passive, ///< Code sets the label's text.
    };
    Q_ENUM(Role)
    enum class SetTextPostAction { None, Render };

    using Component::Component;

    bool autoRender = true;
    /// Keeps the label's font through the next render only.
    bool dontChangeFont = false;

    QString Key() const { return _key; }
    /// A label that already shows a term follows the new key at once.
    void SetKey(const QString& key);
    Role GetRole() const { return _role; }
    void SetRole(Role role);

    bool HasTextComponent() const { return Label() != nullptr; }
    /// With `Render`, an active label goes straight back to its term.
    void SetText(const QString& value, SetTextPostAction postAction = SetTextPostAction::Render);
    void Render();
    void ForceFixRTL();

signals:
    void changed();

private:
    void Created() override;
    void Enabled() override;
    void FirstFrame() override;

    Engine::Label* Label() const;
    void ApplyFont(Engine::Label& label) const;

    QString _key;
    Role _role = Role::Active;
    /// The text before and after shaping, so that a passive label gets its digits back in the next language.
    QString _unshapedText;
    QString _shapedText;
    bool _rendered = false;
    bool _missedRender = false;
};

} // namespace UI
