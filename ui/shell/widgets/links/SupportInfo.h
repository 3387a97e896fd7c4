#pragma once

#include "engine/scene/Component.h"

namespace UI {

/// Writes the support links from the rules into the labels "Email", "SocialPage" and "CommunityChat" below "Tabs".
class SupportInfo : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT

private:
    void Enabled() override;
};

} // namespace UI
