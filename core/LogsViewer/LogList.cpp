/*
 * Shows the log book through a small set of reused rows. Late in the frame, a new book version or
 * a flipped filter makes `Relist` rebuild the list of indices, and `PlaceRows` then lays the rows
 * over the lines in view. The indices shift when the book drops its oldest entry, so relisting has
 * to come before the rows read the book.
 */
#include "core/LogsViewer/LogList.h"

#include <algorithm>

using namespace Engine;

void LogRow::Show(const KeptLogEntry& shown) {
    constexpr std::size_t LongestLine = 200;
    // Copied, because the book's texts last only until its next `Add`, while a tap may come much
    // later.
    entry = shown.Copy();
    label->SetText(Abridge(shown.message.substr(0, shown.message.find('\n')), LongestLine));
    for (const auto& [severity, mark] : marks)
        mark->SetActive(severity == SeverityOf(entry.type));
}

void LogList::OnStart() {
    for (const Filter& filter : filters)
        Keep(filter.toggle->Value().Subscribe([this](bool) { listedVersion.reset(); }));
}

void LogList::OnLateUpdate() {
    if (listedVersion != book->Version())
        Relist();
    PlaceRows();
}

void LogList::Relist() {
    listedVersion = book->Version();
    listed.clear();
    for (std::size_t index = 0; index < book->Size(); ++index)
        if (IsListed((*book)[index].type))
            listed.push_back(index);
    for (const Filter& filter : filters)
        filter.count->SetText(std::to_string(book->Count(filter.severity)));

    // Measured before the content's height changes, as it tells whether the list stood at its end,
    // where the position is 0. A position of 0.001 in a content 800 high gives 0.8, which still
    // counts as the end.
    const float heightBelow = view->NormalizedPosition().y * view->content->Size().y;
    view->content->SetHeight(rowHeight * listed.size());
    if (heightBelow < 1 && !view->IsMoving())
        view->SetVerticalNormalizedPosition(0);
}

bool LogList::IsListed(LogType type) const {
    const auto filter = std::ranges::find(filters, SeverityOf(type), &Filter::severity);
    return filter == filters.end() || filter->toggle->IsOn();
}

void LogList::PlaceRows() {
    // A row at either edge shows only in part.
    while (rowHeight * rows.size() < view->Viewport().Size().y + rowHeight)
        AddRow();
    const auto first = static_cast<std::size_t>(std::max(view->content->AnchoredPosition().y, 0.0f) / rowHeight);
    for (std::size_t line = first; line < first + rows.size(); ++line) {
        // A line keeps its row for as long as it is in view, so scrolling sets only the texts that come in.
        LogRow& row = *rows[line % rows.size()];
        row.Owner().SetActive(line < listed.size());
        UI::RectTransform::Of(row.Owner()).SetShift({0, -rowHeight * line});
        if (line < listed.size())
            row.Show((*book)[listed[line]]);
    }
}

void LogList::AddRow() {
    auto& row = Instantiate(rowTemplate, view->content->Owner()).Get<LogRow>();
    UI::RectTransform::Of(row.Owner()).Stretch({.bottom = -rowHeight}, UI::Anchor::TopLeft, UI::Anchor::TopRight);
    // Asks for the entry at the time of the click, since a row shows different lines as the list
    // scrolls.
    row.Keep(row.button->OnClick([this, &row] { ShowDetails(row.Entry()); }));
    rows.emplace_back(row);
}

void LogList::ShowDetails(const LogEntry& entry) const {
    details->SetText(fmt::format("{}\n{}", Headline(entry.type, entry.message), entry.stackTrace));
    details->Owner().FindInParents<UI::ScrollView>()->SetVerticalNormalizedPosition(1);
}
