#pragma once

#include "core/LogsViewer/LogBook.h"
#include "engine/Scene/Template.h"
#include "engine/UI/Controls/Button.h"
#include "engine/UI/Controls/ScrollView.h"
#include "engine/UI/Controls/Toggle.h"
#include "engine/UI/Label.h"

/// One line of a `LogList`.
class LogRow : public Engine::Component {
public:
    Engine::Ref<Engine::UI::Button> button;
    Engine::Ref<Engine::UI::Label> label;

    /// Each is shown for entries of its severity alone.
    std::vector<std::pair<LogSeverity, Engine::Ref<Engine::SceneObject>>> marks;

    const Engine::LogEntry& Entry() const { return entry; }
    void Show(const KeptLogEntry& shown);

private:
    Engine::LogEntry entry{};
};

/// A log book as a filtered list that follows the newest entry while it is scrolled to the end.
///
/// It has only as many rows as fit on the screen, and does no work while it is hidden.
class LogList : public Engine::Component {
public:
    /// Entries of the severity are listed while the toggle is on. The label tells how many there are.
    struct Filter {
        LogSeverity severity;
        Engine::Ref<Engine::UI::Toggle> toggle;
        Engine::Ref<Engine::UI::Label> count;
    };

    std::shared_ptr<const LogBook> book;
    std::vector<Filter> filters;

    /// Its content hangs from the top of the viewport.
    Engine::Ref<Engine::UI::ScrollView> view;

    /// Holds a `LogRow`.
    Engine::Template rowTemplate;
    float rowHeight = 0;

    /// Shows the whole of the entry that was tapped last, in a scroll view.
    Engine::Ref<Engine::UI::Label> details;

protected:
    void OnStart() override;
    void OnLateUpdate() override;

private:
    void Relist();
    bool IsListed(Engine::LogType type) const;
    void PlaceRows();
    void AddRow();
    void ShowDetails(const Engine::LogEntry& entry) const;

    /// Indices into the book as it was at `listedVersion`.
    std::vector<std::size_t> listed;
    std::optional<std::uint64_t> listedVersion;
    std::vector<Engine::Ref<LogRow>> rows;
};
