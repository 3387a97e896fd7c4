#pragma once

#include "engine/scene/Component.h"
#include "proto/Messages.h"
#include "ui/meta/team/edit/CustomLogoUploader.h"

namespace UI {
class FlagController;
}

namespace UI::Meta {

/// The captain's dialog, with one view for the level that new members need and one for the team's logo.
class EditTeam : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    void Render(const Proto::Team::GetTeamResponse& team);

private:
    void Created() override;

    void PrepareScreen();
    void OpenFlagEdit(bool open);
    void RenderTeamFlags(const Proto::Team::GetTeamResponse& team);
    void CloseEditTeamScreen() { Engine::SetActive(Item(), false); }
    void SaveNewTeamSettings(bool prompt);

    void UploadCustomFlagToGame();
    void OnLogoPicked(const QByteArray& bytes, const QImage& picture, CustomLogoUploader::ResultMessage result);
    void AskForUploadLogoToServer();
    void UploadLogoToServer();

    /// The preview in the logo view.
    FlagController* _flagChangerController = nullptr;
    /// The logo that has been picked and not yet sent; else empty.
    QByteArray _imageBuffer;
};

} // namespace UI::Meta
