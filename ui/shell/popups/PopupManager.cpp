/*
 * Opens, stacks and closes the popups of one layer. Popups reach the layer through
 * `ShowCustomPopup`, which prefers one made ahead over a new one; `ShowGenericPopup` and the
 * message methods build on it. The order of the layer's child items is the stack, and
 * `ChildrenChanged` derives the active popup and the dim from it. Two kinds of popups wait off the
 * layer, under `_ahead`: those in `_prepared`, made early for a likely request, and those in
 * `_held`, the finished part of a batch from `ShowInTurn`. Both can be dropped before they show,
 * so they are kept as weak pointers and tested before use.
 */
#include "ui/shell/popups/PopupManager.h"

#include "config/GameConfigSettings.h"
#include "config/Product.h"
#include "engine/Runtime.h"
#include "engine/geometry/CanvasGroup.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/RasterItem.h"
#include "engine/widgets/ScrollView.h"
#include "network/StateManager.h"
#include "platform/device/BrowserService.h"
#include "ui/localization/Terms.h"
#include "ui/shell/effects/SetAlphaAndFlowAnim.h"
#include "ui/shell/loading/SceneExtensions.h"
#include "ui/shell/popups/frame/CustomPopup.h"
#include "ui/shell/popups/frame/DefaultPopup.h"
#include "ui/shell/popups/messages/AppVersion.h"

#include <QScopeGuard>
#include <QScopedValueRollback>

