#pragma once

#include "engine/scene/Component.h"

namespace UI {

/// Shows a term on its label as a link to the terms of use or the privacy policy, once the rules are there.
class TosAndPpLinksController : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString termId MEMBER _termId)
    Q_PROPERTY(UI::TosAndPpLinksController::Type type MEMBER _type)

public:
    enum class Type {
        None,
        TermsOfUse,
        PrivacyPolicy,
        TosAndPpInParameters, ///< The term carries the link tags, with {0} and {1} for the two addresses.
    };
    Q_ENUM(Type)

private:
    void Created() override;

    void SafeStart();
    void Render();

    QString _termId;
    Type _type = Type::None;
};

} // namespace UI
