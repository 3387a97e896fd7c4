/*
 * Runs the team's edit dialog, which shows either the view with the minimum level or the one with
 * the logo. A picked logo waits in _imageBuffer, previewed but not sent, until UploadLogoToServer
 * passes its bytes on; going back to the edit view empties that buffer. The close buttons ask
 * before a changed level or a picked logo is dropped, while the save buttons act at once. After a
 * successful change the cached team is refreshed through StateManager.
 */
#include "ui/meta/team/edit/EditTeam.h"

#include "app/countries/CountryDatabase.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"
#include "network/FrameTaskRunner.h"
#include "network/StateManager.h"
#include "ui/localization/Terms.h"
#include "ui/localization/format/Numbers.h"
#include "ui/shell/popups/PopupManager.h"
#include "ui/shell/widgets/flags/FlagController.h"

namespace UI::Meta {
namespace {

using CustomLogoUploader::MAXIMUM_IMAGE_SIZE;
using CustomLogoUploader::ResultMessage;
using Engine::Button;
using Engine::InputField;
using Engine::ToQt;
using Network::FrameTaskRunner;
using Network::StateManager;

constexpr auto kTeamCoinIcon = R"(<sprite="DonateTeamCoinsPopup/DonateTeamCoinsTeamCoinIcon" index=0>)";

// Both the price label and the check that enables the upload button read the price here, so they
// agree.
int UploadPrice() {
    return StateManager::Instance().GetGameSettings().team().logouploadteamcoincost();
}

// OnLogoPicked keeps Success and Aborted away from here, so the default case is left for Other,
// whose message comes in place of the file's bytes.
QString PickErrorText(ResultMessage result, const QByteArray& message) {
    switch (result) {
    case ResultMessage::FileDoesNotExist:
        return Term("game.teamScreen.teamEdit.uploader.errorMsgFileDoesNotExist");
    case ResultMessage::InvalidFormat:
        return Term("game.teamScreen.teamEdit.uploader.errorMsgInvalidFormat");
    case ResultMessage::TooBig:
        return Term("game.teamScreen.teamEdit.uploader.errorMsgTooBig", MAXIMUM_IMAGE_SIZE);
    case ResultMessage::AccessDenied:
        return Term("game.teamScreen.teamEdit.uploader.errorMsgAccessDenied");
    default:
        return Term("game.teamScreen.teamEdit.uploader.errorMsgOther", QString::fromUtf8(message));
    }
}

void AskToSave(Popup::OnClick save, Popup::OnClick discard) {
    Popup::PopupManager::Instance().QuestionPopup(Term("misc.popups.teamEditExit.prompt"), std::move(save),
                                                  std::move(discard), /*forShop=*/false);
}

} // namespace

void EditTeam::Created() {
    _flagChangerController = Find<FlagController>("LogoView/Flag");
    Find<Button>("EditView/EditFlagButton")->OnClick.Subscribe(this, [this] { OpenFlagEdit(true); });
    Find<Button>("EditView/CloseButton")->OnClick.Subscribe(this, [this] { SaveNewTeamSettings(true); });
    Find<Button>("EditView/SaveButton")->OnClick.Subscribe(this, [this] { SaveNewTeamSettings(false); });
    Find<Button>("LogoView/CloseButton")->OnClick.Subscribe(this, &EditTeam::AskForUploadLogoToServer);
    Find<Button>("LogoView/UploadButton")->OnClick.Subscribe(this, &EditTeam::UploadCustomFlagToGame);
    Find<Button>("LogoView/SaveButton")->OnClick.Subscribe(this, &EditTeam::UploadLogoToServer);
    Find<Engine::Dropdown>("LogoView/FlagsDropdown")->OnValueChanged.Subscribe(this, [this](int region) {
        _flagChangerController->Render(region);
    });
}

// The order matters. PrepareScreen fills the dropdown before OpenFlagEdit selects an option in it,
// and RenderTeamFlags comes after OpenFlagEdit, which has just drawn the bare region flag over the
// preview.
void EditTeam::Render(const Proto::Team::GetTeamResponse& team) {
    PrepareScreen();
    OpenFlagEdit(false);
    RenderTeamFlags(team);
    Find<InputField>("EditView/NameInput")->SetText(ToQt(team.name()));
    Find<InputField>("EditView/LevelInput")->SetText(QString::number(team.minimallevel()));
    // Having exactly the price is enough: at a price of 100, 100 coins enable the button and 99 do
    // not.
    Find<Button>("LogoView/UploadButton")->SetInteractable(team.teamcoins() >= UploadPrice());
}

void EditTeam::PrepareScreen() {
    const auto& state = StateManager::Instance();
    QList<Engine::DropdownOption> flags;
    for (const auto& region : state.GetGameSettings().general().regions()) {
        // The result is dereferenced unchecked below, so the lookup has to be asked for a
        // fallback.
        const App::Country* country = state.CountryDatabase().FindByCode(
            ToQt(region.code()), App::CountryDatabase::FallbackValue::FallbackCountry);
        flags.append({.text = ToQt(region.name()), .picture = country->RoundFlag});
    }
    Find<Engine::Dropdown>("LogoView/FlagsDropdown")->SetOptions(flags);
    Find<Engine::Label>("LogoView/UploadPrice")->SetText(QString::number(UploadPrice()) + kTeamCoinIcon);
    Find<Engine::Label>("LogoView/UploadNote")
        ->SetText(Term("game.teamScreen.teamEdit.uploader.infoSubTitle", MAXIMUM_IMAGE_SIZE));
}

// Opening only swaps the views. Going back also drops the picked logo and returns the preview and
// the dropdown to the region of the cached team.
void EditTeam::OpenFlagEdit(bool open) {
    Engine::SetActive(Find("LogoView"), open);
    Engine::SetActive(Find("EditView"), !open);
    if (open)
        return;
    _imageBuffer.clear();
    const auto& state = StateManager::Instance();
    if (const auto team = state.GetPlayerTeam()) {
        const QString region = ToQt(team->region());
        _flagChangerController->Render(region);
        // Set without notifying, since the preview has just been drawn and the handler from
        // Created would draw it again. The index is right only while GetRegions keeps the order in
        // which PrepareScreen added the options.
        Find<Engine::Dropdown>("LogoView/FlagsDropdown")
            ->SetValueWithoutNotify(static_cast<int>(state.GetRegions().indexOf(region)));
    }
}

void EditTeam::RenderTeamFlags(const Proto::Team::GetTeamResponse& team) {
    for (FlagController* flag : {Find<FlagController>("EditView/Flag"), _flagChangerController})
        flag->Render(ToQt(team.region()), ToQt(team.logourl()));
}

void EditTeam::SaveNewTeamSettings(bool prompt) {
    // Text that is no number leaves the dialog open and sends nothing. An unchanged level, or no
    // cached team, closes it without a question.
    const auto level = Numbers::ParseInt(Find<InputField>("EditView/LevelInput")->Text());
    if (!level)
        return;
    const auto team = StateManager::Instance().GetPlayerTeam();
    if (!team || *level == team->minimallevel())
        return CloseEditTeamScreen();

    // The level is captured by value, because the popup may run this after the method has
    // returned. A level of zero or below closes the dialog without a request.
    const auto save = [this, level = *level] {
        if (level > 0) {
            FrameTaskRunner::RunTask(StateManager::Instance().ChangeTeamMinLevel(level), {},
                                     [] { StateManager::Instance().UpdatePlayerTeamAsync(); }, {});
        }
        CloseEditTeamScreen();
    };
    if (prompt)
        AskToSave(Engine::Bind(this, save), Engine::Bind(this, [this] { CloseEditTeamScreen(); }));
    else
        save();
}

void EditTeam::UploadCustomFlagToGame() {
    CustomLogoUploader::GetCusomImageSprite(this, std::bind_front(&EditTeam::OnLogoPicked, this));
}

// The file's own bytes are kept for the upload, and the decoded picture serves only the preview. A
// later pick that fails or is aborted leaves an earlier logo in place.
void EditTeam::OnLogoPicked(const QByteArray& bytes, const QImage& picture, ResultMessage result) {
    if (result == ResultMessage::Success) {
        _imageBuffer = bytes;
        _flagChangerController->Render(picture);
    } else if (result != ResultMessage::Aborted) {
        Popup::PopupManager::Instance().CreateErrorPopup(PickErrorText(result, bytes));
    }
}

// Declining the question goes back through OpenFlagEdit, which empties the buffer, so the logo is
// dropped without a request.
void EditTeam::AskForUploadLogoToServer() {
    if (_imageBuffer.isEmpty())
        return OpenFlagEdit(false);
    AskToSave(Engine::Bind(this, [this] { UploadLogoToServer(); }),
              Engine::Bind(this, [this] { OpenFlagEdit(false); }));
}

void EditTeam::UploadLogoToServer() {
    if (_imageBuffer.isEmpty())
        return;
    // Runs once the refreshed team is in the cache. Until then the edit view keeps its earlier
    // logo and the preview shows the region's flag.
    const auto showLogo = Engine::Bind(this, [this] {
        if (const auto team = StateManager::Instance().GetPlayerTeam())
            RenderTeamFlags(*team);
    });
    const auto refreshTeam = [showLogo](const auto&) { StateManager::Instance().UpdatePlayerTeamAsync(showLogo); };
    const auto showFailure = Engine::Bind(this, [](const std::exception_ptr& failure) {
        Popup::PopupManager::Instance().CreateErrorPopup(
            Term("game.teamScreen.teamEdit.uploader.errorMsgOtherServer", ToQt(Engine::Log::Describe(failure))));
    });
    // The upload has to be started before OpenFlagEdit, which empties _imageBuffer.
    FrameTaskRunner::RunTask(StateManager::Instance().UploadTeamLogo(_imageBuffer), {}, refreshTeam, showFailure);
    OpenFlagEdit(false);
}

} // namespace UI::Meta
