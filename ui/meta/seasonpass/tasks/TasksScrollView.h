#pragma once

#include "engine/scene/Component.h"
#include "proto/Messages.h"

#include <optional>
#include <span>

namespace UI::Meta {

/// The list of the daily tasks that the server has handed out, and of the season tasks unlocked so far.
class TasksScrollView : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* prfDailyDivider MEMBER _prfDailyDivider)
    Q_PROPERTY(QQmlComponent* prfSeasonDivider MEMBER _prfSeasonDivider)
    Q_PROPERTY(QQmlComponent* prfTabOfTabs MEMBER _prfTabOfTabs)
    /// Both cells have a property `taskId`, by which they choose their picture.
    Q_PROPERTY(QQmlComponent* prfDailyTab MEMBER _prfDailyTab)
    Q_PROPERTY(QQmlComponent* prfSeasonTab MEMBER _prfSeasonTab)

public:
    static std::optional<QString> TaskTitle(const QString& id, int value);

    void Render();

private:
    using TaskProgress = Proto::Profile::SeasonPassTaskProgress;

    void Created() override;
    QQuickItem* Content() const { return Find("Viewport/Content"); }
    void CreateSection(const QString& timeLeft, std::span<const TaskProgress> tasks, bool daily);
    void CreateTabsLine(std::span<const TaskProgress> tasks, bool daily);
    void CreateTab(const TaskProgress& task, bool daily, QQuickItem* row);

    QQmlComponent* _prfDailyDivider = nullptr;
    QQmlComponent* _prfSeasonDivider = nullptr;
    QQmlComponent* _prfTabOfTabs = nullptr;
    QQmlComponent* _prfDailyTab = nullptr;
    QQmlComponent* _prfSeasonTab = nullptr;
    /// Until the page is first opened, there is nothing to write in a new language.
    bool _rendered = false;
};

} // namespace UI::Meta
