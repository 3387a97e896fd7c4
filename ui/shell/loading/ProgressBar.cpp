/*
 * Shows progress as a picture's fill and a label's text, starting from 0.
 */
#include "ui/shell/loading/ProgressBar.h"

#include "engine/widgets/Label.h"
#include "engine/widgets/Picture.h"

namespace UI {

void ProgressBar::Created() {
    _percentage = Engine::Find<Engine::Label>(Item()->parentItem(), "ProgressText");
    _fill = TryFind<Engine::Picture>("ProgressEnemy");
    SetProgress(0);
}

void ProgressBar::SetProgress(int progress) {
    // Without the fill picture, the text is not written either.
    if (!_fill)
        return;
    // A progress of 45 fills 0.45.
    _fill->SetFillAmount(progress / 100.0);
    _percentage->SetText(QString::number(progress) + '%');
}

} // namespace UI