namespace UI::Popup {

using Engine::Button;
using Engine::Label;
using Network::StateManager;

namespace {

constexpr double kSplashSeconds = 1;
// Added to the measured height of an info box's text: a text 300 high gives a label 575 high.
constexpr double kInfoBoxMargins = 275;
constexpr double kQuestionBottom = 700;

void ExchangeTones(Button* first, Button* second) {
    // The first tone has to be copied before it is overwritten. A second call undoes the exchange.
    const QVariant firstTone = first->property("tone");
    first->setProperty("tone", second->property("tone"));
    second->setProperty("tone", firstTone);
}

/// Switches off every component on `item` and below it that is on, and notes it in `switchedOff`.
void SwitchOff(QQuickItem* item, std::vector<QPointer<Engine::Component>>& switchedOff) {
    // Components are QObject children and nested items are visual children, so the two lists are
    // walked separately. A component that is already off is not noted, so `TakePrepared` leaves it
    // off when it switches the others on again.
    for (QObject* child : item->children()) {
        auto* component = qobject_cast<Engine::Component*>(child);
        if (component && component->IsEnabled()) {
            component->SetEnabled(false);
            switchedOff.emplace_back(component);
        }
    }
    for (QQuickItem* child : item->childItems())
        SwitchOff(child, switchedOff);
}

} // namespace

QUrl PopupManager::Template(const char* name) {
    // "frame/DefaultPopupView" becomes "qrc:/qml/Pitchhaven/Popups/frame/DefaultPopupView.qml".
    return QUrl(QStringLiteral("qrc:/qml/Pitchhaven/Popups/%1.qml").arg(name));
}

void PopupManager::Created() {
    WantChildrenChanged();
    Engine::Find<Engine::PointerArea>(_backGround)->OnClick.Subscribe(this, [this] { OnOverlayTapped.Raise(); });
    StateManager::OnTeamJoined.Subscribe(this, &PopupManager::CloseAllPopups);
    StateManager::TeamJoinError.Subscribe(
        this, [this](const QString& message) { CreateErrorPopup(message, "misc.popups.error.teamJoin.title"); });
}

void PopupManager::SceneLoaded() {
    if (SceneExtensions::IsGameScene())
        CheckVersion();
}

void PopupManager::ChildrenChanged() {
    const QList<QQuickItem*> popups = Item()->childItems();
    // On an empty layer the index is -1, for which `value` returns null instead of failing; the
    // loop then does nothing and the dim goes off.
    QQuickItem* top = popups.value(popups.size() - 1);
    for (QQuickItem* popup : popups)
        Engine::SetActive(popup, popup == top);

    const auto* custom = Engine::GetComponent<CustomPopup>(top);
    // A popup without a `CustomPopup` component gets the dim too; only one that sets
    // `withoutBackground` goes without.
    Engine::SetActive(_backGround, top && !(custom && custom->withoutBackground));
}

QQuickItem* PopupManager::ShowCustomPopup(const QUrl& prefab) {
    // Asked first in both modes, so a batch also uses up popups made ahead.
    QQuickItem* popup = TakePrepared(prefab);
    if (_holding) {
        if (!popup)
            popup = Engine::Instantiate(prefab, _ahead, {{QStringLiteral("visible"), false}});
        _held.emplace_back(popup);
        return popup;
    }
    if (!popup)
        return Engine::Instantiate(prefab, Item());
    // The new parent lists it last, which makes it the top popup. `TakePrepared` left it inactive,
    // and the restacking that follows activates it.
    Engine::SetParent(popup, Item());
    ChildrenChanged();
    return popup;
}

QQuickItem* PopupManager::TakePrepared(const QUrl& prefab) {
    const auto prepared = std::ranges::find(_prepared, prefab, &Prepared::prefab);
    if (prepared == _prepared.end())
        return nullptr;
    // The popup and its list are taken out before the entry is erased, as erasing invalidates the
    // iterator. If the popup is not made yet, the missing entry is what makes a later `MakeAhead`
    // give up.
    const QPointer<QQuickItem> popup = prepared->popup;
    const std::vector<QPointer<Engine::Component>> switchedOff = std::move(prepared->switchedOff);
    // One still to be made is made no more.
    _prepared.erase(prepared);
    if (!popup)
        return nullptr;
    // It comes to the top as a new popup does: what follows its showing, such as its spring, starts again, and its
    // components start in the frame that first shows it.
    Engine::SetActive(popup, false);
    for (const QPointer<Engine::Component>& component : switchedOff) {
        if (component)
            component->SetEnabled(true);
    }
    return popup;
}

void PopupManager::ShowInTurn(std::vector<std::function<void()>> shows) {
    // The earlier batch is opened in full before the new one starts, so its popups lie below the
    // new ones. `_holding` is cleared by hand because this may be called from inside a show, while
    // the flag is still set; the remaining shows would otherwise add to `_held` again instead of
    // opening on the layer.
    if (_inTurn.IsRunning()) {
        // Its routine ends here, even when this is one of its shows: else it would go on taking the new shows too.
        _inTurn.Stop();
        _holding = false;
        ShowAllWaiting();
    } else {
        DropWaiting();
    }
    // The list must be in place before the routine starts, since the routine reads it to decide
    // what to do.
    _waiting = std::move(shows);
    _inTurn = StartRoutine(ShowWaitingInTurn());
    // A layer that is switched off runs no routines.
    if (!_inTurn.IsRunning())
        ShowAllWaiting();
}

Engine::Routine PopupManager::ShowWaitingInTurn() {
    // The last show is left for `ShowAllWaiting`. With shows A, B and C, A is made and held, B is
    // made and held a frame later, and in the frame after that both go on the layer and C opens
    // over them. A single show skips the loop and opens at once.
    while (_waiting.size() > 1) {
        // Taken off the list before it runs, because a show may itself close all popups or start
        // another batch, and both replace `_waiting`.
        const std::function<void()> show = std::move(_waiting.front());
        _waiting.erase(_waiting.begin());
        try {
            // Held only for the length of the show, not across the wait for the next frame: a
            // popup that other code opens between two shows goes straight to the layer.
            const QScopedValueRollback holding(_holding, true);
            show();
        } catch (...) {
            // As if they had all been made at once: those made stay open, those after the failed one never come.
            _waiting.clear();
            ShowAllWaiting();
            throw;
        }
        co_await Engine::NextFrame();
    }
    ShowAllWaiting();
}

void PopupManager::ShowAllWaiting() {
    // Both lists are emptied before they are worked through, so a show that comes back into this
    // class finds nothing to open twice. The held popups go first, as they were asked for before
    // the shows that still wait.
    for (const QPointer<QQuickItem>& popup : std::exchange(_held, {})) {
        if (popup)
            Engine::SetParent(popup, Item());
    }
    const std::vector<std::function<void()>> waiting = std::exchange(_waiting, {});
    // Whatever becomes of the shows, the top popup and the dim follow the popups now on the layer.
    const auto restack = qScopeGuard([this] { ChildrenChanged(); });
    for (const std::function<void()>& show : waiting)
        show();
}

void PopupManager::DropWaiting() {
    _inTurn.Stop();
    // A show that closes all popups and then opens one opens it on the layer.
    _holding = false;
    _waiting.clear();
    // Held popups are not children of the layer yet, so the loop in `CloseAllPopups` would not
    // reach them.
    for (const QPointer<QQuickItem>& popup : std::exchange(_held, {}))
        Engine::Destroy(popup);
}

void PopupManager::PrepareCustomPopup(const QUrl& prefab, std::function<void(QQuickItem*)> showAhead) {
    // An entry that was made but has no popup stands for one that failed in the making or was
    // destroyed since. Left in the list, it would pass for a prepared popup below and keep the
    // prefab from being made ahead again.
    std::erase_if(_prepared, [](const Prepared& prepared) { return prepared.made && !prepared.popup; });
    if (std::ranges::find(_prepared, prefab, &Prepared::prefab) != _prepared.end())
        return;
    // Entered before the work is queued: the entry marks the popup as on its way, and `MakeAhead`
    // makes nothing without it. A second request for the same prefab returns above, and its
    // `showAhead` is dropped.
    _prepared.push_back({.prefab = prefab});
    Engine::RasterItem::MakeAhead(
        this, [this, prefab, showAhead = std::move(showAhead)] { return MakeAhead(prefab, showAhead); });
}

void PopupManager::ForgetPreparedPopup(const QUrl& prefab) {
    const auto prepared = std::ranges::find(_prepared, prefab, &Prepared::prefab);
    if (prepared == _prepared.end())
        return;
    Engine::Destroy(prepared->popup);
    // For a popup still on its way, removing the entry is the whole cancellation: the queued call
    // finds none and makes nothing.
    _prepared.erase(prepared);
}

QQuickItem* PopupManager::MakeAhead(const QUrl& prefab, const std::function<void(QQuickItem*)>& showAhead) {
    const auto prepared = std::ranges::find(_prepared, prefab, &Prepared::prefab);
    // No entry means that the popup was forgotten or asked for in the meantime. An entry already
    // made occurs when a prefab is prepared, forgotten and prepared again: two calls are queued
    // for one entry, and the second has nothing left to do.
    if (prepared == _prepared.end() || prepared->made)
        return nullptr;
    // Set before anything can throw, so that a failed attempt is recognised and cleared by the
    // next `PrepareCustomPopup`.
    prepared->made = true;
    QQuickItem* popup = Engine::Instantiate(prefab, _ahead);
    try {
        if (showAhead)
            showAhead(popup);
    } catch (...) {
        // A popup that could not take its state is made anew when it is asked for.
        Engine::Destroy(popup);
        throw;
    }
    // Found again: its making may have asked for more, or let it go.
    const auto made = std::ranges::find(_prepared, prefab, &Prepared::prefab);
    if (made == _prepared.end()) {
        Engine::Destroy(popup);
        return nullptr;
    }
    made->popup = popup;
    // Comes after `showAhead`, which therefore works on a popup whose components are still as the
    // template has them.
    SwitchOff(popup, made->switchedOff);
    return popup;
}

DefaultPopup* PopupManager::ShowGenericPopup(const QUrl& contentPrefab, const QString& titleTerm,
                                             QQuickItem** content) {
    auto* popup = Engine::Find<DefaultPopup>(ShowCustomPopup(Template("frame/DefaultPopupView")));
    popup->title = titleTerm;
    popup->Render();

    // The content is made anew on each call, even when the frame was made ahead. It is created
    // inside the viewport first and then handed to the scroll view.
    QQuickItem* created = Engine::Instantiate(contentPrefab, popup->Find("ContentScrollView/ContentHolderViewport"));
    popup->Find<Engine::ScrollView>("ContentScrollView")->SetContent(created);
    if (content)
        *content = created;
    return popup;
}

void PopupManager::ShowSplashInfoPopup(const QUrl& prefab) {
    QQuickItem* splash = ShowCustomPopup(prefab);
    auto* animation = Engine::FindInChildren<SetAlphaAndFlowAnim>(splash);
    animation->onAnimationEnd = [splash] { Engine::Destroy(splash); };
    // Bound to the animation, as the splash can be closed before the second is over.
    After(kSplashSeconds, Engine::Bind(animation, [animation] { animation->StartAnim(); }));
}

void PopupManager::CloseAllPopups() {
    // The batch is stopped before the layer is cleared, so that it cannot add popups afterwards.
    // Popups made ahead in `_prepared` stay for later use.
    DropWaiting();
    // `childItems` returns a copy of the list, so destroying popups does not disturb the loop.
    for (QQuickItem* popup : Item()->childItems())
        Engine::Destroy(popup);
}

bool PopupManager::HasOpenPopups() const {
    // A batch under way counts although its finished popups are not on the layer yet.
    return !Item()->childItems().isEmpty() || _inTurn.IsRunning();
}

void PopupManager::SetActiveForAllPopups(bool active) {
    // Acts on a canvas group found upwards from the layer, so the stack and each popup's own
    // active state are kept.
    Engine::FindInParents<Engine::CanvasGroup>(Item())->SetShown(active);
}

void PopupManager::CreateErrorPopup(const QString& message, const std::optional<QString>& titleTerm) {
    QQuickItem* content = nullptr;
    ShowGenericPopup(Template("messages/ErrorContent"), titleTerm.value_or("misc.popups.error.title"), &content);
    // Labels read markup, so the plain message is escaped to appear as written.
    Engine::Find<Label>(content, "Message")->SetText(Engine::RichText::Escaped(message));
}

void PopupManager::CreateInfoBox(const QString& text) {
    QQuickItem* content = nullptr;
    ShowGenericPopup(Template("messages/InfoBoxContent"), "misc.popups.info", &content);
    auto* label = Engine::Find<Label>(content);
    label->SetText(text);
    // Measured after the text is set, since the height depends on it.
    const double textHeight = label->PreferredHeight();
    label->setHeight(textHeight + kInfoBoxMargins);
    Engine::Log::Warning("Info box text height: {0}", textHeight);
}

void PopupManager::ShowQuittingPopup() {
    QQuickItem* content = nullptr;
    ShowGenericPopup(Template("messages/QuitContent"), "game.exit.prompt", &content);
    Engine::Find<Label>(content, "Message")->SetText(Term("game.exit.prompt.sentence"));
    Engine::Find<Button>(content, "yes")->OnClick.Subscribe(content, [] {
        Engine::Log::Info("Quitting game...");
        Engine::Runtime::Current().Quit();
    });
}

void PopupManager::QuestionPopup(const QString& question, ifYes yes, bool forShop) {
    // The empty second answer makes the other overload subscribe nothing to the No button.
    QuestionPopup(question, std::move(yes), {}, forShop);
}

void PopupManager::QuestionPopup(const QString& question, OnClick ifyes, OnClick ifNo, bool forShop) {
    QQuickItem* content = nullptr;
    DefaultPopup* popup =
        ShowGenericPopup(Template("messages/QuestionContent"), "misc.popups.question.title", &content);
    popup->Place({.bottom = kQuestionBottom});
    Engine::Find<Label>(content, "message")->SetText(question);

    auto* yesButton = Engine::Find<Button>(content, "Yes");
    auto* noButton = Engine::Find<Button>(content, "No");
    // The answer runs while the question is still on the layer, and the question is destroyed
    // afterwards. An empty answer is skipped, because calling an empty `std::function` throws.
    yesButton->OnClick.Subscribe(popup, [popup, ifyes = std::move(ifyes)] {
        if (ifyes)
            ifyes();
        Engine::Destroy(popup->Item());
    });
    if (ifNo)
        noButton->OnClick.Subscribe(popup, std::move(ifNo));
    if (forShop)
        ExchangeTones(yesButton, noButton);
}

void PopupManager::ShowCopyInfo() {
    ShowSplashInfoPopup(Template("messages/CopyInfo"));
}

void PopupManager::ShowTeamPlayersInfo() {
    ShowSplashInfoPopup(Template("messages/TeamPlayersInfo"));
}

void PopupManager::CreateUpdatePopup(bool closeable) {
    QQuickItem* popup = ShowCustomPopup(Template("messages/UpdatePopup"));
    Engine::Find<Button>(popup, "Mask/Download")->OnClick.Subscribe(popup, [] {
        // The address is read from the settings at the tap, not when the popup opens.
        Platform::Browser().Open(StateManager::Instance().GameConfigSettings().PlayStoreUrl);
    });
    Engine::SetActive(Engine::Find(popup, "Mask/Close"), closeable);
}

void PopupManager::CheckVersion() {
    const auto& general = StateManager::Instance().GetGameSettings().general();
    const auto own = AppVersion::Parse(Config::Product::Version());
    const auto minimal = AppVersion::Parse(Engine::ToQt(general.minimalbuildversion()));
    const auto store = AppVersion::Parse(Engine::ToQt(general.storebuildversion()));
    Engine::Log::Info("App version: {0} Minimal build: {1} Store version: {2}", own.ToText(), minimal.ToText(),
                      store.ToText());
    // With version 1.4 installed and 1.5 in the store, the popup can be closed if the minimal
    // version is 1.3, but has no Close button if it is 1.5. An app at the store's version or above
    // gets no popup.
    if (own < store)
        CreateUpdatePopup(own >= minimal);
}

} // namespace UI::Popup
