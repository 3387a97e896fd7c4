/*
 * Polls the source label each frame and copies its text, or one part of it, into the label found
 * at creation.
 */
#include "ui/localization/CopiedText.h"

#include "engine/widgets/Label.h"

namespace UI {
namespace {

QStringList SplitAtAny(QString text, const QString& separators) {
    if (separators.isEmpty())
        return {text};
    // Turning each separator into the first one lets a single split do: "a-b c" at "- " gives a, b
    // and c.
    for (const QChar separator : separators)
        text.replace(separator, separators.front());
    return text.split(separators.front());
}

} // namespace

Engine::Label* CopiedText::SourceText() const {
    return _sourceText;
}

void CopiedText::SetSourceText(Engine::Label* source) {
    _sourceText = source;
    emit changed();
}

void CopiedText::Created() {
    _label = Find<Engine::Label>();
    WantEveryFrame();
}

void CopiedText::EveryFrame() {
    if (!_sourceText)
        return;
    const QString text = _sourceText->Text();
    _label->SetText(_split ? SplitAtAny(text, _splitBy).value(_splitIndex, _label->Text()) : text);
}

} // namespace UI
