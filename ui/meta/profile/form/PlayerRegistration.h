#pragma once

#include "ui/meta/profile/form/ProfileEditForm.h"

namespace UI::Meta {

/// Has a new player fill in the profile, and loads the game scene once the server has saved it.
class PlayerRegistration : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* loadingScreen MEMBER _loadingScreen)

public:
    static constexpr auto EDITABLE_PROFILE_FIELDS = ProfileEditForm::All;

private:
    void FirstFrame() override;
    Engine::Routine ShowFormWithProfile();

    void OnProfileSaveRequested(const IPlayerProfile& profile);
    void OnProfileSaved(const PlayerProfilePtr& profile);
    void OnSaveRefused();
    void ShowForm();

    ProfileEditForm* _profileEditForm = nullptr;
    QQuickItem* _loadingScreen = nullptr;
};

} // namespace UI::Meta
