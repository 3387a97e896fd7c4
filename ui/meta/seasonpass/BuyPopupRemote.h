#pragma once

#include "engine/scene/Component.h"

namespace UI::Meta {

/// The offer of the season pass, shown by activating it. The purchase itself is its product button's.
class BuyPopupRemote : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT

private:
    void Created() override;
    void Enabled() override;
    void Close();

    QString _productId = QStringLiteral("devBuildSeasonPass");
};

} // namespace UI::Meta
