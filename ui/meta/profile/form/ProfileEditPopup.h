#pragma once

#include "ui/meta/profile/form/ProfileEditForm.h"

namespace UI::Meta {

/// Lets a registered player change country and jersey number. It closes without waiting for the server.
class ProfileEditPopup : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto EDITABLE_PROFILE_FIELDS =
        static_cast<ProfileEditForm::Fields>(ProfileEditForm::Country | ProfileEditForm::JerseyNumber);

    /// Shows the cached profile, as the popup does when it opens: a popup made ahead shows it before then.
    void Render();

private:
    void FirstFrame() override;
};

} // namespace UI::Meta
