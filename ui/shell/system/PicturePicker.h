#pragma once

#include "engine/async/Routine.h"
#include "engine/scene/Component.h"

#include <QFileInfoList>
#include <QUrl>

class QQmlComponent;

namespace UI {

/// The game's own picker of a picture file, where the desktop has no file dialog of its own. It lists the folders and
/// the files that match `patterns` of one folder, a row each: a folder's row opens it, a file's row is the answer.
/// The close button, Escape and the back key cancel.
class PicturePicker : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl folder MEMBER _start)
    /// Such as "*.png *.jpg"; they match file names whatever their case.
    Q_PROPERTY(QString patterns MEMBER _patterns)
    Q_PROPERTY(QQmlComponent* rowTemplate MEMBER _rowTemplate)

public:
    using Component::Component;

signals:
    /// Once; an empty address means that the player cancelled.
    void answered(const QUrl& file);

protected:
    void Created() override;
    void EveryFrame() override;

private:
    void Open(const QString& folder);
    Engine::Routine MakeRows();
    double MakeRow(const QFileInfo& entry);
    void Answer(const QUrl& file);

    QUrl _start;
    QString _patterns;
    QQmlComponent* _rowTemplate = nullptr;
    QString _folder;
    QFileInfoList _entries;
    Engine::RoutineHandle _making;
    bool _answered = false;
};

} // namespace UI
