/*
 * Lists one folder at a time until a file is chosen or the player cancels. The start, the up
 * button and a folder's row all go through `Open`, which reads the entries, clears the old rows
 * and restarts the routine that makes the new ones a few a frame. Choosing and cancelling both end
 * in `Answer`, which stops that routine and hides the picker.
 */
#include "ui/shell/system/PicturePicker.h"

#include "engine/Input.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Picture.h"
#include "engine/widgets/ScrollView.h"
#include "ui/kit/KitAssets.h"
#include "ui/kit/lists/RowsInTurn.h"

#include <QDir>

namespace UI {
namespace {

constexpr int kRowsPerFrame = 8;

QString NameOf(const QDir& folder) {
    // A root such as "/" has an empty `dirName()`, so its path is shown instead.
    return folder.isRoot() ? QDir::toNativeSeparators(folder.absolutePath()) : folder.dirName();
}

} // namespace

void PicturePicker::Created() {
    Find<Engine::Button>("UpButton")->OnClick.Subscribe(this, [this] {
        QDir folder(_folder);
        // `cdUp` fails when there is no parent to go to, and the list then stays as it is.
        if (folder.cdUp())
            Open(folder.absolutePath());
    });
    Find<Engine::Button>("CloseButton")->OnClick.Subscribe(this, [this] { Answer({}); });
    WantEveryFrame();
    Open(_start.toLocalFile());
}

void PicturePicker::EveryFrame() {
    // The back key is the game's own while no dialog stands over it, so it is read here as the key itself.
    using Engine::Input;
    if (Input::KeyDown(Qt::Key_Escape) || Input::KeyDown(Qt::Key_B) || Input::SystemBackDown())
        Answer({});
}

void PicturePicker::Open(const QString& path) {
    QDir folder(path);
    // `AllDirs` keeps folders out of the name filters; with `Dirs`, a pattern such as "*.png"
    // would hide them and leave no way down.
    folder.setFilter(QDir::AllDirs | QDir::Files | QDir::NoDotAndDotDot | QDir::Readable);
    folder.setNameFilters(_patterns.split(' ', Qt::SkipEmptyParts));
    folder.setSorting(QDir::DirsFirst | QDir::Name | QDir::IgnoreCase | QDir::LocaleAware);
    _folder = folder.absolutePath();
    _entries = folder.entryInfoList();

    Find<Engine::Label>("Folder")->SetPlainText(NameOf(folder));
    Find<Engine::Button>("UpButton")->SetInteractable(!folder.isRoot());
    auto* list = Find<Engine::ScrollView>("Entries");
    Engine::DestroyChildren(list->Content());
    list->ScrollToTop();
    // One handle holds the routine, so opening a folder while another's rows are still being made
    // replaces that work instead of mixing both lists.
    RestartRoutine(_making, MakeRows());
}

Engine::Routine PicturePicker::MakeRows() {
    const auto* list = Find<Engine::ScrollView>("Entries");
    // A copy, because `_entries` changes with the next folder while the row indexes belong to this
    // list.
    const QFileInfoList entries = _entries;
    const RowsInTurn plan{.count = static_cast<int>(entries.size()),
                          .view = list->Viewport() ? list->Viewport()->height() : 0,
                          .spacing = list->Content()->property("spacing").toDouble(),
                          .perFrame = kRowsPerFrame};
    // Named first: GCC 12 destroys a capturing lambda made inside a `co_await` twice.
    std::function<double(int)> make = [this, entries](int index) { return MakeRow(entries[index]); };
    co_await MakeRowsInTurn(plan, make);
}

double PicturePicker::MakeRow(const QFileInfo& entry) {
    QQuickItem* row = Engine::Instantiate(_rowTemplate, Find<Engine::ScrollView>("Entries")->Content());
    Engine::Find<Engine::Picture>(row, "Icon")->SetSource(KitAssets::icon(entry.isDir() ? "folder" : "picture"));
    // A file's name is whatever its owner typed: never markup.
    Engine::Find<Engine::Label>(row, "Name")->SetPlainText(entry.fileName());
    // The click comes long after this call, so the handler keeps its own path and folder flag
    // rather than the reference to the entry.
    const QString path = entry.absoluteFilePath();
    Engine::Find<Engine::Button>(row)->OnClick.Subscribe(this, [this, path, folder = entry.isDir()] {
        if (folder)
            Open(path);
        else
            Answer(QUrl::fromLocalFile(path));
    });
    return row->height();
}

void PicturePicker::Answer(const QUrl& file) {
    // The first answer wins: a key press that follows a click on a file finds the flag set and
    // sends no second signal.
    if (std::exchange(_answered, true))
        return;
    _making.Stop();
    Engine::SetActive(Item(), false);
    emit answered(file);
}

} // namespace UI
