#include "ui/localization/LocalizedText.h"

#include "engine/widgets/Fonts.h"
#include "engine/widgets/Label.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/localization/fonts/RightToLeft.h"

namespace UI {

void LocalizedText::SetKey(const QString& key) {
    if (std::exchange(_key, key) == key)
        return;
    emit changed();
    if (_rendered && _role == Role::Active && !key.isEmpty())
        Engine::Guard([this] { Render(); });
}

void LocalizedText::SetRole(Role role) {
    if (std::exchange(_role, role) != role)
        emit changed();
}

void LocalizedText::SetText(const QString& value, SetTextPostAction postAction) {
    if (Engine::Label* label = Label())
        label->SetText(value);
    if (postAction == SetTextPostAction::Render)
        Render();
}

void LocalizedText::Render() {
    if (_role == Role::Active && _key.isEmpty())
        Engine::Log::Warning("No key in {0}", Engine::PathOf(Item()));
    Engine::Label* label = Label();
    if (!label) {
        Engine::Log::Warning("Text component not found in {0}", Engine::PathOf(Item()));
        return;
    }

    ApplyFont(*label);
    if (_role == Role::Active)
        label->SetText(Term(_key));
    ForceFixRTL();
    _rendered = true;
    _missedRender = false;
    if (std::exchange(dontChangeFont, false))
        emit changed();
}

void LocalizedText::ForceFixRTL() {
    Engine::Label* label = Label();
    if (!label)
        return;
    if (label->Text() != _shapedText)
        _unshapedText = label->Text();

    const bool rightToLeft = LocalizationManager::Instance().IsRTL();
    _shapedText = rightToLeft ? RightToLeft::Shape(_unshapedText) : _unshapedText;
    label->SetText(_shapedText);
}

void LocalizedText::Created() {
    LocalizationManager::OnRenderTexts.Subscribe(this, [this] {
        if (Engine::IsActive(Item()))
            Render();
        else
            _missedRender = _rendered;
    });
}

void LocalizedText::Enabled() {
    // A new label shows its term at once, instead of standing empty until its first frame.
    const LocalizationManager* manager = LocalizationManager::Find();
    const bool awaitsTerm = autoRender && !_rendered && !dontChangeFont && _role == Role::Active && !_key.isEmpty();
    if (_missedRender || (awaitsTerm && manager && manager->HasTerms()))
        Render();
}

void LocalizedText::FirstFrame() {
    if (autoRender)
        Render();
}

Engine::Label* LocalizedText::Label() const {
    return TryFind<Engine::Label>();
}

void LocalizedText::ApplyFont(Engine::Label& label) const {
    FontFamily::Font font{label.FontFamily().isEmpty() ? Engine::Fonts::DefaultFamily() : label.FontFamily(),
                          label.Weight()};
    if (!dontChangeFont)
        font = LocalizationManager::Instance().CurrentFontFamily().GetCorrectWeightFont(font);
    label.SetFontFamily(font.typeface);
    label.SetWeight(font.weight);
}

} // namespace UI
