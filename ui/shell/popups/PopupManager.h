#pragma once

#include "engine/scene/Component.h"
#include "proto/Messages.h"

#include <QPointer>
#include <QUrl>

#include <functional>
#include <optional>
#include <vector>

namespace UI::Popup {

class DefaultPopup;
class VictoryPopup;
struct MatchResult;

using OnClick = std::function<void()>;

/// The one owner of popups, on the popup layer. A popup is a child of the layer and closes by being destroyed; the
/// last child is the top popup and the only active one. Callbacks may outlive a screen: wrap them in `Engine::Bind`.
///
/// Texts are markup unless said otherwise: pass what a player wrote through `Engine::RichText::Literal`.
class PopupManager : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    /// Lies behind the popups: darkens the screens and takes the taps that miss the top popup.
    Q_PROPERTY(QQuickItem* backGround MEMBER _backGround)
    /// Holds the popups made ahead, unseen and untouchable.
    Q_PROPERTY(QQuickItem* ahead MEMBER _ahead)

public:
    using ifYes = std::function<void()>;
    using Component::Component;

    /// The current scene's manager. Throws when there is none.
    static PopupManager& Instance() { return *Engine::FindOfType<PopupManager>(); }

    // Building blocks. A template is a QML file, such as "qrc:/qml/Pitchhaven/Popups/settings/CreditsView.qml".

    /// Shows the popup of `prefab` that was made ahead, if there is one, else makes it.
    QQuickItem* ShowCustomPopup(const QUrl& prefab);
    /// Makes the popup of `prefab` in a quiet frame and paints it ahead, unless one is made or on its way: its
    /// components stay switched off, and so start, as a new popup's do, in the frame that shows it. `showAhead` may
    /// show in the popup, before it is painted, what it will most likely show when it opens, such as the cached state
    /// that it will then be given afresh.
    void PrepareCustomPopup(const QUrl& prefab, std::function<void(QQuickItem*)> showAhead = {});
    /// Lets go of the popup of `prefab` that is made ahead or on its way, when it is no longer likely to be asked for.
    void ForgetPreparedPopup(const QUrl& prefab);
    /// The common frame around `contentPrefab`. The frame is as high as the content, as far as the screen allows.
    DefaultPopup* ShowGenericPopup(const QUrl& contentPrefab, const QString& titleTerm, QQuickItem** content = nullptr);
    /// Shows a notice for a second, after which it floats away.
    void ShowSplashInfoPopup(const QUrl& prefab);
    /// Also an update popup that its own buttons cannot close: the back key with nowhere to go back to clears them all.
    void CloseAllPopups();
    /// Opens the popups of `shows` as if each ran now, in turn, so that the last one's lies on top. Each is made in a
    /// frame of its own, unseen, and all appear together once the last is made: many popups at once would hold up one
    /// frame. They count as open from now on; closing all popups drops those still to come. A batch still under way
    /// opens at once.
    void ShowInTurn(std::vector<std::function<void()>> shows);
    /// Closed popups count until the end of their frame.
    bool HasOpenPopups() const;
    /// Hides or shows the whole layer without closing anything.
    void SetActiveForAllPopups(bool active);

    /// Until the popups next change.
    void HideDim() { Engine::SetActive(_backGround, false); }
    /// A tap on the dim.
    Engine::Event<> OnOverlayTapped;

    // Messages and questions

    /// `message` is plain text.
    void CreateErrorPopup(const QString& message, const std::optional<QString>& titleTerm = {});
    void CreateInfoBox(const QString& text);
    void ShowQuittingPopup();
    /// `forShop` exchanges the colours of the two answers.
    void QuestionPopup(const QString& question, ifYes yes, bool forShop = false);
    void QuestionPopup(const QString& question, OnClick ifyes, OnClick ifNo, bool forShop);
    void ShowCopyInfo();
    void ShowTeamPlayersInfo();
    void CreateUpdatePopup(bool closeable);

    // Help and settings

    void CreateLvlHelpPopup();
    void CreateEnergyHelpPopup();
    void CreateReferrerInfoPopup();
    void CreateSettingsPopup();
    void CreateCreditsPopup();

    // Rewards. With an `onClick`, the popup's button runs it in place of the claim.

    void CreateNewLvlPopup(int level, int gems, int energy, const QString& rewardId, OnClick onClick = {});
    /// `text` is plain text. `uniText` stands in place of the amounts.
    void CreateGenericRewardPopup(const QString& text, int gems, int energy, const QString& rewardId,
                                  OnClick onClick = {}, const QString& uniText = {});
    /// `level` is plain text.
    void CreateSeasonPassUpPopup(const QString& rewardId, const QString& level, const QString& rewardText);
    /// Without a `claim`, the Claim button only closes the popup.
    VictoryPopup* CreateMatchResultPopup(const MatchResult& result,
                                         const std::optional<Proto::Reward::GameReward>& claim, OnClick claimDouble);
    /// `title` is plain text. Throws std::invalid_argument for a type other than SEASON and WORLD_CUP.
    void CreateSeasonRewardPopup(const QString& title, int energy, int gems, const QString& rewardId,
                                 Proto::Reward::RewardType type);
    void CreateReferralsRewardPopup(const QString& rewardId, int level, int reward);
    void CreatePurchaseCommissionPopup(const QString& rewardId, int gems);

    // Popups of the meta-game screens

    void CreateEnergyRefillPopup(const QUrl& picture, int value, int price, ifYes yes);
    void CreateTeamPopup();
    void OtherTeamPopup(const QString& teamId, bool informative, bool joinable);
    void CreateProfileEditPopup();
    void PrepareProfileEditPopup();
    void ForgetProfileEditPopup();
    void CreateDonateTeamCoinsPopup();
    void CreateReferralsRewardRedeemPopup();

    // Developer tools

    void SpinHistoryPopup();
    /// Blocks.
    void PoolDebugPopup();

protected:
    void Created() override;
    void SceneLoaded() override;
    void ChildrenChanged() override;

private:
    /// `name` is a template's path in this module, without its ending.
    static QUrl Template(const char* name);
    void CheckVersion();
    void ShowReport(const QString& titleTerm, const QString& text);

    /// A popup asked for ahead, once it is made, and those of its components that were on and are off until it shows.
    struct Prepared {
        QUrl prefab;
        bool made = false;
        QPointer<QQuickItem> popup;
        std::vector<QPointer<Engine::Component>> switchedOff;
    };
    QQuickItem* MakeAhead(const QUrl& prefab, const std::function<void(QQuickItem*)>& showAhead);
    /// The popup of `prefab` made ahead, if there is one: unseen, where it was made, with its components on again.
    QQuickItem* TakePrepared(const QUrl& prefab);

    Engine::Routine ShowWaitingInTurn();
    /// Puts the popups held so far on the layer in their order and makes those still waiting over them.
    void ShowAllWaiting();
    void DropWaiting();

    QQuickItem* _backGround = nullptr;
    QQuickItem* _ahead = nullptr;
    std::vector<Prepared> _prepared;

    /// While it holds, a popup that is shown is made unseen among those made ahead and kept in `_held`.
    bool _holding = false;
    std::vector<QPointer<QQuickItem>> _held;
    std::vector<std::function<void()>> _waiting;
    Engine::RoutineHandle _inTurn;
};

} // namespace UI::Popup
