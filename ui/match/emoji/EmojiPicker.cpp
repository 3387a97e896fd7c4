/*
 * Keeps the catalogue of emojis, builds the picker's buttons from it and places animated emojis in
 * the players' picture slots. Created loads the scene's entries, and SafeStart adds the special
 * ones and the buttons once the game is ready. _animatedBySlot records which animation sits in
 * which slot, while _emojiList remembers those hidden by opening the picker, so that closing it
 * with the picker's button can show them again. Items may be deleted elsewhere, so both hold
 * guarded pointers that are checked before use.
 */
#include "ui/match/emoji/EmojiPicker.h"

#include "app/audio/AudioManager.h"
#include "config/GameConfigSettings.h"
#include "engine/Text.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Picture.h"
#include "network/StateManager.h"
#include "ui/match/emoji/Emoji.h"
#include "ui/match/floor/InningInfoTab.h"
#include "ui/shell/navigation/ScreenSwitcher.h"
#include "ui/shell/popups/PopupManager.h"
#include "ui/shell/screens/Screen.h"

namespace UI::Match {
namespace {

/// A catalogue entry names its picture and its animation by resource paths, of which the last step counts.
QUrl PictureOf(const Config::EmojiObject& emoji) {
    // An entry path such as A/B/Fire gives fire.svg. The lower case matters because resource paths
    // are case-sensitive.
    return QStringLiteral("qrc:/qml/Pitchhaven/Emoji/art/%1.svg").arg(emoji.EmojiPrefab.section('/', -1).toLower());
}

// Keeps the case but drops hyphens: A/B/Fire-Emoji gives FireEmoji.qml.
QUrl AnimationOf(const Config::EmojiObject& emoji) {
    return QStringLiteral("qrc:/qml/Pitchhaven/Emoji/animated/%1.qml")
        .arg(emoji.AnimatedEmojiPrefab.section('/', -1).remove('-'));
}

// The bare id serves as the path, as a text without a slash is its own last step. An animated Fire
// thus leads to fire.svg and FireEmoji.qml.
Config::EmojiObject FromScene(const QVariantMap& entry) {
    const QString id = entry.value("id").toString();
    const bool animated = entry.value("animated").toBool();
    return {.Id = id,
            .EmojiPrefab = id,
            .isAnimated = animated,
            .AnimatedEmojiPrefab = animated ? id + QStringLiteral("Emoji") : QString()};
}

void StopFlare() {
    Engine::FindOfType<App::AudioManager>()->StopEmojiSfx(App::EmojiSfx::Flare);
}

} // namespace

void EmojiPicker::Created() {
    _iit = Engine::FindOfType<InningInfoTab>();
    // These entries go in first because the overload for a list adds nothing to an empty
    // catalogue.
    for (const QVariant& entry : std::as_const(_sceneEmojis))
        AddEmoji(FromScene(entry.toMap()));
    ScreenSwitcher::OnScreenShow.Subscribe(this, &EmojiPicker::EmojisController);
    Network::StateManager::Instance().OnGameReady(this, [this] { SafeStart(); });
    WantEveryFrame();
}

void EmojiPicker::SafeStart() {
    CleanEmojis();
    ToggleState();
    RefreshEmojiList();
    Engine::Find<Engine::Button>(_pickerButton)->OnClick.Subscribe(this, [this] {
        ToggleState();
        TurnOnEmoji();
    });
    // Has to come before the buttons: AddButton looks ids up in the catalogue and silently skips
    // those it does not find.
    AddSpecialEmojis();

    const auto& settings = Network::StateManager::Instance().GetGameSettings().match();
    for (const auto& emoji : settings.freeemojis())
        AddButton(emoji.id(), _freeEmojiContentHolder);
    for (const auto& emoji : settings.paidemojis())
        AddButton(emoji.id(), _seasonPassEmojiContentHolder);
}

void EmojiPicker::EveryFrame() {
    Engine::SetActive(_pickerButton->parentItem(), _iit->isPlayerOnField);
    const auto profile = Network::StateManager::Instance().CachedUserProfile();
    // Without a cached profile the pass counts as purchased, which keeps the lock hidden.
    const bool seasonPassPurchased = !profile || profile->purchasedseasonpassseason() == profile->currentseason();
    Engine::SetActive(_spLock, !seasonPassPurchased);
    Engine::SetActive(_spUnlock, seasonPassPurchased);
}

void EmojiPicker::AddSpecialEmojis() {
    const auto& sm = Network::StateManager::Instance();
    if (!sm.PlayerWasPreRegistered())
        return Engine::Log::Info("Player was not pre-registered.");
    const auto& special = sm.GameConfigSettings().PreRegistrationEmojis;
    AddEmoji(special);
    Engine::Log::Info("Player was pre-registered. {0} emoji(s) added.", special.size());
}

void EmojiPicker::AddEmoji(const Config::EmojiObject& newEmoji) {
    _emojis.push_back(newEmoji);
}

void EmojiPicker::AddEmoji(const std::vector<Config::EmojiObject>& newEmoji) {
    if (!_emojis.empty())
        _emojis.insert(_emojis.end(), newEmoji.begin(), newEmoji.end());
}

void EmojiPicker::AddButton(const std::string& emojiId, QQuickItem* holder) {
    if (const auto* emoji = FindEmoji(Engine::ToQt(emojiId))) {
        const QVariantMap look{{"objectName", emoji->Id}, {"picture", PictureOf(*emoji)}};
        Engine::Instantiate<Emoji>(_buttonTemplate, holder, look)->Id = emoji->Id;
    }
}

// The pointer leads into _emojis and is valid only until an emoji is added. If an id occurs twice,
// the first entry wins.
const Config::EmojiObject* EmojiPicker::FindEmoji(const QString& id) const {
    const auto found = std::ranges::find(_emojis, id, &Config::EmojiObject::Id);
    return found == _emojis.end() ? nullptr : &*found;
}

QUrl EmojiPicker::GetEmojiSprite(const QString& emojiId, Engine::Picture* slot) {
    // One that was hidden when the pitch was cleaned is still there.
    Engine::Destroy(_animatedBySlot.take(slot));

    const auto* emoji = FindEmoji(emojiId);
    if (!emoji)
        return {};
    QUrl picture = PictureOf(*emoji);
    if (!emoji->isAnimated) {
        StopFlare();
        slot->SetAlpha(1);
    } else if (!emoji->AnimatedEmojiPrefab.isEmpty()) {
        StopFlare();
        // The caller sets the returned picture on the slot afterwards, so Source still holds the
        // previous one here. Drawing the same emoji again therefore gives fresh as false.
        const QVariantMap look{{"picture", picture}, {"fresh", slot->Source() != picture}};
        _animatedBySlot[slot] = Engine::Instantiate(AnimationOf(*emoji), slot, look);
        // Makes the still picture transparent so that it does not show behind the animation; the
        // branch for still emojis restores it.
        slot->SetAlpha(0);
    }
    return picture;
}

void EmojiPicker::ToggleState() {
    CleanEmojiList();
    SetOpen(!IsOpen());
    if (!IsOpen())
        return;
    for (QQuickItem* emoji : ShownAnimatedEmojis()) {
        Engine::SetActive(emoji, false);
        // The list is kept after TurnOnEmoji, so an item hidden for a second time may already be
        // in it.
        if (!_emojiList.contains(emoji))
            _emojiList.append(emoji);
        Engine::Log::Warning("OFF");
    }
}

void EmojiPicker::SetOpen(bool open) {
    Engine::SetActive(_pickerBackground, open);
    Engine::SetActive(_pickerEmojis, open);
}

// Follows ToggleState on the picker's button. If that call opened the picker nothing happens here;
// if it closed the picker, the hidden emojis return.
void EmojiPicker::TurnOnEmoji() {
    CleanEmojiList();
    if (IsOpen())
        return;
    for (QQuickItem* emoji : std::as_const(_emojiList)) {
        Engine::SetActive(emoji, true);
        Engine::Log::Warning("ON");
    }
}

void EmojiPicker::CleanEmojis() {
    for (QQuickItem* emoji : ShownAnimatedEmojis())
        Engine::Destroy(emoji);
    DiscardHiddenAndClose();
}

// A screen held by the home screen leaves the visible emojis in place, any other destroys them.
// The picker closes in both cases.
void EmojiPicker::EmojisController(Screen* screen) {
    if (!Engine::FindOfType<ScreenSwitcher>()->homeScreen->Holds(screen)) {
        for (QQuickItem* emoji : ShownAnimatedEmojis()) {
            Engine::Destroy(emoji);
            StopFlare();
        }
    }
    DiscardHiddenAndClose();
}

// ShownAnimatedEmojis skips inactive items, so those hidden by the open picker have to be
// destroyed from _emojiList. With the picker closed, the list is left alone.
void EmojiPicker::DiscardHiddenAndClose() {
    if (!IsOpen())
        return;
    CleanEmojiList();
    for (QQuickItem* emoji : std::exchange(_emojiList, {})) {
        Engine::Destroy(emoji);
        StopFlare();
    }
    SetOpen(false);
}

void EmojiPicker::RefreshEmojiList() {
    const QList<QQuickItem*> shown = ShownAnimatedEmojis();
    _emojiList = {shown.begin(), shown.end()};
}

void EmojiPicker::CleanEmojiList() {
    _emojiList.removeIf([](const QQuickItem* emoji) { return !emoji || Engine::IsBeingDestroyed(emoji); });
}

QList<QQuickItem*> EmojiPicker::ShownAnimatedEmojis() const {
    QList<QQuickItem*> shown;
    for (QQuickItem* emoji : _animatedBySlot) {
        if (emoji && Engine::IsActive(emoji) && !Engine::IsBeingDestroyed(emoji))
            shown.append(emoji);
    }
    return shown;
}

void EmojiPicker::ShowSeasonPassOffer() {
    Popup::PopupManager::Instance().ShowCustomPopup(_spBuyPopup);
}

} // namespace UI::Match
